#pragma once

#include <QStringList>

namespace plorvane {

class TPlorvaneMainForm;

// Opens the files named on the command line in the window: the first icon in the icon analyzer
// page (shown), pictures in the file queue (shown when no icon was named). Files that cannot be
// opened are named in one warning box.
void OpenCommandLineFiles(TPlorvaneMainForm& form, const QStringList& arguments);

}  // namespace plorvane
