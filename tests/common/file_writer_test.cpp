/*
 * Checks WriteFileWhole, which puts a whole byte buffer under a name. With replacement allowed it
 * replaces an existing file. Without it, it returns false and leaves any taken name untouched. A
 * folder that cannot be written raises EFileWriteError, whose message names the target. Each test
 * starts from an empty temporary folder and counts the folder's entries afterwards, so a temporary
 * or placeholder file left behind fails the test. The name-claim test runs once for each
 * TNameClaim, holding both ways of claiming a name to the same rules.
 */
#include "common/file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "test_paths.h"

namespace plorvane {
namespace {

namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test {
 protected:
  // Removing and recreating the folder guarantees it starts empty, which EntryCount's exact totals
  // depend on.
  void SetUp() override {
    FFolder = test::UniqueTemporaryFolder("plorvane_writer");
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
  }
  void TearDown() override {
    // Restores write and search rights first, in case the unwritable-folder test left the folder
    // read-only, so remove_all can delete its contents.
    fs::permissions(FFolder, fs::perms::owner_all);
    fs::remove_all(FFolder);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // Counts only direct entries of the folder; an empty folder gives 0.
  size_t EntryCount() const { return static_cast<size_t>(std::distance(fs::directory_iterator(FFolder), {})); }

  fs::path FFolder;
};

const std::vector<uint8_t> kBytes = {'i', 'c', 'o', 'n'};

TEST_F(FileWriterTest, WritesAndReplacesWholeFiles) {
  const fs::path target = FFolder / "a.ico";
  EXPECT_TRUE(WriteFileWhole(target.string(), kBytes, true));
  EXPECT_EQ(Read(target), "icon");
  const std::vector<uint8_t> other = {'n', 'e', 'w'};
  EXPECT_TRUE(WriteFileWhole(target.string(), other, true));
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(EntryCount(), 1u) << "no temporary file is left behind";
}

TEST_F(FileWriterTest, NeverReplacesWhenNotAllowed) {
  const fs::path target = FFolder / "a.ico";
  ASSERT_TRUE(WriteFileWhole(target.string(), kBytes, false));
  const std::vector<uint8_t> other = {'n', 'e', 'w'};
  EXPECT_FALSE(WriteFileWhole(target.string(), other, false));
  EXPECT_EQ(Read(target), "icon");
  EXPECT_EQ(EntryCount(), 1u);
}

// A name taken by anything (a file, a folder, a dangling symbolic link) is never replaced, whether
// the name is claimed by a hard link or, as where hard links are missing, by an exclusive create.
TEST_F(FileWriterTest, TakenNamesAreKeptByEitherClaim) {
  for (const TNameClaim claim : {TNameClaim::HardLinkFirst, TNameClaim::ExclusiveCreate}) {
    SCOPED_TRACE(claim == TNameClaim::HardLinkFirst ? "hard link" : "exclusive create");
    // Each claim starts from a fresh folder, so the entry count does not include the previous
    // round's new.ico.
    fs::remove_all(FFolder);
    fs::create_directories(FFolder / "folder.ico");
    std::ofstream(FFolder / "file.ico") << "old";
    std::vector<const char*> taken = {"folder.ico", "file.ico"};
    // Where the system makes symbolic links (not on Windows without special rights).
    std::error_code linkError;
    // Passing an error_code keeps a refused link from throwing; the dangling name is then simply
    // left out of the checks.
    fs::create_symlink(FFolder / "nowhere", FFolder / "dangling.ico", linkError);
    if (!linkError) taken.push_back("dangling.ico");
    for (const char* name : taken) {
      EXPECT_FALSE(WriteFileWhole((FFolder / name).string(), kBytes, false, claim)) << name;
    }
    EXPECT_TRUE(fs::is_directory(FFolder / "folder.ico"));
    if (!linkError) {
      EXPECT_TRUE(fs::is_symlink(FFolder / "dangling.ico"));
    }
    // Had the writer followed the dangling link, it would have created the link's target.
    EXPECT_FALSE(fs::exists(FFolder / "nowhere")) << "the link is not followed";
    EXPECT_EQ(Read(FFolder / "file.ico"), "old");
    EXPECT_TRUE(WriteFileWhole((FFolder / "new.ico").string(), kBytes, false, claim));
    EXPECT_EQ(Read(FFolder / "new.ico"), "icon");
    // Example: with the symbolic link made, taken holds three names, so the folder must hold
    // exactly four entries, new.ico included.
    EXPECT_EQ(EntryCount(), taken.size() + 1) << "no temporary or placeholder file is left behind";
    // A missing folder is an error, not a taken name: it throws instead of returning false.
    EXPECT_THROW(WriteFileWhole((FFolder / "missing" / "a.ico").string(), kBytes, false, claim), EFileWriteError);
  }
}

TEST_F(FileWriterTest, UnwritableFolderThrowsAndLeavesNothing) {
#ifdef _WIN32
  const bool folderPermissionsBind = false;  // a folder's read-only attribute does not stop writing
#else
  const bool folderPermissionsBind = ::geteuid() != 0;  // root writes into read-only folders
#endif
  if (!folderPermissionsBind) {
    // A missing folder fails for everyone.
    EXPECT_THROW(WriteFileWhole((FFolder / "missing" / "a.ico").string(), kBytes, true), EFileWriteError);
    return;
  }
  // Read and search without write: the folder can be listed, but no file may be created in it.
  fs::permissions(FFolder, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(WriteFileWhole((FFolder / "a.ico").string(), kBytes, true), EFileWriteError);
  // Write rights come back before counting; a count of 0 shows no temporary was left by the failed
  // write.
  fs::permissions(FFolder, fs::perms::owner_all);
  EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(FileWriterTest, MessageNamesTheFile) {
  const std::string target = (FFolder / "missing" / "a.ico").string();
  try {
    WriteFileWhole(target, kBytes, true);
    FAIL() << "expected a failure";
  } catch (const EFileWriteError& error) {
    EXPECT_NE(std::string(error.what()).find(target), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace plorvane
