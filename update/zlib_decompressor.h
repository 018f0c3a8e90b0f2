/*
 * Holds the inflate stream, an end-of-stream flag and a fixed input buffer for the zlib
 * decompressor.
 */
#pragma once

#include <zlib.h>

#include <array>

#include "update/decompressor.h"

namespace plorvane::update {

// A zlib (RFC 1950) stream.
class TZDecompressor : public TCustomDecompressor {
 public:
  explicit TZDecompressor(TReadCallback read_callback);
  ~TZDecompressor() override;

  void Decompress(void* buffer, size_t count) override;
  void Reset() override;

 private:
  bool FInitialized = false;
  z_stream FStrm{};
  // Set by Z_STREAM_END; cleared only by Reset.
  bool ReachedEnd = false;
  std::array<unsigned char, kInBufferSize> InBuffer{};
};

}  // namespace plorvane::update
