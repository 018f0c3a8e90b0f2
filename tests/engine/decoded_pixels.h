#pragma once

// Helpers for the image reader tests: loading a file through the registry and comparing a decoded
// bitmap with the pixels its fixture's generator wrote (<fixture>.expected.png, RGBA).
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/image_loader.h"
#include "reader_test_support.h"

namespace plorvane::test {

struct TExpectedImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgba;
};

inline TExpectedImage ReadExpectedPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  TExpectedImage result;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    ADD_FAILURE() << "cannot read " << path << ": " << image.message;
    return result;
  }
  image.format = PNG_FORMAT_RGBA;
  result.Width = static_cast<int>(image.width);
  result.Height = static_cast<int>(image.height);
  result.Rgba.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, result.Rgba.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << "cannot decode " << path << ": " << image.message;
  }
  return result;
}

// Loads bytes through the reader registered for `extension` (".tga"); the error text on failure.
inline bool LoadBytes(const std::vector<uint8_t>& bytes, const std::string& extension, TBitmap& bitmap,
                      TMessage& errorText) {
  std::istringstream stream(std::string(bytes.begin(), bytes.end()));
  std::unique_ptr<TGraphic> graphic;
  if (!LoadGraphicFromStream(stream, extension, graphic, errorText)) return false;
  return GraphicToBitmap(graphic.get(), bitmap);
}

// Loads a file and compares every pixel with the expected picture, each channel within
// `tolerance`; alpha is compared for 32-bit bitmaps, all other formats must be opaque. The colour of a
// pixel the expected picture makes fully transparent is not compared.
inline void ExpectFileDecodesTo(const std::string& path, const std::string& expectedPng, TPixelFormat format,
                                int tolerance = 0) {
  SCOPED_TRACE(path);
  TBitmap bitmap;
  std::unique_ptr<TGraphic> graphic;
  TMessage errorText;
  ASSERT_TRUE(LoadGraphicFile(path, graphic, errorText)) << errorText;
  ASSERT_TRUE(GraphicToBitmap(graphic.get(), bitmap));
  EXPECT_EQ(bitmap.PixelFormat(), format);
  const TExpectedImage expected = ReadExpectedPng(expectedPng);
  ASSERT_EQ(bitmap.Width(), expected.Width);
  ASSERT_EQ(bitmap.Height(), expected.Height);
  int mismatches = 0;
  for (int y = 0; y < expected.Height && mismatches < 5; ++y) {
    for (int x = 0; x < expected.Width && mismatches < 5; ++x) {
      const uint8_t* want = expected.Rgba.data() + (static_cast<size_t>(y) * expected.Width + x) * 4;
      uint8_t r = 0, g = 0, b = 0;
      ReadPixelRGB(bitmap, x, y, r, g, b);
      const int a = bitmap.PixelFormat() == pf32bit ? bitmap.ScanLine(y)[x * 4 + 3] : 255;
      // The colour of a fully transparent pixel carries nothing and may be lost.
      const bool colorMatters = want[3] != 0;
      const bool close = (!colorMatters || (std::abs(r - want[0]) <= tolerance && std::abs(g - want[1]) <= tolerance &&
                                            std::abs(b - want[2]) <= tolerance)) &&
                         std::abs(a - want[3]) <= tolerance;
      if (!close) {
        ++mismatches;
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int{r} << "," << int{g} << "," << int{b} << "," << a
                      << " instead of " << int{want[0]} << "," << int{want[1]} << "," << int{want[2]} << ","
                      << int{want[3]};
      }
    }
  }
}

// One damaged input of a reader's bad-input table: its name, the bytes, and a part of the
// message it must give.
struct TBadInput {
  std::string Name;
  std::vector<uint8_t> Bytes;
  std::string MessagePart;
};

// Every entry must fail through LoadGraphicFromStream with a message holding its MessagePart.
inline void ExpectAllRefused(const std::vector<TBadInput>& inputs, const std::string& extension) {
  for (const TBadInput& input : inputs) {
    SCOPED_TRACE(input.Name);
    TBitmap bitmap;
    TMessage errorText;
    EXPECT_FALSE(LoadBytes(input.Bytes, extension, bitmap, errorText));
    EXPECT_NE(errorText.English(), "Unknown");
    EXPECT_NE(errorText.English().find(input.MessagePart), std::string::npos) << "message: " << errorText;
  }
}

// The first `size` bytes of `bytes`.
inline std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(std::min(size, bytes.size()));
  return bytes;
}

// `bytes` with the little- or big-endian value `value` of `width` bytes written at `offset`.
inline std::vector<uint8_t> Patch(std::vector<uint8_t> bytes, size_t offset, uint64_t value, int width,
                                  bool bigEndian = false) {
  for (int i = 0; i < width; ++i) {
    const int shift = 8 * (bigEndian ? width - 1 - i : i);
    bytes.at(offset + static_cast<size_t>(i)) = static_cast<uint8_t>(value >> shift);
  }
  return bytes;
}

}  // namespace plorvane::test
