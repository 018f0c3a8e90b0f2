/*
 * Embeds a fixed-file-info record built from the project version in the binary, and scans any file
 * for the first such record to read a version back. The scan reads the file in 64 KiB chunks into
 * a sliding window, tests every byte offset for the signature followed by structure version 1.0,
 * and decodes the 13 little-endian words found there. VersionText then formats the two
 * file-version words of a record as text.
 */
#include "common/version_resource.h"

#include <fmt/format.h>

#include <fstream>
#include <vector>

#include "common/file_names.h"

namespace plorvane {

namespace {

// Packs two version parts into one word, the first in the high 16 bits: VersionHigh(2, 3) gives
// 0x00020003; b is cut to 16 bits, and bits of a past 16 are shifted out.
constexpr uint32_t VersionHigh(uint32_t a, uint32_t b) { return (a << 16) | (b & 0xFFFF); }

// 13 words of 4 bytes, 52 bytes in all, the size DecodeRecord asserts TFixedFileInfo to have.
constexpr size_t kRecordWords = 13;
constexpr size_t kRecordBytes = kRecordWords * 4;

// Kept in the binary even though only the file scan reads it.
[[gnu::used]] alignas(4) const TFixedFileInfo kEmbeddedFileInfo = {
    kFixedFileInfoSignature,
    kFixedFileInfoStrucVersion,
    VersionHigh(PLORVANE_VERSION_MAJOR, PLORVANE_VERSION_MINOR),
    VersionHigh(PLORVANE_VERSION_PATCH, PLORVANE_VERSION_TWEAK),
    VersionHigh(PLORVANE_VERSION_MAJOR, PLORVANE_VERSION_MINOR),
    VersionHigh(PLORVANE_VERSION_PATCH, PLORVANE_VERSION_TWEAK),
    0x3F,     // every flag is meaningful
    0,        // a release build
    0x40004,  // 32-bit Windows NT
    1,        // an application
    0,
    0,
    0,
};

// Assembled byte by byte, so the result depends neither on the host's byte order nor on the
// alignment of p.
uint32_t ReadLittleEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

TFixedFileInfo DecodeRecord(const uint8_t* p) {
  static_assert(sizeof(TFixedFileInfo) == kRecordBytes);
  auto word = [p](size_t i) { return ReadLittleEndian32(p + 4 * i); };
  return TFixedFileInfo{word(0), word(1), word(2), word(3),  word(4),  word(5), word(6),
                        word(7), word(8), word(9), word(10), word(11), word(12)};
}

// Both words must match, not the signature alone; the caller tests only offsets with a whole
// record after them, so at least 8 bytes are readable.
bool StartsRecord(const uint8_t* p) {
  return ReadLittleEndian32(p) == kFixedFileInfoSignature && ReadLittleEndian32(p + 4) == kFixedFileInfoStrucVersion;
}

}  // namespace

const TFixedFileInfo& EmbeddedFileInfo() { return kEmbeddedFileInfo; }

std::optional<TFixedFileInfo> FindFixedFileInfo(const std::string& path) {
  std::ifstream file(PathFromUtf8(path), std::ios::binary);
  // A file that cannot be opened gives no record rather than an error.
  if (!file) return std::nullopt;
  constexpr size_t kChunk = 1 << 16;
  // Each window keeps the last kRecordBytes - 1 bytes of the one before, so a record that
  // spans two reads is still seen whole.
  std::vector<uint8_t> window;
  std::vector<uint8_t> chunk(kChunk);
  while (file) {
    file.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(kChunk));
    const auto got = static_cast<size_t>(file.gcount());
    // A gcount of 0 means nothing more came; a short last read is still added and scanned.
    if (got == 0) break;
    window.insert(window.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    // Scanning waits until a whole record fits, and every offset is tried in turn, so a record at
    // any byte position is found.
    if (window.size() >= kRecordBytes) {
      for (size_t at = 0; at + kRecordBytes <= window.size(); ++at) {
        if (StartsRecord(window.data() + at)) return DecodeRecord(window.data() + at);
      }
      // With no hit, only the last 51 bytes stay: any record starting earlier has already fitted
      // wholly in the window and been tested, and a record starting in these bytes is completed by
      // the next chunk.
      window.erase(window.begin(), window.end() - static_cast<std::ptrdiff_t>(kRecordBytes - 1));
    }
  }
  // Reached at end of file, or when a read fails, without finding a record.
  return std::nullopt;
}

std::string VersionText(const TFixedFileInfo& info) {
  // The high and low 16-bit halves of the two file-version words: MS 0x00020003 and LS 0x00000009
  // give "2.3.0 build 9".
  return fmt::format("{}.{}.{} build {}", info.dwFileVersionMS >> 16, info.dwFileVersionMS & 0xFFFF,
                     info.dwFileVersionLS >> 16, info.dwFileVersionLS & 0xFFFF);
}

}  // namespace plorvane
