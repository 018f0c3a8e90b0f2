/*
 * Checks the BMP reader against generated 7 x 5 and 8 x 4 fixtures whose pixels come from the
 * pattern functions, and against public samples. Paletted files must stay paletted with the file's
 * own palette, and true-colour files must keep each colour. 32-bit alpha is kept only where the
 * file uses it, 16-bit files keep their packed words, and run-length files decode every escape.
 * Damaged files must fail with a message naming the fault. The sample tests compare sizes, formats
 * and chosen pixels, and check that one picture stored two ways decodes alike.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/fixture_pattern.h"

namespace plorvane::test {
namespace {

// One paletted fixture: its expected format, the modulus its indices follow, and how many colours
// its own table holds.
struct TPaletteCase {
  const char* File;
  TPixelFormat Format;
  int Modulus;     // indices are PatternIndex(x, y, Modulus)
  int FileColors;  // entries of the file's colour table
};

TEST(BmpReader, PalettedFilesStayPalettedWithTheirPalette) {
  const TPaletteCase cases[] = {
      {"pal1.bmp", pf1bit, 2, 2},     {"pal4.bmp", pf4bit, 16, 16},           {"pal4_short_palette.bmp", pf4bit, 16, 3},
      {"pal8.bmp", pf8bit, 200, 200}, {"pal8_topdown.bmp", pf8bit, 200, 200}, {"pal8_os2.bmp", pf8bit, 256, 256},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(FixturePath(std::string("bmp/") + c.File));
    ASSERT_EQ(bitmap.PixelFormat(), c.Format);
    ASSERT_EQ(bitmap.Width(), 7);
    ASSERT_EQ(bitmap.Height(), 5);
    EXPECT_EQ(bitmap.Monochrome(), c.Format == pf1bit);
    // The palette always has the format's full size, 1 << bits: 256 entries for 8 bits even where
    // the file lists 200.
    ASSERT_EQ(bitmap.Palette().size(), size_t{1} << BitsPerPixel(c.Format));
    for (int i = 0; i < static_cast<int>(bitmap.Palette().size()); ++i) {
      // Entries the file does not have are black, so indices beyond them show black.
      EXPECT_EQ(bitmap.Palette()[i], i < c.FileColors ? PatternPaletteEntry(i) : TPaletteEntry{}) << i;
    }
    for (int y = 0; y < 5; ++y) {
      // Compares raw indices, so a reader that found the right colours under other indices still
      // fails.
      for (int x = 0; x < 7; ++x) EXPECT_EQ(IndexAt(bitmap, x, y), PatternIndex(x, y, c.Modulus)) << x << "," << y;
    }
  }
}

TEST(BmpReader, TrueColourFilesKeepTheirColoursExactly) {
  const struct {
    const char* File;
    TPixelFormat Format;
  } cases[] = {{"rgb24.bmp", pf24bit},
               {"rgb24_packed.dib", pf24bit},
               {"rgb32_zero_alpha.bmp", pf32bit},
               {"rgba32.bmp", pf32bit},
               {"rgba32_v5_bitfields.bmp", pf32bit}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(FixturePath(std::string("bmp/") + c.File));
    ASSERT_EQ(bitmap.PixelFormat(), c.Format);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) EXPECT_EQ(RgbAt(bitmap, x, y), PatternColor(x, y)) << x << "," << y;
    }
  }
}

TEST(BmpReader, ThirtyTwoBitAlphaIsKeptOnlyWhenTheFileUsesIt) {
  const TBitmap plain = LoadBitmapFile(FixturePath("bmp/rgb32_zero_alpha.bmp"));
  const TBitmap alpha = LoadBitmapFile(FixturePath("bmp/rgba32.bmp"));
  const TBitmap v5 = LoadBitmapFile(FixturePath("bmp/rgba32_v5_bitfields.bmp"));
  // The file with zero alpha everywhere loads with every alpha at 255, while the other two keep
  // the pattern's alpha.
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      EXPECT_EQ(AlphaAt(plain, x, y), 255);
      EXPECT_EQ(AlphaAt(alpha, x, y), PatternAlpha(x, y));
      EXPECT_EQ(AlphaAt(v5, x, y), PatternAlpha(x, y));
    }
  }
}

TEST(BmpReader, SixteenBitFilesKeepTheirWords) {
  const TBitmap rgb555 = LoadBitmapFile(FixturePath("bmp/rgb555.bmp"));
  const TBitmap rgb565 = LoadBitmapFile(FixturePath("bmp/rgb565.bmp"));
  ASSERT_EQ(rgb555.PixelFormat(), pf15bit);
  ASSERT_EQ(rgb565.PixelFormat(), pf16bit);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      const TRgb c = PatternColor(x, y);
      const auto word = [&](const TBitmap& b) { return b.ScanLine(y)[x * 2] | (b.ScanLine(y)[x * 2 + 1] << 8); };
      // Example: a red of 200 keeps its top five bits, 200 >> 3 = 25, shifted to bit 10 for 5-5-5
      // or bit 11 for 5-6-5, where green keeps six bits.
      EXPECT_EQ(word(rgb555), ((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3));
      EXPECT_EQ(word(rgb565), ((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
    }
  }
}

TEST(BmpReader, RunLengthEncodingWithEveryEscape) {
  // Runs, an absolute run, end of line, a delta over unset pixels (index 0) and end of bitmap.
  const std::vector<std::vector<int>> rle8 = {
      {9, 9, 9, 9, 9, 9, 9, 9}, {0, 0, 0, 0, 7, 7, 7, 7}, {6, 6, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 2, 3, 4, 5, 5}};
  const std::vector<std::vector<int>> rle4 = {
      {9, 11, 9, 11, 9, 11, 9, 11}, {0, 0, 0, 0, 8, 10, 8, 10}, {7, 7, 0, 0, 0, 0, 0, 0}, {1, 2, 1, 3, 4, 5, 6, 6}};
  // Each tuple names a fixture, its format, and the index expected at each pixel, row by row from
  // the top.
  for (const auto& [file, format, expected] :
       {std::tuple{"rle8.bmp", pf8bit, rle8}, std::tuple{"rle4.bmp", pf4bit, rle4}}) {
    SCOPED_TRACE(file);
    const TBitmap bitmap = LoadBitmapFile(FixturePath(std::string("bmp/") + file));
    ASSERT_EQ(bitmap.PixelFormat(), format);
    ASSERT_EQ(bitmap.Width(), 8);
    ASSERT_EQ(bitmap.Height(), 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) EXPECT_EQ(IndexAt(bitmap, x, y), expected[y][x]) << x << "," << y;
    }
    // Entry 9 shows the palette is read as well as the indices.
    EXPECT_EQ(bitmap.Palette()[9], PatternPaletteEntry(9));
  }
}

TEST(BmpReader, DamagedFilesFailWithAClearMessage) {
  const struct {
    std::string Path;
    const char* Message;
  } cases[] = {
      {FixturePath("bmp/rle8_overrun.bmp"), "Run-length encoded data runs past the end of row 3"},
      {FixturePath("bmp/huge.bmp"), "Image size 100000 x 100000 is too large"},
  };
  for (const auto& c : cases) {
    // LoadError is called a second time only to print its text when the check fails.
    EXPECT_NE(LoadError(c.Path).find(c.Message), std::string::npos) << c.Path << ": " << LoadError(c.Path);
  }
}

TEST(BmpReader, DamagedPublicSamplesFailWithAClearMessage) {
  PLORVANE_REQUIRE_SAMPLES();
  const struct {
    std::string Path;
    const char* Message;
  } cases[] = {
      {RealWorldPath("bmp/b/badrle.bmp"), "Run-length encoded data runs past the end of row"},
      {RealWorldPath("bmp/b/shortfile.bmp"), "Unexpected end of file"},
      {RealWorldPath("bmp/q/rgb24jpeg.bmp"), "embedded JPEG or PNG data are not supported"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(LoadError(c.Path).find(c.Message), std::string::npos) << c.Path << ": " << LoadError(c.Path);
  }
}

TEST(BmpReader, RealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const struct {
    const char* File;
    int Width;
    int Height;
    TPixelFormat Format;
  } cases[] = {
      {"g/pal1.bmp", 127, 64, pf1bit},       {"g/pal4rle.bmp", 127, 64, pf4bit},
      {"g/pal8os2.bmp", 127, 64, pf8bit},    {"g/pal8topdown.bmp", 127, 64, pf8bit},
      {"g/rgb16-565.bmp", 127, 64, pf16bit}, {"g/rgb32bf.bmp", 127, 64, pf32bit},
      {"q/rgba32.bmp", 127, 64, pf32bit},    {"q/pal8rletrns.bmp", 127, 64, pf8bit},
      {"clipboard.dib", 296, 176, pf32bit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(RealWorldPath(std::string("bmp/") + c.File));
    EXPECT_EQ(bitmap.Width(), c.Width);
    EXPECT_EQ(bitmap.Height(), c.Height);
    EXPECT_EQ(bitmap.PixelFormat(), c.Format);
  }
  // Pixels as ImageMagick reads them: bit fields in an unusual order, a version 5 header with alpha,
  // 5-6-5 words and RLE4.
  const struct {
    const char* File;
    int X;
    int Y;
    TRgb Color;
  } samples[] = {{"g/rgb32bf.bmp", 100, 50, {109, 109, 113}},
                 {"q/rgba32.bmp", 126, 63, {96, 96, 126}},
                 {"g/rgb16-565.bmp", 100, 50, {107, 109, 115}},
                 {"g/pal4rle.bmp", 100, 50, {0, 128, 0}},
                 {"clipboard.dib", 60, 30, {0, 128, 128}}};
  // Each chosen pixel must equal the listed colour exactly.
  for (const auto& s : samples) {
    EXPECT_EQ(RgbAt(LoadBitmapFile(RealWorldPath(std::string("bmp/") + s.File)), s.X, s.Y), s.Color) << s.File;
  }
  // The same picture stored bottom-up with an OS/2 header and top-down with an information header.
  const TBitmap os2 = LoadBitmapFile(RealWorldPath("bmp/g/pal8os2.bmp"));
  const TBitmap topDown = LoadBitmapFile(RealWorldPath("bmp/g/pal8topdown.bmp"));
  // ASSERT_EQ stops at the first differing pixel rather than reporting up to 8128 failures.
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 127; ++x) ASSERT_EQ(RgbAt(os2, x, y), RgbAt(topDown, x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace plorvane::test
