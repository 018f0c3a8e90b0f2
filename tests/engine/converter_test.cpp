/*
 * Runs TPlorvaneConverter end to end. Each test writes PNG sources into a fresh folder, builds a
 * converter through Make, calls Execute, and then inspects the result through TDirectIcon,
 * WrittenFiles, Summary, Results and the callbacks for progress, skip, warning, rename, idle and
 * finished sources. The progress callback appends to FCalls under FCallsLock, so tests with
 * several jobs read one ordered record. The cases cover size and depth order, shrinking and
 * centring, transparency keys, output naming without overwriting, stopping a run, unreadable or
 * truncated sources, counting of outcomes, and protection of the run's own sources.
 * BuildSourceMask is also tested on its own.
 */
#include "engine/converter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <random>

#include "common/file_writer.h"
#include "common/paths.h"
#include "engine/direct_icon.h"
#include "engine/pixel_access.h"
#include "engine/png_writer.h"
#include "test_paths.h"

namespace plorvane {
namespace {

namespace fs = std::filesystem;
using test::FixturePath;

// Holds one progress call, with its arguments in the order the callback receives them. The file
// name is left out.
struct TProgressCall {
  int FileIndex, SizeIndex, DepthIndex, FileCount, SizeCount, DepthCount;
  uint8_t Stage;
};

// Each test gets its own folder named after the test, and TearDown deletes it, so files left by
// one test never change the names chosen in another.
class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder =
        test::FreshTestFolder("plorvane_converter", ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { fs::remove_all(FFolder); }

  // make_preferred turns the slashes in names such as "out/x.ico" into the platform separator.
  // This matters because the results are compared with the converter's WrittenFiles as plain
  // strings.
  std::string Path(const std::string& name) const { return (FFolder / fs::path(name).make_preferred()).string(); }

  // Writes a PNG source of the given format filled by `fill(x, y)`.
  std::string Source(const std::string& name, int w, int h, TPixelFormat format,
                     const std::function<TColor(int, int)>& fill) {
    TBitmap bitmap(w, h, format);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) bitmap.SetCanvasPixel(x, y, fill(x, y));
    }
    // Sets byte 3 of each 4-byte pixel to 255 so a 32-bit source is fully opaque. The
    // BuildSourceMask test shows that pixels with alpha 0 in a pf32bit source always join the
    // mask.
    if (format == pf32bit) {
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) bitmap.ScanLine(y)[4 * x + 3] = 255;
      }
    }
    SavePngFile(bitmap, Path(name));
    return Path(name);
  }

  // The defaults are a key taken from the left-top pixel (black is passed as the colour), one
  // combined icon and no separate files, overwriting on, shrinking on, and the source's own folder
  // as output.
  std::unique_ptr<TPlorvaneConverter> Make(std::vector<std::string> files, TSizeArray sizes, TDstPixels depths,
                                           TTransparency transparency = {trLeftTop, clBlack}, bool separate = false,
                                           bool oneFile = true, bool overwrite = true, bool shrink = true,
                                           std::string defPath = {}) {
    // The count is read before sizes is moved into the call, because the order in which
    // constructor arguments are evaluated is unspecified and the vector could already be empty.
    const int count = static_cast<int>(sizes.size());
    return std::make_unique<TPlorvaneConverter>(
        std::move(files),
        [this](const std::string&, int f, int s, int d, int fc, int sc, int dc, uint8_t stage) {
          // Several jobs call it at once.
          const std::lock_guard lock(FCallsLock);
          FCalls.push_back({f, s, d, fc, sc, dc, stage});
        },
        std::move(defPath), depths, std::move(sizes), count, transparency, separate, oneFile, overwrite, shrink, true,
        sfLanczos3);
  }

  static TDirectIcon Open(const std::string& path) {
    TDirectIcon icon;
    icon.OpenIconFile(path);
    return icon;
  }

  static std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  fs::path FFolder;
  std::mutex FCallsLock;
  std::vector<TProgressCall> FCalls;
};

// The casts wrap each channel to a byte, so the pattern repeats. For example, x = 100 gives 300,
// which wraps to 44 for red.
TColor Gradient(int x, int y) { return RGBColor(static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5), 90); }

