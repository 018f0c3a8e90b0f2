// A stand-in for the desktop program in the update tests. It runs the update service's start
// hook as the program does, then writes "ran <version of its own file>" into the report file and
// ends through the exit hook. The environment steers it:
//   PLORVANE_TEST_REPORT      the report file (lines are appended)
//   PLORVANE_TEST_PUBLIC_KEY  the public key for updates (hex)
//   PLORVANE_TEST_DATA_DIR    the all-users data folder
//   PLORVANE_TEST_STOP_AT     the install step at which the process is killed
//   PLORVANE_TEST_DISK_FREE   the bytes the update service may still write, as on a full disk
// The last two are not passed on to a program it starts.

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/file_names.h"
#include "common/version_resource.h"
#include "update/safe_file.h"
#include "update/update_agent.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace {

using namespace plorvane;
using namespace plorvane::update;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void Report(const std::string& line) {
  std::ofstream(PathFromUtf8(Environment("PLORVANE_TEST_REPORT")), std::ios::app | std::ios::binary) << line << "\n";
}

void Unset(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");
#else
  unsetenv(name);
#endif
}

// Ends the process at once, as a power cut or a killed process does: with 128 + SIGKILL.
[[noreturn]] void KillSelf() {
#ifdef _WIN32
  TerminateProcess(GetCurrentProcess(), 128 + 9);
#else
  kill(getpid(), SIGKILL);
#endif
  std::abort();
}

bool Start(const std::string& program, const std::string& folder) {
#ifdef _WIN32
  const std::wstring file = PathFromUtf8(program).wstring();
  std::wstring command = L"\"" + file + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(file.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      PathFromUtf8(folder).wstring().c_str(), &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
#else
  if (chdir(folder.c_str()) != 0) return false;
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0;
#endif
}

}  // namespace

int main() {
  const std::string stop_at = Environment("PLORVANE_TEST_STOP_AT");
  const std::string disk_free = Environment("PLORVANE_TEST_DISK_FREE");
  Unset("PLORVANE_TEST_STOP_AT");
  Unset("PLORVANE_TEST_DISK_FREE");
  if (!disk_free.empty()) {
    static long left = std::stol(disk_free);
    SetWriteFunction([](int descriptor, const void* data, size_t size) -> long {
      if (static_cast<long>(size) > left) {
        errno = ENOSPC;
        return -1;
      }
      left -= static_cast<long>(size);
      return SystemWrite(descriptor, data, size);
    });
  }
  TUpdateHost& host = UpdateHost();
  host.AllUsersDataFolder = Environment("PLORVANE_TEST_DATA_DIR");
  host.PublicKey = Environment("PLORVANE_TEST_PUBLIC_KEY");
  host.ShowMessage = [](const TUpdateMessage& message) { Report("message: " + EnglishText(message)); };
  host.InstallStep = [stop_at](const std::string& step) {
    if (step == stop_at) KillSelf();
  };
  host.StartProgram = Start;
  UpdateStartHook();
  // The record of this very file is what the update service compares against.
  static_cast<void>(EmbeddedFileInfo());
  Report("ran " + ReleaseText(ReadFileVersion(RunningProgramFile())));
  UpdateExitHook();
  return 0;
}
