// A stand-in for the desktop program in the update tests. It runs the update service's start
// hook as the program does, then writes "ran <version of its own file>" into the report file and
// ends through the exit hook. The environment steers it:
//   PLORVANE_TEST_REPORT      the report file (lines are appended)
//   PLORVANE_TEST_PUBLIC_KEY  the public key for updates (hex)
//   PLORVANE_TEST_DATA_DIR    the all-users data folder
//   PLORVANE_TEST_STOP_AT     the install step at which the process is killed
//   PLORVANE_TEST_DISK_FREE   the bytes the update service may still write, as on a full disk
// The last two are not passed on to a program it starts.

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/version_resource.h"
#include "update/safe_file.h"
#include "update/update_agent.h"

extern char** environ;

namespace {

using namespace plorvane;
using namespace plorvane::update;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void Report(const std::string& line) {
  std::ofstream(Environment("PLORVANE_TEST_REPORT"), std::ios::app) << line << "\n";
}

}  // namespace

int main() {
  const std::string stop_at = Environment("PLORVANE_TEST_STOP_AT");
  const std::string disk_free = Environment("PLORVANE_TEST_DISK_FREE");
  unsetenv("PLORVANE_TEST_STOP_AT");
  unsetenv("PLORVANE_TEST_DISK_FREE");
  if (!disk_free.empty()) {
    static long left = std::stol(disk_free);
    SetWriteFunction([](int descriptor, const void* data, size_t size) -> long {
      if (static_cast<long>(size) > left) {
        errno = ENOSPC;
        return -1;
      }
      left -= static_cast<long>(size);
      return static_cast<long>(::write(descriptor, data, size));
    });
  }
  TUpdateHost& host = UpdateHost();
  host.AllUsersDataFolder = Environment("PLORVANE_TEST_DATA_DIR");
  host.PublicKey = Environment("PLORVANE_TEST_PUBLIC_KEY");
  host.ShowMessage = [](const TUpdateMessage& message) { Report("message: " + EnglishText(message)); };
  host.InstallStep = [stop_at](const std::string& step) {
    if (step == stop_at) kill(getpid(), SIGKILL);
  };
  host.StartProgram = [](const std::string& program, const std::string& folder) {
    if (chdir(folder.c_str()) != 0) return false;
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0;
  };
  UpdateStartHook();
  // The record of this very file is what the update service compares against.
  static_cast<void>(EmbeddedFileInfo());
  Report("ran " + ReleaseText(ReadFileVersion(RunningProgramFile())));
  UpdateExitHook();
  return 0;
}