// Fills every byte of every row, padding included, with 0, 85, 170 or 255, and checks the mask
// pixel by pixel in each format. A mask bit must be set exactly where GetColor equals the key, or,
// in pf32bit only, where the top byte of the 32-bit pixel (its alpha) is 0.
TEST(BuildSourceMask, MatchesThePixelByPixelRuleInEveryFormat) {
  std::mt19937 random(5);
  for (TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit}) {
    TBitmap source(37, 9, format);
    for (int y = 0; y < source.Height(); ++y) {
      for (size_t i = 0; i < source.Stride(); ++i) source.ScanLine(y)[i] = static_cast<uint8_t>(random() % 4 * 85);
    }
    TQuickPixel pixels(source);
    // The keys are the corner colour, pixel (5,5)'s colour with a top-byte bit added, and black.
    // Each is compared by plain equality.
    for (TColor key : {pixels.GetColor(0, 0), pixels.GetColor(5, 5) | 0x02000000u, clBlack}) {
      TBitmap mask = BuildSourceMask(source, key);
      TQuickPixel bits(mask);
      for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
          const bool expected =
              pixels.GetColor(x, y) == key || (format == pf32bit && (pixels.GetPixel32(x, y) >> 24) == 0);
          ASSERT_EQ(bits.IsBitSet(x, y), expected) << PixelFormatName(format) << " " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(ConverterTest, OneFileHoldsEveryImageInSizeThenDepthOrder) {
  const std::string source = Source("photo.png", 300, 300, pf24bit, Gradient);
  auto converter = Make({source}, {{256, 256}, {32, 32}, {16, 16}}, DepthBit(dp8bit) | DepthBit(dp32bit));
  converter->Execute();
  ASSERT_EQ(converter->WrittenFiles(), std::vector<std::string>{Path("photo.ico")});
  const TDirectIcon icon = Open(Path("photo.ico"));
  ASSERT_EQ(icon.Count(), 6);
  // The 256 request is stored as 255 in the byte-sized width field. Within each size, the 32-bit
  // image comes before the 8-bit one.
  const int sides[] = {255, 255, 32, 32, 16, 16};
  const int bits[] = {32, 8, 32, 8, 32, 8};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(icon.PIconDirEntry()[static_cast<size_t>(i)].bWidth, sides[i]) << i;
    EXPECT_EQ(icon.PIconDirEntry()[static_cast<size_t>(i)].wBitCount, bits[i]) << i;
  }
}

// The missing file is listed first, so it reports its stage 0 before the real source does.
// FCalls[4] is stage 1 of the second depth, and FCalls[8] is the second stage 3. The final call of
// the run reports a size count of 0.
TEST_F(ConverterTest, ProgressStagesOfOneFile) {
  const std::string source = Source("a.png", 20, 20, pf24bit, Gradient);
  auto converter = Make({Path("missing.png"), source}, {{16, 16}}, DepthBit(dp24bit) | DepthBit(dp4bit),
                        {trLeftTop, clBlack}, true, true);
  converter->Execute();
  std::vector<int> stages;
  for (const TProgressCall& call : FCalls) stages.push_back(call.Stage);
  EXPECT_EQ(stages, (std::vector<int>{0, 0, 1, 2, 1, 2, 3, 4, 3, 4, 5, 6, 7}));
  EXPECT_EQ(FCalls[0].FileCount, 2);
  EXPECT_EQ(FCalls[1].FileIndex, 1);
  EXPECT_EQ(FCalls[4].DepthIndex, 1) << "second depth of the size";
  EXPECT_EQ(FCalls[4].DepthCount, 2);
  EXPECT_EQ(FCalls[8].SizeIndex, 1) << "stage 3 carries the item index";
  EXPECT_EQ(FCalls[8].DepthIndex, 1) << "and the number of masks";
  EXPECT_EQ(FCalls.back().SizeCount, 0);
}

TEST_F(ConverterTest, AsIsSizeOfLargeSourceShrinksAndCentresWithTransparentBands) {
  const std::string source = Source("wide.png", 640, 480, pf24bit, [](int, int) { return RGBColor(200, 10, 10); });
  // The fixed key (1,2,3) is absent from the red picture, so only the bands added around the
  // picture become transparent.
  Make({source}, {{-1, -1}}, DepthBit(dp24bit), {trFixedColor, RGBColor(1, 2, 3)})->Execute();
  TDirectIcon icon = Open(Path("wide.ico"));
  TBitmap color;
  TBitmap mask;
  icon.ShowIconUserRoutine(0, &color, &mask);
  // The 640x480 source scaled to a width of 255 gives 480 x 255 / 640 = 191.25 rows, which becomes
  // 191 rows. The bands of 32 rows above and below fill the rest.
  ASSERT_EQ(color.Width(), 255);
  ASSERT_EQ(color.Height(), 255);
  // 255 x 191 centred: rows 32..222 hold the picture.
  for (int y : {0, 31, 223, 254}) {
    // In the mask, white means transparent, and those pixels carry black in the colour image.
    EXPECT_EQ(mask.GetCanvasPixel(100, y), clWhite) << y;
    EXPECT_EQ(color.GetCanvasPixel(100, y), clBlack) << y;
  }
  for (int y : {32, 127, 222}) {
    EXPECT_EQ(mask.GetCanvasPixel(100, y), clBlack) << y;
    EXPECT_EQ(color.GetCanvasPixel(100, y), RGBColor(200, 10, 10)) << y;
  }
}

TEST_F(ConverterTest, WithoutShrinkTheCentreOfTheSourceIsTaken) {
  const std::string source = Source("wide.png", 640, 480, pf24bit, Gradient);
  // The positional bools are separate = false, one file = true, overwrite = true and shrink =
  // false, so the 255x255 image is a crop of the unscaled source.
  Make({source}, {{-1, -1}}, DepthBit(dp24bit), {trFixedColor, RGBColor(1, 2, 3)}, false, true, true, false)->Execute();
  TDirectIcon icon = Open(Path("wide.ico"));
  TBitmap color;
  icon.ShowIconUserRoutine(0, &color, nullptr);
  // Left edge at Round((255 - 640) / 2) = -192, top at Round((255 - 480) / 2) = -112.
  EXPECT_EQ(color.GetCanvasPixel(0, 0), Gradient(192, 112));
  // Gradient(446, 366) wraps to red 1338 mod 256 = 58 and green 1830 mod 256 = 38, so the expected
  // colour is a wrapped value, not a clamped one.
  EXPECT_EQ(color.GetCanvasPixel(254, 254), Gradient(192 + 254, 112 + 254));
}

TEST_F(ConverterTest, AsIsDepthFollowsTheSource) {
  struct Case {
    const char* name;
    TPixelFormat format;
    int bits;
  };
  // A 1-bit source is written at 24 bits, while the 8-bit and 32-bit sources keep their own depth.
  const Case cases[] = {
      {"rgb.png", pf24bit, 24}, {"indexed.png", pf8bit, 8}, {"mono.png", pf1bit, 24}, {"alpha.png", pf32bit, 32}};
  for (const Case& c : cases) {
    const std::string source = Source(c.name, 16, 16, c.format, [](int x, int) { return x < 8 ? clBlack : clWhite; });
    Make({source}, {{16, 16}}, DepthBit(dpAsItIs), {trFixedColor, RGBColor(1, 2, 3)})->Execute();
    const TDirectIcon icon = Open(Path(fs::path(c.name).stem().string() + ".ico"));
    EXPECT_EQ(icon.PIconDirEntry()[0].wBitCount, c.bits) << c.name;
  }
}

TEST_F(ConverterTest, CornerKeyMakesEveryMatchingPixelTransparentAndBlack) {
  const std::string source = Source("white.png", 16, 16, pf24bit,
                                    [](int x, int y) { return (x == 5 && y == 5) ? RGBColor(0, 0, 200) : clWhite; });
  // The default left-top key takes the white corner colour, so every white pixel turns transparent
  // and black. The blue pixel at (5,5) stays opaque and keeps its colour.
  Make({source}, {{16, 16}}, DepthBit(dp24bit))->Execute();
  TDirectIcon icon = Open(Path("white.ico"));
  TBitmap color;
  TBitmap mask;
  icon.ShowIconUserRoutine(0, &color, &mask);
  EXPECT_EQ(mask.GetCanvasPixel(0, 0), clWhite);
  EXPECT_EQ(color.GetCanvasPixel(0, 0), clBlack);
  EXPECT_EQ(mask.GetCanvasPixel(5, 5), clBlack);
  EXPECT_EQ(color.GetCanvasPixel(5, 5), RGBColor(0, 0, 200));
}

TEST_F(ConverterTest, SourceOwnTransparencyKeysNoColourOfAnOpaqueSource) {
  const std::string source = Source("rgb.png", 16, 16, pf24bit, [](int, int) { return clWhite; });
  // With trAsIs, only the source's own transparency counts, and a 24-bit PNG has none.
  Make({source}, {{16, 16}}, DepthBit(dp32bit), {trAsIs, clBlack})->Execute();
  TDirectIcon icon = Open(Path("rgb.ico"));
  TBitmap color;
  icon.ShowIconUserRoutine(0, &color, nullptr);
  // Byte 4 x 3 + 3 of row 3 is the alpha of pixel (3,3).
  EXPECT_EQ(color.ScanLine(3)[4 * 3 + 3], 255) << "every pixel opaque";
}

TEST_F(ConverterTest, NamesNeverOverwriteWhenOverwritingIsOff) {
  const std::string source = Source("logo.png", 32, 32, pf24bit, Gradient);
  // Creates an empty logo.ico beforehand, so the one-file icon's plain name is already taken.
  std::FILE* existing = std::fopen(Path("logo.ico").c_str(), "w");
  std::fclose(existing);
  auto first = Make({source}, {{-1, -1}, {32, 32}}, DepthBit(dp24bit), {trLeftTop, clBlack}, true, true, false);
  first->Execute();
  // The source is 32x32, so both the as-is size and 32x32 give the same separate name, and the
  // second copy gets " (1)". The separate images are written before the one-file icon, which
  // becomes "logo (1).ico" because logo.ico exists.
  EXPECT_EQ(first->WrittenFiles(), (std::vector<std::string>{Path("logo_32x32x24b.ico"), Path("logo_32x32x24b (1).ico"),
                                                             Path("logo (1).ico")}));
  auto second = Make({source}, {{32, 32}}, DepthBit(dp24bit), {trLeftTop, clBlack}, false, true, false);
  second->Execute();
  // The first run left "logo (1).ico", so the second run's one-file icon moves on to " (2)".
  EXPECT_EQ(second->WrittenFiles(), std::vector<std::string>{Path("logo (2).ico")});
  EXPECT_EQ(fs::file_size(Path("logo.ico")), 0u) << "the existing file is untouched";
}

TEST_F(ConverterTest, SeveralDotsAndAnOutputFolder) {
  const std::string source = Source("my.photo.png", 20, 20, pf24bit, Gradient);
  fs::create_directories(FFolder / "out");
  auto converter =
      Make({source}, {{16, 16}}, DepthBit(dp4bit), {trLeftTop, clBlack}, true, true, true, true, Path("out"));
  converter->Execute();
  // Only the last dot is dropped from "my.photo". For the 4-bit depth, the separate name ends in
  // "16" rather than in a bits suffix such as "24b".
  EXPECT_EQ(converter->WrittenFiles(),
            (std::vector<std::string>{Path("out/my.photo_16x16x16.ico"), Path("out/my.photo.ico")}));
}

TEST_F(ConverterTest, UnwritableOutputEndsTheRunAndLeavesNothingHalfWritten) {
  const std::string source = Source("a.png", 20, 20, pf24bit, Gradient);
  auto converter = Make({source}, {{16, 16}}, DepthBit(dp24bit), {trLeftTop, clBlack}, false, true, true, true,
                        Path("no/such/folder"));
  // The output folder does not exist, so writing the icon throws out of Execute.
  EXPECT_THROW(converter->Execute(), std::exception);
  EXPECT_TRUE(converter->WrittenFiles().empty());
  // The one entry left is a.png, which shows the failed write left no partial or temporary file
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(FFolder), {}), 1) << "only the source is there";
}

