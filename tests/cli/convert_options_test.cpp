/*
 * Tests how the convert command reads its arguments, both whole lists through ParseConvertOptions
 * and single values through ParseSizes, ParseDepths, ParseTransparency and ParseFilter. Wrong
 * usage must raise EUsageError with a message that fits on one line, and SizeLimitNote must name
 * each size above the limit once, in the order given.
 */
#include "cli/convert_options.h"

#include <gtest/gtest.h>

namespace plorvane::cli {
namespace {

TEST(ConvertOptions, DefaultsMatchTheConverterDefaults) {
  const TConvertOptions options = ParseConvertOptions({"a.png"});
  EXPECT_EQ(options.Files, std::vector<std::string>{"a.png"});
  // Seven square sizes from 256 down to 16, with 32-bit depth only.
  EXPECT_EQ(options.Sizes, (TSizeArray{{256, 256}, {128, 128}, {64, 64}, {48, 48}, {32, 32}, {24, 24}, {16, 16}}));
  EXPECT_EQ(options.Depths, DepthBit(dp32bit));
  EXPECT_EQ(options.Transparency.Mode, trLeftTop);
  EXPECT_EQ(options.Filter, sfLanczos3);
  EXPECT_TRUE(options.OneFile);
  EXPECT_FALSE(options.Separate);
  EXPECT_TRUE(options.Overwrite && options.ShrinkToFit && options.ZoomToFit);
}

TEST(ConvertOptions, ListsAndModes) {
  EXPECT_EQ(ParseSizes("asis,16,100x50"), (TSizeArray{{-1, -1}, {16, 16}, {100, 50}}));
  // All seven depth names together give 0x7F, seven set bits.
  EXPECT_EQ(ParseDepths("asis,1,4,gray,8,24,32"), 0x7F);
  // Six hex digits are read as red, green and blue: FF8000 gives 255, 128, 0.
  const TTransparency fixed = ParseTransparency("fixed:FF8000");
  const TColor color = fixed.Color;  // a packed field: copied, never bound by reference
  EXPECT_EQ(color, RGBColor(255, 128, 0));
  EXPECT_EQ(fixed.Mode, trFixedColor);
  EXPECT_EQ(ParseTransparency("RightBottom").Mode, trRightBottom);
  EXPECT_EQ(ParseFilter("none"), sfNONE);
  EXPECT_EQ(ParseFilter("Mitchell"), sfMitchell);
}

TEST(ConvertOptions, SwitchesAndTheOneFileFallback) {
  const TConvertOptions options =
      ParseConvertOptions({"--no-one-file", "--no-separate", "--no-overwrite", "--no-shrink", "--no-zoom", "-j", "3",
                           "-q", "-o", "out", "x.bmp", "y.jpg"});
  // Turning both output layouts off does not leave none: the parser falls back to a single icon
  // file.
  EXPECT_TRUE(options.OneFile) << "both off means one-file";
  EXPECT_FALSE(options.Overwrite || options.ShrinkToFit || options.ZoomToFit);
  EXPECT_EQ(options.Jobs, 3);
  EXPECT_TRUE(options.Quiet);
  EXPECT_EQ(options.OutputDir, "out");
  EXPECT_EQ(options.Files.size(), 2u);
}

TEST(ConvertOptions, WrongUsageGivesOneLineReasons) {
  // Each list must be refused: no arguments, an empty size, zero, half a size, an unknown depth,
  // five hex digits, an unknown mode or filter, zero jobs, a missing value and an unknown switch.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--sizes", "16,,32", "a.png"},
      {"--sizes", "0", "a.png"},
      {"--sizes", "16x", "a.png"},
      {"--depths", "16", "a.png"},
      {"--transparency", "fixed:12345", "a.png"},
      {"--transparency", "middle", "a.png"},
      {"--filter", "bicubic", "a.png"},
      {"--jobs", "0", "a.png"},
      {"--jobs"},
      {"--frobnicate", "a.png"},
  };
  for (const auto& args : cases) {
    try {
      ParseConvertOptions(args);
      ADD_FAILURE() << "accepted: " << ::testing::PrintToString(args);
    } catch (const EUsageError& error) {
      EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
    }
  }
}

// A size that cannot be read is named whole, as it was given.
TEST(ConvertOptions, ABadSizeIsNamedWhole) {
  // Each bad value follows a good 32, so the message must quote just that item rather than the
  // whole list.
  for (const char* value : {"16x", "x16", "0x16", "16x0", "16x16x16", "-16", "big"}) {
    SCOPED_TRACE(value);
    try {
      ParseSizes(std::string("32,") + value);
      ADD_FAILURE() << "accepted";
    } catch (const EUsageError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("invalid size '") + value + "' (use asis, a number or WxH)");
    }
  }
}

// The note tells what each size above the limit is written as, each once.
TEST(ConvertOptions, SizeLimitNoteSaysWhatIsWritten) {
  const struct {
    const char* Sizes;
    bool Png256;
    std::string Note;
  } cases[] = {
      {"asis,16,255,100x75", false, ""},
      {"300x20", false, "a side above 255 is written as 255, the classic icon limit: 300x20 becomes 255x20"},
      {"20x300,256,300x20,256", false,
       "a side above 255 is written as 255, the classic icon limit: 20x300 becomes 20x255, 256x256 becomes 255x255, "
       "300x20 becomes 255x20"},
      {"256,128", true, ""},
      {"300x20,256x257", true,
       "a side above 256 is written as 256, the largest icon size: 300x20 becomes 256x20, 256x257 becomes 256x256"},
  };
  // With Png256 the limit is 256 instead of 255, so 256 alone brings no note; a repeated size such
  // as 256 is named only once, where it first appears.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sizes);
    EXPECT_EQ(SizeLimitNote(ParseSizes(c.Sizes), c.Png256), c.Note);
  }
}

}  // namespace
}  // namespace plorvane::cli
