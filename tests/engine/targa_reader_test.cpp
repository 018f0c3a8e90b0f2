/*
 * Tests the Truevision reader. Eighteen generated variants must match their expected PNG pixels
 * and load in the listed formats. All six extensions, upper-case TGA included, must resolve to one
 * reader, and public samples must load with known sizes and formats. Raw and run-length copies of
 * the same picture must decode alike. Small files built byte by byte check out-of-map indices and
 * packets that run past the image, and cut or patched fixtures must be refused with a message
 * naming the fault.
 */
#include <gtest/gtest.h>

#include "decoded_pixels.h"
#include "engine/formats/registry.h"
#include "test_paths.h"

namespace plorvane {
namespace {

using test::FixturePath;
using test::RealWorldPath;

// One generated fixture: its base name under tga/ and the pixel format it must load as.
struct TTargaCase {
  const char* Name;
  TPixelFormat Format;
};

TEST(TargaReader, DecodesEveryVariantToTheGeneratorsPixels) {
  const TTargaCase cases[] = {
      {"pil_rgb24", pf24bit},
      {"pil_rgb24_rle", pf24bit},
      {"pil_rgba32", pf32bit},
      {"pil_rgba32_rle", pf32bit},
      {"pil_gray8", pf8bit},
      {"pil_gray8_rle", pf8bit},
      {"pil_cm8", pf8bit},
      {"rgb15", pf24bit},
      {"rgb16_rle_rows", pf24bit},
      {"rgb16_alpha", pf32bit},
      {"rgb24_top_down", pf24bit},
      {"rgb24_right_to_left", pf24bit},
      {"rgb32_no_alpha_bits", pf24bit},
      {"rgba32_top_left_rle_id", pf32bit},
      {"cm8_map15", pf8bit},
      {"cm8_map16_rle", pf8bit},
      {"cm8_map32", pf8bit},
      {"gray8_rle_right_to_left", pf8bit},
  };
  for (const TTargaCase& c : cases) {
    const std::string base = FixturePath(std::string("tga/") + c.Name);
    // Each .tga is decoded and compared with the pixels of its .expected.png, and must load in the
    // listed format.
    test::ExpectFileDecodesTo(base + ".tga", base + ".expected.png", c.Format);
  }
}

TEST(TargaReader, EveryTargaExtensionUsesTheTargaClass) {
  // TGA in upper case must resolve like the rest. The .icb load below shows that a Targa file's
  // bytes decode under another of these extensions; pil_rgb24 is 13 pixels wide.
  for (const char* extension : {"win", "vst", "vda", "tga", "icb", "TGA"}) {
    const TReaderDescriptor* reader = FindReader(extension);
    ASSERT_NE(reader, nullptr) << extension;
    EXPECT_EQ(reader->ClassName, "TTargaGraphic");
    EXPECT_EQ(reader->Description, "Truevision images");
  }
  TBitmap bitmap;
  TMessage errorText;
  ASSERT_TRUE(test::LoadBytes(test::ReadFileBytes(FixturePath("tga/pil_rgb24.tga")), ".icb", bitmap, errorText));
  EXPECT_EQ(bitmap.Width(), 13);
}

// The sample set holds each picture raw and run-length encoded: both must decode alike.
TEST(TargaReader, RealWorldSamplesDecodeAlikeRawAndEncoded) {
  PLORVANE_REQUIRE_SAMPLES();
  const std::pair<const char*, const char*> pairs[] = {{"UBW8.TGA", "CBW8.TGA"}, {"UCM8.TGA", "CCM8.TGA"}};
  for (const auto& [raw, encoded] : pairs) {
    TBitmap a;
    TBitmap b;
    ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath(std::string("tga/") + raw), a)) << raw;
    ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath(std::string("tga/") + encoded), b)) << encoded;
    ASSERT_EQ(a.PixelFormat(), pf8bit);
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    // Both files must give the same palette and, since pf8bit holds one index byte per pixel, the
    // same Width bytes in every row.
    EXPECT_EQ(a.Palette(), b.Palette());
    for (int y = 0; y < a.Height(); ++y) {
      ASSERT_TRUE(std::equal(a.ScanLine(y), a.ScanLine(y) + a.Width(), b.ScanLine(y))) << raw << " row " << y;
    }
  }
}

// CTC32 and UTC32 declare 8 alpha bits but every alpha value is zero: they are read as opaque.
TEST(TargaReader, ReadsTheRealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const std::tuple<const char*, int, int, TPixelFormat> samples[] = {
      {"CTC16.TGA", 128, 128, pf24bit},
      {"CTC24.TGA", 128, 128, pf24bit},
      {"CTC32.TGA", 128, 128, pf24bit},
      {"UTC32.TGA", 128, 128, pf24bit},
      {"200x32_rgba_tl_rle.tga", 200, 32, pf32bit},
      {"extarea.tga", 131, 131, pf32bit},
  };
  // extarea.tga and the 200 x 32 run-length file keep their alpha and load as pf32bit, while the
  // 16-bit sample widens to pf24bit.
  for (const auto& [name, width, height, format] : samples) {
    TBitmap bitmap;
    ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath(std::string("tga/") + name), bitmap)) << name;
    EXPECT_EQ(bitmap.Width(), width) << name;
    EXPECT_EQ(bitmap.Height(), height) << name;
    EXPECT_EQ(bitmap.PixelFormat(), format) << name;
  }
}

