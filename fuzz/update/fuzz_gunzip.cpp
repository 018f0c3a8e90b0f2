// Decodes arbitrary bodies as gzip with a small output bound: only EGunzipError may leave, and
// the bound always holds.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "update/gunzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr uint64_t kBound = 1 << 20;
  size_t at = 0;
  uint64_t written = 0;
  try {
    plorvane::update::GunzipStream(
        [&](void* buffer, size_t count) {
          const size_t n = count < size - at ? count : size - at;
          if (n > 0) std::memcpy(buffer, data + at, n);
          at += n;
          return n;
        },
        [&](const void*, size_t count) { written += count; }, plorvane::update::kGunzipMinBufferSize, kBound);
  } catch (const plorvane::update::EGunzipError&) {
  }
  if (written > kBound) std::abort();
  return 0;
}
