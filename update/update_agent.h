#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "update/fetch_thread.h"
#include "update/installer.h"
#include "update/manifest.h"
#include "update/signature.h"

namespace plorvane::update {

inline constexpr const char* kUpdateArchiveName = "plorvane_pro.dat";
inline constexpr const char* kUpdateStateName = "nfo_plorvane_pro.update";
inline constexpr const char* kLeftoverListName = "001_plorvane_pro.update";
inline constexpr const char* kManifestNameSuffix = "_tarnwheel.update";
inline constexpr const char* kSignatureSuffix = ".sig";
inline constexpr const char* kUpdateSubfolder = "Brackwater Labs/PlorvanePro/";
// The path of the manifest on the update server (the host is a setting).
inline constexpr const char* kManifestPath = "/products/plorvane_pro/update/update.inf";
// The maintainers' Ed25519 public key (hex); UpdateHost().PublicKey replaces it.
inline constexpr const char* kBuiltInPublicKey = "c100b73edd78dcd01fe079b9b58df6c4dd371b847ed4bdf12cca84ae6346b99d";
// Signature files are 64 bytes; anything much longer is not read.
inline constexpr uint64_t kMaxSignatureFileSize = 4096;
// A manifest or a signature that has not arrived after this many seconds fails.
inline constexpr int32_t kSmallFetchTimeLimit = 60;

// A message of an install to the user: a text with the placeholders %1, %2 (its identity, which
// the program translates) and their values.
struct TUpdateMessage {
  const char* Text = "";
  std::vector<std::string> Arguments;
};
// The message in English, its placeholders filled in.
std::string EnglishText(const TUpdateMessage& message);

inline constexpr const char* kMessageNotInstalled = "The downloaded update was not installed: %1";
inline constexpr const char* kMessageInstallFailed = "The update to %1 was not installed; this version stays. %2";
inline constexpr const char* kMessageNotStarted =
    "The update to %1 was installed, but %2 could not be started; please start it yourself.";
inline constexpr const char* kMessageNotStartedAgain = "%1 could not be started again; please start it yourself.";
inline constexpr const char* kMessageInstallUndone =
    "An interrupted update could not be completed and was undone; this version stays. %1";

// What the program gives the update service. Every callback may stay empty.
struct TUpdateHost {
  // Runs the fetch threads' events on the main thread and waits (a blocking queued call).
  TSynchronize Synchronize;
  // Lets pending window messages be processed (during an install).
  std::function<void()> ProcessMessages;
  // Whether the application is ending: completion events are then not passed on.
  std::function<bool()> Terminating;
  // Closes the main window in the ordinary way (RequestRestart).
  std::function<void()> CloseMainWindow;
  // Starts `program` with no arguments in `folder`; the result tells whether it started.
  std::function<bool(const std::string& program, const std::string& folder)> StartProgram;
  // Ends the process at once after the new instance has been started.
  std::function<void()> EndProcess;
  // Messages of an install: why it failed, or why the program could not be started again.
  std::function<void(const TUpdateMessage& message)> ShowMessage;
  // Called at each step of an install (see TInstallStepHook); tests end the process there.
  std::function<void(const std::string& step)> InstallStep;
  // The running program's file; empty: this process's own.
  std::string ProgramFile;
  // The all-users application-data folder; empty: the system's (on Linux the first of the
  // system data directories that exists).
  std::string AllUsersDataFolder;
  // The public key (hex) updates are checked with; empty: the built-in one.
  std::string PublicKey;
  // Plain http to hosts other than this machine.
  bool AllowPlainHttp = false;
  // A file of PEM certificates trusted for https besides the system's; empty: none.
  std::string CACertificatesFile;
};

// The process-wide settings of the update service; set them before the start hook runs.
TUpdateHost& UpdateHost();

// The update folder and the paths of its files, fixed by the start hook.
struct TUpdatePaths {
  std::string UpdateFolder;
  std::string UpdateArchiveFile;
  std::string UpdateStateFile;
  std::string LeftoverListFile;
};

// The paths, computed on first use after the start hook or after the exit hook forgot them.
const TUpdatePaths& UpdatePaths();
bool RestartRequested();

// The running program's file and its folder.
std::string RunningProgramFile();
std::string AppFolder();

// The file version of a program file's fixed-file-info record; 0.0.0.0 without one.
TVersionParts ReadFileVersion(const std::string& path);

// Deletes the files of the leftover list, keeping those that cannot be deleted listed.
void DeleteLeftoverFiles();
// Installs a downloaded update (after checking it again) or cleans up after an install. A failed
// install says why and keeps this version; `at_exit` (the user asked for a restart) then starts
// it again once.
void FinishPendingUpdate(bool at_exit = false);
// Deletes what a killed process of the update service left in the update folder: temporary
// download and state files, manifest copies and their signatures.
void SweepLeftovers();
// Run once when the process starts (before any window) and once when it ends (after the main
// window has closed).
void UpdateStartHook();
void UpdateExitHook();

// Reads a manifest once and returns its bytes when `signature_file` holds a signature by
// `key_hex` over them; otherwise nothing, and `problem` tells why, naming the file `shown` (and
// its signature `shown` + ".sig") where that is not empty. Whoever uses the manifest afterwards
// uses these bytes, never the file again.
std::optional<std::vector<uint8_t>> ReadVerified(const std::string& file, uint64_t max_file_size,
                                                 const std::string& signature_file, const std::string& key_hex,
                                                 TMessage& problem, const std::string& shown = {});

struct TCloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFileHandle = std::unique_ptr<std::FILE, TCloseFile>;

// Opens an archive and checks, reading it once in pieces, that `signature_file` holds a
// signature by `key_hex` for it as release `version`. Returns the open file, back at its start,
// when it does (whoever installs reads this handle, never the name again); otherwise nothing,
// and `problem` tells why.
TFileHandle OpenVerifiedArchive(const std::string& file, uint64_t max_file_size, const std::string& signature_file,
                                const std::string& version, const std::string& key_hex, TMessage& problem);

// Finds, downloads and installs updates; used on the main thread only.
class TqmxLifeUpdate {
 public:
  using TCheckDoneEvent = std::function<void(TqmxLifeUpdate& sender, bool found, const std::string& update_url)>;
  using TDownloadDoneEvent = std::function<void(TqmxLifeUpdate& sender, bool ready)>;

