/*
 * Creates and writes update files without ever opening or following an entry that already has the
 * name. TExclusiveFile opens with create-exclusive flags, sends its bytes through a write function
 * that can be replaced, and then either flushes and closes or discards. WriteFileDurably chains
 * these into three steps: write a temporary file, rename it over the target, sync the folder. If
 * the write fails, the old file stays in place. The remaining helpers decide from a file's first
 * bytes whether to add execute bits, and read or set permission bits; on Windows they change
 * nothing.
 */
#include "update/safe_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "common/file_names.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace plorvane::update {

namespace {

// A function-local static, so the replaceable writer exists before its first use; an empty
// function means Write falls back to SystemWrite.
TWriteFunction& WriteFunction() {
  static TWriteFunction write;
  return write;
}

// Puts the path and the strerror text of the given errno value into the message of an
// EUpdateWriteError.
[[noreturn]] void Throw(const std::string& path, int error) {
  throw EUpdateWriteError(fmt::format("Cannot write {}: {}", path, std::strerror(error)));
}

int CloseDescriptor(int descriptor) {
#ifdef _WIN32
  return _close(descriptor);
#else
  return ::close(descriptor);
#endif
}

}  // namespace

long SystemWrite(int descriptor, const void* data, size_t size) {
#ifdef _WIN32
  // Windows' _write takes an unsigned count, so the size is narrowed here.
  return _write(descriptor, data, static_cast<unsigned>(size));
#else
  return static_cast<long>(::write(descriptor, data, size));
#endif
}

void SetWriteFunction(TWriteFunction write) { WriteFunction() = std::move(write); }

