// Soft edges and true 256 x 256 entries: the converter's two options beyond the classic layout.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/converter.h"
#include "engine/direct_icon.h"
#include "engine/filters.h"
#include "engine/png_writer.h"
#include "engine/resample.h"
#include "test_paths.h"

namespace plorvane {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, named after the current test, and removes it with all its
// contents afterwards; Path builds file names inside it.
class SoftEdgesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = test::FreshTestFolder("plorvane_soft", ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { fs::remove_all(FFolder); }

  std::string Path(const std::string& name) const { return (FFolder / name).string(); }

  // Converts `source` into one icon named after `output` and opens it.
  TDirectIcon Convert(const std::string& source, const std::string& output, TSizeArray sizes, TDstPixels depths,
                      bool soft, bool png256, TStretchFilter filter = sfLanczos3) {
    fs::create_directories(Path(output));
    // The converter gets one source, a no-op callback that accepts any arguments, the output
    // folder with a trailing slash, and the depths and sizes with their count. It also gets
    // TTransparency{trLeftTop, clBlack} and the filter. The soft-alpha and PNG-256 options must be
    // set before Execute.
    TPlorvaneConverter converter(
        {source}, [](auto&&...) {}, Path(output) + "/", depths, sizes, static_cast<int>(sizes.size()),
        TTransparency{trLeftTop, clBlack}, false, true, true, true, true, filter);
    converter.SetSoftAlpha(soft);
    converter.SetPng256(png256);
    converter.Execute();
    // One source must give exactly one written icon, and it is reopened from disk so that the
    // checks read what was written.
    EXPECT_EQ(converter.WrittenFiles().size(), 1u);
    TDirectIcon icon;
    icon.OpenIconFile(converter.WrittenFiles().at(0));
    return icon;
  }

  fs::path FFolder;
};

// A logo with a soft shadow: an opaque red square, a black shadow whose alpha falls off with the
// distance, and a saturated pixel under low alpha where a fringe would show.
TBitmap ShadowLogo(int size) {
  TBitmap bitmap(size, size, pf32bit);
  // The shadow is centred at 0.44 * size and its alpha falls linearly from 230 to 0 over 0.45 *
  // size pixels. For size 40, that runs from (17.6, 17.6) out to a radius of 18. Channel 2 is red,
  // in blue, green, red, alpha order.
  const double centre = size * 0.55;
  for (int y = 0; y < size; ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < size; ++x) {
      uint8_t* p = row + 4 * x;
      const bool square = x >= size / 4 && x < size / 2 && y >= size / 4 && y < size / 2;
      const double d = std::hypot(x - centre * 0.8, y - centre * 0.8);
      const double shadow = std::clamp(230.0 - d * 230.0 / (size * 0.45), 0.0, 230.0);
      if (square) {
        p[0] = 20, p[1] = 30, p[2] = 220, p[3] = 255;
      } else {
        p[0] = 0, p[1] = 0, p[2] = 0, p[3] = static_cast<uint8_t>(shadow);
      }
    }
  }
  // Pixel (size - 3, size - 3), which is (37, 37) at size 40, lies past the shadow's reach. It
  // gets strong colour under alpha 3, so its premultiplied red is only 234 * 3 / 255, about 2.75.
  uint8_t* vivid = bitmap.ScanLine(size - 3) + 4 * (size - 3);
  vivid[0] = 231, vivid[1] = 0, vivid[2] = 234, vivid[3] = 3;
  return bitmap;
}

// The reference: one channel resampled with the filter's weights in double precision.
std::vector<double> ReferencePlane(const std::vector<double>& plane, int sw, int sh, int dw, int dh,
                                   TStretchFilter filter) {
  const float radius = DefaultFilterRadius(filter);
  const auto columns = ComputeContributions(filter, radius, sw, dw);
  const auto rows = ComputeContributions(filter, radius, sh, dh);
  // For one output pixel, sums the source values times their integer weights and divides by the
  // weight total. A total of zero falls back to dividing by 256, so the division stays defined.
  const auto weighted = [](const std::vector<TContributor>& list, const auto& read) {
    double sum = 0;
    int weights = 0;
    for (const TContributor& c : list) {
      sum += read(c.Pixel) * c.Weight;
      weights += c.Weight;
    }
    return sum / (weights != 0 ? weights : 256);
  };
  // Two separable passes: columns first into a dw x sh work plane, then rows into the dw x dh
  // result.
  std::vector<double> work(static_cast<size_t>(dw) * sh);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < dw; ++x) work[y * dw + x] = weighted(columns[x], [&](int p) { return plane[y * sw + p]; });
  std::vector<double> out(static_cast<size_t>(dw) * dh);
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) out[y * dw + x] = weighted(rows[y], [&](int p) { return work[p * dw + x]; });
  return out;
}

