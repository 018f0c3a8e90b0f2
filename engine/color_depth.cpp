/*
 * Reduces each pixel to one intensity, then either thresholds it into a 1-bit image or maps it to
 * the nearest halftone palette entry, reading through ReadPixelRGB so any source format works.
 */
#include "engine/color_depth.h"

#include <array>

#include "engine/palettes.h"

namespace plorvane {

namespace {

// Highest intensity that is still black in a monochrome image.
constexpr uint8_t kMonochromeThreshold = 150;

uint8_t PixelIntensity(const TBitmap& bitmap, int x, int y) {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  ReadPixelRGB(bitmap, x, y, r, g, b);
  return Intensity(r, g, b);
}

}  // namespace

// Example: white (255,255,255) gives 65280 >> 8 = 255, and pure green gives 44370 >> 8 = 173.
uint8_t Intensity(uint8_t r, uint8_t g, uint8_t b) { return static_cast<uint8_t>((61u * r + 174u * g + 21u * b) >> 8); }

void MakeMonochrome(const TBitmap& Working, TBitmap& Item) {
  TBitmap result(Working.Width(), Working.Height(), pf1bit);
  result.SetMonochrome(true);
  for (int y = 0; y < result.Height(); ++y) {
    uint8_t* row = result.ScanLine(y);
    for (int x = 0; x < result.Width(); ++x) {
      if (PixelIntensity(Working, x, y) > kMonochromeThreshold) {
        // Bits are only set here, never cleared. The leftmost pixel takes the top bit, so x=10
        // sets 0x20 in byte 1.
        row[x >> 3] = static_cast<uint8_t>(row[x >> 3] | (0x80u >> (x & 7)));
      }
    }
  }
  Item = std::move(result);
}

void MakeGrayscale(const TBitmap& Working, TBitmap& Item) {
  const TPalette& halftone = HalftonePalette();
  std::array<uint8_t, 256> indexOfGray{};
  // The 256 nearest-colour searches are done once, so the pixel loop below is only a table read.
  for (unsigned gray = 0; gray < 256; ++gray) {
    const auto v = static_cast<uint8_t>(gray);
    indexOfGray[gray] = NearestPaletteIndex(halftone, v, v, v);
  }
  TBitmap result(Working.Width(), Working.Height(), pf8bit);
  for (int y = 0; y < result.Height(); ++y) {
    uint8_t* row = result.ScanLine(y);
    for (int x = 0; x < result.Width(); ++x) row[x] = indexOfGray[PixelIntensity(Working, x, y)];
  }
  Item = std::move(result);
}

}  // namespace plorvane
