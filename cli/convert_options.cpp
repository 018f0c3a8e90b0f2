/*
 * Turns the arguments after convert into TConvertOptions, one argument at a time, with small
 * parsers for the size, depth, transparency and filter values. Every bad value throws EUsageError
 * with a one-line reason that quotes the text given. List values are split on commas, trimmed and
 * lowercased, so " 32 , Gray" reads as 32 and gray. SizeLimitNote changes nothing: it only
 * describes which given sizes the icon size limit writes differently.
 */
#include "cli/convert_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "common/strings.h"
#include "engine/converter.h"

namespace plorvane::cli {

namespace {

// Accepts only a whole decimal number above zero. from_chars must use every character, so "12px",
// " 12", "+12" and "" fail, and a value too large for int fails with an error code.
bool IsPositive(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return !text.empty() && result.ec == std::errc() && result.ptr == end && value > 0;
}

int ParsePositive(const std::string& text, const std::string& what) {
  int value = 0;
  if (!IsPositive(text, value)) throw EUsageError(fmt::format("invalid {} '{}'", what, text));
  return value;
}

std::vector<std::string> SplitList(const std::string& list, const std::string& what) {
  std::vector<std::string> items = SplitString(list, ',');
  // An empty result from SplitString is refused here. Each item is then trimmed and lowercased,
  // and an entry that trims to nothing is refused with the whole list quoted.
  if (items.empty()) throw EUsageError(fmt::format("empty {} list", what));
  for (std::string& item : items) {
    item = ToLowerAscii(Trim(item));
    if (item.empty()) throw EUsageError(fmt::format("empty entry in {} list '{}'", what, list));
  }
  return items;
}

}  // namespace

TSizeArray ParseSizes(const std::string& list) {
  TSizeArray sizes;
  for (const std::string& item : SplitList(list, "size")) {
    if (item == "asis") {
      // {-1, -1} marks asis; SizeLimitNote skips it by its cx of -1.
      sizes.push_back({-1, -1});
      continue;
    }
    const size_t x = item.find('x');
    TSize size;
    // A plain number gives a square by parsing the same text twice, so "48" becomes 48x48, and
    // "64x32" gives cx 64 and cy 32. The text is already lowercase, so "64X32" works too. "64x"
    // and "x64" fail because an empty side is not positive. Order and duplicates are kept.
    const bool valid = x == std::string::npos
                           ? IsPositive(item, size.cx) && IsPositive(item, size.cy)
                           : IsPositive(item.substr(0, x), size.cx) && IsPositive(item.substr(x + 1), size.cy);
    if (!valid) throw EUsageError(fmt::format("invalid size '{}' (use asis, a number or WxH)", item));
    sizes.push_back(size);
  }
  return sizes;
}

std::string SizeLimitNote(const TSizeArray& sizes, bool png256) {
  // largest only names the limit in the text; the written sizes come from GetTargetSize.
  const int largest = png256 ? 256 : 255;
  std::string changes;
  TSizeArray told;
  for (const TSize& size : sizes) {
    // A size is named only when GetTargetSize answers a different size for it. An asis entry, an
    // unchanged size or a size already named adds no text.
    const TSize written = GetTargetSize(size, 0, 0, png256);
    if (size.cx == -1 || (written.cx == size.cx && written.cy == size.cy)) continue;
    if (std::find(told.begin(), told.end(), size) != told.end()) continue;
    told.push_back(size);
    changes +=
        fmt::format("{}{}x{} becomes {}x{}", changes.empty() ? "" : ", ", size.cx, size.cy, written.cx, written.cy);
  }
  if (changes.empty()) return {};
  return fmt::format("a side above {} is written as {}, {}: {}", largest, largest,
                     png256 ? "the largest icon size" : "the classic icon limit", changes);
}

// Depths form a bit set, so repeats collapse and order is lost: "32,8,32" gives the same value as
// "8,32".
TDstPixels ParseDepths(const std::string& list) {
  TDstPixels depths = 0;
  for (const std::string& item : SplitList(list, "depth")) {
    if (item == "asis") {
      depths |= DepthBit(dpAsItIs);
    } else if (item == "1") {
      depths |= DepthBit(dp1bit);
    } else if (item == "4") {
      depths |= DepthBit(dp4bit);
    } else if (item == "gray") {
      depths |= DepthBit(dpGray);
    } else if (item == "8") {
      depths |= DepthBit(dp8bit);
    } else if (item == "24") {
      depths |= DepthBit(dp24bit);
    } else if (item == "32") {
      depths |= DepthBit(dp32bit);
    } else {
      throw EUsageError(fmt::format("unknown depth '{}' (use asis, 1, 4, gray, 8, 24 or 32)", item));
    }
  }
  return depths;
}

TTransparency ParseTransparency(const std::string& mode) {
  const std::string m = ToLowerAscii(mode);
  // The corner and asis modes carry clBlack as their colour.
  if (m == "asis") return {trAsIs, clBlack};
  if (m == "lefttop") return {trLeftTop, clBlack};
  if (m == "righttop") return {trRightTop, clBlack};
  if (m == "leftbottom") return {trLeftBottom, clBlack};
  if (m == "rightbottom") return {trRightBottom, clBlack};
  // fixed: needs exactly six hex digits. "fixed:ff8000" gives red 0xff, green 0x80 and blue 0x00
  // by shifting 16, 8 and 0 bits. Any other text falls through to the throw.
  if (m.rfind("fixed:", 0) == 0) {
    const std::string hex = m.substr(6);
    unsigned value = 0;
    const auto result = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (hex.size() == 6 && result.ec == std::errc() && result.ptr == hex.data() + hex.size()) {
      return {trFixedColor, RGBColor(static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                                     static_cast<uint8_t>(value))};
    }
  }
  // The message quotes the mode as it was given, before lowering.
  throw EUsageError(fmt::format(
      "unknown transparency '{}' (use asis, fixed:RRGGBB, lefttop, righttop, leftbottom or rightbottom)", mode));
}

TStretchFilter ParseFilter(const std::string& name) {
  static const std::pair<const char*, TStretchFilter> kFilters[] = {
      {"box", sfBox},       {"triangle", sfTriangle}, {"hermite", sfHermite},   {"bell", sfBell},
      {"spline", sfSpline}, {"lanczos3", sfLanczos3}, {"mitchell", sfMitchell}, {"none", sfNONE},
  };
  // Names are matched after lowering, so "Lanczos3" works; "none" maps to sfNONE.
  const std::string n = ToLowerAscii(name);
  for (const auto& [filterName, filter] : kFilters) {
    if (n == filterName) return filter;
  }
  throw EUsageError(
      fmt::format("unknown filter '{}' (use box, triangle, hermite, bell, spline, lanczos3, mitchell or none)", name));
}

TConvertOptions ParseConvertOptions(const std::vector<std::string>& args) {
  TConvertOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // value() fetches the next argument and moves i past it, so that argument is never read as an
    // option or a file, even when it starts with "-". A missing value throws with the option's
    // name.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw EUsageError(fmt::format("option {} needs a value", arg));
      return args[++i];
    };
    // --help only sets a flag. Later arguments are still parsed, so a bad one after --help still
    // throws.
    if (arg == "-h" || arg == "--help") {
      options.Help = true;
    } else if (arg == "-o" || arg == "--output-dir") {
      options.OutputDir = value();
      if (options.OutputDir.empty()) throw EUsageError("empty output folder");
    } else if (arg == "--sizes") {
      options.Sizes = ParseSizes(value());
      // SizesGiven marks an explicit list, so RunConvert notes only sizes the user chose.
      options.SizesGiven = true;
    } else if (arg == "--depths") {
      // A repeated option replaces the earlier value; two --depths options are not merged.
      options.Depths = ParseDepths(value());
    } else if (arg == "--transparency") {
      options.Transparency = ParseTransparency(value());
    } else if (arg == "--filter") {
      options.Filter = ParseFilter(value());
    } else if (arg == "--one-file") {
      options.OneFile = true;
    } else if (arg == "--no-one-file") {
      options.OneFile = false;
    } else if (arg == "--separate") {
      options.Separate = true;
    } else if (arg == "--no-separate") {
      options.Separate = false;
    } else if (arg == "--no-overwrite") {
      options.Overwrite = false;
    } else if (arg == "--no-shrink") {
      options.ShrinkToFit = false;
    } else if (arg == "--no-zoom") {
      options.ZoomToFit = false;
    } else if (arg == "--soft-alpha") {
      options.SoftAlpha = true;
    } else if (arg == "--png-256") {
      options.Png256 = true;
    } else if (arg == "-j" || arg == "--jobs") {
      options.Jobs = ParsePositive(value(), "job count");
    } else if (arg == "-r" || arg == "--recursive") {
      options.Recursive = true;
    } else if (arg == "-q" || arg == "--quiet") {
      options.Quiet = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw EUsageError(fmt::format("unknown option '{}'", arg));
    } else {
      options.Files.push_back(arg);
    }
  }
  // With both output modes switched off, one-file is switched back on; both on stays both on.
  if (!options.OneFile && !options.Separate) options.OneFile = true;
  // Help without files is allowed, so --help works alone.
  if (!options.Help && options.Files.empty()) throw EUsageError("no source files given");
  return options;
}

}  // namespace plorvane::cli