TEST_F(ConverterTest, IdleHandlerIsOfferedThroughoutTheLongStepsAndPacedToItsInterval) {
  const std::string source = std::string(PLORVANE_SOURCE_DIR) + "/samples/landscape.jpg";  // 480 rows
  struct TCase {
    std::chrono::steady_clock::duration Interval;
    int AtLeast;
    int AtMost;
  };
  // Unpaced: every 16 rows of the decoding, of the pass over the picture (which also makes its
  // mask) and of the pass over the mask offer it; paced by an hour: only the first offer passes.
  for (const TCase& c : {TCase{std::chrono::seconds(0), 3 * 480 / 16, 100000}, TCase{std::chrono::hours(1), 1, 1}}) {
    // The 480-row sample makes 3 x 480 / 16 = 90 the least number of idle offers when the interval
    // is zero.
    auto converter =
        Make({source}, {{16, 16}}, DepthBit(dp24bit), {trLeftTop, clBlack}, false, true, true, true, FFolder.string());
    int idleCalls = 0;
    converter->SetOnIdle([&] { ++idleCalls; }, c.Interval);
    converter->Execute();
    EXPECT_GE(idleCalls, c.AtLeast);
    EXPECT_LE(idleCalls, c.AtMost);
    EXPECT_EQ(converter->WrittenFiles().size(), 1u);
  }
}

