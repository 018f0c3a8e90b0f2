// The file queue's folder view and the images-from-folder dialog.
#include <QMenu>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "app/folders/images_from_folder_form.h"
#include "app/folders/path_key.h"
#include "app/folders/shell_tree_view.h"
#include "app/pages/file_queue.h"

namespace plorvane {

// The form is made on the first call only, with window() as its parent, and later calls show the
// same form again. Its callback passes the chosen paths to AddFilesToQueue and hands back that
// call's result.
void TFileQueuePage::ShowImagesFromFolder() {
  if (imagesFromFolderForm == nullptr)
    imagesFromFolderForm =
        new TImagesFromFolderForm(window(), [this](const QStringList& paths) { return AddFilesToQueue(paths); });
  imagesFromFolderForm->ShowForm();
}

void TFileQueuePage::ShowFolderView() {
  // Switching stays disallowed while the sheet is built and shown, and is allowed again only at
  // the end of this method.
  FListViewSwitchAllowed = false;
  if (folderView == nullptr) {
    // This block runs only on the first call. The tree view fills folderSheet through a layout
    // with no margins.
    folderView = new TShellTreeView(folderSheet);
    auto* layout = new QVBoxLayout(folderSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(folderView);
    QTreeView* tree = folderView->Tree;
    // A right click in the tree opens the same queueMenu, mapped from viewport coordinates to
    // screen coordinates.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this, tree](const QPoint& at) { queueMenu->popup(tree->viewport()->mapToGlobal(at)); });
    // From now on files are ticked as they join the queue and unticked as they leave it.
    folderView->MarkQueued(FFiles, true);
  }
  ShowQueuePage(folderSheet);
  // The button panel is hidden only when the folder sheet really became the current page.
  if (queueViews->currentWidget() == folderSheet) buttonPanel->hide();
  FListViewSwitchAllowed = true;
}

bool TFileQueuePage::TakeFolderViewTicks() {
  // This is true at once when the folder sheet is not shown; otherwise it is the result of the
  // sync, so false means the ticks were not taken.
  return queueViews->currentWidget() != folderSheet || SyncQueueFromFolderView();
}

bool TFileQueuePage::SyncQueueFromFolderView() {
  if (folderView == nullptr) return true;
  const std::optional<QStringList> queue = folderView->QueueWithTicks(FFiles, SupportedExtensions, window());
  // An empty optional ends the sync with false and leaves the queue untouched.
  if (!queue) return false;
  // A queue equal to the current one needs no rebuild.
  if (*queue == FFiles) return true;
  // The list rows, FFiles and FQueuedKeys are cleared and refilled together from the same paths,
  // so all three keep the same entries.
  queueList->clear();
  FFiles.clear();
  FQueuedKeys.clear();
  QList<QTreeWidgetItem*> rows;
  for (const QString& path : *queue) {
    rows << MakeQueueRow(path);
    FFiles << path;
    FQueuedKeys.insert(PathKey(path));
  }
  // All rows are added in one call instead of one by one.
  queueList->addTopLevelItems(rows);
  return true;
}

}  // namespace plorvane
