/*
 * Supplies fixed palettes and nearest-colour lookup. NearestPaletteIndex scans a palette entry by
 * entry. TNearestColorTable divides the RGB cube into a grid of cells; each cell stores either the
 * one entry nearest to all its colours or a short list of candidates. The table is built by
 * splitting the cube recursively and dropping entries that cannot be nearest. The halftone and
 * sixteen-colour tables are each built once, on first use. TPaletteMatcher uses one of them when
 * its palette equals that palette; otherwise it caches scan results by key.
 */
#include "engine/palettes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <span>

namespace plorvane {

const TPalette& MonochromePalette() {
  // A static local is built once, on the first call, and later calls return the same object.
  static const TPalette palette = {{0, 0, 0, 0}, {255, 255, 255, 0}};
  return palette;
}

const TPalette& SixteenColorPalette() {
  static const TPalette palette = {
      {0, 0, 0, 0},     {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0}, {128, 0, 128, 0},
      {0, 128, 128, 0}, {128, 128, 128, 0}, {192, 192, 192, 0}, {255, 0, 0, 0},     {0, 255, 0, 0}, {255, 255, 0, 0},
      {0, 0, 255, 0},   {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
  };
  return palette;
}

const TPalette& HalftonePalette() {
  // Entries 0-9 and 246-255 are the static system colours; entry i of 10..245 is
  // red (i & 7) * 32, green ((i >> 3) & 7) * 32, blue (i >> 6) * 64.
  static const TPalette palette = {
      {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
      {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
      {64, 32, 0, 0},     {96, 32, 0, 0},     {128, 32, 0, 0},    {160, 32, 0, 0},    {192, 32, 0, 0},
      {224, 32, 0, 0},    {0, 64, 0, 0},      {32, 64, 0, 0},     {64, 64, 0, 0},     {96, 64, 0, 0},
      {128, 64, 0, 0},    {160, 64, 0, 0},    {192, 64, 0, 0},    {224, 64, 0, 0},    {0, 96, 0, 0},
      {32, 96, 0, 0},     {64, 96, 0, 0},     {96, 96, 0, 0},     {128, 96, 0, 0},    {160, 96, 0, 0},
      {192, 96, 0, 0},    {224, 96, 0, 0},    {0, 128, 0, 0},     {32, 128, 0, 0},    {64, 128, 0, 0},
      {96, 128, 0, 0},    {128, 128, 0, 0},   {160, 128, 0, 0},   {192, 128, 0, 0},   {224, 128, 0, 0},
      {0, 160, 0, 0},     {32, 160, 0, 0},    {64, 160, 0, 0},    {96, 160, 0, 0},    {128, 160, 0, 0},
      {160, 160, 0, 0},   {192, 160, 0, 0},   {224, 160, 0, 0},   {0, 192, 0, 0},     {32, 192, 0, 0},
      {64, 192, 0, 0},    {96, 192, 0, 0},    {128, 192, 0, 0},   {160, 192, 0, 0},   {192, 192, 0, 0},
      {224, 192, 0, 0},   {0, 224, 0, 0},     {32, 224, 0, 0},    {64, 224, 0, 0},    {96, 224, 0, 0},
      {128, 224, 0, 0},   {160, 224, 0, 0},   {192, 224, 0, 0},   {224, 224, 0, 0},   {0, 0, 64, 0},
      {32, 0, 64, 0},     {64, 0, 64, 0},     {96, 0, 64, 0},     {128, 0, 64, 0},    {160, 0, 64, 0},
      {192, 0, 64, 0},    {224, 0, 64, 0},    {0, 32, 64, 0},     {32, 32, 64, 0},    {64, 32, 64, 0},
      {96, 32, 64, 0},    {128, 32, 64, 0},   {160, 32, 64, 0},   {192, 32, 64, 0},   {224, 32, 64, 0},
      {0, 64, 64, 0},     {32, 64, 64, 0},    {64, 64, 64, 0},    {96, 64, 64, 0},    {128, 64, 64, 0},
      {160, 64, 64, 0},   {192, 64, 64, 0},   {224, 64, 64, 0},   {0, 96, 64, 0},     {32, 96, 64, 0},
      {64, 96, 64, 0},    {96, 96, 64, 0},    {128, 96, 64, 0},   {160, 96, 64, 0},   {192, 96, 64, 0},
      {224, 96, 64, 0},   {0, 128, 64, 0},    {32, 128, 64, 0},   {64, 128, 64, 0},   {96, 128, 64, 0},
      {128, 128, 64, 0},  {160, 128, 64, 0},  {192, 128, 64, 0},  {224, 128, 64, 0},  {0, 160, 64, 0},
      {32, 160, 64, 0},   {64, 160, 64, 0},   {96, 160, 64, 0},   {128, 160, 64, 0},  {160, 160, 64, 0},
      {192, 160, 64, 0},  {224, 160, 64, 0},  {0, 192, 64, 0},    {32, 192, 64, 0},   {64, 192, 64, 0},
      {96, 192, 64, 0},   {128, 192, 64, 0},  {160, 192, 64, 0},  {192, 192, 64, 0},  {224, 192, 64, 0},
      {0, 224, 64, 0},    {32, 224, 64, 0},   {64, 224, 64, 0},   {96, 224, 64, 0},   {128, 224, 64, 0},
      {160, 224, 64, 0},  {192, 224, 64, 0},  {224, 224, 64, 0},  {0, 0, 128, 0},     {32, 0, 128, 0},
      {64, 0, 128, 0},    {96, 0, 128, 0},    {128, 0, 128, 0},   {160, 0, 128, 0},   {192, 0, 128, 0},
      {224, 0, 128, 0},   {0, 32, 128, 0},    {32, 32, 128, 0},   {64, 32, 128, 0},   {96, 32, 128, 0},
      {128, 32, 128, 0},  {160, 32, 128, 0},  {192, 32, 128, 0},  {224, 32, 128, 0},  {0, 64, 128, 0},
      {32, 64, 128, 0},   {64, 64, 128, 0},   {96, 64, 128, 0},   {128, 64, 128, 0},  {160, 64, 128, 0},
      {192, 64, 128, 0},  {224, 64, 128, 0},  {0, 96, 128, 0},    {32, 96, 128, 0},   {64, 96, 128, 0},
      {96, 96, 128, 0},   {128, 96, 128, 0},  {160, 96, 128, 0},  {192, 96, 128, 0},  {224, 96, 128, 0},
      {0, 128, 128, 0},   {32, 128, 128, 0},  {64, 128, 128, 0},  {96, 128, 128, 0},  {128, 128, 128, 0},
      {160, 128, 128, 0}, {192, 128, 128, 0}, {224, 128, 128, 0}, {0, 160, 128, 0},   {32, 160, 128, 0},
      {64, 160, 128, 0},  {96, 160, 128, 0},  {128, 160, 128, 0}, {160, 160, 128, 0}, {192, 160, 128, 0},
      {224, 160, 128, 0}, {0, 192, 128, 0},   {32, 192, 128, 0},  {64, 192, 128, 0},  {96, 192, 128, 0},
      {128, 192, 128, 0}, {160, 192, 128, 0}, {192, 192, 128, 0}, {224, 192, 128, 0}, {0, 224, 128, 0},
      {32, 224, 128, 0},  {64, 224, 128, 0},  {96, 224, 128, 0},  {128, 224, 128, 0}, {160, 224, 128, 0},
      {192, 224, 128, 0}, {224, 224, 128, 0}, {0, 0, 192, 0},     {32, 0, 192, 0},    {64, 0, 192, 0},
      {96, 0, 192, 0},    {128, 0, 192, 0},   {160, 0, 192, 0},   {192, 0, 192, 0},   {224, 0, 192, 0},
      {0, 32, 192, 0},    {32, 32, 192, 0},   {64, 32, 192, 0},   {96, 32, 192, 0},   {128, 32, 192, 0},
      {160, 32, 192, 0},  {192, 32, 192, 0},  {224, 32, 192, 0},  {0, 64, 192, 0},    {32, 64, 192, 0},
      {64, 64, 192, 0},   {96, 64, 192, 0},   {128, 64, 192, 0},  {160, 64, 192, 0},  {192, 64, 192, 0},
      {224, 64, 192, 0},  {0, 96, 192, 0},    {32, 96, 192, 0},   {64, 96, 192, 0},   {96, 96, 192, 0},
      {128, 96, 192, 0},  {160, 96, 192, 0},  {192, 96, 192, 0},  {224, 96, 192, 0},  {0, 128, 192, 0},
      {32, 128, 192, 0},  {64, 128, 192, 0},  {96, 128, 192, 0},  {128, 128, 192, 0}, {160, 128, 192, 0},
      {192, 128, 192, 0}, {224, 128, 192, 0}, {0, 160, 192, 0},   {32, 160, 192, 0},  {64, 160, 192, 0},
      {96, 160, 192, 0},  {128, 160, 192, 0}, {160, 160, 192, 0}, {192, 160, 192, 0}, {224, 160, 192, 0},
      {0, 192, 192, 0},   {32, 192, 192, 0},  {64, 192, 192, 0},  {96, 192, 192, 0},  {128, 192, 192, 0},
      {160, 192, 192, 0}, {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},
      {0, 255, 0, 0},     {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},
      {255, 255, 255, 0},
  };
  return palette;
}

TPalette GrayPalette(int count) {
  TPalette palette(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // count must be at least 2, as the division is by count - 1; count 4 gives grey levels 0, 85,
    // 170 and 255.
    const auto v = static_cast<uint8_t>(i * 255 / (count - 1));
    palette[static_cast<std::size_t>(i)] = {v, v, v, 0};
  }
  return palette;
}

uint8_t NearestPaletteIndex(const TPalette& palette, uint8_t r, uint8_t g, uint8_t b) {
  int best = 0;
  // 1 << 30 exceeds any real distance, which is at most 3 * 255^2 = 195,075.
  int bestDistance = 1 << 30;
  // Only the first 256 entries are searched, since the index is returned as uint8_t; an empty
  // palette returns 0.
  const int count = palette.size() > 256 ? 256 : static_cast<int>(palette.size());
  for (int i = 0; i < count; ++i) {
    const TPaletteEntry& e = palette[static_cast<std::size_t>(i)];
    const int dr = int{e.peRed} - r;
    const int dg = int{e.peGreen} - g;
    const int db = int{e.peBlue} - b;
    const int distance = dr * dr + dg * dg + db * db;
    // Strict less keeps the lowest index among equally near entries, and an exact match ends the
    // scan early.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
      if (distance == 0) break;
    }
  }
  return static_cast<uint8_t>(best);
}

namespace {

// The squared distances from an entry to the nearest and to the farthest colour of a box of the
// colour cube, [low, high] in each channel.
struct TBox {
  // Low and High are inclusive per-channel bounds, in red, green, blue order.
  int Low[3];
  int High[3];
};

int NearestSquare(const TBox& box, const int colour[3]) {
  int sum = 0;
  for (int c = 0; c < 3; ++c) {
    // A channel inside [Low, High] adds nothing; otherwise it adds the distance to the nearer
    // face. Colour 10 against [32, 63] adds 22, squared.
    const int d = colour[c] < box.Low[c]    ? box.Low[c] - colour[c]
                  : colour[c] > box.High[c] ? colour[c] - box.High[c]
                                            : 0;
    sum += d * d;
  }
  return sum;
}

int FarthestSquare(const TBox& box, const int colour[3]) {
  int sum = 0;
  for (int c = 0; c < 3; ++c) {
    // The farthest colour of a box lies at a corner, so each channel takes the larger distance to
    // Low or High. Colour 10 against [32, 63] gives 53.
    const int d = std::max(std::abs(colour[c] - box.Low[c]), std::abs(colour[c] - box.High[c]));
    sum += d * d;
  }
  return sum;
}

// The entries of `among` (in index order) that can be nearest to some colour of `box`, into
// `kept`; their number. Every colour of the box is at most as far from its nearest entry as from
// the entry whose farthest colour is nearest, so an entry whose nearest colour lies beyond that
// is never the answer. An entry tied with the answer stays, and the lowest index among ties is
// kept by the order.
size_t Candidates(const TBox& box, const std::vector<std::array<int, 3>>& colours, std::span<const int> among,
                  int* kept) {
  int bound = 1 << 30;
  // bound is the smallest worst-case distance: one entry reaches every colour of the box within
  // it.
  for (int i : among) bound = std::min(bound, FarthestSquare(box, colours[static_cast<size_t>(i)].data()));
  size_t count = 0;
  for (int i : among) {
    if (NearestSquare(box, colours[static_cast<size_t>(i)].data()) <= bound) kept[count++] = i;
  }
  return count;
}

// Splits `box` (a cube of `side` colours a side, its low corner in cells of `cellSide` at `cell`)
// into eight until it is one cell, narrowing the candidates at each step: a part's candidates are
// among those of the whole. `store` gets each cell with its candidates.
template <typename Store>
void SplitCells(const int cell[3], int side, int cellSide, const std::vector<std::array<int, 3>>& colours,
                std::span<const int> among, Store& store) {
  // The box spans side colours from its low corner, which cell gives in units of cellSide colours.
  const TBox box = {{cell[0] * cellSide, cell[1] * cellSide, cell[2] * cellSide},
                    {cell[0] * cellSide + side - 1, cell[1] * cellSide + side - 1, cell[2] * cellSide + side - 1}};
  // 256 ints are enough, since the constructor caps the palette at 256 entries.
  int buffer[256] = {};
  const std::span<const int> kept(buffer, Candidates(box, colours, among, buffer));
  // Recursion stops at one cell, or earlier when a single entry wins the whole box. That box then
  // covers side / cellSide cells a side; side 64 with cellSide 4 covers 16.
  if (side == cellSide || kept.size() == 1) {
    store(cell, side / cellSide, kept);
    return;
  }
  // half is counted in cells: side 64 with cellSide 4 gives 8, so each part starts 0 or 8 cells
  // along each axis.
  const int half = side / cellSide / 2;
  for (int part = 0; part < 8; ++part) {
    const int inner[3] = {cell[0] + ((part >> 2) & 1) * half, cell[1] + ((part >> 1) & 1) * half,
                          cell[2] + (part & 1) * half};
    // Passing kept rather than among narrows the candidates as the split deepens. kept lives in
    // this frame's buffer, which outlives the recursive calls.
    SplitCells(inner, side / 2, cellSide, colours, kept, store);
  }
}

}  // namespace

TNearestColorTable::TNearestColorTable(const TPalette& palette) {
  // A cell is 1 << kCellBits colours a side. FCells holds one value per cell of a cube that is 1
  // << kLevelBits cells a side.
  constexpr int kCellSide = 1 << kCellBits;
  const size_t count = std::min<size_t>(palette.size(), 256);
  std::vector<std::array<int, 3>> colours(count);
  std::vector<int> all(count);
  for (size_t i = 0; i < count; ++i) {
    colours[i] = {palette[i].peRed, palette[i].peGreen, palette[i].peBlue};
    all[i] = static_cast<int>(i);
  }
  // With an empty palette, every cell keeps kSingle alone, the same value store writes for entry
  // 0.
  FCells.assign(size_t{1} << (3 * kLevelBits), kSingle);
  if (count == 0) return;
  // A cell with the candidates of the cell stored just before shares their entries.
  std::vector<int> previous;
  uint32_t previousValue = 0;
  // A box of one candidate fills all its cells with it.
  auto store = [&](const int cell[3], int cells, std::span<const int> candidates) {
    // One candidate is kept in the cell itself: kSingle with the entry's index in the low bits.
    // More candidates get a run in FCandidates after a header whose Red field holds their count.
    // The cell then stores the position of the run's first candidate.
    uint32_t value = kSingle | static_cast<uint32_t>(candidates[0]);
    if (candidates.size() > 1) {
      // Only the run stored just before is compared. Equal lists in consecutive cells share one
      // run, while equal lists met further apart get separate runs.
      if (std::equal(candidates.begin(), candidates.end(), previous.begin(), previous.end())) {
        value = previousValue;
      } else {
        FCandidates.push_back({static_cast<int16_t>(candidates.size()), 0, 0, 0});
        // The value points just past the header, which Search reads at cell - 1 to find the run's
        // end.
        value = static_cast<uint32_t>(FCandidates.size());
        for (int i : candidates) {
          const auto& c = colours[static_cast<size_t>(i)];
          FCandidates.push_back({static_cast<int16_t>(c[0]), static_cast<int16_t>(c[1]), static_cast<int16_t>(c[2]),
                                 static_cast<uint8_t>(i)});
        }
        previous.assign(candidates.begin(), candidates.end());
        previousValue = value;
      }
    }
    for (int r = cell[0]; r < cell[0] + cells; ++r) {
      for (int g = cell[1]; g < cell[1] + cells; ++g) {
        for (int b = cell[2]; b < cell[2] + cells; ++b) {
          // The cell index packs the red, green and blue cell coordinates into kLevelBits bits
          // each, red highest.
          FCells[(static_cast<size_t>(r) << (2 * kLevelBits)) | (static_cast<size_t>(g) << kLevelBits) |
                 static_cast<size_t>(b)] = value;
        }
      }
    }
  };
  const int origin[3] = {0, 0, 0};
  // The split starts from the whole 256-colour cube, with every entry as a candidate.
  SplitCells(origin, 256, kCellSide, colours, all, store);
}

uint8_t TNearestColorTable::Search(uint32_t cell, uint8_t r, uint8_t g, uint8_t b) const {
  // cell must be a run position stored in FCells for a cell with several candidates, not a kSingle
  // value, since the header is read at cell - 1.
  const TCandidate* candidate = FCandidates.data() + cell;
  const TCandidate* end = candidate + candidate[-1].Red;
  // Candidates are in index order and the comparison below is strict, so the lowest index wins
  // among equally near entries.
  uint8_t best = candidate->Index;
  int bestDistance = 1 << 30;
  for (; candidate != end; ++candidate) {
    const int dr = candidate->Red - r;
    const int dg = candidate->Green - g;
    const int db = candidate->Blue - b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate->Index;
    }
  }
  return best;
}

const TNearestColorTable& HalftoneNearestColors() {
  static const TNearestColorTable table(HalftonePalette());
  return table;
}

const TNearestColorTable& SixteenColorNearestColors() {
  static const TNearestColorTable table(SixteenColorPalette());
  return table;
}

TPaletteMatcher::TPaletteMatcher(const TPalette& palette) : FPalette(palette) {
  // Palettes compare by value, so any palette with the same entries as one of these two uses its
  // prebuilt table; otherwise FTable is not set here.
  if (palette == HalftonePalette()) {
    FTable = &HalftoneNearestColors();
  } else if (palette == SixteenColorPalette()) {
    FTable = &SixteenColorNearestColors();
  }
}

// key is the caller's encoding of the colour. A miss falls back to NearestPaletteIndex over
// FPalette and stores the answer, so each distinct key is scanned once per matcher.
uint8_t TPaletteMatcher::CachedIndex(uint32_t key, uint8_t r, uint8_t g, uint8_t b) {
  const auto found = FCache.find(key);
  if (found != FCache.end()) return found->second;
  const uint8_t index = NearestPaletteIndex(FPalette, r, g, b);
  // FCache grows with every new key and is not cleared here.
  FCache.emplace(key, index);
  return index;
}

}  // namespace plorvane
