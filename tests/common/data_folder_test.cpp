#include <gtest/gtest.h>

#include <filesystem>

#include "common/paths.h"
#include "test_paths.h"

namespace plorvane {
namespace {

namespace fs = std::filesystem;

// A program folder finds its data in the installed place when that exists, else beside itself.
TEST(DataFolder, InstalledPlaceWinsOnlyWhenItExists) {
  const fs::path root = test::FreshTestFolder("data_folder", "installed");
  const std::string bin = (root / "usr" / "bin").string() + "/";
  fs::create_directories(bin);

  // A build or unpacked folder: no share/plorvane beside it.
  EXPECT_EQ(DataFolderFor(bin, "../share/plorvane"), bin);

  fs::create_directories(root / "usr" / "share" / "plorvane");
  // Found folders end in the system's own delimiter.
  const std::string installed = (root / "usr" / "share" / "plorvane").string() + char(fs::path::preferred_separator);
  EXPECT_EQ(DataFolderFor(bin, "../share/plorvane"), installed);
  EXPECT_EQ(DataFolderFor(bin, "../share/plorvane/"), installed);
  // An absolute data folder (a prefix whose data lies elsewhere) is taken as it stands.
  EXPECT_EQ(DataFolderFor(bin, installed), installed);
  EXPECT_EQ(DataFolderFor(bin, ""), bin);
  // A file of that name is no data folder.
  EXPECT_EQ(DataFolderFor(bin, "../share/plorvane/missing"), bin);
  fs::remove_all(root);
}

TEST(DataFolder, TheTestProgramRunsFromItsBuildFolder) {
  EXPECT_EQ(DataFolder(), ProgramFolder());
  EXPECT_FALSE(RunsInstalled());
}

}  // namespace
}  // namespace plorvane
