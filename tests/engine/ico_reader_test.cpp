/*
 * Tests the icon reader. It checks which image of a multi-image icon is chosen, how the mask or
 * alpha becomes transparency for each pixel, PNG-compressed entries, public samples, and the
 * messages for damaged files. Expected pixels come from the pattern formulas in fixture_pattern.h,
 * and ExpectIconPixels checks them one by one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/fixture_pattern.h"

namespace plorvane::test {
namespace {

// The colour every fully transparent pixel of a converted icon must have.
const TRgb kWhite{255, 255, 255};

// Every pixel of a converted icon: transparent ones white with alpha 0, the others their colour.
void ExpectIconPixels(const TBitmap& bitmap, const std::function<TRgb(int, int)>& color,
                      const std::function<uint8_t(int, int)>& alpha) {
  // ASSERT ends the helper early, because AlphaAt reads byte x*4+3 of a row and that byte holds
  // alpha only in 32-bit rows.
  ASSERT_EQ(bitmap.PixelFormat(), pf32bit);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const uint8_t a = alpha(x, y);
      EXPECT_EQ(AlphaAt(bitmap, x, y), a) << x << "," << y;
      // A pixel with alpha 0 must be white, not its pattern colour; a pixel with any other alpha
      // keeps the pattern colour.
      EXPECT_EQ(RgbAt(bitmap, x, y), a == 0 ? kWhite : color(x, y)) << x << "," << y;
    }
  }
}

// The colour of an indexed fixture at a pixel is its pattern index looked up in the pattern
// palette. For x 1, y 2, n 16: index (3 + 10) % 16 = 13, giving red 221, green 138, and blue 377
// wrapped to 121.
TRgb PaletteColor(int x, int y, int n) {
  const TPaletteEntry e = PatternPaletteEntry(PatternIndex(x, y, n));
  return TRgb{e.peRed, e.peGreen, e.peBlue};
}

TEST(IcoReader, ChoosesTheImageClosestToThirtyTwoThenTheDeepest) {
  const auto multi = LoadOrFail(FixturePath("ico/multi.ico"));
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(multi->Width(), 32);
  EXPECT_EQ(multi->Height(), 32);
  // The icon loads as a graphic of its own kind, not as a TRasterGraphic.
  EXPECT_EQ(dynamic_cast<const TRasterGraphic*>(multi.get()), nullptr);
  // The 32 x 32 32-bit image, not the 32 x 32 8-bit one: semi-transparent pixels keep their alpha.
  ExpectIconPixels(LoadBitmapFile(FixturePath("ico/multi.ico")), PatternColor, PatternAlpha);
  // Size first: the 32 x 32 16-colour image wins over a 16 x 16 32-bit one.
  ExpectIconPixels(
      LoadBitmapFile(FixturePath("ico/size_before_depth.ico")), [](int x, int y) { return PaletteColor(x, y, 16); },
      [](int x, int y) -> uint8_t { return x == y ? 0 : 255; });
}

// In classic images the mask alone sets transparency: the diagonal x == y for 16 colours, and the
// line x + y == 7 for 2 colours.
TEST(IcoReader, ClassicImagesTakeTheirTransparencyFromTheMask) {
  ExpectIconPixels(
      LoadBitmapFile(FixturePath("ico/pal4.ico")), [](int x, int y) { return PaletteColor(x, y, 16); },
      [](int x, int y) -> uint8_t { return x == y ? 0 : 255; });
  ExpectIconPixels(
      LoadBitmapFile(FixturePath("ico/pal1.ico")), [](int x, int y) { return PaletteColor(x, y, 2); },
      [](int x, int y) -> uint8_t { return x + y == 7 ? 0 : 255; });
  // 32 bits with every alpha byte zero: the mask decides, not the empty alpha channel.
  ExpectIconPixels(LoadBitmapFile(FixturePath("ico/mask32.ico")), PatternColor,
                   [](int x, int y) -> uint8_t { return (x + y) % 3 == 0 ? 0 : 255; });
}

TEST(IcoReader, PngCompressedImages) {
  const TBitmap bitmap = LoadBitmapFile(FixturePath("ico/png_entry.ico"));
  // ASSERT comes first, so a wrong size stops the test before the walk over every pixel.
  ASSERT_EQ(bitmap.Width(), 24);
  ExpectIconPixels(bitmap, PatternColor, PatternAlpha);
}

TEST(IcoReader, RealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const struct {
    const char* File;
    int Size;
  } cases[] = {{"python.ico", 32},
               {"pillow.ico", 32},
               {"hopper_256x256.ico", 256},
               {"black_and_white.ico", 16},
               {"hopper_unexpected.ico", 16},
               {"oiio.ico", 32},
               {"graphic.ico", 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(RealWorldPath(std::string("ico/") + c.File));
    EXPECT_EQ(bitmap.Width(), c.Size);
    EXPECT_EQ(bitmap.Height(), c.Size);
    EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
  }
}

TEST(IcoReader, DamagedFilesFailWithAClearMessage) {
  // The message gives the image number, its byte count and offset, and the file's length.
  EXPECT_EQ(LoadError(FixturePath("ico/past_end.ico")),
            "Icon image 2 lies past the end of the file: 296 bytes at offset 100000, but the file has 502 bytes");
}

TEST(IcoReader, DamagedPublicSamplesFailWithAClearMessage) {
  PLORVANE_REQUIRE_SAMPLES();
  EXPECT_EQ(LoadError(RealWorldPath("ico/ARROW1.ICO")), "Not a Windows icon file: the header is wrong");
  // 65535 is above the limit of 32768 pixels a side, so the entry is refused on its declared size.
  EXPECT_EQ(LoadError(RealWorldPath("ico/decompression_bomb.ico")),
            "Icon image 1: Image size 65535 x 32767 is too large: at most 32768 pixels a side are supported");
}

}  // namespace
}  // namespace plorvane::test
