/*
 * Sorts the machine's mounted file systems into local, network and hidden ones for the folder
 * view. ClassifyVolume decides one volume from its file-system type first and its mount point
 * second. ListMountedVolumes runs it over QStorageInfo's list, skips invalid and hidden volumes
 * and drops repeated roots, then sorts each list and makes sure the root leads the local one.
 */
#include "app/folders/mounted_volumes.h"

#include <QStorageInfo>

namespace plorvane {

namespace {

// True for `folder` itself or a path inside it; the added slash keeps "/sysroot" from counting as
// below "/sys".
bool Below(const QString& path, const QString& folder) { return path == folder || path.startsWith(folder + '/'); }

}  // namespace

TVolumeKind ClassifyVolume(const QString& RootPath, const QString& FileSystemType) {
  static const QStringList network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "davfs"};
  const QString type = FileSystemType.toLower();
  // The type is checked before the mount point, so a network file system mounted under /run or
  // /var/lib still shows under Network.
  if (network.contains(type) || type == "fuse.sshfs" || type.startsWith("fuse.davfs") || type == "fuse.rclone")
    return TVolumeKind::Network;
  if (RootPath == "/") return TVolumeKind::Local;
  for (const char* system : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib"}) {
    // Removable disks under /run/media, such as /run/media/user/CARD, fall through to Local, while
    // /run/user and the rest of /run stay hidden.
    if (Below(RootPath, system) && !Below(RootPath, "/run/media")) return TVolumeKind::Hidden;
  }
  static const QStringList pseudo = {"proc",       "sysfs",    "devtmpfs",   "devpts", "cgroup",      "cgroup2",
                                     "securityfs", "debugfs",  "tracefs",    "pstore", "bpf",         "mqueue",
                                     "hugetlbfs",  "configfs", "fusectl",    "autofs", "binfmt_misc", "efivarfs",
                                     "squashfs",   "nsfs",     "rpc_pipefs", "overlay"};
  if (pseudo.contains(type)) return TVolumeKind::Hidden;
  return TVolumeKind::Local;
}

TMountedVolumes ListMountedVolumes() {
  TMountedVolumes volumes;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid()) continue;
    const QString root = volume.rootPath();
    switch (ClassifyVolume(root, QString::fromLatin1(volume.fileSystemType()))) {
      case TVolumeKind::Local:
        if (!volumes.Local.contains(root)) volumes.Local << root;
        break;
      case TVolumeKind::Network:
        if (!volumes.Network.contains(root)) volumes.Network << root;
        break;
      case TVolumeKind::Hidden:
        break;
    }
  }
  volumes.Local.sort();
  volumes.Network.sort();
  // The root is added when QStorageInfo did not list it, so Computer always has at least "/".
  if (!volumes.Local.contains("/")) volumes.Local.prepend("/");
  return volumes;
}

}  // namespace plorvane
