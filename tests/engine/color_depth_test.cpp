/*
 * Checks the engine's colour-depth helpers against one strip of seven known colours. It covers the
 * weighted intensity of each colour, the 1-bit white threshold built on that intensity, the
 * nearest halftone gray, and the 4-bit reduction of a flat fill. Strip turns the case table into a
 * one-row bitmap of the requested format, so each test reads pixel i back against case i.
 */
#include "engine/color_depth.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/palettes.h"

namespace plorvane {
namespace {

struct IntensityCase {
  TColor color;
  uint8_t intensity;
  bool white;
};

// Pure green weighs 173, red 60 and blue 20. The grays 150 and 151 sit on either side of the white
// threshold, and white and black mark the two ends.
constexpr IntensityCase kIntensities[] = {
    {RGBColor(255, 255, 255), 255, true}, {RGBColor(0, 255, 0), 173, true},      {RGBColor(255, 0, 0), 60, false},
    {RGBColor(0, 0, 255), 20, false},     {RGBColor(150, 150, 150), 150, false}, {RGBColor(151, 151, 151), 151, true},
    {RGBColor(0, 0, 0), 0, false},
};

TBitmap Strip(TPixelFormat format) {
  TBitmap strip(static_cast<int>(std::size(kIntensities)), 1, format);
  for (size_t i = 0; i < std::size(kIntensities); ++i)
    strip.SetCanvasPixel(static_cast<int>(i), 0, kIntensities[i].color);
  return strip;
}

TEST(ColorDepth, IntensityWeightsKeepGraysAndFavourGreen) {
  for (const IntensityCase& c : kIntensities) {
    EXPECT_EQ(Intensity(GetRValue(c.color), GetGValue(c.color), GetBValue(c.color)), c.intensity) << c.color;
  }
  // Every equal-channel gray from 0 to 255 must come back unchanged, so the weights together add
  // up to exactly one.
  for (int v = 0; v < 256; ++v) {
    const auto g = static_cast<uint8_t>(v);
    EXPECT_EQ(Intensity(g, g, g), g);
  }
}

TEST(ColorDepth, MonochromeIsWhiteAbove150) {
  for (TPixelFormat format : {pf24bit, pf32bit}) {
    // The 3x3 8-bit target shows that MakeMonochrome replaces the format, palette and size of the
    // bitmap it is given, rather than keeping them.
    TBitmap item(3, 3, pf8bit);
    MakeMonochrome(Strip(format), item);
    ASSERT_EQ(item.PixelFormat(), pf1bit);
    EXPECT_TRUE(item.Monochrome());
    EXPECT_EQ(item.Palette(), MonochromePalette());
    ASSERT_EQ(item.Width(), static_cast<int>(std::size(kIntensities)));
    for (size_t i = 0; i < std::size(kIntensities); ++i) {
      EXPECT_EQ(item.GetCanvasPixel(static_cast<int>(i), 0), kIntensities[i].white ? clWhite : clBlack) << i;
    }
  }
}

TEST(ColorDepth, GrayscaleTakesTheNearestHalftoneGray) {
  TBitmap item;
  MakeGrayscale(Strip(pf24bit), item);
  ASSERT_EQ(item.PixelFormat(), pf8bit);
  EXPECT_EQ(item.Palette(), HalftonePalette());
  for (size_t i = 0; i < std::size(kIntensities); ++i) {
    const uint8_t v = kIntensities[i].intensity;
    const TPaletteEntry& expected = HalftonePalette()[NearestPaletteIndex(HalftonePalette(), v, v, v)];
    EXPECT_EQ(item.GetCanvasPixel(static_cast<int>(i), 0), RGBColor(expected.peRed, expected.peGreen, expected.peBlue));
  }
  // The first and last cases are pure white and pure black, which must land on the two ends of the
  // halftone grays.
  EXPECT_EQ(item.GetCanvasPixel(0, 0), clWhite);
  EXPECT_EQ(item.GetCanvasPixel(6, 0), clBlack);
}

TEST(ColorDepth, SixteenColourReductionUsesOnlyTableColoursWithoutDither) {
  TBitmap orange(8, 8, pf24bit);
  orange.Fill(RGBColor(255, 128, 0));
  orange.SetPixelFormat(pf4bit);
  std::set<TColor> colours;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) colours.insert(orange.GetCanvasPixel(x, y));
  }
  // One colour over the whole 8x8 block shows that the reduction maps a flat fill to a single
  // table entry and spreads no dither pattern.
  ASSERT_EQ(colours.size(), 1u);
  bool inTable = false;
  for (const TPaletteEntry& e : SixteenColorPalette())
    inTable |= RGBColor(e.peRed, e.peGreen, e.peBlue) == *colours.begin();
  EXPECT_TRUE(inTable);
}

}  // namespace
}  // namespace plorvane
