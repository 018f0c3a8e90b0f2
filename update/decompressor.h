#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace plorvane::update {

// Failures of the decompressors. Data errors mean the compressed input is wrong; internal errors
// mean a library reported something the wrapper does not expect. A library running out of
// memory raises std::bad_alloc.
class ECompressError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ECompressDataError : public ECompressError {
 public:
  using ECompressError::ECompressError;
};

class ECompressInternalError : public ECompressError {
 public:
  using ECompressError::ECompressError;
};

// Reads up to `count` bytes of compressed input into `buffer`; returns how many it read, 0 at the
// end of the input. The callback carries its own data (whatever it captures).
using TReadCallback = std::function<size_t(void* buffer, size_t count)>;

// Size of the input buffer every decompressor keeps inside itself.
inline constexpr size_t kInBufferSize = 65536;

// One calling contract for the stream decompressors.
class TCustomDecompressor {
 public:
  explicit TCustomDecompressor(TReadCallback read_callback) : ReadCallback(std::move(read_callback)) {}
  virtual ~TCustomDecompressor() = default;
  TCustomDecompressor(const TCustomDecompressor&) = delete;
  TCustomDecompressor& operator=(const TCustomDecompressor&) = delete;

  // Fills the buffer with exactly `count` bytes of the stream, continuing where the previous call
  // stopped, or raises.
  virtual void Decompress(void* buffer, size_t count) = 0;
  // Starts over with a fresh stream on the same read callback; the caller positions the input.
  virtual void Reset() = 0;

 protected:
  TReadCallback ReadCallback;
};

// Archive methods.
inline constexpr uint8_t kMethodStored = 0;
inline constexpr uint8_t kMethodZlib = 1;
inline constexpr uint8_t kMethodBzip2 = 2;
inline constexpr uint8_t kMethodLzma = 3;

// The decompressor of an archive's method byte, or none for stored data (method 0 and every
// value other than 1, 2 and 3).
class TDecompressor {
 public:
  TDecompressor(uint8_t method, TReadCallback read_callback);
  ~TDecompressor();
  TDecompressor(const TDecompressor&) = delete;
  TDecompressor& operator=(const TDecompressor&) = delete;

  // Fills the buffer with exactly `count` bytes of the decompressed stream. Stored data is read
  // with one callback call; anything but exactly `count` bytes raises "TDecompressor read error".
  void DecompressBuffer(void* buffer, size_t count);

  bool Compressed() const { return FDecompressor != nullptr; }

 private:
  std::unique_ptr<TCustomDecompressor> FDecompressor;
  TReadCallback FReadCallback;
};

}  // namespace plorvane::update
