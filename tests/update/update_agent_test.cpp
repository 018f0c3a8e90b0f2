// The update agent against a test server on 127.0.0.1: check, signed download, install by the
// hooks, and the ways a manifest or an archive is refused.

#include "update/update_agent.h"

#include "common/ini_file.h"
#include "common/version_resource.h"
#include "update/archive_test_support.h"
#include "update/fetch_test_support.h"
#include "update/program_file_test_support.h"

namespace plorvane::update::test {
namespace {

// Path of the manifest on the test server. Its signature is served at the same path plus ".sig".
// The cancel test also matches this text against fetch URLs.
constexpr const char* kManifestUrlPath = "/products/plorvane_pro/update/update.inf";

// Copies each char to one byte and back with no encoding step, so bytes that are signed and bytes
// that are served are the same.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// A program file carrying a fixed-file-info record of the given release.
void WriteProgram(const fs::path& path, const TVersionParts& v) {
  WriteFile(path, plorvane::test::ProgramFileBytes(v));
}

// Each test gets a fresh sandbox, a new key pair, and a host whose callbacks record into the
// vectors below. It also gets an HTTP server that answers from the files map.
class UpdateAgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder the update service should derive from AllUsersDataFolder. The assertion at the
    // end of SetUp checks this, with a trailing "/".
    update_folder = sandbox.Root() / "share" / "Brackwater Labs" / "PlorvanePro";
    fs::create_directories(update_folder);
    program = sandbox.Root() / "app" / "plorvane";
    WriteProgram(program, {1, 9, 99, 99});
    keys = GenerateKeyPair();
    // UpdateHost() is one shared host. Assigning a default host first keeps callbacks set by an
    // earlier test from reaching this one.
    TUpdateHost& host = UpdateHost();
    host = TUpdateHost();
    host.Synchronize = loop.Synchronize();
    host.AllUsersDataFolder = (sandbox.Root() / "share").string();
    host.ProgramFile = program.string();
    // Signatures made with keys.secret_key verify against this key. A signature from any other
    // generated pair does not.
    host.PublicKey = ToHex(keys.public_key);
    // Records the start and reports success instead of launching anything. The tests compare
    // started against the program file and its folder.
    host.StartProgram = [this](const std::string& file, const std::string& folder) {
      started.push_back(file + " in " + folder);
      return true;
    };
    host.EndProcess = [this] { ++ended; };
    host.ShowMessage = [this](const TUpdateMessage& message) { messages.push_back(EnglishText(message)); };
    host.CloseMainWindow = [this] { ++closed; };
    UpdateExitHook();  // forgets the paths of an earlier test
    // The start hook works out the paths from this host's folders. Every test then reads them
    // through UpdatePaths().
    UpdateStartHook();
    ASSERT_EQ(UpdatePaths().UpdateFolder, update_folder.string() + "/");

