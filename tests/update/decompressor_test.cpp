/*
 * Tests the zlib, bzip2 and LZMA decompressors through the shared TCustomDecompressor interface,
 * and the TDecompressor wrapper for uncompressed data. Compressed input comes from TInput, which
 * hands out bytes through a read callback in bounded pieces and counts the calls. Streams are
 * built with CompressStream from deterministic sample data. Failures are checked by the exact
 * ECompressError text that MessageOf captures. Separate tests cover bzip2's reserved memory region
 * and LZMA's header checks and memory reuse.
 */
#include "update/decompressor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

#include "update/bzip2_decompressor.h"
#include "update/lzma_decompressor.h"
#include "update/mkupdate/archive_writer.h"
#include "update/zlib_decompressor.h"

namespace plorvane::update {
namespace {

// Compressed input handed out in reads of at most `step` bytes.
struct TInput {
  std::vector<uint8_t> bytes;
  // `position` advances with each read. Tests reset it to 0 to replay the stream after Reset.
  size_t position = 0;
  size_t step = SIZE_MAX;
  size_t reads = 0;

  TReadCallback Callback() {
    return [this](void* buffer, size_t count) {
      ++reads;
      // Gives at most the request, at most `step`, and at most what remains. At the end of the
      // bytes it returns 0, and the call still counts in `reads`.
      const size_t n = std::min({count, step, bytes.size() - position});
      if (n > 0) std::memcpy(buffer, bytes.data() + position, n);
      position += n;
      return n;
    };
  }
};

std::vector<uint8_t> SampleData(size_t size) {
  std::vector<uint8_t> data(size);
  // A fixed seed makes every run produce the same bytes.
  uint32_t state = 12345;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245 + 12345;
    // Runs and noise, so every method has something to do.
    data[i] = (i / 700) % 2 ? static_cast<uint8_t>(state >> 24) : static_cast<uint8_t>(i / 97);
  }
  return data;
}

std::unique_ptr<TCustomDecompressor> Make(uint8_t method, TReadCallback callback) {
  switch (method) {
    case kMethodZlib:
      return std::make_unique<TZDecompressor>(std::move(callback));
    case kMethodBzip2:
      return std::make_unique<TBZDecompressor>(std::move(callback));
    // Any other method, including LZMA, gets the LZMA decoder.
    default:
      return std::make_unique<TLZMADecompressor>(std::move(callback));
  }
}

// Only ECompressError is caught; other exceptions still fail the test.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ECompressError& e) {
    return e.what();
  }
  return "no exception";
}

class DecompressorTest : public ::testing::TestWithParam<uint8_t> {};

TEST_P(DecompressorTest, DeliversTheStreamInPiecesAndAgainAfterReset) {
  const std::vector<uint8_t> data = SampleData(300000);
  TInput input{CompressStream(data, GetParam())};
  input.step = 1000;  // input arrives in small reads
  auto decompressor = Make(GetParam(), input.Callback());
  for (int round = 0; round < 2; ++round) {
    std::vector<uint8_t> out(data.size());
    // A zero-length request must be harmless before any real output.
    decompressor->Decompress(out.data(), 0);
    size_t done = 0;
    // 1 + 4095 + 70000 + 225904 = 300000, so the pieces cover the output exactly.
    for (size_t piece : {size_t{1}, size_t{4095}, size_t{70000}, data.size() - 74096}) {
      decompressor->Decompress(out.data() + done, piece);
      done += piece;
    }
    EXPECT_EQ(out, data) << "round " << round;
    // Rewinding the input before Reset lets round two decode the same stream from its start.
    input.position = 0;
    decompressor->Reset();
  }
}

TEST_P(DecompressorTest, CountZeroReadsNothing) {
  TInput input;
  auto decompressor = Make(GetParam(), input.Callback());
  decompressor->Decompress(nullptr, 0);
  // Even a fresh decompressor must not touch the input when asked for nothing.
  EXPECT_EQ(input.reads, 0u);
}

