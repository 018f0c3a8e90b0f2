/*
 * Screens SVG and SVGZ bytes as text before any drawing library sees them, then reads them into a
 * drawing that can be drawn at any size. CheckedSvgText inflates gzip data under a byte cap and
 * refuses entity declarations, style sheets it would have to load, references outside the
 * document, too many or too deeply nested elements, and text with no svg element. TSvgDrawing
 * wraps a handle of the SVG library, settles the drawing's own size and turns Cairo's
 * premultiplied pixels into straight alpha. TVectorGraphic::LoadDrawing opens that drawing in a
 * drawing process when it can, otherwise in this process, and DrawAt checks the pixel limit before
 * drawing.
 */
#include "engine/vector_source.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>

#include "engine/drawing_child.h"
#include "engine/drawing_libraries.h"
#include "engine/errors.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

// Given to the library as its resolution, so lengths in physical units such as inches or
// millimetres become pixels at this rate.
constexpr double kPixelsPerInch = 96.0;

// The two gzip magic bytes; anything else is taken as plain SVG text.
bool IsGzip(std::span<const uint8_t> data) { return data.size() >= 2 && data[0] == 0x1F && data[1] == 0x8B; }

// Inflates gzip data, refusing to produce more than `limit` bytes.
std::string Inflate(std::span<const uint8_t> data, size_t limit, std::string_view kind) {
  // Zero-initialised so that zlib uses its default allocator.
  z_stream stream{};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer rather than a raw
  // zlib stream.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw EInvalidGraphic("Cannot start the decompressor");
  std::string text;
  char buffer[65536];
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(std::min<size_t>(data.size(), UINT32_MAX));
  int status = Z_OK;
  // Each pass offers a fresh 64 KiB buffer and appends what inflate wrote into it, until inflate
  // reports the end of the stream.
  while (status != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      inflateEnd(&stream);
      throw EInvalidGraphic("{} is damaged: its compressed data cannot be inflated", kind);
    }
    const size_t produced = sizeof buffer - stream.avail_out;
    // The cap is checked before appending, so the text never grows past the limit; the message
    // gives the limit in whole MB, 32 for the default limit.
    if (text.size() + produced > limit) {
      inflateEnd(&stream);
      throw EInvalidGraphic("{} inflates to more than {} MB, more than a drawing may hold", kind, limit >> 20);
    }
    text.append(buffer, produced);
    // Reaching Z_OK with nothing produced and no input left counts as truncated data rather than
    // another pass.
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
      inflateEnd(&stream);
      throw EInvalidGraphic("{} is cut short: its compressed data ends early", kind);
    }
  }
  inflateEnd(&stream);
  return text;
}

// Only the text side is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Quote characters are skipped with the spaces, so a value such as url( 'data:...' ) is judged by
// its first real character.
std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() &&
         (std::isspace(static_cast<unsigned char>(text.front())) != 0 || text.front() == '"' || text.front() == '\'')) {
    text.remove_prefix(1);
  }
  return text;
}

// Only references inside the document are followed: "#fragment" and embedded "data:" URLs.
bool InsideReference(std::string_view value) {
  // An empty value counts as inside; a value such as "#grad" passes, while anything not starting
  // with '#' or "data:" is refused by the callers.
  value = TrimLeft(value);
  return value.empty() || value.front() == '#' || StartsWithNoCase(value, "data:");
}

// At most 60 characters, with line breaks turned into spaces so that the message stays on one
// line.
std::string Shortened(std::string_view text) {
  std::string shown(text.substr(0, 60));
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return shown;
}

// Every refusal message starts with the file kind, followed by the reason.
[[noreturn]] void Refuse(std::string_view kind, const TMessage& reason) {
  throw EInvalidGraphic("{} {}", kind, reason);
}

