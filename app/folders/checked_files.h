#pragma once

#include <QStringList>
#include <atomic>

namespace plorvane {

class TFolderTreeModel;

// What the check marks of the folder view select: checked folders and checked files.
struct TCheckedItems {
  QStringList Folders;
  QStringList Files;
};

// The paths of the checked nodes, depth first in tree order: a checked node is taken whole, a
// mixed folder is looked into, an unchecked one is left out. Network is left out until it has
// been opened once.
TCheckedItems GetCheckedItems(const TFolderTreeModel& Model);

// Every file the check marks select: the checked files as they are, and the files in and below
// the checked folders whose extension (without its dot, any letter case) is in `Extensions` (all
// files when `Extensions` is null). Sorted, letter case ignored, each path once. Setting `Cancel`
// stops the walks; the result is then incomplete. `Found` counts the files taken from the folders
// as each folder's walk ends.
QStringList GatherFiles(const TCheckedItems& Items, const QStringList* Extensions,
                        const std::atomic<bool>* Cancel = nullptr, std::atomic<int>* Found = nullptr);

}  // namespace plorvane
