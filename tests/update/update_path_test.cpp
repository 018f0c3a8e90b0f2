// A whole update as a user gets it: a release packed and signed by plorvane-mkupdate and published
// on a server on 127.0.0.1, found and downloaded by the update service of the running program, and
// installed at the program's next start over its own running program file; the new program runs.

#include <gtest/gtest.h>

#include <mutex>

#include "update/archive_test_support.h"
#include "update/fetch_test_support.h"
#include "update/mkupdate_tool_support.h"
#include "update/test_program_support.h"
#include "update/update_agent.h"

namespace plorvane::update::test {
namespace {

#ifdef _WIN32
constexpr const char* kProgramName = "plorvane.exe";
#else
constexpr const char* kProgramName = "plorvane";
#endif

TEST(UpdatePath, APublishedReleaseIsDownloadedAndInstalledAtTheNextStart) {
  TSandbox sandbox;
  const fs::path root = sandbox.Root();
  const fs::path app = root / "app";
  const fs::path share = root / "share";
  const fs::path site = root / "site";
  WriteTestProgram(app / kProgramName, {1, 0, 0, 0});
  WriteFile(app / "docs" / "help" / "index.html", "<html>old</html>");
  WriteFile(root / "release" / kProgramName, TestProgramBytes({2, 1, 0, 0}));
  WriteFile(root / "release" / "docs" / "help" / "index.html", "<html>new</html>");

  fs::create_directories(site);
  THttpServer http;
  http.server.set_mount_point("/", site.string());
  http.Start();

  // The maintainer's steps, with the maintainer's tool.
  const fs::path key = root / "plorvane-update.key";
  const fs::path public_key = root / "plorvane-update.pub";
  const fs::path archive = site / "plorvane_pro.dat";
  const fs::path manifest = site / "update.inf";
  for (const std::string& arguments : {"keygen --secret-key " + Quote(key) + " --public-key " + Quote(public_key),
                                       "pack " + Quote(root / "release") + " " + Quote(archive) + " --method lzma",
                                       "sign " + Quote(archive) + " --version 2.1.0.0 --secret-key " + Quote(key)}) {
    const TRun run = RunTool(arguments);
    ASSERT_EQ(run.status, 0) << arguments << "\n" << run.output;
  }
  WriteFile(manifest, std::string("[update]\r\nnewversion=2.1.0.0\r\nlocalversion=") + kProgramName +
                          "\r\nupdateurl=" + http.Url("/plorvane_pro.dat") + "\r\n");
  const TRun signed_manifest = RunTool("sign " + Quote(manifest) + " --secret-key " + Quote(key));
  ASSERT_EQ(signed_manifest.status, 0) << signed_manifest.output;
  const std::string public_hex = Trim(ReadFile(public_key));

  // The running program (this test stands for it) checks and downloads.
  TMainLoop loop;
  TUpdateHost& host = UpdateHost();
  host = TUpdateHost();
  host.Synchronize = loop.Synchronize();
  host.AllUsersDataFolder = share.string();
  host.ProgramFile = (app / kProgramName).string();
  host.PublicKey = public_hex;
  host.StartProgram = [](const std::string&, const std::string&) { return false; };
  std::vector<std::string> errors;
  UpdateExitHook();
  UpdateStartHook();
  {
    TqmxLifeUpdate agent;
    agent.PrepareCheck();
    agent.SetOnFetchError([&](TAsyncUrl&, const TMessage& message, uint8_t) { errors.push_back(message.English()); });
    bool found = false;
    agent.StartCheck(http.Url("/update.inf"), [&](TqmxLifeUpdate&, bool value, const std::string&) { found = value; });
    ASSERT_TRUE(loop.RunUntil([&] { return agent.CheckFinished(); }));
    ASSERT_TRUE(found) << (errors.empty() ? "" : errors.front());
    bool ready = false;
    agent.StartDownload(agent.UpdateURL(), [&](TqmxLifeUpdate&, bool value) { ready = value; });
    ASSERT_TRUE(loop.RunUntil([&] { return agent.DownloadFinished(); }));
    ASSERT_TRUE(ready) << (errors.empty() ? "" : errors.front());
  }
  const TUpdatePaths paths = UpdatePaths();
  UpdateExitHook();
  host = TUpdateHost();

  // The next start of the installed program puts the release in place and starts the new program.
  const fs::path report = root / "report";
  const int status = RunProgram(app / kProgramName, {{"PLORVANE_TEST_REPORT", report.string()},
                                                     {"PLORVANE_TEST_DATA_DIR", share.string()},
                                                     {"PLORVANE_TEST_PUBLIC_KEY", public_hex}});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(WaitForRuns(report, 1), std::vector<std::string>{"ran 2.1.0.0"}) << ReadFile(report);
  EXPECT_EQ(ReadFileVersion((app / kProgramName).string()), (TVersionParts{2, 1, 0, 0}));
  EXPECT_EQ(ReadFile(app / "docs" / "help" / "index.html"), "<html>new</html>");
  EXPECT_FALSE(fs::exists(paths.UpdateArchiveFile));
  EXPECT_FALSE(fs::exists(paths.UpdateStateFile));
  EXPECT_FALSE(fs::exists(app / kStageFolderName));
}

}  // namespace
}  // namespace plorvane::update::test
