// Kodak Photo CD: the Base image of a generated pack in every rotation, the public sample with
// values worked out by hand from its stored Photo YCC, and damaged files.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/image_loader.h"
#include "reader_fixture_check.h"
#include "test_paths.h"

namespace plorvane::test {
namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 512;
constexpr size_t kRotationOffset = 0xE02;

// The generated picture is 16 x 8 blocks of one colour each (tests/fixtures/pcd/base.rgba).
TColor BlockColor(const std::vector<uint8_t>& blocks, int x, int y) {
  const size_t at = 8 + 4 * (static_cast<size_t>(y / 64) * 16 + static_cast<size_t>(x / 48));
  return TColor(blocks[at] | blocks[at + 1] << 8 | blocks[at + 2] << 16);
}

TEST(PcdReader, BaseImageInEveryRotation) {
  const std::vector<uint8_t> good = ReadFileBytes(FixturePath("pcd/base.pcd"));
  const std::vector<uint8_t> blocks = ReadFileBytes(FixturePath("pcd/base.rgba"));
  // For each rotation attribute: the landscape pixel shown at (tx, ty).
  const struct {
    uint8_t Rotation;
    bool Portrait;
    std::function<std::pair<int, int>(int, int)> Source;
  } cases[] = {
      {0, false,
       [](int tx, int ty) {
         return std::pair{tx, ty};
       }},
      {1, true,
       [](int tx, int ty) {
         return std::pair{kWidth - 1 - ty, tx};
       }},
      {2, false,
       [](int tx, int ty) {
         return std::pair{kWidth - 1 - tx, kHeight - 1 - ty};
       }},
      {3, true,
       [](int tx, int ty) {
         return std::pair{ty, kHeight - 1 - tx};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "rotation " << int(c.Rotation));
    std::vector<uint8_t> bytes = good;
    bytes[kRotationOffset] = static_cast<uint8_t>(0xF0 | c.Rotation);  // only the low two bits count
    std::unique_ptr<TGraphic> graphic;
    TMessage error;
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(LoadGraphicFromStream(stream, ".pcd", graphic, error, TReadContext{})) << error;
    TBitmap bitmap;
    ASSERT_TRUE(GraphicToBitmap(graphic.get(), bitmap));
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    ASSERT_EQ(bitmap.Width(), c.Portrait ? kHeight : kWidth);
    ASSERT_EQ(bitmap.Height(), c.Portrait ? kWidth : kHeight);
    int mismatches = 0;
    for (int ty = 0; ty < bitmap.Height(); ++ty) {
      for (int tx = 0; tx < bitmap.Width(); ++tx) {
        const auto [x, y] = c.Source(tx, ty);
        if (bitmap.GetCanvasPixel(tx, ty) != BlockColor(blocks, x, y) && ++mismatches <= 3) {
          ADD_FAILURE() << "pixel (" << tx << ", " << ty << ")";
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(PcdReader, PublicSampleDecodes) {
  PLORVANE_REQUIRE_SAMPLES();
  // This sample was written by a converter that left its chroma near the luma values, so its
  // colours look odd; the values below follow from its stored Photo YCC by the published matrix.
  const TBitmap bitmap = LoadBitmapFile(RealWorldPath("pcd/hopper.pcd"));
  EXPECT_EQ(bitmap.Width(), kWidth);
  EXPECT_EQ(bitmap.Height(), kHeight);
  EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
  // Row 20, column 0: Y 15, C1 18, C2 53 gives red -132 and blue -285, clamped to 0.
  EXPECT_EQ(bitmap.GetCanvasPixel(0, 20), 0x009E00u);
  // Row 240, column 0: Y 177, C1 150, C2 141 gives 248, 239, 227.
  EXPECT_EQ(bitmap.GetCanvasPixel(0, 240), 0xE3EFF8u);
  EXPECT_EQ(PixelChecksum(bitmap), 0x1fb98369u);
}

TEST(PcdReader, DamagedFilesFailWithAMessage) {
  const std::vector<uint8_t> good = ReadFileBytes(FixturePath("pcd/base.pcd"));
  const struct {
    const char* Name;
    std::function<void(std::vector<uint8_t>&)> Patch;
    const char* Message;
  } cases[] = {
      {"no mark", [](auto& b) { b[0x800] = 'X'; }, "Not a Kodak Photo CD image"},
      {"cut before the mark", [](auto& b) { b.resize(0x802); }, "Not a Kodak Photo CD image"},
      {"cut before the rotation", [](auto& b) { b.resize(0xD00); }, "end of file"},
      {"cut in the Base image", [](auto& b) { b.pop_back(); }, "cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<uint8_t> bytes = good;
    c.Patch(bytes);
    const std::string error = LoadErrorText(bytes, ".pcd");
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace plorvane::test
