/*
 * Tests the resampling engine against the plain reference in reference::ReferenceResample.
 * ComputeContributions turns a filter and two sizes into per-pixel weight lists, and the fast
 * passes and the per-instruction-set kernels must reproduce the reference pixel for pixel.
 * StretchBitmap, StretchFiltered, StretchGraphic, DrawCentered and the fitting helpers are then
 * checked for formats, palettes, flags and their nearest-neighbour fallback. The vector-level
 * tests change the level with UseVectorLevel, which stays in force for later calls, so each one
 * puts back the level it found before it ends. All test pictures are built from fixed seeds, so
 * every run sees the same pixels.
 */
#include "engine/resample.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/errors.h"
#include "engine/resample_kernels.h"
#include "engine/resample_passes.h"
#include "engine/resample_reference.h"
#include "engine/types.h"

namespace plorvane {
namespace {

// Every filter except sfNONE. The concurrency test picks kFilters[i + 2], so its four pictures use
// Hermite, Bell, Spline and Lanczos3.
constexpr TStretchFilter kFilters[] = {sfBox, sfTriangle, sfHermite, sfBell, sfSpline, sfLanczos3, sfMitchell};

// Fills every byte of each row's stride, padding and alpha bytes included, so the same seed always
// gives the same bitmap in any pixel format.
TBitmap RandomBitmap(int width, int height, TPixelFormat format, unsigned seed) {
  std::mt19937 random(seed);
  TBitmap bitmap(width, height, format);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    for (size_t i = 0; i < bitmap.Stride(); ++i) row[i] = static_cast<uint8_t>(random());
  }
  return bitmap;
}

// Mostly smooth content with a few hard edges, closer to real masks than noise.
TBitmap BlobMask(int width, int height, unsigned seed) {
  // A white disc on a black 1-bit mask. Centre and radius come from the seed, and the radius runs
  // from 1 up to the longer side, so the disc can be a single pixel or can run past the edges.
  std::mt19937 random(seed);
  TBitmap mask(width, height, pf1bit);
  const int cx = static_cast<int>(random() % static_cast<unsigned>(width));
  const int cy = static_cast<int>(random() % static_cast<unsigned>(height));
  const int r = 1 + static_cast<int>(random() % static_cast<unsigned>(std::max(width, height)));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) mask.SetCanvasPixel(x, y, clWhite);
    }
  }
  return mask;
}

// Random colours in bands of rows between bands of black rows, whose zero samples the passes
// skip: sums next to a band take the band's rows out, sums inside it are zero.
TBitmap BandedBitmap(int width, int height, unsigned seed) {
  // The row pattern repeats every 23 rows: rows 0 to 10 are zeroed and rows 11 to 22 keep their
  // random bytes.
  TBitmap bitmap = RandomBitmap(width, height, pf24bit, seed);
  for (int y = 0; y < height; ++y) {
    if (y % 23 < 11) std::fill_n(bitmap.ScanLine(y), bitmap.Stride(), uint8_t{0});
  }
  return bitmap;
}

// Flat rectangles of random colours and sizes over a flat ground, as a drawing has: long runs of
// one colour whose ends fall anywhere under the windows.
TBitmap PatchBitmap(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  TBitmap bitmap(width, height, pf24bit);
  // The ground colour that the 40 patches are drawn over.
  bitmap.Fill(RGBColor(30, 200, 90));
  for (int patch = 0; patch < 40; ++patch) {
    const int left = static_cast<int>(random() % static_cast<unsigned>(width));
    const int top = static_cast<int>(random() % static_cast<unsigned>(height));
    // Patches are 1 to 60 rows high and 1 to 90 columns wide, cut off at the bitmap's bottom and
    // right edges.
    const int bottom = std::min(height, top + 1 + static_cast<int>(random() % 60));
    const int right = std::min(width, left + 1 + static_cast<int>(random() % 90));
    // Only the low 24 bits are kept, so each patch gets a plain RGB colour.
    const auto colour = static_cast<TColor>(random() & 0xFFFFFFu);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        bitmap.SetCanvasPixel(x, y, colour);
      }
    }
  }
  return bitmap;
}

// Pixels compared by colour (and, for 32-bit bitmaps, the alpha byte as well).
void ExpectSamePixels(const TBitmap& expected, const TBitmap& actual) {
  // These are ASSERTs, so the first mismatch ends the comparison (it returns from this helper, not
  // from the calling test).
  ASSERT_EQ(expected.Width(), actual.Width());
  ASSERT_EQ(expected.Height(), actual.Height());
  ASSERT_EQ(expected.PixelFormat(), actual.PixelFormat());
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      ASSERT_EQ(expected.GetCanvasPixel(x, y), actual.GetCanvasPixel(x, y)) << "at " << x << "," << y;
      if (expected.PixelFormat() == pf32bit) {
        ASSERT_EQ(expected.ScanLine(y)[4 * x + 3], actual.ScanLine(y)[4 * x + 3]);
      }
    }
  }
}

TEST(ComputeContributions, ReducingWithBoxMirrorsBothEdges) {
  // Halving 64 to 32 with the box filter. Every weight is 126. Out-of-range neighbours are
  // mirrored: pixel -1 becomes 1 in the first list, and pixel 64 becomes 63 in the last one, so
  // the edge lists have three contributors while inner lists such as lists[1] have two.
  const auto lists = ComputeContributions(sfBox, 0.5f, 64, 32);
  ASSERT_EQ(lists.size(), 32u);
  EXPECT_EQ(lists[0], (std::vector<TContributor>{{1, 126}, {0, 126}, {1, 126}}));
  EXPECT_EQ(lists[1], (std::vector<TContributor>{{2, 126}, {3, 126}}));
  EXPECT_EQ(lists[31], (std::vector<TContributor>{{62, 126}, {63, 126}, {63, 126}}));
}

TEST(ComputeContributions, EnlargingWithTriangle) {
  // Weights are fixed-point with 256 standing for one whole pixel. An edge target pixel takes its
  // source pixel alone at 256, and inner pairs also add up to 256 (132 + 124, 8 + 248).
  const auto lists = ComputeContributions(sfTriangle, 1.0f, 16, 32);
  ASSERT_EQ(lists.size(), 32u);
  EXPECT_EQ(lists[0], (std::vector<TContributor>{{0, 256}}));
  EXPECT_EQ(lists[1], (std::vector<TContributor>{{0, 132}, {1, 124}}));
  EXPECT_EQ(lists[2], (std::vector<TContributor>{{0, 8}, {1, 248}}));
  EXPECT_EQ(lists[31], (std::vector<TContributor>{{15, 256}}));
}

