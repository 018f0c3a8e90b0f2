/*
 * Turns the folder tree's ticks into a list of files. TakeSelection copies the marks and keeps the
 * ticked roots, leaving out those under network shares while Network has not been opened.
 * GatherFiles then takes each root: a file as it stands, or a folder walked recursively and
 * filtered by extension and by the marks.
 */
#include "app/folders/checked_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "app/folders/folder_tree_model.h"
#include "app/folders/folder_walk.h"
#include "app/folders/path_key.h"

namespace plorvane {

namespace {

bool Below(const QString& path, const QString& folder) {
  // The separator stops "/a/bc" from counting as below "/a/b". Letter case follows PathCase.
  const QString prefix = folder.endsWith('/') ? folder : folder + '/';
  return SamePath(path, folder) || path.startsWith(prefix, PathCase());
}

}  // namespace

TTickSelection TakeSelection(const TFolderTreeModel& Model) {
  TTickSelection selection;
  selection.Marks = Model.Marks();
  // Once Network has been opened, the list is empty and every root is kept.
  const QStringList shares = Model.NetworkExpanded ? QStringList() : Model.NetworkShares();
  for (const QString& root : selection.Marks.Roots()) {
    if (std::none_of(shares.begin(), shares.end(),
                     [&](const QString& share) { return Below(root, QDir::cleanPath(share)); }))
      selection.Roots << root;
  }
  return selection;
}

QStringList GatherFiles(const TTickSelection& Selection, const QStringList* Extensions, const std::atomic<bool>* Cancel,
                        std::atomic<int>* Found) {
  // The extensions are lowercased once, and each suffix is lowercased before it is looked up.
  QSet<QString> extensions;
  if (Extensions != nullptr) {
    for (const QString& extension : *Extensions) extensions.insert(extension.toLower());
  }
  QStringList result;
  for (const QString& root : Selection.Roots) {
    const QFileInfo info(root);
    // A root that is not a folder is taken whenever it exists, without the extension filter.
    if (!info.isDir()) {
      if (info.exists()) result << root;
      continue;
    }
    WalkFolderNames(
        root, true,
        [&](const QString& name) {
          if (Extensions != nullptr && !extensions.contains(QFileInfo(name).suffix().toLower())) return;
          // The marks hold the unticked exceptions inside a ticked folder.
          if (!Selection.Marks.IsTicked(name)) return;
          result << name;
          if (Found != nullptr) ++*Found;
        },
        Cancel);
  }
  // Sorting first lets std::unique drop a path that was reached from more than one root.
  std::sort(result.begin(), result.end(), PathLess);
  result.erase(std::unique(result.begin(), result.end(), SamePath), result.end());
  return result;
}

}  // namespace plorvane