// A stop ends the run early at any step: a source stopped while it was decoded or resampled writes
// nothing, every source not converted is skipped with the reason, and the run ends normally.
TEST_F(ConverterTest, AStopLeavesWholeIconsOrNoneAndSkipsTheRest) {
  // Five sources: four PNGs and a copy of the sample JPEG. Each of the three stop moments runs
  // with one job and with two jobs.
  const std::string jpeg = std::string(PLORVANE_SOURCE_DIR) + "/samples/landscape.jpg";
  std::vector<std::string> sources;
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
    sources.push_back(Source(name, 300, 200, pf24bit, Gradient));
  fs::copy_file(jpeg, Path("e.jpg"));
  sources.push_back(Path("e.jpg"));
  enum class TWhen { BeforeTheRun, WhileTheFirstDecodes, WhenTheFirstIsDone };
  for (const TWhen when : {TWhen::BeforeTheRun, TWhen::WhileTheFirstDecodes, TWhen::WhenTheFirstIsDone}) {
    for (const int jobs : {1, 2}) {
      SCOPED_TRACE("case " + std::to_string(static_cast<int>(when)) + ", jobs " + std::to_string(jobs));
      fs::remove_all(FFolder / "out");
      fs::create_directories(FFolder / "out");
      // Each converted source writes three files: separate 48x48 and 16x16 icons, plus one
      // combined icon of two images.
      auto converter = Make(sources, {{48, 48}, {16, 16}}, DepthBit(dp32bit), {trLeftTop, clBlack}, true, true, true,
                            true, Path("out"));
      // The converter outlives Execute, so the raw pointer stays valid inside the callbacks.
      TPlorvaneConverter* run = converter.get();
      converter->SetJobs(jobs);
      std::mutex lock;
      std::vector<size_t> done;
      converter->SetOnSourceDone([&](size_t source, const TSourceResult& result) {
        const std::lock_guard guard(lock);
        EXPECT_TRUE(result.Reached);
        done.push_back(source);
        // Asks for the stop from inside the callback, while the run is still going. Other jobs may
        // still finish the source they are on.
        if (when == TWhen::WhenTheFirstIsDone) run->RequestStop();
      });
      if (when == TWhen::BeforeTheRun) converter->RequestStop();
      // The first idle offer comes while the first source decodes, so the stop lands before any
      // source is finished.
      if (when == TWhen::WhileTheFirstDecodes) converter->SetOnIdle([run] { run->RequestStop(); });
      EXPECT_NO_THROW(converter->Execute());
      const TConversionSummary summary = converter->Summary();
      EXPECT_EQ(summary.Failed, 0);
      EXPECT_EQ(summary.Converted + summary.Skipped, 5);
      for (const TSourceResult& result : converter->Results()) {
        const std::string base = Path("out/") + fs::path(result.FileName).stem().string();
        if (result.Outcome == TSourceOutcome::Converted) {
          EXPECT_EQ(result.IconFilesWritten, 3);  // two separate icons and the one-file icon
          EXPECT_EQ(static_cast<int>(Open(base + ".ico").Count()), 2);
        } else {
          EXPECT_EQ(result.Reason.English(), TPlorvaneConverter::kRunStoppedReason);
          EXPECT_FALSE(fs::exists(base + ".ico"));
        }
      }
      // Whole icons only: nothing but the icons of converted sources, no temporary file.
      EXPECT_EQ(std::distance(fs::directory_iterator(FFolder / "out"), {}), 3 * summary.Converted);
      EXPECT_EQ(static_cast<int>(converter->WrittenFiles().size()), 3 * summary.Converted);
      switch (when) {
        case TWhen::BeforeTheRun:
        case TWhen::WhileTheFirstDecodes:
          EXPECT_EQ(summary.Converted, 0);
          break;
        case TWhen::WhenTheFirstIsDone:
          EXPECT_GE(summary.Converted, 1);
          // With two jobs, a second source already under way may also finish, so up to `jobs`
          // sources are converted.
          EXPECT_LE(summary.Converted, jobs);
          break;
      }
      if (when == TWhen::BeforeTheRun) {
        // A stop requested before Execute means no source reaches the done callback at all.
        EXPECT_TRUE(done.empty());
      }
    }
  }
}

TEST_F(ConverterTest, UnreadableSourcesAreSkippedWithTheReadersMessage) {
  // Writes a PNG-named text file, while gone.png is never created, giving one unreadable source
  // and one missing source.
  std::FILE* bad = std::fopen(Path("bad.png").c_str(), "w");
  std::fputs("not a png", bad);
  std::fclose(bad);
  auto converter = Make({Path("bad.png"), Path("gone.png")}, {{16, 16}}, DepthBit(dp24bit));
  std::vector<std::string> skipped;
  converter->SetOnSkip(
      [&](const std::string& name, const TMessage& reason) { skipped.push_back(name + ": " + reason.English()); });
  converter->Execute();
  ASSERT_EQ(skipped.size(), 2u);
  EXPECT_NE(skipped[0].find("bad.png: "), std::string::npos);
  // Skips are reported in list order, and the missing file's message is matched exactly as the
  // converter writes it.
  EXPECT_EQ(skipped[1], Path("gone.png") + ": File do not exist");
  EXPECT_TRUE(converter->WrittenFiles().empty());
}

