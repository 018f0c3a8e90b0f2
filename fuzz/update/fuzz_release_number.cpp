// Parses arbitrary release texts and checks the rules that hold for every one: four parts or
// nothing, and a release is never newer than itself.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "update/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parts = plorvane::update::ParseReleaseNumber(text);
  if (parts) {
    if (plorvane::update::IsNewerRelease(*parts, *parts)) std::abort();
    const auto again = plorvane::update::ParseReleaseNumber(plorvane::update::ReleaseText(*parts));
    if (!again || *again != *parts) std::abort();
  }
  plorvane::update::RefuseAddress(text, false);
  return 0;
}
