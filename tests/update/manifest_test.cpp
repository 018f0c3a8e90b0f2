// The release rules of the update check, the manifest reader, the address rules and the state
// table of a downloaded update.

#include "update/manifest.h"

#include "update/archive_test_support.h"

namespace plorvane::update::test {
namespace {

// Each case gives an offered string, the installed release, the expected parse and whether the
// offer counts as newer. By these cases, three parts, five parts or an empty string fail to parse,
// and a trailing dot is accepted. An empty, non-numeric or negative part reads as 65535. A number
// that is too large also reads as 65535, while 70000 reads as 4464 (70000 − 65536).
TEST(Manifest, ReleaseNumbersAndComparisons) {
  struct TCase {
    std::string offered;
    TVersionParts installed;
    std::optional<TVersionParts> parsed;
    bool newer;
  } cases[] = {
      {"2.0.0.0", {1, 9, 99, 99}, TVersionParts{2, 0, 0, 0}, true},
      {"2.0.0.0", {2, 0, 0, 0}, TVersionParts{2, 0, 0, 0}, false},
      {"2.0.0.0", {2, 0, 0, 1}, TVersionParts{2, 0, 0, 0}, false},
      {"1.2.3", {0, 0, 0, 0}, std::nullopt, false},
      {"1.2.3.4.5", {0, 0, 0, 0}, std::nullopt, false},
      {"1.2.3.4.", {1, 2, 3, 3}, TVersionParts{1, 2, 3, 4}, true},
      {"1..3.4", {1, 9, 0, 0}, TVersionParts{1, 65535, 3, 4}, true},
      {"1.70000.0.0", {1, 4463, 0, 0}, TVersionParts{1, 4464, 0, 0}, true},
      {"1.x.0.0", {1, 65534, 0, 0}, TVersionParts{1, 65535, 0, 0}, true},
      {"-1.0.0.0", {65534, 0, 0, 0}, TVersionParts{65535, 0, 0, 0}, true},
      {"99999999999.0.0.0", {0, 0, 0, 0}, TVersionParts{65535, 0, 0, 0}, true},
      {"1.2.3.4", {0, 0, 0, 0}, TVersionParts{1, 2, 3, 4}, true},
      {"", {0, 0, 0, 0}, std::nullopt, false},
      {"....", {0, 0, 0, 0}, TVersionParts{65535, 65535, 65535, 65535}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.offered);
    EXPECT_EQ(ParseReleaseNumber(c.offered), c.parsed);
    const TManifest manifest{c.offered, "", "https://updates.example/plorvane_pro.dat"};
    const TCheckResult result = EvaluateManifest(manifest, c.installed);
    // An update is found only when the offered release parses and is above the installed one;
    // otherwise the address and the release parts stay empty.
    EXPECT_EQ(result.Found, c.newer);
    EXPECT_EQ(result.UpdateURL, c.newer ? manifest.updateurl : "");
    EXPECT_EQ(result.NewVersionParts, c.newer ? *c.parsed : TVersionParts{});
  }
  // Each 32-bit word yields two parts, high 16 bits first: 0x00020003 gives 2 and 3.
  EXPECT_EQ(VersionPartsFromFileVersion(0x00020003, 0x00040005), (TVersionParts{2, 3, 4, 5}));
}

TEST(Manifest, MissingKeysAndForeignSchemesFindNothing) {
  const TVersionParts installed{1, 0, 0, 0};
  // A missing address or a missing release finds nothing.
  EXPECT_FALSE(EvaluateManifest({"2.0.0.0", "", ""}, installed).Found);
  EXPECT_FALSE(EvaluateManifest({"", "", "https://updates.example/a.dat"}, installed).Found);
  for (const std::string url : {"file:///etc/passwd", "ftp://updates.example/a.dat", "javascript:alert(1)"}) {
    const TCheckResult result = EvaluateManifest({"2.0.0.0", "", url}, installed);
    EXPECT_FALSE(result.Found) << url;
    EXPECT_NE(result.Refusal.English().find("only http and https"), std::string::npos) << result.Refusal;
  }
  // The scheme is matched without regard to case.
  EXPECT_TRUE(EvaluateManifest({"2.0.0.0", "", "HTTPS://updates.example/a.dat"}, installed).Found);
}

// By these cases, https always passes, and plain http passes only when allowed or when the host is
// a loopback one (any 127 address, localhost or ::1). A loopback address at the start of a longer
// name, as user info before @, or in the path does not count. Other schemes and addresses without
// a host are refused even when plain http is allowed.
TEST(Manifest, AddressRules) {
  struct TCase {
    std::string url;
    bool allow_plain;
    bool allowed;
  } cases[] = {
      {"https://updates.example/update.inf", false, true},
      {"http://updates.example/update.inf", false, false},
      {"http://updates.example/update.inf", true, true},
      {"http://127.0.0.1:8080/update.inf", false, true},
      {"http://127.1.2.3/update.inf", false, true},
      {"http://localhost/update.inf", false, true},
      {"http://[::1]:80/update.inf", false, true},
      {"http://127.0.0.1.evil.example/update.inf", false, false},
      {"http://127.0.0.1@evil.example/update.inf", false, false},
      {"http://evil.example/127.0.0.1", false, false},
      {"ftp://127.0.0.1/update.inf", true, false},
      {"https://", false, false},
      {"update.inf", true, false},
  };
  // RefuseAddress returns a reason when it refuses, so an empty result means the address is
  // allowed.
  for (const TCase& c : cases) EXPECT_EQ(!RefuseAddress(c.url, c.allow_plain).has_value(), c.allowed) << c.url;
}

TEST(Manifest, ReaderTrimsAndIgnoresCase) {
  TSandbox sandbox;
  const fs::path path = sandbox.Root() / "manifest.update";
  // Sections other than [update] are skipped, section and key names match in any case, and values
  // lose the spaces, tabs and control bytes around them.
  WriteFile(path,
            "; comment\r\n[other]\r\nnewversion=9.9.9.9\r\n[UPDATE]\r\nNewVersion =  2.0.0.0\t\r\n"
            "LOCALVERSION= plorvane \x01\r\nupdateURL=\thttps://updates.example/a.dat \r\n");
  const TManifest manifest = ReadManifest(path.string());
  EXPECT_EQ(manifest.newversion, "2.0.0.0");
  EXPECT_EQ(manifest.localversion, "plorvane");
  EXPECT_EQ(manifest.updateurl, "https://updates.example/a.dat");

  // A megabyte on one line is not read at all.
  WriteFile(path, "[update]\r\nnewversion=2.0.0.0\r\nupdateurl=https://updates.example/" + std::string(1 << 20, 'a'));
  // The earlier, valid newversion line is dropped too, so the whole file is refused rather than
  // read up to the long line.
  const TManifest big = ReadManifest(path.string());
  EXPECT_TRUE(big.newversion.empty() && big.updateurl.empty());
  // A missing file reads as an empty manifest rather than an error.
  EXPECT_TRUE(ReadManifest((sandbox.Root() / "missing").string()).newversion.empty());
}

// With no archive there is nothing to do, whatever the state says. An archive without a state
// file, or with ready=1 and installed=0, is installed. installed=1 means only cleaning up, and any
// other pair of values is Stuck.
TEST(Manifest, StateTable) {
  struct TCase {
    bool archive;
    bool state;
    std::string ready;
    std::string installed;
    TPendingUpdate expected;
  } cases[] = {
      {false, true, "1", "0", TPendingUpdate::None},   {false, false, "", "", TPendingUpdate::None},
      {true, false, "", "", TPendingUpdate::Install},  {true, true, "1", "0", TPendingUpdate::Install},
      {true, true, "1", "1", TPendingUpdate::CleanUp}, {true, true, "na", "na", TPendingUpdate::Stuck},
      {true, true, "0", "0", TPendingUpdate::Stuck},   {true, true, "1", "na", TPendingUpdate::Stuck},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ClassifyPendingUpdate(c.archive, c.state, c.ready, c.installed), c.expected)
        << c.archive << c.state << c.ready << c.installed;
  }
}

}  // namespace
}  // namespace plorvane::update::test
