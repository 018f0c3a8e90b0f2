#include "update/lzma_decompressor.h"

#include <fmt/format.h>

#include <cstdlib>
#include <new>

namespace plorvane::update {

namespace {

[[noreturn]] void DataError(int code) {
  throw ECompressDataError(fmt::format("lzma: Compressed data is corrupted ({})", code));
}

[[noreturn]] void InternalError(const char* what, int code) {
  throw ECompressInternalError(fmt::format("lzma: {} failed ({})", what, code));
}

// The memory a stream of these parameters needs: the probability tables and decoder state,
// rounded up to a multiple of 4, plus the dictionary.
size_t BlockSize(uint32_t lc, uint32_t lp, uint32_t dictionary) {
  const size_t state = ((size_t{768} << (lc + lp)) + 1846) * 2 + 100;
  return (state + 3) / 4 * 4 + dictionary;
}

}  // namespace

void* TLZMADecompressor::Alloc(void* opaque, size_t items, size_t size) {
  if (size != 0 && items > SIZE_MAX / size) return nullptr;
  ++static_cast<TLZMADecompressor*>(opaque)->FAllocations;
  return std::malloc(items * size);
}

void TLZMADecompressor::Free(void* /*opaque*/, void* address) { std::free(address); }

TLZMADecompressor::TLZMADecompressor(TReadCallback read_callback) : TCustomDecompressor(std::move(read_callback)) {
  FAllocator.alloc = Alloc;
  FAllocator.free = Free;
  FAllocator.opaque = this;
  FStrm.allocator = &FAllocator;
}

TLZMADecompressor::~TLZMADecompressor() {
  if (FDecoderHeld) lzma_end(&FStrm);
}

// One read callback call of up to 64 KiB; once it returns 0 bytes the input is exhausted for
// good and no further reads are made.
void TLZMADecompressor::FillInput() {
  if (ReachedEnd) return;
  const size_t got = ReadCallback(InBuffer.data(), InBuffer.size());
  if (got == 0) ReachedEnd = true;
  FStrm.next_in = InBuffer.data();
  FStrm.avail_in = got;
}

void TLZMADecompressor::ReadHeader() {
  uint8_t properties = 0;
  if (ReadCallback(&properties, 1) != 1) DataError(1);
  uint8_t size_bytes[4] = {};
  if (ReadCallback(size_bytes, 4) != 4) DataError(2);
  const auto dictionary =
      static_cast<int32_t>(static_cast<uint32_t>(size_bytes[0]) | (static_cast<uint32_t>(size_bytes[1]) << 8) |
                           (static_cast<uint32_t>(size_bytes[2]) << 16) | (static_cast<uint32_t>(size_bytes[3]) << 24));
  if (dictionary < 0 || dictionary > kLzmaMaxDictionary) DataError(7);
  if (properties >= 9 * 5 * 5) DataError(3);

  lzma_options_lzma options{};
  options.pb = properties / 45;
  options.lp = (properties % 45) / 9;
  options.lc = properties % 9;
  options.dict_size = static_cast<uint32_t>(dictionary);
  // liblzma decodes at most lc + lp = 4; larger values are a stream this decoder cannot take.
  if (options.lc + options.lp > LZMA_LCLP_MAX) DataError(4);

  // The decoder's memory stays from the previous stream when this one needs exactly as much;
  // otherwise it is given back before the new decoder takes its own.
  const size_t needed = BlockSize(options.lc, options.lp, options.dict_size);
  if (FDecoderHeld && needed != FBlockSize) {
    lzma_end(&FStrm);
    FDecoderHeld = false;
    FStrm = LZMA_STREAM_INIT;
    FStrm.allocator = &FAllocator;
  }
  FBlockSize = needed;

  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  const lzma_ret result = lzma_raw_decoder(&FStrm, filters);
  FDecoderHeld = true;
  if (result == LZMA_MEM_ERROR) throw std::bad_alloc();
  if (result == LZMA_DATA_ERROR || result == LZMA_OPTIONS_ERROR) DataError(4);
  if (result != LZMA_OK) InternalError("LzmaDecoderInit", result);
  FStrm.next_in = InBuffer.data();
  FStrm.avail_in = 0;
  FHeaderRead = true;
}

void TLZMADecompressor::Decompress(void* buffer, size_t count) {
  if (count == 0) return;
  if (!FHeaderRead) ReadHeader();
  FStrm.next_out = static_cast<uint8_t*>(buffer);
  FStrm.avail_out = count;
  while (FStrm.avail_out > 0) {
    // Once the input is exhausted the decoder still produces what it can from what it holds.
    if (FStrm.avail_in == 0) FillInput();
    const size_t out_before = FStrm.avail_out;
    const size_t in_before = FStrm.avail_in;
    const lzma_ret result = lzma_code(&FStrm, LZMA_RUN);
    if (result == LZMA_STREAM_END || result == LZMA_BUF_ERROR) break;
    if (result == LZMA_DATA_ERROR) DataError(5);
    if (result == LZMA_MEM_ERROR) throw std::bad_alloc();
    if (result != LZMA_OK) InternalError("LzmaDecode", result);
    if (ReachedEnd && FStrm.avail_in == 0 && FStrm.avail_out == out_before && in_before == 0) break;
  }
  if (FStrm.avail_out > 0) DataError(6);
}

void TLZMADecompressor::Reset() {
  FHeaderRead = false;
  ReachedEnd = false;
  FStrm.avail_in = 0;
}

}  // namespace plorvane::update
