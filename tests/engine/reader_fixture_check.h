#pragma once

// Helpers shared by the reader tests: loading through the registry, patching bytes of a good
// fixture, and comparing a decoded bitmap with an expected picture written by a generator in
// tests/fixtures/generators (<name>.rgba: width, height, then red-green-blue-alpha per pixel).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image_loader.h"
#include "reader_test_support.h"

namespace plorvane::test {

inline void PutU16LE(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes.at(at) = static_cast<uint8_t>(value);
  bytes.at(at + 1) = static_cast<uint8_t>(value >> 8);
}
inline void PutU32LE(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}
inline void PutU16BE(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes.at(at) = static_cast<uint8_t>(value >> 8);
  bytes.at(at + 1) = static_cast<uint8_t>(value);
}

inline uint8_t AlphaAt(const TBitmap& bitmap, int x, int y) {
  return bitmap.PixelFormat() == pf32bit ? bitmap.ScanLine(y)[4 * x + 3] : 255;
}

// Compares every pixel's colour (and alpha for 32-bit bitmaps) with the expected picture.
inline void ExpectMatchesExpected(const TBitmap& bitmap, const std::string& expectedPath) {
  const std::vector<uint8_t> expected = ReadFileBytes(expectedPath);
  ASSERT_GE(expected.size(), 8u);
  const int width = expected[0] | expected[1] << 8 | expected[2] << 16 | expected[3] << 24;
  const int height = expected[4] | expected[5] << 8 | expected[6] << 16 | expected[7] << 24;
  ASSERT_EQ(bitmap.Width(), width) << expectedPath;
  ASSERT_EQ(bitmap.Height(), height) << expectedPath;
  ASSERT_EQ(expected.size(), 8u + 4u * static_cast<size_t>(width) * static_cast<size_t>(height));
  int mismatches = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* want = expected.data() + 8 + 4 * (static_cast<size_t>(y) * width + x);
      uint8_t r = 0, g = 0, b = 0;
      ReadPixelRGB(bitmap, x, y, r, g, b);
      const bool alphaDiffers = bitmap.PixelFormat() == pf32bit && AlphaAt(bitmap, x, y) != want[3];
      if ((r != want[0] || g != want[1] || b != want[2] || alphaDiffers) && ++mismatches <= 5) {
        ADD_FAILURE() << expectedPath << " pixel (" << x << ", " << y << "): got " << int(r) << "," << int(g) << ","
                      << int(b) << "," << int(AlphaAt(bitmap, x, y)) << " want " << int(want[0]) << "," << int(want[1])
                      << "," << int(want[2]) << "," << int(want[3]);
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << expectedPath;
}

// FNV-1a over red, green, blue (and alpha for 32-bit bitmaps) of every pixel, top row first.
inline uint32_t PixelChecksum(const TBitmap& bitmap) {
  uint32_t hash = 2166136261u;
  const auto add = [&hash](uint8_t v) {
    hash ^= v;
    hash *= 16777619u;
  };
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      uint8_t r = 0, g = 0, b = 0;
      ReadPixelRGB(bitmap, x, y, r, g, b);
      add(r);
      add(g);
      add(b);
      if (bitmap.PixelFormat() == pf32bit) add(AlphaAt(bitmap, x, y));
    }
  }
  return hash;
}

}  // namespace plorvane::test
