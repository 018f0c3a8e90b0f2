#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/resample.h"

// The integer passes of the filtered resampler, on planar channels of 16-bit samples.
namespace plorvane::resample_passes {

// Samples are processed in groups of this many; weight windows and planes are padded to it.
constexpr int kLanes = 8;

// The weights of one target position over consecutive source positions First .. First+Count-1
// (Count a multiple of kLanes, zero weights included).
struct TWeightWindow {
  int First = 0;
  int Count = 0;
  int WeightSum = 0;
  size_t Offset = 0;
};

struct TWeightTable {
  std::vector<TWeightWindow> Windows;
  std::vector<int16_t> Weights;
  // The largest First + Count: planes are read up to here.
  int Reach = 0;
};

// Turns contribution lists into weight windows. Contributions of the same source pixel (from
// mirroring at the edges) are merged; integer sums stay exactly the same.
TWeightTable BuildWeightTable(const std::vector<std::vector<TContributor>>& lists);

// Channel value of a sum: the sum divided by the weight sum (truncating toward zero), or the sum
// shifted right by 8 bits as an unsigned number when the weight sum is 0; limited to 0..255.
inline uint8_t NormalizeSum(int32_t sum, int32_t weightSum) {
  const int64_t value =
      weightSum != 0 ? int64_t{sum} / weightSum : static_cast<int64_t>(static_cast<uint32_t>(sum) >> 8);
  return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

constexpr int kMaxChannels = 3;
// Fills planes[0 .. channels-1] with source row y, one sample 0..255 per source column.
using TRowReader = std::function<void(int y, int16_t* const* planes)>;
// Receives target row y, one value per target column in planes[0 .. channels-1].
using TRowWriter = std::function<void(int y, const uint8_t* const* planes)>;

// Horizontal pass over every source row into a work image of target width and source height,
// then the vertical pass row by row over whole work rows. All scratch memory belongs to the call.
void ResamplePlanes(int channels, int sourceWidth, int sourceHeight, const TWeightTable& columns,
                    const TWeightTable& rows, const TRowReader& read, const TRowWriter& write);

}  // namespace plorvane::resample_passes
