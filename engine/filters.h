#pragma once

#include "engine/types.h"

namespace plorvane {

// A resampling kernel: the weight of a source pixel at signed distance x (in source pixels).
using TFilterKernel = float (*)(float x);

// The seven kernels, in single precision with the powers written as products (a*a, (a*a)*a),
// so that every build computes the same weights.
float BoxFilter(float x);
float TriangleFilter(float x);
float HermiteFilter(float x);
float BellFilter(float x);
float SplineFilter(float x);
float Lanczos3Filter(float x);
float MitchellFilter(float x);

// The kernel of a filter; throws EBitmapError for sfNONE, which has none.
TFilterKernel FilterKernel(TStretchFilter filter);

// The support radius a filter uses when the caller passes 0; 0 for sfNONE.
float DefaultFilterRadius(TStretchFilter filter);

}  // namespace plorvane
