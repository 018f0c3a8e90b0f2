#pragma once

#include <vector>

#include "engine/bitmap.h"
#include "engine/types.h"

namespace plorvane {

class TVectorGraphic;

// A picture with premultiplied colour: red, green, blue and alpha per pixel on the 0..255 scale,
// kept in floating point so that colour under low alpha survives resampling.
struct TPremultipliedImage {
  int Width = 0;
  int Height = 0;
  std::vector<float> Pixels;  // r, g, b, a for every pixel, rows from the top
};

// The premultiplied form of a 32-bit bitmap with straight alpha; pixels whose bit is set in
// `keyMask` (when given, same size) become fully transparent.
TPremultipliedImage Premultiply(const TBitmap& source, const TBitmap* keyMask);

// Resampled to width x height with the filter's weights (sfNONE, or sizes the filter cannot
// serve: nearest neighbour), all four channels alike.
TPremultipliedImage ResamplePremultiplied(const TPremultipliedImage& source, int width, int height,
                                          TStretchFilter filter);

// How a 32-bit icon image with soft edges is fitted into W x H.
struct TSoftFit {
  int W = 0;
  int H = 0;
  bool ShrinkToFit = true;
  bool ZoomToFit = true;
  TStretchFilter Filter = sfLanczos3;
};

// Fits a source with an alpha channel into a W x H 32-bit working image that keeps the soft
// alpha: the source (or, for a vector source, its drawing at the fitted size) premultiplied, its
// keyed pixels (bit set in sourceMask or in the drawing's own key mask) fully transparent, fitted
// by the shrink, zoom and centring rules, and turned back into straight alpha. The border left by
// fitting is transparent. The working mask marks every pixel whose alpha is below 128.
void FitSoftAlpha(const TBitmap& source, const TBitmap& sourceMask, const TVectorGraphic* vector, TColor key,
                  const TSoftFit& fit, TBitmap& working, TBitmap& workingMask);

// The size a picture of sourceWidth x sourceHeight is fitted to by the shrink and zoom rules;
// false when it is drawn at its own size.
bool FittedSize(int sourceWidth, int sourceHeight, int W, int H, bool shrink, bool zoom, int& width, int& height);

}  // namespace plorvane
