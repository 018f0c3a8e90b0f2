/*
 * Checks the string helpers for splitting, padding, case-insensitive comparison and trimming, and
 * the path helpers for trailing delimiters, extensions, file names and folders.
 */
#include <gtest/gtest.h>

#include "common/paths.h"
#include "common/strings.h"

namespace plorvane {
namespace {

TEST(Strings, SplitKeepsInnerEmptyPiecesButNoTrailingOne) {
  EXPECT_EQ(SplitString("a|b", '|'), (std::vector<std::string>{"a", "b"}));
  // Example: "a||b|" gives a, an empty piece and b; the empty piece after the last '|' is dropped,
  // just as "|" gives only the one before it.
  EXPECT_EQ(SplitString("a||b|", '|'), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitString("", '|'), std::vector<std::string>{});
  EXPECT_EQ(SplitString("|", '|'), std::vector<std::string>{""});
}

TEST(Strings, PadLeftAndCaseHelpers) {
  EXPECT_EQ(PadLeft("7", 3, '0'), "007");
  // Padding never cuts: a text longer than the width comes back unchanged.
  EXPECT_EQ(PadLeft("1234", 3, '0'), "1234");
  EXPECT_TRUE(EqualsIgnoreCase("PNG", "png"));
  EXPECT_FALSE(EqualsIgnoreCase("png", "pn"));
  EXPECT_EQ(Trim("  a b \r\n"), "a b");
}

TEST(Paths, TrailingDelimiterAndExtensions) {
  EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/out"), std::string("/out") + kPathDelimiter);
  // A path already ending in '/' is kept as it stands on every system.
  EXPECT_EQ(IncludeTrailingPathDelimiter("/out/"), "/out/");
  EXPECT_EQ(ExtractFileExt("/a.b/archive.tar.png"), ".png");
  // The dot in the folder name a.b does not count; only the file-name part is searched.
  EXPECT_EQ(ExtractFileExt("/a.b/noext"), "");
  EXPECT_EQ(ExtractFileName("/a/b/c.png"), "c.png");
  EXPECT_EQ(ExtractFilePath("/a/b/c.png"), "/a/b/");
  EXPECT_EQ(ChangeFileExtToNone("/a.b/my.photo.png"), "/a.b/my.photo");
}

}  // namespace
}  // namespace plorvane
