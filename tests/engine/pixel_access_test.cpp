/*
 * Checks TQuickPixel reads and writes in each pixel format. It covers bit order in 1-bit rows,
 * nibble order in 4-bit rows, palette entries turned into a colour and alpha, and 15- and 16-bit
 * words widened to 8 bits per channel. It also covers the byte order of 24- and 32-bit pixels.
 * Errors are compared by text, caught through MessageOf.
 */
#include "engine/pixel_access.h"

#include <gtest/gtest.h>

#include "engine/errors.h"

namespace plorvane {
namespace {

// Gives the caught EQuickPixelError's text, or a fixed string when nothing is thrown; any other
// exception passes through.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EQuickPixelError& e) {
    return e.what();
  }
  return "(no EQuickPixelError)";
}

TEST(PixelAccess, OneBitPixelsAreBitsFromTheMostSignificantEnd) {
  TBitmap bitmap(16, 2, pf1bit);
  bitmap.ScanLine(1)[0] = 0x80;
  TQuickPixel q(bitmap);
  EXPECT_TRUE(q.IsBitSet(0, 1));
  EXPECT_FALSE(q.IsBitSet(1, 1));
  EXPECT_EQ(q.GetIndex(0, 1), 1u);
  q.SetBit(9, 0, true);
  // Pixel 9 is in byte 1 at its second bit from the top: mask 0x80 >> 1 = 0x40.
  EXPECT_EQ(bitmap.ScanLine(0)[1], 0x40);
  EXPECT_TRUE(q.IsBitSet(9, 0));
  q.SetBit(9, 0, false);
  EXPECT_EQ(bitmap.ScanLine(0)[1], 0x00);
  EXPECT_EQ(q.GetColor(0, 1), clWhite);
  EXPECT_EQ(q.GetColor(1, 1), clBlack);
}

TEST(PixelAccess, FourBitIndicesAreNibblesHighFirst) {
  TBitmap bitmap(4, 1, pf4bit);
  bitmap.ScanLine(0)[0] = 0x3A;
  TQuickPixel q(bitmap);
  EXPECT_EQ(q.GetIndex(0, 0), 3u);
  EXPECT_EQ(q.GetIndex(1, 0), 10u);
  EXPECT_EQ(q.PaletteCount, 16u);
  EXPECT_EQ(q.GetColor(1, 0), q.Colors[10]);
}

TEST(PixelAccess, PaletteEntriesGiveColourTripleAndAlphaFromFlags) {
  TBitmap bitmap(2, 1, pf8bit);
  TPalette palette(256);
  palette[7] = {10, 20, 30, 0};
  palette[8] = {40, 50, 60, 5};
  bitmap.SetPalette(palette);
  bitmap.ScanLine(0)[0] = 7;
  bitmap.ScanLine(0)[1] = 8;
  TQuickPixel q(bitmap);
  EXPECT_EQ(q.GetColor(0, 0), RGBColor(10, 20, 30));
  EXPECT_EQ(q.GetRGB(0, 0), (TRGBTriple{30, 20, 10}));
  EXPECT_EQ(q.GetPixel32(0, 0), 0xFF0A141Eu);
  // Alpha is 255 minus the flags byte. Entry 7 with flags 0 gives 0xFF0A141E, and entry 8 with
  // flags 5 gives 0xFA above 40, 50, 60.
  EXPECT_EQ(q.GetPixel32(1, 0), 0xFA28323Cu);
  EXPECT_EQ(q.GetPaletteEntry(1, 0), palette[8]);
  // The flags byte is kept in Palette but cleared in Colors.
  EXPECT_EQ(q.Colors[8], RGBColor(40, 50, 60));
}

TEST(PixelAccess, SixteenBitWordsExpandToEightBits) {
  struct Case {
    TPixelFormat format;
    uint16_t word;
    TColor color;
  };
  // A 5-bit field v widens to v << 3 | v >> 2, so 0x4000 (red 16) gives 132 and 31 gives 255. The
  // 6-bit green of pf16bit widens to v << 2 | v >> 4, so 0x0020 (green 1) gives 4.
  const Case cases[] = {
      {pf15bit, 0x7FFF, RGBColor(255, 255, 255)}, {pf15bit, 0x0001, RGBColor(0, 0, 8)},
      {pf15bit, 0x4000, RGBColor(132, 0, 0)},     {pf16bit, 0xFFFF, RGBColor(255, 255, 255)},
      {pf16bit, 0x0020, RGBColor(0, 4, 0)},       {pf16bit, 0xF800, RGBColor(255, 0, 0)},
  };
  for (const Case& c : cases) {
    TBitmap bitmap(1, 1, c.format);
    bitmap.ScanLine(0)[0] = static_cast<uint8_t>(c.word);
    bitmap.ScanLine(0)[1] = static_cast<uint8_t>(c.word >> 8);
    TQuickPixel q(bitmap);
    EXPECT_EQ(q.GetColor(0, 0), c.color) << PixelFormatName(c.format) << " " << c.word;
    EXPECT_EQ(q.GetPixel32(0, 0), SwapRedBlue(c.color)) << "alpha 0 for 16-bit pixels";
  }
}

