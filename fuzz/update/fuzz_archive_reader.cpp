// Extracts arbitrary archives into a fresh temporary folder and checks that nothing outside the
// unpack folder was created, changed or removed, and that a replaced file is never lost.

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "update/archive_reader.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every item below a folder (file contents, "<folder>" or "<link>").
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> items;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().lexically_relative(root).generic_string();
    items[name] = it->is_symlink() ? "<link>" : it->is_directory() ? "<folder>" : ReadText(it->path());
  }
  return items;
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // mkdtemp replaces the six X's with a unique suffix and creates the folder; if that fails the
  // input is skipped and nothing is written.
  std::string pattern = (fs::temp_directory_path() / "plorvane-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 0;
  const fs::path root = pattern;
  const fs::path outside = root / "outside";
  const fs::path unpack = outside / "unpack";
  // Layout: outside/x is a file beyond the unpack folder, unpack/main.exe and unpack/a/b are files
  // an update may replace, and unpack/up is a link leading back to outside, so an entry path
  // through "up" would land outside the unpack folder.
  fs::create_directories(unpack / "a");
  Write(outside / "x", "outside");
  Write(unpack / "main.exe", "old program");
  Write(unpack / "a" / "b", "old b");
  fs::create_directory_symlink(outside, unpack / "up");
  const fs::path archive = root / "update.dat";
  std::ofstream(archive, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  // The snapshot covers outside, and unpack lies within it, so changes to existing files are
  // compared too.
  std::map<std::string, std::string> before = Snapshot(outside);
  const fs::path cwd = fs::current_path();
  plorvane::update::TArchiveReader reader(archive.string(), 0);
  reader.SetUnpackPath(unpack.string());
  reader.MaxEntrySize = 1 << 20;
  const bool succeeded = reader.Extract();
  // Extraction must leave the working directory as it found it, whatever the archive holds.
  if (fs::current_path() != cwd) abort();

  std::map<std::string, std::string> after = Snapshot(outside);
  for (const auto& [name, content] : after) {
    // Names under unpack/up/ count as outside, because anything there was reached through the
    // link; for example, "unpack/new" passes while "unpack/up/new" aborts.
    const bool inside = name.rfind("unpack/", 0) == 0 && name.rfind("unpack/up/", 0) != 0;
    if (!inside && before.count(name) == 0) abort();  // created outside the unpack folder
    // A new name carrying the backup marker means a backup was left behind after extraction.
    if (name.find("~.wupdbkp") != std::string::npos && before.count(name) == 0) abort();  // backup left
  }
  for (const auto& [name, content] : before) {
    const auto it = after.find(name);
    // Every item seen before must still exist, whether or not Extract succeeded.
    if (it == after.end()) abort();  // nothing is ever lost
    const bool replaceable = name == "unpack/main.exe" || name == "unpack/a/b";
    // Only the two replaceable files may change, and only when Extract reported success; x, the
    // link and the folders must keep their content.
    if (it->second != content && !(succeeded && replaceable)) abort();
  }
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing out of the fuzz target.
  fs::remove_all(root, error);
  return 0;
}