    // Each GET records its path in requested and serves the matching files entry. A path with no
    // entry gets 404, which is the error text the missing-file cases look for.
    http.server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      // The handler runs on the server's side while tests edit files and read requested, so both
      // are touched only under files_mutex.
      std::lock_guard lock(files_mutex);
      requested.push_back(request.path);
      const auto it = files.find(request.path);
      if (it == files.end()) {
        response.status = 404;
      } else {
        response.set_content(it->second, "application/octet-stream");
      }
    });
    http.Start();
    // The entry named "plorvane" has the program file's name, so installing overwrites the
    // program. "lang/english.lng" lands in a subfolder of the program's folder.
    archive = BuildArchive({Entry("plorvane", "the new program"), Entry("lang/english.lng", "LANGID=9\n")}, 1);
    Publish("/plorvane_pro.dat", Text(archive));
    Publish("/plorvane_pro.dat.sig",
            Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, "2.0.0.0"), keys.secret_key)));
    // The manifest names the offered release, the local program and the archive URL, with CRLF
    // line ends.
    PublishManifest("[update]\r\nnewversion=2.0.0.0\r\nlocalversion=plorvane\r\nupdateurl=" +
                    http.Url("/plorvane_pro.dat") + "\r\n");
  }

  // Adds or replaces the content at a path, under the same lock the server handler takes.
  void Publish(const std::string& path, const std::string& content) {
    std::lock_guard lock(files_mutex);
    files[path] = content;
  }
  // Re-signs on every call, with kind Manifest and an empty version, so a published manifest and
  // its signature always match.
  void PublishManifest(const std::string& text) {
    Publish(kManifestUrlPath, text);
    Publish(std::string(kManifestUrlPath) + ".sig",
            Text(SignDetached(SignedMessage(TSignedKind::Manifest, Bytes(text), ""), keys.secret_key)));
  }

  // Runs a check; the result is Found and the URL of OnCheckDone.
  std::pair<bool, std::string> Check(TqmxLifeUpdate& agent) {
    // Starts as "not called", so a test can tell OnCheckDone never ran from a check that found
    // nothing.
    std::pair<bool, std::string> result{false, "not called"};
    agent.StartCheck(http.Url(kManifestUrlPath), [&](TqmxLifeUpdate&, bool found, const std::string& url) {
      result = {found, url};
    });
    // EXPECT rather than ASSERT because the helper returns a value. A check that never finishes
    // records a failure and returns whatever result holds.
    EXPECT_TRUE(loop.RunUntil([&] { return agent.CheckFinished(); }));
    return result;
  }
  bool Download(TqmxLifeUpdate& agent) {
    bool ready = false;
    // Downloads from the URL the preceding check stored in the agent. This returns false if the
    // callback never reports readiness.
    agent.StartDownload(agent.UpdateURL(), [&](TqmxLifeUpdate&, bool value) { ready = value; });
    EXPECT_TRUE(loop.RunUntil([&] { return agent.DownloadFinished(); }));
    return ready;
  }
  std::unique_ptr<TqmxLifeUpdate> NewAgent() {
    auto agent = std::make_unique<TqmxLifeUpdate>();
    // PrepareCheck runs before the caller's StartCheck.
    agent->PrepareCheck();
    // Keeps the English text of each fetch error for ErrorMentions and for failure messages. The
    // kind byte is ignored here. FailuresSayWhatFailed installs its own handler to record it.
    agent->SetOnFetchError(
        [this](TAsyncUrl&, const TMessage& message, uint8_t) { errors.push_back(message.English()); });
    return agent;
  }
  std::string Folder(const std::string& name) const { return (update_folder / name).string(); }
  // True if any collected error contains the text as a substring, e.g. "404" matches "HTTP 404 Not
  // Found".
  bool ErrorMentions(const std::string& text) const {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(text) != std::string::npos; });
  }

  // Declared first, so it is destroyed last and every other member is gone before the sandbox is.
  TSandbox sandbox;
  TMainLoop loop;
  THttpServer http;
  // Guards files and requested, which both the server handler and the test body use.
  std::mutex files_mutex;
  std::map<std::string, std::string> files;
  // Every requested path, in order. The cancel test counts requests for a signature here.
  std::vector<std::string> requested;
  fs::path update_folder;
  fs::path program;
  TKeyPair keys;
  std::vector<uint8_t> archive;
  std::vector<std::string> started;
  std::vector<std::string> messages;
  std::vector<std::string> errors;
  int ended = 0;
  int closed = 0;
};

