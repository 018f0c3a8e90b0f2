/*
 * Tests how files reach a reader: the reader is picked from the file's extension, not its content,
 * and failures come back as message texts. The fixture gives each process its own temporary
 * folder, created before every test and removed after. CopyAs places a fixture there under a
 * chosen name, so the same bytes can be tried with different extensions. The registry test checks
 * the order of the readers, which extensions map to which reader, and the filter string built from
 * them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/fixture_pattern.h"
#include "engine/formats/registry.h"

namespace plorvane::test {
namespace {

namespace fs = std::filesystem;

class ImageLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart; TearDown removes the whole folder with
    // whatever each test copied into it.
    FFolder = fs::temp_directory_path() / ("plorvane_loader_" + std::to_string(::getpid()));
    fs::create_directories(FFolder);
  }
  void TearDown() override { fs::remove_all(FFolder); }

  // A copy of a fixture under another name.
  std::string CopyAs(const std::string& fixture, const std::string& name) {
    const fs::path target = FFolder / name;
    // overwrite_existing lets a name be copied again within the same folder without an error.
    fs::copy_file(FixturePath(fixture), target, fs::copy_options::overwrite_existing);
    return target.string();
  }

  fs::path FFolder;
};

TEST_F(ImageLoader, ReadersAreChosenByTheLastExtensionInAnyLetterCase) {
  // Names use only the last extension, as in archive.tar.png, and any letter case, such as .JPG or
  // .Jpe; the width shows that the file was decoded.
  const struct {
    const char* Fixture;
    const char* Name;
    int Width;
  } cases[] = {{"jpeg/baseline.jpg", "photo.JPG", 32},  {"png/rgb8.png", "archive.tar.png", 7},
               {"jpeg/baseline.jpg", "photo.jfif", 32}, {"jpeg/baseline.jpg", "photo.Jpe", 32},
               {"jpeg/baseline.jpg", "photo.jpeg", 32}, {"bmp/rle8.bmp", "picture.rle", 8},
               {"bmp/rgb24_packed.dib", "clip.DIB", 7}, {"ico/pal4.ico", "small.ico", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto graphic = LoadOrFail(CopyAs(c.Fixture, c.Name));
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->Width(), c.Width);
  }
}

TEST_F(ImageLoader, FailureTexts) {
  std::unique_ptr<TGraphic> graphic;
  TMessage errorText;
  // Both extensions have no reader, so the PNG content is never read and the graphic stays null.
  for (const char* name : {"anim.gif", "pointer.cur"}) {
    EXPECT_FALSE(LoadGraphicFile(CopyAs("png/rgb8.png", name), graphic, errorText));
    EXPECT_EQ(errorText.English(), "Unsupported file format");
    EXPECT_EQ(graphic, nullptr);
  }
  EXPECT_FALSE(LoadGraphicFile((FFolder / "missing.png").string(), graphic, errorText));
  EXPECT_EQ(errorText.English(), "File do not exist");
  // The content is not sniffed: a JPEG named .png fails with the PNG reader's message.
  EXPECT_EQ(LoadError(CopyAs("jpeg/baseline.jpg", "photo.png")), "Not a PNG file: the PNG signature is missing");
  TBitmap bitmap;
  // A truncated PNG also fails through the bitmap loader, and a null graphic cannot be converted.
  EXPECT_FALSE(LoadImageAsBitmap(CopyAs("png/truncated.png", "cut.png"), bitmap));
  EXPECT_FALSE(GraphicToBitmap(nullptr, bitmap));
}

TEST_F(ImageLoader, StreamsKeepTheErrorTextUnknownOnSuccess) {
  std::ifstream file(FixturePath("bmp/rgb24.bmp"), std::ios::binary);
  std::unique_ptr<TGraphic> graphic;
  // The text is set beforehand to show that a successful load overwrites it with Unknown.
  TMessage errorText = TMessage::Text("x");
  ASSERT_TRUE(LoadGraphicFromStream(file, ".bmp", graphic, errorText));
  EXPECT_EQ(errorText.English(), "Unknown");
  std::istringstream empty;
  // The extension is given with its dot; an empty stream fails at the PNG signature check.
  EXPECT_FALSE(LoadGraphicFromStream(empty, ".png", graphic, errorText));
  EXPECT_EQ(errorText.English(), "Not a PNG file: the PNG signature is missing");
}

TEST(ImageRegistry, OwnReadersAreRegisteredInOrder) {
  const auto& list = ReaderList();
  ASSERT_GE(list.size(), 4u);
  EXPECT_EQ(list[0]->ClassName, "TBitmap");
  EXPECT_EQ(list[1]->ClassName, "TIcon");
  EXPECT_EQ(list.back()->ClassName, "TSVGGraphic");
  EXPECT_EQ(FindReader("svgz")->ClassName, "TSVGGraphic");
  // Extensions resolve to reader classes in any letter case, as the JPG entry on the next line
  // shows.
  for (const char* ext : {"bmp", "rle", "dib"}) EXPECT_EQ(FindReader(ext)->ClassName, "TBitmap");
  for (const char* ext : {"jfif", "jpg", "jpe", "jpeg", "JPG"}) EXPECT_EQ(FindReader(ext)->ClassName, "TJPEGImage");
  EXPECT_EQ(FindReader("ico")->Description, "Windows icons");
  EXPECT_EQ(FindReader("png")->Description, "Portable network graphic images");
  // gif, cur and ani have no reader, which is what produces the unsupported-format message for
  // such names.
  for (const char* ext : {"gif", "cur", "ani"}) EXPECT_EQ(FindReader(ext), nullptr);
  const std::string filter = GraphicFilter(false);
  EXPECT_NE(filter.find("Windows bitmaps (*.bmp; *.dib; *.rle)|*.bmp; *.dib; *.rle"), std::string::npos) << filter;
}

}  // namespace
}  // namespace plorvane::test
