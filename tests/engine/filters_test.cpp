/*
 * Tests the resampling kernels. For each filter it checks the default radius, the value at zero,
 * symmetry and zero weight outside the support. It then checks the Box boundary, the joins of the
 * piecewise kernels, how samples at whole pixels add up, and the signs of the Lanczos lobes.
 */
#include "engine/filters.h"

#include <gtest/gtest.h>

#include "engine/errors.h"

namespace plorvane {
namespace {

// The expected default radius of one filter and the value its kernel gives at zero.
struct KernelCase {
  TStretchFilter filter;
  float radius;
  float atZero;
};

constexpr KernelCase kKernels[] = {
    {sfBox, 0.5f, 1.0f},           {sfTriangle, 1.0f, 1.0f}, {sfHermite, 1.0f, 1.0f},           {sfBell, 1.5f, 0.75f},
    {sfSpline, 2.0f, 2.0f / 3.0f}, {sfLanczos3, 3.0f, 1.0f}, {sfMitchell, 2.0f, 16.0f / 18.0f},
};

TEST(Filters, DefaultRadiiAndCentresAndNothingBeyondTheSupport) {
  for (const KernelCase& k : kKernels) {
    SCOPED_TRACE(testing::Message() << "filter " << int{k.filter});
    const TFilterKernel f = FilterKernel(k.filter);
    // Exact equality is used because the radii are written as exact constants.
    EXPECT_EQ(DefaultFilterRadius(k.filter), k.radius);
    EXPECT_NEAR(f(0.0f), k.atZero, 1e-6f);
    for (float x : {0.1f, 0.4f, 0.9f, 1.3f, 2.2f}) EXPECT_EQ(f(x), f(-x)) << x;
    // Just outside the radius, one past it, and far beyond: every kernel must give exactly zero on
    // both sides.
    for (float x : {k.radius + 0.01f, k.radius + 1.0f, 10.0f}) {
      EXPECT_EQ(f(x), 0.0f) << x;
      EXPECT_EQ(f(-x), 0.0f) << x;
    }
  }
  // sfNONE has no kernel, so FilterKernel throws instead of returning one; a caller must handle
  // sfNONE before asking for a kernel.
  EXPECT_EQ(DefaultFilterRadius(sfNONE), 0.0f);
  EXPECT_THROW(FilterKernel(sfNONE), EBitmapError);
}

// The kernel is 1 at +0.5 but 0 at -0.5, so a sample lying exactly between two pixels counts for
// only one of them.
TEST(Filters, BoxIsHalfOpen) {
  EXPECT_EQ(BoxFilter(0.5f), 1.0f);
  EXPECT_EQ(BoxFilter(-0.5f), 0.0f);
  EXPECT_EQ(BoxFilter(-0.49f), 1.0f);
}

TEST(Filters, PiecesMeetAtTheirBoundaries) {
  EXPECT_NEAR(BellFilter(0.4999f), BellFilter(0.5f), 1e-3f);
  EXPECT_NEAR(BellFilter(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(SplineFilter(0.9999f), 1.0f / 6.0f, 1e-3f);
  EXPECT_NEAR(SplineFilter(1.0f), 1.0f / 6.0f, 1e-6f);
  EXPECT_NEAR(MitchellFilter(0.9999f), 1.0f / 18.0f, 1e-3f);
  EXPECT_NEAR(MitchellFilter(1.0f), 1.0f / 18.0f, 1e-6f);
  EXPECT_NEAR(HermiteFilter(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(TriangleFilter(0.25f), 0.75f, 1e-6f);
}

TEST(Filters, SamplesAtWholePixelsSumToOneWhereTheKernelInterpolates) {
  // Triangle, Hermite, Lanczos3: 1 at the centre, 0 at other whole pixels. Spline and Mitchell
  // spread over the neighbours (so they blur a picture kept at its size) but still sum to 1.
  for (TFilterKernel f : {TriangleFilter, HermiteFilter, Lanczos3Filter}) {
    EXPECT_NEAR(f(1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(f(2.0f), 0.0f, 1e-6f);
  }
  EXPECT_GT(SplineFilter(1.0f), 0.0f);
  EXPECT_GT(MitchellFilter(1.0f), 0.0f);
  // Steps j from -3 to 3 reach every sample within these kernels' radii of 2 or 1.5, so each sum
  // is the kernel's whole weight at that phase.
  for (TFilterKernel f : {SplineFilter, MitchellFilter, BellFilter}) {
    for (float offset : {0.0f, 0.25f, 0.5f}) {
      float sum = 0;
      for (int j = -3; j <= 3; ++j) sum += f(offset + static_cast<float>(j));
      EXPECT_NEAR(sum, 1.0f, 1e-5f) << offset;
    }
  }
}

TEST(Filters, LanczosLobesAreNegativeBetweenOneAndTwo) {
  EXPECT_LT(Lanczos3Filter(1.5f), 0.0f);
  EXPECT_GT(Lanczos3Filter(2.5f), 0.0f);
  // Lanczos3 at 0.5 is sinc(0.5)·sinc(0.5/3) = 0.63662 × 0.95493 ≈ 0.607927.
  EXPECT_NEAR(Lanczos3Filter(0.5f), 0.6079271f, 1e-6f);
}

}  // namespace
}  // namespace plorvane
