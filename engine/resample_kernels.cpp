#include "engine/resample_kernels.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "engine/errors.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define PLORVANE_WIDE_VECTORS 1
#endif

namespace plorvane::resample_passes {

namespace {

// Plain ------------------------------------------------------------------------------------------

void HorizontalRow1Plain(const TWeightTable& columns, const int16_t* const* planes, const uint8_t* const* /*bytes*/,
                         const uint64_t* changes, int16_t* const* out) {
  const TWeightWindow* windows = columns.Windows.data();
  const size_t count = columns.Windows.size();
  const int16_t* weights = columns.Weights.data();
  for (size_t i = 0; i < count; ++i) {
    const TWeightWindow& window = windows[i];
    if (changes != nullptr && UniformUnder(changes, window)) {
      out[0][i] = UniformValue(planes[0], window);
      continue;
    }
    const int16_t* w = weights + window.Offset;
    const int16_t* s = planes[0] + window.First;
    int32_t sum = 0;
    for (int k = 0; k < window.Count; ++k) sum += int32_t{w[k]} * s[k];
    out[0][i] = NormalizeSum(sum, window.WeightSum, window.Divisor);
  }
}

void HorizontalRow3Plain(const TWeightTable& columns, const int16_t* const* planes, const uint8_t* const* /*bytes*/,
                         const uint64_t* changes, int16_t* const* out) {
  const TWeightWindow* windows = columns.Windows.data();
  const size_t count = columns.Windows.size();
  const int16_t* weights = columns.Weights.data();
  for (size_t i = 0; i < count; ++i) {
    const TWeightWindow& window = windows[i];
    if (changes != nullptr && UniformUnder(changes, window)) {
      for (int c = 0; c < 3; ++c) out[c][i] = UniformValue(planes[c], window);
      continue;
    }
    const int16_t* w = weights + window.Offset;
    for (int c = 0; c < 3; ++c) {
      const int16_t* s = planes[c] + window.First;
      int32_t sum = 0;
      for (int k = 0; k < window.Count; ++k) sum += int32_t{w[k]} * s[k];
      out[c][i] = NormalizeSum(sum, window.WeightSum, window.Divisor);
    }
  }
}

void AccumulateRowPairPlain(int32_t* acc, const int16_t* a, int16_t wa, const int16_t* b, int16_t wb, size_t length) {
  for (size_t x = 0; x < length; ++x) acc[x] += int32_t{wa} * a[x] + int32_t{wb} * b[x];
}

void NormalizeRowPlain(const int32_t* sums, size_t length, int32_t weightSum, const TDivisor& divisor, uint8_t* out) {
  for (size_t x = 0; x < length; ++x) out[x] = NormalizeSum(sums[x], weightSum, divisor);
}

void UnpackBgrPlain(const uint8_t* row, int width, int16_t* red, int16_t* green, int16_t* blue) {
  for (int x = 0; x < width; ++x, row += 3) {
    blue[x] = row[0];
    green[x] = row[1];
    red[x] = row[2];
  }
}

// Sets the bits from the row's last pixel to the end of its last word.
void MarkRowEnd(int width, uint64_t* changes) {
  const int last = width > 0 ? width - 1 : 0;
  const size_t words = static_cast<size_t>(width) / 64 + 1;
  changes[last >> 6] |= ~uint64_t{0} << (last & 63);
  for (size_t w = static_cast<size_t>(last >> 6) + 1; w < words; ++w) changes[w] = ~uint64_t{0};
}

// The change bits from pixel x on (x + 1 < width), one pixel at a time.
int RowChangesFrom(const int16_t* const* planes, int channels, int x, int width, uint64_t* changes) {
  int count = 0;
  for (; x + 1 < width; ++x) {
    bool differs = false;
    for (int c = 0; c < channels; ++c) differs |= planes[c][x] != planes[c][x + 1];
    if (differs) {
      changes[x >> 6] |= uint64_t{1} << (x & 63);
      ++count;
    }
  }
  return count;
}

int RowChangesPlain(const int16_t* const* planes, int channels, int width, uint64_t* changes) {
  std::fill_n(changes, static_cast<size_t>(width) / 64 + 1, uint64_t{0});
  const int count = RowChangesFrom(planes, channels, 0, width, changes);
  MarkRowEnd(width, changes);
  return count;
}

constexpr TPassKernels kPlain = {HorizontalRow1Plain,    HorizontalRow3Plain, nullptr,        nullptr, nullptr,
                                 AccumulateRowPairPlain, NormalizeRowPlain,   UnpackBgrPlain, nullptr, RowChangesPlain};

// SSE2 -------------------------------------------------------------------------------------------

#if defined(__SSE2__)

inline int32_t HorizontalSum(__m128i v) {
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(v);
}

inline __m128i Load128(const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

void HorizontalRow1Sse2(const TWeightTable& columns, const int16_t* const* planes, const uint8_t* const* /*bytes*/,
                        const uint64_t* changes, int16_t* const* out) {
  const TWeightWindow* windows = columns.Windows.data();
  const size_t count = columns.Windows.size();
  const int16_t* weights = columns.Weights.data();
  for (size_t i = 0; i < count; ++i) {
    const TWeightWindow& window = windows[i];
    if (changes != nullptr && UniformUnder(changes, window)) {
      out[0][i] = UniformValue(planes[0], window);
      continue;
    }
    const int16_t* w = weights + window.Offset;
    const int16_t* s0 = planes[0] + window.First;
    __m128i a0 = _mm_setzero_si128();
    for (int k = 0; k < window.Count; k += kLanes)
      a0 = _mm_add_epi32(a0, _mm_madd_epi16(Load128(w + k), Load128(s0 + k)));
    out[0][i] = NormalizeSum(HorizontalSum(a0), window.WeightSum, window.Divisor);
  }
}

void HorizontalRow3Sse2(const TWeightTable& columns, const int16_t* const* planes, const uint8_t* const* /*bytes*/,
                        const uint64_t* changes, int16_t* const* out) {
  const TWeightWindow* windows = columns.Windows.data();
  const size_t count = columns.Windows.size();
  const int16_t* weights = columns.Weights.data();
  for (size_t i = 0; i < count; ++i) {
    const TWeightWindow& window = windows[i];
    if (changes != nullptr && UniformUnder(changes, window)) {
      for (int c = 0; c < 3; ++c) out[c][i] = UniformValue(planes[c], window);
      continue;
    }
    const int16_t* w = weights + window.Offset;
    const int16_t* s0 = planes[0] + window.First;
    const int16_t* s1 = planes[1] + window.First;
    const int16_t* s2 = planes[2] + window.First;
    __m128i a0 = _mm_setzero_si128();
    __m128i a1 = _mm_setzero_si128();
    __m128i a2 = _mm_setzero_si128();
    for (int k = 0; k < window.Count; k += kLanes) {
      const __m128i v = Load128(w + k);
      a0 = _mm_add_epi32(a0, _mm_madd_epi16(v, Load128(s0 + k)));
      a1 = _mm_add_epi32(a1, _mm_madd_epi16(v, Load128(s1 + k)));
      a2 = _mm_add_epi32(a2, _mm_madd_epi16(v, Load128(s2 + k)));
    }
    out[0][i] = NormalizeSum(HorizontalSum(a0), window.WeightSum, window.Divisor);
    out[1][i] = NormalizeSum(HorizontalSum(a1), window.WeightSum, window.Divisor);
    out[2][i] = NormalizeSum(HorizontalSum(a2), window.WeightSum, window.Divisor);
  }
}

// A pair of weights for _mm_madd_epi16 over samples of a and b interleaved.
inline int32_t WeightPair(int16_t wa, int16_t wb) {
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(wb)) << 16) | static_cast<uint16_t>(wa));
}

