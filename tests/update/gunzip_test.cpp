// Decoding gzip bodies: header fields, wrong headers, corrupt data and decoding bombs.

#include "update/gunzip.h"

#include <gtest/gtest.h>

#include <cstring>

#include "update/archive_test_support.h"
#include "update/gzip_test_support.h"

namespace plorvane::update::test {
namespace {

std::string Gunzip(const std::string& body, uint64_t max_output = kDefaultMaxDecodedSize,
                   size_t buffer_size = kGunzipMinBufferSize) {
  size_t at = 0;
  std::string out;
  GunzipStream(
      [&](void* buffer, size_t count) {
        const size_t n = std::min(count, body.size() - at);
        std::memcpy(buffer, body.data() + at, n);
        at += n;
        return n;
      },
      [&](const void* data, size_t count) { out.append(static_cast<const char*>(data), count); }, buffer_size,
      max_output);
  return out;
}

std::string Message(const std::string& body, uint64_t max_output = kDefaultMaxDecodedSize) {
  try {
    Gunzip(body, max_output);
  } catch (const EGunzipError& e) {
    return e.what();
  }
  return "decoded";
}

TEST(Gunzip, EveryOptionalHeaderFieldIsSkipped) {
  std::string data;
  for (int i = 0; i < 20000; ++i) data += "line " + std::to_string(i) + "\n";
  const TGzipHeader headers[] = {
      {},
      {"", "update.inf", "", false},
      {"", "update.inf", "made for the test", false},
      {std::string(300, 'x'), "name", "comment", true},
  };
  for (const TGzipHeader& header : headers) EXPECT_EQ(Gunzip(GzipMember(data, header)), data);
  EXPECT_EQ(Gunzip(GzipMember("")), "");
  EXPECT_EQ(Gunzip(GzipMember(data), kDefaultMaxDecodedSize, kGunzipBufferSize), data);
}

TEST(Gunzip, BadBodiesFailWithAMessage) {
  const std::string good = GzipMember(std::string(5000, 'a') + "tail");
  std::string corrupt = good;
  corrupt[10] = '\xFF';  // a reserved deflate block type
  struct TCase {
    std::string body;
    std::string message;
  } cases[] = {
      {"<html>not gzip</html>", "not gzip data"},
      {std::string("\x1F\x8B\x07\0\0\0\0\0\0\x03", 10) + "x", "unknown compression method 7"},
      {good.substr(0, 6), "ends inside its header"},
      {std::string("\x1F\x8B\x08\x08\0\0\0\0\0\x03name-without-end", 26), "ends inside its header"},
      {corrupt, "zLib decompression error -3: "},
      {good.substr(0, good.size() / 2), "ends early"},
      {"", "ends inside its header"},
  };
  for (const TCase& c : cases) EXPECT_NE(Message(c.body).find(c.message), std::string::npos) << Message(c.body);
}

TEST(Gunzip, ABombStopsAtTheLimit) {
  const std::string bomb = GzipMember(std::string(50 << 20, '\0'));
  EXPECT_LT(bomb.size(), 100000u);
  EXPECT_EQ(Message(bomb, 1 << 20), "The gzip body decodes to more than 1048576 bytes");
  EXPECT_EQ(Gunzip(bomb, 50 << 20).size(), size_t{50} << 20);
}

TEST(Gunzip, FileIsReplacedOnlyBySuccess) {
  TSandbox sandbox;
  const fs::path in = sandbox.Root() / "body.gz";
  const fs::path out = sandbox.Root() / "body";
  WriteFile(in, GzipMember("fresh contents", {"", "body", "", false}));
  WriteFile(out, "old contents");
  GunzipFile(in.string(), out.string());
  EXPECT_EQ(ReadFile(out), "fresh contents");

  WriteFile(in, GzipMember("fresh contents").substr(0, 14));
  EXPECT_THROW(GunzipFile(in.string(), out.string()), EGunzipError);
  EXPECT_EQ(ReadFile(out), "fresh contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(sandbox.Root()), fs::directory_iterator()), 2)
      << "no temporary file is left";
  EXPECT_THROW(GunzipFile((sandbox.Root() / "missing").string(), out.string()), EGunzipError);
}

}  // namespace
}  // namespace plorvane::update::test
