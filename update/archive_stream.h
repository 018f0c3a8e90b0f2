#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace plorvane::update {

// The open update archive: read from memory when small, from the file otherwise.
class TArchiveStream {
 public:
  virtual ~TArchiveStream() = default;
  // Reads up to `count` bytes; returns how many it read (0 at the end).
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual bool Seek(uint64_t position) = 0;
  uint64_t Size() const { return FSize; }
  uint64_t Position() const { return FPosition; }
  uint64_t Remaining() const { return FPosition < FSize ? FSize - FPosition : 0; }

 protected:
  uint64_t FSize = 0;
  uint64_t FPosition = 0;
};

// Archives up to this size are loaded whole into memory by one read.
inline constexpr uint64_t kInMemoryArchiveLimit = 5 * 1024 * 1024;

// Opens the archive: whole into memory up to 5 MiB, otherwise as a read-only file. Throws
// std::runtime_error with a message when the file cannot be opened or read.
std::unique_ptr<TArchiveStream> OpenArchiveStream(const std::string& file_name);

// An archive file that is already open (the file whose signature was checked through this very
// handle); the stream owns and closes it and reads from its current start.
std::unique_ptr<TArchiveStream> OpenFileArchiveStream(std::FILE* file);

}  // namespace plorvane::update
