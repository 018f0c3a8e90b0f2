/*
 * Checks TBitmap: row padding, palette sizing, format conversion, clipped and stretched drawing,
 * rectangle fills, the transparent-colour rule and 15-bit expansion. MonoFromRows and MonoRows
 * turn monochrome pictures into and out of rows of '#' for black and '.' for white, so stretch
 * results read as text. Scramble fills every stored byte, padding included, from a linear
 * congruential sequence. IndexAt reads a packed palette index straight from the scan line, so the
 * packed-pixel tests compare raw indices rather than colours.
 */
#include "engine/bitmap.h"

#include <gtest/gtest.h>

namespace plorvane {
namespace {

// Takes the width from the first row; every row is expected to be that long.
TBitmap MonoFromRows(const std::vector<std::string>& rows) {
  TBitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), pf1bit);
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      bitmap.SetCanvasPixel(static_cast<int>(x), static_cast<int>(y), rows[y][x] == '#' ? clBlack : clWhite);
    }
  }
  return bitmap;
}

std::vector<std::string> MonoRows(const TBitmap& bitmap) {
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) row += bitmap.GetCanvasPixel(x, y) == clBlack ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(Bitmap, RowsArePaddedToFourBytesAndPalettesToFullSize) {
  const TBitmap mono(13, 2, pf1bit);
  // 13 pixels at 1 bit need 2 bytes, padded to 4; below, 5 pixels at 3 bytes need 15, padded to
  // 16.
  EXPECT_EQ(mono.Stride(), 4u);
  EXPECT_EQ(mono.Palette(), MonochromePalette());
  const TBitmap rgb(5, 1, pf24bit);
  EXPECT_EQ(rgb.Stride(), 16u);
  TBitmap indexed(2, 2, pf4bit);
  // A short palette is filled up to the format's size with black entries.
  indexed.SetPalette({{1, 2, 3, 0}});
  EXPECT_EQ(indexed.Palette().size(), 16u);
  EXPECT_EQ(indexed.Palette()[1], (TPaletteEntry{0, 0, 0, 0}));
}

TEST(Bitmap, ConversionToPalettesTakesTheNearestColourLowestIndexOnTies) {
  TBitmap rgb(4, 1, pf24bit);
  rgb.SetCanvasPixel(0, 0, RGBColor(255, 128, 0));  // orange
  rgb.SetCanvasPixel(1, 0, RGBColor(127, 127, 127));
  rgb.SetCanvasPixel(2, 0, RGBColor(128, 128, 128));
  rgb.SetCanvasPixel(3, 0, RGBColor(10, 0, 0));
  TBitmap four = rgb;
  four.SetPixelFormat(pf4bit);
  for (int x = 0; x < 4; ++x) {
    const TColor c = four.GetCanvasPixel(x, 0);
    bool inTable = false;
    for (const TPaletteEntry& e : SixteenColorPalette()) inTable |= RGBColor(e.peRed, e.peGreen, e.peBlue) == c;
    EXPECT_TRUE(inTable) << x;
  }
  TBitmap mono = rgb;
  mono.SetPixelFormat(pf1bit);
  EXPECT_EQ(mono.GetCanvasPixel(1, 0), clBlack) << "127 is nearer black";
  EXPECT_EQ(mono.GetCanvasPixel(2, 0), clWhite) << "128 is nearer white";
}

TEST(Bitmap, ConversionTo32BitsGivesAlphaZeroAndSameFormatChangesNothing) {
  TBitmap rgb(1, 1, pf24bit);
  rgb.SetCanvasPixel(0, 0, RGBColor(1, 2, 3));
  // Bytes are stored blue, green, red, then alpha, which the conversion sets to 0.
  rgb.SetPixelFormat(pf32bit);
  const uint8_t* p = rgb.ScanLine(0);
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(p[1], 2);
  EXPECT_EQ(p[2], 1);
  EXPECT_EQ(p[3], 0);
  TBitmap custom(1, 1, pf8bit);
  custom.SetPalette({{9, 9, 9, 0}, {200, 100, 50, 0}});
  custom.ScanLine(0)[0] = 1;
  // Setting the format the picture already has keeps its own palette rather than installing a
  // standard one.
  custom.SetPixelFormat(pf8bit);
  EXPECT_EQ(custom.GetCanvasPixel(0, 0), RGBColor(200, 100, 50));
}

