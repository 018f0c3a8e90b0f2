/*
 * Inflates a zlib stream, pulled in through the read callback, into caller buffers that must be
 * filled exactly. Input is refilled only when drained, and output still wanted after the stream's
 * end is treated as corrupt data. Reset rewinds the state for a new stream.
 */
#include "update/zlib_decompressor.h"

#include <fmt/format.h>

#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <new>

namespace plorvane::update {

namespace {

voidpf ZAlloc(voidpf /*opaque*/, uInt items, uInt size) {
  // Rejects item counts whose byte total would overflow size_t, returning Z_NULL so zlib reports
  // Z_MEM_ERROR.
  if (size != 0 && items > SIZE_MAX / size) return Z_NULL;
  return std::malloc(static_cast<size_t>(items) * size);
}

void ZFree(voidpf /*opaque*/, voidpf address) { std::free(address); }

// Compares a library result with the results the call may give.
int Check(int code, std::initializer_list<int> allowed) {
  // Out of memory becomes std::bad_alloc whatever the allowed list; any other unlisted code is an
  // internal error.
  if (code == Z_MEM_ERROR) throw std::bad_alloc();
  for (int a : allowed) {
    if (code == a) return code;
  }
  throw ECompressInternalError(fmt::format("zlib: Internal error. Code {}", code));
}

const char* const kCorrupted = "zlib: Compressed data is corrupted";

}  // namespace

TZDecompressor::TZDecompressor(TReadCallback read_callback) : TCustomDecompressor(std::move(read_callback)) {
  FStrm.zalloc = ZAlloc;
  FStrm.zfree = ZFree;
  FStrm.next_in = InBuffer.data();
  FStrm.avail_in = 0;
  Check(inflateInit(&FStrm), {Z_OK});
  FInitialized = true;
}

TZDecompressor::~TZDecompressor() {
  if (FInitialized) inflateEnd(&FStrm);
}

void TZDecompressor::Decompress(void* buffer, size_t count) {
  auto* out = static_cast<unsigned char*>(buffer);
  while (count > 0) {
    // Caps each pass at UINT_MAX because avail_out is a uInt; larger requests loop in several
    // chunks.
    const auto chunk = static_cast<uInt>(count < UINT_MAX ? count : UINT_MAX);
    FStrm.next_out = out;
    FStrm.avail_out = chunk;
    while (FStrm.avail_out > 0) {
      if (ReachedEnd) throw ECompressDataError(kCorrupted);
      if (FStrm.avail_in == 0) {
        FStrm.next_in = InBuffer.data();
        FStrm.avail_in = static_cast<uInt>(ReadCallback(InBuffer.data(), InBuffer.size()));
      }
      const int result = Check(inflate(&FStrm, Z_NO_FLUSH), {Z_OK, Z_STREAM_END, Z_DATA_ERROR, Z_BUF_ERROR});
      if (result == Z_STREAM_END) ReachedEnd = true;
      if (result == Z_DATA_ERROR || result == Z_BUF_ERROR) throw ECompressDataError(kCorrupted);
    }
    out += chunk;
    count -= chunk;
  }
}

void TZDecompressor::Reset() {
  // Pointing next_in back at the buffer with avail_in 0 discards leftover input, so the next
  // Decompress reads fresh data.
  FStrm.next_in = InBuffer.data();
  FStrm.avail_in = 0;
  Check(inflateReset(&FStrm), {Z_OK});
  ReachedEnd = false;
}

}  // namespace plorvane::update
