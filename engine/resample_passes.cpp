#include "engine/resample_passes.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>

#include "engine/errors.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plorvane::resample_passes {

namespace {

// Sums of |weight| stay far below this for every kernel (at most about 8 x 256); the bound keeps
// every product sum of 8-bit samples well inside 32 bits and every weight inside 16 bits.
constexpr int64_t kMaxAbsWeightSum = 32767;
static_assert(kMaxAbsWeightSum * 255 < (int64_t{1} << kSumBits));

int RoundUpToLanes(int n) { return (n + kLanes - 1) / kLanes * kLanes; }

size_t PaddedLength(int n) { return static_cast<size_t>(RoundUpToLanes(std::max(n, 1))); }

#if defined(__SSE2__)

int32_t HorizontalSum(__m128i v) {
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(v);
}

// Dot products of one weight window with the same window of every channel (written out per
// channel count so that the sums stay in registers).
template <int Channels>
void WindowSums(const int16_t* weights, int count, const int16_t* const* samples, int32_t* sums);

template <>
void WindowSums<1>(const int16_t* weights, int count, const int16_t* const* samples, int32_t* sums) {
  const int16_t* s0 = samples[0];
  __m128i a0 = _mm_setzero_si128();
  for (int k = 0; k < count; k += kLanes) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + k));
    a0 = _mm_add_epi32(a0, _mm_madd_epi16(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s0 + k))));
  }
  sums[0] = HorizontalSum(a0);
}

template <>
void WindowSums<3>(const int16_t* weights, int count, const int16_t* const* samples, int32_t* sums) {
  const int16_t* s0 = samples[0];
  const int16_t* s1 = samples[1];
  const int16_t* s2 = samples[2];
  __m128i a0 = _mm_setzero_si128();
  __m128i a1 = _mm_setzero_si128();
  __m128i a2 = _mm_setzero_si128();
  for (int k = 0; k < count; k += kLanes) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + k));
    a0 = _mm_add_epi32(a0, _mm_madd_epi16(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s0 + k))));
    a1 = _mm_add_epi32(a1, _mm_madd_epi16(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s1 + k))));
    a2 = _mm_add_epi32(a2, _mm_madd_epi16(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s2 + k))));
  }
  sums[0] = HorizontalSum(a0);
  sums[1] = HorizontalSum(a1);
  sums[2] = HorizontalSum(a2);
}

// acc[x] += wa * a[x] + wb * b[x] over `length` (a multiple of kLanes) positions.
void AccumulateRowPair(int32_t* acc, const int16_t* a, int16_t wa, const int16_t* b, int16_t wb, size_t length) {
  const __m128i pair = _mm_set1_epi32(
      static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(wb)) << 16) | static_cast<uint16_t>(wa)));
  for (size_t x = 0; x < length; x += kLanes) {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
    __m128i* out = reinterpret_cast<__m128i*>(acc + x);
    _mm_storeu_si128(out, _mm_add_epi32(_mm_loadu_si128(out), _mm_madd_epi16(_mm_unpacklo_epi16(va, vb), pair)));
    _mm_storeu_si128(out + 1,
                     _mm_add_epi32(_mm_loadu_si128(out + 1), _mm_madd_epi16(_mm_unpackhi_epi16(va, vb), pair)));
  }
}

#else

template <int Channels>
void WindowSums(const int16_t* weights, int count, const int16_t* const* samples, int32_t* sums) {
  for (int c = 0; c < Channels; ++c) {
    int32_t sum = 0;
    for (int k = 0; k < count; ++k) sum += int32_t{weights[k]} * samples[c][k];
    sums[c] = sum;
  }
}

void AccumulateRowPair(int32_t* acc, const int16_t* a, int16_t wa, const int16_t* b, int16_t wb, size_t length) {
  for (size_t x = 0; x < length; ++x) acc[x] += int32_t{wa} * a[x] + int32_t{wb} * b[x];
}

