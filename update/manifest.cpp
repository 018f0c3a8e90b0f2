/*
 * Reads the three keys of an update manifest from a file or from text in memory, trims them, and
 * decides whether the manifest announces a newer release at an address that may be fetched.
 * Release texts become four 16-bit parts that compare as arrays. Addresses go through
 * RefuseAddress, which takes only http or https and keeps plain http to loopback hosts unless told
 * otherwise. ClassifyPendingUpdate turns the presence of an archive and a state file, and the
 * state's "ready" and "installed" values, into what the hooks do next.
 */
#include "update/manifest.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>

#include "common/file_names.h"
#include "common/ini_file.h"
#include "common/strings.h"

namespace plorvane::update {

namespace {

// Every byte up to and including the space (NUL, tab, CR, LF among them) and DEL count; bytes
// above 0x7F are kept, so UTF-8 text is not cut.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; }

bool IsLoopbackHost(std::string_view host) {
  const std::string lower = ToLowerAscii(host);
  if (lower == "localhost" || lower == "[::1]") return true;
  if (lower.rfind("127.", 0) != 0) return false;
  // Four decimal pieces, the first one 127.
  const auto pieces = SplitString(lower, '.');
  // SplitString drops an empty piece after the last dot, so "127.0.0.1." would still give four
  // pieces without the check on the final character.
  if (pieces.size() != 4 || lower.back() == '.') return false;
  for (const std::string& piece : pieces) {
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() || value > 255) return false;
  }
  return true;
}

// The host of "scheme://[user@]host[:port][/...]", or nothing when there is no "//".
std::optional<std::string> HostOf(std::string_view url) {
  const size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  std::string_view rest = url.substr(scheme_end + 3);
  // The authority ends at the first path, query or fragment sign.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // The last "@" is taken, so a user part that itself holds "@" is dropped as a whole.
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  // A bracketed host keeps its brackets so "[::1]" matches IsLoopbackHost; a bracket that is never
  // closed yields no host.
  if (!rest.empty() && rest.front() == '[') {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(rest.substr(0, close + 1));
  }
  return std::string(rest.substr(0, rest.find(':')));
}

}  // namespace

std::string TrimBlanksAndControls(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlankOrControl(text[begin])) ++begin;
  while (end > begin && IsBlankOrControl(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

int32_t ReleasePartValue(std::string_view part) {
  std::string_view digits = part;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // Only one leading "+" is taken: "+12" is 12, "++1" is -1; a value outside 32 bits fails in
  // from_chars and is -1 too.
  if (digits.empty() || digits.front() == '+') return -1;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return -1;
  return value;
}

std::optional<TVersionParts> ParseReleaseNumber(std::string_view text) {
  const std::vector<std::string> pieces = SplitString(text, '.');
  if (pieces.size() != 4) return std::nullopt;
  TVersionParts parts{};
  for (size_t i = 0; i < parts.size(); ++i) {
    // A negative part wraps in the same way as -1: "-2" becomes 65534.
    parts[i] = static_cast<uint16_t>(static_cast<uint32_t>(ReleasePartValue(pieces[i])) & 0xFFFF);
  }
  return parts;
}

bool IsNewerRelease(const TVersionParts& offered, const TVersionParts& installed) { return offered > installed; }

TVersionParts VersionPartsFromFileVersion(uint32_t file_version_ms, uint32_t file_version_ls) {
  return {static_cast<uint16_t>(file_version_ms >> 16), static_cast<uint16_t>(file_version_ms & 0xFFFF),
          static_cast<uint16_t>(file_version_ls >> 16), static_cast<uint16_t>(file_version_ls & 0xFFFF)};
}

std::string ReleaseText(const TVersionParts& parts) {
  return fmt::format("{}.{}.{}.{}", parts[0], parts[1], parts[2], parts[3]);
}

std::optional<TMessage> RefuseAddress(std::string_view url, bool allow_plain_http) {
  const std::string lower = ToLowerAscii(url.substr(0, 8));
  const bool https = lower.rfind("https://", 0) == 0;
  const bool http = lower.rfind("http://", 0) == 0;
  if (!https && !http) {
    return TMessage::Format("The address \"{}\" is refused: only http and https addresses are fetched",
                            url.substr(0, 200));
  }
  const auto host = HostOf(url);
  if (!host || host->empty()) return TMessage::Format("The address \"{}\" names no host", url.substr(0, 200));
  if (http && !allow_plain_http && !IsLoopbackHost(*host)) {
    return TMessage::Format("The address \"{}\" is refused: plain http is used only on this machine; use https",
                            url.substr(0, 200));
  }
  return std::nullopt;
}

TManifest ReadManifest(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(PathFromUtf8(path), error);
  // A missing file fails in file_size and reads as an empty manifest before the INI file is
  // opened.
  if (error || size > kMaxManifestSize) return {};
  const TIniFile ini(path);
  return TManifest{TrimBlanksAndControls(ini.ReadString("update", "newversion", "")),
                   TrimBlanksAndControls(ini.ReadString("update", "localversion", "")),
                   TrimBlanksAndControls(ini.ReadString("update", "updateurl", ""))};
}

TManifest ParseManifest(std::string_view text) {
  if (text.size() > kMaxManifestSize) return {};
  return TManifest{TrimBlanksAndControls(IniReadString(text, "update", "newversion", "")),
                   TrimBlanksAndControls(IniReadString(text, "update", "localversion", "")),
                   TrimBlanksAndControls(IniReadString(text, "update", "updateurl", ""))};
}

TCheckResult EvaluateManifest(const TManifest& manifest, const TVersionParts& installed) {
  TCheckResult result;
  // A missing key finds nothing and leaves Refusal empty; only a newer release with a bad address
  // is refused.
  if (manifest.newversion.empty() || manifest.updateurl.empty()) return result;
  const auto offered = ParseReleaseNumber(manifest.newversion);
  if (!offered || !IsNewerRelease(*offered, installed)) return result;
  // Plain http is judged by the fetch itself; here only the scheme matters.
  if (auto refusal = RefuseAddress(manifest.updateurl, true)) {
    result.Refusal = std::move(*refusal);
    return result;
  }
  result.Found = true;
  result.UpdateURL = manifest.updateurl;
  result.NewVersionParts = *offered;
  return result;
}

TPendingUpdate ClassifyPendingUpdate(bool archive_exists, bool state_exists, std::string_view ready,
                                     std::string_view installed) {
  if (!archive_exists) return TPendingUpdate::None;
  if (!state_exists) return TPendingUpdate::Install;
  // The values are compared exactly, so "1 " or "true" makes the update Stuck.
  if (ready == "1" && installed == "1") return TPendingUpdate::CleanUp;
  if (ready == "1" && installed == "0") return TPendingUpdate::Install;
  return TPendingUpdate::Stuck;
}

}  // namespace plorvane::update
