#pragma once

#include <QStringList>
#include <QWidget>

class QTreeView;

namespace plorvane {

class TFolderTreeModel;

// The folder view of the file queue: the folder tree with its check boxes, and what the main
// window asks of it: marking queued files and gathering the files the marks select.
class TShellTreeView : public QWidget {
  Q_OBJECT

 public:
  explicit TShellTreeView(QWidget* parent = nullptr);
  // With the folders below Documents, Computer and Network given (for tests).
  TShellTreeView(const QString& DocumentsPath, const QStringList& LocalVolumes, const QStringList& NetworkVolumes,
                 QWidget* parent = nullptr);

  // Checks the node of `Path` (and gives the folders above it that are not checked the mixed
  // mark), or unchecks it alone. A path without a node is ignored.
  void CheckFile(const QString& Path, bool Checked);
  bool IsFileChecked(const QString& Path);
  // Removes every check mark and folds the tree back to Computer's volumes.
  void ClearChecks();
  void GetCheckedItems(QStringList& Folders, QStringList& Files) const;
  // The checked files and the files below the checked folders whose extension is in
  // `Extensions` (every file when it is null): sorted, letter case ignored, each once.
  void GatherCheckedFiles(QStringList& Result, const QStringList* Extensions) const;
  void RetranslateUi();

  QString MyDocumentsPath;
  QTreeView* VirtualExplorerTree1;
  TFolderTreeModel* Model;

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace plorvane
