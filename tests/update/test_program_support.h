#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/version_resource.h"
#include "test_paths.h"
#include "update/archive_test_support.h"
#include "update/manifest.h"

namespace plorvane::update::test {

// The bytes of the stand-in program (update_test_program) with its version record set to `v`.
inline std::string TestProgramBytes(const TVersionParts& v) {
  std::string bytes = ReadFile(plorvane::test::BinaryPath("tests/update/update_test_program"));
  const char signature[8] = {'\xBD', '\x04', '\xEF', '\xFE', '\x00', '\x00', '\x01', '\x00'};
  const size_t at = bytes.find(std::string(signature, 8));
  if (at == std::string::npos) throw std::runtime_error("the test program carries no version record");
  const uint32_t words[2] = {uint32_t{v[0]} << 16 | v[1], uint32_t{v[2]} << 16 | v[3]};
  for (int w = 0; w < 2; ++w) {
    for (int i = 0; i < 4; ++i) bytes[at + 8 + 4 * w + i] = static_cast<char>((words[w] >> (8 * i)) & 0xFF);
  }
  return bytes;
}

inline void WriteTestProgram(const fs::path& path, const TVersionParts& v) {
  WriteFile(path, TestProgramBytes(v));
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
}

// Runs a program with extra environment variables and waits for it; the result is its exit
// status, or 128 + the signal that ended it.
inline int RunProgram(const fs::path& program, const std::map<std::string, std::string>& environment) {
  const pid_t pid = fork();
  if (pid == 0) {
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    if (chdir(program.parent_path().c_str()) != 0) _exit(126);
    execl(program.c_str(), program.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(file));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Waits until the report holds `count` lines beginning with "ran " (a program started by another
// runs on its own), then a little longer to see that no further one comes.
inline std::vector<std::string> WaitForRuns(const fs::path& report, size_t count) {
  const auto runs = [&] {
    std::vector<std::string> found;
    for (const std::string& line : Lines(report)) {
      if (line.rfind("ran ", 0) == 0) found.push_back(line);
    }
    return found;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (runs().size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return runs();
}

inline bool IsExecutable(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IXUSR) != 0;
}

}  // namespace plorvane::update::test
