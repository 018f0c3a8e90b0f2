#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plorvane::update {

// One file of an archive to write.
struct TPackEntry {
  std::string name;  // relative path, folders separated by "\"
  std::vector<uint8_t> data;
  double date = 0;  // `FileDate`: days since 1899-12-30, local time
  // What the table claims instead of the real size or CRC (for damaged test archives).
  std::optional<uint32_t> declared_size;
  std::optional<uint32_t> declared_crc;
};

// The method byte of "stored", "zlib", "bzip2" or "lzma".
std::optional<uint8_t> MethodFromName(const std::string& name);

// The data compressed as one stream of the method (stored: unchanged). LZMA streams carry the
// 5-byte header (properties byte, dictionary size) the reader expects. Throws std::runtime_error
// when the library fails.
std::vector<uint8_t> CompressStream(std::span<const uint8_t> data, uint8_t method);

// A whole archive: header (bytes 8-15 and 20-23 zero), entry table (flags zero) and the entries'
// data as one stream of the method.
std::vector<uint8_t> BuildArchive(const std::vector<TPackEntry>& entries, uint8_t method);

// The whole content of a file; throws std::runtime_error when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

// Every plain file below the folder (symbolic links are skipped), in name order, with names
// relative to the folder and the files' modification times.
std::vector<TPackEntry> CollectFolder(const std::string& folder);

}  // namespace plorvane::update