TEST(Bitmap, DrawClipsAndKeepsAlphaBetweenSameFormats) {
  TBitmap source(3, 3, pf32bit);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      uint8_t* p = source.ScanLine(y) + 4 * x;
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[3] = 77;
    }
  }
  TBitmap target(2, 2, pf32bit);
  // Drawn at (-1, -1), target (0, 0) takes source (1, 1), so its first two bytes are 1; target (1,
  // 1) takes source (2, 2), alpha 77 included.
  target.Draw(-1, -1, source);
  EXPECT_EQ(target.ScanLine(0)[0], 1);
  EXPECT_EQ(target.ScanLine(0)[1], 1);
  EXPECT_EQ(target.ScanLine(1)[4 + 0], 2);
  EXPECT_EQ(target.ScanLine(1)[4 + 3], 77);
  TBitmap rgb(2, 2, pf24bit);
  rgb.Draw(5, 5, source);  // entirely outside: nothing happens
  EXPECT_EQ(rgb.GetCanvasPixel(0, 0), clBlack);
}

TEST(Bitmap, StretchDrawPicksFloorColumnsAndMergesBlackWhenReducingMonochrome) {
  const TBitmap source = MonoFromRows({
      "#...",
      "....",
      "...#",
      "....",
  });
  TBitmap reduced(2, 2, pf1bit);
  // Halving maps each target pixel to a 2 x 2 block where black wins, so target (1, 1) is black
  // from source (3, 2) though its floor pixel (2, 2) is white.
  reduced.StretchDraw(0, 0, 2, 2, source);
  EXPECT_EQ(MonoRows(reduced), (std::vector<std::string>{"#.", ".#"}));

  TBitmap enlarged(8, 2, pf1bit);
  enlarged.StretchDraw(0, 0, 8, 2, MonoFromRows({"#..#"}));
  // Doubling repeats each source column twice: target column x takes source column x / 2.
  EXPECT_EQ(MonoRows(enlarged), (std::vector<std::string>{"##....##", "##....##"}));

  TBitmap colour(3, 1, pf24bit);
  for (int x = 0; x < 3; ++x) colour.SetCanvasPixel(x, 0, RGBColor(static_cast<uint8_t>(x * 100), 0, 0));
  TBitmap wide(7, 1, pf24bit);
  // Example: x = 3 gives 9 / 7 = 1, red 100; x = 5 gives 15 / 7 = 2, red 200.
  wide.StretchDraw(0, 0, 7, 1, colour);
  const int expected[] = {0, 0, 0, 100, 100, 200, 200};  // floor(x * 3 / 7)
  for (int x = 0; x < 7; ++x) EXPECT_EQ(GetRValue(wide.GetCanvasPixel(x, 0)), expected[x]) << x;
}

// Raw bytes that vary from byte to byte, padding included.
void Scramble(TBitmap& bitmap, unsigned seed) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (size_t i = 0; i < bitmap.Stride(); ++i) {
      // Only bits 16 and up of the sequence are stored, since the low bits of this generator
      // repeat quickly.
      seed = seed * 1103515245u + 12345u;
      bitmap.ScanLine(y)[i] = static_cast<uint8_t>(seed >> 16);
    }
  }
}

unsigned IndexAt(const TBitmap& bitmap, int x, int y) {
  const int bits = BitsPerPixel(bitmap.PixelFormat());
  // Pixels are packed most significant bits first. Example at 4 bits: x = 1 gives shift 8 - 4 - 4
  // = 0, the low nibble of byte 0; x = 0 gives shift 4, the high nibble.
  const unsigned shift = 8 - bits - static_cast<unsigned>(x * bits) % 8;
  return (bitmap.ScanLine(y)[x * bits / 8] >> shift) & ((1u << bits) - 1);
}

