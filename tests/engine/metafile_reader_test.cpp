// Metafiles load with the size their header gives but never become a bitmap, so the converter
// skips them; damaged headers and records fail with a message.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/image_loader.h"
#include "reader_fixture_check.h"
#include "test_paths.h"

namespace plorvane::test {
namespace {

std::unique_ptr<TGraphic> LoadGraphic(const std::string& path) {
  std::unique_ptr<TGraphic> graphic;
  TMessage error;
  EXPECT_TRUE(LoadGraphicFile(path, graphic, error)) << path << ": " << error;
  return graphic;
}

TEST(MetafileReader, SizeFromTheHeaderAndADrawingOfThatSize) {
  const struct {
    const char* File;
    int Width;
    int Height;
  } cases[] = {
      {"metafile/placeable.wmf", 192, 96},
      {"metafile/plain.wmf", 120, 50},
      {"metafile/enhanced.emf", 192, 96},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const std::unique_ptr<TGraphic> graphic = LoadGraphic(FixturePath(c.File));
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->Width(), c.Width);
    EXPECT_EQ(graphic->Height(), c.Height);
    TBitmap bitmap;
    ASSERT_TRUE(GraphicToBitmap(graphic.get(), bitmap));
    EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
    EXPECT_EQ(bitmap.Width(), c.Width);
    EXPECT_EQ(bitmap.Height(), c.Height);
    EXPECT_TRUE(LoadImageAsBitmap(FixturePath(c.File), bitmap));
  }
}

TEST(MetafileReader, PublicSamples) {
  PLORVANE_REQUIRE_SAMPLES();
  // Placeable files: the bounding box at its units per inch, shown at 96 pixels per inch;
  // enhanced files: the frame in hundredths of a millimetre at 96 pixels per inch.
  const struct {
    const char* File;
    int Width;
    int Height;
  } cases[] = {
      {"wmf/arrow01.wmf", 169, 158},     // 1764 x 1647 at 1000 per inch
      {"wmf/2doorvan.wmf", 318, 116},    // 1905 x 692 at 575 per inch
      {"wmf/drawing.wmf", 110, 110},     // 1369 x 1369 at 1200 per inch
      {"wmf/formula1.wmf", 222, 41},     // 222 x 41 at 96 per inch
      {"wmf/fulltest.wmf", 1056, 816},   // a US letter page
      {"wmf/sample2.wmf", 300, 129},     // negative origin
      {"wmf/p0000001.wmf", 4800, 1792},  // no placeable header: the window extent
      {"emf/drawing.emf", 110, 110},     // frame 0..2899 hundredths of a millimetre
      {"emf/test_libuemf_p_ref.emf", 1122, 794},
      {"emf/test_mm_twips_ref.emf", 1122, 794},
      {"emf/test_mm_anisotropic_ref.emf", 1122, 794},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const std::unique_ptr<TGraphic> graphic = LoadGraphic(RealWorldPath(c.File));
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->Width(), c.Width);
    EXPECT_EQ(graphic->Height(), c.Height);
  }
  // Neither a placeable header nor a window extent: the size is unknown.
  std::unique_ptr<TGraphic> graphic;
  TMessage error;
  // Records the Windows metafile library cannot play: a clean failure.
  EXPECT_FALSE(LoadGraphicFile(RealWorldPath("wmf/test_libuemf_ref.wmf"), graphic, error));
  EXPECT_EQ(error.English(), "Windows metafile cannot be drawn: its records cannot be read");
  // The enhanced metafile library's document with name space prefixes did not parse for this
  // sample; its plain document does.
  EXPECT_TRUE(LoadGraphicFile(RealWorldPath("emf/test_libuemf_ref.emf"), graphic, error)) << error;
  EXPECT_FALSE(LoadGraphicFile(RealWorldPath("wmf/text.wmf"), graphic, error));
  EXPECT_NE(error.English().find("size is unknown"), std::string::npos) << error;
}

