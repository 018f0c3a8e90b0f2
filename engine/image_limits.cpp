/*
 * Keeps the process-wide image size limits in two atomics and checks sizes against them.
 * CheckImageSize guards the pixel count, and CheckedMul and CheckedAdd guard the byte counts
 * derived from it.
 */
#include "engine/image_limits.h"

#include <fmt/format.h>

#include <atomic>
#include <limits>

#include "engine/errors.h"

namespace plorvane {

namespace {
std::atomic<int64_t> gMaxSide{TImageLimits{}.MaxSide};
std::atomic<int64_t> gMaxPixels{TImageLimits{}.MaxPixels};
}  // namespace

TImageLimits GetImageLimits() { return TImageLimits{gMaxSide.load(), gMaxPixels.load()}; }

// Each value is stored on its own, so a check running during this call may see the new side limit
// with the old pixel limit.
void SetImageLimits(const TImageLimits& limits) {
  gMaxSide.store(limits.MaxSide);
  gMaxPixels.store(limits.MaxPixels);
}

void CheckImageSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) {
    throw EInvalidGraphic("Invalid image size {} x {}: the image has no pixels", width, height);
  }
  const TImageLimits limits = GetImageLimits();
  if (width > limits.MaxSide || height > limits.MaxSide) {
    throw EInvalidGraphic("Image size {} x {} is too large: at most {} pixels a side are supported", width, height,
                          limits.MaxSide);
  }
  // A size of 32,768 x 4,097 passes the side test with the defaults but gives 134,250,496 pixels,
  // more than 2^27 = 134,217,728, and throws.
  if (width * height > limits.MaxPixels) {
    throw EInvalidGraphic("Image size {} x {} is too large: at most {} pixels in all are supported", width, height,
                          limits.MaxPixels);
  }
}

size_t CheckedMul(size_t a, size_t b) {
  if (a != 0 && b > std::numeric_limits<size_t>::max() / a) {
    throw EInvalidGraphic("Image data size overflows");
  }
  return a * b;
}

size_t CheckedAdd(size_t a, size_t b) {
  if (b > std::numeric_limits<size_t>::max() - a) throw EInvalidGraphic("Image data size overflows");
  return a + b;
}

}  // namespace plorvane
