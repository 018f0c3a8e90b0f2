// Side-by-side timings of the resampler's paths, printed as ratios:
//   - the engine's integer passes against the plain reference resampler (same results);
//   - a 1-bit mask resampled as one channel against the same picture as 24-bit;
//   - a mask without transparent pixels (skipped) against a mask with one.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>

#include "engine/bitmap.h"
#include "engine/resample.h"
#include "tests/engine/resample_reference.h"

namespace {

using plorvane::TBitmap;

// A smooth photo-like picture with some fine detail.
TBitmap PhotoLike(int width, int height, plorvane::TPixelFormat format) {
  std::mt19937 random(42);
  TBitmap bitmap(width, height, plorvane::pf24bit);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<uint8_t>((x * 255) / width);
      row[3 * x + 1] = static_cast<uint8_t>((y * 255) / height);
      row[3 * x + 2] = static_cast<uint8_t>(((x ^ y) & 63) + (random() & 15));
    }
  }
  bitmap.SetPixelFormat(format);
  return bitmap;
}

TBitmap DiscMask(int width, int height) {
  TBitmap mask(width, height, plorvane::pf1bit);
  const int r = std::min(width, height) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int dx = x - width / 2;
      const int dy = y - height / 2;
      if (dx * dx + dy * dy > r * r) mask.SetCanvasPixel(x, y, plorvane::clWhite);
    }
  }
  return mask;
}

// Best of `rounds` runs, in milliseconds of processor time (the machine may be shared, and
// processor time is what one conversion thread costs).
double BestMilliseconds(int rounds, const std::function<void()>& run) {
  double best = 1e300;
  for (int i = 0; i < rounds; ++i) {
    const std::clock_t start = std::clock();
    run();
    best = std::min(best, 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  return best;
}

void Report(const char* name, double slow, double fast) {
  std::printf("%-52s %10.2f ms %10.2f ms %8.1fx\n", name, slow, fast, slow / fast);
}

void CompareWithReference(const char* name, const TBitmap& source, int width, int height,
                          plorvane::TStretchFilter filter) {
  TBitmap target(width, height, plorvane::pf32bit);
  const double reference =
      BestMilliseconds(2, [&] { plorvane::reference::ReferenceResample(filter, 0, source, target); });
  const double fast = BestMilliseconds(5, [&] { plorvane::ResampleBitmap(filter, 0, source, target); });
  Report(name, reference, fast);
}

}  // namespace

int main() {
  using namespace plorvane;
  std::printf("%-52s %13s %13s %9s\n", "path", "slow", "fast", "ratio");

  const TBitmap photo = PhotoLike(1920, 1080, pf32bit);
  CompareWithReference("reference / passes, 1920x1080 -> 256x144 Lanczos3", photo, 256, 144, sfLanczos3);
  CompareWithReference("reference / passes, 1920x1080 -> 48x27 Lanczos3", photo, 48, 27, sfLanczos3);
  CompareWithReference("reference / passes, 1920x1080 -> 256x144 Triangle", photo, 256, 144, sfTriangle);
  const TBitmap small = PhotoLike(32, 32, pf32bit);
  CompareWithReference("reference / passes, 32x32 -> 255x255 Mitchell", small, 255, 255, sfMitchell);

  const TBitmap mask = DiscMask(1920, 1080);
  TBitmap maskAsColour = mask;
  maskAsColour.SetPixelFormat(pf24bit);
  const double threeChannels = BestMilliseconds(5, [&] {
    TBitmap b = maskAsColour;
    StretchBitmap(256, 144, sfLanczos3, b);
  });
  const double oneChannel = BestMilliseconds(5, [&] {
    TBitmap b = mask;
    StretchBitmap(256, 144, sfLanczos3, b);
  });
  Report("mask as 24-bit / as 1-bit, 1920x1080 -> 256x144", threeChannels, oneChannel);

  TBitmap opaque(1920, 1080, pf1bit);
  TBitmap onePixel = opaque;
  onePixel.SetCanvasPixel(1919, 1079, clWhite);
  const double resampled = BestMilliseconds(5, [&] {
    TBitmap b = onePixel;
    StretchBitmap(256, 144, sfLanczos3, b);
  });
  const double skipped = BestMilliseconds(5, [&] {
    TBitmap b = opaque;
    StretchBitmap(256, 144, sfLanczos3, b);
  });
  Report("one transparent pixel / none, 1920x1080 -> 256x144", resampled, skipped);
  return 0;
}
