#pragma once

#include <QString>

namespace plorvane {

// The structure report is written by the engine in English. The analyzer shows each line with its
// labels, headings and fixed words in the interface language; numbers, the format's own field
// names (idType, idCount) and the column of colons stay as they are. A line the table does not
// know is shown as it stands.
QString ReportLineText(const QString& line);

}  // namespace plorvane
