// plorvane-mkupdate run as a maintainer runs it.

#include <gtest/gtest.h>

#include "run_program.h"
#include "test_paths.h"
#include "update/archive_test_support.h"
#include "update/gzip_test_support.h"
#include "update/mkupdate_tool_support.h"

namespace plorvane::update::test {
namespace {

// For each method, packing and then extracting must give back the same tree, including an empty
// file and a subfolder. The extraction goes into a folder that already holds an older
// plorvane.exe, which must be replaced.
TEST(Mkupdate, PackAndExtractEveryMethod) {
  TSandbox sandbox;
  const fs::path source = sandbox.Root() / "release";
  WriteFile(source / "plorvane.exe", std::string(100000, 'p'));
  WriteFile(source / "empty.dat", "");
  WriteFile(source / "lang" / "english.lng", "LANGID=9\n");
  for (const std::string method : {"stored", "zlib", "bzip2", "lzma"}) {
    const fs::path archive = sandbox.Root() / (method + ".dat");
    const fs::path unpack = sandbox.Root() / ("out-" + method);
    WriteFile(unpack / "plorvane.exe", "old program");
    const TRun pack = RunTool("pack " + Quote(source) + " " + Quote(archive) + " --method " + method);
    ASSERT_EQ(pack.status, 0) << pack.output;
    const std::vector<uint8_t> bytes = ReadWholeFile(archive.string());
    ASSERT_GE(bytes.size(), 25u);
    // Byte 24 of the archive is expected to hold the method's code as MethodFromName gives it, and
    // bytes 8 to 15 are expected to be zero.
    EXPECT_EQ(bytes[24], *MethodFromName(method));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 8, bytes.begin() + 16), std::vector<uint8_t>(8, 0));
    const TRun extract = RunTool("extract " + Quote(archive) + " " + Quote(unpack));
    EXPECT_EQ(extract.status, 0) << extract.output;
    EXPECT_EQ(Snapshot(unpack), Snapshot(source)) << method;
  }
}