TEST(ComputeContributions, IndicesOutsideANarrowSourceAreClampedIntoIt) {
  // A 2-pixel source is narrower than the Lanczos support: mirroring alone leaves indices outside.
  for (const auto& list : ComputeContributions(sfLanczos3, 0, 2, 9)) {
    for (const TContributor& c : list) {
      EXPECT_GE(c.Pixel, 0);
      EXPECT_LE(c.Pixel, 1);
    }
  }
}

TEST(ComputeContributions, ZeroRadiusIsTheDefaultAndLargerRadiiAddNothing) {
  for (TStretchFilter filter : kFilters) {
    const auto defaults = ComputeContributions(filter, DefaultFilterRadius(filter), 50, 13);
    // A radius of 0 must give exactly the lists of the filter's default radius.
    EXPECT_EQ(ComputeContributions(filter, 0, 50, 13), defaults);
    // A radius of 1000 must give the same lists as a radius of 3, for every filter.
    EXPECT_EQ(ComputeContributions(filter, 1000.0f, 50, 13), ComputeContributions(filter, 3.0f, 50, 13));
  }
}

TEST(ComputeContributions, RefusesSizesWithoutAScale) {
  // A target of 1 from a source of 10, an empty source, and the sfNONE filter all throw
  // EBitmapError. A 1-to-1 size still yields one list.
  EXPECT_THROW(ComputeContributions(sfBox, 0, 10, 1), EBitmapError);
  EXPECT_THROW(ComputeContributions(sfBox, 0, 0, 4), EBitmapError);
  EXPECT_THROW(ComputeContributions(sfNONE, 0, 4, 8), EBitmapError);
  EXPECT_EQ(ComputeContributions(sfBox, 0, 1, 1).size(), 1u);
}