// A photo's rows are decoded as the resampling reads them (or all first, for a key from the bottom
// row): a file that fails in its rows is skipped with the reader's message all the same, and
// nothing of it is written.
TEST_F(ConverterTest, AJpegFailingInItsRowsIsSkippedWithTheReadersMessage) {
  // A photo cut in half: its header and first rows are there.
  std::ifstream photo(std::string(PLORVANE_SOURCE_DIR) + "/samples/landscape.jpg", std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(photo), std::istreambuf_iterator<char>()};
  // Keeps the first half of the bytes, so the header and the first rows still decode before the
  // data ends.
  bytes.resize(bytes.size() / 2);
  std::ofstream(Path("cut.jpg"), std::ios::binary) << bytes;
  fs::copy_file(FixturePath("jpeg/baseline.jpg"), Path("whole.jpg"));
  // trLeftBottom needs the bottom row for its key, so it decodes the whole picture first. The
  // other two modes decode rows as the resampling reads them. Both paths must fail in the same
  // way.
  for (TTransparencyMode mode : {trLeftTop, trLeftBottom, trFixedColor}) {
    SCOPED_TRACE(static_cast<int>(mode));
    auto converter =
        Make({Path("cut.jpg"), Path("whole.jpg")}, {{16, 16}, {24, 24}}, DepthBit(dp32bit), {mode, clBlack});
    std::vector<std::string> skipped;
    converter->SetOnSkip(
        [&](const std::string& name, const TMessage& reason) { skipped.push_back(name + ": " + reason.English()); });
    converter->Execute();
    EXPECT_EQ(
        skipped,
        (std::vector<std::string>{Path("cut.jpg") +
                                  ": Cannot read JPEG image: the file is truncated (premature end of the JPEG data)"}));
    // The intact JPEG after the cut one is still converted, so one failed source does not end the
    // run.
    EXPECT_EQ(converter->WrittenFiles(), (std::vector<std::string>{Path("whole.ico")}));
    EXPECT_FALSE(fs::exists(Path("cut.ico")));
  }
}

// The three runs whose results were once told wrong: every source is counted as converted, skipped
// or failed, with its reason.
TEST_F(ConverterTest, SummaryCountsConvertedSkippedAndFailedApart) {
  // Writes the given text under a picture's name, giving a source whose extension promises a
  // format its content does not have.
  const auto text = [&](const std::string& name, const char* content) {
    std::FILE* file = std::fopen(Path(name).c_str(), "w");
    std::fputs(content, file);
    std::fclose(file);
    return Path(name);
  };
  struct TExpected {
    std::string File;
    TSourceOutcome Outcome;
    std::string Reason;  // the beginning of it
  };
  struct TCase {
    const char* Name;
    std::vector<std::string> Files;
    std::string DefPath;
    bool Throws;
    int Converted, Skipped, Failed, IconFiles;
    std::vector<TExpected> Details;
  };
  std::vector<std::string> seven;
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"})
    seven.push_back(Source(name, 8, 8, pf24bit, Gradient));
  const std::string metafile = text("drawing.wmf", "not a metafile either");
  const std::string letter = text("letter.png", "Dear reader, this is not a picture.");
  // The metafile is placed third, so the seven sources read a, b, drawing.wmf, c, d, e,
  // letter.png. The skip details follow this list order.
  seven.insert(seven.begin() + 2, metafile);
  seven.push_back(letter);
  fs::create_directories(FFolder / "out");
  const std::string first = Source("first.png", 8, 8, pf24bit, Gradient);
  const std::string second = Source("second.png", 8, 8, pf24bit, Gradient);
  const std::vector<TCase> cases = {
      {"two text files named .wmf and .png among seven",
       seven,
       Path("out"),
       false,
       5,
       2,
       0,
       5,
       {{metafile, TSourceOutcome::Skipped, "Not a Windows metafile"},
        {letter, TSourceOutcome::Skipped, "Not a PNG file"}}},
      {"an output folder that cannot be written",
       {first, second},
       Path("missing/deeper"),
       true,
       0,
       0,
       2,
       0,
       {{first, TSourceOutcome::Failed, "Cannot create file"},
        {second, TSourceOutcome::Failed, "Not converted: the run stopped at an earlier error"}}},
      {"three files deleted before the run",
       {Path("gone1.png"), Path("gone2.png"), Path("gone3.png")},
       Path("out"),
       false,
       0,
       3,
       0,
       0,
       {{Path("gone1.png"), TSourceOutcome::Skipped, "File do not exist"},
        {Path("gone2.png"), TSourceOutcome::Skipped, "File do not exist"},
        {Path("gone3.png"), TSourceOutcome::Skipped, "File do not exist"}}},
  };
  // The first case ends normally with 5 converted and 2 skipped, one combined icon each. The
  // second throws EFileWriteError at the first write and marks the second source as not reached.
  // The third skips all three missing files.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // One job and three jobs must report the same counts and the same details.
    for (const int jobs : {1, 3}) {
      SCOPED_TRACE(jobs);
      fs::remove_all(FFolder / "out");
      fs::create_directories(FFolder / "out");
      auto converter =
          Make(c.Files, {{16, 16}}, DepthBit(dp32bit), {trLeftTop, clBlack}, false, true, true, true, c.DefPath);
      converter->SetJobs(jobs);
      if (c.Throws) {
        EXPECT_THROW(converter->Execute(), EFileWriteError);
      } else {
        EXPECT_NO_THROW(converter->Execute());
      }
      const TConversionSummary summary = converter->Summary();
      EXPECT_EQ(summary.Converted, c.Converted);
      EXPECT_EQ(summary.Skipped, c.Skipped);
      EXPECT_EQ(summary.Failed, c.Failed);
      EXPECT_EQ(summary.IconFilesWritten, c.IconFiles);
      ASSERT_EQ(summary.NotConverted.size(), c.Details.size());
      for (size_t i = 0; i < c.Details.size(); ++i) {
        EXPECT_EQ(summary.NotConverted[i].FileName, c.Details[i].File);
        EXPECT_EQ(summary.NotConverted[i].Outcome, c.Details[i].Outcome);
        const std::string reason = summary.NotConverted[i].Reason.English();
        // With several jobs a source already under way when another failed is told as one job
        // tells it: not reached.
        EXPECT_TRUE(reason.starts_with(c.Details[i].Reason)) << reason;
      }
    }
  }
}