inline void AccumulateEight(int32_t* acc, const int16_t* a, const int16_t* b, __m128i pair) {
  const __m128i va = Load128(a);
  const __m128i vb = Load128(b);
  __m128i* out = reinterpret_cast<__m128i*>(acc);
  _mm_storeu_si128(out, _mm_add_epi32(_mm_loadu_si128(out), _mm_madd_epi16(_mm_unpacklo_epi16(va, vb), pair)));
  _mm_storeu_si128(out + 1, _mm_add_epi32(_mm_loadu_si128(out + 1), _mm_madd_epi16(_mm_unpackhi_epi16(va, vb), pair)));
}

void AccumulateRowPairSse2(int32_t* acc, const int16_t* a, int16_t wa, const int16_t* b, int16_t wb, size_t length) {
  const __m128i pair = _mm_set1_epi32(WeightPair(wa, wb));
  for (size_t x = 0; x < length; x += kLanes) AccumulateEight(acc + x, a + x, b + x, pair);
}

// Eight pixels at a time: the lanes where every channel equals the next pixel's.
int RowChangesSse2(const int16_t* const* planes, int channels, int width, uint64_t* changes) {
  const size_t words = static_cast<size_t>(width) / 64 + 1;
  std::fill_n(changes, words, uint64_t{0});
  int x = 0;
  for (; x + 8 < width; x += 8) {
    __m128i same = _mm_set1_epi16(-1);
    for (int c = 0; c < channels; ++c) {
      same = _mm_and_si128(same, _mm_cmpeq_epi16(Load128(planes[c] + x), Load128(planes[c] + x + 1)));
    }
    const auto bits = static_cast<uint64_t>(~_mm_movemask_epi8(_mm_packs_epi16(same, same)) & 0xFF);
    changes[x >> 6] |= bits << (x & 63);
  }
  RowChangesFrom(planes, channels, x, width, changes);
  int count = 0;
  for (size_t w = 0; w < words; ++w) count += std::popcount(changes[w]);
  MarkRowEnd(width, changes);
  return count;
}

