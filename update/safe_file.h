#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

namespace plorvane::update {

// A file of the update service that could not be written; the message names the file and the
// reason ("No space left on device" for a full disk).
class EUpdateWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How every byte of the update service reaches a file: the system's write call. Tests replace
// it with one that fails as a full disk does; the default is restored with an empty function.
// Returns the bytes written or -1 with errno set, as write() does.
using TWriteFunction = std::function<long(int descriptor, const void* data, size_t size)>;
void SetWriteFunction(TWriteFunction write);
// The system's own write call, which a replacement passes the bytes on to.
long SystemWrite(int descriptor, const void* data, size_t size);

// A new file created exclusively: an existing entry of the name (a file, a folder, a symbolic
// link, also a dangling one) is never opened or followed, the create fails instead.
class TExclusiveFile {
 public:
  // Throws EUpdateWriteError when the name is taken or the folder cannot be written.
  TExclusiveFile(std::string path, int mode);
  ~TExclusiveFile();
  TExclusiveFile(const TExclusiveFile&) = delete;
  TExclusiveFile& operator=(const TExclusiveFile&) = delete;

  void Write(const void* data, size_t size);
  // Flushes the bytes to the disk and closes the file; throws when that fails.
  void Close();
  // Closes without flushing and deletes the file (a failed or abandoned write).
  void Discard();
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
  int FDescriptor = -1;
};

// A new file for writing through the C library, created exclusively and readable by its owner
// only; whatever entry had the name before (a leftover file, a planted symbolic link) is removed
// first, never followed. Throws EUpdateWriteError when it cannot be created.
std::FILE* CreateExclusiveStream(const std::string& path);

// Writes `data` as the whole file `path`, flushed to the disk, or throws and leaves the old file:
// the bytes go to an exclusive temporary file beside it that then replaces the name (a symbolic
// link of that name is replaced, never followed).
void WriteFileDurably(const std::string& path, std::span<const uint8_t> data);
void WriteFileDurably(const std::string& path, const std::string& text);

// Flushes a folder's list of names to the disk (after renames in it); errors are ignored.
void SyncFolder(const std::string& folder);

// Whether a new file is made executable: its bytes begin with an ELF header or "#!".
bool LooksExecutable(std::span<const uint8_t> first_bytes);
// Adds the execute bit wherever the file has the read bit (so the user's umask still applies);
// false when that fails.
bool MakeExecutable(const std::string& path);
// The permission bits of an existing file (without set-id bits), or -1 when it has none.
int ExistingFileMode(const std::string& path);
// Gives a file permission bits; false when that fails.
bool SetFileMode(const std::string& path, int mode);

}  // namespace plorvane::update
