#include "engine/icon_report.h"

#include <gtest/gtest.h>

#include "engine/errors.h"
#include "engine/icon_writer.h"

namespace plorvane {
namespace {

std::vector<uint8_t> TwoImageIcon() {
  const TBitmap small(16, 16, pf4bit);
  const TBitmap big(32, 32, pf32bit);
  const TBitmap smallMask(16, 16, pf1bit);
  const TBitmap bigMask(32, 32, pf1bit);
  std::vector<uint8_t> stream;
  WriteIconsToStream({&small, &big}, {&smallMask, &bigMask}, {0, 1}, 2, stream, nullptr);
  return stream;
}

TEST(IconReport, HeaderThenOneBlockPerImage) {
  TDirectIcon icon;
  icon.OpenIconData(TwoImageIcon());
  const std::vector<std::string> lines = IconAnalysisReport(icon);
  const std::vector<std::string> head = {"Icons in file : 2", "", "[ICON HEADER]", "idReserved : 0", "idType : 1",
                                         "idCount : 2",       ""};
  ASSERT_EQ(lines.size(), head.size() + 2 * (4 + 12 + 14 + 8));
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), head);
  const std::string stars = "**************************";
  for (size_t image = 0; image < 2; ++image) {
    const size_t at = 7 + image * 38;
    EXPECT_EQ(lines[at], "");
    EXPECT_EQ(lines[at + 1], stars);
    EXPECT_EQ(lines[at + 2], "** ICON #" + std::to_string(image));
    EXPECT_EQ(lines[at + 3], stars);
    EXPECT_EQ(lines[at + 5], "[Icon #" + std::to_string(image) + " DirEntry]");
    EXPECT_EQ(lines[at + 17], "[Icon #" + std::to_string(image) + " BitMapInfo]");
    EXPECT_EQ(lines[at + 31], "[Icon #" + std::to_string(image) + " Calc]");
  }
  EXPECT_EQ(lines[7 + 34], "Pos Next Icon  :  334");
  EXPECT_EQ(lines[7 + 38 + 34], "No following Icon");
  EXPECT_EQ(lines.back(), " ");
}

TEST(IconReport, EmptyDirectoryGivesOnlyTheHeader) {
  TDirectIcon icon;
  icon.OpenIconData({0, 0, 1, 0, 0, 0});
  const std::vector<std::string> expected = {"Icons in file : 0", "", "[ICON HEADER]", "idReserved : 0", "idType : 1",
                                             "idCount : 0",       ""};
  EXPECT_EQ(IconAnalysisReport(icon), expected);
}

TEST(IconReport, AfterAFailedOpenReportsTheEntriesReadAndOnlyThose) {
  TDirectIcon good;
  good.OpenIconData(TwoImageIcon());
  const std::vector<std::string> full = IconAnalysisReport(good);

  // The second bitmap header is missing: image 0 keeps its three reports, image 1 its heading and
  // directory report, word for word as in the whole file (but for the reading position), and no
  // bitmap-header report or size check.
  std::vector<uint8_t> data = TwoImageIcon();
  data.resize(100);
  TDirectIcon icon;
  EXPECT_THROW(icon.OpenIconData(data), EInvalidGraphic);
  std::vector<std::string> lines = IconAnalysisReport(icon);
  ASSERT_EQ(lines.size(), 7u + 38 + 16);
  const size_t positionLine = 7 + 36;
  EXPECT_EQ(lines[positionLine], "Current File Pos : 78");
  lines[positionLine] = full[positionLine];
  EXPECT_EQ(lines, std::vector<std::string>(full.begin(), full.begin() + 7 + 38 + 16));

  // idCount 255 with room for 62 entries: the 62 directory reports, no bitmap headers.
  data = TwoImageIcon();
  data[4] = 0xFF;
  data.resize(1000);
  EXPECT_THROW(icon.OpenIconData(data), EInvalidGraphic);
  const std::vector<std::string> directoryOnly = IconAnalysisReport(icon);
  ASSERT_EQ(directoryOnly.size(), 7u + 62 * 16);
  EXPECT_EQ(directoryOnly[0], "Icons in file : 255");
  EXPECT_EQ(directoryOnly.back(), " ");
  EXPECT_EQ(directoryOnly[7 + 61 * 16 + 5], "[Icon #61 DirEntry]");
}

}  // namespace
}  // namespace plorvane
