#include "update/update_agent.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "common/file_names.h"
#include "common/ini_file.h"
#include "common/paths.h"
#include "common/strings.h"
#include "common/version_resource.h"
#include "update/archive_reader.h"

namespace plorvane::update {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStateSection = "update";
constexpr const char* kLeftoverSection = "FILES";

TUpdatePaths gPaths;
bool gRestartRequested = false;

bool Exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void Show(const std::string& message) {
  if (UpdateHost().ShowMessage) UpdateHost().ShowMessage(message);
}

#ifndef _WIN32
// The first folder of XDG_DATA_DIRS (or its default) that exists.
std::string SystemDataFolder() {
  const char* value = std::getenv("XDG_DATA_DIRS");
  const std::string dirs = value != nullptr && *value != '\0' ? value : "/usr/local/share:/usr/share";
  for (const std::string& dir : SplitString(dirs, ':')) {
    if (!dir.empty() && DirectoryExists(dir)) return dir;
  }
  return {};
}
#endif

std::string AllUsersDataFolder() {
  if (!UpdateHost().AllUsersDataFolder.empty()) return UpdateHost().AllUsersDataFolder;
#ifdef _WIN32
  const char* value = std::getenv("ProgramData");
  return value != nullptr ? value : "";
#else
  return SystemDataFolder();
#endif
}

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

// The file's bytes, or the reason they cannot be had.
std::optional<std::vector<uint8_t>> ReadBounded(const std::string& path, uint64_t max_size, std::string& reason) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) {
    reason = fmt::format("{} cannot be read: {}", ExtractFileName(path), error.message());
    return std::nullopt;
  }
  if (size > max_size) {
    reason = fmt::format("{} is larger than {} bytes", ExtractFileName(path), max_size);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    reason = fmt::format("{} cannot be read", ExtractFileName(path));
    return std::nullopt;
  }
  return bytes;
}

std::string PublicKeyHex() {
  return UpdateHost().PublicKey.empty() ? std::string(kBuiltInPublicKey) : UpdateHost().PublicKey;
}

// Each access of the state file on its own: a failure is ignored and the step goes on.
std::string ReadState(const std::string& key, const std::string& fallback) {
  try {
    return TIniFile(UpdatePaths().UpdateStateFile).ReadString(kStateSection, key, fallback);
  } catch (...) {
    return fallback;
  }
}

void WriteState(const std::string& key, const std::string& value) {
  try {
    TIniFile(UpdatePaths().UpdateStateFile).WriteString(kStateSection, key, value);
  } catch (...) {
    // The hooks never stop at the state file.
  }
}

void DeleteArchiveFiles() {
  RemoveFile(UpdatePaths().UpdateArchiveFile);
  RemoveFile(UpdatePaths().UpdateArchiveFile + kSignatureSuffix);
  RemoveFile(UpdatePaths().UpdateStateFile);
}

std::optional<std::vector<uint8_t>> ReadVerifiedArchive(const std::string& version, std::string& problem) {
  return ReadVerified(UpdatePaths().UpdateArchiveFile, kDefaultMaxContentSize,
                      UpdatePaths().UpdateArchiveFile + kSignatureSuffix, version, PublicKeyHex(), problem);
}

std::string TickName() {
  const auto ticks =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  return fmt::format("{:08X}", static_cast<uint32_t>(ticks));
}

}  // namespace

TUpdateHost& UpdateHost() {
  static TUpdateHost host;
  return host;
}

const TUpdatePaths& UpdatePaths() {
  if (gPaths.UpdateFolder.empty()) gPaths = ComputeUpdatePaths();
  return gPaths;
}

bool RestartRequested() { return gRestartRequested; }

std::string RunningProgramFile() {
  if (!UpdateHost().ProgramFile.empty()) return UpdateHost().ProgramFile;
  return RunningProgramPath();
}

std::string AppFolder() {
  const std::string program = RunningProgramFile();
  return program.empty() ? ProgramFolder() : ExtractFilePath(program);
}

TVersionParts ReadFileVersion(const std::string& path) {
  const auto info = FindFixedFileInfo(path);
  if (!info) return {0, 0, 0, 0};
  return VersionPartsFromFileVersion(info->dwFileVersionMS, info->dwFileVersionLS);
}

