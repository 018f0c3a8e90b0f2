#include "update/installer.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "common/file_names.h"
#include "common/ini_file.h"
#include "update/archive_reader.h"
#include "update/safe_file.h"

namespace plorvane::update {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordName = "record";
constexpr const char* kStagedFilesName = "files";
constexpr const char* kRecordHeader = "plorvane install record 1";
// A record is a few lines per file; anything larger is not one.
constexpr uintmax_t kMaxRecordSize = 16 * 1024 * 1024;

struct TRecordEntry {
  bool replaces = false;  // the file existed before and is kept under its backup name
  fs::path relative;
};

struct TRecord {
  bool complete = false;
  std::vector<TRecordEntry> entries;
};

struct TLayout {
  fs::path program;
  fs::path stage;
  fs::path staged;
  fs::path record;

  explicit TLayout(const std::string& program_folder)
      : program(fs::absolute(fs::u8path(program_folder)).lexically_normal()),
        stage(program / kStageFolderName),
        staged(stage / kStagedFilesName),
        record(stage / kRecordName) {}
  fs::path Target(const TRecordEntry& e) const { return program / e.relative; }
  fs::path Staged(const TRecordEntry& e) const { return staged / e.relative; }
};

// A relative name as the record and the messages spell it: UTF-8 with "/" between folders.
std::string Name(const fs::path& relative) {
  const std::u8string text = relative.generic_u8string();
  return std::string(text.begin(), text.end());
}

fs::path BackupOf(const fs::path& target) { return fs::path(target) += kBackupSuffix; }

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool IsPlainFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(path, error));
}

void Step(const TInstallStepHook& step, const std::string& name) {
  if (step) step(name);
}

std::string RecordText(const TRecord& record) {
  std::string text = std::string(kRecordHeader) + "\n";
  text += record.complete ? "complete\n" : "swapping\n";
  for (const TRecordEntry& e : record.entries) {
    text += (e.replaces ? "replace " : "new ") + Name(e.relative) + "\n";
  }
  return text;
}

std::optional<TRecord> ReadRecord(const fs::path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error || size > kMaxRecordSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!std::getline(in, line) || line != kRecordHeader) return std::nullopt;
  TRecord record;
  if (!std::getline(in, line) || (line != "complete" && line != "swapping")) return std::nullopt;
  record.complete = line == "complete";
  while (std::getline(in, line)) {
    const bool replaces = line.rfind("replace ", 0) == 0;
    if (!replaces && line.rfind("new ", 0) != 0) return std::nullopt;
    const std::string name = line.substr(replaces ? 8 : 4);
    if (!IsSafeEntryName(name)) return std::nullopt;
    record.entries.push_back({replaces, EntryRelativePath(name)});
  }
  return record;
}

void WriteRecord(const TLayout& layout, const TRecord& record) {
  WriteFileDurably(Utf8FromPath(layout.record), RecordText(record));
}

// Keeps the old file under its backup name while the file itself stays in place (a second name
// of the same file where the file system allows, otherwise a flushed copy), so that the program
// file is never missing, whenever the install stops.
// On Windows no name of a running program file can be deleted, a second one neither: the backup is
// always a copy there, so that it can give way when the file itself is moved aside.
void KeepBackup(const fs::path& target, const fs::path& backup) {
#ifndef _WIN32
  std::error_code error;
  fs::create_hard_link(target, backup, error);
  if (!error) {
    SyncFolder(Utf8FromPath(target.parent_path()));
    return;
  }
#endif
  std::ifstream in(target, std::ios::binary);
  TExclusiveFile copy(Utf8FromPath(backup), 0600);
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    copy.Write(buffer.data(), static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) throw std::runtime_error(fmt::format("{} cannot be read", Utf8FromPath(target)));
  copy.Close();
  const int mode = ExistingFileMode(Utf8FromPath(target));
  if (mode >= 0) SetFileMode(Utf8FromPath(backup), mode);
  SyncFolder(Utf8FromPath(target.parent_path()));
}