constexpr TPassKernels kSse2 = {HorizontalRow1Sse2,    HorizontalRow3Sse2, nullptr,        nullptr, nullptr,
                                AccumulateRowPairSse2, NormalizeRowPlain,  UnpackBgrPlain, nullptr, RowChangesSse2};

#endif

// AVX2 and AVX-512 -------------------------------------------------------------------------------

#if defined(PLORVANE_WIDE_VECTORS)

#define PLORVANE_AVX2 __attribute__((target("avx2")))
#define PLORVANE_AVX512 __attribute__((target("avx2,bmi2,avx512f,avx512bw,avx512vl,avx512vnni,avx512vbmi")))

PLORVANE_AVX2 inline __m256i Load256(const int16_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

PLORVANE_AVX2 inline __m256i Load256(const uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The horizontal pass a group of windows at a time: each window's products are added up in one
// register per channel, the registers of the group are folded into one register of sums per
// channel, and those sums are divided side by side, exactly as NormalizeSum divides one. The loops
// over the channels are unrolled: otherwise the compiler keeps the sums in memory, and every
// product waits for the one before it to be stored.

// Four registers of sums into one whose 128-bit lane L holds, in order, the totals of lane L of
// a, b, c and d.
PLORVANE_AVX2 inline __m256i FoldFour(__m256i a, __m256i b, __m256i c, __m256i d) {
  const __m256i ab = _mm256_add_epi32(_mm256_unpacklo_epi32(a, b), _mm256_unpackhi_epi32(a, b));
  const __m256i cd = _mm256_add_epi32(_mm256_unpacklo_epi32(c, d), _mm256_unpackhi_epi32(c, d));
  return _mm256_add_epi32(_mm256_unpacklo_epi64(ab, cd), _mm256_unpackhi_epi64(ab, cd));
}

// The channel values of eight sums (NormalizeSum lane by lane) with the divisors' multipliers,
// shifts and negative masks in the lanes alike.
PLORVANE_AVX2 inline __m256i NormalizeEight(__m256i sums, __m256i multipliers, __m256i shifts, __m256i negative) {
  // The sum with the divisor's sign taken out: a quotient below 0 comes out as 0.
  const __m256i signedSums = _mm256_sub_epi32(_mm256_xor_si256(sums, negative), negative);
  const __m256i magnitude = _mm256_max_epi32(signedSums, _mm256_setzero_si256());
  const __m256i low = _mm256_set1_epi64x(0xFFFFFFFF);
  const __m256i even = _mm256_srlv_epi64(_mm256_mul_epu32(magnitude, multipliers), _mm256_and_si256(shifts, low));
  const __m256i odd =
      _mm256_srlv_epi64(_mm256_mul_epu32(_mm256_srli_epi64(magnitude, 32), _mm256_srli_epi64(multipliers, 32)),
                        _mm256_srli_epi64(shifts, 32));
  const __m256i quotients = _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
  // A weight sum of 0 (multiplier 0): the sum shifted right by 8 bits, unsigned.
  const __m256i noDivisor = _mm256_cmpeq_epi32(multipliers, _mm256_setzero_si256());
  const __m256i values = _mm256_blendv_epi8(quotients, _mm256_srli_epi32(sums, 8), noDivisor);
  return _mm256_min_epu32(values, _mm256_set1_epi32(255));
}

// NormalizeEight of the windows whose divisors start at `first`.
PLORVANE_AVX2 inline __m256i NormalizeEight(__m256i sums, const TWeightTable& table, size_t first) {
  return NormalizeEight(sums, Load256(table.Multipliers.data() + first), Load256(table.Shifts.data() + first),
                        Load256(reinterpret_cast<const uint32_t*>(table.NegativeMasks.data() + first)));
}

PLORVANE_AVX2 void NormalizeRowAvx2(const int32_t* sums, size_t length, int32_t /*weightSum*/, const TDivisor& divisor,
                                    uint8_t* out) {
  // A weight sum of 0 has the multiplier 0, which NormalizeEight takes for it.
  const __m256i multipliers = _mm256_set1_epi32(static_cast<int32_t>(divisor.Multiplier));
  const __m256i shifts = _mm256_set1_epi32(divisor.Shift);
  const __m256i negative = _mm256_set1_epi32(divisor.Negative ? -1 : 0);
  for (size_t x = 0; x < length; x += kLanes) {
    const __m256i values =
        NormalizeEight(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + x)), multipliers, shifts, negative);
    // Eight values of at most 255 into eight bytes.
    const __m128i words = _mm_packus_epi32(_mm256_castsi256_si128(values), _mm256_extracti128_si256(values, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(words, words));
  }
}

// The products of one window with `Channels` planes added up in acc: the first eight samples
// with 128-bit registers when the window (a multiple of eight long) is not a multiple of 16.
template <int Channels>
PLORVANE_AVX2 inline void AccumulateWindowAvx2(const int16_t* w, int count, const int16_t* const* samples,
                                               __m256i* acc) {
  __m256i sums[Channels];
  int k = 0;
  if (count % 16 != 0) {
    const __m128i v = Load128(w);
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) sums[c] = _mm256_zextsi128_si256(_mm_madd_epi16(v, Load128(samples[c])));
    k = 8;
  } else {
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) sums[c] = _mm256_setzero_si256();
  }
  for (; k < count; k += 16) {
    const __m256i v = Load256(w + k);
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) {
      sums[c] = _mm256_add_epi32(sums[c], _mm256_madd_epi16(v, Load256(samples[c] + k)));
    }
  }
