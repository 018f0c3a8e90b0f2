#include "engine/resample_passes.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

#include "engine/errors.h"
#include "engine/resample_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plorvane::resample_passes {

namespace {

// Sums of |weight| stay far below this for every kernel (at most about 8 x 256); the bound keeps
// every product sum of 8-bit samples well inside 32 bits and every weight inside 16 bits.
constexpr int64_t kMaxAbsWeightSum = 32767;
static_assert(kMaxAbsWeightSum * 255 < (int64_t{1} << kSumBits));

// Rows passed over before runs are looked for again after a row without.
constexpr int kRunCheckRows = 16;

int RoundUpToLanes(int n) { return (n + kLanes - 1) / kLanes * kLanes; }

size_t PaddedLength(int n) { return static_cast<size_t>(RoundUpToLanes(std::max(n, 1))); }

// One target of a shared pass, with the state of its vertical pass.
struct TTargetPass {
  const TPassTarget* Target = nullptr;
  size_t Width = 0;
  size_t Stride = 0;
  // The non-zero weights of every target row (row r's taps from TapStart[r] to TapStart[r + 1]),
  // each with the ring slot of its source row.
  std::vector<std::pair<int, int16_t>> Taps;
  std::vector<size_t> TapStart;
  // Target rows in the order in which their last source row arrives.
  std::vector<int> Order;
  std::vector<int> LastRow;
  size_t NextRow = 0;
  // The work rows still needed, source row y in slot y % RingRows; a slot marked zero holds a
  // row of zero samples only (its work rows are not computed, and they add nothing to a sum).
  int RingRows = 1;
  std::vector<int16_t> Ring;
  std::vector<uint8_t> RingZero;
};

// With `pairs`, the ring holds one row more than the longest vertical window spans.
void PrepareTarget(const TPassTarget& target, int channels, int sourceHeight, bool pairs, TTargetPass& pass) {
  const TWeightTable& rows = *target.Rows;
  pass.Target = &target;
  pass.Width = target.Columns->Windows.size();
  pass.Stride = PaddedLength(static_cast<int>(pass.Width));
  const size_t rowCount = rows.Windows.size();
  pass.Taps.clear();
  pass.TapStart.assign(1, 0);
  pass.NextRow = 0;
  pass.LastRow.assign(rowCount, 0);
  int span = 1;
  for (size_t y = 0; y < rowCount; ++y) {
    const TWeightWindow& window = rows.Windows[y];
    int first = -1;
    for (int k = 0; k < window.Count; ++k) {
      const int16_t weight = rows.Weights[window.Offset + static_cast<size_t>(k)];
      if (weight == 0) continue;
      pass.Taps.emplace_back(window.First + k, weight);
      if (first < 0) first = window.First + k;
      pass.LastRow[y] = window.First + k;
    }
    if (first >= 0) span = std::max(span, pass.LastRow[y] - first + 1);
    pass.TapStart.push_back(pass.Taps.size());
  }
  pass.Order.resize(rowCount);
  for (size_t y = 0; y < rowCount; ++y) pass.Order[y] = static_cast<int>(y);
  std::stable_sort(pass.Order.begin(), pass.Order.end(), [&](int a, int b) {
    return pass.LastRow[static_cast<size_t>(a)] < pass.LastRow[static_cast<size_t>(b)];
  });
  pass.RingRows = std::min(span + (pairs ? 1 : 0), sourceHeight);
  // The taps name the ring slots of their rows.
  for (auto& tap : pass.Taps) tap.first %= pass.RingRows;
  pass.Ring.assign(static_cast<size_t>(channels) * static_cast<size_t>(pass.RingRows) * pass.Stride, 0);
  pass.RingZero.assign(static_cast<size_t>(pass.RingRows), 0);
}

int16_t* RingSlot(TTargetPass& pass, int channel, int slot) {
  const size_t index = static_cast<size_t>(channel) * static_cast<size_t>(pass.RingRows) + static_cast<size_t>(slot);
  return pass.Ring.data() + index * pass.Stride;
}

// Target row y from the work rows in the ring: the sums of its taps, two rows at a time.
void VerticalRow(TTargetPass& pass, int channels, int y, const TPassKernels& kernels, std::vector<int32_t>& sums,
                 std::vector<uint8_t>* values) {
  const TWeightWindow& window = pass.Target->Rows->Windows[static_cast<size_t>(y)];
  const size_t begin = pass.TapStart[static_cast<size_t>(y)];
  const size_t end = pass.TapStart[static_cast<size_t>(y) + 1];
  const uint8_t* valuePlanes[kMaxChannels] = {};
  sums.resize(pass.Stride);
  for (int c = 0; c < channels; ++c) {
    std::fill(sums.begin(), sums.end(), 0);
    // The taps of rows not all zero, two at a time.
    const int16_t* held = nullptr;
    int16_t heldWeight = 0;
    for (size_t t = begin; t < end; ++t) {
      const auto [slot, weight] = pass.Taps[t];
      if (pass.RingZero[static_cast<size_t>(slot)] != 0) continue;
      if (held == nullptr) {
        held = RingSlot(pass, c, slot);
        heldWeight = weight;
        continue;
      }
      kernels.AccumulateRowPair(sums.data(), held, heldWeight, RingSlot(pass, c, slot), weight, pass.Stride);
      held = nullptr;
    }
    if (held != nullptr) kernels.AccumulateRowPair(sums.data(), held, heldWeight, held, 0, pass.Stride);
    values[c].resize(pass.Stride);
    kernels.NormalizeRow(sums.data(), pass.Stride, window.WeightSum, window.Divisor, values[c].data());
    valuePlanes[c] = values[c].data();
  }
  pass.Target->Write(y, valuePlanes);
}

// True when the first `width` samples of every plane are 0; looked at 64 samples at a time.
bool AllZero(const int16_t* const* planes, int channels, int width) {
  constexpr int kChunk = 64;
  for (int c = 0; c < channels; ++c) {
    const int16_t* samples = planes[c];
    int x = 0;
#if defined(__SSE2__)
    for (; x + kChunk <= width; x += kChunk) {
      __m128i any = _mm_setzero_si128();
      for (int i = x; i < x + kChunk; i += 8)
        any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i)));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) != 0xFFFF) return false;
    }
