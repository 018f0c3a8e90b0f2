#pragma once

#include <bzlib.h>

#include <array>
#include <cstddef>

#include "update/decompressor.h"

namespace plorvane::update {

// One reserved stretch of address space from which memory is committed front to back; single
// blocks are never given back, only the whole region at once (`Rewind`).
class TReservedRegion {
 public:
  explicit TReservedRegion(size_t size);
  ~TReservedRegion();
  TReservedRegion(const TReservedRegion&) = delete;
  TReservedRegion& operator=(const TReservedRegion&) = delete;

  // The next `size` bytes (rounded up to the alignment of every type), committed for reading and
  // writing; nullptr when the region would be exceeded (`Exhausted` is then set) or the commit
  // fails.
  void* Allocate(size_t size);
  void Rewind();
  bool Exhausted() const { return FExhausted; }
  size_t Used() const { return FFree; }

 private:
  char* FBase = nullptr;
  size_t FSize = 0;
  size_t FFree = 0;
  size_t FCommitted = 0;
  bool FExhausted = false;
};

// Size of the region the bzip2 library is served from.
inline constexpr size_t kBzipRegionSize = 6 * 1024 * 1024;

// A bzip2 stream; every allocation of the library comes from one 6 MiB region.
class TBZDecompressor : public TCustomDecompressor {
 public:
  explicit TBZDecompressor(TReadCallback read_callback);
  ~TBZDecompressor() override;

  void Decompress(void* buffer, size_t count) override;
  void Reset() override;

  // Bytes of the region handed to the library so far.
  size_t RegionUsed() const { return FRegion.Used(); }

 private:
  static void* Alloc(void* opaque, int items, int size);
  static void Free(void* opaque, void* address);
  int Check(int code, std::initializer_list<int> allowed);
  void Init();

  bool FInitialized = false;
  bz_stream FStrm{};
  bool ReachedEnd = false;
  std::array<char, kInBufferSize> InBuffer{};
  TReservedRegion FRegion;
};

}  // namespace plorvane::update
