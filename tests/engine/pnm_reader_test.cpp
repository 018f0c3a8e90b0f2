/*
 * Checks the PNM reader through the format registry. Generated fixtures are compared with expected
 * PNG pictures, and the three extensions must map to one descriptor. Public samples are checked by
 * size and pixel format, and damaged or oversized inputs must be refused with a message containing
 * a given phrase. Inputs built from text literals exercise header parsing, sample scaling and size
 * limits without needing fixture files.
 */
#include <gtest/gtest.h>

#include "decoded_pixels.h"
#include "engine/formats/registry.h"
#include "test_paths.h"

namespace plorvane {
namespace {

using test::FixturePath;
using test::RealWorldPath;

// Turns a literal PNM file into bytes, without a trailing terminator.
std::vector<uint8_t> Text(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

TEST(PnmReader, DecodesEveryVariantToTheGeneratorsPixels) {
  // The third field is the allowed tolerance per channel, and only maxval1000_p2 is given 1.
  const std::tuple<const char*, TPixelFormat, int> cases[] = {
      {"raw_p6.ppm", pf24bit, 0},         {"raw_p5.pgm", pf8bit, 0},         {"raw_p4.pbm", pf1bit, 0},
      {"plain_p3.ppm", pf24bit, 0},       {"plain_p2.pgm", pf8bit, 0},       {"plain_p1.pbm", pf1bit, 0},
      {"maxval65535_p6.ppm", pf24bit, 0}, {"maxval65535_p5.pgm", pf8bit, 0}, {"maxval1000_p2.pgm", pf8bit, 1},
      {"two_images.ppm", pf24bit, 0},     {"comments_p5.pgm", pf8bit, 0},
  };
  for (const auto& [name, format, tolerance] : cases) {
    const std::string path = FixturePath(std::string("pnm/") + name);
    // The expected picture replaces the extension with .expected.png, for example pnm/raw_p6.ppm
    // becomes pnm/raw_p6.expected.png.
    test::ExpectFileDecodesTo(path, path.substr(0, path.rfind('.')) + ".expected.png", format, tolerance);
  }
}

TEST(PnmReader, RegistersItsExtensions) {
  for (const char* extension : {"ppm", "pgm", "pbm"}) {
    const TReaderDescriptor* reader = FindReader(extension);
    ASSERT_NE(reader, nullptr);
    // All three extensions must lead to one reader with the same class name and description.
    EXPECT_EQ(reader->ClassName, "TPPMGraphic");
    EXPECT_EQ(reader->Description, "Portable pixel, gray and bit map images");
  }
}

TEST(PnmReader, ReadsTheRealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const std::tuple<const char*, int, int, TPixelFormat> samples[] = {
      {"hopper.ppm", 128, 128, pf24bit},           {"hopper_8bit.pgm", 128, 128, pf8bit},
      {"hopper_1bit.pbm", 128, 128, pf1bit},       {"hopper_1bit_plain.pbm", 128, 128, pf1bit},
      {"hopper_8bit_plain.pgm", 128, 128, pf8bit}, {"16_bit_binary.pgm", 20, 100, pf8bit},
      {"gimp-export-ascii.ppm", 32, 16, pf24bit},  {"gimp-export-raw.pbm", 32, 16, pf1bit},
  };
  for (const auto& [name, width, height, format] : samples) {
    TBitmap bitmap;
    ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath(std::string("pnm/") + name), bitmap)) << name;
    EXPECT_EQ(bitmap.Width(), width) << name;
    EXPECT_EQ(bitmap.Height(), height) << name;
    EXPECT_EQ(bitmap.PixelFormat(), format) << name;
  }
  // The plain and raw hopper gray maps hold the same picture.
  TBitmap raw;
  TBitmap plain;
  ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath("pnm/hopper_8bit.pgm"), raw));
  ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath("pnm/hopper_8bit_plain.pgm"), plain));
  for (int y = 0; y < raw.Height(); ++y) {
    // Comparing Width bytes per row is enough because both maps load as pf8bit, which uses one
    // byte per pixel.
    ASSERT_TRUE(std::equal(raw.ScanLine(y), raw.ScanLine(y) + raw.Width(), plain.ScanLine(y))) << "row " << y;
  }
}

TEST(PnmReader, SamplesAboveTheLargestValueCountAsTheLargest) {
  TBitmap bitmap;
  TMessage errorText;
  // This is a P2 map with width 2, height 1 and largest value 3. Sample 9 exceeds 3 and becomes
  // 255, and sample 1 scales to 1*255/3 = 85.
  ASSERT_TRUE(test::LoadBytes(Text("P2 2 1 3 9 1"), ".pgm", bitmap, errorText)) << errorText;
  EXPECT_EQ(bitmap.ScanLine(0)[0], 255);
  EXPECT_EQ(bitmap.ScanLine(0)[1], 85);
}

TEST(PnmReader, RefusesDamagedFilesWithAClearMessage) {
  const std::vector<uint8_t> raw = test::ReadFileBytes(FixturePath("pnm/raw_p6.ppm"));
  const std::vector<uint8_t> plain = test::ReadFileBytes(FixturePath("pnm/plain_p2.pgm"));
  // Each entry gives a case name, the bytes, and a phrase the error must contain. Cut keeps only
  // the leading bytes of a good fixture, so five bytes of raw_p6 end before the height. The sizes
  // 65535 squared and 2^31 squared are refused as too large, while a 10000 by 10000 plain map with
  // three samples fails on the file holding too little data.
  const std::vector<test::TBadInput> inputs = {
      {"empty file", {}, "does not start with P1 to P6"},
      {"cut after the width", test::Cut(raw, 5), "height is missing"},
      {"cut in raw pixels", test::Cut(raw, raw.size() - 10), "the file has"},
      {"cut in plain samples", test::Cut(plain, plain.size() - 20), "sample is missing"},
      {"65535 x 65535", Text("P6\n65535 65535\n255\nabcdef"), "too large"},
      {"2^31 x 2^31", Text("P5\n2147483648 2147483648\n255\nab"), "too large"},
      {"width beyond 32 bits", Text("P5\n99999999999 1\n255\nab"), "width is too large"},
      {"large plain map in a few bytes", Text("P2\n10000 10000\n255\n1 2 3"), "the file has"},
      {"zero width", Text("P5\n0 7\n255\nabc"), "no pixels"},
      {"largest value 0", Text("P5\n1 1\n0\na"), "not between 1 and 65535"},
      {"largest value 70000", Text("P5\n1 1\n70000\nab"), "not between 1 and 65535"},
      {"unknown kind", Text("P7\n1 1\n255\na"), "does not start with P1 to P6"},
      {"letters in a plain bit map", Text("P1\n2 1\n0x"), "pixel data is missing or damaged"},
  };
  // Every input is given the .ppm extension, and the gray and bit map inputs still reach the same
  // reader because all three extensions map to it.
  test::ExpectAllRefused(inputs, ".ppm");
}

TEST(PnmReader, RefusesADamagedPublicSample) {
  PLORVANE_REQUIRE_SAMPLES();
  // Only the one phrase about the height is asserted for this sample.
  test::ExpectAllRefused(
      {{"negative size", test::ReadFileBytes(RealWorldPath("pnm/negative_size.ppm")), "height is too large"}}, ".ppm");
}

}  // namespace
}  // namespace plorvane
