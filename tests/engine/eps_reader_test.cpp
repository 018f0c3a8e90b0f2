/*
 * Tests the EPS reader through the shared test helpers. Fixture files must decode their embedded
 * preview to a stored expected picture, and public samples must load at known sizes. Files with no
 * preview, or with cut or patched bytes, must be refused with a given message; the registry entry
 * found under "eps" is checked too.
 */
#include <gtest/gtest.h>

#include "decoded_pixels.h"
#include "engine/formats/registry.h"
#include "test_paths.h"

namespace plorvane {
namespace {

using test::FixturePath;
using test::RealWorldPath;

TEST(EpsReader, ReadsTheTiffPreview) {
  // Each name gives a pair of fixtures: name.eps is decoded as 24-bit and compared with
  // name.expected.png.
  for (const char* name : {"preview_first", "preview_last_with_wmf"}) {
    const std::string base = FixturePath(std::string("eps/") + name);
    test::ExpectFileDecodesTo(base + ".eps", base + ".expected.png", pf24bit);
  }
  // The key is the extension without its dot; ASSERT stops the test before a null descriptor is
  // dereferenced.
  const TReaderDescriptor* reader = FindReader("eps");
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->ClassName, "TEPSGraphic");
  EXPECT_EQ(reader->Description, "Encapsulated Postscript images");
}

TEST(EpsReader, ReadsTheRealWorldPreviews) {
  PLORVANE_REQUIRE_SAMPLES();
  // Each tuple is a file below the samples folder, followed by the width and height its loaded
  // bitmap must have.
  const std::tuple<const char*, int, int> samples[] = {
      {"eps/1.eps", 72, 48},
      {"eps/illu10_preview.eps", 403, 2448},
      {"eps/eps-nested_noxmp_oodraw-lev2-pre.eps", 719, 1048},
      {"eps/eps-flat_photoshop-e9-win-doseps.eps", 454, 340},
      {"eps/eps-nested_xmp_ai-3-lev3.eps", 100, 100},
  };
  for (const auto& [name, width, height] : samples) {
    TBitmap bitmap;
    ASSERT_TRUE(LoadImageAsBitmap(RealWorldPath(name), bitmap)) << name;
    EXPECT_EQ(bitmap.Width(), width) << name;
    EXPECT_EQ(bitmap.Height(), height) << name;
  }
}

TEST(EpsReader, RefusesFilesWithoutPreviewAndDamagedFiles) {
  // Every cut and patched input below is made from this loadable file, so each one differs from a
  // file that reads only where stated.
  const std::vector<uint8_t> good = test::ReadFileBytes(FixturePath("eps/preview_first.eps"));
  // An empty file is refused as having no preview, not as cut short. The two oversized values
  // check that the offset and the length are each tested against the file on their own.
  const std::vector<test::TBadInput> inputs = {
      {"plain PostScript", test::ReadFileBytes(FixturePath("eps/no_preview.eps")), "has no preview image"},
      {"binary without TIFF", test::ReadFileBytes(FixturePath("eps/binary_no_tiff.eps")), "has no preview image"},
      {"empty file", {}, "has no preview image"},
      {"cut in the header", test::Cut(good, 12), "Unexpected end of file"},
      {"cut in the preview", test::Cut(good, 100), "lies outside the file"},
      {"TIFF offset 2^31", test::Patch(good, 20, uint64_t{1} << 31, 4), "lies outside the file"},
      {"TIFF length 2^32 - 1", test::Patch(good, 24, 0xFFFFFFFF, 4), "lies outside the file"},
      {"damaged preview", test::Patch(good, 30, 0, 4), "Invalid EPS preview"},
  };
  test::ExpectAllRefused(inputs, ".eps");
}

TEST(EpsReader, RefusesPublicSamplesWithoutPreviewAndDamaged) {
  PLORVANE_REQUIRE_SAMPLES();
  const std::vector<test::TBadInput> inputs = {
      {"plain EPS sample", test::ReadFileBytes(RealWorldPath("eps/non_zero_bb.eps")), "has no preview image"},
      {"EPSI sample", test::ReadFileBytes(RealWorldPath("eps/eps-nested_noxmp_oodraw-lev2-epsi.eps")),
       "has no preview image"},
      {"machine-local plain EPS", test::ReadFileBytes(RealWorldPath("machine-local/tk_logo_no_preview.eps")),
       "has no preview image"},
      {"header only", test::ReadFileBytes(RealWorldPath("eps/eps-flat_invalid-doseps.eps")), "lies outside the file"},
  };
  test::ExpectAllRefused(inputs, ".eps");
}

}  // namespace
}  // namespace plorvane
