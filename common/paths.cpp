/*
 * Finds the program and data folders and splits file names on the platform's delimiters: '\' and
 * '/' on Windows, '/' elsewhere. Folder results end in a delimiter. DataFolder prefers the
 * installed data folder when that exists as a directory; RunsInstalled is true when it differs
 * from the program folder.
 */
#include "common/paths.h"

#include <filesystem>
#include <system_error>

#include "common/file_names.h"

namespace plorvane {

bool IsPathDelimiter(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

std::string IncludeTrailingPathDelimiter(const std::string& folder) {
  if (folder.empty() || IsPathDelimiter(folder.back())) return folder;
  return folder + kPathDelimiter;
}

std::string ProgramFolder() {
  const std::string program = RunningProgramPath();
  // When the program file cannot be found, the current directory is used instead.
  if (program.empty()) return IncludeTrailingPathDelimiter(Utf8FromPath(std::filesystem::current_path()));
  return ExtractFilePath(program);
}

#ifndef PLORVANE_INSTALLED_DATA_DIR
#define PLORVANE_INSTALLED_DATA_DIR "../share/plorvane"
#endif

std::string DataFolderFor(const std::string& programFolder, const std::string& installedData) {
  const std::filesystem::path relative(installedData);
  const std::filesystem::path installed =
      relative.is_absolute() ? relative : std::filesystem::path(programFolder) / relative;
  // A relative installedData is resolved from the program folder. With /opt/p/bin/ and the default
  // "../share/plorvane" this gives /opt/p/share/plorvane/ once normalized, if that directory
  // exists.
  if (!installedData.empty() && DirectoryExists(installed.string())) {
    return IncludeTrailingPathDelimiter(installed.lexically_normal().string());
  }
  return IncludeTrailingPathDelimiter(programFolder);
}

std::string DataFolder() { return DataFolderFor(ProgramFolder(), PLORVANE_INSTALLED_DATA_DIR); }

bool RunsInstalled() { return DataFolder() != ProgramFolder(); }

static size_t LastDelimiter(const std::string& path) {
  // Scans from the end and returns npos when there is no delimiter.
  for (size_t i = path.size(); i > 0; --i) {
    if (IsPathDelimiter(path[i - 1])) return i - 1;
  }
  return std::string::npos;
}

std::string ExtractFileName(const std::string& path) {
  const size_t slash = LastDelimiter(path);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFilePath(const std::string& path) {
  const size_t slash = LastDelimiter(path);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileExt(const std::string& path) {
  const std::string name = ExtractFileName(path);
  const size_t dot = name.rfind('.');
  // The extension keeps its dot: "a/b.tar.gz" gives ".gz". Only the file name is searched, so a
  // dot in a folder name is never taken.
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExtToNone(const std::string& path) {
  const std::string ext = ExtractFileExt(path);
  // "dir/file.txt" gives "dir/file", and a name without a dot is returned whole.
  return path.substr(0, path.size() - ext.size());
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // The error_code overload makes an unreadable path count as false instead of throwing.
  return std::filesystem::is_regular_file(PathFromUtf8(path), error);
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(PathFromUtf8(path), error);
}

}  // namespace plorvane
