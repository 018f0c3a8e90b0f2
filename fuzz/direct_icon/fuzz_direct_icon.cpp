// Opens arbitrary bytes as an icon in the analyzer, writes the three reports of every entry
// whose headers were read and rebuilds every image, as the analyzer page and
// "plorvane-cli analyze --extract" do.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/direct_icon.h"
#include "engine/errors.h"
#include "engine/icon_report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plorvane::TDirectIcon icon;
  try {
    icon.OpenIconData(std::vector<uint8_t>(data, data + size));
  } catch (const plorvane::EInvalidGraphic&) {
  }
  // A damaged file is reported as far as it was read.
  plorvane::IconAnalysisReport(icon);
  std::vector<std::string> lines;
  const size_t entries = icon.PIconDirEntry().size();
  for (size_t i = 0; i < entries; ++i) {
    try {
      icon.WriteDirEntryToMemo(lines, static_cast<int>(i));
      icon.WriteBitMapInfoToMemo(lines, static_cast<int>(i));
      icon.WriteCalcToMemo(lines, static_cast<uint16_t>(i));
    } catch (const plorvane::EEngineError&) {
    }
    lines.clear();
    plorvane::TBitmap color;
    plorvane::TBitmap mask;
    try {
      icon.ShowIconUserRoutine(static_cast<uint16_t>(i), &color, &mask);
    } catch (const plorvane::EInvalidGraphic&) {
    }
  }
  return 0;
}