TEST(NormalizeSum, DividesExactlyLikeTruncatingDivisionForEveryWeightSum) {
  std::mt19937 random(7);
  // The largest sum the fast division is tested for; MakeDivisor's precomputed divisor must agree
  // with plain division on all sums up to it.
  constexpr int32_t kLimit = (1 << resample_passes::kSumBits) - 1;
  int64_t mismatches = 0;
  for (int32_t d = -32767; d <= 32767; ++d) {
    if (d == 0) continue;
    const resample_passes::TDivisor divisor = resample_passes::MakeDivisor(d);
    const int32_t m = d < 0 ? -d : d;
    // k is drawn from 0 to kLimit / m, so k * m never exceeds kLimit. The probe values sit on both
    // sides of the multiples where the quotient crosses 0, 1, 255 and 256, where clamping and
    // rounding could go wrong.
    const int32_t k = static_cast<int32_t>(random() % static_cast<uint32_t>(kLimit / m + 1));
    for (int32_t n : {0, 1, m - 1, m, m + 1, 255 * m - 1, 255 * m, 256 * m - 1, 256 * m, k * m - 1, k * m,
                      std::min(k * m + 1, kLimit), kLimit}) {
      for (int32_t sum : {n, -n}) {
        // ChannelValue is truncating division followed by clamping to 0..255. Each sum is also
        // tried negated, because weight sums of either sign must behave the same as plain
        // division.
        mismatches += resample_passes::NormalizeSum(sum, d, divisor) != reference::ChannelValue(sum, d);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // With a weight sum of 0, ChannelValue reads the sum as unsigned and shifts it right by 8. For
  // example 256 * 200 + 255 gives 200. Both -1 and -256 turn into 16777215 and clamp to 255.
  const resample_passes::TDivisor none = resample_passes::MakeDivisor(0);
  for (int32_t sum : {0, 255, 256 * 200 + 255, 1 << 20, -1, -256}) {
    EXPECT_EQ(resample_passes::NormalizeSum(sum, 0, none), reference::ChannelValue(sum, 0)) << sum;
  }
}

// The fast passes against the plain reference: reducing, enlarging, mixed axes, same size and
// sources narrower than the filter support.
using SizeCase = std::tuple<int, int, int, int>;
class ResampleMatchesReference : public testing::TestWithParam<SizeCase> {};

TEST_P(ResampleMatchesReference, ForEveryFilter) {
  // The parameters are the source width and height, then the target width and height.
  const auto [sw, sh, dw, dh] = GetParam();
  // The seed is taken from the sizes, so each case gets its own picture while staying repeatable.
  const TBitmap source = RandomBitmap(sw, sh, pf32bit, static_cast<unsigned>(sw * 131 + sh * 7 + dw));
  for (TStretchFilter filter : kFilters) {
    SCOPED_TRACE(testing::Message() << "filter " << int{filter});
    TBitmap expected(dw, dh, pf32bit);
    reference::ReferenceResample(filter, 0, source, expected);
    TBitmap actual(dw, dh, pf32bit);
    // The engine and the reference both write into a fresh 32-bit target of the same size with the
    // default radius, so the results must match in every byte, alpha included.
    ResampleBitmap(filter, 0, source, actual);
    ExpectSamePixels(expected, actual);
  }
}

// The cases cover reducing, enlarging, one axis up with the other down (40x6 to 13x17, 9x50 to
// 31x4), equal sizes, a 2x2 source narrower than any filter support, and sources one pixel wide.
INSTANTIATE_TEST_SUITE_P(Sizes, ResampleMatchesReference,
                         testing::Values(SizeCase{64, 48, 32, 24}, SizeCase{37, 29, 16, 11}, SizeCase{300, 200, 17, 13},
                                         SizeCase{5, 7, 23, 19}, SizeCase{16, 16, 255, 255}, SizeCase{40, 6, 13, 17},
                                         SizeCase{9, 50, 31, 4}, SizeCase{20, 20, 20, 20}, SizeCase{2, 2, 9, 9},
                                         SizeCase{1, 5, 4, 8}, SizeCase{1, 3, 1, 7}, SizeCase{300, 9, 20, 4},
                                         SizeCase{150, 2, 30, 3}));

// Every instruction set the processor runs (plain, SSE2, AVX2, AVX-512) against the reference,
// colour and mask, with windows and rows long and short enough for every loop tail; and the
// pictures made together in one pass equal the ones made one by one.
TEST(ResampleVectorLevels, EveryLevelMatchesTheReferenceAndSharedPassesMatchSingleOnes) {
  // The level in force before the test, put back at the end.
  const resample_passes::TVectorLevel widest = resample_passes::CurrentVectorLevel();
  // A mask with one transparent pixel, as a photo keyed by its corner has.
  TBitmap corner(203, 157, pf1bit);
  // Only pixel (0,0) is white; every other sample of the mask is zero.
  corner.SetCanvasPixel(0, 0, clWhite);
  // Rows of zero samples but one, inside a later block of samples or in the last few of the row.
  TBitmap dots(203, 157, pf1bit);
  // The second dot is in column 202, the last column of the 203-wide mask, so it lands in the last
  // few samples of its row.
  dots.SetCanvasPixel(150, 60, clWhite);
  dots.SetCanvasPixel(202, 61, clWhite);
  // One reduction to a single small size, reductions to sizes of both axes, an enlargement, and
  // 203x157, which is the source size itself.
  const std::vector<TSize> sizes = {{256, 256}, {48, 48}, {17, 3}, {5, 40}, {203, 157}, {101, 77}};
  for (resample_passes::TVectorLevel level : resample_passes::AvailableVectorLevels()) {
    SCOPED_TRACE(resample_passes::VectorLevelName(level));
    resample_passes::UseVectorLevel(level);
    // Each tuple pairs a filter with a colour picture and a mask. The bitmaps are built anew for
    // each tuple from fixed seeds.
    for (auto [filter, colour, mask] :
         {std::tuple{sfBox, RandomBitmap(203, 157, pf24bit, 41), BlobMask(203, 157, 42)},
          std::tuple{sfLanczos3, RandomBitmap(203, 157, pf24bit, 41), BlobMask(203, 157, 42)},
          std::tuple{sfMitchell, RandomBitmap(203, 157, pf24bit, 41), BlobMask(203, 157, 42)},
          std::tuple{sfLanczos3, BandedBitmap(203, 157, 43), corner},
          std::tuple{sfBell, BandedBitmap(203, 157, 44), corner},
          std::tuple{sfLanczos3, BandedBitmap(203, 157, 49), dots},
          std::tuple{sfLanczos3, PatchBitmap(203, 157, 45), BlobMask(203, 157, 46)},
          std::tuple{sfMitchell, PatchBitmap(203, 157, 47), BlobMask(203, 157, 48)}}) {
      // StretchedBitmaps makes every size from one source in a single call. Each result must equal
      // a separate reference resample to that size.
      const std::vector<TBitmap> shared = StretchedBitmaps(sizes, filter, colour);
      const std::vector<TBitmap> sharedMasks = StretchedBitmaps(sizes, filter, mask);
      for (size_t i = 0; i < sizes.size(); ++i) {
        TBitmap expected(sizes[i].cx, sizes[i].cy, pf32bit);
        reference::ReferenceResample(filter, 0, colour, expected);
        // The results come back in the source's format, so the 32-bit reference is turned into 24
        // bits before the comparison.
        expected.SetPixelFormat(pf24bit);
        ExpectSamePixels(expected, shared[i]);
        // ReferenceStretch turns its result back into the mask's own 1-bit format.
        ExpectSamePixels(reference::ReferenceStretch(mask, sizes[i].cx, sizes[i].cy, filter), sharedMasks[i]);
      }
    }
  }
  resample_passes::UseVectorLevel(widest);
  // Plain is always the first level offered, whatever the processor supports.
  EXPECT_EQ(resample_passes::AvailableVectorLevels().front(), resample_passes::TVectorLevel::Plain);
}

// Strong reductions only, whose horizontal passes all take samples as bytes: the rows of 24- and 32-bit
// sources are then read as bytes. Against the reference on every level, with rows of zero samples
// but one (inside a block of the zero check or in its last few samples) and rows with runs.
TEST(ResampleVectorLevels, SourcesReadAsBytesMatchTheReference) {
  const std::vector<TSize> sizes = {{48, 48}, {17, 3}, {5, 40}, {31, 29}};
  // (The horizontal passes decide; the vertical ones take what the horizontal ones made.)
  for (const TSize& size : sizes) {
    // This checks the premise of the test: for each size, the horizontal weight table has byte
    // weights (non-empty SmallWeights), so the byte path really runs.
    EXPECT_FALSE(
        resample_passes::BuildWeightTable(ComputeContributions(sfLanczos3, 0, 203, size.cx)).SmallWeights.empty());
  }
  TBitmap dots = BandedBitmap(203, 157, 51);
  // Rows 0 and 1 lie in the first black band. Each gets one small non-zero sample, one in the
  // middle of the row and one in its last pixel.
  dots.SetCanvasPixel(150, 0, RGBColor(0, 9, 0));
  dots.SetCanvasPixel(202, 1, RGBColor(0, 0, 9));
  TBitmap patches = PatchBitmap(203, 157, 52);
  // A 32-bit copy of a patch picture, so that runs of alike samples also occur in four-byte
  // pixels.
  patches.SetPixelFormat(pf32bit);
  const resample_passes::TVectorLevel widest = resample_passes::CurrentVectorLevel();
  for (resample_passes::TVectorLevel level : resample_passes::AvailableVectorLevels()) {
    SCOPED_TRACE(resample_passes::VectorLevelName(level));
    resample_passes::UseVectorLevel(level);
    for (const TBitmap& source : {RandomBitmap(203, 157, pf24bit, 53), RandomBitmap(203, 157, pf32bit, 54), dots,
                                  PatchBitmap(203, 157, 55), patches}) {
      const std::vector<TBitmap> shared = StretchedBitmaps(sizes, sfLanczos3, source);
      for (size_t i = 0; i < sizes.size(); ++i) {
        TBitmap expected(sizes[i].cx, sizes[i].cy, pf32bit);
        reference::ReferenceResample(sfLanczos3, 0, source, expected);
        // The reference result is turned into the format of each source, 24 or 32 bits, to match
        // what StretchedBitmaps returns.
        expected.SetPixelFormat(source.PixelFormat());
        ExpectSamePixels(expected, shared[i]);
      }
    }
  }
  resample_passes::UseVectorLevel(widest);
}

// The kernels of every level against the plain ones on weight tables a filter seldom makes:
// weight sums of 0 and below 0, sums far past 255, empty windows, windows of every length and
// a count of windows that fills no group, with weights that fit in a byte and weights that do
// not; with and without change bits (runs of alike samples).
// And the unpacking of blue-green-red rows of every length (also into bytes, from pixels of three
// and of four bytes), nothing written past the row, and the
// division of rows of sums by weight sums of either sign and 0.
TEST(ResampleVectorLevels, KernelsMatchThePlainOnesOnUnusualWeights) {
  // Two weight tables are built: one with weights up to 300, whose SmallWeights stays empty, and
  // one with weights up to 127, which gets byte weights. Every level must then match the Plain
  // level on both tables.
  std::mt19937 random(5);
  constexpr int kWidth = 700;
  // Weights of the size enlarging makes, and weights that fit in a byte (as strong reductions make).
  std::vector<resample_passes::TWeightTable> tables;
  for (int bound : {300, 127}) {
    std::vector<std::vector<TContributor>> lists;
    for (int i = 0; i < 37; ++i) {
      std::vector<TContributor>& list = lists.emplace_back();
      // Windows 4, 13, 22 and 31 stay empty.
      if (i % 9 == 4) continue;  // no contributor at all
      const int first = static_cast<int>(random() % 300);
      // One window longer than any a byte can count.
      const int length = i == 0 ? 290 : 1 + static_cast<int>(random() % 75);
      const int spread = i == 0 ? 50 : bound;
      int sum = 0;
      for (int k = 0; k < length; ++k) {
        // Weights are uniform in -spread..spread, so they come in both signs.
        const int weight = static_cast<int>(random() % static_cast<unsigned>(2 * spread + 1)) - spread;
        list.push_back({first + k, weight});
        sum += weight;
      }
      // A weight sum of 0, or one below 0, reached by a few more contributors.
      const int wanted = i % 5 == 1 ? 0 : -1 - static_cast<int>(random() % 400);
      for (int k = length; i % 5 <= 2 && i % 5 >= 1 && sum != wanted; ++k) {
        // Contributors are added with weights clamped to the bound until the sum hits its target.
        // For example, a sum of 350 with a target of 0 and a bound of 127 adds -127, -127 and then
        // -96.
        const int weight = std::clamp(wanted - sum, -bound, bound);
        list.push_back({first + k, weight});
        sum += weight;
      }
    }
    tables.push_back(resample_passes::BuildWeightTable(lists));
  }
  EXPECT_TRUE(tables[0].SmallWeights.empty());
  EXPECT_FALSE(tables[1].SmallWeights.empty());
  // Sample planes must reach past the furthest index any table reads, and past kWidth for
  // RowChanges. The 64 extra samples leave room beyond that.
  const int reach = std::max({tables[0].Reach, tables[1].Reach, tables[1].SmallReach, kWidth});
  std::vector<int16_t> samples(3 * static_cast<size_t>(reach + 64));
  for (size_t i = 0; i < samples.size(); ++i) {
    // Runs of one value every now and then, so that some windows lie over alike samples.
    samples[i] = (i / 40) % 3 == 0 ? int16_t{200} : static_cast<int16_t>(random() % 256);
  }
  // The same values as bytes; they all lie in 0..255, so nothing is lost.
  const std::vector<uint8_t> bytes(samples.begin(), samples.end());
  const size_t stride = samples.size() / 3;
  const int16_t* planes[3] = {samples.data(), samples.data() + stride, samples.data() + 2 * stride};
  const uint8_t* bytePlanes[3] = {bytes.data(), bytes.data() + stride, bytes.data() + 2 * stride};
  // One bit per sample. For 700 samples this gives 11 words of 64 bits.
  std::vector<uint64_t> changes(kWidth / 64 + 1);
  // Both tables were built from 37 lists, so they have the same number of windows.
  const size_t windows = tables[0].Windows.size();
  // The output planes are padded to a multiple of 8 (37 becomes 40), and each is prefilled with
  // -1. Only the first `windows` values are compared.
  const size_t outLength = (windows + 7) / 8 * 8;
  // Runs the one- or three-channel row kernel of the current level on `table`, giving it both the
  // 16-bit and the byte sample planes and optional change bits. It returns the values of the
  // channels used, one after another.
  const auto run = [&](const resample_passes::TWeightTable& table, bool threeChannels, const uint64_t* bits) {
    std::vector<int16_t> out(3 * outLength, -1);
    int16_t* outPlanes[3] = {out.data(), out.data() + outLength, out.data() + 2 * outLength};
    const resample_passes::TPassKernels& kernels = resample_passes::PassKernels();
    (threeChannels ? kernels.HorizontalRow3 : kernels.HorizontalRow1)(table, planes, bytePlanes, bits, outPlanes);
    std::vector<int16_t> values;
    for (int c = 0; c < (threeChannels ? 3 : 1); ++c) values.insert(values.end(), outPlanes[c], outPlanes[c] + windows);
    return values;
  };
  // The row pattern i * 7 + i / 3 is cut to a byte. Each plane has 40 slots past `width` that
  // start as -1, so a level that writes past the row gives a different result from the Plain one.
  const auto unpack = [&](int width) {
    std::vector<uint8_t> row(3 * static_cast<size_t>(width));
    for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(i * 7 + i / 3);
    std::vector<int16_t> out(3 * static_cast<size_t>(width + 40), -1);
    const size_t length = static_cast<size_t>(width + 40);
    resample_passes::PassKernels().UnpackBgr(row.data(), width, out.data(), out.data() + length,
                                             out.data() + 2 * length);
    return out;
  };
  // The byte unpacking reads pixels of 3 or 4 bytes. Its planes are prefilled with 0xEE, so bytes
  // that are left alone stay visible in the comparison.
  const auto unpackBytes = [&](int width, int pixelBytes) {
    std::vector<uint8_t> row(static_cast<size_t>(pixelBytes * width));
    for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(i * 7 + i / 3);
    const size_t length = static_cast<size_t>(width + 40);
    std::vector<uint8_t> out(3 * length, 0xEE);
    resample_passes::UnpackBgrBytes(row.data(), width, pixelBytes, out.data(), out.data() + length,
                                    out.data() + 2 * length);
    return out;
  };
  std::vector<int32_t> sums;
  for (int32_t n : {0, 1, -1, 255, 256, 65535, -65536, 1 << 22, -(1 << 22), 8388607}) sums.push_back(n);
  // Ten edge values, then random sums in -2^23..2^23-1. The loop stops at 64 entries, which is
  // both a multiple of 8 and at least 64.
  while (sums.size() % 8 != 0 || sums.size() < 64)
    sums.push_back(static_cast<int32_t>(random() % (1u << 24)) - (1 << 23));
  // Normalises the same row of sums by weight sums of 0, of both signs, around 256 and up to
  // 32767. The results are joined into one vector.
  const auto normalize = [&] {
    std::vector<uint8_t> values;
    for (int32_t weightSum : {0, 1, -1, 255, 256, 257, -300, 32767}) {
      std::vector<uint8_t> row(sums.size());
      resample_passes::PassKernels().NormalizeRow(sums.data(), sums.size(), weightSum,
                                                  resample_passes::MakeDivisor(weightSum), row.data());
      values.insert(values.end(), row.begin(), row.end());
    }
    return values;
  };
  // Two rows at once through the byte table: the second row the first one's samples backwards.
  const std::vector<uint8_t> reversed(bytes.rbegin(), bytes.rend());
  // The plane pointers use the same offsets into the reversed buffer, which gives the second row
  // samples that differ from the first.
  const uint8_t* reversedPlanes[3] = {reversed.data(), reversed.data() + stride, reversed.data() + 2 * stride};
  // The pair kernels take two rows at once through the byte table tables[1]. Their outputs are
  // joined first row then second row, the same order runSingles uses.
  const auto runPair = [&](bool threeChannels) {
    std::vector<int16_t> out(6 * outLength, -1);
    int16_t* firstOut[3] = {out.data(), out.data() + outLength, out.data() + 2 * outLength};
    int16_t* secondOut[3] = {out.data() + 3 * outLength, out.data() + 4 * outLength, out.data() + 5 * outLength};
    const resample_passes::TPassKernels& kernels = resample_passes::PassKernels();
    (threeChannels ? kernels.HorizontalPair3 : kernels.HorizontalPair1)(tables[1], bytePlanes, reversedPlanes, firstOut,
                                                                        secondOut);
    std::vector<int16_t> values;
    for (int16_t* const* outPlanes : {firstOut, secondOut}) {
      for (int c = 0; c < (threeChannels ? 3 : 1); ++c)
        values.insert(values.end(), outPlanes[c], outPlanes[c] + windows);
    }
    return values;
  };
  // The expected pair result comes from two single-row runs without change bits: the samples
  // forwards, then the samples backwards, each with its matching byte planes.
  const auto runSingles = [&](bool threeChannels) {
    std::vector<int16_t> values = run(tables[1], threeChannels, nullptr);
    const std::vector<int16_t> samplesBackwards(samples.rbegin(), samples.rend());
    const int16_t* backwardPlanes[3] = {samplesBackwards.data(), samplesBackwards.data() + stride,
                                        samplesBackwards.data() + 2 * stride};
    std::vector<int16_t> out(3 * outLength, -1);
    int16_t* outPlanes[3] = {out.data(), out.data() + outLength, out.data() + 2 * outLength};
    const resample_passes::TPassKernels& kernels = resample_passes::PassKernels();
    (threeChannels ? kernels.HorizontalRow3 : kernels.HorizontalRow1)(tables[1], backwardPlanes, reversedPlanes,
                                                                      nullptr, outPlanes);
    for (int c = 0; c < (threeChannels ? 3 : 1); ++c) values.insert(values.end(), outPlanes[c], outPlanes[c] + windows);
    return values;
  };

  const resample_passes::TVectorLevel widest = resample_passes::CurrentVectorLevel();
  // All expected values are computed once at the Plain level and then reused as the standard for
  // every level.
  resample_passes::UseVectorLevel(resample_passes::TVectorLevel::Plain);
  const std::vector<uint8_t> normalized = normalize();
  const std::vector<int16_t> pairExpected[2] = {runSingles(false), runSingles(true)};
  // The change bits come from the Plain RowChanges and are the same for every level, so each row
  // kernel gets the same bits at every level.
  resample_passes::PassKernels().RowChanges(planes, 3, kWidth, changes.data());
  const std::array<const uint64_t*, 2> bitChoices = {nullptr, changes.data()};
  std::vector<std::vector<int16_t>> expected;
  for (const resample_passes::TWeightTable& table : tables) {
    for (bool threeChannels : {false, true}) {
      // The expected values are stored as table, then channel count, then bits. The loop below
      // reads them back in the same order through `next`.
      for (const uint64_t* bits : bitChoices) expected.push_back(run(table, threeChannels, bits));
    }
  }
  // The widths lie around 16, 32 and 64, with 0 and 203 added, so the vector bodies and every
  // length of loop tail all run.
  const std::vector<int> widths = {0, 1, 15, 16, 31, 32, 33, 64, 95, 203};
  std::vector<std::vector<int16_t>> unpacked;
  std::vector<std::vector<uint8_t>> unpackedBytes[2];
  for (int width : widths) {
    unpacked.push_back(unpack(width));
    for (int pixelBytes : {3, 4}) unpackedBytes[pixelBytes - 3].push_back(unpackBytes(width, pixelBytes));
  }
  for (resample_passes::TVectorLevel level : resample_passes::AvailableVectorLevels()) {
    SCOPED_TRACE(resample_passes::VectorLevelName(level));
    resample_passes::UseVectorLevel(level);
    size_t next = 0;
    for (const resample_passes::TWeightTable& table : tables) {
      for (bool threeChannels : {false, true}) {
        for (const uint64_t* bits : bitChoices) {
          EXPECT_EQ(run(table, threeChannels, bits), expected[next++])
              << "table " << (&table - tables.data()) << ", channels " << (threeChannels ? 3 : 1) << ", runs "
              << (bits != nullptr);
        }
      }
    }
    // A level without pair kernels leaves HorizontalPair3 null, and then the pair comparison is
    // skipped.
    if (resample_passes::PassKernels().HorizontalPair3 != nullptr) {
      EXPECT_EQ(runPair(false), pairExpected[0]) << "two rows, one channel";
      EXPECT_EQ(runPair(true), pairExpected[1]) << "two rows, three channels";
    }
    for (size_t i = 0; i < widths.size(); ++i) {
      EXPECT_EQ(unpack(widths[i]), unpacked[i]) << "width " << widths[i];
      for (int pixelBytes : {3, 4}) {
        EXPECT_EQ(unpackBytes(widths[i], pixelBytes), unpackedBytes[pixelBytes - 3][i])
            << "width " << widths[i] << ", " << pixelBytes << " bytes a pixel, as bytes";
      }
    }
    EXPECT_EQ(normalize(), normalized);
  }
  resample_passes::UseVectorLevel(widest);
  // The tables hold what the kernels are tried on.
  for (const resample_passes::TWeightTable& table : tables) {
    // Checks that the random tables really contain the unusual windows: empty ones, non-empty ones
    // with a weight sum of 0, negative sums, and window 0 with more than 256 contributors.
    const auto has = [&](auto predicate) { return std::any_of(table.Windows.begin(), table.Windows.end(), predicate); };
    EXPECT_TRUE(has([](const auto& w) { return w.Count == 0; }));
    EXPECT_TRUE(has([](const auto& w) { return w.Count > 0 && w.WeightSum == 0; }));
    EXPECT_TRUE(has([](const auto& w) { return w.WeightSum < 0; }));
    EXPECT_TRUE(has([](const auto& w) { return w.Count > 256; }));
  }
}

TEST(StretchBitmap, MatchesTheReferenceInEveryPixelFormat) {
  for (TPixelFormat format : {pf24bit, pf32bit, pf8bit, pf4bit, pf16bit}) {
    SCOPED_TRACE(testing::Message() << "format " << int{format});
    // The seed varies with the pixel format's value, so each format gets its own picture.
    TBitmap bitmap = RandomBitmap(45, 33, format, 11u + format);
    // ReferenceStretch resamples through 32 bits and converts back to the source's format, which
    // StretchBitmap must also keep when it works in place.
    const TBitmap expected = reference::ReferenceStretch(bitmap, 24, 40, sfLanczos3);
    StretchBitmap(24, 40, sfLanczos3, bitmap);
    ExpectSamePixels(expected, bitmap);
  }
}

TEST(StretchBitmap, MaskTakesTheOneChannelPathWithTheSameResult) {
  int masks = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    for (TStretchFilter filter : {sfBox, sfTriangle, sfLanczos3, sfMitchell}) {
      for (auto [w, h] : {std::pair{77, 61}, std::pair{16, 16}, std::pair{255, 9}}) {
        // Odd seeds use disc masks and even seeds use random bits, for a mix of smooth content and
        // noise.
        TBitmap mask = seed % 2 ? BlobMask(70, 50, seed) : RandomBitmap(70, 50, pf1bit, seed);
        const TBitmap expected = reference::ReferenceStretch(mask, w, h, filter);
        StretchBitmap(w, h, filter, mask);
        ExpectSamePixels(expected, mask);
        ++masks;
      }
    }
  }
  // 6 seeds, 4 filters and 3 sizes make 72 cases.
  EXPECT_EQ(masks, 72);

  // A mask resampled into a colour bitmap: the one channel fills red, green and blue.
  const TBitmap mask = BlobMask(70, 50, 9);
  TBitmap expected(30, 20, pf32bit);
  reference::ReferenceResample(sfHermite, 0, mask, expected);
  expected.SetPixelFormat(pf24bit);
  TBitmap colour(1, 1, pf24bit);
  // The target starts as a 1x1 24-bit bitmap. It takes the requested 30x20 size and stays 24-bit,
  // with the mask's one channel copied into blue, green and red as in the reference.
  StretchFiltered(30, 20, sfHermite, 0, mask, colour);
  ExpectSamePixels(expected, colour);
}

TEST(StretchBitmap, MaskWithInvertedGrayPaletteReturnsToTheStandardPalette) {
  TBitmap mask = BlobMask(43, 30, 3);
  // Index 0 is white and index 1 is black, the reverse of the standard order.
  mask.SetPalette({{255, 255, 255, 0}, {0, 0, 0, 0}});
  // Rows of black only (index 1 everywhere), and rows whose last three pixels alone are white.
  for (int y = 0; y < 8; ++y) std::fill_n(mask.ScanLine(y), mask.Stride(), uint8_t{0xFF});
  for (int y = 3; y < 8; ++y) mask.FillRect(40, y, 3, 1, clWhite);
  const TBitmap expected = reference::ReferenceStretch(mask, 21, 17, sfTriangle);
  StretchBitmap(21, 17, sfTriangle, mask);
  ExpectSamePixels(expected, mask);
  // After the stretch, the mask has the standard monochrome palette in place of the inverted one.
  EXPECT_EQ(mask.Palette(), MonochromePalette());
}

TEST(StretchBitmap, OpaqueMaskStaysBlackAndColouredOneBitPicturesUseAllChannels) {
  TBitmap opaque(50, 40, pf1bit);
  // A fresh 1-bit bitmap has no white pixel, and after stretching it must still equal a fresh
  // 16x16 1-bit bitmap.
  StretchBitmap(16, 16, sfLanczos3, opaque);
  ExpectSamePixels(TBitmap(16, 16, pf1bit), opaque);

  TBitmap coloured = BlobMask(50, 40, 5);
  // A two-entry palette whose colours are not black and white, so every channel counts and the
  // reference result must still be matched.
  coloured.SetPalette({{0, 0, 200, 0}, {255, 255, 0, 0}});
  const TBitmap expected = reference::ReferenceStretch(coloured, 16, 16, sfLanczos3);
  StretchBitmap(16, 16, sfLanczos3, coloured);
  ExpectSamePixels(expected, coloured);
}

TEST(StretchBitmap, SameSizeLanczosAndBoxReproduceThePicture) {
  const TBitmap source = RandomBitmap(31, 23, pf24bit, 5);
  for (TStretchFilter filter : {sfLanczos3, sfBox}) {
    TBitmap bitmap = source;
    // At equal sizes, Lanczos3 and the box filter must give back every pixel unchanged.
    StretchBitmap(31, 23, filter, bitmap);
    ExpectSamePixels(source, bitmap);
  }
  TBitmap blurred = source;
  // The spline filter blurs even at equal size; for this seed, pixel (10,10) changes.
  StretchBitmap(31, 23, sfSpline, blurred);
  EXPECT_NE(blurred.GetCanvasPixel(10, 10), source.GetCanvasPixel(10, 10));
}

TEST(StretchBitmap, LanczosOvershootIsClampedNotWrapped) {
  // A hard step from black to white rings on both sides with Lanczos; the ringing past white or
  // below black must end at 255 and 0.
  TBitmap step(8, 4, pf24bit);
  // Columns 4 to 7 are white and 0 to 3 black. A five-fold enlargement to 40 puts the step around
  // column 20.
  step.FillRect(4, 0, 4, 4, clWhite);
  StretchBitmap(40, 4, sfLanczos3, step);
  int clampedWhite = 0;
  for (int x = 0; x < 40; ++x) {
    const uint8_t v = GetRValue(step.GetCanvasPixel(x, 2));
    if (x < 16) {
      // Ringing near the black side may rise a little but must stay at or below 40.
      EXPECT_LE(v, 40) << x;
    } else if (x >= 24) {
      EXPECT_GE(v, 215) << x;
    }
    clampedWhite += v == 255;
  }
  // At least one value must reach exactly 255, showing that overshoot past white is clamped rather
  // than wrapping round to a dark value.
  EXPECT_GT(clampedWhite, 0);
}

TEST(StretchBitmap, SizesTheFilterCannotServeAreStretchedByNearestNeighbour) {
  struct Case {
    int sw, sh, dw, dh;
  };
  // Sizes where StretchBitmap gives a nearest-neighbour result although Lanczos3 was asked for.
  for (const Case c : {Case{200, 1, 32, 1}, Case{20, 10, 1, 5}, Case{20, 10, 7, 1}, Case{9, 1, 30, 4}}) {
    SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh);
    TBitmap bitmap = RandomBitmap(c.sw, c.sh, pf24bit, 9);
    TBitmap expected(c.dw, c.dh, pf24bit);
    for (int y = 0; y < c.dh; ++y) {
      for (int x = 0; x < c.dw; ++x) {
        // The source pixel is x * sw / dw in integer division. For 200 to 32, target column 1
        // reads source column 6.
        expected.SetCanvasPixel(x, y, bitmap.GetCanvasPixel(x * c.sw / c.dw, y * c.sh / c.dh));
      }
    }
    StretchBitmap(c.dw, c.dh, sfLanczos3, bitmap);
    ExpectSamePixels(expected, bitmap);
  }
}

TEST(StretchBitmap, NearestNeighbourKeepsFormatFlagsAndMergesBlackInMasks) {
  TBitmap mask(8, 2, pf1bit);
  mask.Fill(clWhite);
  mask.SetCanvasPixel(5, 1, clBlack);
  mask.SetMonochrome(true);
  mask.SetTransparentColor(clWhite);
  // An 8x2 mask reduced to 4x1 with sfNONE: each target pixel covers a 2x2 block of source pixels.
  StretchBitmap(4, 1, sfNONE, mask);
  EXPECT_EQ(mask.PixelFormat(), pf1bit);
  EXPECT_TRUE(mask.Monochrome());
  EXPECT_EQ(mask.StoredTransparentColor(), clWhite);
  EXPECT_EQ(mask.GetCanvasPixel(1, 0), clWhite);
  // Target pixel 2 covers columns 4 and 5 of both rows. The one black source pixel, at (5,1),
  // makes it black, while pixel 1, whose block is all white, stays white.
  EXPECT_EQ(mask.GetCanvasPixel(2, 0), clBlack);

  TBitmap paletted = RandomBitmap(10, 10, pf8bit, 2);
  paletted.SetPalette(GrayPalette(256));
  StretchBitmap(20, 20, sfNONE, paletted);
  EXPECT_EQ(paletted.PixelFormat(), pf8bit);
  // The pixel format stays 8-bit, but the gray palette is replaced by the halftone palette.
  EXPECT_EQ(paletted.Palette(), HalftonePalette());
}

TEST(StretchBitmap, FilteredResultKeepsFlagsAndFormat) {
  TBitmap bitmap = RandomBitmap(30, 30, pf4bit, 4);
  bitmap.SetTransparentColor(RGBColor(1, 2, 3));
  StretchBitmap(12, 12, sfMitchell, bitmap);
  EXPECT_EQ(bitmap.Width(), 12);
  EXPECT_EQ(bitmap.PixelFormat(), pf4bit);
  // A filtered 4-bit result keeps its format and its transparent colour, but gets the standard
  // sixteen-colour palette.
  EXPECT_EQ(bitmap.Palette(), SixteenColorPalette());
  EXPECT_EQ(bitmap.StoredTransparentColor(), RGBColor(1, 2, 3));
}

TEST(StretchFiltered, EmptySourceLeavesTargetAndAFreshTargetTakesItsOwnFormat) {
  TBitmap target = RandomBitmap(3, 3, pf24bit, 1);
  const TBitmap before = target;
  // An empty source leaves the target's size and pixels as they were.
  StretchFiltered(10, 10, sfBox, 0, TBitmap(), target);
  ExpectSamePixels(before, target);

  const TBitmap source = RandomBitmap(20, 20, pf32bit, 6);
  TBitmap fresh(1, 1, pf8bit);
  // A target that is resized keeps its own 8-bit format rather than taking on the source's 32
  // bits.
  StretchFiltered(10, 8, sfTriangle, 0, source, fresh);
  EXPECT_EQ(fresh.PixelFormat(), pf8bit);
  EXPECT_EQ(fresh.Width(), 10);
  EXPECT_EQ(fresh.Height(), 8);
}

TEST(StretchFiltered, RefusesSizesItCannotServeAndLeavesTheTarget) {
  const TBitmap source = RandomBitmap(20, 20, pf24bit, 8);
  TBitmap target = source;
  EXPECT_THROW(StretchFiltered(20, 1, sfBox, 0, source, target), EBitmapError);
  // The second call passes the same bitmap as source and target. The throw must come before
  // anything is written, since the target is compared with the original afterwards.
  EXPECT_THROW(StretchFiltered(1, 20, sfBox, 0, target, target), EBitmapError);
  ExpectSamePixels(source, target);
}

class TestGraphic : public TRasterGraphic {
 public:
  // Wraps a given bitmap as a raster graphic. Loading from bytes does nothing.
  explicit TestGraphic(TBitmap bitmap) { FBitmap = std::move(bitmap); }
  void LoadFromBytes(std::span<const uint8_t>, const TReadContext&) override {}
};

// Reports a size of 10x10 but cannot hand over any picture: AssignTo fails.
class PictureLessGraphic : public TGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t>, const TReadContext&) override {}
  int Width() const override { return 10; }
  int Height() const override { return 10; }
  bool AssignTo(TBitmap&) const override { return false; }
};

