/*
 * Checks SavePngFile by writing bitmaps into a per-process temporary folder and reading them back
 * with libpng's simplified API. That API decodes every file to RGBA whatever its stored colour
 * type. Palette formats must be saved with a colour map, pf32bit with alpha, and all other formats
 * as plain RGB. The last test checks overwriting and that failed saves leave no file behind.
 */
#include "engine/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>

#include "common/file_writer.h"
#include "engine/pixel_access.h"

namespace plorvane {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder named by process id, so concurrent test processes do not collide. The
// folder is removed with all its contents after the test.
class PngWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = fs::temp_directory_path() / ("png_writer_test_" + std::to_string(::getpid()));
    fs::create_directories(FFolder);
  }
  void TearDown() override { fs::remove_all(FFolder); }
  std::string PathOf(const std::string& name) const { return (FFolder / name).string(); }

  fs::path FFolder;
};

// The file decoded by libpng as RGBA, with the header's format flags.
struct TDecoded {
  png_uint_32 Width = 0;
  png_uint_32 Height = 0;
  png_uint_32 Format = 0;
  png_uint_32 ColormapEntries = 0;
  std::vector<uint8_t> Rgba;
  // Rows are packed without padding because finish_read is given a zero row stride. For example,
  // pixel (10, 2) in an 11-wide image starts at byte 4*(2*11+10) = 128.
  std::vector<uint8_t> At(png_uint_32 x, png_uint_32 y) const {
    const auto p = Rgba.begin() + 4 * (y * Width + x);
    return {p, p + 4};
  }
};

// The header fields are kept before format is forced to RGBA, so a test can check the written
// colour type while still comparing pixels as RGBA. A failed open adds a failure and returns zero
// sizes.
TDecoded Decode(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  TDecoded d;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    ADD_FAILURE() << image.message;
    return d;
  }
  d.Width = image.width;
  d.Height = image.height;
  d.Format = image.format;
  d.ColormapEntries = image.colormap_entries;
  image.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE must be evaluated after the format change so the buffer holds four bytes per
  // pixel.
  d.Rgba.resize(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, d.Rgba.data(), 0, nullptr)) << image.message;
  return d;
}

TEST_F(PngWriter, PaletteFormatsStayPaletted) {
  for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit}) {
    SCOPED_TRACE(PixelFormatName(format));
    TBitmap bitmap(11, 3, format);
    // A new bitmap reads back as opaque black, and one corner is set to white, so the two checked
    // pixels must come from different palette entries.
    bitmap.SetCanvasPixel(10, 2, clWhite);
    const std::string path = PathOf("paletted.png");
    SavePngFile(bitmap, path);
    const TDecoded d = Decode(path);
    EXPECT_EQ(d.Width, 11u);
    EXPECT_EQ(d.Height, 3u);
    EXPECT_TRUE(d.Format & PNG_FORMAT_FLAG_COLORMAP);
    // The colour map must have exactly the bitmap's palette size.
    EXPECT_EQ(d.ColormapEntries, bitmap.Palette().size());
    EXPECT_EQ(d.At(10, 2), (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(d.At(9, 2), (std::vector<uint8_t>{0, 0, 0, 255}));
  }
}

TEST_F(PngWriter, ThirtyTwoBitKeepsAlphaAndOtherFormatsBecomeRgb) {
  TBitmap rgba(2, 1, pf32bit);
  TQuickPixel q(rgba);
  // The value is read as 0xAARRGGBB: 0x80102030 comes back as red 0x10, green 0x20, blue 0x30,
  // alpha 0x80.
  q.SetPixel32(0, 0, 0x80102030u);
  q.SetPixel32(1, 0, 0xFF405060u);
  SavePngFile(rgba, PathOf("rgba.png"));
  TDecoded d = Decode(PathOf("rgba.png"));
  EXPECT_TRUE(d.Format & PNG_FORMAT_FLAG_ALPHA);
  EXPECT_EQ(d.At(0, 0), (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x80}));
  EXPECT_EQ(d.At(1, 0), (std::vector<uint8_t>{0x40, 0x50, 0x60, 0xFF}));

  for (const TPixelFormat format : {pf15bit, pf16bit, pf24bit, pfDevice}) {
    SCOPED_TRACE(PixelFormatName(format));
    TBitmap bitmap(3, 2, format);
    bitmap.SetCanvasPixel(2, 1, RGBColor(255, 0, 255));
    SavePngFile(bitmap, PathOf("rgb.png"));
    d = Decode(PathOf("rgb.png"));
    // Neither the alpha flag nor the colour map flag may be set, although the RGBA view still
    // reports alpha 255.
    EXPECT_FALSE(d.Format & (PNG_FORMAT_FLAG_ALPHA | PNG_FORMAT_FLAG_COLORMAP));
    EXPECT_EQ(d.At(2, 1), (std::vector<uint8_t>{255, 0, 255, 255}));
  }
}

TEST_F(PngWriter, ReplacesAnExistingFileAndLeavesNothingOnFailure) {
  const std::string path = PathOf("picture.png");
  SavePngFile(TBitmap(4, 4, pf24bit), path);
  // Saving to the same path a second time must replace the first file, and width 5 shows that the
  // second save won.
  SavePngFile(TBitmap(5, 2, pf24bit), path);
  EXPECT_EQ(Decode(path).Width, 5u);

  // An empty bitmap and a missing folder must both throw. Afterwards only picture.png may remain
  // in the folder.
  EXPECT_THROW(SavePngFile(TBitmap(), PathOf("empty.png")), EPngWriteError);
  EXPECT_THROW(SavePngFile(TBitmap(1, 1, pf24bit), PathOf("missing/folder.png")), EFileWriteError);
  EXPECT_EQ(std::distance(fs::directory_iterator(FFolder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace plorvane
