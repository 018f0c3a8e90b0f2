// Feeds one decompressor with arbitrary input and pulls its output in pieces of changing size.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "update/bzip2_decompressor.h"
#include "update/lzma_decompressor.h"
#include "update/zlib_decompressor.h"

using namespace plorvane::update;

namespace {

std::unique_ptr<TCustomDecompressor> Make(TReadCallback callback) {
#if defined(PLORVANE_FUZZ_METHOD_zlib)
  return std::make_unique<TZDecompressor>(std::move(callback));
#elif defined(PLORVANE_FUZZ_METHOD_bzip2)
  return std::make_unique<TBZDecompressor>(std::move(callback));
#else
  return std::make_unique<TLZMADecompressor>(std::move(callback));
#endif
}

// The most output taken from one input, so that a small bomb cannot run long.
constexpr size_t kMaxOutput = 4 * 1024 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t position = 0;
  // Input arrives in reads of at most 4096 bytes, as a file read through a small buffer would.
  auto decompressor = Make([&](void* buffer, size_t count) {
    const size_t n = std::min({count, size_t{4096}, size - position});
    if (n > 0) std::memcpy(buffer, data + position, n);
    position += n;
    return n;
  });
  std::vector<uint8_t> out(65536 + 7);
  size_t produced = 0;
  size_t piece = 1;
  try {
    for (int round = 0; round < 2; ++round) {
      while (produced < kMaxOutput) {
        decompressor->Decompress(out.data(), piece);
        produced += piece;
        piece = piece * 3 % out.size() + 1;
      }
      position = 0;
      produced = 0;
      decompressor->Reset();
    }
  } catch (const ECompressError&) {
  } catch (const std::bad_alloc&) {
  }
  return 0;
}
