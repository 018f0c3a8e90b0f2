#include "engine/palettes.h"

#include <gtest/gtest.h>

#include <map>

namespace plorvane {
namespace {

// The plain search's answer for every colour of the cube, 256 x 256 blue values at a time: for
// a red and green, entries of the same blue compare as their red-green distances do, so only the
// nearest of each blue value (lowest index on a tie) can win; among those the smallest distance
// wins, the lowest index on a tie. `check` gets each colour with its answer.
template <typename Check>
void ForEveryColoursAnswer(const TPalette& palette, Check check) {
  for (int r = 0; r < 256; ++r) {
    for (int g = 0; g < 256; ++g) {
      std::map<int, std::pair<int, int>> nearestOfBlue;  // blue -> (red-green distance, index)
      for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const TPaletteEntry& e = palette[static_cast<size_t>(i)];
        const int base = (e.peRed - r) * (e.peRed - r) + (e.peGreen - g) * (e.peGreen - g);
        const auto [it, added] = nearestOfBlue.try_emplace(e.peBlue, base, i);
        if (!added && base < it->second.first) it->second = {base, i};
      }
      for (int b = 0; b < 256; ++b) {
        int best = -1;
        int bestDistance = 0;
        for (const auto& [blue, nearest] : nearestOfBlue) {
          const int distance = nearest.first + (blue - b) * (blue - b);
          if (best < 0 || distance < bestDistance || (distance == bestDistance && nearest.second < best)) {
            best = nearest.second;
            bestDistance = distance;
          }
        }
        check(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(best));
      }
    }
  }
}

TEST(Palettes, ReferenceAgreesWithThePlainSearchOnALattice) {
  for (const TPalette* palette : {&HalftonePalette(), &SixteenColorPalette()}) {
    int compared = 0;
    ForEveryColoursAnswer(*palette, [&](uint8_t r, uint8_t g, uint8_t b, uint8_t index) {
      if (r % 15 != 0 || g % 15 != 0 || b % 5 != 0) return;
      ASSERT_EQ(NearestPaletteIndex(*palette, r, g, b), index) << int{r} << "," << int{g} << "," << int{b};
      ++compared;
    });
    EXPECT_EQ(compared, 18 * 18 * 52);
  }
}

TEST(Palettes, TablesGiveThePlainSearchsAnswerForEveryColour) {
  const std::pair<const TPalette*, const TNearestColorTable*> tables[] = {
      {&HalftonePalette(), &HalftoneNearestColors()}, {&SixteenColorPalette(), &SixteenColorNearestColors()}};
  for (const auto& [palette, table] : tables) {
    int64_t wrong = 0;
    ForEveryColoursAnswer(*palette, [&](uint8_t r, uint8_t g, uint8_t b, uint8_t index) {
      if (table->Index(r, g, b) != index && ++wrong <= 5) {
        ADD_FAILURE() << int{r} << "," << int{g} << "," << int{b} << ": " << int{table->Index(r, g, b)}
                      << " instead of " << int{index};
      }
    });
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Palettes, TableOfAPaletteWithRepeatedColoursTakesTheLowestIndex) {
  // Entries 1 and 3 repeat entry 0 and 2; four entries of one colour fill every cell with ties.
  const TPalette repeated = {{10, 20, 30, 0}, {10, 20, 30, 0}, {200, 100, 50, 0}, {200, 100, 50, 0}};
  const TPalette same(4, TPaletteEntry{7, 7, 7, 0});
  for (const TPalette* palette : {&repeated, &same}) {
    const TNearestColorTable table(*palette);
    for (int v = 0; v < 256; v += 3) {
      const auto c = static_cast<uint8_t>(v);
      const auto d = static_cast<uint8_t>(255 - v);
      EXPECT_EQ(table.Index(c, d, c), NearestPaletteIndex(*palette, c, d, c)) << v;
    }
  }
  EXPECT_EQ(TNearestColorTable(TPalette{}).Index(1, 2, 3), 0);
}

TEST(Palettes, MatcherGivesThePlainSearchsAnswerForAnyPalette) {
  const TPalette own = {{255, 0, 0, 0}, {0, 0, 255, 0}, {250, 5, 0, 0}, {0, 0, 0, 0}};
  for (const TPalette* palette : {&HalftonePalette(), &SixteenColorPalette(), &MonochromePalette(), &own}) {
    TPaletteMatcher matcher(*palette);
    // Runs of one colour and colours coming back after others.
    for (int round = 0; round < 2; ++round) {
      for (int v = 0; v < 256; v += 17) {
        const auto c = static_cast<uint8_t>(v);
        const auto d = static_cast<uint8_t>(255 - v);
        for (int repeat = 0; repeat < 2; ++repeat) {
          EXPECT_EQ(matcher.Index(c, d, 128), NearestPaletteIndex(*palette, c, d, 128)) << v;
          EXPECT_EQ(matcher.Index(d, c, c), NearestPaletteIndex(*palette, d, c, c)) << v;
        }
      }
    }
  }
}

}  // namespace
}  // namespace plorvane
