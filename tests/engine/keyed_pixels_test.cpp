#include "engine/keyed_pixels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/types.h"

namespace plorvane {
namespace {

// The pixel by pixel rule: the colour with the alpha byte on top equals the key, or alpha is 0.
bool Keyed(const uint8_t* p, int bytes, TColor key) {
  const uint32_t alpha = bytes == 4 ? p[3] : 0;
  if (bytes == 4 && alpha == 0) return true;
  return RGBColor(p[2], p[1], p[0]) + (alpha << 24) == key;
}

// Rows of every width up to 70 (each vector loop and its tail) of random pixels, a third of them
// the key's colour and some with only one or two of its bytes, against the pixel by pixel rule.
TEST(MarkKeyedPixels, MarksExactlyThePixelsOfTheKeyOrOfNoAlpha) {
  std::mt19937 random(7);
  for (int bytes : {3, 4}) {
    for (TColor key : {RGBColor(10, 20, 30), clBlack, RGBColor(10, 20, 30) | 0xFF000000u, TColor{0x80FFFFFFu}}) {
      for (int width = 0; width <= 70; ++width) {
        SCOPED_TRACE(testing::Message() << bytes << " bytes, key " << std::hex << key << std::dec << ", width "
                                        << width);
        std::vector<uint8_t> row(static_cast<size_t>(width * bytes) + 1);
        for (int x = 0; x < width; ++x) {
          uint8_t* p = row.data() + x * bytes;
          const uint32_t choice = random() % 6;
          for (int b = 0; b < bytes; ++b) p[b] = static_cast<uint8_t>(random() % 4 == 0 ? 255 : random());
          // Blue, green, red of the key; the alpha byte of the key's top byte.
          const uint8_t keyBytes[4] = {GetBValue(key), GetGValue(key), GetRValue(key), static_cast<uint8_t>(key >> 24)};
          for (int b = 0; b < bytes; ++b) {
            if (choice < 2 || (choice == 2 && b != 1)) p[b] = keyBytes[b];
          }
        }
        std::vector<uint8_t> mask(static_cast<size_t>(width + 7) / 8 + 1, 0);
        MarkKeyedPixels(row.data(), width, bytes, key, mask.data());
        for (int x = 0; x < width; ++x) {
          const bool marked = (mask[static_cast<size_t>(x / 8)] & (0x80u >> (x % 8))) != 0;
          ASSERT_EQ(marked, Keyed(row.data() + x * bytes, bytes, key)) << "at " << x;
        }
        for (int x = width; x < static_cast<int>(mask.size()) * 8; ++x) {
          ASSERT_EQ(mask[static_cast<size_t>(x / 8)] & (0x80u >> (x % 8)), 0u) << "beyond the row at " << x;
        }
      }
    }
  }
}

}  // namespace
}  // namespace plorvane
