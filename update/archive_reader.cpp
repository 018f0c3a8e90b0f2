#include "update/archive_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>

#include "common/file_names.h"
#include "common/ini_file.h"
#include "common/strings.h"
#include "update/crc32.h"
#include "update/decompressor.h"
#include "update/file_date.h"
#include "update/safe_file.h"

namespace plorvane::update {

namespace fs = std::filesystem;

namespace {

// Entry data is decompressed and written in pieces of this size.
constexpr size_t kWriteChunk = 1024 * 1024;
// The most a deflate stream expands its input.
constexpr uint64_t kZlibMaxRatio = 1032;

std::vector<std::string> NamePieces(const std::string& name) {
  std::string slashed = name;
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= slashed.size()) {
    const size_t slash = slashed.find('/', start);
    const size_t end = slash == std::string::npos ? slashed.size() : slash;
    pieces.push_back(slashed.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return pieces;
}

bool OnlyDotsAndBlanks(const std::string& piece) { return piece.find_first_not_of(". ") == std::string::npos; }

bool EndsWithBackupSuffix(const std::string& name) {
  const size_t suffix = std::strlen(kBackupSuffix);
  return name.size() >= suffix && EqualsIgnoreCase(std::string_view(name).substr(name.size() - suffix), kBackupSuffix);
}

// The target of a safe entry name below the unpack folder.
fs::path TargetPath(const fs::path& unpack, const std::string& name) { return unpack / EntryRelativePath(name); }

// Whether the files written for a target (its temporary and backup names) and its folder are
// within the length that Windows' file functions take from a program that does not declare
// itself long-path aware: 259 characters for a file, 247 for a folder. A longer entry is refused
// before anything is created for it, rather than after part of its folders. Elsewhere the
// system's own limits apply as they are met.
bool FitsPathLimit(const fs::path& target) {
#ifdef _WIN32
  constexpr size_t kMaxFilePath = 259;
  constexpr size_t kMaxFolderPath = 247;
  const size_t longest_suffix = std::max(std::strlen(kBackupSuffix), std::strlen(".~99.tmp"));
  return target.native().size() + longest_suffix <= kMaxFilePath &&
         target.parent_path().native().size() <= kMaxFolderPath;
#else
  (void)target;
  return true;
#endif
}

}  // namespace

fs::path EntryRelativePath(const std::string& name) {
  fs::path relative;
  for (const std::string& piece : NamePieces(name)) {
    if (!piece.empty() && piece != ".") relative /= fs::u8path(piece);
  }
  return relative;
}

bool ResolvesInside(const fs::path& unpack, const fs::path& target) {
  std::error_code error;
  const fs::path base = fs::weakly_canonical(unpack, error);
  if (error) return false;
  const fs::path resolved = fs::weakly_canonical(target, error);
  if (error) return false;
  auto b = base.begin();
  auto r = resolved.begin();
  for (; b != base.end(); ++b, ++r) {
    if (b->empty() && std::next(b) == base.end()) break;  // trailing separator of the base
    if (r == resolved.end() || *r != *b) return false;
  }
  return r != resolved.end();
}

namespace {

std::string Utf16ToUtf8(const std::vector<uint16_t>& units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    uint32_t code = units[i];
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (code >> 18));
      text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

uint32_t LoadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// A file written whole or not at all: the bytes go to a fresh temporary file beside the target,
// created exclusively and flushed to the disk, which replaces the target only when `Commit` is
// called. The file gets the permissions of the file it replaces (`mode_of`), or, when it is new,
// is made executable when its bytes begin as a program's do.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const fs::path& target) : FTarget(target) {
    for (int attempt = 0; attempt < 100 && !FFile; ++attempt) {
      try {
        FFile = std::make_unique<TExclusiveFile>(Utf8FromPath(target) + fmt::format(".~{}.tmp", attempt), 0666);
      } catch (const EUpdateWriteError&) {
        if (attempt == 99) throw;
      }
    }
  }

  void Write(const void* data, size_t size) {
    if (FFirstBytes.size() < 4) {
      const auto* bytes = static_cast<const uint8_t*>(data);
      FFirstBytes.insert(FFirstBytes.end(), bytes, bytes + std::min<size_t>(size, 4 - FFirstBytes.size()));
    }
    FFile->Write(data, size);
  }

