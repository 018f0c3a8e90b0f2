#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plorvane {

struct TPaletteEntry {
  uint8_t peRed = 0;
  uint8_t peGreen = 0;
  uint8_t peBlue = 0;
  uint8_t peFlags = 0;
  friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};
using TPalette = std::vector<TPaletteEntry>;

// Index 0 black, index 1 white.
const TPalette& MonochromePalette();
// The 16 standard colours in their fixed order.
const TPalette& SixteenColorPalette();
// The 256-colour halftone palette.
const TPalette& HalftonePalette();
// `count` evenly spaced grays from black to white (count >= 2).
TPalette GrayPalette(int count);

// The index of the palette entry at the smallest squared red-green-blue distance; on a tie the
// lowest index wins.
uint8_t NearestPaletteIndex(const TPalette& palette, uint8_t r, uint8_t g, uint8_t b);

// NearestPaletteIndex with a cache of the colours already matched, for whole-image loops.
class TPaletteMatcher {
 public:
  explicit TPaletteMatcher(const TPalette& palette) : FPalette(palette) {}
  uint8_t Index(uint8_t r, uint8_t g, uint8_t b);

 private:
  const TPalette& FPalette;
  std::unordered_map<uint32_t, uint8_t> FCache;
};

}  // namespace plorvane
