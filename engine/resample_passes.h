#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/resample.h"

// The integer passes of the filtered resampler, on planar channels of 16-bit samples.
namespace plorvane::resample_passes {

// Samples are processed in groups of this many; weight windows and planes are padded to it.
constexpr int kLanes = 8;

// Division of a sum of weighted samples by a weight sum, truncating toward zero, done as a
// multiplication and shift that are exact for every |sum| below 2^kSumBits.
constexpr int kSumBits = 23;
struct TDivisor {
  uint64_t Multiplier = 0;
  int Shift = 0;
  bool Negative = false;
};
TDivisor MakeDivisor(int32_t divisor);

// The weights of one target position over consecutive source positions First .. First+Count-1
// (Count a multiple of kLanes, zero weights included).
struct TWeightWindow {
  int First = 0;
  int Count = 0;
  // The source positions from First up to the last non-zero weight.
  int Span = 0;
  int WeightSum = 0;
  TDivisor Divisor;
  size_t Offset = 0;
  // Where the window's weights start in SmallWeights (when the table has them).
  size_t SmallOffset = 0;
};

// Each window's weights in SmallWeights are padded with zeros to a multiple of this many, so that
// the byte pass reads whole blocks without masks.
constexpr int kSmallWeightBlock = 32;

// Windows whose sums are divided side by side are taken in groups of this many; the division
// tables below are padded to it with windows of weight sum 0.
constexpr int kWindowGroup = 8;

struct TWeightTable {
  std::vector<TWeightWindow> Windows;
  std::vector<int16_t> Weights;
  // The largest First + Count: planes are read up to here.
  int Reach = 0;
  // Every window's divisor side by side: its multiplier and shift (both 0 for a weight sum of
  // 0), and all bits set where the weight sum is below 0.
  std::vector<uint32_t> Multipliers;
  std::vector<uint32_t> Shifts;
  std::vector<int32_t> NegativeMasks;
  // Weights as signed bytes, when every weight fits (strong reductions), each window's padded to
  // a multiple of kSmallWeightBlock; empty otherwise.
  std::vector<int8_t> SmallWeights;
  // The largest First plus padded window length: byte samples are read up to here.
  int SmallReach = 0;
};

// Turns contribution lists into weight windows. Contributions of the same source pixel (from
// mirroring at the edges) are merged; integer sums stay exactly the same.
TWeightTable BuildWeightTable(const std::vector<std::vector<TContributor>>& lists);

// Channel value of a sum: the sum divided by the weight sum (truncating toward zero), or the sum
// shifted right by 8 bits as an unsigned number when the weight sum is 0; limited to 0..255.
inline uint8_t NormalizeSum(int32_t sum, int32_t weightSum, const TDivisor& divisor) {
  if (weightSum == 0) {
    const uint32_t shifted = static_cast<uint32_t>(sum) >> 8;
    return static_cast<uint8_t>(shifted > 255 ? 255 : shifted);
  }
  // A quotient of the opposite sign to the divisor is below 0 whatever its size.
  if ((sum < 0) != divisor.Negative && sum != 0) return 0;
  const uint64_t magnitude = sum < 0 ? uint64_t{0} - static_cast<uint64_t>(int64_t{sum}) : static_cast<uint64_t>(sum);
  const uint64_t quotient = (magnitude * divisor.Multiplier) >> divisor.Shift;
  return static_cast<uint8_t>(quotient > 255 ? 255 : quotient);
}

// Where a row changes: bit x of `changes` (64 to a word, lowest bit first) is set when pixel x
// differs from pixel x + 1 in any channel, and for every x from the row's last pixel on.
// Under a window that no change reaches, every sample is the same, v in each channel, and the
// window's sums are v times its weight sum: the channel values are v (0 when the weight sum is 0).
inline bool UniformUnder(const uint64_t* changes, const TWeightWindow& window) {
  int x = window.First;
  const int end = window.First + window.Span - 1;
  while (x < end) {
    const uint64_t rest = changes[x >> 6] >> (x & 63);
    if (rest != 0) return x + std::countr_zero(rest) >= end;
    x = (x | 63) + 1;
  }
  return true;
}

inline int16_t UniformValue(const int16_t* plane, const TWeightWindow& window) {
  return window.WeightSum != 0 ? plane[window.First] : int16_t{0};
}

// Splits `width` pixels of a 32-bit blue-green-red-alpha row or of a 24-bit blue-green-red row
// into red, green and blue samples.
void UnpackBgra(const uint8_t* row, int width, int16_t* red, int16_t* green, int16_t* blue);
void UnpackBgr(const uint8_t* row, int width, int16_t* red, int16_t* green, int16_t* blue);
// The same into bytes, for pixels of `pixelBytes` bytes (3, or 4 with alpha).
void UnpackBgrBytes(const uint8_t* row, int width, int pixelBytes, uint8_t* red, uint8_t* green, uint8_t* blue);

constexpr int kMaxChannels = 3;
// Fills planes[0 .. channels-1] with source row y, one sample 0..255 per source column; or, for a
// row it knows to be all zero samples, may return false without filling them.
using TRowReader = std::function<bool(int y, int16_t* const* planes)>;
// TRowReader for samples as bytes (0..255 each).
using TByteRowReader = std::function<bool(int y, uint8_t* const* planes)>;
// Receives target row y, one value per target column in planes[0 .. channels-1].
using TRowWriter = std::function<void(int y, const uint8_t* const* planes)>;

// One target of ResampleToTargets: its weight tables and where its rows go.
struct TPassTarget {
  const TWeightTable* Columns = nullptr;
  const TWeightTable* Rows = nullptr;
  TRowWriter Write;
};

// Resamples one source into every target, reading each source row once. The horizontal pass of
// a target keeps only the work rows its vertical windows still need, and each target row is
// written as soon as its last source row has been read; the scratch memory stays with the
// thread for its next call. Every sum is the same integer as in a pass over a whole work image.
// `readBytes`, when given, reads the same rows as `read` into bytes: it is used instead where
// every target's pass takes its samples as bytes.
void ResampleToTargets(int channels, int sourceWidth, int sourceHeight, const std::vector<TPassTarget>& targets,
                       const TRowReader& read, const TByteRowReader& readBytes = {});

// ResampleToTargets for one target.
void ResamplePlanes(int channels, int sourceWidth, int sourceHeight, const TWeightTable& columns,
                    const TWeightTable& rows, const TRowReader& read, const TRowWriter& write);

}  // namespace plorvane::resample_passes
