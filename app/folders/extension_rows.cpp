/*
 * Builds a map from each lowercase extension, dot included, to a row of the filter list, and
 * answers which row a file name belongs to.
 */
#include "app/folders/extension_rows.h"

namespace plorvane {

void TExtensionRows::AddExt2Supported(const QString& Masks, int Row) {
  for (QString piece : Masks.split(';')) {
    piece = piece.trimmed();
    // Only one leading star goes, so "*.jpg" becomes ".jpg". That matches RowOf, which keeps the
    // dot.
    if (piece.startsWith('*')) piece.remove(0, 1);
    piece = piece.toLower();
    if (!piece.isEmpty() && !FRows.contains(piece)) FRows.insert(piece, Row);
  }
}

QStringList TExtensionRows::Build(const QString& FilterText) {
  QStringList pieces = FilterText.split('|');
  // Text after the last separator is a piece of its own only when there is some.
  if (!pieces.isEmpty() && pieces.last().isEmpty()) pieces.removeLast();
  QStringList rows;
  for (qsizetype pair = 0; pair < pieces.size() / 2; ++pair) {
    AddExt2Supported(pieces[2 * pair + 1], static_cast<int>(pair));
    rows << pieces[2 * pair];
  }
  return rows;
}

int TExtensionRows::RowOf(const QString& FileName) const {
  const qsizetype slash = FileName.lastIndexOf('/');
  const qsizetype dot = FileName.lastIndexOf('.');
  // A dot before the last slash belongs to a folder name, as in "/x.y/file", which gives -1.
  if (dot < 0 || dot < slash) return -1;
  return FRows.value(FileName.mid(dot).toLower(), -1);
}

}  // namespace plorvane
