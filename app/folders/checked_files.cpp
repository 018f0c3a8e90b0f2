#include "app/folders/checked_files.h"

#include <QFileInfo>
#include <algorithm>

#include "app/folders/folder_tree_model.h"
#include "app/folders/folder_walk.h"

namespace plorvane {

namespace {

using TKind = TFolderTreeModel::TKind;

void Collect(const TFolderTreeModel& model, const QModelIndex& node, TCheckedItems& items) {
  const TKind kind = model.Kind(node);
  if (kind == TKind::Network && !model.NetworkExpanded) return;
  if (model.HasCheckBox(node)) {
    const Qt::CheckState state = model.CheckState(node);
    if (state == Qt::Checked) {
      (kind == TKind::File ? items.Files : items.Folders) << model.Path(node);
      return;
    }
    if (state == Qt::Unchecked || kind == TKind::File) return;
  }
  for (int row = 0; row < model.rowCount(node); ++row) Collect(model, model.index(row, 0, node), items);
}

bool CaseInsensitiveLess(const QString& a, const QString& b) {
  const int order = a.compare(b, Qt::CaseInsensitive);
  return order != 0 ? order < 0 : a < b;
}

}  // namespace

TCheckedItems GetCheckedItems(const TFolderTreeModel& Model) {
  TCheckedItems items;
  Collect(Model, Model.DesktopIndex(), items);
  return items;
}

QStringList GatherFiles(const TCheckedItems& Items, const QStringList* Extensions, const std::atomic<bool>* Cancel,
                        std::atomic<int>* Found) {
  QStringList result = Items.Files;
  for (const QString& folder : Items.Folders) {
    const QString prefix = folder.endsWith('/') ? folder : folder + '/';
    QStringList names;
    WalkFolder(names, folder, "*.*", true, Cancel);
    for (const QString& name : names) {
      if (Extensions != nullptr && !Extensions->contains(QFileInfo(name).suffix(), Qt::CaseInsensitive)) continue;
      result << prefix + name;
      if (Found != nullptr) ++*Found;
    }
  }
  std::sort(result.begin(), result.end(), CaseInsensitiveLess);
  result.erase(std::unique(result.begin(), result.end(),
                           [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
               result.end());
  return result;
}

}  // namespace plorvane