#pragma GCC unroll 3
  for (int c = 0; c < Channels; ++c) acc[c] = sums[c];
}

// Windows i0 .. i0+3 (those below count; the others add nothing) folded per channel into
// folded[c]; with Uniform, the windows under uniform samples are skipped and marked in `uniform`.
template <int Channels, bool Uniform>
PLORVANE_AVX2 inline void FoldedQuadAvx2(const TWeightTable& table, size_t i0, const int16_t* const* planes,
                                         const uint64_t* changes, __m256i* folded, unsigned& uniform, unsigned bit) {
  __m256i acc[4][Channels];
#pragma GCC unroll 4
  for (int j = 0; j < 4; ++j) {
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) acc[j][c] = _mm256_setzero_si256();
    const size_t i = i0 + static_cast<size_t>(j);
    if (i >= table.Windows.size()) continue;
    const TWeightWindow& window = table.Windows[i];
    if (Uniform && UniformUnder(changes, window)) {
      uniform |= 1u << (bit + static_cast<unsigned>(j));
      continue;
    }
    const int16_t* samples[Channels];
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) samples[c] = planes[c] + window.First;
    AccumulateWindowAvx2<Channels>(table.Weights.data() + window.Offset, window.Count, samples, acc[j]);
  }
#pragma GCC unroll 3
  for (int c = 0; c < Channels; ++c) folded[c] = FoldFour(acc[0][c], acc[1][c], acc[2][c], acc[3][c]);
}

// The sums of eight windows (from i0 on) folded per quad into low and high, divided and stored;
// then the values of those over alike samples (the bits of `uniform`). Every out plane is padded
// to a multiple of eight samples.
template <int Channels, bool Uniform>
PLORVANE_AVX2 inline void FinishGroupAvx2(const TWeightTable& table, size_t i0, const __m256i* low, const __m256i* high,
                                          unsigned uniform, const int16_t* const* planes, int16_t* const* out) {
  // A group all over alike samples (in a drawing) has no sums to divide.
  if (!Uniform || uniform != 0xFF) {
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) {
      const __m256i sums = _mm256_add_epi32(_mm256_permute2x128_si256(low[c], high[c], 0x20),
                                            _mm256_permute2x128_si256(low[c], high[c], 0x31));
      const __m256i values = NormalizeEight(sums, table, i0);
      const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(values, values), _MM_SHUFFLE(3, 1, 2, 0));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out[c] + i0), _mm256_castsi256_si128(packed));
    }
  }
  for (; Uniform && uniform != 0; uniform &= uniform - 1) {
    const size_t i = i0 + static_cast<size_t>(std::countr_zero(uniform));
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) out[c][i] = UniformValue(planes[c], table.Windows[i]);
  }
}

// Eight windows at a time.
template <int Channels, bool Uniform>
PLORVANE_AVX2 void HorizontalRowAvx2(const TWeightTable& table, const int16_t* const* planes, const uint64_t* changes,
                                     int16_t* const* out) {
  for (size_t i0 = 0; i0 < table.Windows.size(); i0 += 8) {
    unsigned uniform = 0;
    __m256i low[Channels];
    __m256i high[Channels];
    FoldedQuadAvx2<Channels, Uniform>(table, i0, planes, changes, low, uniform, 0);
    FoldedQuadAvx2<Channels, Uniform>(table, i0 + 4, planes, changes, high, uniform, 4);
    FinishGroupAvx2<Channels, Uniform>(table, i0, low, high, uniform, planes, out);
  }
}