// An icon the writer refuses is not written and its source is not converted: here a one-file icon
// of more images than the file format can count.
TEST_F(ConverterTest, RefusedIconFailsItsSourceAndTheRunGoesOn) {
  const std::string many = Source("many.png", 2, 2, pf24bit, Gradient);
  const std::string fine = Source("fine.png", 2, 2, pf24bit, Gradient);
  // 10923 x 6 = 65538, which is over the 65535 images the icon count field can hold, so the writer
  // refuses the one-file icon.
  TSizeArray sizes(10923, TSize{1, 1});  // 10923 sizes x 6 depths = 65538 images
  const TDstPixels depths =
      DepthBit(dp1bit) | DepthBit(dp4bit) | DepthBit(dpGray) | DepthBit(dp8bit) | DepthBit(dp24bit) | DepthBit(dp32bit);
  auto converter = Make({many}, sizes, depths);
  std::vector<std::string> warnings;
  converter->SetOnWarning(
      [&](const std::string& file, const TMessage& message) { warnings.push_back(file + ": " + message.English()); });
  converter->Execute();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(many + ": "), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("at most 65535 images"), std::string::npos) << warnings[0];
  EXPECT_FALSE(fs::exists(Path("many.ico")));
  // The refused icon is reported as a warning and counts as a failure, not a skip.
  EXPECT_EQ(converter->Summary().Failed, 1);

  auto next = Make({fine}, {{1, 1}}, depths);
  next->Execute();
  // One size times the same six depths gives a legal icon, so the depth set itself is accepted.
  EXPECT_EQ(next->Summary().Converted, 1);
}

// Without overwriting, a name taken by a folder or by a symbolic link that leads nowhere counts
// as taken: the run ends, with the next " (n)" name.
TEST_F(ConverterTest, FolderOrDanglingLinkTakesTheNameWithoutOverwriting) {
  const std::string source = Source("logo.png", 16, 16, pf24bit, Gradient);
  std::vector<std::pair<const char*, std::function<void()>>> takers = {
      {"folder", [&] { fs::create_directories(FFolder / "out" / "logo.ico"); }},
  };
  std::error_code linkError;  // where the system makes symbolic links (not on Windows without special rights)
  // Tries a probe link first, and adds the dangling-link case only where this works. The probe is
  // removed at once so it does not change the folder.
  fs::create_symlink(FFolder / "nowhere", FFolder / "probe", linkError);
  if (!linkError) {
    fs::remove(FFolder / "probe");
    takers.emplace_back("dangling link",
                        [&] { fs::create_symlink(FFolder / "nowhere", FFolder / "out" / "logo.ico"); });
  }
  for (const auto& [name, take] : takers) {
    SCOPED_TRACE(name);
    fs::remove_all(FFolder / "out");
    fs::create_directories(FFolder / "out");
    take();
    auto converter =
        Make({source}, {{16, 16}}, DepthBit(dp24bit), {trLeftTop, clBlack}, false, true, false, true, Path("out"));
    converter->Execute();
    // Overwriting is off (the seventh argument), so the folder or link keeps logo.ico and the icon
    // takes the next free name.
    EXPECT_EQ(converter->WrittenFiles(), std::vector<std::string>{Path("out/logo (1).ico")});
    EXPECT_EQ(converter->Summary().Converted, 1);
  }
}

