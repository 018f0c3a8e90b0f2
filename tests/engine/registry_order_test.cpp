// The complete image-format registry: every class and extension in the order of registration,
// and the open-dialog filter built from the same list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/strings.h"
#include "engine/formats/registry.h"

namespace plorvane::test {
namespace {

// The registry's order is fixed: ReaderList must yield the class names exactly in this order.
TEST(RegistryOrder, EveryClassAndExtensionInRegistrationOrder) {
  const std::vector<std::string> classes = {
      "TBitmap",          "TIcon",       "TMetafile",   "TJPEGImage",  "TTargaGraphic", "TTIFFGraphic",
      "TEPSGraphic",      "TPCXGraphic", "TRLAGraphic", "TSGIGraphic", "TPSDGraphic",   "TPPMGraphic",
      "TAutodeskGraphic", "TPCDGraphic", "TCUTGraphic", "TPSPGraphic", "TPNGGraphic",   "TSVGGraphic"};
  std::vector<std::string> registered;
  for (const TReaderDescriptor* reader : ReaderList()) registered.emplace_back(reader->ClassName);
  EXPECT_EQ(registered, classes);

  // Each class registers its extensions together, so rle and dib follow bmp directly.
  const std::vector<std::string> extensions = {
      "bmp", "rle",  "dib", "ico", "wmf", "emf", "jfif", "jpg", "jpe", "jpeg", "win", "vst",  "vda", "tga",
      "icb", "tiff", "tif", "fax", "eps", "pcx", "pcc",  "scr", "rpf", "rla",  "sgi", "rgba", "rgb", "bw",
      "psd", "pdd",  "ppm", "pgm", "pbm", "cel", "pic",  "pcd", "cut", "psp",  "png", "svg",  "svgz"};
  EXPECT_EQ(SupportedExtensions(), extensions);
  // Every registered extension is found in lower case, and spelling it with a capital first letter
  // must find the same reader.
  for (const std::string& extension : extensions) {
    const TReaderDescriptor* reader = FindReader(ToLowerAscii(extension));
    ASSERT_NE(reader, nullptr) << extension;
    // Subtracting 'a' and adding 'A' turns "bmp" into "Bmp"; it assumes the first character is a
    // lowercase letter, which holds for every extension listed here.
    EXPECT_EQ(FindReader(std::string(1, static_cast<char>(extension[0] - 'a' + 'A')) + extension.substr(1)), reader);
  }
  // Extensions no class registers must return no reader.
  for (const char* missing : {"gif", "cur", "ani", "pspimage", "pal", ""}) EXPECT_EQ(FindReader(missing), nullptr);
}

TEST(RegistryOrder, FilterHasOnePairPerClassAfterAllImages) {
  const std::vector<std::string> parts = SplitString(GraphicFilter(true), '|');
  // The filter alternates description and mask: one pair for "All images" plus one per reader.
  // Eighteen readers therefore give 38 parts.
  ASSERT_EQ(parts.size(), 2 * (ReaderList().size() + 1));
  EXPECT_EQ(parts[0], "All images");
  std::vector<std::string> all = SupportedExtensions();
  std::sort(all.begin(), all.end());
  std::string allMask;
  // The all-images mask lists every extension in alphabetical order, joined as "*.a; *.b".
  for (const std::string& extension : all) allMask += (allMask.empty() ? "*." : "; *.") + extension;
  EXPECT_EQ(parts[1], allMask);
  for (size_t i = 0; i < ReaderList().size(); ++i) {
    const TReaderDescriptor* reader = ReaderList()[i];
    const std::string& description = parts[2 + 2 * i];
    const std::string& mask = parts[3 + 2 * i];
    // Each class's description is its Description followed by its own mask in parentheses.
    EXPECT_EQ(description, std::string(reader->Description) + " (" + mask + ")");
  }
  const std::string filter = GraphicFilter(false);
  for (const char* pair :
       {"Windows metafiles and enhanced metafiles (*.emf; *.wmf)|*.emf; *.wmf",
        "Alias/Wavefront images (*.rla; *.rpf)|*.rla; *.rpf", "Autodesk images (*.cel; *.pic)|*.cel; *.pic",
        "Kodak Photo-CD images (*.pcd)|*.pcd", "Dr. Halo images (*.cut)|*.cut", "Paintshop Pro images (*.psp)|*.psp"}) {
    // Masks within a class are sorted too: "*.emf; *.wmf" although wmf registers first, and
    // "*.rla; *.rpf" although rpf registers first.
    EXPECT_NE(filter.find(pair), std::string::npos) << pair;
  }
  // Without the all-images pair, the filter begins directly with the bitmap class.
  EXPECT_EQ(filter.rfind("Windows bitmaps (", 0), 0u);
}

}  // namespace
}  // namespace plorvane::test
