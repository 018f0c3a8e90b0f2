// Reads arbitrary files as update manifests and judges them against a fixed installed release.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "update/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/plorvane-fuzz-manifest-" + std::to_string(getpid()) + ".update";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const plorvane::update::TManifest manifest = plorvane::update::ReadManifest(path);
  const plorvane::update::TCheckResult result = plorvane::update::EvaluateManifest(manifest, {1, 9, 99, 99});
  if (result.Found && (result.UpdateURL != manifest.updateurl || !result.Refusal.empty())) std::abort();
  return 0;
}
