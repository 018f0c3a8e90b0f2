/*
 * Opens an update archive as a TArchiveStream in one of two ways. Files up to
 * kInMemoryArchiveLimit are read whole into a vector and served by memcpy. Larger ones stay open
 * as a FILE that each Read and Seek goes through. Both kinds keep the base class's FSize and
 * FPosition current, so Position and Remaining behave the same for either.
 */
#include "update/archive_stream.h"

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "common/file_names.h"

namespace plorvane::update {

namespace {

class TMemoryArchiveStream : public TArchiveStream {
 public:
  explicit TMemoryArchiveStream(std::vector<uint8_t> data) : FData(std::move(data)) { FSize = FData.size(); }

  // Copies at most Remaining() bytes, so a read at or past the end returns 0; with 10 bytes left
  // and a count of 64, n is 10.
  size_t Read(void* buffer, size_t count) override {
    const uint64_t left = Remaining();
    const size_t n = count < left ? count : static_cast<size_t>(left);
    if (n > 0) std::memcpy(buffer, FData.data() + FPosition, n);
    FPosition += n;
    return n;
  }

  // Seeking exactly to FSize is allowed and leaves nothing to read; any position beyond it is
  // refused and the old position kept.
  bool Seek(uint64_t position) override {
    if (position > FSize) return false;
    FPosition = position;
    return true;
  }

 private:
  std::vector<uint8_t> FData;
};

class TFileArchiveStream : public TArchiveStream {
 public:
  TFileArchiveStream(std::FILE* file, uint64_t size) : FFile(file) { FSize = size; }
  // The stream owns the handle from construction on and closes it here.
  ~TFileArchiveStream() override { std::fclose(FFile); }
  TFileArchiveStream(const TFileArchiveStream&) = delete;
  TFileArchiveStream& operator=(const TFileArchiveStream&) = delete;

  size_t Read(void* buffer, size_t count) override {
    const size_t n = std::fread(buffer, 1, count, FFile);
    FPosition += n;
    return n;
  }

  // The bound is checked before the C library seek, so a refused seek moves neither the file nor
  // FPosition.
  bool Seek(uint64_t position) override {
    if (position > FSize) return false;
#ifdef _WIN32
    if (_fseeki64(FFile, static_cast<long long>(position), SEEK_SET) != 0) return false;
#else
    if (fseeko(FFile, static_cast<off_t>(position), SEEK_SET) != 0) return false;
#endif
    FPosition = position;
    return true;
  }

 private:
  std::FILE* FFile;
};

}  // namespace

std::unique_ptr<TArchiveStream> OpenArchiveStream(const std::string& file_name) {
  std::error_code error;
  // The size is taken before opening because it decides which of the two stream kinds is built.
  const uint64_t size = std::filesystem::file_size(PathFromUtf8(file_name), error);
  if (error) throw std::runtime_error(fmt::format("Can not open archive {}: {}", file_name, error.message()));
  std::FILE* file = OpenFile(file_name, "rb");
  if (file == nullptr) throw std::runtime_error(fmt::format("Can not open archive {}", file_name));
  // The file stream takes over the handle; on the memory path the handle is closed right after the
  // single read.
  if (size > kInMemoryArchiveLimit) return std::make_unique<TFileArchiveStream>(file, size);
  std::vector<uint8_t> data(static_cast<size_t>(size));
  // An empty file skips fread and yields an empty memory stream.
  const size_t got = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), file);
  std::fclose(file);
  if (got != data.size()) throw std::runtime_error(fmt::format("Can not read archive {}", file_name));
  return std::make_unique<TMemoryArchiveStream>(std::move(data));
}

// Measures the open file by seeking to its end, then rewinds so reading starts at byte 0; a
// negative size closes the handle before throwing, since no stream takes it over.
std::unique_ptr<TArchiveStream> OpenFileArchiveStream(std::FILE* file) {
#ifdef _WIN32
  _fseeki64(file, 0, SEEK_END);
  const long long size = _ftelli64(file);
  _fseeki64(file, 0, SEEK_SET);
#else
  fseeko(file, 0, SEEK_END);
  const off_t size = ftello(file);
  fseeko(file, 0, SEEK_SET);
#endif
  if (size < 0) {
    std::fclose(file);
    throw std::runtime_error("Can not read the update archive");
  }
  return std::make_unique<TFileArchiveStream>(file, static_cast<uint64_t>(size));
}

}  // namespace plorvane::update
