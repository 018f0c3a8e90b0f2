#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/fixture_pattern.h"

namespace plorvane::test {
namespace {

// The four solid quadrants of the JPEG fixtures: top left, top right, bottom left, bottom right.
constexpr TRgb kQuadrantColors[] = {{200, 30, 40}, {30, 180, 60}, {40, 50, 210}, {230, 220, 90}};
constexpr uint8_t kQuadrantGrays[] = {40, 100, 160, 220};
constexpr uint8_t kQuadrantInks[][4] = {{0, 200, 180, 30}, {200, 0, 160, 20}, {180, 160, 0, 40}, {20, 30, 150, 10}};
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
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
  }
}

TEST(JpegReader, TruncatedAndDamagedFilesFailWithAClearMessage) {
  const std::string truncated = "Cannot read JPEG image: the file is truncated (premature end of the JPEG data)";
  EXPECT_EQ(LoadError(FixturePath("jpeg/truncated.jpg")), truncated);
}

TEST(JpegReader, TruncatedPublicSampleFailsWithAClearMessage) {
  PLORVANE_REQUIRE_SAMPLES();
  EXPECT_EQ(LoadError(RealWorldPath("jpeg/truncated_jpeg.jpg")),
            "Cannot read JPEG image: the file is truncated (premature end of the JPEG data)");
}

}  // namespace
}  // namespace plorvane::test
