/*
 * Chooses the default folder for written icons. An installed program uses UserIconsFolder. Any
 * other program first tries the program folder's "Output/" and then "Plorvane Output/" in the
 * pictures folder. MakeWritableFolder counts a folder as writable only when it can create a
 * temporary file in it.
 */
#include "app/settings/default_destination.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace plorvane {

namespace {

QString PicturesFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // When the system reports no pictures location, the home folder is used instead.
  return pictures.isEmpty() ? QDir::homePath() : pictures;
}

}  // namespace

bool MakeWritableFolder(const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  QTemporaryFile probe(QDir(folder).filePath("write-probe-XXXXXX"));
  // The probe is a QTemporaryFile, which removes itself when it goes out of scope, so nothing is
  // left behind.
  return probe.open();
}

// Folders are shown as the system writes them (backslashes on Windows), as the folder dialog gives them.
QString UserIconsFolder() { return QDir::toNativeSeparators(QDir(PicturesFolder()).filePath("Icons") + "/"); }

QString DefaultDestinationDir(bool installed) {
  if (installed) return UserIconsFolder();
  const QString programOutput = QDir::toNativeSeparators(QString::fromStdString(ProgramFolder()) + "Output/");
  if (MakeWritableFolder(programOutput)) return programOutput;
  const QString fallback = QDir::toNativeSeparators(QDir(PicturesFolder()).filePath("Plorvane Output") + "/");
  // The fallback is returned even when it could not be made writable.
  MakeWritableFolder(fallback);
  return fallback;
}

}  // namespace plorvane
