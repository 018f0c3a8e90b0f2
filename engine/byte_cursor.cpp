/*
 * Implements the checked reads of TByteCursor. Every read calls Require first, and Require throws
 * EInvalidGraphic through ThrowShort before the position moves, so a failed read leaves the
 * position unchanged. Multi-byte integers are built byte by byte in the stated order, so the
 * result does not depend on the host's byte order. The float reads reinterpret these integer
 * reads. Sub checks absolute offsets against the whole buffer, not the current position, and
 * returns a new cursor that starts at zero.
 */
#include "engine/byte_cursor.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "engine/errors.h"

namespace plorvane {

void TByteCursor::ThrowShort(size_t count) const {
  throw EInvalidGraphic("Unexpected end of file: {} bytes needed at offset {}, but the file has {}", count, FPos,
                        FData.size());
}

void TByteCursor::Require(size_t count) const {
  // Comparing with Remaining rather than computing FPos + count cannot overflow, even for a huge
  // count.
  if (count > Remaining()) ThrowShort(count);
}

void TByteCursor::Seek(size_t position) {
  if (position > FData.size()) {
    throw EInvalidGraphic("Unexpected end of file: offset {} is past the end of the file ({} bytes)", position,
                          FData.size());
  }
  FPos = position;
}

void TByteCursor::Skip(size_t count) {
  Require(count);
  FPos += count;
}

uint8_t TByteCursor::U8() {
  Require(1);
  return FData[FPos++];
}

uint16_t TByteCursor::U16LE() {
  Require(2);
  // Example: bytes 0x34 0x12 give 0x1234. Each byte is promoted to int before the shift.
  const uint16_t v = static_cast<uint16_t>(FData[FPos] | (FData[FPos + 1] << 8));
  FPos += 2;
  return v;
}

uint16_t TByteCursor::U16BE() {
  Require(2);
  const uint16_t v = static_cast<uint16_t>((FData[FPos] << 8) | FData[FPos + 1]);
  FPos += 2;
  return v;
}

uint32_t TByteCursor::U32LE() {
  Require(4);
  const uint32_t v = static_cast<uint32_t>(FData[FPos]) | (static_cast<uint32_t>(FData[FPos + 1]) << 8) |
                     (static_cast<uint32_t>(FData[FPos + 2]) << 16) | (static_cast<uint32_t>(FData[FPos + 3]) << 24);
  FPos += 4;
  return v;
}

uint32_t TByteCursor::U32BE() {
  Require(4);
  const uint32_t v = (static_cast<uint32_t>(FData[FPos]) << 24) | (static_cast<uint32_t>(FData[FPos + 1]) << 16) |
                     (static_cast<uint32_t>(FData[FPos + 2]) << 8) | static_cast<uint32_t>(FData[FPos + 3]);
  FPos += 4;
  return v;
}

float TByteCursor::F32BE() { return std::bit_cast<float>(U32BE()); }
float TByteCursor::F32LE() { return std::bit_cast<float>(U32LE()); }

std::span<const uint8_t> TByteCursor::Bytes(size_t count) {
  Require(count);
  const auto result = FData.subspan(FPos, count);
  FPos += count;
  return result;
}

std::span<const uint8_t> TByteCursor::Peek(size_t count) const {
  Require(count);
  return FData.subspan(FPos, count);
}

TByteCursor TByteCursor::Sub(size_t offset, size_t length) const {
  // Offset is checked first, so size - offset cannot wrap and offset + length is never computed.
  if (offset > FData.size() || length > FData.size() - offset) {
    throw EInvalidGraphic("Unexpected end of file: {} bytes at offset {} lie past the end of the file ({} bytes)",
                          length, offset, FData.size());
  }
  return TByteCursor(FData.subspan(offset, length));
}

}  // namespace plorvane