TEST(StretchGraphic, FiltersOrFallsBackToNearestNeighbourInTheSourceFormat) {
  const TBitmap picture = RandomBitmap(30, 20, pf8bit, 12);
  const TestGraphic graphic(picture);

  TBitmap filtered;
  StretchGraphic(15, 10, sfBell, 0, graphic, filtered);
  TBitmap expected(15, 10, pf32bit);
  reference::ReferenceResample(sfBell, 0, picture, expected);
  expected.SetPixelFormat(pf24bit);
  // The filtered path turns the 8-bit source into a 24-bit result equal to the reference.
  ExpectSamePixels(expected, filtered);

  TBitmap nearest;
  StretchGraphic(15, 1, sfBell, 0, graphic, nearest);
  EXPECT_EQ(nearest.PixelFormat(), pf8bit);
  // A height of 1 makes StretchGraphic fall back to nearest neighbour, which keeps the 8-bit
  // format. Target column 3 reads source column 3 * 30 / 15 = 6.
  EXPECT_EQ(nearest.GetCanvasPixel(3, 0), picture.GetCanvasPixel(6, 0));

  TBitmap blank;
  StretchGraphic(6, 4, sfBox, 0, PictureLessGraphic(), blank);
  // When the graphic gives no picture, the result is still a 24-bit bitmap of the requested size.
  EXPECT_EQ(blank.PixelFormat(), pf24bit);
  EXPECT_EQ(blank.Width(), 6);
}

