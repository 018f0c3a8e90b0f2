#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace plorvane::test {

// A file made for the project, under tests/fixtures/.
inline std::string FixturePath(const std::string& relative) {
  return std::string(PLORVANE_SOURCE_DIR) + "/tests/fixtures/" + relative;
}

// The folder of the public real-world samples, which are kept outside the repository: the one
// named by the environment variable PLORVANE_SAMPLES, else shared/fixtures/real-world beside the
// checkout. It may be absent (a fresh clone has nothing beside it).
inline std::string SamplesFolder() {
  const char* variable = std::getenv("PLORVANE_SAMPLES");
  if (variable != nullptr && *variable != '\0') return variable;
  return std::filesystem::path(std::string(PLORVANE_SOURCE_DIR) + "/../shared/fixtures/real-world")
      .lexically_normal()
      .string();
}

// Empty when the samples are there; otherwise the one line a test skips with.
inline std::string MissingSamplesReason() {
  const std::string folder = SamplesFolder();
  std::error_code code;
  if (std::filesystem::is_directory(folder, code)) return {};
  return "public samples not found: " + folder + " is missing (set PLORVANE_SAMPLES to their folder)";
}

// A public real-world sample; a test reading one starts with PLORVANE_REQUIRE_SAMPLES().
inline std::string RealWorldPath(const std::string& relative) { return SamplesFolder() + "/" + relative; }

// A built program of the project (for example "cli/plorvane-cli").
inline std::string BinaryPath(const std::string& relative) { return std::string(PLORVANE_BINARY_DIR) + "/" + relative; }

// An empty folder of its own for one test, "<temp>/<prefix>_<process>_<test>", made anew (whatever
// an earlier run left there removed first).
inline std::filesystem::path FreshTestFolder(const std::string& prefix, const std::string& testName) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" + testName);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A new empty folder below the system's temporary folder, "<prefix>-<random>", made by this call
// (a name that is taken is never reused).
inline std::filesystem::path UniqueTemporaryFolder(const std::string& prefix) {
  static std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(random() % 1000000000000));
    std::error_code code;
    if (std::filesystem::create_directory(folder, code)) return folder;
  }
  throw std::runtime_error("no temporary folder could be made for " + prefix);
}

}  // namespace plorvane::test

// Skips the current GoogleTest test, with one line naming the missing folder, when the public
// samples are absent.
#define PLORVANE_REQUIRE_SAMPLES()                                                \
  do {                                                                            \
    const std::string plorvaneMissing = ::plorvane::test::MissingSamplesReason(); \
    if (!plorvaneMissing.empty()) GTEST_SKIP() << plorvaneMissing;                \
  } while (false)

// The same for a Qt Test function.
#define PLORVANE_QREQUIRE_SAMPLES()                                               \
  do {                                                                            \
    const std::string plorvaneMissing = ::plorvane::test::MissingSamplesReason(); \
    if (!plorvaneMissing.empty()) QSKIP(plorvaneMissing.c_str());                 \
  } while (false)
