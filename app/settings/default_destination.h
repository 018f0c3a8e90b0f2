#pragma once

#include <QString>

namespace plorvane {

// The default destination folder with a trailing delimiter: the program folder + "Output/",
// created when missing; where that folder cannot be made or written, the user's pictures
// folder + "Plorvane Output/" instead (also created when missing, as far as possible).
QString DefaultDestinationDir();

// `folder` when it exists or can be created and a file can be made in it.
bool MakeWritableFolder(const QString& folder);

}  // namespace plorvane