// Builds an 18-byte header with no ID and no colour map, putting the image type at offset 2 and
// the bits per pixel at 16. Width and height are patched in as two-byte fields at 12 and 14, and
// the body follows as given. The default image is 2 x 2, four pixels.
std::vector<uint8_t> TinyTarga(uint8_t type, uint8_t bits, std::vector<uint8_t> body, uint16_t width = 2,
                               uint16_t height = 2) {
  std::vector<uint8_t> file = {0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, bits, 0};
  file = test::Patch(file, 12, width, 2);
  file = test::Patch(file, 14, height, 2);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

TEST(TargaReader, IndicesBeyondTheColourMapAreBlack) {
  // 2 x 1, colour-mapped, map of two 24-bit entries starting at index 1; pixels 1 and 200.
  std::vector<uint8_t> file = {0, 1, 1, 1, 0,    2,  0,  24, 0,  0,  0,  0, 2,
                               0, 1, 0, 8, 0x20, 10, 20, 30, 40, 50, 60, 1, 200};
  TBitmap bitmap;
  TMessage errorText;
  // The header asks for a colour map of two 24-bit entries starting at index 1, a 2 x 1 image of
  // 8-bit indices, and descriptor 0x20. Index 1 is therefore the first map entry, bytes 10, 20,
  // 30, and index 200 lies past the map's last index, 2.
  ASSERT_TRUE(test::LoadBytes(file, ".tga", bitmap, errorText)) << errorText;
  ASSERT_EQ(bitmap.PixelFormat(), pf8bit);
  // Map entries are stored blue, green, red, so the entry's third byte, 30, lands in TColor's low
  // byte and its first byte, 10, in the third.
  EXPECT_EQ(bitmap.GetCanvasPixel(0, 0), TColor(30 | (20 << 8) | (10 << 16)));
  // An index outside the map yields black, not an error.
  EXPECT_EQ(bitmap.GetCanvasPixel(1, 0), TColor(0));
}

TEST(TargaReader, RefusesDamagedFilesWithAClearMessage) {
  const std::vector<uint8_t> rle = test::ReadFileBytes(FixturePath("tga/pil_rgb24_rle.tga"));
  const std::vector<uint8_t> raw = test::ReadFileBytes(FixturePath("tga/pil_cm8.tga"));
  // Width and height are two-byte little-endian fields at 12 and 14, the image type sits at 2, and
  // the colour-map entry size at 7. 65535 x 65535 fails on size alone. At 10000 x 10000, the
  // encoded file's packets cannot fill the image and the raw file runs out of bytes. In the tiny
  // type-10, four-pixel image, 0x84 is a run packet of 4 + 1 = 5 pixels and 0x04 a raw packet of
  // 5, each one pixel too many.
  const std::vector<test::TBadInput> inputs = {
      {"cut in the header", test::Cut(raw, 10), "Unexpected end of file"},
      {"cut in the colour map", test::Cut(raw, 30), "Unexpected end of file"},
      {"cut in raw pixels", test::Cut(raw, raw.size() - 60), "Unexpected end of file"},
      {"cut in encoded pixels", test::Cut(rle, rle.size() / 2), "Unexpected end of file"},
      {"65535 x 65535", test::Patch(test::Patch(rle, 12, 65535, 2), 14, 65535, 2), "too large"},
      {"10000 x 10000 encoded in a few bytes", test::Patch(test::Patch(rle, 12, 10000, 2), 14, 10000, 2),
       "cannot fill"},
      {"10000 x 10000 raw in a few bytes", test::Patch(test::Patch(raw, 12, 10000, 2), 14, 10000, 2),
       "Unexpected end of file"},
      {"zero width", test::Patch(raw, 12, 0, 2), "no pixels"},
      {"run past the image", TinyTarga(10, 24, {0x84, 1, 2, 3}), "past the end of the image"},
      {"raw packet past the image", TinyTarga(10, 24, {0x04, 1, 2, 3}), "past the end of the image"},
      {"unknown image type", test::Patch(raw, 2, 5, 1), "Unsupported Targa image type 5"},
      {"colour map of 12-bit entries", test::Patch(raw, 7, 12, 1), "12-bit entries"},
      {"true colour of 8 bits", TinyTarga(2, 8, {1, 2, 3, 4}), "8 bits per pixel"},
      {"empty file", {}, "Unexpected end of file"},
  };
  // Each input is loaded as a .tga file and must fail with its listed text; the empty file fails
  // as a short header.
  test::ExpectAllRefused(inputs, ".tga");
}

}  // namespace
}  // namespace plorvane
