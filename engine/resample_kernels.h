#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/resample_passes.h"

// The inner loops of the resampler in several instruction sets. All of them compute the same
// integer sums, so every set gives the same pixels; the widest one the processor has is chosen
// when the program starts.
namespace plorvane::resample_passes {

enum class TVectorLevel : uint8_t { Plain, Sse2, Avx2, Avx512 };

struct TPassKernels {
  // One target row of the horizontal pass: out[c][i] for every window i of `columns`; each
  // out[c] holds the window count rounded up to kLanes (the samples past the last window are
  // left undefined). With `changes` (see UniformUnder), a window over samples all alike takes
  // their value directly. `bytes`, when given, holds the samples of `planes` as bytes, for the
  // tables with SmallWeights.
  void (*HorizontalRow1)(const TWeightTable& columns, const int16_t* const* planes, const uint8_t* const* bytes,
                         const uint64_t* changes, int16_t* const* out);
  void (*HorizontalRow3)(const TWeightTable& columns, const int16_t* const* planes, const uint8_t* const* bytes,
                         const uint64_t* changes, int16_t* const* out);
  // Two rows through one table with SmallWeights and no change bits: the work of HorizontalRow1
  // or HorizontalRow3 for the samples `first` and for `second`, the weights of each window read
  // once for both. Null where the level has no such pass.
  void (*HorizontalPair1)(const TWeightTable& columns, const uint8_t* const* first, const uint8_t* const* second,
                          int16_t* const* firstOut, int16_t* const* secondOut);
  void (*HorizontalPair3)(const TWeightTable& columns, const uint8_t* const* first, const uint8_t* const* second,
                          int16_t* const* firstOut, int16_t* const* secondOut);
  // Samples 0..255 into bytes, `length` a multiple of kLanes; null where the horizontal pass has
  // no use for bytes.
  void (*PackSamples)(const int16_t* samples, size_t length, uint8_t* bytes);
  // acc[x] += wa * a[x] + wb * b[x] for x below `length`, a multiple of kLanes.
  void (*AccumulateRowPair)(int32_t* acc, const int16_t* a, int16_t wa, const int16_t* b, int16_t wb, size_t length);
  // out[x] = NormalizeSum(sums[x], weightSum, divisor) for x below `length`, a multiple of kLanes.
  void (*NormalizeRow)(const int32_t* sums, size_t length, int32_t weightSum, const TDivisor& divisor, uint8_t* out);
  // Blue-green-red bytes to red, green and blue samples.
  void (*UnpackBgr)(const uint8_t* row, int width, int16_t* red, int16_t* green, int16_t* blue);
  // Blue-green-red pixels of `pixelBytes` bytes each (3, or 4 with alpha) to red, green and blue
  // samples as bytes; null where PackSamples is.
  void (*UnpackBgrBytes)(const uint8_t* row, int width, int pixelBytes, uint8_t* red, uint8_t* green, uint8_t* blue);
  // The change bits of a row of `width` pixels (see UniformUnder) into changes[0 .. width / 64];
  // returns how many pixels differ from the next one.
  int (*RowChanges)(const int16_t* const* planes, int channels, int width, uint64_t* changes);
};

// The levels this processor runs, the plain one first.
std::vector<TVectorLevel> AvailableVectorLevels();
const char* VectorLevelName(TVectorLevel level);
TVectorLevel CurrentVectorLevel();
// Switches every later resampling to `level` (one the processor runs); for tests and benchmarks
// that compare the levels. Not to be called while a resampling runs.
void UseVectorLevel(TVectorLevel level);

const TPassKernels& PassKernels();

}  // namespace plorvane::resample_passes
