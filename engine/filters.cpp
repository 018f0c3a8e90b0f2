/*
 * Resampling kernels as functions of the signed distance x from a sample, and the mapping from a
 * stretch filter to its kernel and radius; each kernel is zero beyond the radius
 * DefaultFilterRadius gives it.
 */
#include "engine/filters.h"

#include <cmath>

#include "engine/errors.h"

namespace plorvane {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float Magnitude(float x) { return x < 0.0f ? -x : x; }

// sin(pi t) / (pi t) with pi as a float; the sine is taken in double and rounded once.
float Sinc(float t) {
  // Guards 0/0 at the centre, where the limit is 1.
  if (t == 0.0f) return 1.0f;
  const float p = kPi * t;
  return static_cast<float>(std::sin(static_cast<double>(p))) / p;
}

}  // namespace

// Half-open interval: a sample exactly halfway counts on one side only, at +0.5 but not at -0.5.
float BoxFilter(float x) { return (x > -0.5f && x <= 0.5f) ? 1.0f : 0.0f; }

float TriangleFilter(float x) {
  const float a = Magnitude(x);
  return a < 1.0f ? 1.0f - a : 0.0f;
}

float HermiteFilter(float x) {
  const float a = Magnitude(x);
  return a < 1.0f ? (2.0f * a - 3.0f) * (a * a) + 1.0f : 0.0f;
}

float BellFilter(float x) {
  const float a = Magnitude(x);
  if (a < 0.5f) return 0.75f - a * a;
  if (a < 1.5f) {
    const float t = a - 1.5f;
    // Both pieces meet at a=0.5: 0.75-0.25 = 0.5 and 0.5*(-1)^2 = 0.5.
    return 0.5f * (t * t);
  }
  return 0.0f;
}

float SplineFilter(float x) {
  const float a = Magnitude(x);
  // At a=1 this gives 0.5-1+2/3 = 1/6, matching the outer piece (2-1)^3/6.
  if (a < 1.0f) return 0.5f * ((a * a) * a) - a * a + 2.0f / 3.0f;
  if (a < 2.0f) {
    const float t = 2.0f - a;
    return ((t * t) * t) / 6.0f;
  }
  return 0.0f;
}

float Lanczos3Filter(float x) {
  const float a = Magnitude(x);
  return a < 3.0f ? Sinc(x) * Sinc(x / 3.0f) : 0.0f;
}

float MitchellFilter(float x) {
  const float a = Magnitude(x);
  // At a=0 the weight is (16/3)/6 ≈ 0.889, and both pieces give 1/18 at a=1.
  if (a < 1.0f) return (7.0f * ((a * a) * a) - 12.0f * (a * a) + 16.0f / 3.0f) / 6.0f;
  if (a < 2.0f) return ((-7.0f / 3.0f) * ((a * a) * a) + 12.0f * (a * a) - 20.0f * a + 32.0f / 3.0f) / 6.0f;
  return 0.0f;
}

TFilterKernel FilterKernel(TStretchFilter filter) {
  switch (filter) {
    case sfBox:
      return BoxFilter;
    case sfTriangle:
      return TriangleFilter;
    case sfHermite:
      return HermiteFilter;
    case sfBell:
      return BellFilter;
    case sfSpline:
      return SplineFilter;
    case sfLanczos3:
      return Lanczos3Filter;
    case sfMitchell:
      return MitchellFilter;
    case sfNONE:
      break;
  }
  // sfNONE has no kernel, so asking for one throws, while DefaultFilterRadius gives it 0.
  throw EBitmapError("The filter \"None\" has no resampling kernel");
}

float DefaultFilterRadius(TStretchFilter filter) {
  switch (filter) {
    case sfBox:
      return 0.5f;
    case sfTriangle:
    case sfHermite:
      return 1.0f;
    case sfBell:
      return 1.5f;
    case sfSpline:
    case sfMitchell:
      return 2.0f;
    case sfLanczos3:
      return 3.0f;
    case sfNONE:
      break;
  }
  return 0.0f;
}

}  // namespace plorvane