TEST(DrawCentered, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int sw, sh, tw, th, left, top;
  };
  // The offset is half the size difference, rounded half to even. For example, (32 - 29) / 2 = 1.5
  // gives 2, 2.5 gives 2, and (255 - 640) / 2 = -192.5 gives -192, while (255 - 480) / 2 = -112.5
  // gives -112.
  for (const Case c : {Case{29, 29, 32, 32, 2, 2}, Case{27, 27, 32, 32, 2, 2}, Case{640, 480, 255, 255, -192, -112}}) {
    TBitmap source(c.sw, c.sh, pf24bit);
    source.Fill(clWhite);
    source.SetCanvasPixel(0, 0, RGBColor(255, 0, 0));
    source.SetCanvasPixel(c.sw - 1, c.sh - 1, RGBColor(0, 0, 255));
    TBitmap target(c.tw, c.th, pf24bit);
    DrawCentered(source, target);
    const auto at = [&](int x, int y) {
      // Positions outside the target count as black, like the uncovered border.
      return x >= 0 && y >= 0 && x < c.tw && y < c.th ? target.GetCanvasPixel(x, y) : clBlack;
    };
    EXPECT_EQ(at(c.left, c.top), c.left >= 0 ? RGBColor(255, 0, 0) : clBlack);
    EXPECT_EQ(at(c.left - 1, c.top), clBlack);
    if (c.left < 0) {
      EXPECT_EQ(target.GetCanvasPixel(0, 0), clWhite);
      EXPECT_EQ(target.GetCanvasPixel(c.tw - 1, c.th - 1), clWhite);
      // Column 0 of the target shows source column 192, row 0 source row 112.
      source.SetCanvasPixel(192, 112, RGBColor(0, 255, 0));
      // A black neighbour in column 191 makes sure target pixel (0,0) shows column 192 and not its
      // neighbour.
      source.SetCanvasPixel(191, 112, RGBColor(0, 0, 0));
      DrawCentered(source, target);
      EXPECT_EQ(target.GetCanvasPixel(0, 0), RGBColor(0, 255, 0));
    } else {
      EXPECT_EQ(at(c.left + c.sw - 1, c.top + c.sh - 1), RGBColor(0, 0, 255));
      EXPECT_EQ(at(c.left + c.sw, c.top + c.sh - 1), clBlack);
    }
  }
}

