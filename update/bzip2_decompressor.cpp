/*
 * Runs bzip2 decompression with every library allocation served from one TReservedRegion. Address
 * space is reserved once and pages are committed as the allocator bumps forward, while Free does
 * nothing. Reset ends the stream, rewinds the region and initialises anew. Check turns library
 * results into exceptions and tells an exhausted region apart from a failed commit.
 */
#include "update/bzip2_decompressor.h"

#include <fmt/format.h>

#include <climits>
#include <cstddef>
#include <initializer_list>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace plorvane::update {

namespace {

const char* const kCorrupted = "bzlib: Compressed data is corrupted";
const char* const kTooMuchMemory = "bzlib: Too much memory requested";

constexpr size_t kAlignment = alignof(std::max_align_t);

char* ReserveAddressSpace(size_t size) {
#ifdef _WIN32
  return static_cast<char*>(VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS));
#else
  void* base = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return base == MAP_FAILED ? nullptr : static_cast<char*>(base);
#endif
}

bool Commit(char* address, size_t size) {
#ifdef _WIN32
  return VirtualAlloc(address, size, MEM_COMMIT, PAGE_READWRITE) != nullptr;
#else
  return mprotect(address, size, PROT_READ | PROT_WRITE) == 0;
#endif
}

void ReleaseAddressSpace(char* base, size_t size) {
#ifdef _WIN32
  (void)size;
  VirtualFree(base, 0, MEM_RELEASE);
#else
  munmap(base, size);
#endif
}

}  // namespace

TReservedRegion::TReservedRegion(size_t size) : FBase(ReserveAddressSpace(size)), FSize(size) {
  if (FBase == nullptr) throw std::bad_alloc();
}

TReservedRegion::~TReservedRegion() { ReleaseAddressSpace(FBase, FSize); }

void* TReservedRegion::Allocate(size_t size) {
  // Checked before rounding so the rounding below cannot overflow for a request near SIZE_MAX.
  if (size > FSize) {
    FExhausted = true;
    return nullptr;
  }
  // Rounds up to kAlignment; with an alignment of 16, a request of 100 takes 112 bytes.
  const size_t rounded = (size + kAlignment - 1) / kAlignment * kAlignment;
  if (rounded > FSize - FFree) {
    FExhausted = true;
    return nullptr;
  }
  char* block = FBase + FFree;
  const size_t end = FFree + rounded;
  if (end > FCommitted) {
    // Commit whole pages from the first byte not yet committed.
    const size_t page = 4096;
    // Commits from FCommitted up to the next 4096 boundary, clamped to the region; with nothing
    // committed yet and end 112, the first 4096 bytes are committed.
    const size_t commit_end = (end + page - 1) / page * page;
    const size_t limit = commit_end < FSize ? commit_end : FSize;
    // A failed commit returns nullptr without setting FExhausted, so Check raises std::bad_alloc
    // rather than the too-much-memory error.
    if (!Commit(FBase + FCommitted, limit - FCommitted)) return nullptr;
    FCommitted = limit;
  }
  FFree = end;
  return block;
}

void TReservedRegion::Rewind() {
  FFree = 0;
  FExhausted = false;
}

void* TBZDecompressor::Alloc(void* opaque, int items, int size) {
  if (items < 0 || size < 0) return nullptr;
  const auto count = static_cast<size_t>(items);
  const auto each = static_cast<size_t>(size);
  auto* self = static_cast<TBZDecompressor*>(opaque);
  // When items times size would overflow, the oversized Allocate call is made only to set the
  // region's exhausted flag, so the library's memory error is reported as too much memory.
  // Negative arguments return nullptr without that flag.
  if (each != 0 && count > SIZE_MAX / each) {
    self->FRegion.Allocate(SIZE_MAX);
    return nullptr;
  }
  return self->FRegion.Allocate(count * each);
}

// Blocks are reclaimed only all at once, by Rewind in Reset or when the region is released.
void TBZDecompressor::Free(void* /*opaque*/, void* /*address*/) {}

// Compares a library result with the results the call may give. The allocator cannot raise
// through the library's C frames, so a request beyond the region surfaces here as the memory
// result and is reported as such.
int TBZDecompressor::Check(int code, std::initializer_list<int> allowed) {
  if (code == BZ_MEM_ERROR) {
    if (FRegion.Exhausted()) throw ECompressInternalError(kTooMuchMemory);
    throw std::bad_alloc();
  }
  for (int a : allowed) {
    if (code == a) return code;
  }
  throw ECompressInternalError(fmt::format("bzlib: Internal error. Code {}", code));
}

TBZDecompressor::TBZDecompressor(TReadCallback read_callback)
    : TCustomDecompressor(std::move(read_callback)), FRegion(kBzipRegionSize) {
  Init();
}

void TBZDecompressor::Init() {
  // Zeroing the stream also drops any input left from a previous stream, because avail_in starts
  // again at 0.
  FStrm = bz_stream{};
  FStrm.bzalloc = Alloc;
  FStrm.bzfree = Free;
  FStrm.opaque = this;
  FStrm.next_in = InBuffer.data();
  FStrm.avail_in = 0;
  // Verbosity 0 and small 0 select the library's quiet, regular-memory decoder.
  Check(BZ2_bzDecompressInit(&FStrm, 0, 0), {BZ_OK});
  FInitialized = true;
}

TBZDecompressor::~TBZDecompressor() {
  if (FInitialized) BZ2_bzDecompressEnd(&FStrm);
}

void TBZDecompressor::Decompress(void* buffer, size_t count) {
  auto* out = static_cast<char*>(buffer);
  while (count > 0) {
    // avail_out is an unsigned int, so larger requests are filled in pieces of at most UINT_MAX
    // bytes.
    const auto chunk = static_cast<unsigned>(count < UINT_MAX ? count : UINT_MAX);
    FStrm.next_out = out;
    FStrm.avail_out = chunk;
    while (FStrm.avail_out > 0) {
      // Output still wanted after the stream's end marker means the data is shorter than the
      // caller expects.
      if (ReachedEnd) throw ECompressDataError(kCorrupted);
      if (FStrm.avail_in == 0) {
        FStrm.next_in = InBuffer.data();
        FStrm.avail_in = static_cast<unsigned>(ReadCallback(InBuffer.data(), InBuffer.size()));
        // Input running out before the requested bytes are produced is treated as corrupt data
        // too.
        if (FStrm.avail_in == 0) throw ECompressDataError(kCorrupted);
      }
      const int result = Check(BZ2_bzDecompress(&FStrm), {BZ_OK, BZ_STREAM_END, BZ_DATA_ERROR, BZ_DATA_ERROR_MAGIC});
      if (result == BZ_STREAM_END) ReachedEnd = true;
      if (result == BZ_DATA_ERROR || result == BZ_DATA_ERROR_MAGIC) throw ECompressDataError(kCorrupted);
    }
    out += chunk;
    count -= chunk;
  }
}

void TBZDecompressor::Reset() {
  // Clearing FInitialized before Init keeps the destructor from ending the stream a second time if
  // Init throws.
  if (FInitialized) BZ2_bzDecompressEnd(&FStrm);
  FInitialized = false;
  // Rewound before Init so the new stream's allocations start again at the front of the region.
  FRegion.Rewind();
  Init();
  ReachedEnd = false;
}

}  // namespace plorvane::update