#endif

template <int Channels>
void HorizontalPass(int sourceHeight, const TWeightTable& columns, size_t workStride, const TRowReader& read,
                    std::vector<int16_t>* sourcePlanes, std::vector<int16_t>* workPlanes) {
  int16_t* rowPlanes[kMaxChannels] = {};
  for (int c = 0; c < Channels; ++c) rowPlanes[c] = sourcePlanes[c].data();
  for (int y = 0; y < sourceHeight; ++y) {
    read(y, rowPlanes);
    int16_t* work[Channels];
    for (int c = 0; c < Channels; ++c) work[c] = workPlanes[c].data() + static_cast<size_t>(y) * workStride;
    for (size_t i = 0; i < columns.Windows.size(); ++i) {
      const TWeightWindow& window = columns.Windows[i];
      const int16_t* samples[Channels];
      for (int c = 0; c < Channels; ++c) samples[c] = rowPlanes[c] + window.First;
      int32_t sums[Channels];
      WindowSums<Channels>(columns.Weights.data() + window.Offset, window.Count, samples, sums);
      for (int c = 0; c < Channels; ++c) work[c][i] = NormalizeSum(sums[c], window.WeightSum, window.Divisor);
    }
  }
}

template <int Channels>
void VerticalPass(int targetWidth, const TWeightTable& rows, size_t workStride, const std::vector<int16_t>* workPlanes,
                  const TRowWriter& write) {
  std::vector<int32_t> sums[Channels];
  std::vector<uint8_t> values[Channels];
  const uint8_t* valuePlanes[kMaxChannels] = {};
  for (int c = 0; c < Channels; ++c) {
    sums[c].resize(workStride);
    values[c].resize(static_cast<size_t>(targetWidth));
    valuePlanes[c] = values[c].data();
  }
  std::vector<std::pair<int, int16_t>> taps;
  for (size_t y = 0; y < rows.Windows.size(); ++y) {
    const TWeightWindow& window = rows.Windows[y];
    taps.clear();
    for (int k = 0; k < window.Count; ++k) {
      const int16_t weight = rows.Weights[window.Offset + static_cast<size_t>(k)];
      if (weight != 0) taps.emplace_back(window.First + k, weight);
    }
    for (int c = 0; c < Channels; ++c) {
      std::fill(sums[c].begin(), sums[c].end(), 0);
      const int16_t* plane = workPlanes[c].data();
      for (size_t t = 0; t < taps.size(); t += 2) {
        const int16_t* a = plane + static_cast<size_t>(taps[t].first) * workStride;
        const bool paired = t + 1 < taps.size();
        const int16_t* b = paired ? plane + static_cast<size_t>(taps[t + 1].first) * workStride : a;
        AccumulateRowPair(sums[c].data(), a, taps[t].second, b, paired ? taps[t + 1].second : int16_t{0}, workStride);
      }
      for (int x = 0; x < targetWidth; ++x)
        values[c][static_cast<size_t>(x)] = NormalizeSum(sums[c][x], window.WeightSum, window.Divisor);
    }
    write(static_cast<int>(y), valuePlanes);
  }
}

template <int Channels>
void ResampleChannels(int sourceWidth, int sourceHeight, const TWeightTable& columns, const TWeightTable& rows,
                      const TRowReader& read, const TRowWriter& write) {
  const int targetWidth = static_cast<int>(columns.Windows.size());
  const size_t sourceLength = PaddedLength(std::max(sourceWidth, columns.Reach));
  const size_t workStride = PaddedLength(targetWidth);
  std::vector<int16_t> sourcePlanes[Channels];
  std::vector<int16_t> workPlanes[Channels];
  for (int c = 0; c < Channels; ++c) {
    sourcePlanes[c].assign(sourceLength, 0);
    workPlanes[c].assign(workStride * static_cast<size_t>(sourceHeight), 0);
  }
  HorizontalPass<Channels>(sourceHeight, columns, workStride, read, sourcePlanes, workPlanes);
  VerticalPass<Channels>(targetWidth, rows, workStride, workPlanes, write);
}

}  // namespace