// Bytes that are not an archive end the tool with status 1 and the invalid-archive message.
TEST(Mkupdate, ExtractReportsAFailedExtraction) {
  TSandbox sandbox;
  WriteFile(sandbox.Root() / "bad.dat", "not an archive at all");
  const TRun run = RunTool("extract " + Quote(sandbox.Root() / "bad.dat") + " " + Quote(sandbox.Root() / "out"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(kMessageInvalidArchive), std::string::npos) << run.output;
}

TEST(Mkupdate, SignaturesCoverTheFileAndTheVersion) {
  TSandbox sandbox;
  const fs::path secret = sandbox.Root() / "maintainer.key";
  const fs::path public_key = sandbox.Root() / "maintainer.pub";
  const TRun keygen = RunTool("keygen --secret-key " + Quote(secret) + " --public-key " + Quote(public_key));
  ASSERT_EQ(keygen.status, 0) << keygen.output;
  const std::string public_hex = Trim(ReadFile(public_key));
  // The public key is printed and stored as 64 hex digits, that is, 32 bytes.
  EXPECT_EQ(public_hex.size(), 64u);
  EXPECT_EQ(Trim(keygen.output), public_hex) << "only the public key is printed";
#ifndef _WIN32  // Windows' access list of the file is checked by the file-name tests
  // Only the owner may read and write the secret key.
  EXPECT_EQ(fs::status(secret).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
#endif
  EXPECT_EQ(RunTool("keygen --secret-key " + Quote(secret) + " --public-key " + Quote(public_key)).status, 1)
      << "an existing secret key is never overwritten";

  const fs::path archive = sandbox.Root() / "plorvane_pro.dat";
  // The archive ends in "1": appended to the bytes, "2.1.0.1" would read as "12.1.0.1" for the
  // archive less its last byte.
  WriteFile(archive, "archive bytes 1");
  ASSERT_EQ(RunTool("sign " + Quote(archive) + " --version " + plorvane::test::ShellQuote(" 2.1.0.1 ") +
                    " --secret-key " + Quote(secret))
                .status,
            0);
  // A detached signature is 64 bytes.
  EXPECT_EQ(fs::file_size(archive.string() + ".sig"), 64u);
  struct TCase {
    const char* what;
    std::string arguments;
    int status;
  };
  // The public key may be given as a file or as hex. Without --version the file is checked as a
  // manifest, which must fail for an archive's signature.
  const std::vector<TCase> cases = {
      {"same version, key file", "--version 2.1.0.1 --public-key " + Quote(public_key), 0},
      {"same version, key as hex", "--version 2.1.0.1 --public-key " + public_hex, 0},
      {"other version", "--version 2.1.0.2 --public-key " + Quote(public_key), 1},
      {"no version: read as a manifest", "--public-key " + Quote(public_key), 1},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(RunTool("verify " + Quote(archive) + " " + c.arguments).status, c.status) << c.what;
  }
  const std::string signature = ReadFile(archive.string() + ".sig");
  const fs::path shorter = sandbox.Root() / "shorter.dat";
  WriteFile(shorter, "archive bytes ");
  WriteFile(shorter.string() + ".sig", signature);
  EXPECT_EQ(RunTool("verify " + Quote(shorter) + " --version 12.1.0.1 --public-key " + Quote(public_key)).status, 1)
      << "the archive less its last byte as release 12.1.0.1";
  // One changed byte is enough to make verification fail.
  WriteFile(archive, "archive bytes 2");
  EXPECT_EQ(RunTool("verify " + Quote(archive) + " --version 2.1.0.1 --public-key " + Quote(public_key)).status, 1)
      << "changed file";

  const fs::path manifest = sandbox.Root() / "manifest.ini";
  WriteFile(manifest, "[Update]\nnewversion=1.2.0\n");
  // A manifest is signed without --version and verifies the same way; with a version, verification
  // must fail, so the two kinds of signed message never match.
  ASSERT_EQ(RunTool("sign " + Quote(manifest) + " --secret-key " + Quote(secret)).status, 0);
  EXPECT_EQ(RunTool("verify " + Quote(manifest) + " --public-key " + Quote(public_key)).status, 0);
  EXPECT_EQ(RunTool("verify " + Quote(manifest) + " --version 1.2.0.0 --public-key " + Quote(public_key)).status, 1)
      << "a manifest's signature never passes for an archive's";
}

// --help succeeds. A missing or unknown command, a wrong argument count, an unknown method, an
// unknown option, or an option lacking its value each exit with status 2 and print exactly one
// line.
TEST(Mkupdate, UsageErrorsAreOneLineWithExitStatusTwo) {
  EXPECT_EQ(RunTool("--help").status, 0);
  for (const std::string arguments :
       {"", "unpack a b", "pack onlyone", "pack a b --method zip", "sign f --bogus x", "sign f --version"}) {
    const TRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
}

// check prints found=1 and the address when the manifest's release is above --installed, and
// found=0 when it is equal or older. A release of fewer than four numbers is refused with status
// 2.
TEST(Mkupdate, CheckTellsWhetherAManifestOffersAnUpdate) {
  TSandbox sandbox;
  const fs::path manifest = sandbox.Root() / "update.inf";
  WriteFile(manifest, "[Update]\r\nnewversion = 2.0.0.0\r\nupdateurl = https://updates.example/plorvane_pro.dat\r\n");
  struct TCase {
    std::string installed;
    int status;
    std::string output;
  } cases[] = {
      {"1.9.99.99", 0, "found=1 url=https://updates.example/plorvane_pro.dat\n"},
      {"2.0.0.0", 0, "found=0\n"},
      {"2.0.0.1", 0, "found=0\n"},
      {"2.0", 2, "four numbers"},
  };
  for (const TCase& c : cases) {
    const TRun run = RunTool("check " + Quote(manifest) + " --installed " + c.installed);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
  }
  // A file: address is refused: nothing is found, and the reason names the allowed schemes.
  WriteFile(manifest, "[update]\r\nnewversion=2.0.0.0\r\nupdateurl=file:///etc/passwd\r\n");
  const TRun refused = RunTool("check " + Quote(manifest) + " --installed 1.0.0.0");
  EXPECT_NE(refused.output.find("found=0"), std::string::npos) << refused.output;
  EXPECT_NE(refused.output.find("only http and https"), std::string::npos) << refused.output;
}

TEST(Mkupdate, GunzipDecodesOrFails) {
  TSandbox sandbox;
  const fs::path in = sandbox.Root() / "body.gz";
  const fs::path out = sandbox.Root() / "body";
  // The member carries a name, a comment and a header CRC, so gunzip must skip each of these
  // header fields.
  WriteFile(in, GzipMember("decoded text", {"", "body", "comment", true}));
  EXPECT_EQ(RunTool("gunzip " + Quote(in) + " " + Quote(out)).status, 0);
  EXPECT_EQ(ReadFile(out), "decoded text");
  WriteFile(in, "plain text");
  const TRun failed = RunTool("gunzip " + Quote(in) + " " + Quote(out));
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.output.find("not gzip data"), std::string::npos) << failed.output;
  // A failed decode leaves the earlier output file as it was.
  EXPECT_EQ(ReadFile(out), "decoded text");
}

}  // namespace
}  // namespace plorvane::update::test
