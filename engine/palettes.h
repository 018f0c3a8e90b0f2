#pragma once

#include <cstddef>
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

// The answers of NearestPaletteIndex for one palette, found through cells of the colour cube: each
// cell of 8 x 8 x 8 colours lists the entries that can be nearest to a colour inside it (in index
// order), most cells just one, so that a colour is compared with a few entries at most.
class TNearestColorTable {
 public:
  explicit TNearestColorTable(const TPalette& palette);
  uint8_t Index(uint8_t r, uint8_t g, uint8_t b) const {
    const uint32_t cell = FCells[(static_cast<size_t>(r >> kCellBits) << (2 * kLevelBits)) |
                                 (static_cast<size_t>(g >> kCellBits) << kLevelBits) | (b >> kCellBits)];
    if ((cell & kSingle) != 0) return static_cast<uint8_t>(cell);
    return Search(cell, r, g, b);
  }

 private:
  static constexpr int kCellBits = 3;
  static constexpr int kLevelBits = 8 - kCellBits;
  // A cell with one candidate holds it in its low byte; any other cell holds where its candidates
  // start, after an entry that holds their count in Red.
  static constexpr uint32_t kSingle = 0x80000000u;
  struct TCandidate {
    int16_t Red, Green, Blue;
    uint8_t Index;
  };
  uint8_t Search(uint32_t cell, uint8_t r, uint8_t g, uint8_t b) const;

  std::vector<uint32_t> FCells;
  std::vector<TCandidate> FCandidates;
};

// The tables of the halftone palette and of the 16 colours, built on first use.
const TNearestColorTable& HalftoneNearestColors();
const TNearestColorTable& SixteenColorNearestColors();

// NearestPaletteIndex for whole-image loops: the halftone palette and the 16 colours through their
// tables, other palettes with a cache of the colours already matched; a run of one colour is
// matched once.
class TPaletteMatcher {
 public:
  explicit TPaletteMatcher(const TPalette& palette);
  uint8_t Index(uint8_t r, uint8_t g, uint8_t b) {
    const uint32_t key = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    if (key != FLastKey) {
      FLastKey = key;
      FLastIndex = FTable != nullptr ? FTable->Index(r, g, b) : CachedIndex(key, r, g, b);
    }
    return FLastIndex;
  }

 private:
  uint8_t CachedIndex(uint32_t key, uint8_t r, uint8_t g, uint8_t b);

  const TPalette& FPalette;
  const TNearestColorTable* FTable = nullptr;
  std::unordered_map<uint32_t, uint8_t> FCache;
  // No colour has this key.
  uint32_t FLastKey = 0xFFFFFFFFu;
  uint8_t FLastIndex = 0;
};

}  // namespace plorvane
