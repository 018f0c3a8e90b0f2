#pragma once

#include <QString>
#include <string>

namespace plorvane {

// Turns "|"-separated description and mask pairs ("Bitmaps (*.bmp)|*.bmp|...") into the file
// dialog's filter: one "description (masks)" line per pair, masks separated by spaces. A pair
// whose description already ends in its masks is not given them twice.
QString QtFileDialogFilter(const std::string& pairs);

}  // namespace plorvane