void UnpackBgra(const uint8_t* row, int width, int16_t* red, int16_t* green, int16_t* blue) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi32(0xFF);
  for (; x + 8 <= width; x += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x + 16));
    const auto channel = [&](int shift) {
      return _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(a, shift), low),
                             _mm_and_si128(_mm_srli_epi32(b, shift), low));
    };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(blue + x), channel(0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(green + x), channel(8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(red + x), channel(16));
  }
#endif
  for (; x < width; ++x) {
    blue[x] = row[4 * x];
    green[x] = row[4 * x + 1];
    red[x] = row[4 * x + 2];
  }
}

void UnpackBgr(const uint8_t* row, int width, int16_t* red, int16_t* green, int16_t* blue) {
  for (int x = 0; x < width; ++x, row += 3) {
    const int16_t b = row[0];
    const int16_t g = row[1];
    const int16_t r = row[2];
    blue[x] = b;
    green[x] = g;
    red[x] = r;
  }
}

TDivisor MakeDivisor(int32_t divisor) {
  TDivisor result;
  if (divisor == 0) return result;
  const uint64_t magnitude =
      divisor < 0 ? uint64_t{0} - static_cast<uint64_t>(int64_t{divisor}) : static_cast<uint64_t>(divisor);
  // With 2^(bits-1) <= |divisor| < 2^bits, Shift = kSumBits + bits and Multiplier = ceil(2^Shift /
  // |divisor|), the error of (n * Multiplier) >> Shift stays below one step for n < 2^kSumBits.
  const int bits = std::bit_width(magnitude);
  result.Shift = kSumBits + bits;
  result.Multiplier = ((uint64_t{1} << result.Shift) + magnitude - 1) / magnitude;
  result.Negative = divisor < 0;
  return result;
}

TWeightTable BuildWeightTable(const std::vector<std::vector<TContributor>>& lists) {
  TWeightTable table;
  table.Windows.reserve(lists.size());
  std::map<int, int64_t> merged;
  for (const auto& list : lists) {
    merged.clear();
    int64_t absSum = 0;
    int64_t sum = 0;
    for (const TContributor& contributor : list) {
      merged[contributor.Pixel] += contributor.Weight;
      absSum += std::abs(int64_t{contributor.Weight});
      sum += contributor.Weight;
    }
    if (absSum > kMaxAbsWeightSum) throw EBitmapError("Resampling weights out of range");
    TWeightWindow window;
    window.Offset = table.Weights.size();
    window.WeightSum = static_cast<int>(sum);
    window.Divisor = MakeDivisor(window.WeightSum);
    if (!merged.empty()) {
      window.First = merged.begin()->first;
      window.Count = RoundUpToLanes(merged.rbegin()->first - window.First + 1);
      table.Weights.resize(window.Offset + static_cast<size_t>(window.Count), 0);
      for (const auto& [pixel, weight] : merged) {
        table.Weights[window.Offset + static_cast<size_t>(pixel - window.First)] = static_cast<int16_t>(weight);
      }
    }
    table.Reach = std::max(table.Reach, window.First + window.Count);
    table.Windows.push_back(window);
  }
  return table;
}

void ResamplePlanes(int channels, int sourceWidth, int sourceHeight, const TWeightTable& columns,
                    const TWeightTable& rows, const TRowReader& read, const TRowWriter& write) {
  if (channels == 1) {
    ResampleChannels<1>(sourceWidth, sourceHeight, columns, rows, read, write);
  } else if (channels == 3) {
    ResampleChannels<3>(sourceWidth, sourceHeight, columns, rows, read, write);
  } else {
    throw EBitmapError("Resampling works on one or three channels");
  }
}

}  // namespace plorvane::resample_passes
