#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plorvane {

// An INI profile file with the usual profile semantics: "[Section]" lines, "key=value" lines,
// section and key names compared without regard to case, values and names trimmed, one pair of
// matching quotes around a value removed, lines starting with ';' ignored. Every read looks at
// the file as it is on disk; every write rewrites the whole file under a temporary name in the
// same folder and renames it into place, so the file is either the old or the new one.
// The value of a key in an INI text held in memory, by the same rules as TIniFile::ReadString.
std::string IniReadString(std::string_view text, const std::string& section, const std::string& key,
                          const std::string& default_value);

class TIniFile {
 public:
  explicit TIniFile(std::string file_name) : FFileName(std::move(file_name)) {}

  const std::string& FileName() const { return FFileName; }

  // The value of the key, or `default_value` when the file, the section or the key is missing.
  std::string ReadString(const std::string& section, const std::string& key, const std::string& default_value) const;
  int ReadInteger(const std::string& section, const std::string& key, int default_value) const;

  // The key names of a section in file order (empty when the section is missing).
  std::vector<std::string> ReadSection(const std::string& section) const;
  std::vector<std::string> ReadSections() const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

  // Sets the value, creating the file and the section when missing. Throws EFileWriteError
  // when the file cannot be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void DeleteKey(const std::string& section, const std::string& key);
  void EraseSection(const std::string& section);

 private:
  std::vector<std::string> ReadLines() const;
  void WriteLines(const std::vector<std::string>& lines) const;

  std::string FFileName;
};

}  // namespace plorvane
