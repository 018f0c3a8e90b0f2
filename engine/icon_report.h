#pragma once

#include <string>
#include <vector>

#include "engine/direct_icon.h"

namespace plorvane {

// The structure report of an opened icon, line for line as the analyzer shows it: the header,
// then for every image a heading and its directory, bitmap-header and size-check reports.
std::vector<std::string> IconAnalysisReport(TDirectIcon& icon);

}  // namespace plorvane
