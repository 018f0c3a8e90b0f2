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

// The folder holding the program's data (languages, help pages), with a trailing path delimiter.
// An installed program keeps it in `<prefix>/share/plorvane/` beside its `<prefix>/bin/`; a program
// run from its build folder or from an unpacked folder keeps it in its own folder.
std::string DataFolder();

// The data folder of a program in `programFolder`: the installed data folder `installedData`
// (relative to the program folder unless absolute) when that folder exists, else the program folder.
std::string DataFolderFor(const std::string& programFolder, const std::string& installedData);

// True when the program runs from an installed layout (its data folder is not its own folder).
// Such a program is updated by the system's packages and writes nothing beside itself.
bool RunsInstalled();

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
