// Reads arbitrary files as update manifests and judges them against a fixed installed release.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "update/manifest.h"

namespace {

// The manifest is read from a file: one per process, removed when the fuzzer exits.
struct TScratchFile {
  std::string Path =
      (std::filesystem::temp_directory_path() / ("plorvane-fuzz-manifest-" + std::to_string(getpid()) + ".update"))
          .string();
  ~TScratchFile() { std::remove(Path.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TScratchFile scratch;
  const std::string& path = scratch.Path;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const plorvane::update::TManifest manifest = plorvane::update::ReadManifest(path);
  const plorvane::update::TCheckResult result = plorvane::update::EvaluateManifest(manifest, {1, 9, 99, 99});
  if (result.Found && (result.UpdateURL != manifest.updateurl || !result.Refusal.Empty())) std::abort();
  return 0;
}