#endif
    for (; x < width; x += kChunk) {
      int16_t any = 0;
      const int end = std::min(width, x + kChunk);
      for (int i = x; i < end; ++i) any = static_cast<int16_t>(any | samples[i]);
      if (any != 0) return false;
    }
  }
  return true;
}

// AllZero for samples as bytes.
bool AllZeroBytes(const uint8_t* const* planes, int channels, int width) {
  for (int c = 0; c < channels; ++c) {
    const uint8_t* samples = planes[c];
    int x = 0;
#if defined(__SSE2__)
    constexpr int kChunk = 64;
    for (; x + kChunk <= width; x += kChunk) {
      __m128i any = _mm_setzero_si128();
      for (int i = x; i < x + kChunk; i += 16)
        any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i)));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) != 0xFFFF) return false;
    }
#endif
    if (std::any_of(samples + x, samples + width, [](uint8_t sample) { return sample != 0; })) return false;
  }
  return true;
}

// Samples as bytes into 16-bit samples.
void WidenBytes(const uint8_t* bytes, int width, int16_t* samples) {
  int x = 0;
#if defined(__SSE2__)
  for (; x + 16 <= width; x += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + x), _mm_unpacklo_epi8(v, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + x + 8), _mm_unpackhi_epi8(v, _mm_setzero_si128()));
  }
#endif
  for (; x < width; ++x) samples[x] = bytes[x];
}

// One source row as the horizontal pass takes it.
struct TSourceRow {
  int16_t* Planes[kMaxChannels] = {};
  // The samples as bytes, for the tables with SmallWeights.
  uint8_t* Bytes[kMaxChannels] = {};
  bool Zero = false;
  uint64_t* ChangeBits = nullptr;
  // ChangeBits when the row has long runs, else null.
  const uint64_t* Changes = nullptr;
};

// Scratch memory of the passes, kept by each thread for its next resampling.
struct TPassScratch {
  std::vector<int16_t> SourcePlanes;
  std::vector<uint8_t> SourceBytes;
  std::vector<uint64_t> Changes;
  std::vector<int32_t> Sums;
  std::vector<uint8_t> Values[kMaxChannels];
  std::vector<TTargetPass> Passes;
};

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
  PassKernels().UnpackBgr(row, width, red, green, blue);
}

