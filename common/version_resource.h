#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plorvane {

// The fixed-file-info record of a program file's version resource (13 little-endian 32-bit
// words). Our binaries carry one built from the project version; Windows program files carry
// the same record inside their version resource.
struct TFixedFileInfo {
  uint32_t dwSignature = 0;
  uint32_t dwStrucVersion = 0;
  uint32_t dwFileVersionMS = 0;
  uint32_t dwFileVersionLS = 0;
  uint32_t dwProductVersionMS = 0;
  uint32_t dwProductVersionLS = 0;
  uint32_t dwFileFlagsMask = 0;
  uint32_t dwFileFlags = 0;
  uint32_t dwFileOS = 0;
  uint32_t dwFileType = 0;
  uint32_t dwFileSubtype = 0;
  uint32_t dwFileDateMS = 0;
  uint32_t dwFileDateLS = 0;
};

inline constexpr uint32_t kFixedFileInfoSignature = 0xFEEF04BD;
inline constexpr uint32_t kFixedFileInfoStrucVersion = 0x00010000;

// The record embedded in every program that uses these functions.
const TFixedFileInfo& EmbeddedFileInfo();

// The first fixed-file-info record in the file (its signature followed by the structure version
// 1.0), read in pieces; nothing when the file cannot be read or holds no whole record.
std::optional<TFixedFileInfo> FindFixedFileInfo(const std::string& path);

// major "." minor "." release " build " build number of the file version: 2.3.0.9 gives
// "2.3.0 build 9".
std::string VersionText(const TFixedFileInfo& info);

}  // namespace plorvane
