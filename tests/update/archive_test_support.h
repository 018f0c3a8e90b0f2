/*
 * Shared helpers for the archive tests. TSandbox provides a temporary root that is removed
 * afterwards, with small helpers to write and read files. Entry and WriteArchive build archives
 * through BuildArchive with one fixed date. Snapshot turns a folder tree into a comparable map.
 * ExtractArchive runs a TArchiveReader, collects every OnMessage text, and lets a test adjust the
 * reader before Extract.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/strings.h"
#include "test_paths.h"
#include "update/archive_reader.h"
#include "update/mkupdate/archive_writer.h"

namespace plorvane::update::test {

namespace fs = std::filesystem;

// A fresh folder below the system's temporary folder, removed at the end of the test.
class TSandbox {
 public:
  TSandbox() { FRoot = plorvane::test::UniqueTemporaryFolder("plorvane-archive"); }
  ~TSandbox() {
    std::error_code error;
    // Restores owner permissions before removal, so a folder a test left read-only does not block
    // cleanup. The error_code overloads keep the destructor from throwing.
    fs::permissions(FRoot, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(FRoot, error);
  }
  TSandbox(const TSandbox&) = delete;
  TSandbox& operator=(const TSandbox&) = delete;

  const fs::path& Root() const { return FRoot; }

 private:
  fs::path FRoot;
};

inline void WriteFile(const fs::path& path, const std::string& text) {
  // Creates missing parent folders first, so tests can write into nested paths directly.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline TPackEntry Entry(const std::string& name, const std::string& text) {
  // Every entry gets the same date value. The two trailing fields stay value-initialised unless a
  // test sets them.
  return TPackEntry{name, std::vector<uint8_t>(text.begin(), text.end()), 43997.5, {}, {}};
}

inline void WriteArchive(const fs::path& path, const std::vector<TPackEntry>& entries, uint8_t method) {
  const std::vector<uint8_t> bytes = BuildArchive(entries, method);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every file (with its content) and folder below a folder.
inline std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> items;
  // A missing folder gives an empty map, which tests treat as "nothing was created".
  if (!fs::exists(root)) return items;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    const std::string name = item.path().lexically_relative(root).generic_string();
    // Links are recorded, not followed, and names use forward slashes on every platform.
    items[name] = item.is_symlink() ? "<link>" : item.is_directory() ? "<folder>" : ReadFile(item.path());
  }
  return items;
}

struct TExtractResult {
  bool succeeded = false;
  std::vector<std::string> messages;
};

inline TExtractResult ExtractArchive(const fs::path& archive, const fs::path& unpack,
                                     const std::function<void(TArchiveReader&)>& set_up = {}) {
  TExtractResult result;
  TArchiveReader reader(archive.string(), 0);
  reader.SetUnpackPath(unpack.string());
  reader.OnMessage = [&](const std::string& text) { result.messages.push_back(text); };
  // set_up runs after OnMessage is installed, so it may set limits or hooks and even replace the
  // message collector.
  if (set_up) set_up(reader);
  result.succeeded = reader.Extract();
  return result;
}

}  // namespace plorvane::update::test
