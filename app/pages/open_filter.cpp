#include "app/pages/open_filter.h"

#include <QStringList>

namespace plorvane {

QString QtFileDialogFilter(const std::string& pairs) {
  const QStringList parts = QString::fromStdString(pairs).split('|');
  QStringList lines;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QString masks = parts[i + 1];
    masks.replace(';', ' ');
    masks = masks.simplified();
    if (masks.isEmpty()) continue;
    // The dialog reads the masks from the last parentheses of a line.
    const qsizetype open = description.lastIndexOf(" (");
    if (open >= 0 && description.endsWith(')')) description.truncate(open);
    lines << description + " (" + masks + ")";
  }
  return lines.join(";;");
}

}  // namespace plorvane