// Checks the attributes of one start tag (the text between the name and the closing bracket).
void CheckAttributes(std::string_view attributes, std::string_view kind) {
  // A small scanner: a name runs to '=' or whitespace, then any mix of '=' and whitespace is
  // skipped before the value.
  size_t i = 0;
  while (i < attributes.size()) {
    while (i < attributes.size() && std::isspace(static_cast<unsigned char>(attributes[i])) != 0) ++i;
    const size_t nameStart = i;
    while (i < attributes.size() && attributes[i] != '=' &&
           std::isspace(static_cast<unsigned char>(attributes[i])) == 0)
      ++i;
    const std::string_view name = attributes.substr(nameStart, i - nameStart);
    while (i < attributes.size() &&
           (attributes[i] == '=' || std::isspace(static_cast<unsigned char>(attributes[i])) != 0))
      ++i;
    // An unquoted or missing value advances one character and starts over, so bare words are
    // passed over as names and never checked as references.
    if (i >= attributes.size() || (attributes[i] != '"' && attributes[i] != '\'')) {
      ++i;
      continue;
    }
    const char quote = attributes[i++];
    // An unclosed quote takes the rest of the attributes as its value and ends the scan.
    const size_t valueEnd = attributes.find(quote, i);
    const std::string_view value =
        attributes.substr(i, valueEnd == std::string_view::npos ? std::string_view::npos : valueEnd - i);
    i = valueEnd == std::string_view::npos ? attributes.size() : valueEnd + 1;
    // Matches a plain href and any prefixed form such as xlink:href; the length test needs at
    // least one character before ":href".
    const bool href = name == "href" || (name.size() > 5 && name.substr(name.size() - 5) == ":href");
    if (href && !InsideReference(value)) {
      Refuse(kind, TMessage::Format("refers to \"{}\" outside the drawing; outside files and addresses are not loaded",
                                    Shortened(value)));
    }
  }
}

// A drawing's own size within the limits on sides and drawn pixels.
void CheckDrawingSize(int64_t w, int64_t h, std::string_view kind) {
  const TImageLimits limits = GetImageLimits();
  // With the default limits, 4096 x 4096 gives exactly 1 << 24 drawn pixels and passes, while 4097
  // x 4096 is refused; the product is taken in 64 bits.
  if (w < 1 || h < 1 || w > limits.MaxSide || h > limits.MaxSide || w * h > GetVectorLimits().MaxDrawnPixels) {
    Refuse(kind, TMessage::Format("is too large: {} x {} pixels at 96 pixels per inch", w, h));
  }
}

}  // namespace

// The defaults given in TVectorLimits.
TVectorLimits GetVectorLimits() { return {}; }