TEST(MetafileReader, DamagedFilesFailWithAMessage) {
  const struct {
    const char* Name;
    const char* File;
    std::function<void(std::vector<uint8_t>&)> Patch;
    const char* Message;
  } cases[] = {
      {"wrong checksum", "metafile/placeable.wmf", [](auto& b) { b[20] ^= 1; }, "checksum"},
      {"box changed under the checksum", "metafile/placeable.wmf", [](auto& b) { b[10] ^= 4; }, "checksum"},
      {"cut in the placeable header", "metafile/placeable.wmf", [](auto& b) { b.resize(12); }, "end of file"},
      {"zero units per inch", "metafile/placeable.wmf",
       [](auto& b) {
         PutU16LE(b, 14, 0);
         uint16_t sum = 0;
         for (size_t i = 0; i < 20; i += 2) sum ^= static_cast<uint16_t>(b[i] | b[i + 1] << 8);
         PutU16LE(b, 20, sum);
       },
       "units per inch"},
      {"not a metafile header", "metafile/plain.wmf", [](auto& b) { PutU16LE(b, 2, 7); }, "Not a Windows metafile"},
      {"record past the end", "metafile/plain.wmf", [](auto& b) { PutU32LE(b, 18, 1000); }, "wrong size"},
      {"record too short", "metafile/plain.wmf", [](auto& b) { PutU32LE(b, 18, 1); }, "wrong size"},
      {"cut in a record", "metafile/plain.wmf", [](auto& b) { b.resize(b.size() - 10); }, "end of file"},
      {"no window extent", "metafile/plain.wmf", [](auto& b) { PutU16LE(b, 22, 0x020B); }, "size is unknown"},
      {"emf without signature", "metafile/enhanced.emf", [](auto& b) { b[40] = 'X'; }, "Not an enhanced metafile"},
      {"emf cut short", "metafile/enhanced.emf", [](auto& b) { b.resize(b.size() - 20); }, "cut short"},
      {"emf record past the end", "metafile/enhanced.emf", [](auto& b) { PutU32LE(b, 112, 4000); }, "wrong size"},
      {"emf header cut", "metafile/enhanced.emf", [](auto& b) { b.resize(60); }, "end of file"},
      {"emf description past its header record", "metafile/enhanced.emf",
       [](auto& b) {
         PutU32LE(b, 60, 4);
         PutU32LE(b, 64, 104);
       },
       "its description (4 characters at offset 104) lies outside its header record of 108 bytes"},
      {"emf description inside the fixed header fields", "metafile/enhanced.emf", [](auto& b) { PutU32LE(b, 64, 40); },
       "its description (0 characters at offset 40)"},
      {"emf pixel format past its header record", "metafile/enhanced.emf",
       [](auto& b) {
         PutU32LE(b, 88, 40);
         PutU32LE(b, 92, 100);
       },
       "its pixel format (40 bytes at offset 100) lies outside"},
      {"emf palette past its end record", "metafile/enhanced.emf",
       [](auto& b) {
         PutU32LE(b, 116, 2);
         PutU32LE(b, 120, 16);
       },
       "its palette (2 entries at offset 16) lies outside its end record"},
      {"emf end record too short for its fields", "metafile/enhanced.emf", [](auto& b) { PutU32LE(b, 112, 12); },
       "the end record at offset 108 has a wrong size"},
      {"emf empty frame and bounds", "metafile/enhanced.emf",
       [](auto& b) {
         for (size_t i = 8; i < 40; ++i) b[i] = 0;
         PutU32LE(b, 16, 0xFFFFFFFF);
       },
       "empty picture frame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<uint8_t> bytes = ReadFileBytes(FixturePath(c.File));
    c.Patch(bytes);
    const std::string error = LoadErrorText(bytes, std::string(c.File).substr(std::string(c.File).rfind('.')));
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace plorvane::test
