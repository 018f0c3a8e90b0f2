#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace plorvane {

// Bounds-checked reading of a byte buffer. Every read that would pass the end throws
// EInvalidGraphic; nothing is ever read past the buffer or padded with zeros.
class TByteCursor {
 public:
  explicit TByteCursor(std::span<const uint8_t> data) : FData(data) {}

  size_t Size() const { return FData.size(); }
  size_t Position() const { return FPos; }
  size_t Remaining() const { return FData.size() - FPos; }
  bool AtEnd() const { return FPos >= FData.size(); }
  std::span<const uint8_t> Data() const { return FData; }

  // Throws unless `count` more bytes are available.
  void Require(size_t count) const;
  void Seek(size_t position);
  void Skip(size_t count);

  uint8_t U8();
  uint16_t U16LE();
  uint16_t U16BE();
  uint32_t U32LE();
  uint32_t U32BE();
  int16_t I16LE() { return static_cast<int16_t>(U16LE()); }
  int16_t I16BE() { return static_cast<int16_t>(U16BE()); }
  int32_t I32LE() { return static_cast<int32_t>(U32LE()); }
  int32_t I32BE() { return static_cast<int32_t>(U32BE()); }
  float F32BE();
  float F32LE();

  // The next `count` bytes, advancing past them.
  std::span<const uint8_t> Bytes(size_t count);
  // The next `count` bytes without advancing.
  std::span<const uint8_t> Peek(size_t count) const;
  // A cursor over `length` bytes starting at absolute `offset` (checked).
  TByteCursor Sub(size_t offset, size_t length) const;

 private:
  [[noreturn]] void ThrowShort(size_t count) const;

  std::span<const uint8_t> FData;
  size_t FPos = 0;
};

}  // namespace plorvane
