#pragma once

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// How long a test waits for work done on another thread (a walk, a preview, a folder model): a
// guard against a hang, not a speed limit, so that a busy machine is only slower.
inline constexpr int kThreadWaitMs = 60000;

// Points the user's settings (and the standard folders) at a temporary folder before any window
// exists, so that no test reads or writes a real user's settings.
inline QTemporaryDir& UseTemporarySettings() {
  static QTemporaryDir folder;
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  return folder;
}

// The file the window's settings live in.
inline QString SettingsFilePath(const QTemporaryDir& folder) {
  return QDir(folder.path()).filePath("BrackwaterLabs/PlorvanePro.conf");
}