// Sources sharing a base name never overwrite each other's icons in one run, also with overwriting
// on; with several jobs the names follow the list order, whichever source is ready first.
TEST_F(ConverterTest, SameBaseNamesTakeNumberedNamesInListOrder) {
  fs::create_directories(FFolder / "src");
  // The 900x900 PNG takes the longest and is listed first, so with several jobs the other sources
  // are usually ready earlier.
  const std::string big = Source("src/logo.png", 900, 900, pf24bit, Gradient);  // the slowest, first in the list
  fs::copy_file(std::string(PLORVANE_SOURCE_DIR) + "/samples/landscape.jpg", Path("src/logo.jpg"));
  fs::copy_file(std::string(PLORVANE_SOURCE_DIR) + "/samples/stripes.bmp", Path("src/logo.bmp"));
  const std::vector<std::string> sources = {big, Path("src/logo.jpg"), Path("src/logo.bmp")};
  // Each source alone gives the bytes its icon must have.
  std::vector<std::string> alone;
  // Converting each source alone into its own folder gives the exact bytes its icon must have in
  // the shared run.
  for (size_t i = 0; i < sources.size(); ++i) {
    const fs::path folder = FFolder / ("alone" + std::to_string(i));
    fs::create_directories(folder);
    Make({sources[i]}, {{16, 16}}, DepthBit(dp32bit), {trLeftTop, clBlack}, false, true, true, true, folder.string())
        ->Execute();
    alone.push_back(ReadBytes((folder / "logo.ico").string()));
  }
  for (const int jobs : {1, 3}) {
    // With three jobs the run is repeated ten times, so different finishing orders get a chance to
    // show.
    for (int run = 0; run < (jobs == 1 ? 1 : 10); ++run) {
      SCOPED_TRACE("jobs " + std::to_string(jobs) + ", run " + std::to_string(run));
      fs::remove_all(FFolder / "out");
      fs::create_directories(FFolder / "out");
      auto converter =
          Make(sources, {{16, 16}}, DepthBit(dp32bit), {trLeftTop, clBlack}, false, true, true, true, Path("out"));
      converter->SetJobs(jobs);
      std::mutex lock;
      std::vector<std::string> renames;
      converter->SetOnRename([&](const std::string& file, const std::string& wanted, const std::string& written,
                                 TPlorvaneConverter::TRenameReason reason) {
        const std::lock_guard guard(lock);
        EXPECT_EQ(reason, TPlorvaneConverter::TRenameReason::WrittenEarlier);
        renames.push_back(ExtractFileName(file) + ": " + ExtractFileName(wanted) + " -> " + ExtractFileName(written));
      });
      converter->Execute();
      EXPECT_EQ(ReadBytes(Path("out/logo.ico")), alone[0]);
      EXPECT_EQ(ReadBytes(Path("out/logo (1).ico")), alone[1]);
      EXPECT_EQ(ReadBytes(Path("out/logo (2).ico")), alone[2]);
      // Rename callbacks arrive from several jobs in any order, so they are sorted before the
      // compare.
      std::sort(renames.begin(), renames.end());
      // logo.png keeps logo.ico. The JPEG and the bitmap take " (1)" and " (2)" in list order, and
      // each reports WrittenEarlier.
      EXPECT_EQ(renames,
                (std::vector<std::string>{"logo.bmp: logo.ico -> logo (2).ico", "logo.jpg: logo.ico -> logo (1).ico"}));
    }
  }
}

// A file that is a source of the run is never replaced by an icon, whatever the overwrite setting
// and however its path is spelt: the icon takes the next " (n)" name, and the rename says why.
TEST_F(ConverterTest, SourcesOfTheRunAreNeverReplaced) {
  fs::create_directories(FFolder / "src");
  const std::string icon = Path("src/app.ico");
  fs::copy_file(FixturePath("ico/multi.ico"), icon);
  const std::string original = ReadBytes(icon);
  const std::string picture = Source("src/app.png", 20, 20, pf24bit, Gradient);
  // Wine offers no symbolic links: the case spelt through one is left out there.
  std::error_code no_links;
  // no_links stays set where the system cannot make the link, and the loop then leaves out the
  // case that goes through it.
  fs::create_directory_symlink(FFolder / "src", FFolder / "linked", no_links);
  using TReason = TPlorvaneConverter::TRenameReason;
  struct TCase {
    const char* Name;
    std::vector<std::string> Files;
    std::string DefPath;
    bool Overwrite;
    std::vector<std::string> Written;  // in the order of writing, relative to the test folder
    std::vector<std::string> Renames;
  };
  const std::string source = " is a source; ";
  const std::string earlier = " was written earlier; ";
  const std::vector<TCase> cases = {
      {"an icon beside itself", {icon}, "", true, {"src/app (1).ico"}, {"app.ico" + source + "app (1).ico"}},
      {"the same without overwriting", {icon}, "", false, {"src/app (1).ico"}, {"app.ico" + source + "app (1).ico"}},
      {"a picture whose icon would replace a later source",
       {picture, icon},
       "",
       true,
       {"src/app (1).ico", "src/app (2).ico"},
       {"app.ico" + source + "app (1).ico", "app.ico" + source + "app (2).ico"}},
      {"the source's folder spelt through a link",
       {icon},
       Path("linked"),
       true,
       {"linked/app (1).ico"},
       {"app.ico" + source + "app (1).ico"}},
      {"the source spelt with \"..\"",
       {Path("src/../src/app.ico")},
       Path("src"),
       true,
       {"src/app (1).ico"},
       {"app.ico" + source + "app (1).ico"}},
  };
  // Each case must keep the source icon byte for byte, and it lists the files written and the
  // renames with their reasons.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (no_links && c.DefPath == Path("linked")) continue;
    // Clears the numbered icons of the previous case, so every case starts from app.ico and
    // app.png only.
    for (const char* made : {"app (1).ico", "app (2).ico"}) fs::remove(FFolder / "src" / made);
    auto converter =
        Make(c.Files, {{16, 16}}, DepthBit(dp32bit), {trLeftTop, clBlack}, false, true, c.Overwrite, true, c.DefPath);
    std::vector<std::string> renames;
    converter->SetOnRename(
        [&](const std::string&, const std::string& wanted, const std::string& written, TReason reason) {
          renames.push_back(ExtractFileName(wanted) + (reason == TReason::SourceOfRun ? source : earlier) +
                            ExtractFileName(written));
        });
    converter->Execute();
    EXPECT_EQ(ReadBytes(icon), original) << "the source icon is kept byte for byte";
    std::vector<std::string> expected;
    for (const std::string& name : c.Written) expected.push_back(Path(name));
    EXPECT_EQ(converter->WrittenFiles(), expected);
    EXPECT_EQ(renames, c.Renames);
  }
}

