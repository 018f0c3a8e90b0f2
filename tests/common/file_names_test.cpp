/*
 * Checks the UTF-8 file-name layer. Names with characters outside any ANSI code page must be
 * written, found, listed, opened and removed under exactly the name given. Exclusive creation must
 * refuse a taken name without truncating it, owner-only files must be created new with access for
 * the owner alone, and the running program's path must be found. Each fixture test works in its
 * own temporary folder, made in SetUp, removed whole in TearDown, with names built inside it by
 * Name. Contents are read back through PathFromUtf8, so reads take the same conversion as the code
 * under test.
 */
#include "common/file_names.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// After windows.h:
#include <aclapi.h>
#include <sddl.h>
#else
#include <sys/stat.h>
#endif

#include "common/file_writer.h"
#include "common/paths.h"
#include "test_paths.h"

namespace plorvane {
namespace {

namespace fs = std::filesystem;

// A name outside every ANSI code page's common part: on Windows it reaches the file system only
// through the UTF-16 forms.
const std::string kWideName = "\xE5\x9B\xBE\xE6\xA0\x87 \xC3\xA9t\xC3\xA9.ico";  // "图标 été.ico"

class FileNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { FFolder = test::UniqueTemporaryFolder("plorvane_names"); }
  void TearDown() override { fs::remove_all(FFolder); }
  // Joins with '/' on every system, so the names handed to the functions under test mix '/' with
  // whatever Utf8FromPath returns for the folder.
  std::string Name(const std::string& file) const { return Utf8FromPath(FFolder) + "/" + file; }
  static std::string Read(const std::string& name) {
    std::ifstream in(PathFromUtf8(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path FFolder;
};

TEST_F(FileNamesTest, UnicodeNamesReachTheFileSystemWhole) {
  const std::string name = Name(kWideName);
  const std::string text = "icon";
  ASSERT_TRUE(WriteFileWhole(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), false));
  EXPECT_TRUE(FileExists(name));
  EXPECT_EQ(Read(name), "icon");
  std::vector<std::string> listed;
  // Lists the folder through std::filesystem rather than the code under test, so a name mangled on
  // the way in shows up as a different or second entry.
  for (const auto& entry : fs::directory_iterator(FFolder)) listed.push_back(Utf8FromPath(entry.path().filename()));
  EXPECT_EQ(listed, std::vector<std::string>{kWideName}) << "one file, under the name given";
  std::FILE* file = OpenFile(name, "rb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_TRUE(RemoveNamedFile(name));
  EXPECT_FALSE(FileExists(name));
}

TEST_F(FileNamesTest, ExclusiveCreateNeverOpensATakenName) {
  const std::string name = Name(kWideName);
  std::FILE* first = OpenFile(name, "wbx");
  ASSERT_NE(first, nullptr);
  std::fputs("first", first);
  std::fclose(first);
  // Clears errno first so a value left by an earlier call cannot satisfy the EEXIST check.
  errno = 0;
  EXPECT_EQ(OpenFile(name, "wbx"), nullptr);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(Read(name), "first") << "the taken file is not truncated";
}

// On Windows it reads the current user's identity as text, then walks the file's access list: only
// allowing entries count, the user must appear, and any identity other than the user and the one
// fixed identity string counts as letting others in. Failing to learn the user or the list gives
// false. Elsewhere the permission bits must be exactly 0600, so any group or other bit, or a
// missing owner bit, fails.
bool OnlyTheOwnerMayOpen(const std::string& name) {
#ifdef _WIN32
  // Every entry of the access list lets in the user or the system itself, nobody else (Wine
  // reports the list it keeps as Unix permissions: the user and the system).
  std::wstring user;
  HANDLE token = nullptr;
  // Should the user entry need more than 256 bytes, GetTokenInformation fails and user stays
  // empty, which makes the check return false rather than pass.
  std::vector<uint8_t> buffer(256);
  DWORD size = 0;
  if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token) &&
      ::GetTokenInformation(token, TokenUser, buffer.data(), static_cast<DWORD>(buffer.size()), &size)) {
    wchar_t* sid = nullptr;
    if (::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
      user = sid;
      ::LocalFree(sid);
    }
  }
  if (token != nullptr) ::CloseHandle(token);
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (user.empty() || ::GetNamedSecurityInfoW(PathFromUtf8(name).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                              nullptr, nullptr, &list, nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  bool userIn = false;
  bool othersIn = list == nullptr;  // no list at all lets everybody in
  for (DWORD i = 0; list != nullptr && i < list->AceCount; ++i) {
    void* ace = nullptr;
    if (!::GetAce(list, i, &ace)) continue;
    auto* entry = static_cast<ACCESS_ALLOWED_ACE*>(ace);
    // Denying and other entry kinds are skipped; only entries that grant access can let others in.
    if (entry->Header.AceType != ACCESS_ALLOWED_ACE_TYPE) continue;
    wchar_t* sid = nullptr;
    if (!::ConvertSidToStringSidW(&entry->SidStart, &sid)) continue;
    const std::wstring text = sid;
    ::LocalFree(sid);
    if (text == user) {
      userIn = true;
    } else if (text != L"S-1-5-18") {
      othersIn = true;
    }
  }
  ::LocalFree(descriptor);
  return userIn && !othersIn;
#else
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && (info.st_mode & 0777) == 0600;
#endif
}

TEST_F(FileNamesTest, OwnerOnlyFilesAreNewAndClosedToOthers) {
  // The prefix keeps the name wide while making it distinct from the other tests' file.
  const std::string name = Name("secret " + kWideName);
  const std::string text = "0123456789abcdef\n";
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  CreateOwnerOnlyFile(name, bytes);
  EXPECT_EQ(Read(name), text);
  EXPECT_TRUE(OnlyTheOwnerMayOpen(name));
  const std::string other = "other";
  // A second create on the same name must throw, not overwrite; the read after it confirms the
  // first contents survive.
  EXPECT_THROW(CreateOwnerOnlyFile(name, std::span(reinterpret_cast<const uint8_t*>(other.data()), other.size())),
               EFileWriteError);
  EXPECT_EQ(Read(name), text) << "an existing file is never replaced";
  // A missing parent folder is a write failure too, raised as the same exception.
  EXPECT_THROW(CreateOwnerOnlyFile(Name("missing/key"), bytes), EFileWriteError);
}

TEST(RunningProgram, IsThisTestProgram) {
  const std::string program = RunningProgramPath();
  ASSERT_FALSE(program.empty());
  EXPECT_TRUE(FileExists(program)) << program;
  // The executable's name must contain the test target's name, so a path belonging to another
  // process or a library fails.
  EXPECT_NE(ExtractFileName(program).find("common_file_names_test"), std::string::npos) << program;
  // ExtractFilePath keeps the trailing delimiter, so ProgramFolder must end with one as well.
  EXPECT_EQ(ProgramFolder(), ExtractFilePath(program));
}

}  // namespace
}  // namespace plorvane