TEST_P(DecompressorTest, StreamShorterThanAskedOrCutShortIsCorrupted) {
  const std::vector<uint8_t> data = SampleData(50000);
  const std::vector<uint8_t> full = CompressStream(data, GetParam());
  const std::string expected = GetParam() == kMethodZlib    ? "zlib: Compressed data is corrupted"
                               : GetParam() == kMethodBzip2 ? "bzlib: Compressed data is corrupted"
                                                            : "lzma: Compressed data is corrupted (6)";
  std::vector<uint8_t> out(data.size() + 1);
  {
    TInput input{full};
    auto decompressor = Make(GetParam(), input.Callback());
    // Asking for one byte more than the stream holds must fail as corruption.
    EXPECT_EQ(MessageOf([&] { decompressor->Decompress(out.data(), out.size()); }), expected) << "one byte too many";
  }
  {
    // Only the first half of the compressed bytes is available, so input runs out before the
    // requested size.
    TInput input{std::vector<uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2))};
    auto decompressor = Make(GetParam(), input.Callback());
    EXPECT_EQ(MessageOf([&] { decompressor->Decompress(out.data(), data.size()); }), expected) << "cut in half";
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, DecompressorTest, ::testing::Values(kMethodZlib, kMethodBzip2, kMethodLzma),
                         [](const auto& param_info) {
                           return std::string(param_info.param == kMethodZlib    ? "Zlib"
                                              : param_info.param == kMethodBzip2 ? "Bzip2"
                                                                                 : "Lzma");
                         });

TEST(ZlibDecompressor, GarbageIsCorrupted) {
  TInput input{std::vector<uint8_t>(100, 0x55)};
  TZDecompressor decompressor(input.Callback());
  uint8_t out[10];
  EXPECT_EQ(MessageOf([&] { decompressor.Decompress(out, sizeof out); }), "zlib: Compressed data is corrupted");
}

TEST(Bzip2Decompressor, WrongMagicIsCorruptedAndMemoryStaysInsideTheRegion) {
  TInput input{std::vector<uint8_t>(100, 0x55)};
  TBZDecompressor bad(input.Callback());
  uint8_t out[10];
  EXPECT_EQ(MessageOf([&] { bad.Decompress(out, sizeof out); }), "bzlib: Compressed data is corrupted");

  const std::vector<uint8_t> data = SampleData(2000000);  // a 900k block needs the largest tables
  TInput good{CompressStream(data, kMethodBzip2)};
  TBZDecompressor decompressor(good.Callback());
  std::vector<uint8_t> decoded(data.size());
  decompressor.Decompress(decoded.data(), decoded.size());
  EXPECT_EQ(decoded, data);
  EXPECT_GT(decompressor.RegionUsed(), 3u * 1024 * 1024);
  // A 2,000,000-byte input fills a full block, which must use more than 3 MiB of the region but
  // never more than kBzipRegionSize.
  EXPECT_LE(decompressor.RegionUsed(), kBzipRegionSize);
}

TEST(ReservedRegion, RefusesWhatDoesNotFitAndRewinds) {
  TReservedRegion region(64 * 1024);
  EXPECT_NE(region.Allocate(60000), nullptr);
  // 60000 + 10000 exceeds the 65536 reserved, so the second request returns null and marks the
  // region exhausted.
  EXPECT_EQ(region.Allocate(10000), nullptr);
  EXPECT_TRUE(region.Exhausted());
  region.Rewind();
  EXPECT_FALSE(region.Exhausted());
  // After Rewind the whole 65536 bytes fit in one block.
  auto* block = static_cast<uint8_t*>(region.Allocate(64 * 1024));
  ASSERT_NE(block, nullptr);
  block[64 * 1024 - 1] = 1;  // committed for writing up to the last byte
}

