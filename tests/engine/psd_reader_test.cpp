/*
 * Checks the Photoshop reader through the format registry. Generated fixtures in several colour
 * modes and compressions are compared with expected PNG pictures, and both extensions must map to
 * one descriptor. Public samples are checked by size and pixel format. Patched copies of good
 * fixtures must be refused with a message containing a given phrase, and those patches use fixed
 * byte offsets into the duotone_raw and im_rgb8_rle layouts.
 */
#include <gtest/gtest.h>

#include "decoded_pixels.h"
#include "engine/formats/registry.h"
#include "test_paths.h"

namespace plorvane {
namespace {

using test::FixturePath;
using test::RealWorldPath;

TEST(PsdReader, DecodesEveryVariantToTheGeneratorsPixels) {
  // The third field is the tolerance, and only im_cmyk is given 1. Sixteen-bit RLE is expected as
  // pf24bit, and indexed and duotone as pf8bit.
  const std::tuple<const char*, TPixelFormat, int> cases[] = {
      {"im_rgb8_rle", pf24bit, 0}, {"im_rgb8_raw", pf24bit, 0}, {"im_rgb16_rle", pf24bit, 0},
      {"im_rgba8", pf32bit, 0},    {"im_gray8", pf8bit, 0},     {"im_indexed", pf8bit, 0},
      {"im_cmyk", pf24bit, 1},     {"bitmap_raw", pf1bit, 0},   {"duotone_raw", pf8bit, 0},
  };
  for (const auto& [name, format, tolerance] : cases) {
    const std::string base = FixturePath(std::string("psd/") + name);
    // Names carry no extension: .psd and .expected.png are both appended to the same base.
    test::ExpectFileDecodesTo(base + ".psd", base + ".expected.png", format, tolerance);
  }
}

TEST(PsdReader, RegistersItsExtensions) {
  for (const char* extension : {"psd", "pdd"}) {
    const TReaderDescriptor* reader = FindReader(extension);
    ASSERT_NE(reader, nullptr);
    // Both extensions must lead to the same reader and description.
    EXPECT_EQ(reader->ClassName, "TPSDGraphic");
    EXPECT_EQ(reader->Description, "Photoshop images");
  }
}

// Alpha comes from the first extra channel only when the layer count is negative.
TEST(PsdReader, ReadsTheRealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const std::tuple<const char*, int, int, TPixelFormat> samples[] = {
      {"hopper.psd", 128, 128, pf24bit},      {"rgba.psd", 100, 100, pf32bit},
      {"five_channels.psd", 1, 1, pf24bit},   {"negative_layer_count.psd", 100, 100, pf32bit},
      {"rgb8.psd", 79, 79, pf8bit},           {"cmyk.psd", 79, 79, pf24bit},
      {"bitmap.psd", 300, 300, pf1bit},       {"16bit-rle.psd", 485, 484, pf24bit},
      {"birthday.pdd", 300, 300, pf32bit},    {"8x4x8bit-Grayscale.psd", 8, 4, pf8bit},
      {"psd-oob-write-x.psd", 1, 1, pf24bit},
  };
  // Only dimensions and format are checked, and rgb8.psd is expected as pf8bit.
  for (const auto& [name, width, height, format] : samples) {
    TBitmap bitmap;
    ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath(std::string("psd/") + name), bitmap)) << name;
    EXPECT_EQ(bitmap.Width(), width) << name;
    EXPECT_EQ(bitmap.Height(), height) << name;
    EXPECT_EQ(bitmap.PixelFormat(), format) << name;
  }
}

TEST(PsdReader, RefusesDamagedFilesWithAClearMessage) {
  const std::vector<uint8_t> rle = test::ReadFileBytes(FixturePath("psd/im_rgb8_rle.psd"));
  const std::vector<uint8_t> raw = test::ReadFileBytes(FixturePath("psd/duotone_raw.psd"));
  // duotone_raw: header 26 bytes, colour mode data 4 + 4, resources 4, layers 4, compression 2.
  const size_t rawPixels = 26 + 8 + 4 + 4 + 2;
  // Writes compression 1 into the two bytes at 42, switching the raw fixture to RLE.
  std::vector<uint8_t> overrun = test::Patch(raw, rawPixels - 2, 1, 2, true);
  // An RLE image whose single row count is 2 and whose row repeats a byte 100 times.
  overrun.resize(rawPixels);
  for (int row = 0; row < 7; ++row) overrun.insert(overrun.end(), {0, 2});
  for (int row = 0; row < 7; ++row) overrun.insert(overrun.end(), {0x9D, 7});
  // Dimension patches write four-byte big-endian values at 14 for the height and 18 for the width.
  // The 10000 by 10000 case passes the size check and fails on missing data, while the larger ones
  // are refused earlier as too large. Offsets 22, 24 and 4 hold the depth, colour mode and
  // version.
  const std::vector<test::TBadInput> inputs = {
      {"empty file", {}, "Unexpected end of file"},
      {"not a Photoshop file", test::Patch(rle, 0, 0x37, 1), "Photoshop marker"},
      {"cut in the header", test::Cut(rle, 20), "Unexpected end of file"},
      {"cut in the layer section", test::Cut(rle, 60), "longer than the file"},
      {"cut in raw pixels", test::Cut(raw, raw.size() - 3), "Unexpected end of file"},
      {"cut in encoded pixels", test::Cut(rle, rle.size() - 30), "Unexpected end of file"},
      {"65535 x 65535", test::Patch(test::Patch(raw, 14, 65535, 4, true), 18, 65535, 4, true), "too large"},
      {"2^31 x 2^31", test::Patch(test::Patch(raw, 14, uint64_t{1} << 31, 4, true), 18, uint64_t{1} << 31, 4, true),
       "too large"},
      {"10000 x 10000 raw", test::Patch(test::Patch(raw, 14, 10000, 4, true), 18, 10000, 4, true),
       "Unexpected end of file"},
      {"zero width", test::Patch(raw, 18, 0, 4, true), "no pixels"},
      {"run past the row", overrun, "runs past the end of its row"},
      {"Lab colour", test::Patch(raw, 24, 9, 2, true), "Unsupported Photoshop colour mode 9"},
      {"32-bit channels", test::Patch(raw, 22, 32, 2, true), "32 bits per channel"},
      {"large document format", test::Patch(raw, 4, 2, 2, true), "Unsupported Photoshop file version 2"},
      {"zip compression", test::Patch(raw, rawPixels - 2, 2, 2, true), "Unsupported Photoshop compression 2"},
      {"indexed without colour table", test::Patch(raw, 24, 2, 2, true), "colour table is missing"},
  };
  // Every input is given the .psd extension.
  test::ExpectAllRefused(inputs, ".psd");
}

}  // namespace
}  // namespace plorvane