std::optional<std::vector<uint8_t>> ReadVerified(const std::string& file, uint64_t max_file_size,
                                                 const std::string& signature_file, const std::string& version,
                                                 const std::string& key_hex, std::string& problem) {
  const auto key_bytes = FromHex(key_hex, kPublicKeySize);
  if (!key_bytes) {
    problem = "The public key for updates is not a valid key";
    return std::nullopt;
  }
  TPublicKey key{};
  std::copy(key_bytes->begin(), key_bytes->end(), key.begin());
  std::string reason;
  const auto signature = ReadBounded(signature_file, kMaxSignatureFileSize, reason);
  if (!signature) {
    problem = "The signature is missing: " + reason;
    return std::nullopt;
  }
  if (signature->size() != kSignatureSize) {
    problem = fmt::format("The signature file {} has {} bytes instead of {}", ExtractFileName(signature_file),
                          signature->size(), kSignatureSize);
    return std::nullopt;
  }
  auto bytes = ReadBounded(file, max_file_size, reason);
  if (!bytes) {
    problem = reason;
    return std::nullopt;
  }
  if (!VerifyDetached(SignedMessage(*bytes, version), *signature, key)) {
    problem = fmt::format("The signature of {} does not match", ExtractFileName(file));
    return std::nullopt;
  }
  return bytes;
}

void DeleteLeftoverFiles() {
  const std::string list_file = UpdatePaths().LeftoverListFile;
  if (!Exists(list_file)) return;
  const TIniFile list(list_file);
  std::vector<std::string> kept;
  try {
    for (const std::string& key : list.ReadSection(kLeftoverSection)) {
      const std::string path = list.ReadString(kLeftoverSection, key, "");
      if (path.empty() || !Exists(path)) continue;
      std::error_code error;
      if (fs::remove(path, error)) continue;
      fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
      if (!fs::remove(path, error)) kept.push_back(path);
    }
  } catch (...) {
    // A damaged list is dropped like a finished one.
  }
  RemoveFile(list_file);
  if (kept.empty()) return;
  try {
    TIniFile fresh(list_file);
    for (size_t i = 0; i < kept.size(); ++i) fresh.WriteString(kLeftoverSection, std::to_string(i), kept[i]);
  } catch (...) {
    // Nothing more can be done about files that stay.
  }
}

void FinishPendingUpdate() {
  const TUpdatePaths& paths = UpdatePaths();
  if (!Exists(paths.UpdateArchiveFile)) return;
  std::string ready = "1";
  std::string installed = "0";
  if (Exists(paths.UpdateStateFile)) {
    ready = ReadState("ready", "na");
    installed = ReadState("installed", "na");
  } else {
    WriteState("ready", ready);
    WriteState("installed", installed);
  }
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
  if (!offered || !IsNewerRelease(*offered, ReadFileVersion(RunningProgramFile()))) {
    DeleteArchiveFiles();
    return;
  }
  std::string problem;
  auto verified = ReadVerifiedArchive(version, problem);
  if (!verified) {
    DeleteArchiveFiles();
    Show("The downloaded update was not installed. " + problem);
    return;
  }
  WriteState("installed", "1");
  {
    TqmxLifeUpdate installer;
    installer.InstallArchive(paths.UpdateArchiveFile, std::move(*verified));
  }
  WriteState("installed", "1");
  const std::string program = RunningProgramFile();
  if (!UpdateHost().StartProgram || !UpdateHost().StartProgram(program, ExtractFilePath(program))) {
    Show("The update was installed; please start the program again.");
  }
  if (UpdateHost().EndProcess) {
    UpdateHost().EndProcess();
  } else {
    std::_Exit(0);
  }
}

void UpdateStartHook() {
  gPaths = ComputeUpdatePaths();
  DeleteLeftoverFiles();
  FinishPendingUpdate();
}

void UpdateExitHook() {
  DeleteLeftoverFiles();
  if (gRestartRequested && Exists(UpdatePaths().UpdateArchiveFile)) FinishPendingUpdate();
  gPaths = TUpdatePaths();
}

TqmxLifeUpdate::TqmxLifeUpdate() = default;

TqmxLifeUpdate::~TqmxLifeUpdate() {
  FFetches.clear();
  if (!FManifestFile.empty()) {
    RemoveFile(FManifestFile);
    RemoveFile(FManifestFile + kSignatureSuffix);
  }
}

void TqmxLifeUpdate::PrepareCheck() {
  FCheckFinished = true;
  FDownloadFinished = true;
  FManifestFile = UpdatePaths().UpdateFolder + TickName() + kManifestNameSuffix;
}