template <int Channels>
PLORVANE_AVX2 void HorizontalRowAvx2(const TWeightTable& table, const int16_t* const* planes,
                                     const uint8_t* const* /*bytes*/, const uint64_t* changes, int16_t* const* out) {
  if (changes != nullptr) {
    HorizontalRowAvx2<Channels, true>(table, planes, changes, out);
  } else {
    HorizontalRowAvx2<Channels, false>(table, planes, changes, out);
  }
}

PLORVANE_AVX2 void AccumulateRowPairAvx2(int32_t* acc, const int16_t* a, int16_t wa, const int16_t* b, int16_t wb,
                                         size_t length) {
  const __m256i pair = _mm256_set1_epi32(WeightPair(wa, wb));
  size_t x = 0;
  for (; x + 16 <= length; x += 16) {
    // Quadwords 0, 2, 1, 3: the in-lane unpacking then yields samples 0-7 and 8-15 in order.
    const __m256i va = _mm256_permute4x64_epi64(Load256(a + x), _MM_SHUFFLE(3, 1, 2, 0));
    const __m256i vb = _mm256_permute4x64_epi64(Load256(b + x), _MM_SHUFFLE(3, 1, 2, 0));
    __m256i* out = reinterpret_cast<__m256i*>(acc + x);
    _mm256_storeu_si256(
        out, _mm256_add_epi32(_mm256_loadu_si256(out), _mm256_madd_epi16(_mm256_unpacklo_epi16(va, vb), pair)));
    _mm256_storeu_si256(
        out + 1, _mm256_add_epi32(_mm256_loadu_si256(out + 1), _mm256_madd_epi16(_mm256_unpackhi_epi16(va, vb), pair)));
  }
  if (x < length) AccumulateEight(acc + x, a + x, b + x, _mm_set1_epi32(WeightPair(wa, wb)));
}

// Shuffle masks that take the bytes of one channel of eight pixels out of one 16-byte part of
// 48 bytes of blue-green-red pixels into 16-bit samples (0x80 gives a zero byte).
struct TBgrMasks {
  alignas(16) uint8_t Mask[3][2][3][16];  // [channel][which eight pixels][which 16-byte part]
  TBgrMasks() {
    for (int c = 0; c < 3; ++c) {
      for (int half = 0; half < 2; ++half) {
        for (int part = 0; part < 3; ++part) {
          for (int p = 0; p < 8; ++p) {
            const int byte = 3 * (8 * half + p) + c - 16 * part;
            const bool inside = byte >= 0 && byte < 16;
            Mask[c][half][part][2 * p] = inside ? static_cast<uint8_t>(byte) : 0x80;
            Mask[c][half][part][2 * p + 1] = 0x80;
          }
        }
      }
    }
  }
};

const TBgrMasks kBgrMasks;

// The positions of one channel's bytes in 32 blue-green-red pixels, for a byte permutation that
// puts pixel p's byte at 2p.
struct TBgrIndices {
  alignas(64) uint8_t Index[3][64];
  TBgrIndices() {
    for (int c = 0; c < 3; ++c) {
      for (int p = 0; p < 64; ++p) Index[c][p] = static_cast<uint8_t>(p % 2 == 0 ? 3 * (p / 2) + c : 0);
    }
  }
};

const TBgrIndices kBgrIndices;

PLORVANE_AVX2 void UnpackBgrAvx2(const uint8_t* row, int width, int16_t* red, int16_t* green, int16_t* blue) {
  int16_t* planes[3] = {blue, green, red};
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    const __m128i parts[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * x)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * x + 16)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * x + 32))};
    for (int c = 0; c < 3; ++c) {
      for (int half = 0; half < 2; ++half) {
        const auto& masks = kBgrMasks.Mask[c][half];
        __m128i v = _mm_setzero_si128();
        for (int part = 0; part < 3; ++part) {
          v = _mm_or_si128(
              v, _mm_shuffle_epi8(parts[part], _mm_load_si128(reinterpret_cast<const __m128i*>(masks[part]))));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(planes[c] + x + 8 * half), v);
      }
    }
  }
  UnpackBgrPlain(row + 3 * x, width - x, red + x, green + x, blue + x);
}

