#include "engine/output_names.h"

#include <gtest/gtest.h>

#include <set>

namespace plorvane {
namespace {

TEST(OutputNames, BaseNameBesideSourceOrInOutputFolder) {
  struct Case {
    const char* file;
    const char* defPath;
    const char* base;
  };
  const Case cases[] = {
      {"/pics/logo.png", "", "/pics/logo"},
      {"/pics/my.photo.png", "", "/pics/my.photo"},
      {"/pics/archive.tar.png", "/out", "/out/archive.tar"},
      {"/pics/logo.png", "/out/", "/out/logo"},
      {"/other/dir/logo.png", "/out", "/out/logo"},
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
}  // namespace plorvane
