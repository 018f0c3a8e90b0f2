#include "app/main/command_line.h"

namespace plorvane {

bool HasWizardSwitch(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument.toLower() == QLatin1String("-w")) return true;
  }
  return false;
}

}  // namespace plorvane
