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

void HorizontalRow1Plain(const TWeightWindow* windows, size_t count, const int16_t* weights,
                         const int16_t* const* planes, const uint64_t* changes, int16_t* const* out) {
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

void HorizontalRow3Plain(const TWeightWindow* windows, size_t count, const int16_t* weights,
                         const int16_t* const* planes, const uint64_t* changes, int16_t* const* out) {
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

constexpr TPassKernels kPlain = {HorizontalRow1Plain, HorizontalRow3Plain, AccumulateRowPairPlain, UnpackBgrPlain,
                                 RowChangesPlain};

// SSE2 -------------------------------------------------------------------------------------------

#if defined(__SSE2__)

inline int32_t HorizontalSum(__m128i v) {
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(v);
}

inline __m128i Load128(const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

void HorizontalRow1Sse2(const TWeightWindow* windows, size_t count, const int16_t* weights,
                        const int16_t* const* planes, const uint64_t* changes, int16_t* const* out) {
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

void HorizontalRow3Sse2(const TWeightWindow* windows, size_t count, const int16_t* weights,
                        const int16_t* const* planes, const uint64_t* changes, int16_t* const* out) {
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

constexpr TPassKernels kSse2 = {HorizontalRow1Sse2, HorizontalRow3Sse2, AccumulateRowPairSse2, UnpackBgrPlain,
                                RowChangesSse2};

#endif

// AVX2 and AVX-512 -------------------------------------------------------------------------------

#if defined(PLORVANE_WIDE_VECTORS)

#define PLORVANE_AVX2 __attribute__((target("avx2")))
#define PLORVANE_AVX512 __attribute__((target("avx2,avx512f,avx512bw")))

PLORVANE_AVX2 inline __m256i Load256(const int16_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

PLORVANE_AVX2 inline __m128i Fold(__m256i v) {
  return _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
}

// Through memory: the register forms of taking the upper half trip a false warning of GCC 12.
PLORVANE_AVX512 inline __m256i Fold(__m512i v) {
  alignas(64) int32_t lanes[16];
  _mm512_store_si512(lanes, v);
  return _mm256_add_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(lanes)),
                          _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes + 8)));
}

// The dot products of one weight window with three channels, 16 lanes at a time; the last
// eight (windows are multiples of eight long) with 128-bit registers.
PLORVANE_AVX2 inline void Dot3Avx2(const int16_t* w, int count, const int16_t* s0, const int16_t* s1, const int16_t* s2,
                                   int k, __m256i a0, __m256i a1, __m256i a2, int16_t* o0, int16_t* o1, int16_t* o2,
                                   const TWeightWindow& window) {
  for (; k + 16 <= count; k += 16) {
    const __m256i v = Load256(w + k);
    a0 = _mm256_add_epi32(a0, _mm256_madd_epi16(v, Load256(s0 + k)));
    a1 = _mm256_add_epi32(a1, _mm256_madd_epi16(v, Load256(s1 + k)));
    a2 = _mm256_add_epi32(a2, _mm256_madd_epi16(v, Load256(s2 + k)));
  }
  __m128i b0 = Fold(a0);
  __m128i b1 = Fold(a1);
  __m128i b2 = Fold(a2);
  if (k < count) {
    const __m128i v = Load128(w + k);
    b0 = _mm_add_epi32(b0, _mm_madd_epi16(v, Load128(s0 + k)));
    b1 = _mm_add_epi32(b1, _mm_madd_epi16(v, Load128(s1 + k)));
    b2 = _mm_add_epi32(b2, _mm_madd_epi16(v, Load128(s2 + k)));
  }
  *o0 = NormalizeSum(HorizontalSum(b0), window.WeightSum, window.Divisor);
  *o1 = NormalizeSum(HorizontalSum(b1), window.WeightSum, window.Divisor);
  *o2 = NormalizeSum(HorizontalSum(b2), window.WeightSum, window.Divisor);
}

PLORVANE_AVX2 inline int32_t Dot1Avx2(const int16_t* w, int count, const int16_t* s0, int k, __m256i a0) {
  for (; k + 16 <= count; k += 16) a0 = _mm256_add_epi32(a0, _mm256_madd_epi16(Load256(w + k), Load256(s0 + k)));
  __m128i b0 = Fold(a0);
  if (k < count) b0 = _mm_add_epi32(b0, _mm_madd_epi16(Load128(w + k), Load128(s0 + k)));
  return HorizontalSum(b0);
}

PLORVANE_AVX2 void HorizontalRow1Avx2(const TWeightWindow* windows, size_t count, const int16_t* weights,
                                      const int16_t* const* planes, const uint64_t* changes, int16_t* const* out) {
  for (size_t i = 0; i < count; ++i) {
    const TWeightWindow& window = windows[i];
    if (changes != nullptr && UniformUnder(changes, window)) {
      out[0][i] = UniformValue(planes[0], window);
      continue;
    }
    const int32_t sum =
        Dot1Avx2(weights + window.Offset, window.Count, planes[0] + window.First, 0, _mm256_setzero_si256());
    out[0][i] = NormalizeSum(sum, window.WeightSum, window.Divisor);
  }
}

PLORVANE_AVX2 void HorizontalRow3Avx2(const TWeightWindow* windows, size_t count, const int16_t* weights,
                                      const int16_t* const* planes, const uint64_t* changes, int16_t* const* out) {
  const __m256i zero = _mm256_setzero_si256();
  for (size_t i = 0; i < count; ++i) {
    const TWeightWindow& window = windows[i];
    if (changes != nullptr && UniformUnder(changes, window)) {
      for (int c = 0; c < 3; ++c) out[c][i] = UniformValue(planes[c], window);
      continue;
    }
    Dot3Avx2(weights + window.Offset, window.Count, planes[0] + window.First, planes[1] + window.First,
             planes[2] + window.First, 0, zero, zero, zero, out[0] + i, out[1] + i, out[2] + i, window);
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

PLORVANE_AVX512 inline __m512i Load512(const int16_t* p) { return _mm512_loadu_si512(p); }

PLORVANE_AVX512 void HorizontalRow3Avx512(const TWeightWindow* windows, size_t count, const int16_t* weights,
                                          const int16_t* const* planes, const uint64_t* changes, int16_t* const* out) {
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
    __m512i a0 = _mm512_setzero_si512();
    __m512i a1 = _mm512_setzero_si512();
    __m512i a2 = _mm512_setzero_si512();
    int k = 0;
    for (; k + 32 <= window.Count; k += 32) {
      const __m512i v = Load512(w + k);
      a0 = _mm512_add_epi32(a0, _mm512_madd_epi16(v, Load512(s0 + k)));
      a1 = _mm512_add_epi32(a1, _mm512_madd_epi16(v, Load512(s1 + k)));
      a2 = _mm512_add_epi32(a2, _mm512_madd_epi16(v, Load512(s2 + k)));
    }
    Dot3Avx2(w, window.Count, s0, s1, s2, k, Fold(a0), Fold(a1), Fold(a2), out[0] + i, out[1] + i, out[2] + i, window);
  }
}

PLORVANE_AVX512 void HorizontalRow1Avx512(const TWeightWindow* windows, size_t count, const int16_t* weights,
                                          const int16_t* const* planes, const uint64_t* changes, int16_t* const* out) {
  for (size_t i = 0; i < count; ++i) {
    const TWeightWindow& window = windows[i];
    if (changes != nullptr && UniformUnder(changes, window)) {
      out[0][i] = UniformValue(planes[0], window);
      continue;
    }
    const int16_t* w = weights + window.Offset;
    const int16_t* s0 = planes[0] + window.First;
    __m512i a0 = _mm512_setzero_si512();
    int k = 0;
    for (; k + 32 <= window.Count; k += 32)
      a0 = _mm512_add_epi32(a0, _mm512_madd_epi16(Load512(w + k), Load512(s0 + k)));
    out[0][i] = NormalizeSum(Dot1Avx2(w, window.Count, s0, k, Fold(a0)), window.WeightSum, window.Divisor);
  }
}

constexpr TPassKernels kAvx2 = {HorizontalRow1Avx2, HorizontalRow3Avx2, AccumulateRowPairAvx2, UnpackBgrAvx2,
                                RowChangesSse2};
constexpr TPassKernels kAvx512 = {HorizontalRow1Avx512, HorizontalRow3Avx512, AccumulateRowPairAvx2, UnpackBgrAvx2,
                                  RowChangesSse2};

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
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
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