TEST_F(UpdateAgentTest, CheckDownloadAndInstallAtTheNextStart) {
  auto agent = NewAgent();
  const auto [found, url] = Check(*agent);
  EXPECT_TRUE(found) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(url, http.Url("/plorvane_pro.dat"));
  // The version text and its parts both come from the manifest's newversion.
  EXPECT_EQ(agent->NewVersion(), "2.0.0.0");
  EXPECT_EQ(agent->NewVersionParts(), (TVersionParts{2, 0, 0, 0}));

  ASSERT_TRUE(Download(*agent)) << (errors.empty() ? "" : errors.front());
  // The download writes a state file: ready=1, installed=0 and the version the signature was made
  // for. The "na" default tells a missing key from a real value.
  const TIniFile state(UpdatePaths().UpdateStateFile);
  EXPECT_EQ(state.ReadString("update", "ready", "na"), "1");
  EXPECT_EQ(state.ReadString("update", "installed", "na"), "0");
  EXPECT_EQ(state.ReadString("update", "version", ""), "2.0.0.0");
  // The signature stays beside the archive in the update folder, so the start hook can verify the
  // archive again.
  EXPECT_TRUE(fs::exists(Folder("plorvane_pro.dat.sig")));
  const std::string manifest = agent->ManifestFile();
  EXPECT_TRUE(fs::exists(manifest));
  // Destroying the agent deletes its downloaded copy of the manifest.
  agent.reset();
  EXPECT_FALSE(fs::exists(manifest)) << "the agent deletes its manifest";

  // Ending without a restart request installs nothing.
  UpdateExitHook();
  // With no restart request the exit hook leaves the downloaded release alone and starts nothing.
  EXPECT_TRUE(started.empty());
  // The next start installs into the update folder and starts the program again.
  UpdateStartHook();
  // Entries are written relative to the program's folder, so the file named "plorvane" replaces
  // the program itself.
  EXPECT_EQ(ReadFile(program), "the new program");
  EXPECT_EQ(ReadFile(program.parent_path() / "lang/english.lng"), "LANGID=9\n");
  EXPECT_FALSE(fs::exists(Folder("plorvane"))) << "the release goes into the program's folder";
  // Nothing of the update stays behind once it is installed.
  EXPECT_FALSE(fs::exists(UpdatePaths().UpdateArchiveFile));
  EXPECT_FALSE(fs::exists(UpdatePaths().UpdateStateFile));
  // StartProgram receives the program file and its folder, with a trailing "/".
  EXPECT_EQ(started, std::vector<std::string>{program.string() + " in " + program.parent_path().string() + "/"});
  // After starting the new program the install ends the current process once through EndProcess.
  EXPECT_EQ(ended, 1);
  // The start after that removes archive and state.
  UpdateStartHook();
  EXPECT_FALSE(fs::exists(UpdatePaths().UpdateArchiveFile));
  EXPECT_FALSE(fs::exists(UpdatePaths().UpdateStateFile));
  // Archive and state are gone, so a second start hook installs nothing and starts no second
  // program.
  EXPECT_EQ(started.size(), 1u);
}

// RequestRestart closes the main window and marks the restart. The exit hook then installs at once
// instead of waiting for the next start.
TEST_F(UpdateAgentTest, RestartRequestInstallsAtExit) {
  auto agent = NewAgent();
  ASSERT_TRUE(Check(*agent).first);
  ASSERT_TRUE(Download(*agent));
  agent->RequestRestart();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(RestartRequested());
  agent.reset();
  UpdateExitHook();
  EXPECT_EQ(ReadFile(program), "the new program");
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(ended, 1);
}