TExclusiveFile::TExclusiveFile(std::string path, int mode) : FPath(std::move(path)) {
#ifdef _WIN32
  FDescriptor = _wopen(PathFromUtf8(FPath).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  (void)mode;
#else
  // O_EXCL makes the create fail when any entry of the name exists, and O_NOFOLLOW refuses a
  // symbolic link; on Windows mode is ignored and the file gets read and write permission.
  FDescriptor = ::open(FPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
#endif
  if (FDescriptor < 0) {
    // errno is copied at once because formatting the message may change it.
    const int error = errno;
    throw EUpdateWriteError(fmt::format("Cannot create {}: {}", FPath, std::strerror(error)));
  }
}

// Still open means neither Close nor Discard ran, so the partial file is deleted.
TExclusiveFile::~TExclusiveFile() {
  if (FDescriptor >= 0) Discard();
}

// Loops because a write may take fewer bytes than asked. An interrupted call is retried, and a
// write of zero bytes is reported as ENOSPC, so a full disk ends the loop instead of spinning.
void TExclusiveFile::Write(const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const long written =
        WriteFunction() ? WriteFunction()(FDescriptor, bytes, size) : SystemWrite(FDescriptor, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Throw(FPath, written == 0 ? ENOSPC : errno);
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

void TExclusiveFile::Close() {
  // A second Close, or a Close after Discard, does nothing.
  if (FDescriptor < 0) return;
#ifdef _WIN32
  const bool synced = _commit(FDescriptor) == 0;
#else
  const bool synced = ::fsync(FDescriptor) == 0;
#endif
  // The sync's errno is kept because closing may overwrite it; a failed sync is reported in
  // preference to a failed close.
  const int error = errno;
  const bool closed = CloseDescriptor(FDescriptor) == 0;
  // The descriptor is marked closed before any throw, so the destructor does not touch it again;
  // the file itself stays until Discard removes it.
  FDescriptor = -1;
  if (!synced || !closed) Throw(FPath, synced ? errno : error);
}

void TExclusiveFile::Discard() {
  if (FDescriptor >= 0) CloseDescriptor(FDescriptor);
  FDescriptor = -1;
  // Removal errors are ignored, so Discard also works after Close or when the name is already
  // gone.
  std::error_code ignored;
  std::filesystem::remove(PathFromUtf8(FPath), ignored);
}

std::FILE* CreateExclusiveStream(const std::string& path) {
  std::error_code error;
  // symlink_status looks at a link itself, so a link is removed rather than its target; a
  // directory of the name is kept, and the exclusive open then fails on it.
  const auto status = std::filesystem::symlink_status(PathFromUtf8(path), error);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    std::filesystem::remove(PathFromUtf8(path), error);
  }
#ifdef _WIN32
  const int descriptor =
      _wopen(PathFromUtf8(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  std::FILE* file = descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
#else
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  std::FILE* file = descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb");
#endif
  if (file == nullptr) {
    const int code = errno;
    // When fdopen fails, the descriptor is still open, so it is closed here before throwing.
    if (descriptor >= 0) CloseDescriptor(descriptor);
    throw EUpdateWriteError(fmt::format("Cannot create {}: {}", path, std::strerror(code)));
  }
  return file;
}

void WriteFileDurably(const std::string& path, std::span<const uint8_t> data) {
  // One generator per thread, seeded once; it supplies the 16 hex digits that tell apart the
  // temporary names of concurrent writers of the same path.
  static thread_local std::mt19937_64 random{std::random_device{}()};
  TExclusiveFile file(fmt::format("{}.{:016x}.tmp", path, random()), 0644);
  try {
    file.Write(data.data(), data.size());
    file.Close();
  } catch (...) {
    // Removes the temporary file whether Write or Close threw.
    file.Discard();
    throw;
  }
  std::error_code error;
  // rename replaces an existing target, including a symbolic link of that name, in one step.
  std::filesystem::rename(PathFromUtf8(file.Path()), PathFromUtf8(path), error);
  if (error) {
    std::filesystem::remove(PathFromUtf8(file.Path()), error);
    throw EUpdateWriteError(fmt::format("Cannot write {}: {}", path, error.message()));
  }
  // Syncs the folder so the rename itself reaches the disk; a bare file name has an empty parent,
  // which SyncFolder treats as the current folder.
  SyncFolder(Utf8FromPath(PathFromUtf8(path).parent_path()));
}

void WriteFileDurably(const std::string& path, const std::string& text) {
  WriteFileDurably(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void SyncFolder(const std::string& folder) {
#ifndef _WIN32
  // On Windows this does nothing.
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
#else
  (void)folder;
#endif
}

bool LooksExecutable(std::span<const uint8_t> first_bytes) {
  const bool elf = first_bytes.size() >= 4 && first_bytes[0] == 0x7F && first_bytes[1] == 'E' &&
                   first_bytes[2] == 'L' && first_bytes[3] == 'F';
  const bool script = first_bytes.size() >= 2 && first_bytes[0] == '#' && first_bytes[1] == '!';
  return elf || script;
}

bool MakeExecutable(const std::string& path) {
  const int mode = ExistingFileMode(path);
  if (mode < 0) return false;
  // Each read bit shifted right by two lands on the execute bit of the same class: 0644 gives
  // (0444 >> 2) = 0111, so 0755, and 0600 becomes 0700.
  return SetFileMode(path, mode | ((mode & 0444) >> 2));
}

int ExistingFileMode(const std::string& path) {
#ifdef _WIN32
  (void)path;
  // No mode is reported on Windows, so MakeExecutable returns false there.
  return -1;
#else
  struct stat status {};
  // lstat does not follow links, so a symbolic link, like a folder, gives -1; the mask with 0777
  // drops set-id and sticky bits.
  if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return static_cast<int>(status.st_mode & 0777);
#endif
}

bool SetFileMode(const std::string& path, int mode) {
#ifdef _WIN32
  (void)path;
  (void)mode;
  // On Windows this reports success without changing anything.
  return true;
#else
  return ::chmod(path.c_str(), static_cast<mode_t>(mode)) == 0;
#endif
}

}  // namespace plorvane::update
