/*
 * Tests the JPEG reader on 32 x 32 fixtures split into four solid quadrants. Colour, progressive,
 * gray and CMYK files must all decode to 24 bits, with each quadrant's centre within a small
 * tolerance of its colour. Further tests check that the graphic is not a raster graphic yet
 * reports its size, that public samples decode to their sizes, and that truncated files give one
 * fixed message. They also check that decoding rows on demand, after the picture is handed to a
 * bitmap, yields exactly the rows of a whole decoding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/errors.h"
#include "engine/fixture_pattern.h"

namespace plorvane::test {
namespace {

// The four solid quadrants of the JPEG fixtures: top left, top right, bottom left, bottom right.
constexpr TRgb kQuadrantColors[] = {{200, 30, 40}, {30, 180, 60}, {40, 50, 210}, {230, 220, 90}};
constexpr uint8_t kQuadrantGrays[] = {40, 100, 160, 220};
// The CMYK ink amounts of each quadrant, in the order cyan, magenta, yellow, black.
constexpr uint8_t kQuadrantInks[][4] = {{0, 200, 180, 30}, {200, 0, 160, 20}, {180, 160, 0, 40}, {20, 30, 150, 10}};
// JPEG is lossy, so each channel may differ by up to 6 from the value encoded.
constexpr int kTolerance = 6;

void ExpectQuadrants(const TBitmap& bitmap, const TRgb (&expected)[4]) {
  ASSERT_EQ(bitmap.PixelFormat(), pf24bit);
  ASSERT_EQ(bitmap.Width(), 32);
  ASSERT_EQ(bitmap.Height(), 32);
  for (int q = 0; q < 4; ++q) {
    // The centre of each quadrant, away from the edges where the compression blurs.
    const TRgb c = RgbAt(bitmap, (q % 2) * 16 + 8, (q / 2) * 16 + 8);
    EXPECT_LE(std::abs(c.r - expected[q].r), kTolerance) << q;
    EXPECT_LE(std::abs(c.g - expected[q].g), kTolerance) << q;
    EXPECT_LE(std::abs(c.b - expected[q].b), kTolerance) << q;
  }
}

TEST(JpegReader, ColourGrayAndCmykFilesBecomeTwentyFourBits) {
  TRgb grays[4];
  TRgb inks[4];
  for (int q = 0; q < 4; ++q) {
    grays[q] = TRgb{kQuadrantGrays[q], kQuadrantGrays[q], kQuadrantGrays[q]};
    // The expected value is (255 - ink) * (255 - black) / 255, truncated by integer division. For
    // quadrant 0, cyan 0 with black 30 gives 255 * 225 / 255 = 225, and magenta 200 gives 55 * 225
    // / 255 = 48.
    const auto ink = [&](int i) { return (255 - kQuadrantInks[q][i]) * (255 - kQuadrantInks[q][3]) / 255; };
    inks[q] = TRgb{static_cast<uint8_t>(ink(0)), static_cast<uint8_t>(ink(1)), static_cast<uint8_t>(ink(2))};
  }
  const struct {
    const char* File;
    const TRgb (&Expected)[4];
  } cases[] = {{"baseline.jpg", kQuadrantColors},
               {"progressive.jpg", kQuadrantColors},
               {"gray.jpg", grays},
               {"cmyk_adobe.jpg", inks},
               {"cmyk_plain.jpg", inks}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    ExpectQuadrants(LoadBitmapFile(FixturePath(std::string("jpeg/") + c.File)), c.Expected);
  }
}

TEST(JpegReader, TheGraphicIsNoBitmapButHandsOverItsPicture) {
  const auto graphic = LoadOrFail(FixturePath("jpeg/baseline.jpg"));
  ASSERT_NE(graphic, nullptr);
  // The JPEG graphic is not a TRasterGraphic, yet its size is known straight after loading.
  EXPECT_EQ(dynamic_cast<const TRasterGraphic*>(graphic.get()), nullptr);
  EXPECT_EQ(graphic->Width(), 32);
  EXPECT_EQ(graphic->Height(), 32);
}

TEST(JpegReader, RealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const struct {
    const char* File;
    int Width;
    int Height;
  } cases[] = {
      {"hopper.jpg", 128, 128},    {"hopper_gray.jpg", 128, 128},          {"pil_sample_cmyk.jpg", 100, 100},
      {"jfif_unit_cm.jpg", 1, 1},  {"hopper_orientation_6.jpg", 128, 128}, {"hopper_16bit_qtables.jpg", 128, 128},
      {"Issue_614.jpg", 100, 100}, {"junk_jpeg_header.jpg", 1024, 768}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(RealWorldPath(std::string("jpeg/") + c.File));
    EXPECT_EQ(bitmap.Width(), c.Width);
    EXPECT_EQ(bitmap.Height(), c.Height);
    // Gray, CMYK and colour samples alike come out as 24-bit bitmaps.
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
  }
}

TEST(JpegReader, TruncatedAndDamagedFilesFailWithAClearMessage) {
  const std::string truncated = "Cannot read JPEG image: the file is truncated (premature end of the JPEG data)";
  EXPECT_EQ(LoadError(FixturePath("jpeg/truncated.jpg")), truncated);
}

// Rows decoded as they are asked for, a few at a time after the picture has been handed over,
// give the picture decoded whole; a file that fails in its rows fails there with the message of a
// whole decoding, at every later call too, its rows not decoded left black.
TEST(JpegReader, RowsDecodedOnDemandAreThoseOfAWholeDecoding) {
  for (const char* file : {"baseline.jpg", "progressive.jpg", "gray.jpg", "cmyk_adobe.jpg"}) {
    SCOPED_TRACE(file);
    const std::string path = FixturePath(std::string("jpeg/") + file);
    const TBitmap whole = LoadBitmapFile(path);
    std::unique_ptr<TGraphic> graphic;
    TMessage errorText;
    // The final true asks for rows to be decoded as they are requested rather than at load time.
    ASSERT_TRUE(LoadGraphicFile(path, graphic, errorText, {}, true)) << errorText;
    TBitmap bitmap;
    // The picture moves into the bitmap first, and the later DecodeRows calls fill its rows in
    // place.
    ASSERT_TRUE(MoveGraphicToBitmap(graphic.get(), bitmap));
    // The counts add up to 62, more than the 32 rows, so calls past the last row must still leave
    // a result equal to a whole decoding.
    for (int rows : {1, 2, 2, 17, 40}) graphic->DecodeRows(rows);
    ASSERT_EQ(bitmap.Height(), whole.Height());
    for (int y = 0; y < whole.Height(); ++y) {
      EXPECT_TRUE(std::equal(whole.ScanLine(y), whole.ScanLine(y) + whole.Stride(), bitmap.ScanLine(y))) << y;
    }
  }
  // A photo cut in half: its header and first rows are there.
  std::vector<uint8_t> bytes = ReadFileBytes(std::string(PLORVANE_SOURCE_DIR) + "/samples/landscape.jpg");
  // Halving keeps the header and the first rows, so the load and the first 16 rows succeed.
  bytes.resize(bytes.size() / 2);
  std::istringstream stream(std::string(bytes.begin(), bytes.end()));
  std::unique_ptr<TGraphic> graphic;
  TMessage errorText;
  ASSERT_TRUE(LoadGraphicFromStream(stream, ".jpg", graphic, errorText, TReadContext{"", {}, true})) << errorText;
  TBitmap bitmap;
  ASSERT_TRUE(MoveGraphicToBitmap(graphic.get(), bitmap));
  graphic->DecodeRows(16);
  const std::string truncated = "Cannot read JPEG image: the file is truncated (premature end of the JPEG data)";
  // The failure must repeat with the same text on the second call, not only on the first.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      graphic->DecodeRows(bitmap.Height());
      ADD_FAILURE() << "no failure";
    } catch (const EInvalidGraphic& error) {
      EXPECT_EQ(error.Message().English(), truncated);
    }
  }
  const uint8_t* last = bitmap.ScanLine(bitmap.Height() - 1);
  // The bottom row was never decoded and stays zero, which is black.
  EXPECT_TRUE(std::all_of(last, last + bitmap.Stride(), [](uint8_t byte) { return byte == 0; }));
}

TEST(JpegReader, TruncatedPublicSampleFailsWithAClearMessage) {
  PLORVANE_REQUIRE_SAMPLES();
  EXPECT_EQ(LoadError(RealWorldPath("jpeg/truncated_jpeg.jpg")),
            "Cannot read JPEG image: the file is truncated (premature end of the JPEG data)");
}

}  // namespace
}  // namespace plorvane::test
