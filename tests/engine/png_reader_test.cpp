/*
 * Checks the PNG reader by loading small generated 7 by 5 fixtures and comparing each pixel with
 * the pattern functions from fixture_pattern.h. The tests are grouped by colour type: palette,
 * gray, true colour, and images whose transparency chunks add alpha. Table-driven tests loop over
 * their cases under SCOPED_TRACE, so a failure names its file. Public samples are guarded by
 * PLORVANE_REQUIRE_SAMPLES and are checked only for size and pixel format. The last tests cover
 * the truncation message and the yield callback that DecodePng offers while decoding.
 */
#include "engine/formats/png_reader.h"

#include <gtest/gtest.h>

#include "engine/fixture_pattern.h"
#include "engine/palettes.h"
#include "engine/reader_test_support.h"

namespace plorvane::test {
namespace {

// Every fixture lives under the png folder of the fixture tree and is loaded through
// LoadBitmapFile, not by calling DecodePng directly.
TBitmap LoadPng(const std::string& file) { return LoadBitmapFile(FixturePath("png/" + file)); }

TEST(PngReader, PaletteImagesStayPaletted) {
  const struct {
    const char* File;
    TPixelFormat Format;
    // Modulus is both the number of palette entries compared and the index range passed to
    // PatternIndex. Because pal2 expects pf4bit, a two-bit palette image is widened to four bits.
    int Modulus;
  } cases[] = {{"pal1.png", pf1bit, 2}, {"pal2.png", pf4bit, 4}, {"pal4.png", pf4bit, 16}, {"pal8.png", pf8bit, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadPng(c.File);
    ASSERT_EQ(bitmap.PixelFormat(), c.Format);
    ASSERT_EQ(bitmap.Width(), 7);
    ASSERT_EQ(bitmap.Height(), 5);
    // Only the one-bit case is expected to report Monochrome.
    EXPECT_EQ(bitmap.Monochrome(), c.Format == pf1bit);
    // Only the first Modulus entries are checked, so for pal8 the entries from 200 upward are left
    // unchecked.
    for (int i = 0; i < c.Modulus; ++i) EXPECT_EQ(bitmap.Palette()[i], PatternPaletteEntry(i)) << i;
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) EXPECT_EQ(IndexAt(bitmap, x, y), PatternIndex(x, y, c.Modulus)) << x << "," << y;
    }
  }
}

TEST(PngReader, GrayImagesBecomeEightBitsWithAGrayPalette) {
  const struct {
    const char* File;
    int Levels;
  } cases[] = {{"gray1.png", 2}, {"gray2.png", 4}, {"gray4.png", 16}, {"gray8.png", 256}, {"gray16.png", 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadPng(c.File);
    ASSERT_EQ(bitmap.PixelFormat(), pf8bit);
    EXPECT_EQ(bitmap.Palette(), GrayPalette(256));
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) {
        // Each level is scaled to the full 0..255 range. For example, with 4 levels a PatternGray
        // of 2 gives 2*255/3 = 170. With 256 levels the divisor is 255, so the value is left as it
        // is.
        EXPECT_EQ(IndexAt(bitmap, x, y), PatternGray(x, y, c.Levels) * 255 / (c.Levels - 1)) << x << "," << y;
      }
    }
  }
}

TEST(PngReader, TrueColourAndAlphaImages) {
  const struct {
    const char* File;
    TPixelFormat Format;
    bool Alpha;
  } cases[] = {{"rgb8.png", pf24bit, false},
               {"rgb16.png", pf24bit, false},
               {"rgba8.png", pf32bit, true},
               {"rgba16.png", pf32bit, true},
               {"rgba8_interlaced.png", pf32bit, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadPng(c.File);
    ASSERT_EQ(bitmap.PixelFormat(), c.Format);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) {
        // The sixteen-bit files and the interlaced file must give the same eight-bit PatternColor
        // as the plain eight-bit ones.
        EXPECT_EQ(RgbAt(bitmap, x, y), PatternColor(x, y)) << x << "," << y;
        if (c.Alpha) {
          EXPECT_EQ(AlphaAt(bitmap, x, y), PatternAlpha(x, y)) << x << "," << y;
        }
      }
    }
  }
}

