#include "engine/icon_report.h"

#include <gtest/gtest.h>

#include <algorithm>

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
  ASSERT_EQ(lines.size(), head.size() + 2 * (4 + 12 + 14 + 9));
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), head);
  const std::string stars = "**************************";
  for (size_t image = 0; image < 2; ++image) {
    const size_t at = 7 + image * 39;
    EXPECT_EQ(lines[at], "");
    EXPECT_EQ(lines[at + 1], stars);
    EXPECT_EQ(lines[at + 2], "** ICON #" + std::to_string(image));
    EXPECT_EQ(lines[at + 3], stars);
    EXPECT_EQ(lines[at + 5], "[Icon #" + std::to_string(image) + " DirEntry]");
    EXPECT_EQ(lines[at + 17], "[Icon #" + std::to_string(image) + " BitMapInfo]");
    EXPECT_EQ(lines[at + 31], "[Icon #" + std::to_string(image) + " Calc]");
  }
  EXPECT_EQ(lines[7 + 35], "Pos Next Icon  :  334");
  EXPECT_EQ(lines[7 + 39 + 35], "No following Icon");
  EXPECT_EQ(lines.back(), " ");
}

TEST(IconReport, EmptyDirectoryGivesOnlyTheHeader) {
  TDirectIcon icon;
  icon.OpenIconData({0, 0, 1, 0, 0, 0});
  const std::vector<std::string> expected = {"Icons in file : 0", "", "[ICON HEADER]", "idReserved : 0", "idType : 1",
                                             "idCount : 0",       ""};
  EXPECT_EQ(IconAnalysisReport(icon), expected);
}

TEST(IconReport, AfterAFailedOpenReportsEveryEntryRead) {
  TDirectIcon good;
  good.OpenIconData(TwoImageIcon());
  const std::vector<std::string> full = IconAnalysisReport(good);

  // The second bitmap header is missing: image 0 keeps its three reports, image 1 its heading and
  // directory report, word for word as in the whole file (but for the reading position), and the
  // reason in place of its bitmap-header report, with no size check.
  std::vector<uint8_t> data = TwoImageIcon();
  data.resize(100);
  TDirectIcon icon;
  EXPECT_THROW(icon.OpenIconData(data), EInvalidGraphic);
  std::vector<std::string> lines = IconAnalysisReport(icon);
  ASSERT_EQ(lines.size(), 7u + 39 + 20);
  const size_t positionLine = 7 + 37;
  EXPECT_EQ(lines[positionLine], "Current File Pos : 78");
  lines[positionLine] = full[positionLine];
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7 + 39 + 16),
            std::vector<std::string>(full.begin(), full.begin() + 7 + 39 + 16));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{" ", "[Icon #1 BitMapInfo]",
                                      "Not read       : its bitmap header at offset 334 needs 40 bytes, but the "
                                      "file has 100",
                                      " "}));

  // idCount 255 with room for 62 entries: a block for each of the 62.
  data = TwoImageIcon();
  data[4] = 0xFF;
  data.resize(1000);
  EXPECT_THROW(icon.OpenIconData(data), EInvalidGraphic);
  const std::vector<std::string> entries = IconAnalysisReport(icon);
  EXPECT_EQ(entries[0], "Icons in file : 255");
  EXPECT_EQ(
      std::count_if(entries.begin(), entries.end(),
                    [](const std::string& line) { return line.starts_with("[Icon #") && line.ends_with("DirEntry]"); }),
      62);
  EXPECT_NE(std::find(entries.begin(), entries.end(), "[Icon #61 DirEntry]"), entries.end());
}

// "Calculated" leaves out the padding of the mask rows, so that it differs from "Bytes in Res" for
// sound images whose rows are not a multiple of 32 pixels; the layout line tells them apart from
// damaged ones.
TEST(IconReport, TheLayoutLineTellsSoundImagesFromDamagedOnes) {
  std::vector<TBitmap> colors;
  std::vector<TBitmap> masks;
  for (const int side : {255, 48, 24, 16}) {
    colors.emplace_back(side, side, pf32bit);
    masks.emplace_back(side, side, pf1bit);
  }
  std::vector<uint8_t> stream;
  WriteIconsToStream({&colors[0], &colors[1], &colors[2], &colors[3]}, {&masks[0], &masks[1], &masks[2], &masks[3]},
                     {0, 1, 2, 3}, 4, stream, nullptr);
  auto calcLines = [](std::vector<uint8_t> data) {
    TDirectIcon icon;
    icon.OpenIconData(std::move(data));
    std::vector<std::string> found;
    for (const std::string& line : IconAnalysisReport(icon))
      if (line.starts_with("Bytes in Res  :  ") || line.starts_with("Calculated    :  ") ||
          line.starts_with("Layout size   :  "))
        found.push_back(line);
    return found;
  };
  const std::vector<std::string> sound = calcLines(stream);
  const std::vector<std::string> expected = {
      "Bytes in Res  :  268300", "Calculated    :  268268", "Layout size   :  268300, matches Bytes in Res",
      "Bytes in Res  :  9640",   "Calculated    :  9544",   "Layout size   :  9640, matches Bytes in Res",
      "Bytes in Res  :  2440",   "Calculated    :  2416",   "Layout size   :  2440, matches Bytes in Res",
      "Bytes in Res  :  1128",   "Calculated    :  1096",   "Layout size   :  1128, matches Bytes in Res"};
  EXPECT_EQ(sound, expected);

  // The last image's size in the directory one byte short; its header saying 8 bits with 2 colours,
  // then with an odd height.
  std::vector<uint8_t> damaged = stream;
  const size_t last = 6 + 3 * 16;
  damaged[last + 8] = 0x67;
  EXPECT_EQ(calcLines(damaged).back(), "Layout size   :  1128, does not match Bytes in Res");
  size_t header = 0;
  for (int k = 3; k >= 0; --k) header = header << 8 | stream[last + 12 + static_cast<size_t>(k)];
  damaged = stream;
  damaged[header + 14] = 8;
  damaged[header + 32] = 2;
  EXPECT_EQ(calcLines(damaged).back(), "Layout size   :  368, does not match Bytes in Res");
  damaged = stream;
  damaged[header + 8] = 31;
  EXPECT_EQ(calcLines(damaged).back(), "Layout size   :  unknown, the image's header gives no valid layout");
}

}  // namespace
}  // namespace plorvane