// An LZMA stream header: properties byte and dictionary size.
std::vector<uint8_t> LzmaHeader(uint8_t properties, uint32_t dictionary) {
  // The dictionary size follows the properties byte, least significant byte first.
  return {properties, static_cast<uint8_t>(dictionary), static_cast<uint8_t>(dictionary >> 8),
          static_cast<uint8_t>(dictionary >> 16), static_cast<uint8_t>(dictionary >> 24)};
}

TEST(LzmaDecompressor, HeaderAndDataErrors) {
  struct TCase {
    const char* what;
    std::vector<uint8_t> input;
    int code;
  };
  std::vector<uint8_t> bad_data = LzmaHeader(93, 65536);
  bad_data.insert(bad_data.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // Each case must fail with its own numbered code in the message.
  const std::vector<TCase> cases = {
      {"empty input", {}, 1},
      {"3 bytes", {93, 0, 0}, 2},
      {"properties byte 225", LzmaHeader(225, 65536), 3},
      {"dictionary 33,554,433", LzmaHeader(93, 33554433), 7},
      {"negative dictionary", LzmaHeader(93, 0x80000000u), 7},
      {"lc + lp above what the decoder takes", LzmaHeader(8 + 9 * 4, 65536), 4},
      {"range coder must start with 0", bad_data, 5},
      {"header only", LzmaHeader(93, 65536), 6},
  };
  for (const TCase& c : cases) {
    TInput input{c.input};
    TLZMADecompressor decompressor(input.Callback());
    uint8_t out[16];
    EXPECT_EQ(MessageOf([&] { decompressor.Decompress(out, sizeof out); }),
              "lzma: Compressed data is corrupted (" + std::to_string(c.code) + ")")
        << c.what;
  }
}

TEST(LzmaDecompressor, Properties93With64KiBDictionaryDecodesAndResetKeepsTheMemory) {
  const std::vector<uint8_t> data = SampleData(65536);
  const std::vector<uint8_t> stream = CompressStream(data, kMethodLzma);
  // The first five bytes must be the header built here, so the test runs with exactly these
  // parameters.
  ASSERT_EQ(std::vector<uint8_t>(stream.begin(), stream.begin() + 5), LzmaHeader(93, 65536));

  TInput input{stream};
  TLZMADecompressor decompressor(input.Callback());
  std::vector<uint8_t> out(data.size());
  decompressor.Decompress(out.data(), out.size());
  EXPECT_EQ(out, data);
  const size_t allocations = decompressor.AllocationCount();
  EXPECT_GT(allocations, 0u);

  input.position = 0;
  decompressor.Reset();
  decompressor.Decompress(out.data(), out.size());
  EXPECT_EQ(out, data);
  // Resetting and decoding a stream with the same header must not allocate again.
  EXPECT_EQ(decompressor.AllocationCount(), allocations) << "same parameters reuse the block";

  // A stream with another dictionary needs another block.
  const std::vector<uint8_t> small = SampleData(5000);
  input.bytes = CompressStream(small, kMethodLzma);
  input.position = 0;
  decompressor.Reset();
  std::vector<uint8_t> small_out(small.size());
  decompressor.Decompress(small_out.data(), small_out.size());
  EXPECT_EQ(small_out, small);
  EXPECT_GT(decompressor.AllocationCount(), allocations);
}

TEST(TDecompressor, StoredAndUnknownMethodsReadExactlyWhatIsAsked) {
  // Method 7 behaves like stored: neither counts as compressed.
  for (uint8_t method : {kMethodStored, uint8_t{7}}) {
    TInput input{{1, 2, 3, 4, 5}};
    TDecompressor decompressor(method, input.Callback());
    EXPECT_FALSE(decompressor.Compressed());
    uint8_t out[4] = {};
    decompressor.DecompressBuffer(out, 4);
    EXPECT_EQ(out[3], 4);
    // Only one of the five bytes is left when two are asked for, so reading exactly what was asked
    // fails.
    EXPECT_EQ(MessageOf([&] { decompressor.DecompressBuffer(out, 2); }), "TDecompressor read error");
  }
}

}  // namespace
}  // namespace plorvane::update