TAsyncUrl& TqmxLifeUpdate::StartFetch(const std::string& url, const std::string& file, uint64_t max_size,
                                      TDoneEvent done) {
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
  fetch->SetOnDone(std::move(done));
  TAsyncUrl& started = *fetch;
  FFetches.push_back(std::move(fetch));
  started.Start();
  return started;
}

bool TqmxLifeUpdate::ApplicationTerminating() const { return UpdateHost().Terminating && UpdateHost().Terminating(); }

bool TqmxLifeUpdate::StopRequested() const { return FCancelRequested || ApplicationTerminating(); }

void TqmxLifeUpdate::ReportError(TAsyncUrl& sender, const std::string& message) {
  if (FOnFetchError) FOnFetchError(sender, message, 0);
}

void TqmxLifeUpdate::StartCheck(const std::string& url, TCheckDoneEvent done) {
  FOnCheckDone = std::move(done);
  FCheckFinished = false;
  FManifestText.clear();
  RemoveFile(FManifestFile + kSignatureSuffix);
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
                 std::string problem;
                 if (const auto bytes = ReadVerified(FManifestFile, kMaxManifestSize, FManifestFile + kSignatureSuffix,
                                                     "", PublicKeyHex(), problem)) {
                   FManifestText.assign(bytes->begin(), bytes->end());
                   verified = true;
                 } else {
                   ReportError(sender, "The update manifest was not read. " + problem);
                 }
               }
               if (!verified) RemoveFile(FManifestFile);
               CheckDone(sender, verified);
             });
}

void TqmxLifeUpdate::CheckDone(TAsyncUrl& sender, bool success) {
  FCheckFinished = true;
  if (ApplicationTerminating()) return;
  TCheckResult result;
  std::string announced_url;
  if (success) {
    const TManifest manifest = ParseManifest(FManifestText);
    announced_url = manifest.updateurl;
    std::string compared = AppFolder() + manifest.localversion;
    if (manifest.localversion.empty() || !Exists(compared)) compared = RunningProgramFile();
    if (!manifest.newversion.empty() && !manifest.updateurl.empty()) {
      FNewVersion = manifest.newversion;
    }
    result = EvaluateManifest(manifest, ReadFileVersion(compared));
    if (!result.Refusal.empty()) ReportError(sender, result.Refusal);
  }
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
  StartFetch(url + kSignatureSuffix, UpdatePaths().UpdateArchiveFile + kSignatureSuffix, kMaxSignatureFileSize,
             [this](TAsyncUrl& sender, bool success) { DownloadDone(sender, success); });
}

void TqmxLifeUpdate::DownloadDone(TAsyncUrl& sender, bool success) {
  FDownloadFinished = true;
  const bool terminating = ApplicationTerminating();
  bool ready = success && !terminating && Exists(UpdatePaths().UpdateArchiveFile) && !FCancelRequested;
  if (ready) {
    std::string problem;
    if (!ReadVerifiedArchive(FNewVersion, problem)) {
      ReportError(sender, "The downloaded update was discarded. " + problem);
      ready = false;
    } else {
      WriteState("ready", "1");
      WriteState("installed", "0");
      WriteState("version", Trim(FNewVersion));
    }
  }
  // A cancelled, failed or refused download leaves nothing that a later start would look at.
  if (!ready) DeleteArchiveFiles();
  if (terminating) return;
  if (FOnDownloadDone) FOnDownloadDone(*this, ready);
}

void TqmxLifeUpdate::DiscardDownload() { DeleteArchiveFiles(); }

void TqmxLifeUpdate::RequestRestart() {
  gRestartRequested = true;
  if (UpdateHost().CloseMainWindow) UpdateHost().CloseMainWindow();
}

void TqmxLifeUpdate::InstallArchive(const std::string& path, std::vector<uint8_t> verified_bytes) {
  if (UpdateHost().ProcessMessages) UpdateHost().ProcessMessages();
  TArchiveReader reader(path, 0);
  reader.SetArchiveBytes(std::move(verified_bytes));
  reader.SetUnpackPath(IncludeTrailingPathDelimiter(ExtractFilePath(path)));
  reader.LeftoverListFile = UpdatePaths().LeftoverListFile;
  reader.OnMessage = [](const std::string& message) { Show(message); };
  reader.OnProgress = [](TArchiveReader&) {
    if (UpdateHost().ProcessMessages) UpdateHost().ProcessMessages();
  };
  reader.Extract();
}

}  // namespace plorvane::update
