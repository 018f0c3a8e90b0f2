#pragma once

#include <QStringList>

namespace plorvane {

// True when an argument, the program path included, is "-w" in any letter case.
bool HasWizardSwitch(const QStringList& arguments);

}  // namespace plorvane
