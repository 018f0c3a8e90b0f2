// Dr. Halo cut-outs: with the palette file beside them (found whatever its letter case), without
// one (gray), the public samples and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/image_loader.h"
#include "reader_fixture_check.h"
#include "test_paths.h"

namespace plorvane::test {
namespace {

TEST(CutReader, PaletteBesideThePictureColoursIt) {
  const TBitmap bitmap = LoadBitmapFile(FixturePath("cut/withpal.cut"));
  EXPECT_EQ(bitmap.PixelFormat(), pf8bit);
  ExpectMatchesExpected(bitmap, FixturePath("cut/withpal.rgba"));
}

TEST(CutReader, WithoutPaletteTheIndicesShowAsGray) {
  const TBitmap bitmap = LoadBitmapFile(FixturePath("cut/nopal.cut"));
  EXPECT_EQ(bitmap.PixelFormat(), pf8bit);
  ExpectMatchesExpected(bitmap, FixturePath("cut/nopal.rgba"));
  // From a stream there is no file name and so no palette.
  EXPECT_EQ(LoadErrorText(ReadFileBytes(FixturePath("cut/withpal.cut")), ".cut"), "");
}

TEST(CutReader, PublicSamplesDecodeInGray) {
  PLORVANE_REQUIRE_SAMPLES();
  const struct {
    const char* File;
    int Width;
    int Height;
    uint32_t Checksum;
  } cases[] = {
      {"cut/TRU256.CUT", 256, 64, 0x688fb0c5},
      {"cut/VENUS.CUT", 300, 150, 0x182bacd1},
      {"cut/MARBLES.CUT", 1419, 1001, 0x29de5b3a},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(RealWorldPath(c.File));
    EXPECT_EQ(bitmap.Width(), c.Width);
    EXPECT_EQ(bitmap.Height(), c.Height);
    EXPECT_EQ(PixelChecksum(bitmap), c.Checksum);
  }
  // TRU256's first line starts with a run of 8 pixels of index 0xD2.
  const TBitmap tru = LoadBitmapFile(RealWorldPath("cut/TRU256.CUT"));
  EXPECT_EQ(tru.ScanLine(0)[0], 0xD2);
  EXPECT_EQ(tru.ScanLine(0)[7], 0xD2);
  EXPECT_EQ(tru.GetCanvasPixel(0, 0), 0xD2D2D2u);
}

TEST(CutReader, DamagedFilesFailWithAMessage) {
  const std::vector<uint8_t> good = ReadFileBytes(FixturePath("cut/nopal.cut"));
  const struct {
    const char* Name;
    std::function<void(std::vector<uint8_t>&)> Patch;
    const char* Message;
  } cases[] = {
      {"cut in the header", [](auto& b) { b.resize(4); }, "end of file"},
      {"cut in the last line", [](auto& b) { b.resize(b.size() - 3); }, "end of file"},
      {"oversized with little data",
       [](auto& b) {
         PutU16LE(b, 0, 30000);
         PutU16LE(b, 2, 4000);
       },
       "cut short"},
      {"run overruns the line", [](auto& b) { b[8] = 0x80 | 100; }, "runs past"},
      {"line ends early", [](auto& b) { b[8] = 0; }, "ends after"},
      {"line count past the file", [](auto& b) { PutU16LE(b, 6, 60000); }, "end of file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<uint8_t> bytes = good;
    c.Patch(bytes);
    const std::string error = LoadErrorText(bytes, ".cut");
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

TEST(CutReader, DamagedPaletteFileIsNamed) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "plorvane_cut_reader_test";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(FixturePath("cut/nopal.cut"), folder / "pic.cut",
                             std::filesystem::copy_options::overwrite_existing);
  std::vector<uint8_t> palette = ReadFileBytes(FixturePath("cut/WITHPAL.PAL"));
  palette.resize(100);
  std::ofstream(folder / "Pic.Pal", std::ios::binary).write(reinterpret_cast<const char*>(palette.data()), 100);
  std::unique_ptr<TGraphic> graphic;
  TMessage error;
  EXPECT_FALSE(LoadGraphicFile((folder / "pic.cut").string(), graphic, error));
  EXPECT_NE(error.English().find("Pic.Pal"), std::string::npos) << error;
  // Another program's palette under that name is ignored: the picture loads in gray.
  std::ofstream(folder / "Pic.Pal", std::ios::binary) << "RIFF....PAL data";
  EXPECT_TRUE(LoadGraphicFile((folder / "pic.cut").string(), graphic, error)) << error;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plorvane::test