TEST(GetReducedSize, FitsProportionallyOnlyWhenLarger) {
  struct Case {
    int gw, gh, w, h;
    bool reduced;
    int nw, nh;
  };
  // Only a graphic larger than the box is reduced, keeping its proportions. For example, 640x480
  // into 255 gives 480 * 255 / 640 = 191.25, so 191, and 100x300 into 48 gives a width of 16.
  // Equal, smaller and zero-width graphics return false.
  for (const Case c :
       {Case{1000, 2, 255, 255, true, 255, 1}, Case{200, 1, 32, 32, true, 32, 1},
        Case{640, 480, 255, 255, true, 255, 191}, Case{100, 300, 48, 48, true, 16, 48},
        Case{32, 32, 32, 32, false, 0, 0}, Case{10, 40, 48, 48, false, 0, 0}, Case{0, 40, 48, 48, false, 0, 0}}) {
    int nw = 0;
    int nh = 0;
    EXPECT_EQ(GetReducedSize(c.gw, c.gh, c.w, c.h, nw, nh), c.reduced) << c.gw << "x" << c.gh;
    if (c.reduced) {
      EXPECT_EQ(nw, c.nw);
      EXPECT_EQ(nh, c.nh);
    }
  }
  int nw = 0;
  int nh = 0;
  EXPECT_FALSE(GetReducedSize(nullptr, 10, 10, nw, nh));
  const TestGraphic graphic(TBitmap(64, 32, pf24bit));
  // The graphic overload works from the graphic's own size, so 64x32 in a 16x16 box gives 16x8. A
  // null graphic returns false.
  ASSERT_TRUE(GetReducedSize(&graphic, 16, 16, nw, nh));
  EXPECT_EQ(nw, 16);
  EXPECT_EQ(nh, 8);
}

