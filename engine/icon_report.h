#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/direct_icon.h"

namespace plorvane {

// The structure report of an opened icon, line for line as the analyzer shows it: the header,
// then for every image a heading and its directory, bitmap-header and size-check reports. After
// a failed open it covers what was read: the header and the images whose entries were read, an
// image whose bitmap header was not read with its directory report and the reason.
//
// The lines of an image are written when one of them is asked for, so that a report of 65,535
// images is ready at once and costs only what is read of it. The icon must outlive the report.
class TIconReportLines {
 public:
  explicit TIconReportLines(const TDirectIcon& icon);

  size_t Count() const { return FBlockStart.back(); }
  // Line i (below Count()).
  const std::string& Line(size_t i) const;

 private:
  const TDirectIcon& FIcon;
  std::vector<std::string> FHead;
  // The first line of each image's block, and the end of the report last.
  std::vector<size_t> FBlockStart;
  // The block written last.
  mutable size_t FBlock = 0;
  mutable std::vector<std::string> FBlockLines;
};

// The whole report as a list of lines.
std::vector<std::string> IconAnalysisReport(const TDirectIcon& icon);

}  // namespace plorvane
