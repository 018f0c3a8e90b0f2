// Files that fuzzing found faults with, each named after its flaw: every one must fail with its
// message. Under AddressSanitizer this program refuses any allocation above 1 GB, so a reader
// that allocates what a damaged header claims fails here too.
#include <gtest/gtest.h>

#include "engine/direct_icon.h"
#include "engine/errors.h"
#include "reader_test_support.h"
#include "test_paths.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=1024"; }
#endif

namespace plorvane::test {
namespace {

TEST(FuzzFindings, EachFailsWithItsMessage) {
  const struct {
    const char* File;
    const char* Message;
  } findings[] = {
      // The entry's size overflowed the comparison of entry areas before the limits were checked.
      {"ico/png_entry_4194303999x4294967295.ico",
       "Icon image 1: Image size 4194303999 x 4294967295 is too large: at most 32768 pixels a side are supported"},
      // libpng allocated the 2 GB the text chunk claims before finding the bytes missing.
      {"png/text_chunk_claims_2gb.png", "Cannot read PNG image: the file is truncated"},
      {"ico/png_entry_text_chunk_claims_2gb.ico", "Cannot read PNG image: the file is truncated"},
      // Pictures that do not use their colour map still declared one with entries of 0 or 13
      // bits, which were read as 0 or 2 bytes and decoded as 3.
      {"tga/rgb32_with_map_of_0_bit_entries.tga", "Invalid Targa image: colour map type 1 with 0-bit entries"},
      {"tga/rgb32_with_map_of_0_bit_entries_cut_short.tga",
       "Invalid Targa image: colour map type 1 with 0-bit entries"},
      {"tga/rgb32_wide_with_map_of_0_bit_entries.tga", "Invalid Targa image: colour map type 1 with 0-bit entries"},
      {"tga/gray_with_map_of_0_bit_entries.tga", "Invalid Targa image: colour map type 1 with 0-bit entries"},
      {"tga/gray_rle_with_map_of_0_bit_entries.tga", "Invalid Targa image: colour map type 1 with 0-bit entries"},
      {"tga/gray_with_map_of_13_bit_entries.tga", "Invalid Targa image: colour map type 1 with 13-bit entries"},
      // The drawing library read past the file while converting a description of no characters
      // placed at the end of the file, outside the header record.
      {"metafile/emf_empty_description_at_end_of_file.emf",
       "Enhanced metafile is damaged: its description (0 characters at offset 248) lies outside its header record "
       "of 108 bytes"},
  };
  for (const auto& finding : findings) {
    SCOPED_TRACE(finding.File);
    const std::string path = FixturePath(finding.File);
    EXPECT_EQ(LoadErrorText(ReadFileBytes(path), path.substr(path.rfind('.'))), finding.Message);
  }
}

// The analyzer rebuilt an image of a damaged icon whose bitmap header had not been read and
// failed with the wrong kind of error (not a reading error), which its callers do not expect.
TEST(FuzzFindings, AnalyzerRebuildsOnlyImagesWhoseHeadersWereRead) {
  TDirectIcon icon;
  EXPECT_THROW(icon.OpenIconData(ReadFileBytes(std::string(PLORVANE_SOURCE_DIR) +
                                               "/fuzz/direct_icon/seeds/rebuild_without_bitmap_header.ico")),
               EInvalidGraphic);
  ASSERT_EQ(icon.PIconDirEntry().size(), 5u);
  ASSERT_EQ(icon.BitMapInfoHeader().size(), 5u);
  EXPECT_FALSE(icon.BitMapInfoHeader()[4].has_value());
  TBitmap color;
  try {
    icon.ShowIconUserRoutine(4, &color, nullptr);
    ADD_FAILURE() << "rebuilt";
  } catch (const EInvalidGraphic& error) {
    EXPECT_STREQ(error.what(), "Icon image 4: it starts at offset -1, outside the file");
  }
}

}  // namespace
}  // namespace plorvane::test
