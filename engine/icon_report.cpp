/*
 * Builds the icon's structure report lazily. The constructor writes only the fixed header lines
 * and, from each entry's ReportLineCount, the first line of every image block, so Count is known
 * before any block is written. Line serves header lines directly. For any other line it finds the
 * block by binary search and rewrites that block's lines only when it is not the one cached.
 * Reading lines in order therefore writes each block once, which IconAnalysisReport relies on when
 * it copies every line.
 */
#include "engine/icon_report.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/errors.h"

namespace plorvane {

namespace {

// The blank line, the star rule, the "** ICON #" line and the second star rule that Line writes
// before each block's reports.
constexpr size_t kHeadingLines = 4;

}  // namespace

TIconReportLines::TIconReportLines(const TDirectIcon& icon) : FIcon(icon) {
  // With no header read, a value-initialised header is reported, and its idCount of 0 leaves the
  // report with no image blocks.
  const TIconHeader header = icon.PIconHeader() ? *icon.PIconHeader() : TIconHeader{};
  FHead.push_back(fmt::format("Icons in file : {}", header.idCount));
  FHead.emplace_back();
  FHead.emplace_back("[ICON HEADER]");
  FHead.push_back(fmt::format("idReserved : {}", header.idReserved));
  FHead.push_back(fmt::format("idType : {}", header.idType));
  FHead.push_back(fmt::format("idCount : {}", header.idCount));
  FHead.emplace_back();
  // After a failed open only the entries that were read have blocks; an entry whose bitmap header
  // was not read says why in place of its bitmap-header report and has no size check.
  const size_t images = std::min<size_t>(header.idCount, icon.PIconDirEntry().size());
  FBlockStart.reserve(images + 1);
  FBlockStart.push_back(FHead.size());
  for (size_t i = 0; i < images; ++i)
    FBlockStart.push_back(FBlockStart.back() + kHeadingLines + icon.ReportLineCount(static_cast<int>(i)));
  // Valid blocks are 0 to images-1, so this index matches none of them and the first request
  // always writes its block.
  FBlock = images;  // none written yet
}

const std::string& TIconReportLines::Line(size_t i) const {
  if (i >= Count()) throw EEngineError("The report has no line {}", i);
  if (i < FHead.size()) return FHead[i];
  // upper_bound finds the first start above i, and the block before it holds i: with starts {7,
  // 20, 31} and i = 20, it points at 31 (index 2), giving block 1.
  const size_t block =
      static_cast<size_t>(std::upper_bound(FBlockStart.begin(), FBlockStart.end(), i) - FBlockStart.begin()) - 1;
  if (block != FBlock) {
    FBlockLines.clear();
    FBlockLines.emplace_back();
    FBlockLines.emplace_back(26, '*');
    FBlockLines.push_back(fmt::format("** ICON #{}", block));
    FBlockLines.emplace_back(26, '*');
    FIcon.WriteDirEntryToMemo(FBlockLines, static_cast<int>(block));
    FIcon.WriteBitMapInfoToMemo(FBlockLines, static_cast<int>(block));
    if (FIcon.BitMapInfoHeader()[block]) FIcon.WriteCalcToMemo(FBlockLines, static_cast<uint16_t>(block));
    // A block whose length differs from the counted one would shift every later line index. FBlock
    // is then left unchanged, so the next request writes the block again.
    if (FBlockLines.size() != FBlockStart[block + 1] - FBlockStart[block]) {
      throw EEngineError("The report of icon image {} has {} lines, not {}", block, FBlockLines.size(),
                         FBlockStart[block + 1] - FBlockStart[block]);
    }
    FBlock = block;
  }
  // The reference stays valid only until a line of another block is asked for, because FBlockLines
  // is rebuilt then.
  return FBlockLines[i - FBlockStart[block]];
}

std::vector<std::string> IconAnalysisReport(const TDirectIcon& icon) {
  const TIconReportLines report(icon);
  std::vector<std::string> lines;
  lines.reserve(report.Count());
  // push_back copies each line before the next call can rebuild the block buffer.
  for (size_t i = 0; i < report.Count(); ++i) lines.push_back(report.Line(i));
  return lines;
}

}  // namespace plorvane