// UnpackBgrAvx2 32 pixels at a time: a byte permutation over 96 bytes picks out each channel.
PLORVANE_AVX512 void UnpackBgrAvx512(const uint8_t* row, int width, int16_t* red, int16_t* green, int16_t* blue) {
  int16_t* planes[3] = {blue, green, red};
  const __m512i indices[3] = {_mm512_load_si512(kBgrIndices.Index[0]), _mm512_load_si512(kBgrIndices.Index[1]),
                              _mm512_load_si512(kBgrIndices.Index[2])};
  int x = 0;
  for (; x + 32 <= width; x += 32) {
    const uint8_t* bytes = row + 3 * x;
    const __m512i low = _mm512_loadu_si512(bytes);
    const __m512i high = _mm512_maskz_loadu_epi8(0xFFFFFFFFu, bytes + 64);
    for (int c = 0; c < 3; ++c) {
      // The channel's bytes into the low bytes of 16-bit samples, the high bytes zeroed.
      const __m512i samples = _mm512_maskz_permutex2var_epi8(0x5555555555555555u, low, indices[c], high);
      _mm512_storeu_si512(planes[c] + x, samples);
    }
  }
  UnpackBgrAvx2(row + 3 * x, width - x, red + x, green + x, blue + x);
}

// The positions of one channel's bytes in 32 pixels of 3 or of 4 bytes, for a byte permutation
// that puts pixel p's byte at p.
struct TPixelByteIndices {
  alignas(64) uint8_t Index[2][3][64];  // [4-byte pixels][channel][p]
  TPixelByteIndices() {
    for (int size = 3; size <= 4; ++size) {
      for (int c = 0; c < 3; ++c) {
        for (int p = 0; p < 64; ++p) Index[size - 3][c][p] = static_cast<uint8_t>(p < 32 ? size * p + c : 0);
      }
    }
  }
};

const TPixelByteIndices kPixelByteIndices;

PLORVANE_AVX512 void UnpackBgrBytesAvx512(const uint8_t* row, int width, int pixelBytes, uint8_t* red, uint8_t* green,
                                          uint8_t* blue) {
  uint8_t* planes[3] = {blue, green, red};
  const auto& index = kPixelByteIndices.Index[pixelBytes == 4 ? 1 : 0];
  const __m512i indices[3] = {_mm512_load_si512(index[0]), _mm512_load_si512(index[1]), _mm512_load_si512(index[2])};
  // The bytes of 32 pixels: 64 and the 32 or 64 after them.
  const __mmask64 highMask = pixelBytes == 4 ? ~__mmask64{0} : 0xFFFFFFFFu;
  const auto size = static_cast<size_t>(pixelBytes);
  int x = 0;
  for (; x + 32 <= width; x += 32) {
    const uint8_t* bytes = row + size * static_cast<size_t>(x);
    const __m512i low = _mm512_loadu_si512(bytes);
    const __m512i high = _mm512_maskz_loadu_epi8(highMask, bytes + 64);
    for (int c = 0; c < 3; ++c) {
      const __m512i channel = _mm512_permutex2var_epi8(low, indices[c], high);
      // A plain store of the low half (a store under a mask is slow on some processors, and the
      // horizontal pass's loads of these bytes could not take them from it).
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes[c] + x), _mm512_maskz_extracti64x4_epi64(0xF, channel, 0));
    }
  }
  for (; x < width; ++x) {
    const uint8_t* pixel = row + size * static_cast<size_t>(x);
    blue[x] = pixel[0];
    green[x] = pixel[1];
    red[x] = pixel[2];
  }
}

PLORVANE_AVX2 void PackSamplesAvx2(const int16_t* samples, size_t length, uint8_t* bytes) {
  size_t x = 0;
  for (; x + 32 <= length; x += 32) {
    const __m256i packed = _mm256_packus_epi16(Load256(samples + x), Load256(samples + x + 16));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + x),
                        _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
  }
  for (; x < length; ++x) bytes[x] = static_cast<uint8_t>(samples[x]);
}

// The products of one window of byte weights with `Channels` planes of byte samples added up in
// acc, four products to a lane in one instruction (exact: no sum is saturated), 32 samples at a
// time (the window's weights are padded with zeros to a multiple of 32).
template <int Channels>
PLORVANE_AVX512 inline void AccumulateWindowBytes(const int8_t* w, int count, const uint8_t* const* samples,
                                                  __m256i* acc) {
  __m256i sums[Channels];
#pragma GCC unroll 3
  for (int c = 0; c < Channels; ++c) sums[c] = _mm256_setzero_si256();
  for (int k = 0; k < count; k += kSmallWeightBlock) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + k));
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) {
      sums[c] = _mm256_dpbusd_epi32(sums[c], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples[c] + k)), v);
    }
  }
#pragma GCC unroll 3
  for (int c = 0; c < Channels; ++c) acc[c] = sums[c];
}