  void Commit(const fs::path& mode_of) {
    FFile->Close();
    const int mode = mode_of.empty() ? -1 : ExistingFileMode(Utf8FromPath(mode_of));
    if (mode >= 0) {
      SetFileMode(FFile->Path(), mode);
    } else if (LooksExecutable(FFirstBytes)) {
      MakeExecutable(FFile->Path());
    }
    fs::rename(PathFromUtf8(FFile->Path()), FTarget);
    FFile.reset();
  }

 private:
  fs::path FTarget;
  std::unique_ptr<TExclusiveFile> FFile;
  std::vector<uint8_t> FFirstBytes;
};

struct TTarget {
  fs::path path;
  bool backed_up = false;
};

// How the file system tells names apart: without regard to case on Windows.
std::string PathKey(const fs::path& path) {
#ifdef _WIN32
  return ToLowerAscii(Utf8FromPath(path));
#else
  return Utf8FromPath(path);
#endif
}

fs::path BackupOf(const fs::path& target) { return fs::path(target) += kBackupSuffix; }

bool PathExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// Puts every replaced file back, newest first. A rename replaces the new file in one step, so
// the old content is never only in one place that is then deleted.
void RestoreBackups(const std::vector<TTarget>& targets) {
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    if (!it->backed_up) continue;
    const fs::path backup = BackupOf(it->path);
    if (!PathExists(backup)) continue;
    std::error_code error;
    fs::rename(backup, it->path, error);
    if (error) {
      fs::remove(it->path, error);
      fs::rename(backup, it->path, error);
    }
  }
}

// Deletes the backups after a successful extraction; one that cannot be deleted even after its
// read-only attribute is cleared is listed for the update agent to delete later.
void RemoveBackups(const std::vector<TTarget>& targets, const std::string& leftover_list_file) {
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i].backed_up) continue;
    const fs::path backup = BackupOf(targets[i].path);
    if (!PathExists(backup)) continue;
    std::error_code error;
    if (fs::remove(backup, error)) continue;
    fs::permissions(backup, fs::perms::owner_write, fs::perm_options::add, error);
    if (fs::remove(backup, error) || leftover_list_file.empty()) continue;
    try {
      TIniFile(leftover_list_file).WriteString("FILES", "file" + std::to_string(i), Utf8FromPath(backup));
    } catch (const std::exception&) {
      // The backup stays where it is; nothing else can be done about it here.
    }
  }
}

}  // namespace

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || EndsWithBackupSuffix(name)) return false;
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == ':') return false;
  }
  const std::vector<std::string> pieces = NamePieces(name);
  if (pieces.front().empty() || pieces.back().empty()) return false;  // absolute, UNC, or a folder
  for (const std::string& piece : pieces) {
    if (piece != "." && !piece.empty() && OnlyDotsAndBlanks(piece)) return false;
  }
  return pieces.back() != ".";
}

bool EnterFolder(const std::string& folder, bool create) {
  std::error_code error;
  fs::current_path(fs::u8path(folder), error);
  if (!error) return true;
  if (!create) return false;
  fs::create_directory(fs::u8path(folder), error);
  fs::current_path(fs::u8path(folder), error);
  return !error;
}

void ForceFolder(const std::string& folder) {
  if (EnterFolder(folder, true)) return;
  std::string slashed = folder;
  for (char& c : slashed) {
    if (c == '/') c = '\\';
  }
  std::vector<std::string> pieces;
  for (const std::string& piece : SplitString(slashed, '\\')) {
    if (piece.empty()) continue;
    if (piece == "..") {
      if (!pieces.empty()) pieces.pop_back();
    } else {
      pieces.push_back(piece);
    }
  }
  // Rebuilt with the platform's separator; an absolute path keeps its root.
  std::string level = !folder.empty() && (folder.front() == '/' || folder.front() == '\\') ? "/" : "";
  for (const std::string& piece : pieces) {
    level += piece + "/";
    if (!EnterFolder(level, true)) throw std::runtime_error("Can not create Folder " + level);
  }
}

