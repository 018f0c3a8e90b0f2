// Paintshop Pro images: generated files of each version layout, compression, bit depth, layer
// merge and composite image; the public samples; damaged files made by patching good ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string_view>

#include "engine/image_loader.h"
#include "reader_fixture_check.h"
#include "test_paths.h"

namespace plorvane::test {
namespace {

TEST(PspReader, GeneratedFixturesDecodePixelForPixel) {
  const struct {
    const char* Name;
    TPixelFormat Format;
  } cases[] = {
      {"psp/v3_lz77", pf24bit},      {"psp/v4_uncompressed", pf24bit}, {"psp/v5_rle", pf24bit},
      {"psp/v5_8bit", pf8bit},       {"psp/v5_4bit", pf4bit},          {"psp/v5_1bit_padded", pf1bit},
      {"psp/v5_gray", pf8bit},       {"psp/v5_layers", pf32bit},       {"psp/v5_8bit_layers", pf32bit},
      {"psp/v7_composite", pf32bit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TBitmap bitmap = LoadBitmapFile(FixturePath(std::string(c.Name) + ".psp"));
    EXPECT_EQ(bitmap.PixelFormat(), c.Format);
    ExpectMatchesExpected(bitmap, FixturePath(std::string(c.Name) + ".rgba"));
  }
}

TEST(PspReader, PublicSamplesDecode) {
  PLORVANE_REQUIRE_SAMPLES();
  const struct {
    const char* File;
    int Width;
    int Height;
    TPixelFormat Format;
    uint32_t Checksum;
  } cases[] = {
      // The same picture uncompressed, RLE and LZ77 (file version 3).
      {"psp/PSP_Uncompressed.psp", 200, 286, pf24bit, 0xd8c202e7},
      {"psp/PSP_RLE.psp", 200, 286, pf24bit, 0xd8c202e7},
      {"psp/PSP_LZ77.psp", 200, 286, pf24bit, 0xd8c202e7},
      // The same picture in versions 4 and 8, uncompressed and RLE.
      {"psp/11_version_six.psp", 64, 64, pf24bit, 0xd838fa36},
      {"psp/00_multi_colors.psp", 64, 64, pf24bit, 0xd838fa36},
      {"psp/10_rle_comp.psp", 64, 64, pf24bit, 0xd838fa36},
      // Seven layers with transparency merged (the composite is JPEG).
      {"psp/256_layers_04.psp", 256, 256, pf32bit, 0xfe2bdabc},
      // Version 7: the composite image with its transparency.
      {"psp/psp9.psp", 300, 300, pf32bit, 0x49394582},
      {"psp/th_goldhill.psp", 100, 100, pf8bit, 0x86aabd2f},
      // Version 12 with an extension block inside the layer.
      {"psp/Sunset_X6.psp", 800, 600, pf24bit, 0x21eb1c88},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(RealWorldPath(c.File));
    EXPECT_EQ(bitmap.Width(), c.Width);
    EXPECT_EQ(bitmap.Height(), c.Height);
    EXPECT_EQ(bitmap.PixelFormat(), c.Format);
    EXPECT_EQ(PixelChecksum(bitmap), c.Checksum);
  }
  // The layered sample: the blue layer at the top left over the lavender background.
  const TBitmap layers = LoadBitmapFile(RealWorldPath("psp/256_layers_04.psp"));
  EXPECT_EQ(layers.GetCanvasPixel(30, 40), 0xFF0000u);
  EXPECT_EQ(AlphaAt(layers, 30, 40), 255);
}

TEST(PspReader, MergedLayersEqualTheProgramsOwnComposite) {
  PLORVANE_REQUIRE_SAMPLES();
  // psp9 holds both its layers (one with a transparency mask) and the composite the program
  // made of them. Renaming the composite image bank (block 16 at offset 192) into an extended
  // data block (10) leaves only the layers; merging them gives the same pixels.
  std::vector<uint8_t> bytes = ReadFileBytes(RealWorldPath("psp/psp9.psp"));
  ASSERT_EQ(bytes.at(196), 16);
  bytes[196] = 10;
  std::istringstream stream(std::string(bytes.begin(), bytes.end()));
  std::unique_ptr<TGraphic> graphic;
  TMessage error;
  ASSERT_TRUE(LoadGraphicFromStream(stream, ".psp", graphic, error, TReadContext{})) << error;
  TBitmap merged;
  ASSERT_TRUE(GraphicToBitmap(graphic.get(), merged));
  const TBitmap composite = LoadBitmapFile(RealWorldPath("psp/psp9.psp"));
  EXPECT_EQ(merged.PixelFormat(), pf32bit);
  EXPECT_EQ(PixelChecksum(merged), PixelChecksum(composite));
}

// Offset of the first byte after `text` in `bytes`.
size_t After(const std::vector<uint8_t>& bytes, std::string_view text) {
  const auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
  EXPECT_NE(at, bytes.end()) << text;
  return static_cast<size_t>(at - bytes.begin()) + text.size();
}

TEST(PspReader, DamagedFilesFailWithAMessage) {
  // Version 5 files: the image block's body starts at 46 (36 + 10), its fields after the
  // 4-byte chunk length; a layer's saved rectangle follows its name, type and image rectangle.
  constexpr size_t kWidthAt = 50;
  constexpr size_t kBitDepthAt = 69;
  const auto savedRect = [](const std::vector<uint8_t>& b) { return After(b, "Background") + 1 + 16; };
  // Version 3: the name is a 256-byte field.
  const auto savedRectV3 = [](const std::vector<uint8_t>& b) { return After(b, "Background") - 10 + 256 + 1 + 16; };
  const struct {
    const char* Name;
    const char* File;
    std::function<void(std::vector<uint8_t>&)> Patch;
    const char* Message;
  } cases[] = {
      {"wrong signature", "psp/v5_rle.psp", [](auto& b) { b[0] = 'X'; }, "signature"},
      {"version 2", "psp/v5_rle.psp", [](auto& b) { PutU16LE(b, 32, 2); }, "version 2"},
      {"cut in the file header", "psp/v5_rle.psp", [](auto& b) { b.resize(30); }, "signature"},
      {"cut in a block", "psp/v5_rle.psp", [](auto& b) { b.resize(b.size() - 7); }, "only"},
      {"block length past the file", "psp/v5_rle.psp", [](auto& b) { PutU32LE(b, 42, 0xFFFFFFF0); }, "only"},
      {"block length that wraps back to the start", "psp/v5_rle.psp",
       [](auto& b) { PutU32LE(b, 42, static_cast<uint32_t>(-46)); }, "only"},
      {"no block header", "psp/v5_rle.psp", [](auto& b) { b[36] = 'X'; }, "no block header"},
      {"no image attributes", "psp/v5_rle.psp", [](auto& b) { PutU16LE(b, 40, 1); }, "attributes are missing"},
      {"oversized with little data", "psp/v5_rle.psp",
       [](auto& b) {
         PutU32LE(b, kWidthAt, 30000);
         PutU32LE(b, kWidthAt + 4, 4000);
       },
       "far larger"},
      {"16 bits per pixel", "psp/v5_rle.psp", [](auto& b) { PutU16LE(b, kBitDepthAt, 16); }, "bits per pixel"},
      {"layer larger than its data", "psp/v5_rle.psp", [&](auto& b) { PutU32LE(b, savedRect(b) + 8, 30000); },
       "cannot fill"},
      {"RLE run overruns the channel", "psp/v5_rle.psp", [&](auto& b) { PutU32LE(b, savedRect(b) + 12, 2); },
       "overruns"},
      {"channel length past its block", "psp/v5_rle.psp",
       [](auto& b) { PutU32LE(b, After(b, std::string_view("~BK\0\5\0", 6)) + 8, 100000); }, "does not fit"},
      {"zlib stream inflates beyond the channel", "psp/v3_lz77.psp",
       [&](auto& b) { PutU32LE(b, savedRectV3(b) + 12, 3); }, "inflates beyond"},
      {"zlib stream damaged", "psp/v3_lz77.psp",
       [](auto& b) { b[After(b, std::string_view("~BK\0\5\0", 6)) + 8 + 12 + 4] ^= 0xFF; }, "compressed channel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<uint8_t> bytes = ReadFileBytes(FixturePath(c.File));
    c.Patch(bytes);
    const std::string error = LoadErrorText(bytes, ".psp");
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace plorvane::test
