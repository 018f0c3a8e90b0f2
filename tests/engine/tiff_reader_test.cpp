#include <gtest/gtest.h>

#include "decoded_pixels.h"
#include "engine/formats/registry.h"
#include "test_paths.h"

namespace plorvane {
namespace {

using test::FixturePath;
using test::RealWorldPath;

TEST(TiffReader, DecodesEveryVariantToTheGeneratorsPixels) {
  // The alpha files (make_alpha_fixtures.py) hold pixel (1, 0) with alpha 1 and colour rgb(234, 0, 231):
  // unassociated alpha keeps every colour exact, in strips or tiles, contiguous or in planes, 8 or 16 bits.
  // Premultiplied colours come back within one step where alpha is at least 128.
  const std::tuple<const char*, TPixelFormat, int> cases[] = {
      {"pil_rgb.tif", pf24bit, 0},
      {"pil_rgba_unassoc.tif", pf32bit, 0},
      {"pil_gray8.tif", pf8bit, 0},
      {"pil_bilevel.tif", pf1bit, 0},
      {"pil_palette8.tif", pf8bit, 0},
      {"pil_cmyk.tif", pf24bit, 0},
      {"pil_gray8_miniswhite.tif", pf8bit, 0},
      {"lzw_rgb.tif", pf24bit, 0},
      {"zip_tiled_rgba.tif", pf32bit, 0},
      {"packbits_palette8.tif", pf8bit, 0},
      {"g3_bilevel.tif", pf1bit, 0},
      {"g4_bilevel.fax", pf1bit, 0},
      {"jpeg_ycbcr.tif", pf24bit, 8},
      {"two_pages.tif", pf24bit, 0},
      {"im_gray4.tif", pf4bit, 0},
      {"im_rgb16.tif", pf24bit, 0},
      {"rgba8_unassoc.tif", pf32bit, 0},
      {"rgba8_unassoc_planes.tif", pf32bit, 0},
      {"rgba8_unassoc_tiles.tif", pf32bit, 0},
      {"rgba8_unassoc_planes_tiles_zip.tif", pf32bit, 0},
      {"rgba8_unassoc_lzw_predictor.tif", pf32bit, 0},
      {"rgba16_unassoc.tif", pf32bit, 0},
      {"rgba16_unassoc_planes.tif", pf32bit, 0},
      {"rgba16_unassoc_tiles.tif", pf32bit, 0},
      {"rgba16_unassoc_planes_tiles_zip.tif", pf32bit, 0},
      {"rgba16_unassoc_lzw_predictor.tif", pf32bit, 0},
      {"graya8_unassoc.tif", pf32bit, 0},
      {"graya16_unassoc.tif", pf32bit, 0},
      {"graya16_unassoc_planes_tiles.tif", pf32bit, 0},
      {"rgba8_assoc.tif", pf32bit, 1},
  };
  for (const auto& [name, format, tolerance] : cases) {
    const std::string path = FixturePath(std::string("tiff/") + name);
    test::ExpectFileDecodesTo(path, path.substr(0, path.rfind('.')) + ".expected.png", format, tolerance);
  }
}

TEST(TiffReader, RegistersItsExtensions) {
  for (const char* extension : {"tiff", "tif", "fax"}) {
    const TReaderDescriptor* reader = FindReader(extension);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->ClassName, "TTIFFGraphic");
    EXPECT_EQ(reader->Description, "Tagged image file format images");
  }
}

TEST(TiffReader, ReadsTheRealWorldSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  const std::tuple<const char*, int, int, TPixelFormat> samples[] = {
      {"multipage.tiff", 10, 10, pf1bit},
      {"hopper_lzw.tif", 128, 128, pf24bit},
      {"hopper_g4.tif", 128, 128, pf1bit},
      {"tiff_16bit_RGB.tiff", 100, 40, pf24bit},
      {"tiff_strip_cmyk_jpeg.tif", 100, 100, pf24bit},
      {"flower-palette-08.tif", 73, 43, pf8bit},
      {"ycbcr-cat.tif", 250, 325, pf24bit},
      {"fax2d.tif", 1728, 1082, pf1bit},
      {"g3test.tif", 1728, 1103, pf1bit},
  };
  for (const auto& [name, width, height, format] : samples) {
    TBitmap bitmap;
    ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath(std::string("tiff/") + name), bitmap)) << name;
    EXPECT_EQ(bitmap.Width(), width) << name;
    EXPECT_EQ(bitmap.Height(), height) << name;
    EXPECT_EQ(bitmap.PixelFormat(), format) << name;
  }
}