// FoldedQuadAvx2 over byte samples and weights.
template <int Channels, bool Uniform>
PLORVANE_AVX512 inline void FoldedQuadBytes(const TWeightTable& table, size_t i0, const uint8_t* const* bytes,
                                            const uint64_t* changes, __m256i* folded, unsigned& uniform, unsigned bit) {
  __m256i acc[4][Channels];
#pragma GCC unroll 4
  for (int j = 0; j < 4; ++j) {
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) acc[j][c] = _mm256_setzero_si256();
    const size_t i = i0 + static_cast<size_t>(j);
    if (i >= table.Windows.size()) continue;
    const TWeightWindow& window = table.Windows[i];
    if (Uniform && UniformUnder(changes, window)) {
      uniform |= 1u << (bit + static_cast<unsigned>(j));
      continue;
    }
    const uint8_t* samples[Channels];
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) samples[c] = bytes[c] + window.First;
    AccumulateWindowBytes<Channels>(table.SmallWeights.data() + window.SmallOffset, window.Count, samples, acc[j]);
  }
#pragma GCC unroll 3
  for (int c = 0; c < Channels; ++c) folded[c] = FoldFour(acc[0][c], acc[1][c], acc[2][c], acc[3][c]);
}

template <int Channels, bool Uniform>
PLORVANE_AVX512 void HorizontalRowBytes(const TWeightTable& table, const int16_t* const* planes,
                                        const uint8_t* const* bytes, const uint64_t* changes, int16_t* const* out) {
  for (size_t i0 = 0; i0 < table.Windows.size(); i0 += 8) {
    unsigned uniform = 0;
    __m256i low[Channels];
    __m256i high[Channels];
    FoldedQuadBytes<Channels, Uniform>(table, i0, bytes, changes, low, uniform, 0);
    FoldedQuadBytes<Channels, Uniform>(table, i0 + 4, bytes, changes, high, uniform, 4);
    FinishGroupAvx2<Channels, Uniform>(table, i0, low, high, uniform, planes, out);
  }
}

// FoldedQuadBytes (without change bits) for two rows at once, each window's weights loaded once.
template <int Channels>
PLORVANE_AVX512 inline void FoldedQuadPair(const TWeightWindow* windows, size_t count, const int8_t* weights, size_t i0,
                                           const uint8_t* const* first, const uint8_t* const* second,
                                           __m256i* firstFolded, __m256i* secondFolded) {
  __m256i a[4][Channels];
  __m256i b[4][Channels];
#pragma GCC unroll 4
  for (int j = 0; j < 4; ++j) {
#pragma GCC unroll 3
    for (int c = 0; c < Channels; ++c) a[j][c] = b[j][c] = _mm256_setzero_si256();
    const size_t i = i0 + static_cast<size_t>(j);
    if (i >= count) continue;
    const TWeightWindow& window = windows[i];
    const int8_t* w = weights + window.SmallOffset;
    const auto first0 = static_cast<size_t>(window.First);
    for (int k = 0; k < window.Count; k += kSmallWeightBlock) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + k));
      const size_t at = first0 + static_cast<size_t>(k);
#pragma GCC unroll 3
      for (int c = 0; c < Channels; ++c) {
        a[j][c] = _mm256_dpbusd_epi32(a[j][c], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first[c] + at)), v);
        b[j][c] = _mm256_dpbusd_epi32(b[j][c], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(second[c] + at)), v);
      }
    }
  }
#pragma GCC unroll 3
  for (int c = 0; c < Channels; ++c) {
    firstFolded[c] = FoldFour(a[0][c], a[1][c], a[2][c], a[3][c]);
    secondFolded[c] = FoldFour(b[0][c], b[1][c], b[2][c], b[3][c]);
  }
}

template <int Channels>
PLORVANE_AVX512 void HorizontalPairBytes(const TWeightTable& table, const uint8_t* const* first,
                                         const uint8_t* const* second, int16_t* const* firstOut,
                                         int16_t* const* secondOut) {
  const uint8_t* firstPlanes[Channels];
  const uint8_t* secondPlanes[Channels];
  int16_t* firstValues[Channels];
  int16_t* secondValues[Channels];
#pragma GCC unroll 3
  for (int c = 0; c < Channels; ++c) {
    firstPlanes[c] = first[c];
    secondPlanes[c] = second[c];
    firstValues[c] = firstOut[c];
    secondValues[c] = secondOut[c];
  }
  const TWeightWindow* windows = table.Windows.data();
  const size_t count = table.Windows.size();
  const int8_t* weights = table.SmallWeights.data();
  for (size_t i0 = 0; i0 < count; i0 += 8) {
    __m256i firstLow[Channels];
    __m256i firstHigh[Channels];
    __m256i secondLow[Channels];
    __m256i secondHigh[Channels];
    FoldedQuadPair<Channels>(windows, count, weights, i0, firstPlanes, secondPlanes, firstLow, secondLow);
    FoldedQuadPair<Channels>(windows, count, weights, i0 + 4, firstPlanes, secondPlanes, firstHigh, secondHigh);
    FinishGroupAvx2<Channels, false>(table, i0, firstLow, firstHigh, 0, nullptr, firstValues);
    FinishGroupAvx2<Channels, false>(table, i0, secondLow, secondHigh, 0, nullptr, secondValues);
  }
}

