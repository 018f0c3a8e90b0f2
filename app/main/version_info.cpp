/*
 * Formats the version record of the running program's file, or gives empty text.
 */
#include "app/main/version_info.h"

#include <QCoreApplication>

namespace plorvane {

std::string ProgramVersionText() {
  const auto info = FindFixedFileInfo(QCoreApplication::applicationFilePath().toStdString());
  return info ? VersionText(*info) : std::string();
}

}  // namespace plorvane