void UnpackBgrBytes(const uint8_t* row, int width, int pixelBytes, uint8_t* red, uint8_t* green, uint8_t* blue) {
  if (const auto unpack = PassKernels().UnpackBgrBytes; unpack != nullptr) {
    unpack(row, width, pixelBytes, red, green, blue);
    return;
  }
  const auto size = static_cast<size_t>(pixelBytes);
  for (int x = 0; x < width; ++x, row += size) {
    blue[x] = row[0];
    green[x] = row[1];
    red[x] = row[2];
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
  std::vector<int64_t> merged;
  for (const auto& list : lists) {
    int64_t absSum = 0;
    int64_t sum = 0;
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const TContributor& contributor : list) {
      absSum += std::abs(int64_t{contributor.Weight});
      sum += contributor.Weight;
      lowest = std::min(lowest, contributor.Pixel);
      highest = std::max(highest, contributor.Pixel);
    }
    if (absSum > kMaxAbsWeightSum) throw EBitmapError("Resampling weights out of range");
    TWeightWindow window;
    window.Offset = table.Weights.size();
    window.WeightSum = static_cast<int>(sum);
    window.Divisor = MakeDivisor(window.WeightSum);
    if (!list.empty()) {
      // Contributions of the same source pixel are added up in place.
      merged.assign(static_cast<size_t>(highest - lowest + 1), 0);
      for (const TContributor& contributor : list)
        merged[static_cast<size_t>(contributor.Pixel - lowest)] += contributor.Weight;
      window.First = lowest;
      window.Span = highest - lowest + 1;
      window.Count = RoundUpToLanes(window.Span);
      table.Weights.resize(window.Offset + static_cast<size_t>(window.Count), 0);
      for (size_t k = 0; k < merged.size(); ++k) table.Weights[window.Offset + k] = static_cast<int16_t>(merged[k]);
    }
    table.Reach = std::max(table.Reach, window.First + window.Count);
    table.Windows.push_back(window);
  }
  const size_t groups = (table.Windows.size() + kWindowGroup - 1) / kWindowGroup;
  table.Multipliers.assign(groups * kWindowGroup, 0);
  table.Shifts.assign(groups * kWindowGroup, 0);
  table.NegativeMasks.assign(groups * kWindowGroup, 0);
  for (size_t i = 0; i < table.Windows.size(); ++i) {
    const TDivisor& divisor = table.Windows[i].Divisor;
    // The multiplier is at most 2^(kSumBits + 1) (for a divisor of 1 or -1).
    table.Multipliers[i] = static_cast<uint32_t>(divisor.Multiplier);
    table.Shifts[i] = static_cast<uint32_t>(divisor.Shift);
    table.NegativeMasks[i] = divisor.Negative ? -1 : 0;
  }
  if (std::all_of(table.Weights.begin(), table.Weights.end(), [](int16_t w) { return w >= -128 && w <= 127; })) {
    for (TWeightWindow& window : table.Windows) {
      window.SmallOffset = table.SmallWeights.size();
      const int padded = (window.Count + kSmallWeightBlock - 1) / kSmallWeightBlock * kSmallWeightBlock;
      table.SmallWeights.resize(window.SmallOffset + static_cast<size_t>(padded), 0);
      std::copy_n(table.Weights.begin() + static_cast<std::ptrdiff_t>(window.Offset), window.Count,
                  table.SmallWeights.begin() + static_cast<std::ptrdiff_t>(window.SmallOffset));
      table.SmallReach = std::max(table.SmallReach, window.First + padded);
    }
  }
  return table;
}

