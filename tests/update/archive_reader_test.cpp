/*
 * Tests extraction with TArchiveReader end to end on archives built in memory for the stored,
 * zlib, bzip2 and LZMA methods. Each test writes an archive into a fresh sandbox, extracts it
 * through ExtractArchive, and compares folder snapshots before and after. Failures must leave
 * existing files as they were: files replaced before the fault come back from their "~.wupdbkp"
 * backups, and later entries are never written. Further tests cover unsafe entry names, symbolic
 * links, size limits, backups that cannot be deleted, file times, CRC32 and the FileDateToTime
 * range.
 */
#include "update/archive_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/file_names.h"
#include "common/ini_file.h"
#include "update/archive_test_support.h"
#include "update/crc32.h"
#include "update/decompressor.h"
#include "update/file_date.h"

namespace plorvane::update::test {
namespace {

// Failures that report nothing through OnMessage are compared against this empty list.
const std::vector<std::string> kNoMessages;

// The archive lies at the sandbox root and everything extraction may touch lies below "work".
// Snapshot(Work()) therefore shows any change except the archive itself.
class ArchiveReaderTest : public ::testing::Test {
 protected:
  fs::path Archive() const { return sandbox.Root() / "update.dat"; }
  // Everything an extraction may touch; the archive itself lies beside it.
  fs::path Work() const { return sandbox.Root() / "work"; }
  fs::path Unpack() const { return Work() / "unpack"; }
  TSandbox sandbox;
};

TEST(CRC, StandardCheckValueAndEmptyInput) {
  // 0xCBF43926 is the standard CRC-32 check value for "123456789". An empty input gives 0, and
  // CRC32Update continuing from the first four bytes must reach the same value as one pass.
  EXPECT_EQ(CRC32("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(CRC32(nullptr, 0), 0u);
  EXPECT_EQ(CRC32Update(CRC32("1234", 4), "56789", 5), 0xCBF43926u);
}

TEST_F(ArchiveReaderTest, EveryMethodUnpacksFilesEmptyFilesAndSubfolders) {
  std::string big(200000, 'x');
  // Every seventh byte becomes a letter, so the data compresses but is not a single repeated byte.
  for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
  for (uint8_t method : {kMethodStored, kMethodZlib, kMethodBzip2, kMethodLzma}) {
    const fs::path unpack = Unpack() / std::to_string(method);
    // Backslashes in entry names must become nested folders on disk. Each method unpacks into its
    // own folder, so earlier rounds cannot hide a failure.
    WriteArchive(Archive(), {Entry("main.exe", "program"), Entry("empty.txt", ""), Entry("lang\\de\\de.lng", big)},
                 method);
    TArchiveReader reader(Archive().string(), 0);
    reader.SetUnpackPath(unpack.string());
    ASSERT_TRUE(reader.Extract()) << "method " << int(method);
    EXPECT_EQ(reader.MainExe(), "main.exe");
    // Progress counts payload bytes: 7 for "program", 0 for the empty file and 200000 for the big
    // one, giving 200007.
    EXPECT_EQ(reader.ProgressMax(), int64_t(7 + big.size()));
    // The empty file's stored CRC is 0, matching CRC32 over no bytes.
    EXPECT_EQ(reader.Entries()[1].FileCRC, 0u);
    const std::map<std::string, std::string> expected = {{"main.exe", "program"},
                                                         {"empty.txt", ""},
                                                         {"lang", "<folder>"},
                                                         {"lang/de", "<folder>"},
                                                         {"lang/de/de.lng", big}};
    EXPECT_EQ(Snapshot(unpack), expected) << "method " << int(method);
  }
}

TEST_F(ArchiveReaderTest, EmptyUnpackPathMeansTheArchiveFolder) {
  WriteArchive(Archive(), {Entry("a.txt", "A")}, kMethodZlib);
  TArchiveReader reader(Archive().string(), 0);
  // No SetUnpackPath call, so files land beside the archive at the sandbox root.
  ASSERT_TRUE(reader.Extract());
  EXPECT_EQ(ReadFile(sandbox.Root() / "a.txt"), "A");
}

TEST_F(ArchiveReaderTest, HeaderAndTableFaultsWriteNothing) {
  std::vector<uint8_t> good = BuildArchive({Entry("a.txt", "A"), Entry("b.txt", "B")}, kMethodStored);
  struct TCase {
    const char* what;
    std::vector<uint8_t> bytes;
    bool succeeded;
    std::vector<std::string> messages;
  };
  auto patched = [&](size_t offset, uint8_t value) {
    std::vector<uint8_t> bytes = good;
    bytes[offset] = value;
    return bytes;
  };
  // Patched copies of a valid two-entry stored archive. Byte 16 set to 0 and the top bit of byte
  // 19 give the zero-count and negative-count cases; cut_table keeps only the first 40 bytes.
  std::vector<uint8_t> count_zero = patched(16, 0);
  std::vector<uint8_t> negative_count = patched(19, 0x80);
  std::vector<uint8_t> cut_table(good.begin(), good.begin() + 40);
  // Zero and negative counts succeed with no message. Every other case fails with exactly one
  // message, and in no case may the unpack folder be created.
  const std::vector<TCase> cases = {
      {"wrong magic", patched(0, 0x78), false, {kMessageInvalidArchive}},
      {"three bytes", {0x77, 0x8C, 0x09}, false, {kMessageInvalidArchive}},
      {"empty file", {}, false, {kMessageInvalidArchive}},
      {"version 2", patched(4, 2), false, {kMessageUnsupportedVersion}},
      {"count 0", count_zero, true, {}},
      {"negative count", negative_count, true, {}},
      {"table ends early", cut_table, false, {kMessageTableDamaged}},
  };
  for (const TCase& c : cases) {
    std::ofstream(Archive(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    const TExtractResult result = ExtractArchive(Archive(), Unpack());
    EXPECT_EQ(result.succeeded, c.succeeded) << c.what;
    EXPECT_EQ(result.messages, c.messages) << c.what;
    EXPECT_FALSE(fs::exists(Unpack())) << c.what;
  }
}

TEST_F(ArchiveReaderTest, MissingArchiveIsReported) {
  const TExtractResult result = ExtractArchive(sandbox.Root() / "missing.dat", Unpack());
  EXPECT_FALSE(result.succeeded);
  ASSERT_EQ(result.messages.size(), 1u);
  // The one message must name the missing file.
  EXPECT_NE(result.messages[0].find("missing.dat"), std::string::npos);
}

TEST_F(ArchiveReaderTest, MethodSevenIsReadAsStored) {
  std::vector<uint8_t> bytes = BuildArchive({Entry("a.txt", "stored bytes")}, kMethodStored);
  // Byte 24 is patched to 7. The entry must still come out byte for byte as stored.
  bytes[24] = 7;
  std::ofstream(Archive(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  EXPECT_TRUE(ExtractArchive(Archive(), Unpack()).succeeded);
  EXPECT_EQ(ReadFile(Unpack() / "a.txt"), "stored bytes");
}

TEST_F(ArchiveReaderTest, CrcMismatchInTheThirdOfFiveRestoresTheFirstThreeAndLeavesTheRest) {
  for (uint8_t method : {kMethodStored, kMethodLzma}) {
    // Each method starts from the same three old files, so both rounds check the same restore.
    fs::remove_all(Unpack());
    WriteFile(Unpack() / "1.txt", "old 1");
    WriteFile(Unpack() / "3.txt", "old 3");
    WriteFile(Unpack() / "4.txt", "old 4");
    TPackEntry third = Entry("3.txt", "new 3");
    // A wrong declared CRC makes the third entry fail after the first two were written.
    third.declared_crc = 12345;
    WriteArchive(Archive(),
                 {Entry("1.txt", "new 1"), Entry("sub\\2.txt", "new 2"), third, Entry("4.txt", "new 4"),
                  Entry("5.txt", "new 5")},
                 method);
    const TExtractResult result = ExtractArchive(Archive(), Unpack());
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.messages, std::vector<std::string>{kMessageArchiveCorrupted});
    // 1.txt and 3.txt are restored from their backups. sub/2.txt had no earlier file and keeps its
    // new content. 4.txt is untouched and 5.txt never appears.
    const std::map<std::string, std::string> expected = {
        {"1.txt", "old 1"}, {"sub", "<folder>"}, {"sub/2.txt", "new 2"}, {"3.txt", "old 3"}, {"4.txt", "old 4"}};
    EXPECT_EQ(Snapshot(Unpack()), expected) << "method " << int(method);
  }
}

TEST_F(ArchiveReaderTest, SuccessReplacesFilesAndRemovesEveryBackup) {
  WriteFile(Unpack() / "a.txt", "old a");
  WriteFile(Unpack() / "keep.txt", "not in the archive");
  // The two entry names differ only in case, so the outcome depends on whether the file system
  // folds case.
  WriteArchive(Archive(), {Entry("a.txt", "new a"), Entry("A.TXT", "other case")}, kMethodBzip2);
  EXPECT_TRUE(ExtractArchive(Archive(), Unpack()).succeeded);
#ifdef _WIN32
  // One file to the file system: the later entry's content under the name that was there.
  const std::map<std::string, std::string> expected = {{"a.txt", "other case"}, {"keep.txt", "not in the archive"}};
#else
  // A case-sensitive file system keeps both files. Since Snapshot lists every file, the map also
  // shows that no backup is left.
  const std::map<std::string, std::string> expected = {
      {"a.txt", "new a"}, {"A.TXT", "other case"}, {"keep.txt", "not in the archive"}};
#endif
  EXPECT_EQ(Snapshot(Unpack()), expected);
}

// Every name that must not be written: the replaced file before it is put back, nothing lands
// outside the unpack folder, and no backup or temporary file is left.
TEST_F(ArchiveReaderTest, UnsafeNamesFailAndRestore) {
  const std::vector<std::string> names = {"../x",
                                          "/etc/x",
                                          "C:\\x",
                                          "c:x",
                                          "\\\\server\\share\\x",
                                          "//server/share/x",
                                          "a/../../x",
                                          "a\\..\\..\\x",
                                          "..",
                                          ".. ",
                                          "a/...",
                                          "",
                                          "a/",
                                          "a\\",
                                          "x~.wupdbkp",
                                          "X~.WUPDBKP",
                                          "x:stream",
                                          std::string("a\x01", 2),
                                          "."};
  // The empty outside folder lies inside Work, so a write that escapes the unpack folder shows up
  // in the snapshot.
  const fs::path outside = Work() / "outside";
  fs::create_directories(outside);
  for (const std::string& name : names) {
    fs::remove_all(Unpack());
    WriteFile(Unpack() / "keep.txt", "old keep");
    // keep.txt comes first, so its backup already exists when the bad name is reached, and the
    // failure has to put it back.
    WriteArchive(Archive(), {Entry("keep.txt", "new keep"), Entry(name, "evil")}, kMethodZlib);
    const auto before = Snapshot(Work());
    const TExtractResult result = ExtractArchive(Archive(), Unpack());
    EXPECT_FALSE(result.succeeded) << name;
    // Refused names fail without any OnMessage text.
    EXPECT_EQ(result.messages, kNoMessages) << name;
    EXPECT_EQ(Snapshot(Work()), before) << name;
  }
}

TEST_F(ArchiveReaderTest, SymbolicLinksInsideTheUnpackFolderCannotLeadOutside) {
  const fs::path outside = Work() / "outside";
  WriteFile(outside / "target.txt", "outside file");
  WriteFile(Unpack() / "keep.txt", "old keep");
  std::error_code error;
  fs::create_directory_symlink(outside, Unpack() / "linkdir", error);
  if (!error) fs::create_symlink(outside / "target.txt", Unpack() / "linkfile.txt", error);
  // Where links cannot be made, for example without the right to create them, the test is skipped
  // rather than failed.
  if (error) GTEST_SKIP() << "this system makes no symbolic links here: " << error.message();
  // Each name reaches the outside folder only through a link. Snapshot does not follow links, so
  // the outside folder is compared directly.
  for (const std::string name : {"linkdir\\new.txt", "linkdir/target.txt", "linkfile.txt"}) {
    WriteArchive(Archive(), {Entry("keep.txt", "new keep"), Entry(name, "evil")}, kMethodStored);
    const auto before = Snapshot(Work());
    EXPECT_FALSE(ExtractArchive(Archive(), Unpack()).succeeded) << name;
    EXPECT_EQ(Snapshot(Work()), before) << name;
    EXPECT_EQ(ReadFile(outside / "target.txt"), "outside file");
  }
}

TEST_F(ArchiveReaderTest, OversizedEntriesFailBeforeAnythingIsAllocated) {
  // A zlib bomb: 64 MiB of zeros in a small archive, against a limit of 1 MiB.
  TPackEntry bomb{"bomb.bin", std::vector<uint8_t>(64 << 20, 0), 43997.5, {}, {}};
  WriteArchive(Archive(), {Entry("keep.txt", "new keep"), bomb}, kMethodZlib);
  ASSERT_LT(fs::file_size(Archive()), 200000u);
  WriteFile(Unpack() / "keep.txt", "old keep");
  const auto before = Snapshot(Work());
  // set_up lowers MaxEntrySize to 1 MiB, so the bomb must be refused and keep.txt restored.
  EXPECT_FALSE(ExtractArchive(Archive(), Unpack(), [](TArchiveReader& r) { r.MaxEntrySize = 1 << 20; }).succeeded);
  EXPECT_EQ(Snapshot(Work()), before);

  // Declared sizes beyond the default limit or beyond what a stored data area holds.
  for (uint32_t size : {0xFFFFFFFFu, 0x40000001u, 1000u}) {
    for (uint8_t method : {kMethodStored, kMethodZlib, kMethodBzip2, kMethodLzma}) {
      TPackEntry entry = Entry("big.bin", "small");
      entry.declared_size = size;
      if (size == 1000u && method != kMethodStored) continue;  // compressed: only the stream's end shows it
      WriteArchive(Archive(), {Entry("keep.txt", "new keep"), entry}, method);
      EXPECT_FALSE(ExtractArchive(Archive(), Unpack()).succeeded) << size << " method " << int(method);
      EXPECT_EQ(Snapshot(Work()), before) << size << " method " << int(method);
    }
  }
}

TEST_F(ArchiveReaderTest, DataAreaEndingEarlyFailsEveryMethod) {
  for (uint8_t method : {kMethodStored, kMethodZlib, kMethodBzip2, kMethodLzma}) {
    TPackEntry entry = Entry("b.txt", "12345");
    // One byte more is declared than the five the data holds, so reading runs out partway through
    // the entry.
    entry.declared_size = 6;
    WriteArchive(Archive(), {Entry("a.txt", "A"), entry}, method);
    fs::remove_all(Unpack());
    // a.txt is replaced first and must be restored from its backup after b.txt fails.
    WriteFile(Unpack() / "a.txt", "old a");
    EXPECT_FALSE(ExtractArchive(Archive(), Unpack()).succeeded) << int(method);
    EXPECT_EQ(ReadFile(Unpack() / "a.txt"), "old a");
    EXPECT_FALSE(fs::exists(Unpack() / "b.txt")) << "a failed entry writes nothing";
  }
}

// Cases where putting the backups back as written would lose a user's file.
TEST_F(ArchiveReaderTest, FailedExtractionsNeverLoseAnExistingFile) {
  TPackEntry bad_crc = Entry("last.txt", "x");
  bad_crc.declared_crc = 1;
  struct TCase {
    const char* what;
    std::vector<TPackEntry> entries;
  };
  const std::vector<TCase> cases = {
      {"same name twice", {Entry("a.txt", "first"), Entry("a.txt", "second"), bad_crc}},
      {"an entry named like another entry's backup", {Entry("a.txt", "new"), Entry("a.txt~.wupdbkp", "fake")}},
      {"a file entry whose target is a folder", {Entry("a.txt", "new"), Entry("folder", "file now")}},
      {"a file below a file", {Entry("a.txt", "new"), Entry("a.txt\\inner", "x")}},
      {"the backup name is already taken", {Entry("a.txt", "new"), Entry("taken.txt", "new")}},
  };
  for (const TCase& c : cases) {
    fs::remove_all(Unpack());
    WriteFile(Unpack() / "a.txt", "old a");
    WriteFile(Unpack() / "folder" / "inside.txt", "inside");
    WriteFile(Unpack() / "taken.txt", "old taken");
    WriteFile(Unpack() / "taken.txt~.wupdbkp", "the user's own file");
    // Only Unpack is compared, because these cases concern restoring files already there.
    const auto before = Snapshot(Unpack());
    WriteArchive(Archive(), c.entries, kMethodZlib);
    EXPECT_FALSE(ExtractArchive(Archive(), Unpack()).succeeded) << c.what;
    EXPECT_EQ(Snapshot(Unpack()), before) << c.what;
  }
}

TEST_F(ArchiveReaderTest, SameNameTwiceKeepsTheLastContentAndNoBackup) {
  WriteFile(Unpack() / "a.txt", "old");
  WriteArchive(Archive(), {Entry("a.txt", "first"), Entry("a.txt", "second")}, kMethodLzma);
  EXPECT_TRUE(ExtractArchive(Archive(), Unpack()).succeeded);
  // The second write of a.txt must not leave a backup of the first, and the old content is gone
  // after success.
  EXPECT_EQ(Snapshot(Unpack()), (std::map<std::string, std::string>{{"a.txt", "second"}}));
}

TEST_F(ArchiveReaderTest, DeeplyNestedFoldersEndCleanly) {
  std::string name;
  // 1500 levels of "d\" plus "file.txt" give a name of 3008 characters.
  for (int i = 0; i < 1500; ++i) name += "d\\";
  name += "file.txt";
  WriteFile(Unpack() / "a.txt", "old a");
  WriteArchive(Archive(), {Entry("a.txt", "new a"), Entry(name, "deep"), Entry("z.txt", "z")}, kMethodZlib);
  const fs::path cwd = fs::current_path();
  const TExtractResult result = ExtractArchive(Archive(), Unpack());
  // Extraction may change the working folder along the way, but the test requires the same working
  // folder afterwards.
  EXPECT_EQ(fs::current_path(), cwd) << "the working folder is given back";
  // Either outcome is accepted here; what matters is that a.txt matches it and no backup is left.
  EXPECT_EQ(ReadFile(Unpack() / "a.txt"), result.succeeded ? "new a" : "old a");
  EXPECT_FALSE(fs::exists(Unpack() / "a.txt~.wupdbkp"));
  if (result.succeeded) {
    EXPECT_EQ(ReadFile(Unpack() / "z.txt"), "z");
  }
#ifdef _WIN32
  // Longer than Windows' file functions take: refused before any of its folders is made.
  EXPECT_FALSE(result.succeeded);
  EXPECT_FALSE(fs::exists(Unpack() / "d"));
#endif
}

#ifdef _WIN32
TEST_F(ArchiveReaderTest, PathsAtWindowsLengthLimit) {
  // The unpack folder's own length decides how long a name may be: fill up to the limit exactly.
  const size_t base = Unpack().native().size() + 1;  // with the separator
  struct TCase {
    size_t file_length;  // of the file's name below the unpack folder
    bool fits;
  };
  // The first length fits the limit exactly, and one more character must be refused.
  for (const TCase c : {TCase{259 - 9 - base, true}, TCase{259 - 9 - base + 1, false}}) {
    const std::string name(c.file_length, 'f');
    WriteArchive(Archive(), {Entry(name, "x")}, kMethodStored);
    EXPECT_EQ(ExtractArchive(Archive(), Unpack()).succeeded, c.fits) << c.file_length;
  }
}
#endif

// A backup that cannot be deleted after success (here: made immutable, or its folder read-only
// for a user without the right to override that; on Windows held open as a running program file
// is) lands in the leftover list.
TEST_F(ArchiveReaderTest, BackupThatCannotBeDeletedIsListedAsLeftover) {
  WriteFile(Unpack() / "new.txt", "old new");
  WriteFile(Unpack() / "bin" / "program.exe", "old program");
  WriteArchive(Archive(), {Entry("new.txt", "new"), Entry("bin\\program.exe", "new program")}, kMethodStored);
  const fs::path leftover = sandbox.Root() / "001_plorvane_pro.update";
  // The backup of program.exe, which the hook below makes impossible to delete.
  const fs::path backup = Unpack() / "bin" / "program.exe~.wupdbkp";
  bool locked = false;
#ifdef _WIN32
  std::FILE* held = nullptr;
#endif
  const auto lock_backup = [&](TArchiveReader& reader) {
    // OnProgress fires for each file; the lock is applied once, while bin\program.exe is current.
    if (locked || reader.CurFile() != "bin\\program.exe") return;
#ifdef _WIN32
    // Open without leave to delete, as Windows holds a running program's file.
    held = OpenFile(backup.string(), "rb");
    locked = held != nullptr;
#else
    // Ordinary users are stopped by a read-only folder. root ignores mode bits, so for root the
    // backup is made immutable instead.
    if (geteuid() != 0) {
      locked = chmod((Unpack() / "bin").c_str(), 0555) == 0;
      return;
    }
    const int fd = open(backup.c_str(), O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      locked = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) close(fd);
#endif
  };
  const TExtractResult result = ExtractArchive(Archive(), Unpack(), [&](TArchiveReader& reader) {
    reader.LeftoverListFile = leftover.string();
    reader.OnProgress = lock_backup;
  });
  // If no lock could be applied, there is nothing to test.
  if (!locked) GTEST_SKIP() << "this file system cannot protect a file against deletion";
    // Unlock before checking, so the sandbox can be removed whatever happens.
#ifdef _WIN32
  std::fclose(held);
#else
  // Restores the folder's mode and clears the immutable flag before any check, so the sandbox
  // destructor can remove everything.
  chmod((Unpack() / "bin").c_str(), 0755);
  const int fd = open(backup.c_str(), O_RDONLY);
  int flags = 0;
  if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
    flags &= ~FS_IMMUTABLE_FL;
    ioctl(fd, FS_IOC_SETFLAGS, &flags);
  }
  if (fd >= 0) close(fd);
#endif

  EXPECT_TRUE(result.succeeded);
  EXPECT_EQ(ReadFile(Unpack() / "bin" / "program.exe"), "new program");
  // The backup stays with the old content, since it could not be deleted.
  EXPECT_EQ(ReadFile(backup), "old program");
  EXPECT_FALSE(fs::exists(Unpack() / "new.txt~.wupdbkp"));
  // The leftover list is an INI file whose FILES section holds exactly one key, file1, with the
  // backup's full path.
  EXPECT_EQ(TIniFile(leftover.string()).ReadString("FILES", "file1", ""), backup.string());
  EXPECT_EQ(TIniFile(leftover.string()).ReadSection("FILES"), std::vector<std::string>{"file1"});
}

TEST_F(ArchiveReaderTest, FileTimesComeFromFileDateAtTwoSecondPrecision) {
  std::tm local{};
  local.tm_year = 2020 - 1900;
  local.tm_mon = 5;
  local.tm_mday = 15;
  local.tm_hour = 12;
  local.tm_min = 34;
  local.tm_sec = 57;
  // -1 lets mktime decide whether daylight saving time applies.
  local.tm_isdst = -1;
  const std::time_t moment = std::mktime(&local);
  TPackEntry dated = Entry("dated.txt", "d");
  // The time is 57 seconds past the minute. Two-second precision turns that into 56, which is
  // moment - 1 for both modification and access time.
  dated.date = TimeToFileDate(moment);
  TPackEntry old = Entry("old.txt", "o");
  // Where the date cannot be set, the file keeps the time of extraction. The check allows two
  // seconds of slack against start.
  old.date = 1000;  // 1902: DOS date-times cannot hold it
  WriteArchive(Archive(), {dated, old}, kMethodStored);
  const std::time_t start = std::time(nullptr);
  ASSERT_TRUE(ExtractArchive(Archive(), Unpack()).succeeded);
  // The modification and access times of a file; -1 when it cannot be looked at.
  const auto times = [](const fs::path& path) -> std::pair<std::time_t, std::time_t> {
#ifdef _WIN32
    struct _stat64 info {};
    if (_wstat64(path.c_str(), &info) != 0) return {-1, -1};
#else
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return {-1, -1};
#endif
    return {info.st_mtime, info.st_atime};
  };
  EXPECT_EQ(times(Unpack() / "dated.txt"), std::make_pair(moment - 1, moment - 1));
  EXPECT_GE(times(Unpack() / "old.txt").first, start - 2);
}

TEST(FileDate, RangeOfDosDateTimes) {
  // 29221.0 is the lowest value accepted and anything below it is refused, however close. 75971.0
  // is already out of range, and NaN is refused.
  EXPECT_FALSE(FileDateToTime(29220.99).has_value()) << "1979-12-31";
  EXPECT_TRUE(FileDateToTime(29221.0).has_value()) << "1980-01-01";
  EXPECT_FALSE(FileDateToTime(75971.0).has_value()) << "2108-01-01";
  EXPECT_FALSE(FileDateToTime(std::numeric_limits<double>::quiet_NaN()).has_value());
}

}  // namespace
}  // namespace plorvane::update::test