TEST(ReduceToFit, ReducesAThinStripByNearestNeighbour) {
  TBitmap strip = RandomBitmap(200, 1, pf24bit, 3);
  const TBitmap source = strip;
  // A 200x1 strip cannot be filtered to one row, so it is reduced by nearest neighbour (x * 200 /
  // 32) despite Lanczos3. A 20x20 bitmap already fits the box and is left alone.
  ReduceToFit(strip, 32, 32, sfLanczos3);
  ASSERT_EQ(strip.Width(), 32);
  ASSERT_EQ(strip.Height(), 1);
  for (int x = 0; x < 32; ++x) EXPECT_EQ(strip.GetCanvasPixel(x, 0), source.GetCanvasPixel(x * 200 / 32, 0));

  TBitmap small = RandomBitmap(20, 20, pf24bit, 3);
  ReduceToFit(small, 32, 32, sfLanczos3);
  EXPECT_EQ(small.Width(), 20);
}

TEST(EnlargeToFit, EnlargesProportionallyOnlyWhenItFits) {
  struct Case {
    int w, h, boxW, boxH, nw, nh;
  };
  // The bitmap grows only when it fits the box on both sides. For example, 10x5 becomes 40x20 and
  // 30x60 becomes 32x64, while 30x90, 50x10 and 10x50, which do not fit, and 16x16, which equals
  // its box, keep their sizes.
  for (const Case c : {Case{10, 5, 40, 40, 40, 20}, Case{30, 90, 64, 64, 30, 90}, Case{30, 60, 64, 64, 32, 64},
                       Case{50, 10, 40, 40, 50, 10}, Case{10, 50, 40, 40, 10, 50}, Case{16, 16, 16, 16, 16, 16}}) {
    TBitmap bitmap = RandomBitmap(c.w, c.h, pf24bit, 1);
    EnlargeToFit(bitmap, c.boxW, c.boxH, sfTriangle);
    EXPECT_EQ(bitmap.Width(), c.nw) << c.w << "x" << c.h;
    EXPECT_EQ(bitmap.Height(), c.nh) << c.w << "x" << c.h;
  }
}

