#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/version_resource.h"
#include "run_program.h"
#include "test_paths.h"
#include "update/archive_test_support.h"
#include "update/manifest.h"

namespace plorvane::update::test {

// The exit status of a stand-in program killed at an install step (128 + SIGKILL, as on POSIX
// systems; on Windows the program ends itself with this status).
constexpr int kKilledStatus = 128 + 9;

// The bytes of the stand-in program (update_test_program) with its version record set to `v`.
inline std::string TestProgramBytes(const TVersionParts& v) {
  std::string bytes = ReadFile(plorvane::test::ProgramPath("tests/update/update_test_program"));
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
#ifdef _WIN32
  // The variables are set for the child and taken back afterwards.
  std::map<std::string, std::string> before;
  for (const auto& [name, value] : environment) {
    const char* old = std::getenv(name.c_str());
    before[name] = old != nullptr ? old : "";
    _putenv_s(name.c_str(), value.c_str());
  }
  const std::wstring file = program.wstring();
  std::wstring command = L"\"" + file + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(file.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      program.parent_path().wstring().c_str(), &startup, &process);
  for (const auto& [name, value] : before) _putenv_s(name.c_str(), value.c_str());
  if (!started) return 127;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
#else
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
#endif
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
  // A guard against a program that never starts, not a speed limit.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (runs().size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return runs();
}

// Whether the file may be run (on Windows every file may: what runs is told by its name).
inline bool IsExecutable(const fs::path& path) {
#ifdef _WIN32
  return fs::is_regular_file(path);
#else
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IXUSR) != 0;
#endif
}

}  // namespace plorvane::update::test
