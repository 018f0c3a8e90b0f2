#include "app/settings/default_destination.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "common/paths.h"

namespace plorvane {

bool MakeWritableFolder(const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  QTemporaryFile probe(QDir(folder).filePath("write-probe-XXXXXX"));
  return probe.open();
}

QString DefaultDestinationDir() {
  const QString programOutput = QString::fromStdString(ProgramFolder()) + "Output/";
  if (MakeWritableFolder(programOutput)) return programOutput;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString fallback = QDir(pictures.isEmpty() ? QDir::homePath() : pictures).filePath("Plorvane Output") + "/";
  MakeWritableFolder(fallback);
  return fallback;
}

}  // namespace plorvane