std::string CheckedSvgText(std::span<const uint8_t> data, std::string_view kind) {
  const TVectorLimits limits = GetVectorLimits();
  std::string text;
  // Compressed input is capped by its inflated size, the same cap as plain text.
  if (IsGzip(data)) {
    text = Inflate(data, limits.MaxTextBytes, kind);
  } else {
    if (data.size() > limits.MaxTextBytes) {
      Refuse(kind, TMessage::Format("is {} bytes long, more than a drawing may hold", data.size()));
    }
    text.assign(reinterpret_cast<const char*>(data.data()), data.size());
  }
  // These searches run over the whole text, comments and CDATA included, so even a mention inside
  // a comment is refused.
  const std::string_view svg = text;
  if (svg.find("<!ENTITY") != std::string_view::npos)
    Refuse(kind, TMessage::Format("declares entities, which are not expanded"));
  if (svg.find("@import") != std::string_view::npos)
    Refuse(kind, TMessage::Format("imports a style sheet, which is not loaded"));
  // Every "url(" is checked from the character after the parenthesis, so url(#a) passes and an
  // outside address is refused.
  for (size_t at = svg.find("url("); at != std::string_view::npos; at = svg.find("url(", at + 4)) {
    if (!InsideReference(svg.substr(at + 4))) {
      Refuse(kind, TMessage::Format("refers to \"{}\" outside the drawing; outside files and addresses are not loaded",
                                    Shortened(svg.substr(at))));
    }
  }

  // A light walk over the tags that counts elements and open depth without building a tree.
  int depth = 0;
  size_t elements = 0;
  bool sawSvg = false;
  size_t i = 0;
  while ((i = svg.find('<', i)) != std::string_view::npos) {
    const std::string_view rest = svg.substr(i);
    // Moves past the end marker, or to the end of the text when the marker is missing, which ends
    // the walk.
    const auto skipTo = [&](std::string_view end) {
      const size_t found = svg.find(end, i);
      i = found == std::string_view::npos ? svg.size() : found + end.size();
    };
    if (rest.starts_with("<!--")) {
      skipTo("-->");
    } else if (rest.starts_with("<![CDATA[")) {
      skipTo("]]>");
    } else if (rest.starts_with("<?")) {
      if (rest.starts_with("<?xml-stylesheet"))
        Refuse(kind, TMessage::Format("asks for a style sheet, which is not loaded"));
      skipTo("?>");
    } else if (rest.starts_with("<!")) {
      // A document type declaration; its internal subset may hold brackets.
      const size_t open = svg.find('[', i);
      // When '[' comes before the first '>', the declaration has an internal subset, so the walk
      // skips to ']' and then to '>'.
      const size_t close = svg.find('>', i);
      if (open != std::string_view::npos && open < close) {
        skipTo("]");
        skipTo(">");
      } else {
        skipTo(">");
      }
    } else if (rest.starts_with("</")) {
      // A stray closing tag never takes the depth below zero.
      depth = std::max(0, depth - 1);
      skipTo(">");
    } else {
      // A start tag: its end is the first '>' outside quoted values.
      size_t j = i + 1;
      // Tracks whether the scan is inside a quoted value, so a '>' inside quotes does not end the
      // tag.
      char quote = 0;
      while (j < svg.size() && (quote != 0 || svg[j] != '>')) {
        if (quote == 0 && (svg[j] == '"' || svg[j] == '\'')) {
          quote = svg[j];
        } else if (quote != 0 && svg[j] == quote) {
          quote = 0;
        }
        ++j;
      }
      // The name ends at whitespace, '/' or '>', but never past the tag's end.
      const size_t nameEnd = std::min(j, svg.find_first_of(" \t\r\n/>", i + 1));
      const std::string_view name = svg.substr(i + 1, nameEnd - i - 1);
      if (name == "svg" || name.ends_with(":svg")) sawSvg = true;
      // A '/' just before '>' marks a self-closing tag, which counts as an element but adds no
      // depth.
      const bool selfClosing = j > i && j <= svg.size() && svg[j - 1] == '/';
      CheckAttributes(svg.substr(nameEnd, j - nameEnd), kind);
      if (++elements > limits.MaxElements) {
        Refuse(kind, TMessage::Format("has more than {} elements, more than a drawing may hold", limits.MaxElements));
      }
      if (!selfClosing && ++depth > limits.MaxNesting) {
        Refuse(kind, TMessage::Format("nests elements more than {} deep", limits.MaxNesting));
      }
      i = j + 1;
    }
  }
  // At least one svg element, plain or with a namespace prefix, must appear outside comments and
  // CDATA.
  if (!sawSvg) Refuse(kind, TMessage::Format("holds no <svg> element"));
  return text;
}

