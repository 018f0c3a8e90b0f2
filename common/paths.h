#pragma once

#include <string>

namespace plorvane {

#ifdef _WIN32
inline constexpr char kPathDelimiter = '\\';
#else
inline constexpr char kPathDelimiter = '/';
#endif

// True for both '/' and '\\' on Windows, only '/' elsewhere.
bool IsPathDelimiter(char c);

// The folder name with a trailing path delimiter added unless it already ends in one;
// an empty name stays empty.
std::string IncludeTrailingPathDelimiter(const std::string& folder);

// The folder holding the running program, with a trailing path delimiter.
std::string ProgramFolder();

// The part of a path after its last delimiter.
std::string ExtractFileName(const std::string& path);

// The folder part of a path, with its trailing delimiter ("" when there is none).
std::string ExtractFilePath(const std::string& path);

// The last extension of a path with its dot (".png"), or "" when the file name has none.
std::string ExtractFileExt(const std::string& path);

// The path without its last extension (the folder part is kept).
std::string ChangeFileExtToNone(const std::string& path);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

}  // namespace plorvane
