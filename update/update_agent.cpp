/*
 * Runs the program's update service. A check fetches a manifest and its detached signature,
 * verifies the bytes, and compares the announced release with the running program's file version.
 * A download fetches the archive and its signature, checks the archive on the fetch thread, and
 * writes a state file marking it ready. The start and exit hooks finish a pending update: they
 * check the archive again, mark the attempt as installed on the disk before installing, and start
 * the program again. Process-wide state is the cached paths, the restart flag and the manifest
 * copies this process owns. UpdateHost() must be filled before UpdateStartHook runs.
 */
#include "update/update_agent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "common/file_names.h"
#include "common/ini_file.h"
#include "common/paths.h"
#include "common/strings.h"
#include "common/version_resource.h"
#include "update/archive_reader.h"
#include "update/safe_file.h"
#include "update/update_error.h"

namespace plorvane::update {

namespace fs = std::filesystem;

namespace {

// Section of the state file that holds the keys ready, installed and version; WriteStateFile
// writes it and ReadState reads it.
constexpr const char* kStateSection = "update";
// Section of the leftover list; only its values (paths) matter, and the keys serve just to look
// them up.
constexpr const char* kLeftoverSection = "FILES";

// Cached paths: an empty UpdateFolder means not yet computed. UpdatePaths fills it on demand, the
// start hook recomputes it and the exit hook clears it.
TUpdatePaths gPaths;
// Set only by RequestRestart; the exit hook installs a pending archive only when this is set.
bool gRestartRequested = false;

// Files this process made in the update folder that must not outlive it (the manifest copies);
// an install that ends the process at once deletes them first.
std::set<std::string>& OwnFiles() {
  // A function-local static, so the set exists on first use whatever the order of static
  // initialisation.
  static std::set<std::string> files;
  return files;
}

bool Exists(const std::string& path) {
  // The error code keeps filesystem failures from throwing; an empty path, a folder or an
  // unreadable entry all count as absent.
  std::error_code error;
  return !path.empty() && fs::is_regular_file(PathFromUtf8(path), error);
}

void RemoveFile(const std::string& path) {
  // A file that is already gone is not an error; every failure is ignored.
  std::error_code ignored;
  fs::remove(PathFromUtf8(path), ignored);
}

void ForgetOwnFiles() {
  // Deletes every owned file and forgets them all, so a later call does nothing.
  for (const std::string& file : OwnFiles()) RemoveFile(file);
  OwnFiles().clear();
}

// Whether `path`, with its folder's symbolic links resolved, names an entry directly or further
// below the program folder or the update folder.
bool InsideOurFolders(const std::string& path) {
  // Only the parent is resolved, so a symbolic link as the last component is judged by its own
  // place, and deleting it removes the link. Example with base /app: /app/sub/x gives sub/x
  // (inside), /app/../etc/x resolves to /etc/x and gives ../etc/x (outside), and a name that
  // resolves to /app itself gives "." (outside).
  std::error_code error;
  const fs::path name = PathFromUtf8(path);
  // Relative paths and paths ending in a delimiter (empty filename) are refused outright.
  if (!name.is_absolute() || name.filename().empty()) return false;
  const fs::path parent = fs::weakly_canonical(name.parent_path(), error);
  if (error) return false;
  const fs::path resolved = parent / name.filename();
  // Both folders are tried in turn; a folder that cannot be resolved or is empty is skipped, not
  // treated as a match.
  for (const std::string& folder : {AppFolder(), UpdatePaths().UpdateFolder}) {
    const fs::path base = fs::weakly_canonical(PathFromUtf8(folder), error);
    if (error || base.empty()) continue;
    const fs::path relative = resolved.lexically_relative(base);
    // An empty result (different roots), a first component of ".." or the base itself all mean not
    // below the folder.
    if (!relative.empty() && *relative.begin() != ".." && relative != ".") return true;
  }
  return false;
}

// The names the update service leaves only when a process was killed: manifest copies with their
// signatures, and unfinished temporary files of its own writes.
bool IsLeftoverName(const std::string& name) {
  // The suffixes are stripped in the order .tmp then .sig, so "X.sig.tmp" becomes "X". Example:
  // "0A1B2C3D" + kManifestNameSuffix + ".sig.tmp" is a leftover, because it has exactly 8 hex
  // digits, as TickName makes.
  std::string rest = name;
  for (const char* suffix : {".tmp", ".sig"}) {
    if (rest.ends_with(suffix)) rest.resize(rest.size() - std::strlen(suffix));
  }
  const std::string manifest_suffix = kManifestNameSuffix;
  if (rest.size() == 8 + manifest_suffix.size() && rest.ends_with(manifest_suffix)) {
    return std::all_of(rest.begin(), rest.begin() + 8,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  }
  // The state and list temporaries are matched on the full name, which must itself end in .tmp.
  if (!name.ends_with(".tmp")) return false;
  for (const char* base : {kUpdateStateName, kLeftoverListName}) {
    // WriteFileDurably's temporary files: the name, a dot, 16 hex digits, ".tmp".
    const std::string prefix = std::string(base) + ".";
    // Only the prefix and the total length are compared; the 16 characters between them are not
    // checked to be hex.
    if (name.size() == prefix.size() + 16 + 4 && name.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

void Show(const char* text, std::vector<std::string> arguments) {
  // Without a ShowMessage callback the message is dropped silently.
  if (UpdateHost().ShowMessage) UpdateHost().ShowMessage(TUpdateMessage{text, std::move(arguments)});
}

#ifndef _WIN32
// The first folder of XDG_DATA_DIRS (or its default) that exists.
std::string SystemDataFolder() {
  // An unset or empty XDG_DATA_DIRS falls back to the default list. Empty entries and folders that
  // do not exist are passed over, and an empty result means none exists.
  const char* value = std::getenv("XDG_DATA_DIRS");
  const std::string dirs = value != nullptr && *value != '\0' ? value : "/usr/local/share:/usr/share";
  for (const std::string& dir : SplitString(dirs, ':')) {
    if (!dir.empty() && DirectoryExists(dir)) return dir;
  }
  return {};
}
#endif

std::string AllUsersDataFolder() {
  // The host's folder wins; on Windows the ProgramData variable is used, and an unset variable
  // gives an empty folder.
  if (!UpdateHost().AllUsersDataFolder.empty()) return UpdateHost().AllUsersDataFolder;
#ifdef _WIN32
  const char* value = std::getenv("ProgramData");
  return value != nullptr ? value : "";
#else
  return SystemDataFolder();
#endif
}

// The shared subfolder is used only when it already exists; otherwise every update file lives in
// the program folder. The file names are appended with no delimiter, so the folder must end with
// one; the candidate does, through kUpdateSubfolder's trailing slash.
TUpdatePaths ComputeUpdatePaths() {
  TUpdatePaths paths;
  const std::string all_users = AllUsersDataFolder();
  const std::string candidate = all_users.empty() ? "" : IncludeTrailingPathDelimiter(all_users) + kUpdateSubfolder;
  paths.UpdateFolder = !candidate.empty() && DirectoryExists(candidate) ? candidate : AppFolder();
  paths.UpdateArchiveFile = paths.UpdateFolder + kUpdateArchiveName;
  paths.UpdateStateFile = paths.UpdateFolder + kUpdateStateName;
  paths.LeftoverListFile = paths.UpdateFolder + kLeftoverListName;
  return paths;
}

// The file's bytes, or the reason they cannot be had; the reason names the file `shown` (its own
// name when empty).
std::optional<std::vector<uint8_t>> ReadBounded(const std::string& path, uint64_t max_size, TMessage& reason,
                                                const std::string& shown = {}) {
  // The size is checked before anything is allocated, so an oversized file is never read into
  // memory.
  const std::string name = shown.empty() ? ExtractFileName(path) : shown;
  std::error_code error;
  const auto size = fs::file_size(PathFromUtf8(path), error);
  if (error) {
    reason = TMessage::Format("{} cannot be read: {}", name, error.message());
    return std::nullopt;
  }
  if (size > max_size) {
    reason = TMessage::Format("{} is larger than {} bytes", name, max_size);
    return std::nullopt;
  }
  // Exactly the size seen is read. A file that shrank in between fails the read, and bytes added
  // later are not read.
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    reason = TMessage::Format("{} cannot be read", name);
    return std::nullopt;
  }
  return bytes;
}

std::string PublicKeyHex() {
  // The host's key replaces the built-in one whenever it is set.
  return UpdateHost().PublicKey.empty() ? std::string(kBuiltInPublicKey) : UpdateHost().PublicKey;
}

// Reading the state file: a failure reads as the default.
std::string ReadState(const std::string& key, const std::string& fallback) {
  // A missing file, a missing key or any exception all yield `fallback`.
  try {
    return TIniFile(UpdatePaths().UpdateStateFile).ReadString(kStateSection, key, fallback);
  } catch (...) {
    return fallback;
  }
}

// Writes the whole state file, flushed to the disk; false (with `problem`) when it cannot be
// written, so that no step relies on a state that is not on the disk.
bool WriteStateFile(const std::string& ready, const std::string& installed, const std::string& version,
                    std::string& problem) {
  // The whole file is rewritten with all three keys. Example: ("1", "0", "2.3.4") writes [update],
  // then ready=1, installed=0 and version=2.3.4, each line ending in CRLF.
  try {
    WriteFileDurably(UpdatePaths().UpdateStateFile, fmt::format("[{}]\r\nready={}\r\ninstalled={}\r\nversion={}\r\n",
                                                                kStateSection, ready, installed, version));
    return true;
  } catch (const std::exception& e) {
    problem = e.what();
    return false;
  }
}

// The state file goes along with the archive, so a stale state can never pair with a later
// archive.
void DeleteArchiveFiles() {
  RemoveFile(UpdatePaths().UpdateArchiveFile);
  RemoveFile(UpdatePaths().UpdateArchiveFile + kSignatureSuffix);
  RemoveFile(UpdatePaths().UpdateStateFile);
}

TFileHandle OpenVerifiedUpdateArchive(const std::string& version, TMessage& problem) {
  return OpenVerifiedArchive(UpdatePaths().UpdateArchiveFile, kDefaultMaxContentSize,
                             UpdatePaths().UpdateArchiveFile + kSignatureSuffix, version, PublicKeyHex(), problem);
}

// The key must decode to exactly kPublicKeySize bytes; anything else is reported as an invalid
// key.
std::optional<TPublicKey> ParsePublicKey(const std::string& key_hex, TMessage& problem) {
  const auto key_bytes = FromHex(key_hex, kPublicKeySize);
  if (!key_bytes) {
    problem = TMessage::Format("The public key for updates is not a valid key");
    return std::nullopt;
  }
  TPublicKey key{};
  std::copy(key_bytes->begin(), key_bytes->end(), key.begin());
  return key;
}

std::optional<std::vector<uint8_t>> ReadSignature(const std::string& signature_file, TMessage& problem,
                                                  const std::string& shown = {}) {
  TMessage reason;
  // At most kMaxSignatureFileSize bytes are read, and then exactly kSignatureSize bytes are
  // required.
  auto signature = ReadBounded(signature_file, kMaxSignatureFileSize, reason, shown);
  if (!signature) {
    problem = TMessage::Format("The signature is missing: {}", reason);
    return std::nullopt;
  }
  if (signature->size() != kSignatureSize) {
    problem =
        TMessage::Format("The signature file {} has {} bytes instead of {}",
                         shown.empty() ? ExtractFileName(signature_file) : shown, signature->size(), kSignatureSize);
    return std::nullopt;
  }
  return signature;
}

std::string TickName() {
  // The low 32 bits of the steady clock in milliseconds, as 8 upper-case hex digits. Example:
  // 0x123456789 ms gives "23456789". Two calls within one millisecond give the same name.
  const auto ticks =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  return fmt::format("{:08X}", static_cast<uint32_t>(ticks));
}

}  // namespace

std::string EnglishText(const TUpdateMessage& message) {
  std::string text = message.Text;
  // From the highest placeholder down, so that %1 never eats the start of %10.
  for (size_t i = message.Arguments.size(); i-- > 0;) {
    const std::string placeholder = "%" + std::to_string(i + 1);
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + message.Arguments[i].size())) {
      text.replace(at, placeholder.size(), message.Arguments[i]);
    }
  }
  return text;
}

TUpdateHost& UpdateHost() {
  // Function-local static: the settings live from first use to the end of the process.
  static TUpdateHost host;
  return host;
}

const TUpdatePaths& UpdatePaths() {
  // Computed lazily; after the exit hook has cleared the cache, the next call computes the paths
  // afresh.
  if (gPaths.UpdateFolder.empty()) gPaths = ComputeUpdatePaths();
  return gPaths;
}

bool RestartRequested() { return gRestartRequested; }

std::string RunningProgramFile() {
  // A host-given program file wins on every call, while the system's answer is read only once.
  if (!UpdateHost().ProgramFile.empty()) return UpdateHost().ProgramFile;
  // Read once: after an install has moved the running file to its backup name, the system may
  // name the backup.
  static const std::string program = RunningProgramPath();
  return program;
}

std::string AppFolder() {
  // With no known program file, the folder comes from ProgramFolder instead.
  const std::string program = RunningProgramFile();
  return program.empty() ? ProgramFolder() : ExtractFilePath(program);
}

TVersionParts ReadFileVersion(const std::string& path) {
  const auto info = FindFixedFileInfo(path);
  // Without a fixed-file-info record the version reads as 0.0.0.0.
  if (!info) return {0, 0, 0, 0};
  return VersionPartsFromFileVersion(info->dwFileVersionMS, info->dwFileVersionLS);
}

std::optional<std::vector<uint8_t>> ReadVerified(const std::string& file, uint64_t max_file_size,
                                                 const std::string& signature_file, const std::string& key_hex,
                                                 TMessage& problem, const std::string& shown) {
  // The key is parsed first, so a bad key fails before any file is read. The signature covers
  // SignedMessage of the manifest kind with an empty version.
  const std::string name = shown.empty() ? ExtractFileName(file) : shown;
  const auto key = ParsePublicKey(key_hex, problem);
  if (!key) return std::nullopt;
  const auto signature =
      ReadSignature(signature_file, problem, shown.empty() ? std::string() : shown + kSignatureSuffix);
  if (!signature) return std::nullopt;
  auto bytes = ReadBounded(file, max_file_size, problem, name);
  if (!bytes) return std::nullopt;
  if (!VerifyDetached(SignedMessage(TSignedKind::Manifest, *bytes, ""), *signature, *key)) {
    problem = TMessage::Format("The signature of {} does not match", name);
    return std::nullopt;
  }
  return bytes;
}

TFileHandle OpenVerifiedArchive(const std::string& file, uint64_t max_file_size, const std::string& signature_file,
                                const std::string& version, const std::string& key_hex, TMessage& problem) {
  // The signature is read before the archive is opened. The archive is then read once through the
  // open handle, so the bytes that are checked are the ones the installer later reads.
  const auto key = ParsePublicKey(key_hex, problem);
  if (!key) return nullptr;
  const auto signature = ReadSignature(signature_file, problem);
  if (!signature) return nullptr;
  TFileHandle handle(std::fopen(file.c_str(), "rb"));
  if (!handle) {
    problem = TMessage::Format("{} cannot be read: {}", ExtractFileName(file), std::strerror(errno));
    return nullptr;
  }
  try {
    const std::vector<uint8_t> message =
        SignedMessageOfFile(TSignedKind::Archive, handle.get(), version, ExtractFileName(file));
    // The signed message ends with an 8-byte size and a digest of kDigestSize bytes; a shorter
    // message cannot hold them and is reported through the catch below.
    if (message.size() < kDigestSize + 8) throw EUpdateError("{} cannot be read", ExtractFileName(file));
    uint64_t size = 0;
    // The size is little-endian, just before the digest. Example: the bytes 00 10 00 00 00 00 00
    // 00 give 4096. It is checked before the signature.
    for (int i = 0; i < 8; ++i) size |= uint64_t{message[message.size() - kDigestSize - 8 + i]} << (8 * i);
    if (size > max_file_size) {
      problem = TMessage::Format("{} is larger than {} bytes", ExtractFileName(file), max_file_size);
      return nullptr;
    }
    if (!VerifyDetached(message, *signature, *key)) {
      problem = TMessage::Format("The signature of {} does not match", ExtractFileName(file));
      return nullptr;
    }
  } catch (const std::exception& e) {
    // Any exception raised while reading or building the message becomes the problem, and no
    // handle is returned.
    problem = MessageOf(e);
    return nullptr;
  }
  // The check left the handle at the end of the file; the installer reads it from the start.
  std::rewind(handle.get());
  return handle;
}

// Each listed path inside the program or update folders is deleted. A failure gets owner read and
// write added and one more try. The list is removed and rewritten with only the survivors,
// numbered from 0. Example: three paths, one of which fails twice, leave a list holding just
// 0=that path.
void DeleteLeftoverFiles() {
  const std::string list_file = UpdatePaths().LeftoverListFile;
  if (!Exists(list_file)) return;
  const TIniFile list(list_file);
  std::vector<std::string> kept;
  try {
    for (const std::string& key : list.ReadSection(kLeftoverSection)) {
      const std::string path = list.ReadString(kLeftoverSection, key, "");
      // Only names of the program and update folders are ever deleted, whatever the list says.
      if (path.empty() || !Exists(path) || !InsideOurFolders(path)) continue;
      std::error_code error;
      const fs::path name = PathFromUtf8(path);
      if (fs::remove(name, error)) continue;
      // Read-only files usually refuse deletion until write permission is added.
      fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
      if (!fs::remove(name, error)) kept.push_back(path);
    }
  } catch (...) {
    // A damaged list is dropped like a finished one.
  }
  // The list is removed before it is rewritten, so a failed rewrite leaves no list at all.
  RemoveFile(list_file);
  if (kept.empty()) return;
  std::string text = std::string("[") + kLeftoverSection + "]\r\n";
  for (size_t i = 0; i < kept.size(); ++i) text += std::to_string(i) + "=" + kept[i] + "\r\n";
  try {
    WriteFileDurably(list_file, text);
  } catch (...) {
    // Nothing more can be done about files that stay.
  }
}

void SweepLeftovers() {
  const std::string folder = UpdatePaths().UpdateFolder;
  // The fixed temporary names of the archive download, of its compressed form and of its
  // signature.
  RemoveFile(UpdatePaths().UpdateArchiveFile + ".tmp");
  RemoveFile(UpdatePaths().UpdateArchiveFile + ".gz.tmp");
  RemoveFile(UpdatePaths().UpdateArchiveFile + kSignatureSuffix + ".tmp");
  std::error_code error;
  // The scan stops at the first error; whatever it has not reached by then stays.
  for (fs::directory_iterator it(PathFromUtf8(folder), error), end; !error && it != end; it.increment(error)) {
    if (IsLeftoverName(Utf8FromPath(it->path().filename()))) RemoveFile(Utf8FromPath(it->path()));
  }
}

namespace {

void EndAfterInstall() {
  // Owned files are deleted first, because _Exit and most process-ending calls run no destructors
  // or exit hooks.
  ForgetOwnFiles();
  if (UpdateHost().EndProcess) {
    UpdateHost().EndProcess();
  } else {
    std::_Exit(0);
  }
}

void StartAgain(const std::string& installed_version) {
  // A missing StartProgram callback counts as a failed start. An empty version selects the "not
  // started again" message, otherwise the "installed but not started" one.
  const std::string program = RunningProgramFile();
  if (!UpdateHost().StartProgram || !UpdateHost().StartProgram(program, ExtractFilePath(program))) {
    if (installed_version.empty()) {
      Show(kMessageNotStartedAgain, {program});
    } else {
      Show(kMessageNotStarted, {installed_version, program});
    }
  }
}

}  // namespace

void FinishPendingUpdate(bool at_exit) {
  const TUpdatePaths& paths = UpdatePaths();
  // Without an archive there is nothing to do. Without a state file the archive counts as ready
  // and not installed; with one, unreadable keys read as "na".
  if (!Exists(paths.UpdateArchiveFile)) return;
  std::string ready = "1";
  std::string installed = "0";
  if (Exists(paths.UpdateStateFile)) {
    ready = ReadState("ready", "na");
    installed = ReadState("installed", "na");
  }
  // ClassifyPendingUpdate decides between installing, cleaning up, or leaving the files as they
  // are (None, Stuck).
  switch (ClassifyPendingUpdate(true, true, ready, installed)) {
    case TPendingUpdate::CleanUp:
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      DeleteArchiveFiles();
      return;
    case TPendingUpdate::Install:
      break;
    case TPendingUpdate::None:
    case TPendingUpdate::Stuck:
      return;
  }
  // The release the archive was downloaded as must still be newer than the installed program:
  // an older signed release put back with its state file is not installed.
  const std::string version = ReadState("version", "");
  const auto offered = ParseReleaseNumber(version);
  // A version that does not parse, or is not newer than the running file's version, discards the
  // archive without a message.
  if (!offered || !IsNewerRelease(*offered, ReadFileVersion(RunningProgramFile()))) {
    DeleteArchiveFiles();
    return;
  }
  TMessage reason;
  // The archive is checked again here and kept open; the install reads this handle, not the file
  // name.
  TFileHandle verified = OpenVerifiedUpdateArchive(version, reason);
  if (!verified) {
    DeleteArchiveFiles();
    Show(kMessageNotInstalled, {reason.English()});
    return;
  }
  std::string problem;
  // The install is tried once only: without that mark on the disk it is not tried at all.
  if (!WriteStateFile("1", "1", version, problem)) {
    // The open handle is closed before the files are deleted, since Windows may refuse to delete a
    // file that is still open.
    verified.reset();
    DeleteArchiveFiles();
    Show(kMessageNotInstalled, {problem});
    return;
  }
  TInstallOutcome outcome;
  {
    TqmxLifeUpdate installer;
    outcome = installer.InstallArchive(std::move(verified));
  }
  // The archive, its signature and the state file are removed whether the install succeeded or
  // failed.
  DeleteArchiveFiles();
  if (!outcome.Installed) {
    Show(kMessageInstallFailed, {version, outcome.Problem});
    // The user asked for a restart: the program comes back once, unchanged.
    if (at_exit) StartAgain("");
    return;
  }
  // After a successful install the new instance is started, and this process then ends at once.
  StartAgain(version);
  EndAfterInstall();
}

void UpdateStartHook() {
  // The paths are recomputed even if already cached, so the host's settings made before this call
  // take effect.
  gPaths = ComputeUpdatePaths();
  const TRecoveryOutcome recovery =
      RecoverInterruptedInstall(AppFolder(), gPaths.LeftoverListFile, UpdateHost().InstallStep);
  if (recovery.Result == TRecovery::Completed || recovery.Result == TRecovery::RolledBack) {
    // The version is read before DeleteArchiveFiles, which removes the state file.
    const std::string version = ReadState("version", "");
    DeleteArchiveFiles();
    SweepLeftovers();
    // After a rollback the archive is already gone, so the FinishPendingUpdate call below returns
    // at once.
    if (recovery.Result == TRecovery::RolledBack) {
      Show(kMessageInstallUndone, {recovery.Problem});
    } else {
      // This process still runs the files of before: the completed release starts instead.
      StartAgain(version);
      EndAfterInstall();
      return;
    }
  }
  // Reached when there was no recovery, or after a rollback: leftovers are cleaned up, then any
  // pending archive is handled.
  DeleteLeftoverFiles();
  SweepLeftovers();
  FinishPendingUpdate(false);
}

void UpdateExitHook() {
  // The install at exit runs only when the user asked for a restart and an archive is present.
  DeleteLeftoverFiles();
  if (gRestartRequested && Exists(UpdatePaths().UpdateArchiveFile)) FinishPendingUpdate(true);
  ForgetOwnFiles();
  // Clearing the cache makes any later UpdatePaths call compute the paths afresh.
  gPaths = TUpdatePaths();
}

TqmxLifeUpdate::TqmxLifeUpdate() = default;

TqmxLifeUpdate::~TqmxLifeUpdate() {
  // The fetches are destroyed first, before the manifest files they may have written are removed.
  FFetches.clear();
  if (!FManifestFile.empty()) {
    for (const std::string& file : {FManifestFile, FManifestFile + kSignatureSuffix}) {
      RemoveFile(file);
      OwnFiles().erase(file);
    }
  }
}

void TqmxLifeUpdate::PrepareCheck() {
  // Both flags are set, so a dialog that waits for fetches sees none running. PrepareCheck must
  // come before StartCheck, which uses FManifestFile.
  FCheckFinished = true;
  FDownloadFinished = true;
  FManifestFile = UpdatePaths().UpdateFolder + TickName() + kManifestNameSuffix;
  // Registering the copy and its signature lets a process that ends at once delete them.
  OwnFiles().insert(FManifestFile);
  OwnFiles().insert(FManifestFile + kSignatureSuffix);
}

TAsyncUrl& TqmxLifeUpdate::StartFetch(const std::string& url, const std::string& file, uint64_t max_size,
                                      TDoneEvent done, std::function<TMessage()> check) {
  // Finished fetches are reaped only here, when the next one starts.
  std::erase_if(FFetches, [](const std::unique_ptr<TAsyncUrl>& fetch) { return fetch->Finished(); });
  auto fetch = std::make_unique<TAsyncUrl>(UpdateHost().Synchronize, -1);
  fetch->SetProxyData(FProxyData);
  fetch->SetOnProgress(FOnFetchProgress);
  fetch->SetOnError(FOnFetchError);
  fetch->SetURL(url);
  fetch->SetContentDestination(cdFile);
  fetch->SetContentFile(file);
  fetch->SetMaxContentSize(max_size);
  fetch->SetAllowPlainHttp(UpdateHost().AllowPlainHttp);
  fetch->SetCACertificatesFile(UpdateHost().CACertificatesFile);
  // Only small fetches (the manifest and the signatures, at most kMaxManifestSize) get a time
  // limit; the archive does not.
  if (max_size <= kMaxManifestSize) fetch->SetTimeLimit(kSmallFetchTimeLimit);
  fetch->SetOnDone(std::move(done));
  fetch->SetContentCheck(std::move(check));
  TAsyncUrl& started = *fetch;
  // The fetch is stored before Start, so it is owned before any of its events can run.
  FFetches.push_back(std::move(fetch));
  started.Start();
  return started;
}

// False when the host gives no Terminating callback.
bool TqmxLifeUpdate::ApplicationTerminating() const { return UpdateHost().Terminating && UpdateHost().Terminating(); }

bool TqmxLifeUpdate::StopRequested() const { return FCancelRequested || ApplicationTerminating(); }

void TqmxLifeUpdate::ReportError(TAsyncUrl& sender, const TMessage& message, uint8_t kind) {
  if (FOnFetchError) FOnFetchError(sender, message, kind);
}

void TqmxLifeUpdate::SetCancelRequested(bool value) {
  // Clearing the flag stops nothing; setting it stops every fetch that has not finished.
  FCancelRequested = value;
  if (!value) return;
  for (const auto& fetch : FFetches) {
    if (!fetch->Finished()) fetch->Stop();
  }
}

void TqmxLifeUpdate::StartCheck(const std::string& url, TCheckDoneEvent done) {
  FOnCheckDone = std::move(done);
  FCheckFinished = false;
  // Old text and an old signature are dropped, so a stale signature cannot verify the new
  // manifest.
  FManifestText.clear();
  RemoveFile(FManifestFile + kSignatureSuffix);
  // The chain runs manifest, then signature, then verification, then CheckDone. `this` is
  // captured, so the agent must outlive its fetches.
  StartFetch(url, FManifestFile, kMaxManifestSize, [this, url](TAsyncUrl& sender, bool success) {
    if (!success || StopRequested()) {
      CheckDone(sender, false);
    } else {
      FetchManifestSignature(url);
    }
  });
}

void TqmxLifeUpdate::FetchManifestSignature(const std::string& url) {
  StartFetch(url + kSignatureSuffix, FManifestFile + kSignatureSuffix, kMaxSignatureFileSize,
             [this](TAsyncUrl& sender, bool success) {
               bool verified = false;
               if (success && !StopRequested()) {
                 TMessage problem;
                 // The user knows the manifest by its name on the server, not by its local copy's.
                 if (const auto bytes = ReadVerified(FManifestFile, kMaxManifestSize, FManifestFile + kSignatureSuffix,
                                                     PublicKeyHex(), problem, "update.inf")) {
                   FManifestText.assign(bytes->begin(), bytes->end());
                   verified = true;
                 } else {
                   ReportError(sender, TMessage::Format("update.inf was not read. {}", problem), fekNotVerified);
                 }
               }
               // An unverified manifest copy is deleted at once.
               if (!verified) RemoveFile(FManifestFile);
               CheckDone(sender, verified);
             });
}

void TqmxLifeUpdate::CheckDone(TAsyncUrl& sender, bool success) {
  FCheckFinished = true;
  // While the application is ending, no result is stored and no event is raised.
  if (ApplicationTerminating()) return;
  TCheckResult result;
  std::string announced_url;
  if (success) {
    const TManifest manifest = ParseManifest(FManifestText);
    announced_url = manifest.updateurl;
    std::string compared = AppFolder() + manifest.localversion;
    // The manifest's localversion file, relative to the program folder, is compared when it
    // exists; otherwise the running program is.
    if (manifest.localversion.empty() || !Exists(compared)) compared = RunningProgramFile();
    // FNewVersion changes only when both fields are present; otherwise the value from an earlier
    // check stays.
    if (!manifest.newversion.empty() && !manifest.updateurl.empty()) {
      FNewVersion = manifest.newversion;
    }
    result = EvaluateManifest(manifest, ReadFileVersion(compared));
    if (!result.Refusal.Empty()) ReportError(sender, result.Refusal, fekRefused);
  }
  // On failure the default result clears the update URL and the version parts.
  FUpdateURL = result.UpdateURL;
  FNewVersionParts = result.NewVersionParts;
  if (FOnCheckDone) FOnCheckDone(*this, result.Found, announced_url);
}

void TqmxLifeUpdate::StartDownload(const std::string& url, TDownloadDoneEvent done) {
  FOnDownloadDone = std::move(done);
  FDownloadFinished = false;
  // A new download replaces whatever an earlier one left.
  DeleteArchiveFiles();
  StartFetch(url, UpdatePaths().UpdateArchiveFile, kDefaultMaxContentSize,
             [this, url](TAsyncUrl& sender, bool success) {
               if (!success || StopRequested()) {
                 DownloadDone(sender, false);
               } else {
                 FetchArchiveSignature(url);
               }
             });
}

void TqmxLifeUpdate::FetchArchiveSignature(const std::string& url) {
  // The archive is checked on the fetch thread once its signature has arrived: a large archive is
  // read in pieces there, never whole and never on the window's thread.
  const std::string archive = UpdatePaths().UpdateArchiveFile;
  // The check runs on the fetch thread, so it captures copies and never touches `this`. The
  // version comes from the last check, so a download relies on StartCheck having set FNewVersion.
  auto check = [archive, version = Trim(FNewVersion), key = PublicKeyHex()] {
    TMessage problem;
    if (OpenVerifiedArchive(archive, kDefaultMaxContentSize, archive + kSignatureSuffix, version, key, problem)) {
      return TMessage();
    }
    return TMessage::Format("The downloaded update was discarded. {}", problem);
  };
  StartFetch(
      url + kSignatureSuffix, archive + kSignatureSuffix, kMaxSignatureFileSize,
      [this](TAsyncUrl& sender, bool success) { DownloadDone(sender, success); }, std::move(check));
}

void TqmxLifeUpdate::DownloadDone(TAsyncUrl& sender, bool success) {
  FDownloadFinished = true;
  const bool terminating = ApplicationTerminating();
  // A successful fetch of the signature means the archive has been verified.
  bool ready = success && !terminating && Exists(UpdatePaths().UpdateArchiveFile) && !FCancelRequested;
  if (ready) {
    std::string problem;
    // The state file marks the archive ready but not installed, so the next start or a restart
    // installs it.
    if (!WriteStateFile("1", "0", Trim(FNewVersion), problem)) {
      ReportError(sender, TMessage::Format("The downloaded update was discarded. {}", TMessage::Text(problem)),
                  fekCannotWrite);
      ready = false;
    }
  }
  // A cancelled, failed or refused download leaves nothing that a later start would look at.
  if (!ready) DeleteArchiveFiles();
  // While the application is ending, the files are still handled but no event is raised.
  if (terminating) return;
  if (FOnDownloadDone) FOnDownloadDone(*this, ready);
}

void TqmxLifeUpdate::DiscardDownload() { DeleteArchiveFiles(); }

void TqmxLifeUpdate::RequestRestart() {
  // The exit hook installs only when this flag is set.
  gRestartRequested = true;
  if (UpdateHost().CloseMainWindow) UpdateHost().CloseMainWindow();
}

TInstallOutcome TqmxLifeUpdate::InstallArchive(TFileHandle archive) {
  // The handle gives up its file to the archive stream, which then reads the verified bytes.
  if (UpdateHost().ProcessMessages) UpdateHost().ProcessMessages();
  // The release is unpacked into the program's own folder, whichever folder holds the download.
  return InstallRelease(OpenFileArchiveStream(archive.release()), AppFolder(), UpdatePaths().LeftoverListFile,
                        UpdateHost().InstallStep, UpdateHost().ProcessMessages);
}

}  // namespace plorvane::update