// Each case changes the default setup, runs a fresh check and expects nothing found. The case's
// error text must appear, or no error at all when it is empty.
TEST_F(UpdateAgentTest, NoNewerReleaseOrUnreadableManifestFindsNothing) {
  struct TCase {
    std::string name;
    std::function<void()> arrange;
    std::string error;  // expected in an error event, or empty
  } cases[] = {
      {"same release",
       [&] {
         // The same release is not newer, so nothing is found and no error is raised.
         WriteProgram(program, {2, 0, 0, 0});
       },
       ""},
      {"later release installed",
       [&] {
         WriteProgram(program, {2, 0, 0, 1});
       },
       ""},
      {"manifest of a megabyte on one line",
       [&] { PublishManifest("[update]\r\nnewversion=2.0.0.0\r\nupdateurl=https://x/" + std::string(1 << 20, 'a')); },
       "larger than 65536 bytes"},
      {"foreign scheme", [&] { PublishManifest("[update]\r\nnewversion=2.0.0.0\r\nupdateurl=file:///etc/passwd\r\n"); },
       "only http and https"},
      {"signature of the wrong length", [&] { Publish(std::string(kManifestUrlPath) + ".sig", "short"); },
       "has 5 bytes instead of 64"},
      {"signature of other bytes",
       [&] { Publish(std::string(kManifestUrlPath) + ".sig", Text(SignDetached(Bytes("x"), keys.secret_key))); },
       "does not match"},
      {"no signature",
       [&] {
         Publish(std::string(kManifestUrlPath) + ".sig", "");
         // Taking the entry out makes the server answer 404 for the signature.
         files.erase(std::string(kManifestUrlPath) + ".sig");
       },
       "404"},
      {"no manifest", [&] { files.clear(); }, "404"},
  };
  // "no manifest" is last because files.clear() also drops the archive and its signature, which
  // the restore after each case does not republish.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    // Cleared after arrange, since republishing can itself leave errors from nothing. Only the
    // check's errors are compared.
    errors.clear();
    auto agent = NewAgent();
    const auto [found, url] = Check(*agent);
    EXPECT_FALSE(found);
    EXPECT_TRUE(agent->UpdateURL().empty());
    EXPECT_EQ(agent->NewVersionParts(), TVersionParts{});
    if (c.error.empty()) {
      // front() is only reached when the expectation fails, and errors is not empty then.
      EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
      EXPECT_TRUE(ErrorMentions(c.error)) << (errors.empty() ? "no error" : errors.front());
    }
    // Puts back the default program release and manifest so the next case starts from the SetUp
    // state.
    WriteProgram(program, {1, 9, 99, 99});
    PublishManifest("[update]\r\nnewversion=2.0.0.0\r\nupdateurl=" + http.Url("/plorvane_pro.dat") + "\r\n");
  }
}

// The manifest stays valid, so each check succeeds. Only the archive's signature is changed, so
// the download must fail and leave no files.
TEST_F(UpdateAgentTest, ABadArchiveSignatureLeavesNothingInstalled) {
  struct TCase {
    std::string name;
    std::string signature;
    std::string error;
  } cases[] = {
      {"signed as another release",
       Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, "1.0.0.0"), keys.secret_key)), "does not match"},
      {"wrong length", std::string(63, 's'), "has 63 bytes instead of 64"},
      {"signed by another key",
       Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, "2.0.0.0"), GenerateKeyPair().secret_key)),
       "does not match"},
      {"no signature on the server", "", "404"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Publish("/plorvane_pro.dat.sig", c.signature);
    // The empty signature case takes the entry out so the server answers 404 instead of serving
    // zero bytes.
    if (c.signature.empty()) files.erase("/plorvane_pro.dat.sig");
    errors.clear();
    auto agent = NewAgent();
    ASSERT_TRUE(Check(*agent).first);
    EXPECT_FALSE(Download(*agent));
    EXPECT_TRUE(ErrorMentions(c.error)) << (errors.empty() ? "no error" : errors.front());
    // Archive, its signature and state are all removed when verification fails.
    EXPECT_FALSE(fs::exists(UpdatePaths().UpdateArchiveFile));
    EXPECT_FALSE(fs::exists(UpdatePaths().UpdateArchiveFile + ".sig"));
    EXPECT_FALSE(fs::exists(UpdatePaths().UpdateStateFile));
    agent.reset();
    // Even a later start hook finds nothing to install.
    UpdateStartHook();
    EXPECT_NE(ReadFile(program), "the new program");
    EXPECT_TRUE(started.empty());
  }
}

