/*
 * Fits a 32-bit picture with an alpha channel into a W by H box while keeping soft edges. Colours
 * are premultiplied by alpha into float pixels, with keyed pixels left at zero. The picture is
 * then scaled by a two-pass float filter or nearest neighbour, or a vector source is drawn again
 * at the new size. The result is centred in the box and turned back into straight
 * blue-green-red-alpha bytes, with a 1-bit mask whose bits stay set except where alpha reaches
 * 128.
 */
#include "engine/soft_alpha.h"

#include <algorithm>
#include <cmath>

#include "engine/converter.h"
#include "engine/errors.h"
#include "engine/filters.h"
#include "engine/image_limits.h"
#include "engine/resample.h"
#include "engine/vector_source.h"

namespace plorvane {

namespace {

// Red, green, blue and alpha per pixel, in that order, row after row.
constexpr int kChannels = 4;

float* PixelAt(TPremultipliedImage& image, int x, int y) {
  return image.Pixels.data() +
         (static_cast<size_t>(y) * static_cast<size_t>(image.Width) + static_cast<size_t>(x)) * kChannels;
}
const float* PixelAt(const TPremultipliedImage& image, int x, int y) {
  return image.Pixels.data() +
         (static_cast<size_t>(y) * static_cast<size_t>(image.Width) + static_cast<size_t>(x)) * kChannels;
}

TPremultipliedImage MakeImage(int width, int height) {
  TPremultipliedImage image;
  image.Width = width;
  image.Height = height;
  // Every pixel starts at zero, so a pixel that Premultiply passes over stays transparent black.
  image.Pixels.assign(CheckedMul(CheckedMul(static_cast<size_t>(width), static_cast<size_t>(height)), kChannels), 0.0f);
  return image;
}

// Target column x takes source column floor(x * SW / DW), rows likewise.
TPremultipliedImage NearestNeighbour(const TPremultipliedImage& source, int width, int height) {
  TPremultipliedImage target = MakeImage(width, height);
  for (int y = 0; y < height; ++y) {
    const int sy = static_cast<int>(int64_t{y} * source.Height / height);
    for (int x = 0; x < width; ++x) {
      // Example: source width 10 and target width 4 give x = 3 the column 3 * 10 / 4 = 7; the
      // 64-bit product keeps large sizes from overflowing.
      const int sx = static_cast<int>(int64_t{x} * source.Width / width);
      std::copy_n(PixelAt(source, sx, sy), kChannels, PixelAt(target, x, y));
    }
  }
  return target;
}

// One weighted sum per channel, divided by the weight sum (a zero weight sum counts as 256).
void Accumulate(const std::vector<TContributor>& contributors, const auto& read, float* out) {
  double sums[kChannels] = {};
  int weightSum = 0;
  for (const TContributor& c : contributors) {
    const float* p = read(c.Pixel);
    for (int k = 0; k < kChannels; ++k) sums[k] += double{p[k]} * c.Weight;
    weightSum += c.Weight;
  }
  // The 256 matches NormalizeSum's shift by 8 bits for a zero weight sum; nothing is limited here,
  // as StoreStraight does that later.
  const double divisor = weightSum != 0 ? weightSum : 256.0;
  for (int k = 0; k < kChannels; ++k) out[k] = static_cast<float>(sums[k] / divisor);
}

TPremultipliedImage Filtered(const TPremultipliedImage& source, int width, int height, TStretchFilter filter) {
  const float radius = DefaultFilterRadius(filter);
  const auto columns = ComputeContributions(filter, radius, source.Width, width);
  const auto rows = ComputeContributions(filter, radius, source.Height, height);
  // The horizontal pass fills a work image as wide as the target and as tall as the source, and
  // the vertical pass reads its columns; values are not rounded between the passes.
  TPremultipliedImage work = MakeImage(width, source.Height);
  for (int y = 0; y < source.Height; ++y) {
    for (int x = 0; x < width; ++x) {
      Accumulate(
          columns[static_cast<size_t>(x)], [&](int p) { return PixelAt(source, p, y); }, PixelAt(work, x, y));
    }
  }
  TPremultipliedImage target = MakeImage(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Accumulate(
          rows[static_cast<size_t>(y)], [&](int p) { return PixelAt(work, x, p); }, PixelAt(target, x, y));
    }
  }
  return target;
}

// nearbyint rounds halves to even in the default rounding mode: 3 gives 2, 1 gives 0 and -3 gives
// -2. A negative difference, from a picture larger than the box, shifts it left or up so that its
// middle shows.
int RoundedHalf(int difference) { return static_cast<int>(std::nearbyint(difference / 2.0)); }

// Straight alpha from premultiplied values: alpha rounded and limited to 0..255, colour limited
// to the alpha before it is divided by it.
void StoreStraight(const float* p, uint8_t* out) {
  const float alpha = std::clamp(p[3], 0.0f, 255.0f);
  const long roundedAlpha = std::lround(alpha);
  out[3] = static_cast<uint8_t>(roundedAlpha);
  for (int k = 0; k < 3; ++k) {
    const float premultiplied = std::clamp(p[k], 0.0f, alpha);
    // Example: premultiplied red 100 at alpha 200 gives lround(100 * 255 / 200) = 128. Limiting
    // the colour to alpha keeps the quotient at most 255, and an alpha that rounds to 0 gives
    // black.
    const long value = roundedAlpha == 0 ? 0 : std::lround(double{premultiplied} * 255.0 / alpha);
    // out[2 - k] puts red, green and blue back at bytes 2, 1 and 0.
    out[2 - k] = static_cast<uint8_t>(std::clamp(value, 0L, 255L));
  }
}

}  // namespace