// Reads a 1-bit mask row, most significant bit first: x = 10 lands in byte 1 under bit 0x80 >> 2 =
// 0x20.
bool MaskBit(const TBitmap& mask, int x, int y) { return (mask.ScanLine(y)[x / 8] & (0x80 >> (x % 8))) != 0; }

TEST_F(SoftEdgesTest, SoftAlphaFollowsAPremultipliedResamplingAndTheMaskIsAlphaBelowHalf) {
  const int size = 40;
  const TBitmap logo = ShadowLogo(size);
  SavePngFile(logo, Path("shadow.png"));
  struct Case {
    int Target;
    TStretchFilter Filter;
  };
  // Downscales 40 to 16 and to 24 with two filters and upscales to 64, so both shrinking and
  // enlarging are checked.
  for (const Case c : {Case{16, sfLanczos3}, Case{24, sfMitchell}, Case{64, sfLanczos3}}) {
    SCOPED_TRACE(c.Target);
    TDirectIcon icon = Convert(Path("shadow.png"), "soft" + std::to_string(c.Target), {{c.Target, c.Target}},
                               DepthBit(dp32bit), true, false, c.Filter);
    TBitmap color;
    TBitmap mask;
    icon.ShowIconUserRoutine(0, &color, &mask);
    ASSERT_EQ(color.Width(), c.Target);

    std::vector<double> alpha(size * size);
    std::vector<double> red(size * size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const uint8_t* p = logo.ScanLine(y) + 4 * x;
        alpha[y * size + x] = p[3];
        // Red is premultiplied by alpha before resampling: the opaque square's 220 stays 220, and
        // the shadow's black stays 0.
        red[y * size + x] = p[2] * p[3] / 255.0;
      }
    const auto expectedAlpha = ReferencePlane(alpha, size, size, c.Target, c.Target, c.Filter);
    const auto expectedRed = ReferencePlane(red, size, size, c.Target, c.Target, c.Filter);
    for (int y = 0; y < c.Target; ++y) {
      for (int x = 0; x < c.Target; ++x) {
        const uint8_t* p = color.ScanLine(y) + 4 * x;
        // The reference alpha is clamped to 0..255 because filter lobes can overshoot; one step of
        // tolerance allows for rounding.
        const double a = std::clamp(expectedAlpha[y * c.Target + x], 0.0, 255.0);
        EXPECT_NEAR(p[3], a, 1.0) << x << "," << y;
        // The mask bit must be set exactly where the written alpha is below 128.
        EXPECT_EQ(MaskBit(mask, x, y), p[3] < 128) << x << "," << y;
        // Premultiplied red within one step of the reference: no dark or light fringe.
        const double r = std::clamp(expectedRed[y * c.Target + x], 0.0, a);
        if (p[3] > 0) {
          EXPECT_NEAR(p[2] * p[3] / 255.0, r, 1.5) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(SoftEdgesTest, LowerDepthsAndHardAlphaAreUnchangedBySoftEdges) {
  SavePngFile(ShadowLogo(40), Path("shadow.png"));
  // Four depths at two sizes give eight entries in each icon; the loop below pairs the hard and
  // soft entries by index.
  const TDstPixels depths = DepthBit(dp32bit) | DepthBit(dp8bit) | DepthBit(dp4bit) | DepthBit(dp1bit);
  TDirectIcon hard = Convert(Path("shadow.png"), "hard", {{32, 32}, {16, 16}}, depths, false, false);
  TDirectIcon soft = Convert(Path("shadow.png"), "soft", {{32, 32}, {16, 16}}, depths, true, false);
  ASSERT_EQ(hard.Count(), 8);
  ASSERT_EQ(soft.Count(), 8);
  for (uint16_t i = 0; i < 8; ++i) {
    TBitmap hardColor, hardMask, softColor, softMask;
    hard.ShowIconUserRoutine(i, &hardColor, &hardMask);
    soft.ShowIconUserRoutine(i, &softColor, &softMask);
    bool sameColor = true;
    for (int y = 0; y < hardColor.Height(); ++y) {
      // Whole rows, stride padding included, are compared, and any differing row clears sameColor.
      sameColor = sameColor &&
                  std::equal(hardColor.ScanLine(y), hardColor.ScanLine(y) + hardColor.Stride(), softColor.ScanLine(y));
      // Without soft edges, every 32-bit alpha must be either 0 or 255.
      for (int x = 0; hardColor.PixelFormat() == pf32bit && x < hardColor.Width(); ++x) {
        const uint8_t a = hardColor.ScanLine(y)[4 * x + 3];
        EXPECT_TRUE(a == 0 || a == 255);
      }
    }
    // Only the 32-bit images differ.
    EXPECT_EQ(sameColor, hardColor.PixelFormat() != pf32bit) << i;
  }
}

TEST_F(SoftEdgesTest, Png256WritesOneTrue256EntryWithThePicturesPixels) {
  // A 256 x 256 source fits exactly: the entry holds its pixels, opaque or transparent.
  TBitmap source(256, 256, pf32bit);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      uint8_t* p = source.ScanLine(y) + 4 * x;
      p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 100;
      // Colours encode x and y. Alpha is a checkerboard of 32-pixel cells: cells whose indices sum
      // to an even number are opaque, and the others are 0 except in columns divisible by 7, which
      // get 90. For example, (35, 0) lies in cell 1 + 0 and gets 90, while (33, 0) gets 0.
      p[3] = (x / 32 + y / 32) % 2 == 0 ? 255 : (x % 7 == 0 ? 90 : 0);
    }
  SavePngFile(source, Path("grid.png"));
  for (const bool soft : {false, true}) {
    SCOPED_TRACE(soft);
    TDirectIcon icon = Convert(Path("grid.png"), soft ? "soft" : "hard", {{256, 256}, {32, 32}},
                               DepthBit(dp32bit) | DepthBit(dp8bit), soft, true);
    ASSERT_EQ(icon.Count(), 3);  // 256 as one PNG entry, 32 in 32 and 8 bits
    const TIconDirEntry& e = icon.PIconDirEntry()[0];
    // A directory entry records 256 as 0 in its one-byte width and height fields.
    EXPECT_EQ(e.bWidth, 0);
    EXPECT_EQ(e.bHeight, 0);
    EXPECT_EQ(e.wBitCount, 32);
    EXPECT_TRUE(icon.IsPngEntry(0));
    EXPECT_FALSE(icon.IsPngEntry(1));
    EXPECT_EQ(icon.PIconDirEntry()[1].bWidth, 32);
    TBitmap color;
    TBitmap mask;
    icon.ShowIconUserRoutine(0, &color, &mask);
    ASSERT_EQ(color.Width(), 256);
    ASSERT_EQ(color.Height(), 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const uint8_t* p = color.ScanLine(y) + 4 * x;
        const uint8_t* s = source.ScanLine(y) + 4 * x;
        // Hard conversion turns every nonzero alpha, such as the 90 columns, into 255, while soft
        // conversion keeps it. Colour is compared only where alpha is nonzero. The mask follows
        // alpha below 128, so the 90 pixels are masked only when soft.
        const uint8_t alpha = soft ? s[3] : (s[3] == 0 ? 0 : 255);
        ASSERT_EQ(p[3], alpha) << x << "," << y;
        if (alpha != 0) {
          ASSERT_TRUE(p[0] == s[0] && p[1] == s[1] && p[2] == s[2]) << x << "," << y;
        }
        ASSERT_EQ(MaskBit(mask, x, y), alpha < 128);
      }
    std::vector<std::string> report;
    icon.WriteBitMapInfoToMemo(report, 0);
    EXPECT_EQ(report,
              (std::vector<std::string>{" ", "[Icon #0 PNG image]", "Width          : 256", "Height         : 256",
                                        "Bit Depth      : 8", "Color Type     : RGBA", "Pixel Bit Count: 32", " "}));
    report.clear();
    // For the PNG entry, the calculated size must equal the byte count stored in its directory
    // entry.
    icon.WriteCalcToMemo(report, 0);
    EXPECT_EQ(report[2], fmt::format("Bytes in Res  :  {}", e.dwBytesInRes));
    EXPECT_EQ(report[3], fmt::format("Calculated    :  {}", e.dwBytesInRes));
  }
}

TEST_F(SoftEdgesTest, WithoutPng256EverySizeAbove255StaysClassic255) {
  SavePngFile(ShadowLogo(40), Path("shadow.png"));
  // Without PNG-256, every side above 255 is written as 255: 256 wide becomes 255, and 300 x 20
  // becomes 255 x 20. Neither entry is stored as PNG.
  TDirectIcon icon = Convert(Path("shadow.png"), "classic", {{256, 256}, {300, 20}}, DepthBit(dp32bit), true, false);
  ASSERT_EQ(icon.Count(), 2);
  EXPECT_EQ(icon.PIconDirEntry()[0].bWidth, 255);
  EXPECT_EQ(icon.PIconDirEntry()[1].bWidth, 255);
  EXPECT_EQ(icon.PIconDirEntry()[1].bHeight, 20);
  EXPECT_FALSE(icon.IsPngEntry(0));
  // GetTargetSize still yields 256 x 256, both for a 300 x 300 request and for a {-1, -1} request
  // on a 640 x 480 picture, while the entries above record 255.
  EXPECT_EQ(GetTargetSize({300, 300}, 0, 0, true), (TSize{256, 256}));
  EXPECT_EQ(GetTargetSize({-1, -1}, 640, 480, true), (TSize{256, 256}));
}

}  // namespace
}  // namespace plorvane
