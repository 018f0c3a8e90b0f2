#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "run_program.h"

namespace plorvane::update::test {

struct TRun {
  int status = -1;
  std::string output;  // stdout and stderr
};

// Runs the built plorvane-mkupdate with `arguments` (quoted for the shell) through the shell.
inline TRun RunTool(const std::string& arguments) {
  const std::string command = plorvane::test::ProgramPath("update/plorvane-mkupdate") + " " + arguments + " 2>&1";
  TRun run;
  std::FILE* pipe = plorvane::test::OpenPipe(command);
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), got);
  run.status = plorvane::test::ExitStatus(plorvane::test::ClosePipe(pipe));
#ifdef _WIN32
  // A Windows console program ends its lines with "\r\n".
  std::erase(run.output, '\r');
#endif
  return run;
}

inline std::string Quote(const std::filesystem::path& path) { return plorvane::test::ShellQuote(path.string()); }

}  // namespace plorvane::update::test
