// Autodesk Animator cels and pictures: generated fixtures, the original program's cels, files
// of other programs that share the extension, and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/image_loader.h"
#include "reader_fixture_check.h"
#include "test_paths.h"

namespace plorvane::test {
namespace {

// The fixtures must load as 8-bit paletted pictures with a full 256-entry palette, not converted
// to true colour.
TEST(AutodeskReader, GeneratedFixturesStayPaletted) {
  for (const char* name : {"autodesk/cel7x5", "autodesk/headerless"}) {
    SCOPED_TRACE(name);
    // cel7x5 is stored with the .cel extension and headerless with .pic; both are compared against
    // a pixel file of the same name ending in .rgba.
    const std::string file = FixturePath(name) + (std::string(name).ends_with("cel7x5") ? ".cel" : ".pic");
    const TBitmap bitmap = LoadBitmapFile(file);
    EXPECT_EQ(bitmap.PixelFormat(), pf8bit);
    EXPECT_EQ(bitmap.Palette().size(), 256u);
    ExpectMatchesExpected(bitmap, FixturePath(std::string(name) + ".rgba"));
  }
}

TEST(AutodeskReader, OriginalCelsDecode) {
  PLORVANE_REQUIRE_SAMPLES();
  const TBitmap crosshair = LoadBitmapFile(RealWorldPath("autodesk/CRSHAIR.CEL"));
  EXPECT_EQ(crosshair.Width(), 314);
  EXPECT_EQ(crosshair.Height(), 146);
  EXPECT_EQ(crosshair.PixelFormat(), pf8bit);
  // The checksum pins every pixel index, so a decoding change shows here even when the size is
  // right; palette values scale by 4 from 6 bits, so 8 becomes 32.
  EXPECT_EQ(PixelChecksum(crosshair), 0x96370057u);
  // Palette entry 1 is (8, 8, 8) in 6-bit values.
  EXPECT_EQ(crosshair.Palette()[1], (TPaletteEntry{32, 32, 32, 0}));

  const TBitmap zoomIn = LoadBitmapFile(RealWorldPath("autodesk/ZIN.CEL"));
  EXPECT_EQ(zoomIn.Width(), 6);
  EXPECT_EQ(zoomIn.Height(), 6);
  EXPECT_EQ(PixelChecksum(zoomIn), 0xa8f1ed55u);
}

TEST(AutodeskReader, OtherProgramsCelsAndPicsAreNotThisFormat) {
  PLORVANE_REQUIRE_SAMPLES();
  // Animator Pro's chunked cels and other programs' .pic files are not this format.
  for (const char* name : {"autodesk/LOGO.CEL", "autodesk/S-BULLET.CEL", "autodesk/TEST.CEL",
                           "autodesk/not-autodesk/PIC.pic", "autodesk/not-autodesk/A4.pic"}) {
    const std::filesystem::path path = RealWorldPath(name);
    // Reads the raw bytes, passes the file's own extension, and expects the loader's rejection
    // text rather than a bitmap.
    const std::string error = LoadErrorText(ReadFileBytes(path.string()), path.extension().string());
    EXPECT_NE(error.find("Not an Autodesk Animator image"), std::string::npos) << name << ": " << error;
  }
}

TEST(AutodeskReader, DamagedFilesFail) {
  // Each case patches its own copy of the good cel, so one damage is tested at a time.
  const std::vector<uint8_t> good = ReadFileBytes(FixturePath("autodesk/cel7x5.cel"));
  const struct {
    const char* Name;
    std::function<void(std::vector<uint8_t>&)> Patch;
    const char* Message;
  } cases[] = {
      {"cut in the header", [](auto& b) { b.resize(20); }, "end of file"},
      {"cut in the palette", [](auto& b) { b.resize(300); }, "end of file"},
      {"cut in the pixels", [](auto& b) { b.pop_back(); }, "cut short"},
      {"oversized with little data",
       [](auto& b) {
         // Raises the fields at offsets 2 and 4 to 30000 and 4000, so the header promises far more
         // pixels than the file holds.
         PutU16LE(b, 2, 30000);
         PutU16LE(b, 4, 4000);
       },
       "cut short"},
      {"zero width", [](auto& b) { PutU16LE(b, 2, 0); }, "no pixels"},
      {"4 bits per pixel", [](auto& b) { b[10] = 4; }, "bits per pixel"},
      {"compressed", [](auto& b) { b[11] = 1; }, "Compressed"},
      {"palette value above 63", [](auto& b) { b[40] = 64; }, "out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<uint8_t> bytes = good;
    c.Patch(bytes);
    const std::string error = LoadErrorText(bytes, ".cel");
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
  // A headerless picture is recognised only at its exact size.
  std::vector<uint8_t> headerless = ReadFileBytes(FixturePath("autodesk/headerless.pic"));
  // One byte short of the exact size: the file is no longer recognised, and the error names the
  // magic number rather than a short file.
  headerless.pop_back();
  EXPECT_NE(LoadErrorText(headerless, ".pic").find("magic number"), std::string::npos);
}

}  // namespace
}  // namespace plorvane::test
