#pragma once

#include <cstddef>
#include <cstdint>

namespace plorvane::update {

// The reflected CRC-32 of zlib, PNG and IEEE 802.3 (polynomial 0xEDB88320, preset and final
// complement). `CRC32Update` continues a running value: start from 0, feed the pieces in order.
uint32_t CRC32Update(uint32_t crc, const void* data, size_t size);

inline uint32_t CRC32(const void* data, size_t size) { return CRC32Update(0, data, size); }

}  // namespace plorvane::update
