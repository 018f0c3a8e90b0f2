#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// File names are UTF-8 text throughout the program. These turn them into the system's own names
// (UTF-16 on Windows, the bytes themselves elsewhere) where a file is opened or looked at.
namespace plorvane {

std::filesystem::path PathFromUtf8(std::string_view name);
std::string Utf8FromPath(const std::filesystem::path& path);

// std::fopen for a UTF-8 name. A mode with 'x' ("wbx") creates the file and fails with EEXIST
// when the name is taken, on every system.
std::FILE* OpenFile(const std::string& name, const char* mode);

// Deletes a file by its UTF-8 name; false when there was none or it could not be deleted.
bool RemoveNamedFile(const std::string& name);

// The program's command-line arguments as UTF-8 text, the program itself first (on Windows read
// from the system's UTF-16 command line: argv holds them in the ANSI code page).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Writes a new file that only its owner may read or write, from its first byte on; fails when the
// name is taken or the file cannot be written (nothing is left behind then). Throws
// EFileWriteError.
void CreateOwnerOnlyFile(const std::string& name, std::span<const uint8_t> data);

// The full name of the running program file, "" when the system cannot tell.
std::string RunningProgramPath();

}  // namespace plorvane
