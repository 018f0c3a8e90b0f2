#include "engine/icon_report.h"

#include <fmt/format.h>

#include <algorithm>

namespace plorvane {

std::vector<std::string> IconAnalysisReport(TDirectIcon& icon) {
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
  // After a failed open only the entries that were read have blocks, and only the bitmap headers
  // that were read have their reports.
  const size_t images = std::min<size_t>(header.idCount, icon.PIconDirEntry().size());
  for (uint16_t i = 0; i < images; ++i) {
    lines.emplace_back();
    lines.push_back(stars);
    lines.push_back(fmt::format("** ICON #{}", i));
    lines.push_back(stars);
    icon.WriteDirEntryToMemo(lines, i);
    if (i >= icon.BitMapInfoHeader().size()) continue;
    icon.WriteBitMapInfoToMemo(lines, i);
    icon.WriteCalcToMemo(lines, i);
  }
  return lines;
}

}  // namespace plorvane
