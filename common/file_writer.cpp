#include "common/file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <fmt/format.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace plorvane {

namespace {

std::string TemporaryNameBeside(const std::string& path) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  return fmt::format("{}.{:016x}.tmp", path, random());
}

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
  throw EFileWriteError(fmt::format("Cannot create file \"{}\". {}", path, std::strerror(error)));
}

}  // namespace

bool WriteFileWhole(const std::string& path, std::span<const uint8_t> data, bool replace) {
  const std::string temporary = TemporaryNameBeside(path);
  std::FILE* file = std::fopen(temporary.c_str(), "wbx");
  if (file == nullptr) ThrowWriteError(path, errno);
  const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  int error = errno;
  const bool flushed = std::fflush(file) == 0;
  if (!flushed) error = errno;
  std::fclose(file);
  if (!written || !flushed) {
    std::remove(temporary.c_str());
    ThrowWriteError(path, error);
  }
#ifdef _WIN32
  std::error_code code;
  if (!replace && std::filesystem::exists(path, code)) {
    std::remove(temporary.c_str());
    return false;
  }
  std::filesystem::rename(temporary, path, code);
  if (code) {
    std::remove(temporary.c_str());
    throw EFileWriteError(fmt::format("Cannot create file \"{}\". {}", path, code.message()));
  }
#else
  if (replace) {
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
      error = errno;
      std::remove(temporary.c_str());
      ThrowWriteError(path, error);
    }
  } else {
    // link() never replaces an existing name, so two writers cannot both claim one name.
    const int linked = ::link(temporary.c_str(), path.c_str());
    error = errno;
    std::remove(temporary.c_str());
    if (linked != 0) {
      if (error == EEXIST) return false;
      ThrowWriteError(path, error);
    }
  }
#endif
  return true;
}

}  // namespace plorvane
