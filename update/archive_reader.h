#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "update/archive_stream.h"

namespace plorvane::update {

inline constexpr uint32_t kArchiveMagic = 0xAB098C77;
inline constexpr uint32_t kArchiveVersion = 1;
inline constexpr size_t kArchiveHeaderSize = 25;
// While an extraction runs, a replaced file P exists as P + this suffix.
inline constexpr const char* kBackupSuffix = "~.wupdbkp";
// The default limit of one entry's uncompressed size.
inline constexpr uint64_t kDefaultMaxEntrySize = uint64_t{1} << 30;
// Longest entry name, in UTF-16 code units.
inline constexpr uint32_t kMaxNameLength = 32767;

inline constexpr const char* kMessageInvalidArchive = "Error 176: Update File is Invalid or Corrupted";
inline constexpr const char* kMessageUnsupportedVersion =
    "Error 183: This Archive Version is not supported. Please download newer version from the homepage.";
inline constexpr const char* kMessageArchiveCorrupted = "Archive corrupted";
inline constexpr const char* kMessageTableDamaged = "The entry table of the update archive is incomplete or damaged";

// One entry of the archive's table.
struct TArchiveFileHeader {
  uint32_t NameLength = 0;
  std::string FileName;  // UTF-8, as the archive spells it
  uint8_t Flags = 0;
  uint32_t FileSize = 0;
  uint32_t FileCRC = 0;
  double FileDate = 0;
};

// Makes the folder the process's current directory; when that fails and `create` is set,
// creates it and tries again. Returns whether the folder is now the current directory.
bool EnterFolder(const std::string& folder, bool create);

// Creates a folder with every missing parent; throws std::runtime_error
// "Can not create Folder <level>" naming the first level that cannot be created. Leaves the
// current directory in the deepest folder.
void ForceFolder(const std::string& folder);

// Whether an entry name may be written: after taking "\" and "/" both as separators it is not
// empty, not absolute, has no drive or stream colon, no control characters, no piece made only
// of dots and blanks other than ".", does not end in a separator and is not a backup name.
bool IsSafeEntryName(const std::string& name);

// The path of a safe entry name relative to the unpack folder ("\\" and "/" both separate, "." and
// empty pieces are dropped).
std::filesystem::path EntryRelativePath(const std::string& name);

// Whether `target`, with every symbolic link already present resolved, lies below `folder`.
bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& target);

// Checks and unpacks one update archive below an unpack folder. Replaced files are kept under
// their backup name until the extraction has succeeded (then the backups are deleted) or failed
// (then they are put back).
class TArchiveReader {
 public:
  using TMessageEvent = std::function<void(const std::string&)>;
  using TNotifyEvent = std::function<void(TArchiveReader& sender)>;

  TArchiveReader(std::string archive_file_name, int32_t start_offset);
  ~TArchiveReader();
  TArchiveReader(const TArchiveReader&) = delete;
  TArchiveReader& operator=(const TArchiveReader&) = delete;

  // The whole extraction. Problems reach the user through `OnMessage` and through the effect on
  // disk; the result tells whether every entry was written.
  bool Extract();

  // The read callback of the decompressor: up to `count` bytes of the open archive.
  size_t ReadArchive(void* buffer, size_t count);

  const std::string& ArchiveFileName() const { return FArchiveFileName; }
  void SetArchiveFileName(std::string value) { FArchiveFileName = std::move(value); }
  const std::string& UnpackPath() const { return FUnpackPath; }
  void SetUnpackPath(std::string value) { FUnpackPath = std::move(value); }
  int64_t Progress() const { return FProgress; }
  void SetProgress(int64_t value) { FProgress = value; }
  int64_t ProgressMax() const { return FProgressMax; }
  void SetProgressMax(int64_t value) { FProgressMax = value; }
  const std::string& CurFile() const { return FCurFile; }
  void SetCurFile(std::string value) { FCurFile = std::move(value); }
  int32_t StartOffset() const { return FStartOffset; }
  // Reads the archive from this open stream (the file whose signature was checked) instead of
  // opening ArchiveFileName.
  void SetArchiveStream(std::unique_ptr<TArchiveStream> stream) { FGivenStream = std::move(stream); }
  const std::string& MainExe() const { return FMainExe; }
  const std::vector<TArchiveFileHeader>& Entries() const { return FEntries; }
  // Why the last extraction failed when no message said so (a file that could not be written).
  const std::string& FailureReason() const { return FFailureReason; }

  // Raised after every entry that was written (`Progress` then counts the bytes written).
  TNotifyEvent OnProgress;
  // Receives "Error 176: ...", "Error 183: ...", "Archive corrupted" and the other messages.
  TMessageEvent OnMessage;
  // The update agent's list of leftover files (INI, section "FILES"); empty: none is kept.
  std::string LeftoverListFile;
  // Entries larger than this fail before anything is allocated for them.
  uint64_t MaxEntrySize = kDefaultMaxEntrySize;

 private:
  void OpenArchive();
  bool ReadHeaderAndTable(uint8_t& method);
  bool ExtractEntries(uint8_t method, const std::filesystem::path& unpack);
  void ShowMessage(const std::string& text) const;

  std::string FArchiveFileName;
  std::unique_ptr<TArchiveStream> FArchiveStream;
  std::unique_ptr<TArchiveStream> FGivenStream;
  std::string FUnpackPath;
  int64_t FProgress = 0;
  int64_t FProgressMax = 0;
  std::string FCurFile;
  int32_t FStartOffset = 0;
  std::string FMainExe;
  std::vector<TArchiveFileHeader> FEntries;
  std::string FFailureReason;
};

}  // namespace plorvane::update
