#pragma once

#include <QString>
#include <QStringList>

namespace plorvane {

enum class TVolumeKind { Hidden, Local, Network };

// How the folder view shows a mounted file system: the root and the volumes a person mounts
// (disks, memory cards, the folders under /media and /mnt) are local; network file systems are
// shown under Network; the system's own mounts (/proc, /sys, /run, /dev, snaps) are not shown.
TVolumeKind ClassifyVolume(const QString& RootPath, const QString& FileSystemType);

struct TMountedVolumes {
  QStringList Local;
  QStringList Network;
};

// The mounted volumes of this machine by kind, each list sorted, the root first.
TMountedVolumes ListMountedVolumes();

}  // namespace plorvane
