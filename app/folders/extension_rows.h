#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace plorvane {

// Maps a file extension to the row of the image filter list that stands for it.
class TExtensionRows {
 public:
  // Splits "*.jpe; *.jpeg; *.jpg" at ";", takes each piece without blanks and one leading "*",
  // in lower case (".jpeg"), and maps it to `Row` unless an earlier row named it already.
  void AddExt2Supported(const QString& Masks, int Row);
  // Reads "description|masks|description|masks..." pairs: maps each pair's masks to its index and
  // returns the descriptions, one per row.
  QStringList Build(const QString& FilterText);
  // The row of a file name's extension (any letter case), or -1 when no row names it.
  int RowOf(const QString& FileName) const;

 private:
  QMap<QString, int> FRows;
};

}  // namespace plorvane