// Two images of one source that get one name (one size after the size limit, one depth) are the
// same picture: while overwriting it is written once; without overwriting each has a name.
TEST_F(ConverterTest, ImagesOfOneNameAreWrittenOnceWhileOverwriting) {
  // 300x280 goes over the size limit, so the as-is size becomes 255x255, the same image as the 256
  // request. 29x29 is the small source's own size.
  const std::string large = Source("photo.png", 300, 280, pf24bit, Gradient);
  const std::string small = Source("small.png", 29, 29, pf24bit, Gradient);
  struct TCase {
    const char* Name;
    std::string File;
    TSizeArray Sizes;
    bool Overwrite;
    std::vector<std::string> Written;
  } cases[] = {
      {"the source's own size and 256 both made 255",
       large,
       {{-1, -1}, {24, 24}, {256, 256}},
       true,
       {"photo_255x255x32b.ico", "photo_24x24x32b.ico"}},
      {"the source's own size given again", small, {{-1, -1}, {29, 29}}, true, {"small_29x29x32b.ico"}},
      {"without overwriting every name is claimed",
       large,
       {{-1, -1}, {24, 24}, {256, 256}},
       false,
       {"photo_255x255x32b.ico", "photo_24x24x32b.ico", "photo_255x255x32b (1).ico"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(FFolder / "out");
    fs::create_directories(FFolder / "out");
    auto converter =
        Make({c.File}, c.Sizes, DepthBit(dp32bit), {trLeftTop, clBlack}, true, false, c.Overwrite, true, Path("out"));
    converter->Execute();
    std::vector<std::string> expected;
    for (const std::string& name : c.Written) expected.push_back(Path("out/" + name));
    EXPECT_EQ(converter->WrittenFiles(), expected);
    // The folder count and the summary's icon count both equal the distinct names, so a repeated
    // name really is written only once.
    EXPECT_EQ(std::distance(fs::directory_iterator(FFolder / "out"), {}), static_cast<long>(expected.size()));
    EXPECT_EQ(converter->Summary().IconFilesWritten, static_cast<int>(expected.size()));
  }
}

// While overwriting, an icon whose name a folder has cannot be written: its source fails with
// the reason, the folder stays, and the run goes on.
TEST_F(ConverterTest, AFolderWithTheIconsNameFailsItsSourceAndTheRunGoesOn) {
  const std::string first = Source("first.png", 16, 16, pf24bit, Gradient);
  const std::string second = Source("second.png", 16, 16, pf24bit, Gradient);
  // A folder named first.ico sits where the first source's icon must go.
  fs::create_directories(FFolder / "out" / "first.ico");
  auto converter =
      Make({first, second}, {{16, 16}}, DepthBit(dp24bit), {trLeftTop, clBlack}, false, true, true, true, Path("out"));
  std::vector<std::string> warnings;
  converter->SetOnWarning(
      [&](const std::string& file, const TMessage& message) { warnings.push_back(file + ": " + message.English()); });
  EXPECT_NO_THROW(converter->Execute());
  // The failure reason names the blocked path and is reported both as a warning and in the
  // summary.
  const std::string reason = "Cannot write \"" + Path("out/first.ico") + "\": a folder has that name";
  EXPECT_EQ(warnings, std::vector<std::string>{first + ": " + reason});
  const TConversionSummary summary = converter->Summary();
  EXPECT_EQ(summary.Converted, 1);
  EXPECT_EQ(summary.Failed, 1);
  ASSERT_EQ(summary.NotConverted.size(), 1u);
  EXPECT_EQ(summary.NotConverted[0].Reason.English(), reason);
  // The folder is left in place, and the second source is still written.
  EXPECT_TRUE(fs::is_directory(FFolder / "out" / "first.ico"));
  EXPECT_EQ(converter->WrittenFiles(), std::vector<std::string>{Path("out/second.ico")});
}

TEST_F(ConverterTest, WrittenIconsAreReadByAnIndependentReader) {
#ifdef _WIN32
  GTEST_SKIP() << "asks Debian's Python, which the Windows build cannot run";
#endif
  // The 32-bit source, three sizes including the non-square 100x50, and all six depths give 3 x 6
  // = 18 images in one icon.
  const std::string source = Source("logo.png", 64, 48, pf32bit, Gradient);
  auto converter = Make({source}, {{48, 48}, {16, 16}, {100, 50}},
                        DepthBit(dp1bit) | DepthBit(dp4bit) | DepthBit(dpGray) | DepthBit(dp8bit) | DepthBit(dp24bit) |
                            DepthBit(dp32bit));
  converter->Execute();
  // The Python script opens the icon with Pillow's IcoImagePlugin, loads each directory entry as
  // an image and prints its width, height and bits per pixel.
  const std::string script =
      "import sys\nfrom PIL import IcoImagePlugin\n"
      "f = IcoImagePlugin.IcoFile(open(sys.argv[1], 'rb'))\n"
      "for e in f.entry:\n"
      "    im = f.getimage((e['width'], e['height']), e['bpp'])\n"
      "    im.load()\n"
      "    print(e['width'], e['height'], e['bpp'])\n";
  const std::string command = "/usr/bin/python3 -c \"" + script + "\" " + Path("logo.ico") + " > " + Path("out.txt");
  // A zero exit status means the script finished, so every image loaded without an error.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::FILE* out = std::fopen(Path("out.txt").c_str(), "r");
  int lines = 0;
  int w = 0;
  int h = 0;
  int bpp = 0;
  while (std::fscanf(out, "%d %d %d", &w, &h, &bpp) == 3) ++lines;
  std::fclose(out);
  // Counts the width, height and bits triples that were read, which must be one per image written.
  EXPECT_EQ(lines, 18);
}

}  // namespace
}  // namespace plorvane
