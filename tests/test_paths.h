#pragma once

#include <string>

namespace plorvane::test {

// A file made for the project, under tests/fixtures/.
inline std::string FixturePath(const std::string& relative) {
  return std::string(PLORVANE_SOURCE_DIR) + "/tests/fixtures/" + relative;
}

// A public real-world sample, kept outside the repository beside it.
inline std::string RealWorldPath(const std::string& relative) {
  return std::string(PLORVANE_SOURCE_DIR) + "/../shared/fixtures/real-world/" + relative;
}

// A built program of the project (for example "cli/plorvane-cli").
inline std::string BinaryPath(const std::string& relative) {
  return std::string(PLORVANE_BINARY_DIR) + "/" + relative;
}

}  // namespace plorvane::test
