// Every command of docs/releasing.md run in order, as a maintainer would run them, and the
// result accepted by the update service itself.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "common/ini_file.h"
#include "test_paths.h"
#include "update/archive_test_support.h"
#include "update/manifest.h"
#include "update/test_program_support.h"
#include "update/update_agent.h"

namespace plorvane::update::test {
namespace {

// The lines of the guide's ```sh blocks, in order.
std::vector<std::string> GuideCommands() {
  std::ifstream in(std::string(PLORVANE_SOURCE_DIR) + "/docs/releasing.md");
  std::vector<std::string> commands;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) {
      inside = !inside && line == "```sh";
      continue;
    }
    if (inside && !line.empty()) commands.push_back(line);
  }
  return commands;
}

TEST(ReleasingGuide, EveryCommandRunsAndMakesAReleaseTheProgramAccepts) {
  const std::vector<std::string> commands = GuideCommands();
  ASSERT_GE(commands.size(), 8u) << "the guide's commands were not found";
  TSandbox sandbox;
  WriteFile(sandbox.Root() / "release" / "plorvane", "the program of release 2.1");
  WriteFile(sandbox.Root() / "release" / "docs" / "help" / "index.html", "<html></html>");

  const std::string tool_folder = plorvane::test::BinaryPath("update");
  std::string log;
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const std::string script = "cd '" + sandbox.Root().string() + "' && PATH='" + tool_folder + "':\"$PATH\"; { " +
                               command + "\n} >> guide.log 2>&1";
    const int status = std::system(script.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(sandbox.Root() / "guide.log");
  }
  const std::string output = ReadFile(sandbox.Root() / "guide.log");
  EXPECT_NE(output.find("found=1 url=https://"), std::string::npos) << output;
  EXPECT_EQ(ReadFile(sandbox.Root() / "unpacked" / "plorvane"), "the program of release 2.1");

  // The service accepts what the guide produced with the guide's public key.
  const std::string key = Trim(ReadFile(sandbox.Root() / "plorvane-update.pub"));
  TMessage problem;
  const auto manifest = ReadVerified((sandbox.Root() / "update.inf").string(), kMaxManifestSize,
                                     (sandbox.Root() / "update.inf.sig").string(), key, problem);
  ASSERT_TRUE(manifest) << problem;
  const TManifest parsed = ParseManifest(std::string(manifest->begin(), manifest->end()));
  EXPECT_EQ(parsed.localversion, "plorvane");
  EXPECT_TRUE(OpenVerifiedArchive((sandbox.Root() / "plorvane_pro.dat").string(), kDefaultMaxContentSize,
                                  (sandbox.Root() / "plorvane_pro.dat.sig").string(), parsed.newversion, key, problem))
      << problem;
}

// Runs the guide's commands in `folder`; false (with the log) when one fails.
::testing::AssertionResult RunGuide(const fs::path& folder) {
  const std::string tool_folder = plorvane::test::BinaryPath("update");
  for (const std::string& command : GuideCommands()) {
    const std::string script =
        "cd '" + folder.string() + "' && PATH='" + tool_folder + "':\"$PATH\"; { " + command + "\n} >> guide.log 2>&1";
    const int status = std::system(script.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return ::testing::AssertionFailure() << command << "\n" << ReadFile(folder / "guide.log");
    }
  }
  return ::testing::AssertionSuccess();
}

// The guide's release, downloaded as the program does, installed by the start hook of the
// installed program, which then starts the new one.
TEST(ReleasingGuide, TheReleaseInstallsThroughTheStartHookAndTheNewProgramRuns) {
  TSandbox sandbox;
  const fs::path app = sandbox.Root() / "app";
  WriteTestProgram(app / "plorvane", {1, 0, 0, 0});
  WriteFile(app / "docs" / "help" / "index.html", "<html>old</html>");
  // The release: the program, a help page and a script that the installed program lacks.
  WriteFile(sandbox.Root() / "release" / "plorvane", TestProgramBytes({2, 1, 0, 0}));
  WriteFile(sandbox.Root() / "release" / "docs" / "help" / "index.html", "<html>new</html>");
  WriteFile(sandbox.Root() / "release" / "tools" / "convert-all", "#!/bin/sh\nexit 0\n");
  ASSERT_TRUE(RunGuide(sandbox.Root()));

  // What a finished download leaves in the update folder (here the program's own).
  fs::copy_file(sandbox.Root() / "plorvane_pro.dat", app / "plorvane_pro.dat");
  fs::copy_file(sandbox.Root() / "plorvane_pro.dat.sig", app / "plorvane_pro.dat.sig");
  WriteFile(app / "nfo_plorvane_pro.update", "[update]\r\nready=1\r\ninstalled=0\r\nversion=2.1.0.0\r\n");

  const fs::path report = sandbox.Root() / "report";
  const int status = RunProgram(app / "plorvane",
                                {{"PLORVANE_TEST_REPORT", report.string()},
                                 {"PLORVANE_TEST_DATA_DIR", (sandbox.Root() / "share").string()},
                                 {"PLORVANE_TEST_PUBLIC_KEY", Trim(ReadFile(sandbox.Root() / "plorvane-update.pub"))}});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(WaitForRuns(report, 1), std::vector<std::string>{"ran 2.1.0.0"}) << ReadFile(report);
  EXPECT_TRUE(IsExecutable(app / "plorvane")) << "a replaced file keeps its permissions";
  EXPECT_TRUE(IsExecutable(app / "tools" / "convert-all")) << "a new script is executable";
  EXPECT_FALSE(IsExecutable(app / "docs" / "help" / "index.html"));
  EXPECT_EQ(ReadFile(app / "docs" / "help" / "index.html"), "<html>new</html>");
  // Nothing of the update stays behind.
  std::set<std::string> names;
  for (const auto& item : fs::recursive_directory_iterator(app)) {
    names.insert(item.path().lexically_relative(app).generic_string());
  }
  EXPECT_EQ(names, (std::set<std::string>{"docs", "docs/help", "docs/help/index.html", "plorvane", "tools",
                                          "tools/convert-all"}));
}

}  // namespace
}  // namespace plorvane::update::test