namespace {

// A drawing read by the SVG library in this process.
class TSvgDrawing : public TDrawing {
 public:
  // Reads the checked text into a library handle and settles the drawing's own size; any failure
  // is thrown as EInvalidGraphic.
  TSvgDrawing(const std::string& text, std::string_view kind, int naturalWidth, int naturalHeight) : FKind(kind) {
    const drawing_libraries::TSvgFunctions& library = drawing_libraries::SvgFunctions();
    GInputStream* stream = library.MemoryInputStreamNewFromData(text.data(), static_cast<gssize>(text.size()), nullptr);
    GError* error = nullptr;
    // No base file: nothing outside the document can be resolved; the default flags keep the
    // library's own limits on the document's size.
    FHandle = library.HandleNewFromStreamSync(stream, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    // The stream is released once the handle has been made from it.
    library.ObjectUnref(stream);
    if (FHandle == nullptr) {
      const std::string reason = error != nullptr ? error->message : "unknown error";
      if (error != nullptr) library.ErrorFree(error);
      Refuse(kind, TMessage::Format("cannot be read: {}", reason));
    }
    library.HandleSetDpi(FHandle, kPixelsPerInch);

    // A given natural size wins; the library is asked only when either side is zero or negative.
    double width = naturalWidth;
    double height = naturalHeight;
    if (naturalWidth <= 0 || naturalHeight <= 0) {
      // When the library cannot give a size in pixels, the view box's width and height are taken
      // instead; without a view box the drawing is refused.
      if (!library.HandleGetIntrinsicSizeInPixels(FHandle, &width, &height)) {
        gboolean hasWidth = FALSE;
        gboolean hasHeight = FALSE;
        gboolean hasViewBox = FALSE;
        RsvgLength w{};
        RsvgLength h{};
        RsvgRectangle viewBox{};
        library.HandleGetIntrinsicDimensions(FHandle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        if (!hasViewBox) Refuse(kind, TMessage::Format("gives neither a size nor a view box"));
        width = viewBox.width;
        height = viewBox.height;
      }
    }
    // Refused before rounding, so llround and the 64-bit sizes cannot overflow.
    if (!std::isfinite(width) || !std::isfinite(height) || width > 1e9 || height > 1e9) {
      Refuse(kind, TMessage::Format("gives a size that is not a number of pixels"));
    }
    // Rounded and raised to at least 1, so a 0.4-pixel side becomes 1, while a side of zero or
    // less is refused on the next line.
    const int64_t w = std::max<int64_t>(1, std::llround(width));
    const int64_t h = std::max<int64_t>(1, std::llround(height));
    if (width <= 0 || height <= 0) Refuse(kind, TMessage::Format("has an empty picture frame"));
    CheckDrawingSize(w, h, kind);
    FWidth = static_cast<int>(w);
    FHeight = static_cast<int>(h);
  }

  ~TSvgDrawing() override {
    if (FHandle != nullptr) drawing_libraries::SvgFunctions().ObjectUnref(FHandle);
  }

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }

  TBitmap DrawAt(int width, int height) override {
    const drawing_libraries::TSvgFunctions& library = drawing_libraries::SvgFunctions();
    // A surface that cannot be made, for instance for lack of memory, reports a failed status,
    // which is turned into an error.
    cairo_surface_t* surface = library.CairoImageSurfaceCreate(CAIRO_FORMAT_ARGB32, width, height);
    if (library.CairoSurfaceStatus(surface) != CAIRO_STATUS_SUCCESS) {
      library.CairoSurfaceDestroy(surface);
      throw EInvalidGraphic("Not enough memory to draw {} at {} x {} pixels", FKind, width, height);
    }
    cairo_t* context = library.CairoCreate(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const gboolean drawn = library.HandleRenderDocument(FHandle, context, &viewport, &error);
    // The context is released and the surface flushed before its pixels are read or it is
    // destroyed.
    library.CairoDestroy(context);
    library.CairoSurfaceFlush(surface);
    if (!drawn) {
      const std::string reason = error != nullptr ? error->message : "unknown error";
      if (error != nullptr) library.ErrorFree(error);
      library.CairoSurfaceDestroy(surface);
      throw EInvalidGraphic("{} cannot be drawn: {}", FKind, reason);
    }
    // Cairo's pixels are premultiplied 32-bit words (blue in the lowest byte); ours are straight.
    TBitmap bitmap(width, height, pf32bit);
    const unsigned char* pixels = library.CairoImageSurfaceGetData(surface);
    const int stride = library.CairoImageSurfaceGetStride(surface);
    for (int y = 0; y < height; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * static_cast<size_t>(stride));
      uint8_t* out = bitmap.ScanLine(y);
      for (int x = 0; x < width; ++x) {
        const uint32_t word = row[x];
        // Alpha is the top byte of each word.
        const unsigned alpha = word >> 24;
        out[4 * x + 3] = static_cast<uint8_t>(alpha);
        // Byte k of the word goes to byte k of the row and is divided back out of alpha with
        // rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Values are capped at 255,
        // and colour under zero alpha becomes 0.
        for (int k = 0; k < 3; ++k) {
          const unsigned premultiplied = (word >> (8 * k)) & 0xFFu;
          out[4 * x + k] =
              alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (premultiplied * 255u + alpha / 2) / alpha));
        }
      }
    }
    library.CairoSurfaceDestroy(surface);
    return bitmap;
  }

