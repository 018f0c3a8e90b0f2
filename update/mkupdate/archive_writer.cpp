/*
 * Builds update archives: a fixed header, then one record per file (UTF-16LE name, size, CRC-32,
 * date), then the contents of all files back to back in record order, compressed as one stream by
 * the chosen method. CollectFolder gathers the regular files below a folder under backslash
 * relative names, sorted by name, so the order does not depend on the order of directory
 * iteration. BuildArchive lays them out, and CompressStream picks zlib, bzip2 or LZMA1 (with the
 * 5-byte header TLZMADecompressor reads), or copies the bytes unchanged for "stored" and any other
 * method.
 */
#include "update/mkupdate/archive_writer.h"

#include <bzlib.h>
#include <fmt/format.h>
#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "common/file_names.h"
#include "update/archive_reader.h"
#include "update/crc32.h"
#include "update/decompressor.h"
#include "update/file_date.h"

namespace plorvane::update {

namespace fs = std::filesystem;

namespace {

// Least significant byte first, as are the 64-bit values below.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutU64(std::vector<uint8_t>& out, uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// UTF-16LE code units of a UTF-8 text (the writer's names come from the file system and from
// tests, so invalid sequences are taken byte by byte).
std::vector<uint16_t> Utf8ToUtf16(const std::string& text) {
  std::vector<uint16_t> units;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    uint32_t code = c;
    size_t length = 1;
    // Continuation bytes are not checked, only their low six bits are taken; a lead byte without
    // enough bytes after it passes as a unit of its own value.
    if (c >= 0xF0 && i + 3 < text.size()) {
      code = ((c & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) | (text[i + 3] & 0x3Fu);
      length = 4;
    } else if (c >= 0xE0 && i + 2 < text.size()) {
      code = ((c & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
      length = 3;
    } else if (c >= 0xC0 && i + 1 < text.size()) {
      // For "é" (C3 A9): (0x03 << 6) | 0x29 gives 0xE9.
      code = ((c & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
      length = 2;
    }
    // Code points above the BMP become a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and
    // 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(code));
    }
    i += length;
  }
  return units;
}

std::vector<uint8_t> CompressZlib(std::span<const uint8_t> data) {
  // compressBound is zlib's worst-case size; compress2 lowers `size` to the bytes it wrote, and
  // the vector is cut to that.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib compression failed");
  }
  out.resize(size);
  return out;
}

std::vector<uint8_t> CompressBzip2(std::span<const uint8_t> data) {
  // The limit keeps the output bound below computed within unsigned.
  if (data.size() > UINT_MAX / 2) throw std::runtime_error("bzip2 compression failed: data too large");
  // bzip2's documented worst case: the input plus 1% plus 600 bytes.
  auto size = static_cast<unsigned>(data.size() + data.size() / 100 + 600);
  std::vector<uint8_t> out(size);
  std::vector<char> source(data.begin(), data.end());
  const int result = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &size, source.data(),
                                              static_cast<unsigned>(source.size()), 9, 0, 0);
  if (result != BZ_OK) throw std::runtime_error(fmt::format("bzip2 compression failed ({})", result));
  out.resize(size);
  return out;
}

std::vector<uint8_t> CompressLzma(std::span<const uint8_t> data) {
  lzma_options_lzma options{};
  if (lzma_lzma_preset(&options, 6)) throw std::runtime_error("lzma compression failed: no preset");
  // No larger dictionary than the data needs keeps the reader's memory small.
  const auto needed = static_cast<uint32_t>(std::min<size_t>(data.size(), options.dict_size));
  options.dict_size = std::max<uint32_t>(needed, LZMA_DICT_SIZE_MIN);

  std::vector<uint8_t> out;
  // ReadHeader in the decoder takes this apart as /45, then %45/9, then %9: lc 3, lp 0, pb 2 gives
  // 93.
  out.push_back(static_cast<uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc));
  PutU32(out, options.dict_size);

  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  lzma_stream strm = LZMA_STREAM_INIT;
  if (lzma_raw_encoder(&strm, filters) != LZMA_OK) throw std::runtime_error("lzma compression failed");
  strm.next_in = data.data();
  strm.avail_in = data.size();
  std::vector<uint8_t> buffer(1 << 16);
  lzma_ret result = LZMA_OK;
  // With LZMA_FINISH the encoder returns LZMA_OK while it still has output and LZMA_STREAM_END
  // once done; each pass appends what it put into the 64 KiB buffer.
  while (result == LZMA_OK) {
    strm.next_out = buffer.data();
    strm.avail_out = buffer.size();
    result = lzma_code(&strm, LZMA_FINISH);
    out.insert(out.end(), buffer.begin(), buffer.end() - static_cast<std::ptrdiff_t>(strm.avail_out));
  }
  lzma_end(&strm);
  // The unary plus turns the enum into an int for formatting.
  if (result != LZMA_STREAM_END) throw std::runtime_error(fmt::format("lzma compression failed ({})", +result));
  return out;
}

}  // namespace

std::optional<uint8_t> MethodFromName(const std::string& name) {
  if (name == "stored") return kMethodStored;
  if (name == "zlib") return kMethodZlib;
  if (name == "bzip2") return kMethodBzip2;
  if (name == "lzma") return kMethodLzma;
  return std::nullopt;
}

std::vector<uint8_t> CompressStream(std::span<const uint8_t> data, uint8_t method) {
  switch (method) {
    case kMethodZlib:
      return CompressZlib(data);
    case kMethodBzip2:
      return CompressBzip2(data);
    case kMethodLzma:
      return CompressLzma(data);
    default:
      return {data.begin(), data.end()};
  }
}

std::vector<uint8_t> BuildArchive(const std::vector<TPackEntry>& entries, uint8_t method) {
  std::vector<uint8_t> out;
  // Magic, version, eight zero bytes, entry count, four zero bytes, then the method byte.
  PutU32(out, kArchiveMagic);
  PutU32(out, kArchiveVersion);
  PutU64(out, 0);
  PutU32(out, static_cast<uint32_t>(entries.size()));
  PutU32(out, 0);
  out.push_back(method);

  std::vector<uint8_t> data_area;
  for (const TPackEntry& entry : entries) {
    // Size is written as 32 bits, so larger data cannot be described.
    if (entry.data.size() > UINT32_MAX) throw std::runtime_error("File too large for an archive: " + entry.name);
    const std::vector<uint16_t> name = Utf8ToUtf16(entry.name);
    // The count is of UTF-16 units, not bytes; a single zero byte follows the name.
    PutU32(out, static_cast<uint32_t>(name.size()));
    for (uint16_t unit : name) {
      out.push_back(static_cast<uint8_t>(unit));
      out.push_back(static_cast<uint8_t>(unit >> 8));
    }
    out.push_back(0);
    // A declared size or CRC, when set, is written instead of the one computed from the data, and
    // may not match it.
    PutU32(out, entry.declared_size.value_or(static_cast<uint32_t>(entry.data.size())));
    PutU32(out, entry.declared_crc.value_or(CRC32(entry.data.data(), entry.data.size())));
    uint64_t date_bits = 0;
    static_assert(sizeof date_bits == sizeof entry.date);
    // The date's bytes are written as they lie in memory; the static_assert keeps the copy to
    // exactly eight bytes.
    std::memcpy(&date_bits, &entry.date, sizeof date_bits);
    PutU64(out, date_bits);
    data_area.insert(data_area.end(), entry.data.begin(), entry.data.end());
  }
  const std::vector<uint8_t> stream = CompressStream(data_area, method);
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::FILE* file = OpenFile(path, "rb");
  if (file == nullptr) throw std::runtime_error("cannot read " + path);
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  // The file is closed before the error is thrown.
  if (failed) throw std::runtime_error("cannot read " + path);
  return bytes;
}

std::vector<TPackEntry> CollectFolder(const std::string& folder) {
  const fs::path root = fs::u8path(folder);
  if (!fs::is_directory(root)) throw std::runtime_error("Not a folder: " + folder);
  std::vector<TPackEntry> entries;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(root)) {
    // Symbolic links are skipped even when they point to a file, as are folders and special files.
    if (item.is_symlink() || !item.is_regular_file()) continue;
    TPackEntry entry;
    std::string name = item.path().lexically_relative(root).generic_string();
    // "bin/lib/a.dll" becomes "bin\lib\a.dll".
    std::replace(name.begin(), name.end(), '/', '\\');
    entry.name = name;
    entry.data = ReadWholeFile(item.path().string());
    // The modification time is converted from the file clock to the system clock and cut to whole
    // seconds of time_t.
    const auto modified = std::chrono::file_clock::to_sys(item.last_write_time());
    entry.date = TimeToFileDate(std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(modified)));
    entries.push_back(std::move(entry));
  }
  // Names are sorted by their bytes, so the archive is the same for the same folder contents.
  std::sort(entries.begin(), entries.end(), [](const TPackEntry& a, const TPackEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace plorvane::update