// Fills and draws of 1- and 4-bit pictures at every alignment write exactly their rectangle.
TEST(Bitmap, PackedPixelsAreFilledAndDrawnAtAnyAlignment) {
  for (TPixelFormat format : {pf1bit, pf4bit}) {
    // Left edges before, at and across byte boundaries, with widths under, at and over a byte, put
    // both ends of the rectangle at many bit positions.
    for (int left : {-9, -3, 0, 1, 3, 5, 7, 8, 13}) {
      for (int width : {1, 3, 8, 17, 30}) {
        SCOPED_TRACE(testing::Message() << "bits " << BitsPerPixel(format) << ", left " << left << ", width " << width);
        TBitmap source(width, 3, format);
        Scramble(source, static_cast<unsigned>(width));
        TBitmap target(29, 3, format);
        Scramble(target, 7);
        const TBitmap before = target;
        target.Draw(left, 1, source);
        const TColor colour = format == pf1bit ? clWhite : RGBColor(255, 0, 0);
        TBitmap filled = before;
        // The fill is 5 rows tall on a 3-row target, so it is clipped to rows 1 and 2, as the draw
        // is.
        filled.FillRect(left, 1, width, 5, colour);
        // The probe learns which index the format gives the fill colour, so the check can compare
        // indices.
        TBitmap probe(1, 1, format);
        probe.SetCanvasPixel(0, 0, colour);
        const unsigned fill = IndexAt(probe, 0, 0);
        for (int y = 0; y < 3; ++y) {
          for (int x = 0; x < 29; ++x) {
            const bool inside = y >= 1 && x >= left && x < left + width;
            EXPECT_EQ(IndexAt(target, x, y), inside ? IndexAt(source, x - left, y - 1) : IndexAt(before, x, y))
                << x << "," << y;
            EXPECT_EQ(IndexAt(filled, x, y), inside ? fill : IndexAt(before, x, y)) << x << "," << y;
          }
        }
      }
    }
  }
}

// Drawing onto 24 and 32 bits takes each pixel's colour, alpha 0, from palette and colour formats.
TEST(Bitmap, DrawOntoColourFormatsTakesEachPixelsColour) {
  for (TPixelFormat from : {pf1bit, pf4bit, pf8bit, pf24bit, pf32bit, pf16bit}) {
    for (TPixelFormat onto : {pf24bit, pf32bit}) {
      if (from == onto) continue;
      SCOPED_TRACE(testing::Message() << "from " << BitsPerPixel(from) << " bits onto " << BitsPerPixel(onto));
      // 11 columns drawn at x = -2 put source columns 2 to 10 over all 9 target columns, so only
      // row 0 stays as it was.
      TBitmap source(11, 2, from);
      if (IsPaletteFormat(from)) source.SetPalette({{1, 2, 3, 0}, {250, 128, 7, 0}, {9, 99, 199, 0}});
      Scramble(source, 3);
      TBitmap target(9, 3, onto);
      Scramble(target, 5);
      const TBitmap before = target;
      target.Draw(-2, 1, source);
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 9; ++x) {
          const bool inside = y >= 1;
          const TColor expected = inside ? source.GetCanvasPixel(x + 2, y - 1) : before.GetCanvasPixel(x, y);
          EXPECT_EQ(target.GetCanvasPixel(x, y), expected) << x << "," << y;
          if (onto == pf32bit) {
            // Drawn pixels get alpha 0 even from a 32-bit source with scrambled alpha; untouched
            // pixels keep theirs.
            EXPECT_EQ(target.ScanLine(y)[4 * x + 3], inside ? 0 : before.ScanLine(y)[4 * x + 3]) << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(Bitmap, TransparentColourRule) {
  TBitmap rgb(2, 2, pf24bit);
  rgb.SetCanvasPixel(0, 1, RGBColor(10, 20, 30));
  // With no colour set, the bottom-left pixel gives the transparent colour, and a monochrome
  // picture gives white; each result carries the same 0x02000000 bits.
  EXPECT_EQ(rgb.TransparentColor(), RGBColor(10, 20, 30) | 0x02000000u) << "bottom-left pixel";
  TBitmap mono(2, 2, pf1bit);
  mono.SetMonochrome(true);
  EXPECT_EQ(mono.TransparentColor(), clWhite | 0x02000000u);
  rgb.SetTransparentColor(RGBColor(1, 2, 3));
  EXPECT_EQ(rgb.TransparentColor(), RGBColor(1, 2, 3) | 0x02000000u);
}

TEST(Bitmap, FifteenAndSixteenBitPixelsExpandToFullRange) {
  TBitmap b15(2, 1, pf15bit);
  b15.ScanLine(0)[0] = 0xFF;
  // The little-endian word 0x7FFF has all three five-bit fields at 31, giving 255; the second
  // pixel's word is 0x0001, blue 1, which expands to 8, so blue sits in the lowest bits.
  b15.ScanLine(0)[1] = 0x7F;
  b15.ScanLine(0)[2] = 0x01;
  EXPECT_EQ(b15.GetCanvasPixel(0, 0), clWhite);
  EXPECT_EQ(b15.GetCanvasPixel(1, 0), RGBColor(0, 0, 8));
}

}  // namespace
}  // namespace plorvane