TEST_F(UpdateAgentTest, StartHookByState) {
  const std::string signature_2 =
      Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, "2.0.0.0"), keys.secret_key));
  const std::string signature_none =
      Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, ""), keys.secret_key));
  struct TCase {
    std::string name;
    bool archive;
    std::string state;  // empty: no state file
    std::string signature;
    bool installs;
    bool archive_stays;
  } cases[] = {
      {"none", false, "", "", false, false},
      {"downloaded", true, "[update]\r\nready=1\r\ninstalled=0\r\nversion=2.0.0.0\r\n", signature_2, true, false},
      {"archive without state: no release named", true, "", signature_none, false, false},
      {"older signed release with its state", true, "[update]\r\nready=1\r\ninstalled=0\r\nversion=1.0.0.0\r\n",
       Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, "1.0.0.0"), keys.secret_key)), false, false},
      {"the installed release again", true, "[update]\r\nready=1\r\ninstalled=0\r\nversion=1.9.99.99\r\n",
       Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, "1.9.99.99"), keys.secret_key)), false, false},
      {"installed", true, "[update]\r\nready=1\r\ninstalled=1\r\n", signature_2, false, false},
      {"stuck", true, "[update]\r\nready=0\r\ninstalled=0\r\n", signature_2, false, true},
      {"downloaded, tampered", true, "[update]\r\nready=1\r\ninstalled=0\r\nversion=2.0.0.1\r\n", signature_2, false,
       false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    started.clear();
    // A case that installs overwrites the program, so each case starts again from release
    // 1.9.99.99.
    WriteProgram(program, {1, 9, 99, 99});
    if (c.archive) WriteFile(UpdatePaths().UpdateArchiveFile, Text(archive));
    if (!c.signature.empty()) WriteFile(UpdatePaths().UpdateArchiveFile + ".sig", c.signature);
    if (!c.state.empty()) WriteFile(UpdatePaths().UpdateStateFile, c.state);
    UpdateStartHook();
    // "Installed" is judged by the program file's content matching the archive's entry.
    EXPECT_EQ(ReadFile(program) == "the new program", c.installs);
    EXPECT_EQ(started.size(), c.installs ? 1u : 0u);
    EXPECT_EQ(fs::exists(UpdatePaths().UpdateArchiveFile), c.archive_stays);
    // Removing a missing file just returns false, so this cleanup holds for cases that wrote no
    // files.
    fs::remove(UpdatePaths().UpdateArchiveFile);
    fs::remove(UpdatePaths().UpdateArchiveFile + ".sig");
    fs::remove(UpdatePaths().UpdateStateFile);
  }
}

TEST_F(UpdateAgentTest, InstallsTheBytesThatWereVerifiedNotTheFileOnDisk) {
  WriteFile(UpdatePaths().UpdateArchiveFile, Text(archive));
  WriteFile(UpdatePaths().UpdateArchiveFile + ".sig",
            Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, "2.0.0.0"), keys.secret_key)));
  WriteFile(UpdatePaths().UpdateStateFile, "[update]\r\nready=1\r\ninstalled=0\r\nversion=2.0.0.0\r\n");
  // Another local user puts another archive in its place once its signature has been checked.
  int swaps = 0;
  // The start hook calls ProcessMessages while installing. The first call swaps the archive on
  // disk after its signature has been checked.
  UpdateHost().ProcessMessages = [&] {
    // swaps goes 0 to 1 on the first call, which proceeds; every later call returns at once.
    if (swaps++ > 0) return;
    // The new archive is written under another name and then renamed over the real one, so it
    // appears whole in one step.
    WriteFile(Folder("evil.dat"), Text(BuildArchive({Entry("plorvane", "evil")}, 0)));
    fs::rename(Folder("evil.dat"), UpdatePaths().UpdateArchiveFile);
  };
  UpdateStartHook();
  // Proves the swap happened at all; without it the next check would prove nothing.
  EXPECT_GT(swaps, 0);
  // The content comes from the verified archive, not from the swapped one.
  EXPECT_EQ(ReadFile(program), "the new program");
  EXPECT_EQ(started.size(), 1u);
}