TEST(StretchBitmap, ConcurrentCallsGiveTheSerialResults) {
  std::vector<TBitmap> inputs;
  std::vector<TBitmap> serial;
  for (unsigned i = 0; i < 4; ++i) {
    inputs.push_back(RandomBitmap(120 + static_cast<int>(i) * 7, 90, i % 2 ? pf1bit : pf24bit, i));
    serial.push_back(inputs.back());
    // The serial results: colour and 1-bit pictures, each stretched once to its own size with its
    // own filter.
    StretchBitmap(33 + static_cast<int>(i), 29, kFilters[i + 2], serial.back());
  }
  std::vector<TBitmap> parallel = inputs;
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < 4; ++i) {
    // Each thread stretches a fresh copy of its input five times and keeps the last result.
    // Results may only differ from the serial ones if calls running at the same time disturb each
    // other.
    threads.emplace_back([&, i] {
      for (int round = 0; round < 5; ++round) {
        TBitmap bitmap = inputs[i];
        StretchBitmap(33 + static_cast<int>(i), 29, kFilters[i + 2], bitmap);
        if (round == 4) parallel[i] = std::move(bitmap);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (unsigned i = 0; i < 4; ++i) ExpectSamePixels(serial[i], parallel[i]);
}

}  // namespace
}  // namespace plorvane
