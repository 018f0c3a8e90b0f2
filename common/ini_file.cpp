/*
 * Implements IniReadString and TIniFile over a list of lines. Each operation splits the whole file
 * or text into lines with SplitIniLines, finds the section with FindSection and the key with
 * FindKey, both ignoring case. A write then edits that list and saves it through WriteLines.
 * Nothing is cached between calls, so a missing or unreadable file simply reads as empty. The
 * first matching section, and the first matching key inside it, is the one read or changed; later
 * duplicates are left alone.
 */
#include "common/ini_file.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>

#include "common/file_names.h"
#include "common/file_writer.h"
#include "common/strings.h"

namespace plorvane {

namespace {

// The section name of a "[name]" line.
std::optional<std::string> SectionName(const std::string& line) {
  const std::string trimmed = Trim(line);
  // A line starting with '[' but lacking ']' is not a header. Text after ']' is ignored, so
  // "[Main] ; note" names "Main".
  if (trimmed.size() < 2 || trimmed.front() != '[') return std::nullopt;
  const size_t close = trimmed.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trim(std::string_view(trimmed).substr(1, close - 1));
}

struct TKeyLine {
  std::string key;
  std::string value;
};

std::optional<TKeyLine> KeyLine(const std::string& line) {
  const std::string trimmed = Trim(line);
  // Lines starting with ';' and lines without '=' are never key lines, so a section body may hold
  // free text that lookups skip.
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const size_t equals = trimmed.find('=');
  if (equals == std::string::npos) return std::nullopt;
  std::string value = Trim(std::string_view(trimmed).substr(equals + 1));
  // Only a matching pair is removed, and the size check stops a lone quote from being stripped.
  // "x" in double quotes gives x, while 'x" stays as written.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  // The key ends at the first '=', so "a = b = c" gives key "a" and value "b = c".
  return TKeyLine{Trim(std::string_view(trimmed).substr(0, equals)), value};
}

// The line range [first, last) of a section's body, or nothing when it is missing.
struct TSectionRange {
  // This is the index of the "[name]" line itself, which lets EraseSection remove the header
  // together with the body.
  size_t header;
  size_t first;
  size_t last;
};

std::optional<TSectionRange> FindSection(const std::vector<std::string>& lines, const std::string& section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i]);
    if (!name || !EqualsIgnoreCase(*name, section)) continue;
    // The body runs to the next header line or the end. For the lines "[A]", "x=1", "[B]", section
    // A gives header 0, first 1 and last 2.
    size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end])) ++end;
    return TSectionRange{i, i + 1, end};
  }
  return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<std::string>& lines, const TSectionRange& range,
                              const std::string& key) {
  for (size_t i = range.first; i < range.last; ++i) {
    const auto pair = KeyLine(lines[i]);
    if (pair && EqualsIgnoreCase(pair->key, key)) return i;
  }
  return std::nullopt;
}

// The lines of an INI text, without line ends and without a leading byte-order mark.
std::vector<std::string> SplitIniLines(std::istream& in) {
  std::vector<std::string> lines;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    // Dropping a trailing '\r' makes CRLF text split the same way as LF text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    first = false;
    lines.push_back(line);
  }
  return lines;
}

std::string ValueOf(const std::vector<std::string>& lines, const std::string& section, const std::string& key,
                    const std::string& default_value) {
  const auto range = FindSection(lines, section);
  if (!range) return default_value;
  const auto index = FindKey(lines, *range, key);
  // The found line is parsed again for its value; FindKey only returns lines that KeyLine accepts.
  return index ? KeyLine(lines[*index])->value : default_value;
}

}  // namespace

std::string IniReadString(std::string_view text, const std::string& section, const std::string& key,
                          const std::string& default_value) {
  std::istringstream in{std::string(text)};
  return ValueOf(SplitIniLines(in), section, key, default_value);
}

std::vector<std::string> TIniFile::ReadLines() const {
  // Binary mode keeps any '\r' for SplitIniLines to remove, so line ends are handled the same on
  // every system.
  std::ifstream in(PathFromUtf8(FFileName), std::ios::binary);
  if (!in) return {};
  return SplitIniLines(in);
}

void TIniFile::WriteLines(const std::vector<std::string>& lines) const {
  std::string text;
  // Every line, the last one included, ends in CRLF, whatever line ends the file had before.
  for (const std::string& line : lines) text += line + "\r\n";
  // With replace true the text goes to a temporary file that is moved over the old one.
  // EFileWriteError from here passes up through every writing method.
  WriteFileWhole(FFileName, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), true);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& default_value) const {
  return ValueOf(ReadLines(), section, key, default_value);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int default_value) const {
  const std::string text = ReadString(section, key, "");
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only a whole-string number counts: "42" gives 42, while "42x", an empty value or one outside
  // the int range gives default_value. from_chars accepts a leading '-' but not '+'.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : default_value;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> keys;
  const std::vector<std::string> lines = ReadLines();
  const auto range = FindSection(lines, section);
  if (!range) return keys;
  for (size_t i = range->first; i < range->last; ++i) {
    // Comment and free-text lines are skipped. A key that appears twice is listed twice.
    if (const auto pair = KeyLine(lines[i])) keys.push_back(pair->key);
  }
  return keys;
}

std::vector<std::string> TIniFile::ReadSections() const {
  std::vector<std::string> sections;
  for (const std::string& line : ReadLines()) {
    // Every header line is listed in file order, duplicates included.
    if (const auto name = SectionName(line)) sections.push_back(*name);
  }
  return sections;
}

bool TIniFile::SectionExists(const std::string& section) const { return FindSection(ReadLines(), section).has_value(); }

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  const std::vector<std::string> lines = ReadLines();
  const auto range = FindSection(lines, section);
  return range && FindKey(lines, *range, key).has_value();
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  std::vector<std::string> lines = ReadLines();
  const std::string entry = key + "=" + value;
  const auto range = FindSection(lines, section);
  if (!range) {
    // A blank line is added first when the file's last line has text, to separate the new section
    // from it.
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
  } else if (const auto index = FindKey(lines, *range, key)) {
    // The key keeps the spelling it already has in the file.
    lines[*index] = KeyLine(lines[*index])->key + "=" + value;
  } else {
    // After the section's last non-blank line.
    size_t at = range->last;
    while (at > range->first && Trim(lines[at - 1]).empty()) --at;
    // Blank lines at the end of the body are stepped over. For "[A]", "x=1", "", "[B]" the range
    // is 1 to 3, at drops to 2, and the new entry lands before the blank line that separates the
    // sections.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
  }
  WriteLines(lines);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  // std::to_string writes plain decimal, which ReadInteger reads back exactly.
  WriteString(section, key, std::to_string(value));
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  std::vector<std::string> lines = ReadLines();
  const auto range = FindSection(lines, section);
  if (!range) return;
  const auto index = FindKey(lines, *range, key);
  // A missing section or key leaves the file unwritten; it is not even created.
  if (!index) return;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*index));
  WriteLines(lines);
}

void TIniFile::EraseSection(const std::string& section) {
  std::vector<std::string> lines = ReadLines();
  const auto range = FindSection(lines, section);
  if (!range) return;
  // Removes the header and everything up to the next header, trailing blank lines included. Only
  // the first section of that name is removed.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range->header),
              lines.begin() + static_cast<std::ptrdiff_t>(range->last));
  WriteLines(lines);
}

}  // namespace plorvane
