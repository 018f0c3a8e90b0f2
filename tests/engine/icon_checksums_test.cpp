// Every icon the converter writes stays byte for byte what it was when the checksums were
// recorded: each fixture picture (and a few generated pictures that stress the resampler) is
// converted with a table of option sets, and the written files are compared by checksum with
// icon_checksums.txt. Running the test with PLORVANE_RECORD_CHECKSUMS=1 rewrites that file
// instead; do that only for a change that is meant to alter the icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

#include "engine/converter.h"
#include "engine/png_writer.h"
#include "test_paths.h"

namespace plorvane {
namespace {

namespace fs = std::filesystem;

struct TOptionSet {
  const char* Name;
  TSizeArray Sizes;
  TDstPixels Depths;
  TTransparency Transparency;
  bool Shrink;
  bool Zoom;
  TStretchFilter Filter;
};

constexpr TDstPixels kAllDepths =
    DepthBit(dp32bit) | DepthBit(dp24bit) | DepthBit(dp8bit) | DepthBit(dpGray) | DepthBit(dp4bit) | DepthBit(dp1bit);
constexpr TDstPixels kTrueColor = DepthBit(dp32bit) | DepthBit(dp24bit);

const TSizeArray kDefaultSizes = {{256, 256}, {128, 128}, {64, 64}, {48, 48}, {32, 32}, {24, 24}, {16, 16}};
const TSizeArray kOddSizes = {{-1, -1}, {48, 48}, {33, 20}, {2, 7}};

// The defaults of a run, every depth; each other filter on odd sizes; cropping and keying.
const std::vector<TOptionSet>& OptionSets() {
  static const std::vector<TOptionSet> sets = {
      {"default", kDefaultSizes, kAllDepths, {trAsIs, clBlack}, true, true, sfLanczos3},
      {"box", kOddSizes, kTrueColor, {trLeftTop, clBlack}, true, true, sfBox},
      {"triangle", kOddSizes, kTrueColor, {trRightTop, clBlack}, true, true, sfTriangle},
      {"hermite", kOddSizes, kTrueColor, {trLeftBottom, clBlack}, true, true, sfHermite},
      {"bell", kOddSizes, kTrueColor, {trRightBottom, clBlack}, true, true, sfBell},
      {"spline", kOddSizes, kTrueColor, {trAsIs, clBlack}, true, true, sfSpline},
      {"mitchell", kOddSizes, DepthBit(dpAsItIs), {trFixedColor, clWhite}, true, true, sfMitchell},
      {"nearest", kOddSizes, DepthBit(dp8bit) | DepthBit(dp4bit), {trLeftTop, clBlack}, true, true, sfNONE},
      {"crop",
       {{64, 64}, {16, 40}},
       DepthBit(dp8bit) | DepthBit(dp1bit),
       {trLeftTop, clBlack},
       false,
       false,
       sfLanczos3},
  };
  return sets;
}

uint64_t Fnv1a(const std::vector<char>& bytes, uint64_t hash) {
  for (const char c : bytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 0x100000001B3ull;
  }
  return hash;
}

std::vector<char> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pictures generated from a fixed seed: noise with alpha of odd sizes (wide, tall, barely
// larger than an icon) and a paletted one, so that every edge of the resampler's windows is hit.
std::vector<fs::path> GeneratedSources(const fs::path& folder) {
  struct TGenerated {
    const char* Name;
    int Width;
    int Height;
    TPixelFormat Format;
  };
  const TGenerated pictures[] = {{"noise_alpha_301x177.png", 301, 177, pf32bit},
                                 {"noise_1000x37.png", 1000, 37, pf24bit},
                                 {"noise_alpha_257x1024.png", 257, 1024, pf32bit},
                                 {"noise_palette_517x389.png", 517, 389, pf8bit}};
  std::mt19937 random(17);
  std::vector<fs::path> paths;
  for (const TGenerated& picture : pictures) {
    TBitmap bitmap(picture.Width, picture.Height, picture.Format);
    for (int y = 0; y < picture.Height; ++y) {
      uint8_t* row = bitmap.ScanLine(y);
      for (size_t i = 0; i < bitmap.Stride(); ++i) row[i] = static_cast<uint8_t>(random());
    }
    paths.push_back(folder / picture.Name);
    SavePngFile(bitmap, paths.back().string());
  }
  return paths;
}

// Every picture of the fixtures and samples folders (the generators that made them excluded).
std::vector<fs::path> FixtureSources() {
  std::vector<fs::path> paths;
  const fs::path root(PLORVANE_SOURCE_DIR);
  for (const char* folder : {"tests/fixtures", "samples"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      if (relative.find("/generators/") != std::string::npos || entry.path().extension() == ".py") continue;
      paths.push_back(entry.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Checksum of the bytes of every file one conversion writes, in order (the names are not the
// subject here); "skipped" when the
// picture is not read.
std::string ConvertAndHash(const fs::path& source, const TOptionSet& set, const fs::path& out) {
  fs::remove_all(out);
  fs::create_directories(out);
  TPlorvaneConverter converter(
      {source.string()}, [](const std::string&, int, int, int, int, int, int, uint8_t) {}, out.string() + "/",
      set.Depths, set.Sizes, static_cast<int>(set.Sizes.size()), set.Transparency, true, true, true, set.Shrink,
      set.Zoom, set.Filter);
  bool skipped = false;
  converter.SetOnSkip([&](const std::string&, const TMessage&) { skipped = true; });
  try {
    converter.Execute();
  } catch (const std::exception& error) {
    return std::string("error ") + error.what();
  }
  if (skipped) return "skipped";
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const std::string& file : converter.WrittenFiles()) hash = Fnv1a(ReadAll(file), hash);
  std::ostringstream text;
  text << converter.WrittenFiles().size() << " " << std::hex << hash;
  return text.str();
}

#ifdef PLORVANE_NO_DRAWINGS
// A build without the drawing libraries (the Windows build) reads no drawing: each drawing is
// skipped with its reason, and every other picture gives the recorded bytes.
bool IsDrawing(const std::string& name) {
  for (const char* extension : {".svg", ".svgz", ".wmf", ".emf"}) {
    if (name.ends_with(extension)) return true;
  }
  return false;
}
#endif

std::string Expected(const std::string& key, const std::string& recorded) {
#ifdef PLORVANE_NO_DRAWINGS
  if (IsDrawing(key.substr(0, key.rfind(' ')))) return "skipped";
#else
  (void)key;
#endif
  return recorded;
}

std::map<std::string, std::string> ReadRecorded(const fs::path& path) {
  std::map<std::string, std::string> recorded;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) recorded[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return recorded;
}

TEST(IconChecksums, EveryWrittenIconIsByteForByteAsRecorded) {
  const fs::path root(PLORVANE_SOURCE_DIR);
  const fs::path recordedPath = root / "tests/engine/icon_checksums.txt";
  const fs::path work = fs::temp_directory_path() / ("plorvane_checksums_" + std::to_string(std::random_device{}()));
  fs::remove_all(work);
  fs::create_directories(work / "sources");

  std::vector<std::pair<std::string, fs::path>> sources;
  for (const fs::path& path : FixtureSources()) sources.emplace_back(fs::relative(path, root).generic_string(), path);
  for (const fs::path& path : GeneratedSources(work / "sources")) {
    sources.emplace_back("generated/" + path.filename().string(), path);
  }

  std::map<std::string, std::string> actual;
  for (const auto& [name, path] : sources) {
    for (const TOptionSet& set : OptionSets()) {
      actual[name + " " + set.Name] = ConvertAndHash(path, set, work / "out");
    }
  }
  fs::remove_all(work);

  const char* record = std::getenv("PLORVANE_RECORD_CHECKSUMS");
  if (record != nullptr && std::string(record) == "1") {
    std::ofstream out(recordedPath);
    for (const auto& [key, value] : actual) out << key << '\t' << value << '\n';
    GTEST_SKIP() << "recorded " << actual.size() << " checksums to " << recordedPath;
  }
  const std::map<std::string, std::string> recorded = ReadRecorded(recordedPath);
  ASSERT_FALSE(recorded.empty()) << recordedPath << " holds no checksums";
  int written = 0;
  for (const auto& [key, value] : recorded) {
    const auto found = actual.find(key);
    if (found == actual.end()) {
      ADD_FAILURE() << key << ": recorded, but no longer converted";
      continue;
    }
    EXPECT_EQ(found->second, Expected(key, value)) << key;
    written += Expected(key, value).rfind("skipped", 0) != 0;
  }
  for (const auto& [key, value] : actual) {
    EXPECT_TRUE(recorded.contains(key)) << key << ": converted, but no checksum recorded";
  }
  // The table must exercise the writer, not only the readers' refusals.
  EXPECT_GT(written, 500);
}

}  // namespace
}  // namespace plorvane
