#include "common/file_writer.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "common/file_names.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace plorvane {

namespace {

std::string TemporaryNameBeside(const std::string& path) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  return fmt::format("{}.{:016x}.tmp", path, random());
}

[[noreturn]] void ThrowWriteError(const std::string& path, const std::string& reason) {
  throw EFileWriteError(fmt::format("Cannot create file \"{}\". {}", path, reason));
}

[[noreturn]] void ThrowWriteError(const std::string& path, int error) { ThrowWriteError(path, std::strerror(error)); }

// Moves the finished temporary file over `path`.
void MoveOver(const std::string& temporary, const std::string& path) {
  std::error_code code;
  std::filesystem::rename(PathFromUtf8(temporary), PathFromUtf8(path), code);
  if (code) {
    RemoveNamedFile(temporary);
    ThrowWriteError(path, code.message());
  }
}

// Claims `path` by creating it exclusively, then moves the temporary file over the new empty
// file; false when the name is taken.
bool ClaimByExclusiveCreate(const std::string& temporary, const std::string& path) {
  std::FILE* placeholder = OpenFile(path, "wbx");
  if (placeholder == nullptr) {
    const int error = errno;
    std::error_code code;
    if (error == EEXIST ||
        std::filesystem::symlink_status(PathFromUtf8(path), code).type() != std::filesystem::file_type::not_found) {
      RemoveNamedFile(temporary);
      return false;
    }
    RemoveNamedFile(temporary);
    ThrowWriteError(path, error);
  }
  std::fclose(placeholder);
  std::error_code code;
  std::filesystem::rename(PathFromUtf8(temporary), PathFromUtf8(path), code);
  if (code) {
    RemoveNamedFile(temporary);
    RemoveNamedFile(path);
    ThrowWriteError(path, code.message());
  }
  return true;
}

#ifndef _WIN32
// Errors of link() that mean the file system or the share has no hard links.
bool HardLinksUnsupported(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EMLINK;
}
#endif

}  // namespace

bool WriteFileWhole(const std::string& path, std::span<const uint8_t> data, bool replace, TNameClaim claim) {
  const std::string temporary = TemporaryNameBeside(path);
  std::FILE* file = OpenFile(temporary, "wbx");
  if (file == nullptr) ThrowWriteError(path, errno);
  const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  int error = errno;
  const bool flushed = std::fflush(file) == 0;
  if (!flushed) error = errno;
  std::fclose(file);
  if (!written || !flushed) {
    RemoveNamedFile(temporary);
    ThrowWriteError(path, error);
  }
  if (replace) {
    MoveOver(temporary, path);
    return true;
  }
#ifndef _WIN32
  if (claim == TNameClaim::HardLinkFirst) {
    // link() never replaces an existing name, so two writers cannot both claim one name.
    const int linked = ::link(temporary.c_str(), path.c_str());
    error = errno;
    if (linked == 0 || !HardLinksUnsupported(error)) {
      RemoveNamedFile(temporary);
      if (linked == 0) return true;
      if (error == EEXIST) return false;
      ThrowWriteError(path, error);
    }
  }
#else
  (void)claim;  // Windows: always the exclusive create, which every file system there offers
#endif
  return ClaimByExclusiveCreate(temporary, path);
}

}  // namespace plorvane
