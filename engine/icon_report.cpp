#include "engine/icon_report.h"

#include <fmt/format.h>

#include <algorithm>

namespace plorvane {

void IconAnalysisReport(TDirectIcon& icon, const std::function<void(const std::string&)>& line) {
  const TIconHeader header = icon.PIconHeader() ? *icon.PIconHeader() : TIconHeader{};
  const std::string stars(26, '*');
  std::vector<std::string> lines;
  lines.push_back(fmt::format("Icons in file : {}", header.idCount));
  lines.emplace_back();
  lines.emplace_back("[ICON HEADER]");
  lines.push_back(fmt::format("idReserved : {}", header.idReserved));
  lines.push_back(fmt::format("idType : {}", header.idType));
  lines.push_back(fmt::format("idCount : {}", header.idCount));
  lines.emplace_back();
  // After a failed open only the entries that were read have blocks; an entry whose bitmap header
  // was not read says why in place of its bitmap-header report and has no size check.
  const size_t images = std::min<size_t>(header.idCount, icon.PIconDirEntry().size());
  for (uint16_t i = 0; i < images; ++i) {
    lines.emplace_back();
    lines.push_back(stars);
    lines.push_back(fmt::format("** ICON #{}", i));
    lines.push_back(stars);
    icon.WriteDirEntryToMemo(lines, i);
    icon.WriteBitMapInfoToMemo(lines, i);
    if (icon.BitMapInfoHeader()[i]) icon.WriteCalcToMemo(lines, i);
    // Handed on block by block: a report of many images is never held twice.
    for (const std::string& text : lines) line(text);
    lines.clear();
  }
  for (const std::string& text : lines) line(text);
}

std::vector<std::string> IconAnalysisReport(TDirectIcon& icon) {
  std::vector<std::string> lines;
  IconAnalysisReport(icon, [&lines](const std::string& text) { lines.push_back(text); });
  return lines;
}

}  // namespace plorvane
