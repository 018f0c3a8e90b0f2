#pragma once

#include <lzma.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "update/decompressor.h"

namespace plorvane::update {

// Largest dictionary an LZMA stream header may ask for (32 MiB).
inline constexpr int32_t kLzmaMaxDictionary = 32 * 1024 * 1024;

// An LZMA1 stream: a 5-byte header (properties byte lc/lp/pb, 32-bit dictionary size) followed
// by the coded data, decoded by liblzma's raw LZMA1 decoder as far as the caller asks.
class TLZMADecompressor : public TCustomDecompressor {
 public:
  explicit TLZMADecompressor(TReadCallback read_callback);
  ~TLZMADecompressor() override;

  void Decompress(void* buffer, size_t count) override;
  // Forgets the stream header so the next `Decompress` reads a new one; the decoder's memory
  // (probability tables and dictionary) is kept and reused when the next stream needs as much.
  void Reset() override;

  // How often the decoder has allocated memory since creation (shows the reuse across `Reset`).
  size_t AllocationCount() const { return FAllocations; }

 private:
  static void* Alloc(void* opaque, size_t items, size_t size);
  static void Free(void* opaque, void* address);
  void ReadHeader();
  void FillInput();

  bool ReachedEnd = false;
  bool FHeaderRead = false;
  lzma_allocator FAllocator{};
  lzma_stream FStrm = LZMA_STREAM_INIT;
  bool FDecoderHeld = false;
  // Memory the current parameters need: tables plus dictionary.
  size_t FBlockSize = 0;
  size_t FAllocations = 0;
  std::array<uint8_t, kInBufferSize> InBuffer{};
};

}  // namespace plorvane::update
