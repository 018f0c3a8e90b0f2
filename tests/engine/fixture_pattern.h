#pragma once

// The picture formulas the reader fixtures under tests/fixtures/{bmp,ico,png} were made from
// (see make_fixtures.py beside them), and small helpers for reading decoded pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/bitmap.h"
#include "engine/image_loader.h"
#include "reader_test_support.h"
#include "test_paths.h"

namespace plorvane::test {

struct TRgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

inline TRgb PatternColor(int x, int y) {
  return TRgb{static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * 5 + y * 71),
              static_cast<uint8_t>(x * 101 + y * 13)};
}
inline uint8_t PatternAlpha(int x, int y) { return static_cast<uint8_t>(x * 40 + y * 3); }
inline int PatternGray(int x, int y, int levels) { return (x * 7 + y * 3) % levels; }
inline int PatternIndex(int x, int y, int n) { return (x * 3 + y * 5) % n; }
inline TPaletteEntry PatternPaletteEntry(int i) {
  return TPaletteEntry{static_cast<uint8_t>(i * 17), static_cast<uint8_t>(255 - i * 9), static_cast<uint8_t>(i * 29),
                       0};
}

// The palette index of a pixel of a 1-, 4- or 8-bit bitmap.
inline int IndexAt(const TBitmap& bitmap, int x, int y) {
  const uint8_t* row = bitmap.ScanLine(y);
  switch (bitmap.PixelFormat()) {
    case pf1bit:
      return (row[x / 8] >> (7 - x % 8)) & 1;
    case pf4bit:
      return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
    default:
      return row[x];
  }
}

inline TRgb RgbAt(const TBitmap& bitmap, int x, int y) {
  TRgb c;
  ReadPixelRGB(bitmap, x, y, c.r, c.g, c.b);
  return c;
}

inline uint8_t AlphaAt(const TBitmap& bitmap, int x, int y) { return bitmap.ScanLine(y)[x * 4 + 3]; }

// Loads a file through the registry; fails the test with the reader's message when it cannot.
inline std::unique_ptr<TGraphic> LoadOrFail(const std::string& path) {
  std::unique_ptr<TGraphic> graphic;
  TMessage errorText;
  EXPECT_TRUE(LoadGraphicFile(path, graphic, errorText)) << path << ": " << errorText;
  return graphic;
}

// The reader's message for a file that must not load ("" when it loads after all).
inline std::string LoadError(const std::string& path) {
  std::unique_ptr<TGraphic> graphic;
  TMessage errorText;
  if (LoadGraphicFile(path, graphic, errorText)) return "";
  EXPECT_EQ(graphic, nullptr);
  return errorText.English();
}

}  // namespace plorvane::test
