#pragma once

#include <cstddef>
#include <cstdint>

namespace plorvane {

// Largest image a reader accepts; settings, defaults 32,768 pixels a side and 2^27 pixels in all.
struct TImageLimits {
  int64_t MaxSide = 32768;
  int64_t MaxPixels = int64_t{1} << 27;
};

TImageLimits GetImageLimits();
void SetImageLimits(const TImageLimits& limits);

// Throws EInvalidGraphic with a clear message when width or height is not positive or the
// image is larger than the limits. Readers call it before they allocate any pixels.
void CheckImageSize(int64_t width, int64_t height);

// a * b, throwing EInvalidGraphic when the product does not fit in size_t.
size_t CheckedMul(size_t a, size_t b);
size_t CheckedAdd(size_t a, size_t b);

}  // namespace plorvane
