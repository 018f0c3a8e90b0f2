#pragma once

#include <QString>

#include "common/paths.h"

namespace plorvane {

// The default destination folder with a trailing delimiter.
// A program run from its own folder (a build or an unpacked folder) writes to the program folder +
// "Output/", created when missing; where that folder cannot be made or written, to the user's
// pictures folder + "Plorvane Output/" instead (also created when missing, as far as possible).
// An installed program writes nothing beside itself: its default is the user's `UserIconsFolder()`,
// which is made when the first run writes into it.
QString DefaultDestinationDir(bool installed = RunsInstalled());

// The user's own folder for icons: the pictures folder's "Icons/" (the home folder's when the
// system names no pictures folder).
QString UserIconsFolder();

// `folder` when it exists or can be created and a file can be made in it.
bool MakeWritableFolder(const QString& folder);

}  // namespace plorvane
