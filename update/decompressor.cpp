/*
 * Picks the stream decompressor for an archive's method byte and forwards each request to it;
 * without one, stored data is read straight through the callback.
 */
#include "update/decompressor.h"

#include "update/bzip2_decompressor.h"
#include "update/lzma_decompressor.h"
#include "update/zlib_decompressor.h"

namespace plorvane::update {

TDecompressor::TDecompressor(uint8_t method, TReadCallback read_callback) : FReadCallback(std::move(read_callback)) {
  switch (method) {
    case kMethodZlib:
      FDecompressor = std::make_unique<TZDecompressor>(FReadCallback);
      break;
    case kMethodBzip2:
      FDecompressor = std::make_unique<TBZDecompressor>(FReadCallback);
      break;
    case kMethodLzma:
      FDecompressor = std::make_unique<TLZMADecompressor>(FReadCallback);
      break;
    // An unknown method leaves FDecompressor empty, so the data is handled as stored.
    default:
      break;
  }
}

TDecompressor::~TDecompressor() = default;

void TDecompressor::DecompressBuffer(void* buffer, size_t count) {
  if (FDecompressor) {
    FDecompressor->Decompress(buffer, count);
    return;
  }
  // Any short read of stored data raises, including a read of 0 at the end of the input.
  if (FReadCallback(buffer, count) != count) throw ECompressDataError("TDecompressor read error");
}

}  // namespace plorvane::update
