// Installs interrupted at every step, on a full disk and over a stale backup, each run by the
// stand-in program in a process of its own: afterwards the program folder holds the complete old
// or the complete new release, that release runs, and nothing of the update stays behind.

#include <gtest/gtest.h>

#include <set>

#include "update/archive_test_support.h"
#include "update/installer.h"
#include "update/signature.h"
#include "update/test_program_support.h"
#include "update/update_agent.h"

namespace plorvane::update::test {
namespace {

std::string Text(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = sandbox.Root() / "app";
    report = sandbox.Root() / "report";
    keys = GenerateKeyPair();
    WriteTestProgram(app / "plorvane", {1, 0, 0, 0});
    WriteFile(app / "docs" / "index.html", "old help");
    const std::string program = TestProgramBytes({2, 1, 0, 0});
    const std::vector<uint8_t> archive =
        BuildArchive({TPackEntry{"plorvane", std::vector<uint8_t>(program.begin(), program.end()), 43997.5, {}, {}},
                      Entry("docs/index.html", "new help"), Entry("tools/run.sh", "#!/bin/sh\n")},
                     0);
    WriteFile(app / "plorvane_pro.dat", Text(archive));
    WriteFile(app / "plorvane_pro.dat.sig",
              Text(SignDetached(SignedMessage(TSignedKind::Archive, archive, "2.1.0.0"), keys.secret_key)));
    WriteFile(app / "nfo_plorvane_pro.update", "[update]\r\nready=1\r\ninstalled=0\r\nversion=2.1.0.0\r\n");
  }

  int Run(std::map<std::string, std::string> extra = {}) {
    extra["PLORVANE_TEST_REPORT"] = report.string();
    extra["PLORVANE_TEST_DATA_DIR"] = (sandbox.Root() / "share").string();
    extra["PLORVANE_TEST_PUBLIC_KEY"] = ToHex(keys.public_key);
    return RunProgram(app / "plorvane", extra);
  }

  // The release the folder holds, checked to be whole: "old" or "new".
  std::string Release() const {
    const TVersionParts version = ReadFileVersion((app / "plorvane").string());
    const std::string help = ReadFile(app / "docs" / "index.html");
    if (version == TVersionParts{1, 0, 0, 0} && help == "old help" && !fs::exists(app / "tools" / "run.sh")) {
      return "old";
    }
    if (version == TVersionParts{2, 1, 0, 0} && help == "new help" && IsExecutable(app / "tools" / "run.sh") &&
        IsExecutable(app / "plorvane")) {
      return "new";
    }
    return "mixed: " + ReleaseText(version) + ", " + help;
  }

  // Everything below the program folder that is not part of a release.
  std::set<std::string> Leftovers() const {
    const std::set<std::string> release = {"plorvane", "docs", "docs/index.html", "tools", "tools/run.sh"};
    std::set<std::string> left;
    for (const auto& item : fs::recursive_directory_iterator(app)) {
      const std::string name = item.path().lexically_relative(app).generic_string();
      if (release.count(name) == 0) left.insert(name);
    }
    return left;
  }

  TSandbox sandbox;
  fs::path app;
  fs::path report;
  TKeyPair keys;
};

TEST_F(InstallTest, AKillAtAnyStepLeavesAWholeReleaseThatRuns) {
  const std::vector<std::string> steps = {
      "staged",  "recorded",  "backup plorvane", "placed plorvane", "backup docs/index.html", "placed tools/run.sh",
      "swapped", "committed", "cleaned"};
  for (const std::string& step : steps) {
    SCOPED_TRACE(step);
    TearDown();
    fs::remove_all(app);
    fs::remove(report);
    SetUp();
    EXPECT_EQ(Run({{"PLORVANE_TEST_STOP_AT", step}}), kKilledStatus) << ReadFile(report);
    // The next start finishes or undoes the install before anything else.
    Run();
    const std::vector<std::string> runs = WaitForRuns(report, 1);
    const std::string release = Release();
    ASSERT_EQ(runs.size(), 1u) << ReadFile(report);
    EXPECT_EQ(runs[0], release == "new" ? "ran 2.1.0.0" : "ran 1.0.0.0") << release;
    EXPECT_TRUE(release == "old" || release == "new") << release;
    EXPECT_EQ(Leftovers(), std::set<std::string>{});
  }
}

TEST_F(InstallTest, AFullDiskKeepsTheOldReleaseSaysWhyAndRestartsNothing) {
  const uintmax_t program_size = fs::file_size(app / "plorvane");
  // Room for nothing, for part of the program, for all files but not the record of the swap.
  for (const uintmax_t free : {uintmax_t{0}, program_size / 2, program_size + 40}) {
    SCOPED_TRACE(free);
    TearDown();
    fs::remove_all(app);
    fs::remove(report);
    SetUp();
    EXPECT_EQ(Run({{"PLORVANE_TEST_DISK_FREE", std::to_string(free)}}), 0);
    EXPECT_EQ(WaitForRuns(report, 1), std::vector<std::string>{"ran 1.0.0.0"}) << ReadFile(report);
    EXPECT_NE(ReadFile(report).find("No space left on device"), std::string::npos) << ReadFile(report);
    EXPECT_EQ(Release(), "old");
    EXPECT_EQ(Leftovers(), std::set<std::string>{});
  }
}

TEST_F(InstallTest, AStaleBackupFromAnEarlierInstallDoesNotStopTheNextOne) {
  WriteFile(app / "plorvane~.wupdbkp", "left by an earlier install");
  Run();
  EXPECT_EQ(WaitForRuns(report, 1), std::vector<std::string>{"ran 2.1.0.0"}) << ReadFile(report);
  EXPECT_EQ(Release(), "new");
  EXPECT_EQ(Leftovers(), std::set<std::string>{});
}

}  // namespace
}  // namespace plorvane::update::test