void ResampleToTargets(int channels, int sourceWidth, int sourceHeight, const std::vector<TPassTarget>& targets,
                       const TRowReader& read, const TByteRowReader& readBytes) {
  if (channels != 1 && channels != 3) throw EBitmapError("Resampling works on one or three channels");
  if (targets.empty()) return;
  // Taken from the thread for the call: a resampling started from a row reader's yield finds
  // none and makes its own.
  thread_local TPassScratch kept;
  TPassScratch scratch = std::move(kept);
  const TPassKernels& kernels = PassKernels();
  const auto horizontal = channels == 3 ? kernels.HorizontalRow3 : kernels.HorizontalRow1;
  const auto horizontalPair = channels == 3 ? kernels.HorizontalPair3 : kernels.HorizontalPair1;
  // The samples as bytes too, for the targets whose weights fit in bytes; their planes reach as
  // far as the padded byte windows read (the bytes past the samples meet zero weights).
  int reach = sourceWidth;
  bool packing = false;
  bool allBytes = true;
  for (const TPassTarget& target : targets) {
    reach = std::max(reach, target.Columns->Reach);
    packing = packing || (kernels.PackSamples != nullptr && !target.Columns->SmallWeights.empty());
    allBytes = allBytes && !target.Columns->SmallWeights.empty();
  }
  // Where every pass takes bytes, the rows are read as bytes; the samples are made from them
  // only for a row looked at for runs (whose windows over alike samples take their value there).
  const bool bytesRead = packing && allBytes && readBytes != nullptr;
  const size_t sourceLength = PaddedLength(reach);
  size_t byteLength = sourceLength;
  for (const TPassTarget& target : targets) {
    if (packing && !target.Columns->SmallWeights.empty())
      byteLength = std::max(byteLength, static_cast<size_t>(target.Columns->SmallReach));
  }
  // Source rows are taken two at a time when a pass can make both rows' work rows together; each
  // ring then holds one row more, the second row of a pair arriving before the rows that end at
  // the first are made.
  const bool pairs = packing && horizontalPair != nullptr && sourceHeight > 1;
  scratch.Passes.resize(targets.size());
  for (size_t t = 0; t < targets.size(); ++t)
    PrepareTarget(targets[t], channels, sourceHeight, pairs, scratch.Passes[t]);

  const size_t rowCount = pairs ? 2 : 1;
  const size_t words = static_cast<size_t>(sourceWidth) / 64 + 1;
  scratch.SourcePlanes.resize(rowCount * static_cast<size_t>(channels) * sourceLength);
  scratch.SourceBytes.resize(packing ? rowCount * static_cast<size_t>(channels) * byteLength : 0);
  scratch.Changes.resize(rowCount * words);
  TSourceRow rows[2];
  for (size_t r = 0; r < rowCount; ++r) {
    for (int c = 0; c < channels; ++c) {
      const size_t plane = r * static_cast<size_t>(channels) + static_cast<size_t>(c);
      rows[r].Planes[c] = scratch.SourcePlanes.data() + plane * sourceLength;
      if (packing) rows[r].Bytes[c] = scratch.SourceBytes.data() + plane * byteLength;
    }
    rows[r].ChangeBits = scratch.Changes.data() + r * words;
  }
  int rowsUntilRunCheck = 0;
  // Reads row y into `row`: its samples (and bytes), whether they are all zero, and the change
  // bits of a row with long runs.
  const auto take = [&](int y, TSourceRow& row) {
    // A row of zero samples gives work rows of zeros (as in a mask with hardly a transparent pixel).
    if (bytesRead) {
      row.Zero = !readBytes(y, row.Bytes) || AllZeroBytes(row.Bytes, channels, sourceWidth);
    } else {
      row.Zero = !read(y, row.Planes) || AllZero(row.Planes, channels, sourceWidth);
      for (int c = 0; c < channels && packing && !row.Zero; ++c)
        kernels.PackSamples(row.Planes[c], sourceLength, row.Bytes[c]);
    }
    // Windows over samples all alike are looked for only in rows of long runs (drawings, masks);
    // after a row without, only in every kRunCheckRows-th row for a while (photos have none).
    row.Changes = nullptr;
    if (!row.Zero && --rowsUntilRunCheck <= 0) {
      for (int c = 0; c < channels && bytesRead; ++c) WidenBytes(row.Bytes[c], sourceWidth, row.Planes[c]);
      const int changeCount = kernels.RowChanges(row.Planes, channels, sourceWidth, row.ChangeBits);
      if (changeCount <= sourceWidth / 4) {
        row.Changes = row.ChangeBits;
      } else {
        rowsUntilRunCheck = kRunCheckRows;
      }
    }
  };
  for (int y = 0; y < sourceHeight; y += static_cast<int>(rowCount)) {
    const int taken = std::min(static_cast<int>(rowCount), sourceHeight - y);
    for (int r = 0; r < taken; ++r) take(y + r, rows[r]);
    for (TTargetPass& pass : scratch.Passes) {
      const TWeightTable& columns = *pass.Target->Columns;
      int16_t* work[2][kMaxChannels] = {};
      for (int r = 0; r < taken; ++r) {
        const int slot = (y + r) % pass.RingRows;
        pass.RingZero[static_cast<size_t>(slot)] = rows[r].Zero ? 1 : 0;
        for (int c = 0; c < channels; ++c) work[r][c] = RingSlot(pass, c, slot);
      }
      if (taken == 2 && !columns.SmallWeights.empty() && !rows[0].Zero && !rows[1].Zero && rows[0].Changes == nullptr &&
          rows[1].Changes == nullptr) {
        horizontalPair(columns, rows[0].Bytes, rows[1].Bytes, work[0], work[1]);
      } else {
        for (int r = 0; r < taken; ++r) {
          if (!rows[r].Zero)
            horizontal(columns, rows[r].Planes, packing ? rows[r].Bytes : nullptr, rows[r].Changes, work[r]);
        }
      }
      const int last = y + taken - 1;
      while (pass.NextRow < pass.Order.size() && pass.LastRow[static_cast<size_t>(pass.Order[pass.NextRow])] <= last) {
        VerticalRow(pass, channels, pass.Order[pass.NextRow++], kernels, scratch.Sums, scratch.Values);
      }
    }
  }
  kept = std::move(scratch);
}

void ResamplePlanes(int channels, int sourceWidth, int sourceHeight, const TWeightTable& columns,
                    const TWeightTable& rows, const TRowReader& read, const TRowWriter& write) {
  ResampleToTargets(channels, sourceWidth, sourceHeight, {TPassTarget{&columns, &rows, write}}, read);
}

}  // namespace plorvane::resample_passes
