/*
 * Wraps a TFolderTreeModel in a QTreeView and turns the main window's requests into calls on the
 * model's tick marks. Ticks live in the model by path, so CheckFile and MarkQueued also reach
 * files the tree has not listed. All gathering starts from TakeSelection: GetCheckedItems splits
 * its roots into folders and files, GatherCheckedFiles expands them on the calling thread, and
 * QueueWithTicks gathers on another thread, merges the result into the queue and then unticks
 * gathered files that did not get in.
 */
#include "app/folders/shell_tree_view.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QSet>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/folders/checked_files.h"
#include "app/folders/folder_tree_model.h"
#include "app/folders/mounted_volumes.h"
#include "app/folders/path_key.h"
#include "app/folders/tick_gathering.h"

namespace plorvane {

namespace {

TMountedVolumes Volumes() { return ListMountedVolumes(); }

}  // namespace

TShellTreeView::TShellTreeView(QWidget* parent)
    : TShellTreeView(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), Volumes().Local,
                     Volumes().Network, parent) {}

TShellTreeView::TShellTreeView(const QString& DocumentsPath, const QStringList& LocalVolumes,
                               const QStringList& NetworkVolumes, QWidget* parent)
    : QWidget(parent), MyDocumentsPath(DocumentsPath) {
  setObjectName("TShellTreeView");
  Model = new TFolderTreeModel(DocumentsPath, LocalVolumes, NetworkVolumes, this);
  Tree = new QTreeView(this);
  Tree->setObjectName("VirtualExplorerTree1");
  Tree->setModel(Model);
  Tree->setUniformRowHeights(true);
  Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  Tree->setTextElideMode(Qt::ElideMiddle);
  Tree->header()->setStretchLastSection(false);
  // Widths by column, name first; ColumnCount must not exceed these six entries.
  const int widths[] = {280, 70, 90, 120, 120, 150};
  for (int column = 0; column < TFolderTreeModel::ColumnCount; ++column) Tree->setColumnWidth(column, widths[column]);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Tree);

  // The model's NetworkExpanded flag is only ever set to true here, the first time the user opens
  // Network.
  connect(Tree, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    if (index == Model->NetworkIndex()) Model->NetworkExpanded = true;
  });
  // Desktop and Computer start open; ClearChecks returns the tree to this same state.
  Tree->expand(Model->DesktopIndex());
  Tree->expand(Model->ComputerIndex());
}

void TShellTreeView::CheckFile(const QString& Path, bool Checked) { Model->SetTick(Path, Checked); }

bool TShellTreeView::IsFileChecked(const QString& Path) const { return Model->Marks().Shown(Path) == Qt::Checked; }

void TShellTreeView::MarkQueued(const QStringList& Paths, bool Queued) { Model->SetTicks(Paths, Queued); }

void TShellTreeView::ClearChecks() {
  // Updates are paused so that clearing, collapsing and reopening repaint once, not step by step.
  Tree->setUpdatesEnabled(false);
  Model->ClearTicks();
  Tree->collapseAll();
  Tree->expand(Model->DesktopIndex());
  Tree->expand(Model->ComputerIndex());
  Tree->setUpdatesEnabled(true);
}

void TShellTreeView::GetCheckedItems(QStringList& Folders, QStringList& Files) const {
  Folders.clear();
  Files.clear();
  // Each root is sorted by a check on disk, so a root that no longer exists, or is not a folder,
  // lands in Files.
  for (const QString& root : TakeSelection(*Model).Roots) (QFileInfo(root).isDir() ? Folders : Files) << root;
}

void TShellTreeView::GatherCheckedFiles(QStringList& Result, const QStringList* Extensions) const {
  Result = GatherFiles(TakeSelection(*Model), Extensions);
}

std::optional<QStringList> TShellTreeView::QueueWithTicks(const QStringList& Queue, const QStringList& Supported,
                                                          QWidget* DialogParent) {
  // Returns only when the gathering ends, with events handled meanwhile; nothing means the user
  // pressed Stop and the queue is left as it was.
  const std::optional<QStringList> gathered = GatherTickedFiles(*Model, Supported, DialogParent);
  if (!gathered) return std::nullopt;
  // The queue and the marks as they are now: what was done while gathering stands.
  const QStringList queue = MergeTicksIntoQueue(Queue, Model->Marks(), *gathered, Supported);
  // A ticked file that does not get into the queue (of a kind the program does not read) loses
  // its tick: what shows ticked is what gets converted.
  const QSet<QString> queued = [&] {
    QSet<QString> keys;
    for (const QString& path : queue) keys.insert(PathKey(path));
    return keys;
  }();
  // For example, a file ticked by itself whose extension is not in Supported, such as notes.txt,
  // is gathered as ticked but refused by the merge, so it loses its tick here.
  QStringList left;
  for (const QString& path : *gathered) {
    if (!queued.contains(PathKey(path))) left << path;
  }
  if (!left.isEmpty()) Model->SetTicks(left, false);
  return queue;
}

void TShellTreeView::RetranslateUi() {
  // The model's texts are read through tr() each time they are drawn.
  emit Model->headerDataChanged(Qt::Horizontal, 0, TFolderTreeModel::ColumnCount - 1);
  Tree->viewport()->update();
}

void TShellTreeView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

}  // namespace plorvane
