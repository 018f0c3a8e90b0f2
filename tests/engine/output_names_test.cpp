#include "engine/output_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/paths.h"

namespace plorvane {
namespace {

TEST(OutputNames, BaseNameBesideSourceOrInOutputFolder) {
  struct Case {
    const char* file;
    const char* defPath;
    std::string base;
  };
  const std::string sep(1, kPathDelimiter);  // added to an output folder without one
  const Case cases[] = {
      {"/pics/logo.png", "", "/pics/logo"},
      {"/pics/my.photo.png", "", "/pics/my.photo"},
      {"/pics/archive.tar.png", "/out", "/out" + sep + "archive.tar"},
      {"/pics/logo.png", "/out/", "/out/logo"},
      {"/other/dir/logo.png", "/out", "/out" + sep + "logo"},
      {"/pics/noext", "", "/pics/noext"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetBaseName(c.file, c.defPath), c.base) << c.file << " " << c.defPath;
}

TEST(OutputNames, SizeDepthTags) {
  EXPECT_EQ(GetSizeDepthTag(32, 32, dp8bit), "32x32x256");
  EXPECT_EQ(GetSizeDepthTag(48, 48, dp24bit), "48x48x24b");
  EXPECT_EQ(GetSizeDepthTag(16, 16, dp4bit), "16x16x16");
  EXPECT_EQ(GetSizeDepthTag(16, 16, dp1bit), "16x16x2");
  EXPECT_EQ(GetSizeDepthTag(100, 50, dpGray), "100x50xgrayscale");
  EXPECT_EQ(GetSizeDepthTag(255, 255, dp32bit), "255x255x32b");
}

TEST(OutputNames, UniqueNamesCountUpBeforeTheExtension) {
  std::set<std::string> existing;
  const auto exists = [&](const std::string& name) { return existing.count(name) > 0; };
  EXPECT_EQ(MakeUniqueFileName("/out/logo.ico", exists), "/out/logo.ico");
  existing.insert("/out/logo.ico");
  EXPECT_EQ(MakeUniqueFileName("/out/logo.ico", exists), "/out/logo (1).ico");
  existing.insert("/out/logo (1).ico");
  EXPECT_EQ(MakeUniqueFileName("/out/logo.ico", exists), "/out/logo (2).ico");
  existing.insert("/out/logo_48x48x24b.ico");
  EXPECT_EQ(MakeUniqueFileName("/out/logo_48x48x24b.ico", exists), "/out/logo_48x48x24b (1).ico");
}

}  // namespace
// Sources share a group only where one's names could be the other's: the same base, or a base
// that begins the other followed by "_" or " " (the other's names could be a tag or a number of
// its own), letter case aside; groups are numbered in list order and carried through.
TEST(OutputNames, GroupsJoinOnlySourcesWhoseNamesCanMeet) {
  const struct {
    std::vector<std::string> Bases;
    std::vector<size_t> Groups;
  } kCases[] = {
      {{}, {}},
      {{"out/photo_4000_00", "out/photo_4000_01", "out/photo_1920_00"}, {0, 1, 2}},
      {{"out/a", "out/b", "out/A"}, {0, 1, 0}},
      {{"out/a_16x16x2", "out/b", "out/a"}, {0, 1, 0}},
      {{"out/a (1)", "out/a"}, {0, 0}},
      {{"out/ab", "out/a"}, {0, 1}},
      {{"out/a-b", "out/a.b", "out/a"}, {0, 1, 2}},
      {{"x/a", "y/a"}, {0, 1}},
      // Carried through: "a" meets "a_b" and "a_c", which cannot meet each other.
      {{"out/a_b", "out/a_c", "out/z", "out/a"}, {0, 0, 1, 0}},
      {{"out/a_b_c", "out/a_b", "out/q", "out/a"}, {0, 0, 1, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Bases.size() << " bases, first " << (c.Bases.empty() ? "" : c.Bases[0]));
    EXPECT_EQ(GroupsOfMeetingNames(c.Bases), c.Groups);
  }
}

}  // namespace plorvane
