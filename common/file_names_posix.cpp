// The POSIX forms of the file-name functions of file_names.h.
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "common/file_names.h"
#include "common/file_writer.h"

namespace plorvane {

std::FILE* OpenFile(const std::string& name, const char* mode) { return std::fopen(name.c_str(), mode); }

std::vector<std::string> ProgramArguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void CreateOwnerOnlyFile(const std::string& name, std::span<const uint8_t> data) {
  // O_EXCL fails when the name exists, O_NOFOLLOW refuses a symbolic link at the name, and mode
  // 0600, which the umask can only narrow, limits access to the owner from creation on.
  const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file < 0) throw EFileWriteError(fmt::format("Cannot create file \"{}\". {}", name, std::strerror(errno)));
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t written = ::write(file, data.data() + done, data.size() - done);
    // A write interrupted by a signal is retried; a failed or zero-byte write ends the loop with
    // done short of the size.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<size_t>(written);
  }
  const int error = errno;
  const bool synced = done == data.size() && ::fsync(file) == 0;
  ::close(file);
  // After a short write or a failed fsync the partial file is unlinked before the throw, so
  // nothing is left at the name.
  if (!synced) {
    ::unlink(name.c_str());
    throw EFileWriteError(fmt::format("Cannot create file \"{}\". {}", name, std::strerror(error)));
  }
}

std::string RunningProgramPath() {
  std::error_code error;
  // /proc/self/exe is a symbolic link to the running program; when it cannot be read the result is
  // "".
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.string();
}

}  // namespace plorvane
