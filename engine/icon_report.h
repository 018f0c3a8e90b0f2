#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/direct_icon.h"

namespace plorvane {

// The structure report of an opened icon, line for line as the analyzer shows it: the header,
// then for every image a heading and its directory, bitmap-header and size-check reports. After
// a failed open it covers what was read: the header and the images whose entries were read, an
// image whose bitmap header was not read with its directory report and the reason.
// Each line is handed to `line` in order.
void IconAnalysisReport(TDirectIcon& icon, const std::function<void(const std::string&)>& line);
// The same report as a list of lines.
std::vector<std::string> IconAnalysisReport(TDirectIcon& icon);

}  // namespace plorvane
