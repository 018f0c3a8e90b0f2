/*
 * Checks the PCX reader in five ways: fixture variants decode to a matching PNG in a given format,
 * the pcx, pcc and scr extensions all map to one registered reader, public samples load at known
 * sizes and formats, an 8-bit file without its trailing palette comes out gray, and damaged input
 * is refused with a message. TinyPcx builds a minimal header by hand so that one run can overflow
 * its line.
 */
#include <gtest/gtest.h>

#include "decoded_pixels.h"
#include "engine/formats/registry.h"
#include "test_paths.h"

namespace plorvane {
namespace {

using test::FixturePath;
using test::RealWorldPath;

TEST(PcxReader, DecodesEveryVariantToTheGeneratorsPixels) {
  const std::pair<const char*, TPixelFormat> cases[] = {
      {"pil_rgb24", pf24bit}, {"im_rgb24", pf24bit},      {"pil_pal8", pf8bit},       {"im_pal8", pf8bit},
      {"pil_mono", pf1bit},   {"planar4_v5", pf4bit},     {"planar4_v3_ega", pf4bit}, {"packed4_v5", pf4bit},
      {"packed2_v5", pf4bit}, {"planar4_raw_v0", pf4bit},
  };
  for (const auto& [name, format] : cases) {
    const std::string base = FixturePath(std::string("pcx/") + name);
    test::ExpectFileDecodesTo(base + ".pcx", base + ".expected.png", format);
  }
}

TEST(PcxReader, EveryPcxExtensionUsesThePcxClass) {
  for (const char* extension : {"pcx", "pcc", "scr"}) {
    const TReaderDescriptor* reader = FindReader(extension);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->ClassName, "TPCXGraphic");
    EXPECT_EQ(reader->Description, "ZSoft Paintbrush images");
  }
  TBitmap bitmap;
  TMessage errorText;
  ASSERT_TRUE(test::LoadBytes(test::ReadFileBytes(FixturePath("pcx/pil_pal8.pcx")), ".scr", bitmap, errorText));
  EXPECT_EQ(bitmap.PixelFormat(), pf8bit);
}

TEST(PcxReader, ReadsTheRealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const std::tuple<const char*, int, int, TPixelFormat> samples[] = {
      {"rgb1.pcx", 199, 199, pf1bit},     {"rgb4.pcx", 79, 79, pf4bit},     {"rgb4v2.pcx", 199, 199, pf4bit},
      {"rgb8.pcx", 79, 79, pf8bit},       {"rgb24.pcx", 79, 79, pf24bit},   {"CGA_FSD.pcx", 320, 200, pf4bit},
      {"dice_rgba.pcx", 63, 47, pf32bit}, {"p_4_planes.pcx", 1, 1, pf4bit}, {"odd_stride.pcx", 371, 150, pf8bit},
  };
  for (const auto& [name, width, height, format] : samples) {
    TBitmap bitmap;
    ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath(std::string("pcx/") + name), bitmap)) << name;
    EXPECT_EQ(bitmap.Width(), width) << name;
    EXPECT_EQ(bitmap.Height(), height) << name;
    EXPECT_EQ(bitmap.PixelFormat(), format) << name;
  }
  TBitmap bitmap;
  ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath("pcx/p_4_planes.pcx"), bitmap));
  // The 1 x 1 sample's only pixel sits in the high nibble of its first byte, so shifting right by
  // 4 gives its palette index, expected to be 3.
  EXPECT_EQ(bitmap.ScanLine(0)[0] >> 4, 3);
}

TEST(PcxReader, An8BitFileWithoutItsTrailingPaletteIsGray) {
  std::vector<uint8_t> bytes = test::ReadFileBytes(FixturePath("pcx/pil_pal8.pcx"));
  // Dropping 769 bytes removes the 768-byte, 256-entry palette and the marker byte before it, so
  // the reader must fall back to a 256-level gray palette.
  bytes.resize(bytes.size() - 769);
  TBitmap bitmap;
  TMessage errorText;
  ASSERT_TRUE(test::LoadBytes(bytes, ".pcx", bitmap, errorText)) << errorText;
  EXPECT_EQ(bitmap.Palette(), GrayPalette(256));
}

// A 1-bit, 16 x 1 image (two bytes per line) followed by `data`.
std::vector<uint8_t> TinyPcx(std::vector<uint8_t> data) {
  // Byte 0 is the PCX marker 10, byte 1 version 5, byte 2 encoding 1 (run length) and byte 3 one
  // bit per pixel. Bytes 8 and 9 hold the last column, 15, for a width of 16. Byte 65 is one
  // plane, and bytes 66 and 67 give 2 bytes per line. The last row stays 0, which gives one line.
  std::vector<uint8_t> file(128, 0);
  file[0] = 10;
  file[1] = 5;
  file[2] = 1;
  file[3] = 1;
  file = test::Patch(file, 8, 15, 2);
  file[65] = 1;
  file = test::Patch(file, 66, 2, 2);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

TEST(PcxReader, RefusesDamagedFilesWithAClearMessage) {
  const std::vector<uint8_t> good = test::ReadFileBytes(FixturePath("pcx/im_rgb24.pcx"));
  // Offsets 4 and 8 are the first and last column, so a last column of 4 before a first of 5
  // leaves no pixels. Offset 10 is the last row, 65 the plane count and 66 the bytes per line. A
  // last column and row of 65534 give 65535 x 65535. In 0xC5 the top two bits mark a run and the
  // low six a count of 5, more than the 2-byte line holds.
  const std::vector<test::TBadInput> inputs = {
      {"empty file", {}, "Unexpected end of file"},
      {"cut in the header", test::Cut(good, 60), "Unexpected end of file"},
      {"cut after the header", test::Cut(good, 128), "cannot fill"},
      {"cut in the data", test::Cut(good, good.size() / 2), "Unexpected end of file"},
      {"65535 x 65535", test::Patch(test::Patch(good, 8, 65534, 2), 10, 65534, 2), "too large"},
      {"10000 x 10000 in a few bytes",
       test::Patch(test::Patch(test::Patch(good, 8, 9999, 2), 10, 9999, 2), 66, 10000, 2), "cannot fill"},
      {"zero width", test::Patch(test::Patch(good, 4, 5, 2), 8, 4, 2), "no pixels"},
      {"run past the image", TinyPcx({0xC5, 0}), "runs past the end of the image"},
      {"line shorter than the width", test::Patch(good, 66, 2, 2), "bytes per line cannot hold"},
      {"not a PCX file", test::Patch(good, 0, 0x89, 1), "PCX marker"},
      {"version 1", test::Patch(good, 1, 1, 1), "Unsupported PCX version 1"},
      {"8 planes", test::Patch(good, 65, 8, 1), "8 planes of 8 bits"},
  };
  test::ExpectAllRefused(inputs, ".pcx");
}

TEST(PcxReader, RefusesADamagedPublicSample) {
  PLORVANE_REQUIRE_SAMPLES();
  test::ExpectAllRefused({{"nonsense header", test::ReadFileBytes(RealWorldPath("pcx/ossfuzz-4836216264589312.pcx")),
                           "Unsupported PCX encoding"}},
                         ".pcx");
}

}  // namespace
}  // namespace plorvane