TPremultipliedImage Premultiply(const TBitmap& source, const TBitmap* keyMask) {
  if (source.PixelFormat() != pf32bit) throw EBitmapError("Only a 32-bit picture has an alpha channel to keep");
  TPremultipliedImage image = MakeImage(source.Width(), source.Height());
  for (int y = 0; y < source.Height(); ++y) {
    const uint8_t* row = source.ScanLine(y);
    const uint8_t* keyRow = keyMask != nullptr ? keyMask->ScanLine(y) : nullptr;
    for (int x = 0; x < source.Width(); ++x) {
      // A set bit, counted from the high bit of byte x / 8, keys the pixel out, so it keeps the
      // zero that MakeImage gave it.
      if (keyRow != nullptr && (keyRow[x / 8] & (0x80u >> (x % 8))) != 0) continue;
      const uint8_t* p = row + 4 * static_cast<size_t>(x);
      const float alpha = p[3];
      float* out = PixelAt(image, x, y);
      out[0] = p[2] * alpha / 255.0f;
      out[1] = p[1] * alpha / 255.0f;
      out[2] = p[0] * alpha / 255.0f;
      out[3] = alpha;
    }
  }
  return image;
}

TPremultipliedImage ResamplePremultiplied(const TPremultipliedImage& source, int width, int height,
                                          TStretchFilter filter) {
  if (filter != sfNONE) {
    try {
      return Filtered(source, width, height, filter);
    } catch (const EBitmapError&) {
      // Sizes the filter cannot serve are stretched by nearest neighbour, as for every picture.
    }
  }
  return NearestNeighbour(source, width, height);
}

bool FittedSize(int sourceWidth, int sourceHeight, int W, int H, bool shrink, bool zoom, int& width, int& height) {
  // Reduction wins when either side is too large, while enlargement needs both sides smaller. The
  // result is false when neither applies or the size function returns false.
  const bool reduce = shrink && (W < sourceWidth || H < sourceHeight);
  const bool enlarge = !reduce && zoom && sourceWidth < W && sourceHeight < H;
  return (reduce && GetReducedSize(sourceWidth, sourceHeight, W, H, width, height)) ||
         (enlarge && GetEnlargedSize(sourceWidth, sourceHeight, W, H, width, height));
}

void FitSoftAlpha(const TBitmap& source, const TBitmap& sourceMask, const TVectorGraphic* vector, TColor key,
                  const TSoftFit& fit, TBitmap& working, TBitmap& workingMask) {
  int width = 0;
  int height = 0;
  TPremultipliedImage fitted;
  if (!FittedSize(source.Width(), source.Height(), fit.W, fit.H, fit.ShrinkToFit, fit.ZoomToFit, width, height)) {
    // With no new size, the picture keeps its own size and mask and is only centred, or cropped,
    // below.
    fitted = Premultiply(source, &sourceMask);
  } else if (vector != nullptr) {
    // A vector source is drawn again at the target size rather than resampled, and its mask comes
    // from the key colour.
    TBitmap drawn = vector->DrawAt(width, height);
    TBitmap drawnMask = BuildSourceMask(drawn, key);
    fitted = Premultiply(drawn, &drawnMask);
  } else {
    fitted = ResamplePremultiplied(Premultiply(source, &sourceMask), width, height, fit.Filter);
  }

  working = TBitmap(fit.W, fit.H, pf32bit);
  workingMask = TBitmap(fit.W, fit.H, pf1bit);
  workingMask.SetMonochrome(true);
  // Every mask bit starts set, and only pixels placed below with alpha 128 or more clear theirs,
  // so the border around the picture stays set.
  workingMask.Fill(clWhite);
  const int left = RoundedHalf(fit.W - fitted.Width);
  const int top = RoundedHalf(fit.H - fitted.Height);
  for (int y = 0; y < fit.H; ++y) {
    const int sy = y - top;
    if (sy < 0 || sy >= fitted.Height) continue;
    uint8_t* row = working.ScanLine(y);
    uint8_t* maskRow = workingMask.ScanLine(y);
    for (int x = 0; x < fit.W; ++x) {
      const int sx = x - left;
      if (sx < 0 || sx >= fitted.Width) continue;
      uint8_t* out = row + 4 * static_cast<size_t>(x);
      StoreStraight(PixelAt(fitted, sx, sy), out);
      if (out[3] >= 128) maskRow[x / 8] &= static_cast<uint8_t>(~(0x80u >> (x % 8)));
    }
  }
}

}  // namespace plorvane