// The byte pass for the tables whose weights fit in bytes (it reads a quarter of the bytes per
// product that the 16-bit pass reads), the 16-bit pass for the others.
template <int Channels>
PLORVANE_AVX512 void HorizontalRowAvx512(const TWeightTable& table, const int16_t* const* planes,
                                         const uint8_t* const* bytes, const uint64_t* changes, int16_t* const* out) {
  if (bytes == nullptr || table.SmallWeights.empty()) {
    HorizontalRowAvx2<Channels>(table, planes, bytes, changes, out);
  } else if (changes != nullptr) {
    HorizontalRowBytes<Channels, true>(table, planes, bytes, changes, out);
  } else {
    HorizontalRowBytes<Channels, false>(table, planes, bytes, changes, out);
  }
}

constexpr TPassKernels kAvx2 = {HorizontalRowAvx2<1>,  HorizontalRowAvx2<3>, nullptr,       nullptr, nullptr,
                                AccumulateRowPairAvx2, NormalizeRowAvx2,     UnpackBgrAvx2, nullptr, RowChangesSse2};
// 512-bit registers only unpack: on the processors measured, the horizontal passes wait for their
// loads and are no faster with them, so the byte pass uses 256-bit ones.
constexpr TPassKernels kAvx512 = {
    HorizontalRowAvx512<1>, HorizontalRowAvx512<3>, HorizontalPairBytes<1>, HorizontalPairBytes<3>, PackSamplesAvx2,
    AccumulateRowPairAvx2,  NormalizeRowAvx2,       UnpackBgrAvx512,        UnpackBgrBytesAvx512,   RowChangesSse2};

#endif

bool Runs(TVectorLevel level) {
  switch (level) {
    case TVectorLevel::Plain:
      return true;
    case TVectorLevel::Sse2:
#if defined(__SSE2__)
      return true;
#else
      return false;
#endif
    case TVectorLevel::Avx2:
#if defined(PLORVANE_WIDE_VECTORS)
      return __builtin_cpu_supports("avx2");
#else
      return false;
#endif
    case TVectorLevel::Avx512:
#if defined(PLORVANE_WIDE_VECTORS)
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("bmi2") &&
             __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
             __builtin_cpu_supports("avx512vnni") && __builtin_cpu_supports("avx512vbmi");
#else
      return false;
#endif
  }
  return false;
}

const TPassKernels& KernelsOf(TVectorLevel level) {
  switch (level) {
#if defined(PLORVANE_WIDE_VECTORS)
    case TVectorLevel::Avx512:
      return kAvx512;
    case TVectorLevel::Avx2:
      return kAvx2;
#endif
#if defined(__SSE2__)
    case TVectorLevel::Sse2:
      return kSse2;
#endif
    default:
      return kPlain;
  }
}

TVectorLevel WidestLevel() {
  const std::vector<TVectorLevel> levels = AvailableVectorLevels();
  return levels.back();
}

std::atomic<TVectorLevel>& Current() {
  static std::atomic<TVectorLevel> level{WidestLevel()};
  return level;
}

}  // namespace

std::vector<TVectorLevel> AvailableVectorLevels() {
  std::vector<TVectorLevel> levels;
  for (TVectorLevel level : {TVectorLevel::Plain, TVectorLevel::Sse2, TVectorLevel::Avx2, TVectorLevel::Avx512}) {
    if (Runs(level)) levels.push_back(level);
  }
  return levels;
}

const char* VectorLevelName(TVectorLevel level) {
  switch (level) {
    case TVectorLevel::Plain:
      return "plain";
    case TVectorLevel::Sse2:
      return "SSE2";
    case TVectorLevel::Avx2:
      return "AVX2";
    case TVectorLevel::Avx512:
      return "AVX-512";
  }
  return "?";
}

TVectorLevel CurrentVectorLevel() { return Current().load(std::memory_order_relaxed); }

void UseVectorLevel(TVectorLevel level) {
  if (!Runs(level)) throw EBitmapError("This processor does not run the chosen vector instructions");
  Current().store(level, std::memory_order_relaxed);
}

const TPassKernels& PassKernels() { return KernelsOf(CurrentVectorLevel()); }

}  // namespace plorvane::resample_passes
