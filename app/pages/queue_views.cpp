// The file queue's folder view and the images-from-folder dialog, as the main window opens them.
#include <QMenu>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "app/folders/images_from_folder_form.h"
#include "app/folders/path_key.h"
#include "app/folders/shell_tree_view.h"
#include "app/main/main_window.h"
#include "app/pages/file_queue.h"

namespace plorvane {

void TPlorvaneMainForm::ShowImagesFromFolder() {
  if (ImagesFromFolderForm == nullptr)
    ImagesFromFolderForm =
        new TImagesFromFolderForm(this, [this](const QStringList& paths) { return AddFilesToQueue(paths); });
  ImagesFromFolderForm->ShowForm();
}

void TPlorvaneMainForm::ShowFolderView() {
  ListViewSwitchAllowed = false;
  if (FolderView == nullptr) {
    FolderView = new TShellTreeView(tsFolderView);
    auto* layout = new QVBoxLayout(tsFolderView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FolderView);
    QTreeView* tree = FolderView->VirtualExplorerTree1;
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this, tree](const QPoint& at) { AdvPopupMenu1->popup(tree->viewport()->mapToGlobal(at)); });
    // From now on files are ticked as they join the queue and unticked as they leave it.
    FolderView->MarkQueued(QueueFiles, true);
  }
  ShowQueuePage(tsFolderView);
  if (cxPageControl1->currentWidget() == tsFolderView) Panel3->hide();
  ListViewSwitchAllowed = true;
}

bool TPlorvaneMainForm::TakeFolderViewTicks() {
  return cxPageControl1->currentWidget() != tsFolderView || SyncQueueFromFolderView();
}

bool TPlorvaneMainForm::SyncQueueFromFolderView() {
  if (FolderView == nullptr) return true;
  const std::optional<QStringList> queue = FolderView->QueueWithTicks(QueueFiles, SupportedExtensions, this);
  if (!queue) return false;
  if (*queue == QueueFiles) return true;
  ListView1->clear();
  QueueFiles.clear();
  FQueuedKeys.clear();
  QList<QTreeWidgetItem*> rows;
  for (const QString& path : *queue) {
    rows << MakeQueueRow(path);
    QueueFiles << path;
    FQueuedKeys.insert(PathKey(path));
  }
  ListView1->addTopLevelItems(rows);
  return true;
}

}  // namespace plorvane
