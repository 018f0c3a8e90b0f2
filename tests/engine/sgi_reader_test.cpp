/*
 * Tests the SGI reader. Generated fixtures of six layouts must match the pixels of their expected
 * PNGs and load in the listed formats. The four SGI extensions must resolve to one registry entry.
 * Public samples must load with known sizes and formats, and damaged files must be refused with a
 * message naming the fault. Damaged inputs are built by cutting or patching good fixture bytes,
 * passing true for the two- and four-byte fields, which SGI stores big-endian. Each set is handed
 * to test::ExpectAllRefused under the .sgi extension.
 */
#include <gtest/gtest.h>

#include "decoded_pixels.h"
#include "engine/formats/registry.h"
#include "test_paths.h"

namespace plorvane {
namespace {

using test::FixturePath;
using test::RealWorldPath;

TEST(SgiReader, DecodesEveryVariantToTheGeneratorsPixels) {
  const std::pair<const char*, TPixelFormat> cases[] = {
      {"pil_rgb", pf24bit},     {"pil_rgba", pf32bit},       {"pil_gray", pf8bit},
      {"pnm_rgb_rle", pf24bit}, {"rle_rgba_16bit", pf32bit}, {"rle_gray_alpha", pf32bit},
  };
  for (const auto& [name, format] : cases) {
    const std::string base = FixturePath(std::string("sgi/") + name);
    // Each fixture is decoded and compared with the pixels of its .expected.png. Single-channel
    // files stay pf8bit, while the grey-plus-alpha file widens to pf32bit.
    test::ExpectFileDecodesTo(base + ".sgi", base + ".expected.png", format);
  }
}

TEST(SgiReader, EverySgiExtensionUsesTheSgiClass) {
  // All four extensions must resolve to the same reader descriptor, checked by class name and
  // description.
  for (const char* extension : {"sgi", "rgba", "rgb", "bw"}) {
    const TReaderDescriptor* reader = FindReader(extension);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->ClassName, "TSGIGraphic");
    EXPECT_EQ(reader->Description, "SGI images");
  }
}

TEST(SgiReader, ReadsTheRealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const std::tuple<const char*, int, int, TPixelFormat> samples[] = {
      {"sgi/hopper.rgb", 128, 128, pf24bit},   {"sgi/hopper.bw", 128, 128, pf8bit},
      {"sgi/hopper16.rgb", 128, 128, pf24bit}, {"sgi/transparent.sgi", 200, 150, pf32bit},
      {"sgi/rgb8.sgi", 79, 79, pf8bit},        {"sgi/rgb8rle.sgi", 79, 79, pf8bit},
      {"sgi/rgb24rle.sgi", 79, 79, pf24bit},   {"sgi/rgb24alpharle.sgi", 79, 79, pf32bit},
      {"sgi/bw.rgb", 32, 32, pf8bit},          {"machine-local/cpython_python_rle_rgba_16x16.sgi", 16, 16, pf32bit},
  };
  for (const auto& [name, width, height, format] : samples) {
    TBitmap bitmap;
    ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath(name), bitmap)) << name;
    EXPECT_EQ(bitmap.Width(), width) << name;
    EXPECT_EQ(bitmap.Height(), height) << name;
    EXPECT_EQ(bitmap.PixelFormat(), format) << name;
  }
  // The 8 and 16-bit hopper files hold the same picture.
  TBitmap narrow;
  TBitmap wide;
  ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath("sgi/hopper.rgb"), narrow));
  ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath("sgi/hopper16.rgb"), wide));
  // hopper16.rgb also loads as pf24bit, so after narrowing, each row's first Width * 3 bytes must
  // equal the 8-bit file's row. Bytes past that in a row are not compared.
  for (int y = 0; y < narrow.Height(); ++y) {
    ASSERT_TRUE(std::equal(narrow.ScanLine(y), narrow.ScanLine(y) + narrow.Width() * 3, wide.ScanLine(y))) << y;
  }
}

TEST(SgiReader, RefusesDamagedFilesWithAClearMessage) {
  const std::vector<uint8_t> rle = test::ReadFileBytes(FixturePath("sgi/rle_gray_alpha.sgi"));
  const std::vector<uint8_t> raw = test::ReadFileBytes(FixturePath("sgi/pil_rgb.sgi"));
  // The first row of rle_gray_alpha: offset table entry at 512, length table entry at 512 + 4 * 14.
  const size_t firstRow = 512 + 8 * 14;
  // Offsets 6, 8 and 10 hold width, height and channel count, and offset 3 holds the bytes per
  // channel. 65535 x 65535 is refused on size alone. 10000 x 10000 passes that check, but its
  // offset tables need far more bytes than the fixture has. A first row offset of 2^31 points
  // beyond the file.
  const std::vector<test::TBadInput> inputs = {
      {"empty file", {}, "SGI marker"},
      {"cut in the header", test::Cut(raw, 100), "Unexpected end of file"},
      {"cut in verbatim data", test::Cut(raw, raw.size() - 7), "Unexpected end of file"},
      {"cut in the offset tables", test::Cut(rle, 560), "Unexpected end of file"},
      {"cut in encoded rows", test::Cut(rle, rle.size() - 5), "lies outside the file"},
      {"65535 x 65535", test::Patch(test::Patch(raw, 6, 65535, 2, true), 8, 65535, 2, true), "too large"},
      {"10000 x 10000 encoded", test::Patch(test::Patch(rle, 6, 10000, 2, true), 8, 10000, 2, true),
       "Unexpected end of file"},
      {"zero width", test::Patch(raw, 6, 0, 2, true), "no pixels"},
      {"row offset 2^31", test::Patch(rle, 512, uint64_t{1} << 31, 4, true), "lies outside the file"},
      {"run past the row", test::Patch(rle, firstRow, 0x7F, 1), "runs past the end of its row"},
      {"copy past the row", test::Patch(rle, firstRow, 0xFF, 1), "runs past the end of its row"},
      {"row ends early", test::Patch(rle, firstRow, 0, 1), "ends before all its pixels"},
      {"five channels", test::Patch(raw, 10, 5, 2, true), "5 channels"},
      {"3 bytes per channel", test::Patch(raw, 3, 3, 1), "3 bytes per channel"},
  };
  // Each input is loaded as a .sgi file and must fail with its listed text somewhere in the
  // message.
  test::ExpectAllRefused(inputs, ".sgi");
}

TEST(SgiReader, RefusesADamagedPublicSample) {
  PLORVANE_REQUIRE_SAMPLES();
  // A public sample with corrupt run-length tables must be refused with the general invalid-image
  // message.
  test::ExpectAllRefused({{"bad run-length tables",
                           test::ReadFileBytes(RealWorldPath("sgi/crash-754d9c7ec485ffb76a90eeaab191ef69a2a3a3cd.sgi")),
                           "Invalid SGI image"}},
                         ".sgi");
}

}  // namespace
}  // namespace plorvane
