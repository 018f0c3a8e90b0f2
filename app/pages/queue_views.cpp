// The file queue's folder view and the images-from-folder dialog, as the main window opens them.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

#include "app/folders/checked_files.h"
#include "app/folders/images_from_folder_form.h"
#include "app/folders/shell_tree_view.h"
#include "app/main/main_window.h"
#include "app/pages/file_queue.h"

namespace plorvane {

namespace {

// Shown only when gathering takes longer than this, so a small selection switches at once.
constexpr int kGatherDialogDelayMs = 400;

}  // namespace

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
  }
  ShowQueuePage(tsFolderView);
  if (cxPageControl1->currentWidget() != tsFolderView) {
    ListViewSwitchAllowed = true;
    return;
  }
  Panel3->hide();
  QSet<QString> selected;
  for (const QString& path : FolderSelection) selected.insert(path.toCaseFolded());
  for (const QString& path : FolderSelection) {
    if (!FQueuedKeys.contains(path.toCaseFolded())) FolderView->CheckFile(path, false);
  }
  for (qsizetype at = QueueFiles.size() - 1; at >= 0; --at) {
    const QString& path = QueueFiles[at];
    if (!selected.contains(path.toCaseFolded()) && FolderView->IsFileChecked(path)) continue;
    FolderView->CheckFile(path, true);
  }
  ListViewSwitchAllowed = true;
}

bool TPlorvaneMainForm::SyncQueueFromFolderView() {
  QStringList gathered;
  if (FolderView != nullptr) {
    // The walks below the checked folders run on a thread of their own; the window shows how
    // many files were found so far and can stop them.
    const TCheckedItems items = GetCheckedItems(*FolderView->Model);
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::atomic<int> found{0};
    QEventLoop wait;
    std::thread gatherer([&] {
      gathered = GatherFiles(items, &SupportedExtensions, &cancel, &found);
      done = true;
      QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QProgressDialog progress(tr("Gathering the checked files..."), tr("&Stop"), 0, 0, this);
    progress.setWindowTitle(tr("Folder View"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kGatherDialogDelayMs);
    QTimer tick;
    connect(&tick, &QTimer::timeout, &progress, [&] {
      progress.setLabelText(tr("Gathering the checked files: %1 found").arg(found.load()));
      progress.setValue(0);
    });
    connect(&progress, &QProgressDialog::canceled, &wait, [&] { cancel = true; });
    tick.start(100);
    if (!done) wait.exec();
    gatherer.join();
    if (cancel) return false;
  }
  FolderSelection = gathered;
  ListView1->clear();
  QueueFiles.clear();
  FQueuedKeys.clear();
  const QSet<QString> supported(SupportedExtensions.begin(), SupportedExtensions.end());
  QList<QTreeWidgetItem*> rows;
  for (const QString& path : FolderSelection) {
    if (!supported.contains(QFileInfo(path).suffix().toLower())) continue;
    rows << MakeQueueRow(path);
    QueueFiles << path;
    FQueuedKeys.insert(path.toCaseFolded());
  }
  ListView1->addTopLevelItems(rows);
  return true;
}

}  // namespace plorvane
