#include "engine/keyed_pixels.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plorvane {

namespace {

void Mark(uint8_t* maskRow, int x) { maskRow[x >> 3] = static_cast<uint8_t>(maskRow[x >> 3] | (0x80u >> (x & 7))); }

// The row as 32-bit values: blue, green, red and alpha from the lowest byte up.
uint32_t StoredPixel(const uint8_t* p, int bytes) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (bytes == 4 ? uint32_t{p[3]} << 24 : 0u);
}

void MarkRgb(const uint8_t* row, int width, uint32_t stored, uint8_t* maskRow) {
  int x = 0;
#if defined(__SSE2__)
  // Sixteen pixels are 48 bytes: the key's three bytes repeated sixteen times, in three vectors;
  // a pixel matches where the three equality bits from its first byte on are set.
  uint8_t pattern[48];
  for (int i = 0; i < 48; ++i) pattern[i] = static_cast<uint8_t>(stored >> (8 * (i % 3)));
  const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern));
  const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern + 16));
  const __m128i p2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern + 32));
  constexpr uint64_t kFirstBytes = 0x249249249249ULL;  // bits 0, 3, 6, ..., 45
  for (; x + 16 <= width; x += 16) {
    const uint8_t* p = row + 3 * x;
    const auto equal = [](const uint8_t* bytes, __m128i key) {
      return static_cast<uint64_t>(static_cast<uint32_t>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), key))));
    };
    const uint64_t same = equal(p, p0) | (equal(p + 16, p1) << 16) | (equal(p + 32, p2) << 32);
    for (uint64_t hits = same & (same >> 1) & (same >> 2) & kFirstBytes; hits != 0; hits &= hits - 1) {
      Mark(maskRow, x + std::countr_zero(hits) / 3);
    }
  }
#endif
  for (; x < width; ++x) {
    if (StoredPixel(row + 3 * x, 3) == stored) Mark(maskRow, x);
  }
}

void MarkRgba(const uint8_t* row, int width, uint32_t stored, uint8_t* maskRow) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i key = _mm_set1_epi32(static_cast<int>(stored));
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i zero = _mm_setzero_si128();
  for (; x + 4 <= width; x += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x));
    const __m128i keyed =
        _mm_or_si128(_mm_cmpeq_epi32(pixels, key), _mm_cmpeq_epi32(_mm_and_si128(pixels, alpha), zero));
    for (auto hits = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(keyed))); hits != 0; hits &= hits - 1) {
      Mark(maskRow, x + std::countr_zero(hits));
    }
  }
#endif
  for (; x < width; ++x) {
    const uint32_t pixel = StoredPixel(row + 4 * x, 4);
    if (pixel == stored || (pixel >> 24) == 0) Mark(maskRow, x);
  }
}

}  // namespace

void MarkKeyedPixels(const uint8_t* row, int width, int bytes, TColor key, uint8_t* maskRow) {
  // The key as the pixel is stored: blue in the lowest byte.
  const uint32_t stored = ((key & 0xFFu) << 16) | (key & 0xFF00u) | ((key >> 16) & 0xFFu) | (key & 0xFF000000u);
  if (bytes == 4) {
    MarkRgba(row, width, stored, maskRow);
  } else if ((key >> 24) == 0) {
    // Without an alpha byte only a key of no top byte matches.
    MarkRgb(row, width, stored, maskRow);
  }
}

}  // namespace plorvane