TEST_F(UpdateAgentTest, CancelOrExitStopsBeforeTheNextFetchAndLeavesNothing) {
  enum class TStop { Cancel, Exit, Abort };
  struct TCase {
    std::string name;
    std::string during;  // the path whose last progress event stops the run
    TStop stop;
  } cases[] = {
      {"cancel between the manifest and its signature", kManifestUrlPath, TStop::Cancel},
      {"exit between the manifest and its signature", kManifestUrlPath, TStop::Exit},
      {"cancel between the archive and its signature", "/plorvane_pro.dat", TStop::Cancel},
      {"exit between the archive and its signature", "/plorvane_pro.dat", TStop::Exit},
      {"cancel during the archive", "/plorvane_pro.dat", TStop::Abort},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    bool terminating = false;
    // Reads the loop-local flag. It is reset at the end of each iteration because that flag goes
    // out of scope there.
    UpdateHost().Terminating = [&] { return terminating; };
    auto agent = NewAgent();
    agent->SetOnFetchProgress([&](TAsyncUrl& sender, uint32_t position, uint32_t maximum, bool& abort) {
      // "/plorvane_pro.dat" is also part of "/plorvane_pro.dat.sig", so signature fetches are
      // skipped by their suffix.
      if (sender.URL().find(c.during) == std::string::npos || sender.URL().ends_with(".sig")) return;
      // Abort sets the flag on every archive progress event, so the fetch stops before it is
      // complete.
      if (c.stop == TStop::Abort) abort = true;
      // Cancel and Exit act only on the event where position reaches maximum. That is the last
      // progress event, so the stop lands between the file and its signature.
      if (position < maximum) return;
      if (c.stop == TStop::Cancel) agent->SetCancelRequested(true);
      if (c.stop == TStop::Exit) terminating = true;
    });
    {
      std::lock_guard lock(files_mutex);
      requested.clear();
    }
    // Stopping during the manifest ends the check without a result. Stopping during the archive
    // happens after a successful check.
    const bool in_check = c.during == kManifestUrlPath;
    const bool found = Check(*agent).first;
    EXPECT_EQ(found, !in_check);
    if (!in_check) {
      agent->StartDownload(agent->UpdateURL(), [](TqmxLifeUpdate&, bool) {});
      EXPECT_TRUE(loop.RunUntil([&] { return agent->DownloadFinished(); }));
    }
    {
      std::lock_guard lock(files_mutex);
      // The signature of the stopped file, e.g. "/plorvane_pro.dat.sig", is never requested.
      EXPECT_EQ(std::count(requested.begin(), requested.end(), c.during + ".sig"), 0);
    }
    EXPECT_FALSE(fs::exists(UpdatePaths().UpdateArchiveFile));
    EXPECT_FALSE(fs::exists(UpdatePaths().UpdateArchiveFile + ".sig"));
    // No partial download is left under the ".tmp" name either.
    EXPECT_FALSE(fs::exists(UpdatePaths().UpdateArchiveFile + ".tmp"));
    EXPECT_FALSE(fs::exists(UpdatePaths().UpdateStateFile));
    UpdateHost().Terminating = nullptr;
  }
}