TArchiveReader::TArchiveReader(std::string archive_file_name, int32_t start_offset)
    : FArchiveFileName(std::move(archive_file_name)), FStartOffset(start_offset) {}

TArchiveReader::~TArchiveReader() = default;

void TArchiveReader::ShowMessage(const std::string& text) const {
  if (OnMessage) OnMessage(text);
}

void TArchiveReader::OpenArchive() {
  FArchiveStream = FGivenStream ? std::move(FGivenStream) : OpenArchiveStream(FArchiveFileName);
  if (FStartOffset < 0 || !FArchiveStream->Seek(static_cast<uint64_t>(FStartOffset))) {
    FArchiveStream.reset();
    throw std::runtime_error(fmt::format("Can not read archive {}", FArchiveFileName));
  }
}

size_t TArchiveReader::ReadArchive(void* buffer, size_t count) {
  return FArchiveStream ? FArchiveStream->Read(buffer, count) : 0;
}

bool TArchiveReader::ReadHeaderAndTable(uint8_t& method) {
  uint8_t header[kArchiveHeaderSize] = {};
  const size_t got = ReadArchive(header, sizeof header);
  FProgress = 0;
  FProgressMax = 0;
  if (got < 4 || LoadU32(header) != kArchiveMagic) {
    ShowMessage(kMessageInvalidArchive);
    return false;
  }
  if (got >= 8 && LoadU32(header + 4) != kArchiveVersion) {
    ShowMessage(kMessageUnsupportedVersion);
    return false;
  }
  if (got < kArchiveHeaderSize) {
    ShowMessage(kMessageTableDamaged);
    return false;
  }
  const auto count = static_cast<int32_t>(LoadU32(header + 16));
  method = header[24];

  FEntries.clear();
  for (int32_t i = 0; i < count; ++i) {
    TArchiveFileHeader entry;
    uint8_t length[4];
    if (ReadArchive(length, 4) != 4) break;
    entry.NameLength = LoadU32(length);
    if (entry.NameLength > kMaxNameLength || uint64_t{entry.NameLength} * 2 > FArchiveStream->Remaining()) break;
    std::vector<uint8_t> name_bytes(size_t{entry.NameLength} * 2);
    if (ReadArchive(name_bytes.data(), name_bytes.size()) != name_bytes.size()) break;
    std::vector<uint16_t> units(entry.NameLength);
    for (size_t k = 0; k < units.size(); ++k) {
      units[k] = static_cast<uint16_t>(name_bytes[2 * k] | (name_bytes[2 * k + 1] << 8));
    }
    entry.FileName = Utf16ToUtf8(units);
    uint8_t fields[17];
    if (ReadArchive(fields, sizeof fields) != sizeof fields) break;
    entry.Flags = fields[0];
    entry.FileSize = LoadU32(fields + 1);
    entry.FileCRC = LoadU32(fields + 5);
    uint64_t date_bits = LoadU32(fields + 9) | (uint64_t{LoadU32(fields + 13)} << 32);
    std::memcpy(&entry.FileDate, &date_bits, sizeof entry.FileDate);
    FProgressMax += entry.FileSize;
    if (FEntries.empty()) FMainExe = entry.FileName;
    FEntries.push_back(std::move(entry));
  }
  if (count > 0 && FEntries.size() != static_cast<size_t>(count)) {
    ShowMessage(kMessageTableDamaged);
    return false;
  }
  return true;
}