// Moves one file of the release into place; repeating it after an interruption goes on where it
// stopped.
void SwapOne(const TLayout& layout, const TRecordEntry& e, const TInstallStepHook& step) {
  const fs::path staged = layout.Staged(e);
  const fs::path target = layout.Target(e);
  const std::string name = Name(e.relative);
  if (!Exists(staged)) {
    if (IsPlainFile(target)) return;  // placed before the interruption
    throw std::runtime_error(fmt::format("the new {} is missing from the stage folder", name));
  }
  if (!ResolvesInside(layout.program, target)) {
    throw std::runtime_error(fmt::format("{} lies outside the program folder", name));
  }
  if (e.replaces) {
    const fs::path backup = BackupOf(target);
    if (!Exists(backup)) {
      if (!IsPlainFile(target)) throw std::runtime_error(fmt::format("{} is missing from the program folder", name));
      KeepBackup(target, backup);
      Step(step, "backup " + name);
    }
    const int mode = ExistingFileMode(Utf8FromPath(backup));
    if (mode >= 0) SetFileMode(Utf8FromPath(staged), mode);
  } else {
    fs::create_directories(target.parent_path());
    if (Exists(target)) throw std::runtime_error(fmt::format("{} appeared in the program folder", name));
  }
  std::error_code error;
  fs::rename(staged, target, error);
  if (error && e.replaces) {
    // A file in use that cannot be replaced (a running program on Windows) can still be moved
    // aside: the backup name then takes the file itself instead of a second name of it.
    const fs::path backup = BackupOf(target);
    fs::remove(backup);
    fs::rename(target, backup);
    fs::rename(staged, target);
  } else if (error) {
    throw fs::filesystem_error("cannot put the new file in place", staged, target, error);
  }
  Step(step, "placed " + name);
}

void RollBack(const TLayout& layout, const TRecord& record) {
  for (auto it = record.entries.rbegin(); it != record.entries.rend(); ++it) {
    const fs::path target = layout.Target(*it);
    std::error_code error;
    if (it->replaces) {
      if (Exists(BackupOf(target))) fs::rename(BackupOf(target), target, error);
    } else if (!Exists(layout.Staged(*it)) && IsPlainFile(target)) {
      fs::remove(target, error);
    }
  }
  SyncFolder(Utf8FromPath(layout.program));
}

// Removes the backups, the stage folder and the record of a complete install.
void CleanUp(const TLayout& layout, const TRecord& record, const std::string& leftover_list,
             const TInstallStepHook& step) {
  size_t index = 0;
  for (const TRecordEntry& e : record.entries) {
    if (!e.replaces) continue;
    const fs::path backup = BackupOf(layout.Target(e));
    std::error_code error;
    if (!Exists(backup) || fs::remove(backup, error)) continue;
    fs::permissions(backup, fs::perms::owner_write, fs::perm_options::add, error);
    if (fs::remove(backup, error) || leftover_list.empty()) continue;
    try {
      // A program file in use (on Windows) goes when it is no longer running.
      TIniFile(leftover_list).WriteString("FILES", "install" + std::to_string(index++), Utf8FromPath(backup));
    } catch (const std::exception&) {
      // It stays; the next install removes stale backups before it starts.
    }
  }
  Step(step, "cleaned");
  std::error_code error;
  fs::remove_all(layout.staged, error);
  fs::remove(layout.record, error);
  fs::remove_all(layout.stage, error);
  SyncFolder(Utf8FromPath(layout.program));
}

// Swaps every file in and marks the record complete; on any failure undoes it all and throws.
void SwapAndCommit(const TLayout& layout, TRecord record, const std::string& leftover_list,
                   const TInstallStepHook& step) {
  try {
    for (const TRecordEntry& e : record.entries) SwapOne(layout, e, step);
    SyncFolder(Utf8FromPath(layout.program));
    Step(step, "swapped");
    record.complete = true;
    WriteRecord(layout, record);
  } catch (...) {
    RollBack(layout, record);
    std::error_code error;
    fs::remove_all(layout.stage, error);
    throw;
  }
  Step(step, "committed");
  CleanUp(layout, record, leftover_list, step);
}