TEST_F(UpdateAgentTest, CancelDuringAStalledDownloadEndsItAtOnce) {
  // The archive's server sends a little and then nothing, holding the connection until the client
  // goes: only the cancel can end the download.
  TSocketServer stalled([](int client, const std::atomic<bool>& stopping) {
    // Reads the request, promises 100000 bytes, sends 100, and then keeps the connection open
    // until the server stops.
    TSocketServer::ReadHead(client);
    TSocketServer::SendAll(client, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(100, 'a'));
    TSocketServer::Hold(client, stopping);
  });
  PublishManifest("[update]\r\nnewversion=2.0.0.0\r\nupdateurl=" + stalled.Url("/plorvane_pro.dat") + "\r\n");
  auto agent = NewAgent();
  bool receiving = false;
  // Set by the first progress event that reports received bytes.
  agent->SetOnFetchProgress([&](TAsyncUrl&, uint32_t position, uint32_t, bool&) { receiving |= position > 0; });
  ASSERT_TRUE(Check(*agent).first);
  agent->StartDownload(agent->UpdateURL(), [](TqmxLifeUpdate&, bool) {});
  // Waits until the body has started, so the cancel lands in the middle of the stalled download.
  ASSERT_TRUE(loop.RunUntil([&] { return receiving; }));
  // No progress event comes while the server is silent: the cancel must reach the fetch anyway.
  agent->SetCancelRequested(true);
  ASSERT_TRUE(loop.RunUntil([&] { return agent->DownloadFinished(); }));
  EXPECT_FALSE(fs::exists(UpdatePaths().UpdateArchiveFile));
  EXPECT_FALSE(fs::exists(UpdatePaths().UpdateArchiveFile + ".tmp"));
}

// The leftover list names files inside the update and program folders, a missing file, and three
// entries that reach outside. One is an absolute path, one starts with the update folder but
// climbs out with "..", and one goes through a symlink.
TEST_F(UpdateAgentTest, LeftoverFilesAreDeletedOnlyInsideTheProgramAndUpdateFolders) {
  WriteFile(Folder("old.exe~.wupdbkp"), "old");
  WriteFile(program.parent_path() / "lib.so~.wupdbkp", "old");
  const fs::path outside = sandbox.Root() / "elsewhere" / "precious";
  WriteFile(outside, "not the update's");
  // "link" sits inside the update folder but points at the outside folder, so "link/precious"
  // looks inside by its text alone.
  fs::create_symlink(outside.parent_path(), update_folder / "link");
  TIniFile list(UpdatePaths().LeftoverListFile);
  list.WriteString("FILES", "file0", Folder("old.exe~.wupdbkp"));
  // A listed file that no longer exists must not stop the rest of the list.
  list.WriteString("FILES", "file1", Folder("gone-already"));
  list.WriteString("FILES", "file2", (program.parent_path() / "lib.so~.wupdbkp").string());
  list.WriteString("FILES", "file3", outside.string());
  list.WriteString("FILES", "file4", Folder("../../elsewhere/precious"));
  list.WriteString("FILES", "file5", Folder("link/precious"));
  UpdateExitHook();
  EXPECT_FALSE(fs::exists(Folder("old.exe~.wupdbkp")));
  EXPECT_FALSE(fs::exists(program.parent_path() / "lib.so~.wupdbkp"));
  // The outside file survives all three kinds of outside entry.
  EXPECT_EQ(ReadFile(outside), "not the update's");
  EXPECT_FALSE(fs::exists(Folder("001_plorvane_pro.update")));
}

TEST_F(UpdateAgentTest, WhatKilledProcessesLeftIsSweptAtStart) {
  const std::vector<std::string> leftovers = {
      "plorvane_pro.dat.tmp",          "plorvane_pro.dat.sig.tmp",      "0001A2B3_tarnwheel.update",
      "0001A2B3_tarnwheel.update.sig", "0001A2B3_tarnwheel.update.tmp", "nfo_plorvane_pro.update.0123456789abcdef.tmp"};
  // Temporary and update files of the names the service uses, including files of a different
  // update name and a manifest temp file with a suffix.
  for (const std::string& name : leftovers) WriteFile(Folder(name), "left");
  WriteFile(Folder("notes.tmp"), "the user's");
  UpdateStartHook();
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(Folder(name))) << name;
  // The sweep keeps a ".tmp" file that is not one of the service's names.
  EXPECT_TRUE(fs::exists(Folder("notes.tmp")));
}