// Three ways of marking transparency must each yield a 32-bit bitmap: a gray-alpha colour type,
// and a tRNS key colour in gray or in RGB.
TEST(PngReader, TransparencyChunksGiveThirtyTwoBits) {
  const TBitmap graya = LoadPng("graya8.png");
  const TBitmap grayKey = LoadPng("gray8_trns.png");
  const TBitmap rgbKey = LoadPng("rgb8_trns.png");
  for (const TBitmap* bitmap : {&graya, &grayKey, &rgbKey}) ASSERT_EQ(bitmap->PixelFormat(), pf32bit);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      const auto v = static_cast<uint8_t>(PatternGray(x, y, 256));
      EXPECT_EQ(RgbAt(graya, x, y), (TRgb{v, v, v}));
      EXPECT_EQ(AlphaAt(graya, x, y), PatternAlpha(x, y));
      // With the gray key, only pixels whose gray value is 10 become fully transparent, and all
      // others are opaque.
      EXPECT_EQ(AlphaAt(grayKey, x, y), v == 10 ? 0 : 255) << x << "," << y;
      EXPECT_EQ(RgbAt(rgbKey, x, y), PatternColor(x, y));
      // The RGB key equals the colour at pixel (2, 1), so every pixel sharing that colour is
      // transparent, not just that one pixel.
      EXPECT_EQ(AlphaAt(rgbKey, x, y), PatternColor(x, y) == PatternColor(2, 1) ? 0 : 255) << x << "," << y;
    }
  }
  // These are the tRNS alpha values for palette entries 0 to 3. Entries from 4 upward have no
  // value and are expected to be opaque.
  const uint8_t paletteAlpha[] = {0, 60, 120, 180};
  for (const char* file : {"pal8_trns.png", "pal8_trns_interlaced.png"}) {
    SCOPED_TRACE(file);
    const TBitmap bitmap = LoadPng(file);
    ASSERT_EQ(bitmap.PixelFormat(), pf32bit);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) {
        // This uses the same 200-entry pattern as pal8.png: the RGB comes from the palette entry,
        // while the alpha comes from paletteAlpha.
        const int i = PatternIndex(x, y, 200);
        const TPaletteEntry e = PatternPaletteEntry(i);
        EXPECT_EQ(RgbAt(bitmap, x, y), (TRgb{e.peRed, e.peGreen, e.peBlue}));
        EXPECT_EQ(AlphaAt(bitmap, x, y), i < 4 ? paletteAlpha[i] : 255) << x << "," << y;
      }
    }
  }
}

TEST(PngReader, RealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const struct {
    const char* File;
    int Width;
    int Height;
    TPixelFormat Format;
  } cases[] = {
      {"hopper.png", 128, 128, pf24bit},     {"pil123p.png", 162, 150, pf32bit},
      {"pil123rgba.png", 162, 150, pf32bit}, {"p_trns_single.png", 64, 64, pf32bit},
      {"rgb_trns.png", 64, 64, pf32bit},     {"l_trns.png", 64, 64, pf32bit},
      {"i_trns.png", 64, 64, pf32bit},       {"apng_mode_16bit.png", 128, 64, pf32bit},
  };
  // Only dimensions and format are compared, not pixels. hopper is expected as pf24bit, and every
  // other sample as pf32bit.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(RealWorldPath(std::string("png/") + c.File));
    EXPECT_EQ(bitmap.Width(), c.Width);
    EXPECT_EQ(bitmap.Height(), c.Height);
    EXPECT_EQ(bitmap.PixelFormat(), c.Format);
  }
}

TEST(PngReader, DamagedFilesFailWithAClearMessage) {
  // The whole message is compared, so any change in the reader's wording must be mirrored here.
  EXPECT_EQ(LoadError(FixturePath("png/truncated.png")), "Cannot read PNG image: the file is truncated");
}

TEST(PngReader, YieldIsOfferedAfterEveryRowAndWhatItThrowsEndsTheDecoding) {
  const std::vector<uint8_t> bytes = ReadFileBytes(FixturePath("png/rgba8_interlaced.png"));
  int offers = 0;
  // The callback only counts calls. At least one offer per row is required, and more are allowed.
  const TBitmap bitmap = DecodePng(bytes, [&] { ++offers; });
  EXPECT_GE(offers, bitmap.Height());
  int before = 0;
  EXPECT_THROW(DecodePng(bytes,
                         [&] {
                           // The second offer throws. DecodePng must let the exception pass
                           // unchanged and make no further offers, so before ends at exactly 2.
                           if (++before == 2) throw std::runtime_error("stopped");
                         }),
               std::runtime_error);
  EXPECT_EQ(before, 2);
}

TEST(PngReader, DamagedPublicSamplesFailWithAClearMessage) {
  PLORVANE_REQUIRE_SAMPLES();
  EXPECT_EQ(LoadError(RealWorldPath("png/truncated_image.png")), "Cannot read PNG image: the file is truncated");
  // For broken.png only the prefix of the message is fixed, and the detail after it is not
  // checked.
  EXPECT_TRUE(LoadError(RealWorldPath("png/broken.png")).starts_with("Cannot read PNG image: "));
}

}  // namespace
}  // namespace plorvane::test
