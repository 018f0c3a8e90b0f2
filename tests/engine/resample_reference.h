#pragma once

// A plain, unoptimised resampler that follows the described arithmetic step by step (a 32-bit
// copy, a 32-bit work image, the vertical pass column by column). The tests compare the engine's
// fast paths against it, and the resampling benchmark times both side by side.

#include <cstdint>
#include <vector>

#include "engine/bitmap.h"
#include "engine/resample.h"

namespace plorvane::reference {

inline uint8_t ChannelValue(int32_t sum, int32_t weightSum) {
  int64_t value = 0;
  if (weightSum != 0) {
    value = sum / weightSum;
  } else {
    value = static_cast<uint32_t>(sum) >> 8;
  }
  if (value < 0) return 0;
  if (value > 255) return 255;
  return static_cast<uint8_t>(value);
}

// One pass: `get(k, p)` reads channel k (0 blue, 1 green, 2 red) of source pixel p of the line.
template <class Get, class Put>
void ResampleLine(const std::vector<TContributor>& contributors, Get get, Put put) {
  int32_t sums[3] = {0, 0, 0};
  int32_t weightSum = 0;
  for (const TContributor& c : contributors) {
    for (int k = 0; k < 3; ++k) sums[k] += c.Weight * get(k, c.Pixel);
    weightSum += c.Weight;
  }
  for (int k = 0; k < 3; ++k) put(k, ChannelValue(sums[k], weightSum));
}

// ResampleBitmap as described: Source converted to 32 bits, Target a 32-bit bitmap of the size.
inline void ReferenceResample(TStretchFilter filter, float radius, const TBitmap& source, TBitmap& target) {
  if (radius == 0) radius = DefaultFilterRadius(filter);
  TBitmap copy = source;
  copy.SetPixelFormat(pf32bit);
  const int sw = copy.Width();
  const int sh = copy.Height();
  const int dw = target.Width();
  const int dh = target.Height();
  TBitmap work(dw, sh, pf32bit);
  const auto columns = ComputeContributions(filter, radius, sw, dw);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < dw; ++x) {
      ResampleLine(
          columns[static_cast<size_t>(x)], [&](int k, int p) { return int32_t{copy.ScanLine(y)[4 * p + k]}; },
          [&](int k, uint8_t v) { work.ScanLine(y)[4 * x + k] = v; });
      work.ScanLine(y)[4 * x + 3] = 0;
    }
  }
  const auto rows = ComputeContributions(filter, radius, sh, dh);
  for (int x = 0; x < dw; ++x) {
    for (int y = 0; y < dh; ++y) {
      ResampleLine(
          rows[static_cast<size_t>(y)], [&](int k, int p) { return int32_t{work.ScanLine(p)[4 * x + k]}; },
          [&](int k, uint8_t v) { target.ScanLine(y)[4 * x + k] = v; });
      target.ScanLine(y)[4 * x + 3] = 0;
    }
  }
}

// StretchFiltered as described, for a target of the same pixel format as the source.
inline TBitmap ReferenceStretch(const TBitmap& source, int width, int height, TStretchFilter filter) {
  TBitmap target(width, height, pf32bit);
  ReferenceResample(filter, 0, source, target);
  target.SetPixelFormat(source.PixelFormat());
  return target;
}

}  // namespace plorvane::reference