TEST_F(UpdateAgentTest, AnInstallThatEndsTheProcessLeavesNoManifestBehind) {
  auto agent = NewAgent();
  ASSERT_TRUE(Check(*agent).first);
  ASSERT_TRUE(Download(*agent));
  agent->RequestRestart();
  // The process ends in the exit hook while the dialog still holds its agent.
  UpdateExitHook();
  EXPECT_EQ(ended, 1);
  // The manifest and its signature are deleted by the install itself, since the agent still exists
  // here.
  EXPECT_FALSE(fs::exists(agent->ManifestFile()));
  EXPECT_FALSE(fs::exists(agent->ManifestFile() + ".sig"));
  // After the install the update folder is empty.
  EXPECT_EQ(Snapshot(update_folder), (std::map<std::string, std::string>{}));
}

TEST_F(UpdateAgentTest, FailuresSayWhatFailed) {
  struct TCase {
    std::string name;
    std::function<void()> arrange;
    bool in_download;
    std::string message;
    uint8_t kind;
  } cases[] = {
      {"manifest signature", [&] { Publish(std::string(kManifestUrlPath) + ".sig", std::string(64, 'x')); }, false,
       "The signature of update.inf does not match", fekNotVerified},
      {"archive signature", [&] { Publish("/plorvane_pro.dat.sig", std::string(64, 'x')); }, true,
       "The signature of plorvane_pro.dat does not match", fekNotVerified},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    std::vector<uint8_t> kinds;
    errors.clear();
    auto agent = NewAgent();
    // Replaces NewAgent's handler to record the kind beside the text.
    agent->SetOnFetchError([&](TAsyncUrl&, const TMessage& message, uint8_t kind) {
      errors.push_back(message.English());
      kinds.push_back(kind);
    });
    const bool found = Check(*agent).first;
    EXPECT_EQ(found, c.in_download);
    if (found) {
      EXPECT_FALSE(Download(*agent));
    }
    // Exactly one error event per failure, whether it happens in the check or in the download.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("tarnwheel"), std::string::npos) << errors[0];
    EXPECT_EQ(kinds[0], c.kind);
    // Restores a valid archive signature and manifest for the next case.
    Publish("/plorvane_pro.dat.sig",
            Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, "2.0.0.0"), keys.secret_key)));
    PublishManifest("[update]\r\nnewversion=2.0.0.0\r\nlocalversion=plorvane\r\nupdateurl=" +
                    http.Url("/plorvane_pro.dat") + "\r\n");
  }
}

// Runs without the fixture. The share folder is never created, so the update folder falls back to
// the program's folder.
TEST(UpdateFolder, ProgramFolderWhenTheSharedFolderIsMissing) {
  TSandbox sandbox;
  UpdateHost() = TUpdateHost();
  UpdateHost().AllUsersDataFolder = (sandbox.Root() / "share").string();
  UpdateHost().ProgramFile = (sandbox.Root() / "app" / "plorvane").string();
  // The exit hook forgets the earlier paths; the start hook then derives them from this host.
  UpdateExitHook();
  UpdateStartHook();
  EXPECT_EQ(UpdatePaths().UpdateFolder, (sandbox.Root() / "app").string() + "/");
  EXPECT_EQ(UpdatePaths().UpdateStateFile, (sandbox.Root() / "app" / "nfo_plorvane_pro.update").string());
  // Leaves the shared host at its defaults for the tests that follow.
  UpdateExitHook();
  UpdateHost() = TUpdateHost();
}

TEST(UpdateFolder, RunningProgramCarriesTheProjectVersion) {
  UpdateHost() = TUpdateHost();
  const TFixedFileInfo& embedded = EmbeddedFileInfo();
  // The file version read from the running program's file equals its embedded fixed-file-info
  // record.
  EXPECT_EQ(ReadFileVersion(RunningProgramFile()),
            VersionPartsFromFileVersion(embedded.dwFileVersionMS, embedded.dwFileVersionLS));
  // A missing file yields default, empty version parts.
  EXPECT_EQ(ReadFileVersion("/nonexistent/plorvane"), TVersionParts{});
}

}  // namespace
}  // namespace plorvane::update::test
