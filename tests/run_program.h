#pragma once

// Running the project's programs from a test through the system's shell, on POSIX systems and on
// Windows (cmd.exe, also under Wine).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "test_paths.h"

namespace plorvane::test {

// A built program of the project as the shell runs it ("cli/plorvane-cli").
inline std::string ProgramPath(const std::string& relative) {
#ifdef _WIN32
  return std::filesystem::path(BinaryPath(relative) + ".exe").make_preferred().string();
#else
  return BinaryPath(relative);
#endif
}

// One argument for the shell's command line.
inline std::string ShellQuote(const std::string& text) {
#ifdef _WIN32
  return "\"" + text + "\"";
#else
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
#endif
}

// Runs a UTF-8 command line through the shell (on Windows as UTF-16, so that any file name
// passes); its exit status, -1 when the program did not exit.
inline int RunCommand(const std::string& command) {
#ifdef _WIN32
  const std::wstring wide = std::filesystem::path(std::u8string(command.begin(), command.end())).wstring();
  return ::_wsystem(wide.c_str());
#else
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
}

// The exit status of a finished std::system() or pclose() call, -1 when the program did not exit.
inline int ExitStatus(int raw) {
#ifdef _WIN32
  return raw;
#else
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
}

inline std::FILE* OpenPipe(const std::string& command) {
#ifdef _WIN32
  return ::_popen(command.c_str(), "rb");
#else
  return ::popen(command.c_str(), "r");
#endif
}

inline int ClosePipe(std::FILE* pipe) {
#ifdef _WIN32
  return ::_pclose(pipe);
#else
  return ::pclose(pipe);
#endif
}

}  // namespace plorvane::test
