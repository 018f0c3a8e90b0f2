/*
 * Computes the table-driven CRC-32: a 256-entry table built at start-up, then one lookup per input
 * byte.
 */
#include "update/crc32.h"

#include <array>

namespace plorvane::update {

namespace {

std::array<uint32_t, 256> BuildTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // Each entry is byte n run through eight shift-and-xor steps.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Built once when the process starts.
const std::array<uint32_t, 256> kCrcTable = BuildTable();

}  // namespace

uint32_t CRC32Update(uint32_t crc, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  // Complementing on entry and exit lets a finished value be passed back in to continue over
  // further data.
  uint32_t c = crc ^ 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

}  // namespace plorvane::update
