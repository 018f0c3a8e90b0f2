#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/message.h"

namespace plorvane::update {

// A release number: major, minor, release, build.
using TVersionParts = std::array<uint16_t, 4>;

// The three keys of the manifest's "update" section, each trimmed of blanks and control
// characters.
struct TManifest {
  std::string newversion;
  std::string localversion;
  std::string updateurl;
};

// The outcome of comparing a manifest with the installed release.
struct TCheckResult {
  bool Found = false;
  std::string UpdateURL;            // the archive's address when Found, else empty
  TVersionParts NewVersionParts{};  // the announced release when Found, else 0.0.0.0
  TMessage Refusal;                 // why a manifest naming a newer release was refused, else empty
};

// A manifest larger than this is not read.
inline constexpr uint64_t kMaxManifestSize = 64 * 1024;

// Text without leading and trailing blanks and control characters.
std::string TrimBlanksAndControls(std::string_view text);

// One part of a release text as a signed 32-bit decimal number (an optional sign, then digits),
// or -1 when it is not one.
int32_t ReleasePartValue(std::string_view part);

// The four parts of a release text split at "." (an empty part between two dots counts; text
// after the last dot is a part only when it is not empty), each kept as the low 16 bits of its
// value: an empty or unreadable part is 65535, 70000 is 4464. Nothing unless there are exactly
// four parts.
std::optional<TVersionParts> ParseReleaseNumber(std::string_view text);

// Whether `offered` is a later release than `installed`, comparing from major to build.
bool IsNewerRelease(const TVersionParts& offered, const TVersionParts& installed);

// The release of a fixed file version: high and low word of the most significant word, then of
// the least significant one.
TVersionParts VersionPartsFromFileVersion(uint32_t file_version_ms, uint32_t file_version_ls);

// "major.minor.release.build".
std::string ReleaseText(const TVersionParts& parts);

// Whether an address may be fetched: http or https (any letter case), and plain http only for a
// host on this machine (localhost, 127.x.x.x, ::1) unless `allow_plain_http` is set. Returns
// the reason when it may not, else nothing.
std::optional<TMessage> RefuseAddress(std::string_view url, bool allow_plain_http);

// Reads the manifest's keys; a file larger than kMaxManifestSize, missing or unreadable reads
// as an empty manifest.
TManifest ReadManifest(const std::string& path);
// The same keys from a manifest's text held in memory (the bytes whose signature was checked).
TManifest ParseManifest(std::string_view text);

// The check's decision for a manifest against the installed release. A manifest without
// "newversion" or "updateurl", with a release that has not exactly four parts or is not newer,
// finds nothing; one whose "updateurl" is not an http or https address is refused.
TCheckResult EvaluateManifest(const TManifest& manifest, const TVersionParts& installed);

// The state of a downloaded update as the hooks see it.
enum class TPendingUpdate {
  None,     // no archive: nothing to do
  Install,  // archive, "ready" "1" and "installed" "0" (also an archive without state file)
  CleanUp,  // archive, "ready" "1" and "installed" "1": delete archive and state file
  Stuck,    // archive with any other pair: left as it is
};

// `state_exists` false: no state file (its values are then not looked at).
TPendingUpdate ClassifyPendingUpdate(bool archive_exists, bool state_exists, std::string_view ready,
                                     std::string_view installed);

}  // namespace plorvane::update