  TqmxLifeUpdate();
  // Deletes the manifest. Running fetches must have finished (CheckFinished and
  // DownloadFinished), as the dialog waits for them before it frees the agent.
  ~TqmxLifeUpdate();
  TqmxLifeUpdate(const TqmxLifeUpdate&) = delete;
  TqmxLifeUpdate& operator=(const TqmxLifeUpdate&) = delete;

  void PrepareCheck();
  void SetProxy(const TProxyData& proxy) { FProxyData = proxy; }
  // Fetches the manifest and its signature; `done` tells whether it announces a newer release.
  void StartCheck(const std::string& url, TCheckDoneEvent done);
  // Fetches the archive and its signature into the update folder and checks them.
  void StartDownload(const std::string& url, TDownloadDoneEvent done);
  void DiscardDownload();
  // Marks the restart and closes the main window; the exit hook then installs.
  void RequestRestart();
  // Installs the verified, open archive into the program's folder, all or nothing.
  TInstallOutcome InstallArchive(TFileHandle archive);

  void SetOnFetchProgress(TProgressEvent value) { FOnFetchProgress = std::move(value); }
  void SetOnFetchError(TErrorEvent value) { FOnFetchError = std::move(value); }
  // A cancel request also stops the running fetches within about a second.
  void SetCancelRequested(bool value);

  const std::string& UpdateURL() const { return FUpdateURL; }
  const TVersionParts& NewVersionParts() const { return FNewVersionParts; }
  bool CheckFinished() const { return FCheckFinished; }
  bool DownloadFinished() const { return FDownloadFinished; }
  bool CancelRequested() const { return FCancelRequested; }
  const std::string& ManifestFile() const { return FManifestFile; }
  const std::string& NewVersion() const { return FNewVersion; }
  const TProxyData& ProxyData() const { return FProxyData; }

 private:
  TAsyncUrl& StartFetch(const std::string& url, const std::string& file, uint64_t max_size, TDoneEvent done,
                        std::function<TMessage()> check = {});
  void FetchManifestSignature(const std::string& url);
  void CheckDone(TAsyncUrl& sender, bool success);
  void FetchArchiveSignature(const std::string& url);
  void DownloadDone(TAsyncUrl& sender, bool success);
  void ReportError(TAsyncUrl& sender, const TMessage& message, uint8_t kind);
  bool ApplicationTerminating() const;
  // A cancel request or the end of the program: no further fetch is started.
  bool StopRequested() const;

  TCheckDoneEvent FOnCheckDone;
  TProxyData FProxyData;
  TProgressEvent FOnFetchProgress;
  TErrorEvent FOnFetchError;
  // Every fetch started and not yet reaped; finished ones go when the next one starts.
  std::vector<std::unique_ptr<TAsyncUrl>> FFetches;
  TDownloadDoneEvent FOnDownloadDone;
  std::string FUpdateURL;
  TVersionParts FNewVersionParts{};
  bool FCheckFinished = false;
  bool FDownloadFinished = false;
  bool FCancelRequested = false;
  std::string FManifestFile;
  std::string FNewVersion;
  // The manifest's bytes as their signature was checked; what the check reads.
  std::string FManifestText;
};

}  // namespace plorvane::update
