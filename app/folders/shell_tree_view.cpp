#include "app/folders/shell_tree_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/folders/checked_files.h"
#include "app/folders/folder_tree_model.h"
#include "app/folders/mounted_volumes.h"

namespace plorvane {

namespace {

using TKind = TFolderTreeModel::TKind;

TMountedVolumes Volumes() { return ListMountedVolumes(); }

void ClearBelow(TFolderTreeModel& model, const QModelIndex& node) {
  if (model.Kind(node) == TKind::Network && !model.NetworkExpanded) return;
  if (model.HasCheckBox(node)) {
    if (model.CheckState(node) != Qt::Unchecked) model.setData(node, Qt::Unchecked, Qt::CheckStateRole);
    return;
  }
  for (int row = 0; row < model.rowCount(node); ++row) ClearBelow(model, model.index(row, 0, node));
}

}  // namespace

TShellTreeView::TShellTreeView(QWidget* parent)
    : TShellTreeView(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), Volumes().Local,
                     Volumes().Network, parent) {}

TShellTreeView::TShellTreeView(const QString& DocumentsPath, const QStringList& LocalVolumes,
                               const QStringList& NetworkVolumes, QWidget* parent)
    : QWidget(parent), MyDocumentsPath(DocumentsPath) {
  setObjectName("TShellTreeView");
  Model = new TFolderTreeModel(DocumentsPath, LocalVolumes, NetworkVolumes, this);
  VirtualExplorerTree1 = new QTreeView(this);
  VirtualExplorerTree1->setObjectName("VirtualExplorerTree1");
  VirtualExplorerTree1->setModel(Model);
  VirtualExplorerTree1->setUniformRowHeights(true);
  VirtualExplorerTree1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  VirtualExplorerTree1->setSelectionBehavior(QAbstractItemView::SelectRows);
  VirtualExplorerTree1->setTextElideMode(Qt::ElideMiddle);
  VirtualExplorerTree1->header()->setStretchLastSection(false);
  const int widths[] = {280, 70, 90, 120, 120, 150};
  for (int column = 0; column < TFolderTreeModel::ColumnCount; ++column)
    VirtualExplorerTree1->setColumnWidth(column, widths[column]);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(VirtualExplorerTree1);

  connect(VirtualExplorerTree1, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    if (index == Model->NetworkIndex()) Model->NetworkExpanded = true;
  });
  VirtualExplorerTree1->expand(Model->DesktopIndex());
  VirtualExplorerTree1->expand(Model->ComputerIndex());
}

void TShellTreeView::CheckFile(const QString& Path, bool Checked) {
  const QModelIndex node = Model->FindPath(Path);
  if (!node.isValid()) return;
  Model->SetCheckStateOnly(node, Checked ? Qt::Checked : Qt::Unchecked);
  if (!Checked) return;
  for (QModelIndex above = node.parent(); above.isValid(); above = above.parent()) {
    if (Model->HasCheckBox(above) && Model->CheckState(above) != Qt::Checked)
      Model->SetCheckStateOnly(above, Qt::PartiallyChecked);
  }
}

bool TShellTreeView::IsFileChecked(const QString& Path) {
  const QModelIndex node = Model->FindPath(Path);
  return node.isValid() && Model->CheckState(node) == Qt::Checked;
}

void TShellTreeView::ClearChecks() {
  VirtualExplorerTree1->setUpdatesEnabled(false);
  ClearBelow(*Model, Model->DesktopIndex());
  VirtualExplorerTree1->collapseAll();
  VirtualExplorerTree1->expand(Model->DesktopIndex());
  VirtualExplorerTree1->expand(Model->ComputerIndex());
  VirtualExplorerTree1->setUpdatesEnabled(true);
}

void TShellTreeView::GetCheckedItems(QStringList& Folders, QStringList& Files) const {
  const TCheckedItems items = plorvane::GetCheckedItems(*Model);
  Folders = items.Folders;
  Files = items.Files;
}

void TShellTreeView::GatherCheckedFiles(QStringList& Result, const QStringList* Extensions) const {
  Result = GatherFiles(plorvane::GetCheckedItems(*Model), Extensions);
}

void TShellTreeView::RetranslateUi() {
  // The model's texts are read through tr() each time they are drawn.
  emit Model->headerDataChanged(Qt::Horizontal, 0, TFolderTreeModel::ColumnCount - 1);
  VirtualExplorerTree1->viewport()->update();
}

void TShellTreeView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

}  // namespace plorvane
