// Every command of docs/releasing.md run in order, as a maintainer would run them, and the
// result accepted by the update service itself.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/ini_file.h"
#include "test_paths.h"
#include "update/archive_test_support.h"
#include "update/manifest.h"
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
    const std::string script = "cd '" + sandbox.Root().string() + "' && PATH='" + tool_folder + "':\"$PATH\"; { " + command +
                               "\n} >> guide.log 2>&1";
    const int status = std::system(script.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(sandbox.Root() / "guide.log");
  }
  const std::string output = ReadFile(sandbox.Root() / "guide.log");
  EXPECT_NE(output.find("found=1 url=https://"), std::string::npos) << output;
  EXPECT_EQ(ReadFile(sandbox.Root() / "unpacked" / "plorvane"), "the program of release 2.1");

  // The service accepts what the guide produced with the guide's public key.
  const std::string key = Trim(ReadFile(sandbox.Root() / "plorvane-update.pub"));
  std::string problem;
  const auto manifest = ReadVerified((sandbox.Root() / "update.inf").string(), kMaxManifestSize,
                                     (sandbox.Root() / "update.inf.sig").string(), "", key, problem);
  ASSERT_TRUE(manifest) << problem;
  const TManifest parsed = ParseManifest(std::string(manifest->begin(), manifest->end()));
  EXPECT_EQ(parsed.localversion, "plorvane");
  EXPECT_TRUE(ReadVerified((sandbox.Root() / "plorvane_pro.dat").string(), kDefaultMaxContentSize,
                           (sandbox.Root() / "plorvane_pro.dat.sig").string(), parsed.newversion, key, problem))
      << problem;
}

}  // namespace
}  // namespace plorvane::update::test