 private:
  // Owned by this object and released in the destructor.
  RsvgHandle* FHandle = nullptr;
  // The file kind, kept for the error messages of DrawAt.
  std::string FKind;
  int FWidth = 0;
  int FHeight = 0;
};

}  // namespace

TVectorGraphic::TVectorGraphic() = default;
TVectorGraphic::~TVectorGraphic() = default;

// The text is checked once, here, before any library call; the opener then hands that checked text
// to whichever process reads the drawing.
void TVectorGraphic::LoadSvg(std::span<const uint8_t> data, std::string_view kind, int naturalWidth,
                             int naturalHeight) {
  const std::string text = CheckedSvgText(data, kind);
  LoadDrawing(
      kind, [&text] { return text; }, naturalWidth, naturalHeight);
}

void TVectorGraphic::LoadDrawing(std::string_view kind, const std::function<std::string()>& checkedSvg,
                                 int naturalWidth, int naturalHeight) {
  FKind = kind;
  // The library is loaded here, before any drawing process starts, and names itself when missing.
  drawing_libraries::SvgFunctions();
  // Builds the library drawing; it runs either inside OpenDrawingInChild or directly here.
  const TDrawingOpener open = [&]() -> std::unique_ptr<TDrawing> {
    return std::make_unique<TSvgDrawing>(checkedSvg(), kind, naturalWidth, naturalHeight);
  };
  // Once the SVG library has drawn in this process it keeps a pool of threads, which a drawing
  // process forked after that would wait for in vain: a program that has read a drawing in
  // process (the limits switched off) goes on doing so.
  static std::atomic<bool> readInProcess{false};
  // An empty result from the child makes the drawing be read here, and the static flag then makes
  // every later load in this process skip the child.
  std::unique_ptr<TDrawing> drawing = readInProcess ? nullptr : OpenDrawingInChild(open, kind);
  if (!drawing) {
    readInProcess = true;
    drawing = open();
  }
  // A drawing process answers with what it likes: its size is checked again.
  CheckDrawingSize(drawing->Width(), drawing->Height(), kind);
  FWidth = drawing->Width();
  FHeight = drawing->Height();
  FDrawing = std::move(drawing);
}

// Always reports success; a drawing that cannot be made throws from DrawAt instead.
bool TVectorGraphic::AssignTo(TBitmap& bitmap) const {
  bitmap = DrawAt(FWidth, FHeight);
  return true;
}

TBitmap TVectorGraphic::DrawAt(int width, int height) const {
  if (!FDrawing) throw EInvalidGraphic("No drawing is loaded");
  // The same pixel limit as the drawing's own size, taken in 64 bits: 5000 x 4000 is 20 million
  // pixels and is refused under the default limit of 1 << 24.
  if (width < 1 || height < 1 || int64_t{width} * height > GetVectorLimits().MaxDrawnPixels) {
    throw EInvalidGraphic("{} cannot be drawn at {} x {} pixels", FKind, width, height);
  }
  return FDrawing->DrawAt(width, height);
}

}  // namespace plorvane