TEST(TiffReader, RefusesDamagedFilesWithAClearMessage) {
  const std::vector<uint8_t> raw = test::ReadFileBytes(FixturePath("tiff/pil_rgb.tif"));
  const std::vector<uint8_t> lzw = test::ReadFileBytes(FixturePath("tiff/lzw_rgb.tif"));
  const std::vector<uint8_t> tiles = test::ReadFileBytes(FixturePath("tiff/rgba8_unassoc_tiles.tif"));
  const std::vector<uint8_t> planes = test::ReadFileBytes(FixturePath("tiff/rgba16_unassoc_planes.tif"));
  // The value field of `tag` in the first directory of a little-endian file; with `inArray`, the
  // array of 32-bit values it points to.
  auto valueAt = [](const std::vector<uint8_t>& bytes, uint16_t tag, bool inArray) -> size_t {
    const size_t directory = bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (size_t{bytes[7]} << 24);
    const size_t count = bytes[directory] | (bytes[directory + 1] << 8);
    for (size_t i = 0; i < count; ++i) {
      const size_t entry = directory + 2 + i * 12;
      if ((bytes[entry] | (bytes[entry + 1] << 8)) != tag) continue;
      if (!inArray) return entry + 8;
      return bytes[entry + 8] | (bytes[entry + 9] << 8) | (bytes[entry + 10] << 16) | (size_t{bytes[entry + 11]} << 24);
    }
    ADD_FAILURE() << "no tag " << tag;
    return 0;
  };
  auto patchTag = [&](std::vector<uint8_t> bytes, uint16_t tag, uint32_t value, bool inArray = false,
                      size_t element = 0) {
    const size_t at = valueAt(bytes, tag, inArray) + 4 * element;
    return test::Patch(bytes, at, value, 4);
  };
  auto patchShortTag = [&](std::vector<uint8_t> bytes, uint16_t tag, uint16_t value) {
    return test::Patch(bytes, valueAt(bytes, tag, false), value, 2);
  };
  const std::vector<test::TBadInput> inputs = {
      {"empty file", {}, "Invalid TIFF image"},
      {"not a TIFF file", test::Patch(raw, 0, 0x4141, 2), "Invalid TIFF image"},
      {"cut in the header", test::Cut(raw, 6), "Invalid TIFF image"},
      {"cut in the pixels", test::Cut(lzw, 40), "Invalid TIFF image"},
      {"65535 x 65535", patchTag(patchTag(raw, 256, 65535), 257, 65535), "too large"},
      {"2^31 x 2^31", patchTag(patchTag(raw, 256, 1u << 31), 257, 1u << 31), "Incorrect count for \"StripOffsets\""},
      {"10000 x 10000 uncompressed", patchTag(patchTag(patchTag(raw, 256, 10000), 257, 10000), 278, 10000),
       "too small to hold"},
      {"zero width", patchTag(raw, 256, 0), "Invalid TIFF image"},
      {"strip offset beyond the file", patchTag(raw, 273, 1u << 30), "Invalid TIFF image"},
      {"tiles of 4096 x 4096 in 4 KB", patchShortTag(patchShortTag(tiles, 322, 4096), 323, 4096),
       "too small to hold blocks of 4096 x 4096 pixels"},
      {"tile beyond the file", patchTag(tiles, 324, 1u << 30, true), "the tile at (0, 0) cannot be decoded"},
      {"last strip of the alpha plane beyond the file", patchTag(planes, 273, 1u << 30, true, 15),
       "the strip at (0, 15) cannot be decoded"},
  };
  test::ExpectAllRefused(inputs, ".tif");
}

TEST(TiffReader, RefusesARawFaxStreamSample) {
  PLORVANE_REQUIRE_SAMPLES();
  test::ExpectAllRefused({{"raw G3 stream without TIFF wrapper", test::ReadFileBytes(RealWorldPath("tiff/g3test.g3")),
                           "Invalid TIFF image"}},
                         ".tif");
}

}  // namespace
}  // namespace plorvane