TEST(PixelAccess, ThirtyTwoBitPixelsCarryAlphaInTheExtraByte) {
  TBitmap bitmap(2, 1, pf32bit);
  uint8_t* row = bitmap.ScanLine(0);
  row[0] = 0;
  row[1] = 0;
  row[2] = 255;
  row[3] = 255;
  TQuickPixel q(bitmap);
  // The bytes are stored blue, green, red, alpha. As a TColor, red is the low byte with alpha on
  // top; as a 32-bit pixel the order is alpha, red, green, blue.
  EXPECT_EQ(q.GetColor(0, 0), 0xFF0000FFu);
  EXPECT_NE(q.GetColor(0, 0), RGBColor(255, 0, 0));
  EXPECT_EQ(q.GetPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(q.GetRGB(0, 0), (TRGBTriple{0, 0, 255}));

  // SetRGB sets alpha to 0xFF, SetColor takes alpha from the colour's top byte, and SetPixel32
  // stores its word low byte first.
  q.SetRGB(1, 0, 0x102030);
  EXPECT_EQ(q.GetPixel32(1, 0), 0xFF102030u);
  q.SetColor(1, 0, 0);
  EXPECT_EQ(q.GetPixel32(1, 0), 0u);
  q.SetColor(1, 0, RGBColor(1, 2, 3) | 0x80000000u);
  EXPECT_EQ(q.GetPixel32(1, 0), 0x80010203u);
  q.SetPixel32(1, 0, 0x11223344u);
  EXPECT_EQ(row[4], 0x44);
  EXPECT_EQ(row[7], 0x11);
}

TEST(PixelAccess, TwentyFourBitPixelsHaveNoAlpha) {
  TBitmap bitmap(2, 1, pf24bit);
  TQuickPixel q(bitmap);
  q.SetColor(0, 0, RGBColor(1, 2, 3));
  EXPECT_EQ(bitmap.ScanLine(0)[0], 3);
  EXPECT_EQ(bitmap.ScanLine(0)[2], 1);
  // 24-bit pixels read back with alpha 0, and the alpha byte given to SetPixel32 is dropped.
  EXPECT_EQ(q.GetPixel32(0, 0), 0x00010203u);
  q.SetPixel32(1, 0, 0xFF0A0B0Cu);
  EXPECT_EQ(q.GetColor(1, 0), RGBColor(10, 11, 12));
  q.SetRGB(1, 0, 0x0D0E0F);
  EXPECT_EQ(q.GetRGB(1, 0), (TRGBTriple{0x0F, 0x0E, 0x0D}));
}

TEST(PixelAccess, PaletteFormatsWriteThroughTheCanvas) {
  TBitmap bitmap(1, 1, pf1bit);
  TQuickPixel q(bitmap);
  q.SetColor(0, 0, RGBColor(250, 250, 250));
  EXPECT_TRUE(q.IsBitSet(0, 0));
  q.SetPixel32(0, 0, 0xFF000000u);
  EXPECT_FALSE(q.IsBitSet(0, 0));
}

TEST(PixelAccess, WrongFormatsFailWithTheirMessages) {
  TBitmap rgb(1, 1, pf24bit);
  TQuickPixel q(rgb);
  EXPECT_EQ(MessageOf([&] { q.GetIndex(0, 0); }), "pf24bit is not a Pallette supported Pixel Format");
  EXPECT_EQ(MessageOf([&] { q.GetPaletteEntry(0, 0); }), "pf24bit is not a Pallette supported Pixel Format");
  EXPECT_EQ(MessageOf([&] { q.IsBitSet(0, 0); }), "Bits are accesable only for FixelFormat pf1bit");
  TBitmap eight(1, 1, pf8bit);
  TQuickPixel q8(eight);
  EXPECT_EQ(MessageOf([&] { q8.SetBit(0, 0, true); }), "bits are accessable only for pixelformat = pf1bit");
  EXPECT_EQ(q.PaletteCount, 0u);
  EXPECT_TRUE(q.Colors.empty());
}

TEST(PixelAccess, FormatNames) {
  const char* names[] = {"pfDevice", "pf1bit",  "pf4bit",  "pf8bit",  "pf15bit",
                         "pf16bit",  "pf24bit", "pf32bit", "pfCustom"};
  // Indexing names by the enum value relies on pfDevice being 0 and the formats running in this
  // order up to pfCustom.
  for (int f = pfDevice; f <= pfCustom; ++f) EXPECT_EQ(PixelFormatName(static_cast<TPixelFormat>(f)), names[f]);
}

}  // namespace
}  // namespace plorvane