// Backups left by an earlier install that was not recorded are stale: the file they belong to is
// the one in use. A backup whose file is missing is the only copy and is put back first.
void SettleStaleBackup(const fs::path& target) {
  const fs::path backup = BackupOf(target);
  if (!IsPlainFile(backup)) return;
  std::error_code error;
  if (Exists(target)) {
    fs::remove(backup, error);
  } else {
    fs::rename(backup, target, error);
  }
}

}  // namespace

TInstallOutcome InstallRelease(std::unique_ptr<TArchiveStream> archive, const std::string& program_folder,
                               const std::string& leftover_list, const TInstallStepHook& step,
                               const std::function<void()>& process_messages) {
  TInstallOutcome outcome;
  const TLayout layout(program_folder);
  std::error_code error;
  fs::remove_all(layout.stage, error);
  if (!fs::create_directory(layout.stage, error) || !fs::create_directory(layout.staged, error)) {
    outcome.Problem = fmt::format("The folder {} cannot be created: {}", Utf8FromPath(layout.stage),
                                  error ? error.message() : "it exists already");
    return outcome;
  }

  // 1. Stage.
  std::string reader_problem;
  TArchiveReader reader("", 0);
  reader.SetArchiveStream(std::move(archive));
  reader.SetUnpackPath(Utf8FromPath(layout.staged));
  reader.OnMessage = [&](const std::string& message) { reader_problem = message; };
  reader.OnProgress = [&](TArchiveReader&) {
    if (process_messages) process_messages();
  };
  const bool staged = reader.Extract();
  if (!staged) {
    fs::remove_all(layout.stage, error);
    outcome.Problem = fmt::format("The update could not be unpacked: {}",
                                  reader_problem.empty() ? reader.FailureReason() : reader_problem);
    return outcome;
  }
  SyncFolder(Utf8FromPath(layout.staged));
  Step(step, "staged");

  // 2. Record.
  TRecord record;
  std::set<fs::path> seen;
  for (const TArchiveFileHeader& entry : reader.Entries()) {
    const fs::path relative = EntryRelativePath(entry.FileName);
    if (!seen.insert(relative).second) continue;
    const fs::path target = layout.program / relative;
    SettleStaleBackup(target);
    if (Exists(target) && !IsPlainFile(target)) {
      fs::remove_all(layout.stage, error);
      outcome.Problem = fmt::format("{} in the program folder is not a plain file", Name(relative));
      return outcome;
    }
    record.entries.push_back({IsPlainFile(target), relative});
  }
  try {
    WriteRecord(layout, record);
  } catch (const std::exception& e) {
    fs::remove_all(layout.stage, error);
    outcome.Problem = e.what();
    return outcome;
  }
  Step(step, "recorded");

  // 3. and 4. Swap and commit.
  try {
    SwapAndCommit(layout, record, leftover_list, step);
  } catch (const std::exception& e) {
    outcome.Problem = fmt::format("The update could not be put in place and was undone: {}", e.what());
    return outcome;
  }
  outcome.Installed = true;
  return outcome;
}

TRecoveryOutcome RecoverInterruptedInstall(const std::string& program_folder, const std::string& leftover_list,
                                           const TInstallStepHook& step) {
  TRecoveryOutcome outcome;
  const TLayout layout(program_folder);
  if (!Exists(layout.stage)) return outcome;
  const std::optional<TRecord> record = ReadRecord(layout.record);
  if (!record) {
    // Stopped while staging or recording: no file of the program was touched.
    std::error_code error;
    fs::remove_all(layout.stage, error);
    outcome.Result = TRecovery::Discarded;
    return outcome;
  }
  if (record->complete) {
    CleanUp(layout, *record, leftover_list, step);
    outcome.Result = TRecovery::Completed;
    return outcome;
  }
  try {
    SwapAndCommit(layout, *record, leftover_list, step);
    outcome.Result = TRecovery::Completed;
  } catch (const std::exception& e) {
    outcome.Result = TRecovery::RolledBack;
    outcome.Problem = e.what();
  }
  return outcome;
}

}  // namespace plorvane::update