bool TArchiveReader::ExtractEntries(uint8_t method, const fs::path& unpack) {
  std::unique_ptr<TDecompressor> decompressor;
  try {
    decompressor = std::make_unique<TDecompressor>(
        method, [this](void* buffer, size_t count) { return ReadArchive(buffer, count); });
  } catch (const std::exception& e) {
    ShowMessage(fmt::format("The update archive cannot be unpacked: {}", e.what()));
    return false;
  }

  // The most the data area can still deliver: its bytes when stored, their largest expansion
  // for zlib; bzip2 and LZMA have no useful bound, only the limit applies.
  const auto deliverable = [&]() -> uint64_t {
    const uint64_t left = FArchiveStream->Remaining();
    if (!decompressor->Compressed()) return left;
    if (method == kMethodZlib) return (left + kInBufferSize) * kZlibMaxRatio;
    return UINT64_MAX;
  };

  std::vector<TTarget> targets;
  std::set<std::string> written;
  std::vector<uint8_t> chunk;

  // One entry; false or an exception ends the extraction as failed.
  const auto extract_entry = [&](const TArchiveFileHeader& entry, TTarget& target) -> bool {
    if (!IsSafeEntryName(entry.FileName) || !FitsPathLimit(target.path) || !ResolvesInside(unpack, target.path)) {
      return false;
    }
    if (entry.FileSize > MaxEntrySize || entry.FileSize > deliverable()) return false;
    if (written.count(PathKey(target.path)) == 0) {
      // The first time this extraction meets the target: keep its old content under the backup
      // name. Only a plain file is replaced, and never over a file already using that name.
      std::error_code error;
      const fs::file_status status = fs::symlink_status(target.path, error);
      if (fs::exists(status)) {
        if (!fs::is_regular_file(status) || PathExists(BackupOf(target.path))) return false;
        fs::rename(target.path, BackupOf(target.path), error);
        if (error) return false;
        target.backed_up = true;
      } else {
        ForceFolder(Utf8FromPath(target.path.parent_path()));
      }
    }
    TTemporaryFile file(target.path);
    chunk.resize(std::min<size_t>(entry.FileSize, kWriteChunk));
    uint32_t crc = 0;
    for (uint32_t left = entry.FileSize; left > 0;) {
      const size_t piece = std::min<size_t>(left, chunk.size());
      decompressor->DecompressBuffer(chunk.data(), piece);
      file.Write(chunk.data(), piece);
      crc = CRC32Update(crc, chunk.data(), piece);
      left -= static_cast<uint32_t>(piece);
    }
    if (crc != entry.FileCRC) {
      ShowMessage(kMessageArchiveCorrupted);
      return false;
    }
    file.Commit(target.backed_up ? BackupOf(target.path) : fs::path());
    written.insert(PathKey(target.path));
    SetFileTimesFromFileDate(Utf8FromPath(target.path), entry.FileDate);
    FProgress += entry.FileSize;
    if (OnProgress) OnProgress(*this);
    return true;
  };

  bool succeeded = true;
  for (const TArchiveFileHeader& entry : FEntries) {
    targets.push_back({TargetPath(unpack, entry.FileName)});
    FCurFile = entry.FileName;
    try {
      succeeded = extract_entry(entry, targets.back());
      if (!succeeded) FFailureReason = fmt::format("{} cannot be written", entry.FileName);
    } catch (const std::exception& e) {
      succeeded = false;
      FFailureReason = fmt::format("{}: {}", entry.FileName, e.what());
    } catch (...) {
      succeeded = false;
      FFailureReason = fmt::format("{} cannot be written", entry.FileName);
    }
    if (!succeeded) break;
  }
  decompressor.reset();
  if (succeeded) {
    RemoveBackups(targets, LeftoverListFile);
  } else {
    RestoreBackups(targets);
  }
  return succeeded;
}

bool TArchiveReader::Extract() {
  if (FUnpackPath.empty()) FUnpackPath = Utf8FromPath(PathFromUtf8(FArchiveFileName).parent_path());
  std::error_code error;
  const fs::path unpack = fs::absolute(fs::u8path(FUnpackPath.empty() ? "." : FUnpackPath), error).lexically_normal();
  if (error) {
    ShowMessage("Can not use the unpack folder " + FUnpackPath);
    return false;
  }
  try {
    OpenArchive();
  } catch (const std::exception& e) {
    ShowMessage(e.what());
    return false;
  }
  uint8_t method = 0;
  bool succeeded = false;
  if (ReadHeaderAndTable(method)) {
    const fs::path previous_folder = fs::current_path(error);
    succeeded = ExtractEntries(method, unpack);
    if (!previous_folder.empty()) fs::current_path(previous_folder, error);
  }
  FArchiveStream.reset();
  return succeeded;
}

}  // namespace plorvane::update
