/*
 * Checks TIniFile against profile-file rules. On reading, it must handle a byte-order mark, CR LF
 * or LF line ends, spaces around keys and values, quoted values, and section and key names in any
 * case. On writing, it must produce CR LF lines with a blank line after each section. Each test
 * gets a fresh folder from the fixture's constructor and loses it in the destructor. Text reads
 * the file's raw bytes so the exact layout can be compared.
 */
#include "common/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_paths.h"

namespace plorvane {
namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
 protected:
  IniFileTest() {
    folder = test::UniqueTemporaryFolder("plorvane-ini");
    path = (folder / "state.ini").string();
  }
  ~IniFileTest() override { fs::remove_all(folder); }

  std::string Text() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder;
  std::string path;
};

TEST_F(IniFileTest, ReadsWithProfileRules) {
  // The first line carries a byte-order mark before a comment; the url value holds '=' inside
  // quotes, so only the first '=' splits key from value and the quotes are dropped.
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF; comment\r\n"
                                           "[Update]\r\n"
                                           "  NewVersion = 1.2.0  \r\n"
                                           "url=\"https://example.org/a=b\"\n"
                                           "[Other]\n"
                                           "newversion=other\n";
  const TIniFile ini(path);
  struct TCase {
    const char* section;
    const char* key;
    const char* expected;
  };
  for (const TCase& c : std::vector<TCase>{{"update", "newversion", "1.2.0"},
                                           {"UPDATE", "URL", "https://example.org/a=b"},
                                           {"Other", "NewVersion", "other"},
                                           {"Update", "missing", "default"},
                                           {"Missing", "newversion", "default"}}) {
    EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
  }
  // Names come back in their stored case and file order, whatever case the query used.
  EXPECT_EQ(ini.ReadSection("update"), (std::vector<std::string>{"NewVersion", "url"}));
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Update", "Other"}));
  // A file that does not exist reads as empty and gives the default.
  EXPECT_EQ(TIniFile(path + ".none").ReadString("a", "b", "x"), "x");
}

TEST_F(IniFileTest, WritesCreateReplaceAndErase) {
  TIniFile ini(path);
  ini.WriteString("FILES", "file0", "/a/b~.wupdbkp");
  ini.WriteString("FILES", "file1", "/c");
  // Matches the existing section and key without regard to case: the value changes, but the stored
  // spellings FILES and file0 stay.
  ini.WriteString("files", "FILE0", "/d");
  ini.WriteInteger("State", "Count", 3);
  EXPECT_EQ(Text(), "[FILES]\r\nfile0=/d\r\nfile1=/c\r\n\r\n[State]\r\nCount=3\r\n");
  EXPECT_EQ(ini.ReadInteger("state", "count", 0), 3);
  // The value /d is not a number, so the default -1 comes back.
  EXPECT_EQ(ini.ReadInteger("FILES", "file0", -1), -1);
  ini.DeleteKey("FILES", "file1");
  ini.EraseSection("State");
  EXPECT_EQ(Text(), "[FILES]\r\nfile0=/d\r\n\r\n");
  EXPECT_TRUE(ini.ValueExists("files", "file0"));
  EXPECT_FALSE(ini.SectionExists("State"));
  // A single entry means the writes left no temporary file beside state.ini.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(IniFileTest, WriteIntoAMissingFolderThrows) {
  TIniFile ini((folder / "missing" / "x.ini").string());
  EXPECT_ANY_THROW(ini.WriteString("a", "b", "c"));
}

}  // namespace
}  // namespace plorvane
