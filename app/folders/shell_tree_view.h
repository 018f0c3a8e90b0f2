#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

class QTreeView;

namespace plorvane {

class TFolderTreeModel;

// The folder view of the file queue: the folder tree with its check boxes, and what the main
// window asks of it: marking queued files and gathering the files the marks select. Marks are
// kept by path, so queued files are marked also where the tree has not listed them yet.
class TShellTreeView : public QWidget {
  Q_OBJECT

 public:
  explicit TShellTreeView(QWidget* parent = nullptr);
  // With the folders below Documents, Computer and Network given (for tests).
  TShellTreeView(const QString& DocumentsPath, const QStringList& LocalVolumes, const QStringList& NetworkVolumes,
                 QWidget* parent = nullptr);

  // Ticks the file at `Path` (the folders above it that are not ticked show the mixed mark), or
  // unticks it alone.
  void CheckFile(const QString& Path, bool Checked);
  bool IsFileChecked(const QString& Path) const;
  // Ticks the files as they join the queue, or unticks them as they leave it.
  void MarkQueued(const QStringList& Paths, bool Queued);
  // Removes every check mark and folds the tree back to Computer's volumes.
  void ClearChecks();
  // The ticked folders and files where the selection starts.
  void GetCheckedItems(QStringList& Folders, QStringList& Files) const;
  // The files the ticks select whose extension is in `Extensions` (every file when it is null),
  // ticked files as they are: sorted, each once.
  void GatherCheckedFiles(QStringList& Result, const QStringList* Extensions) const;
  // The queue once the ticks of this moment are taken in (MergeTicksIntoQueue), the files of the
  // ticked folders gathered off the window's thread (GatherTickedFiles). `Queue` is read when the
  // gathering is over, so that what was done to the queue meanwhile stands. Nothing when the user
  // stopped the gathering.
  std::optional<QStringList> QueueWithTicks(const QStringList& Queue, const QStringList& Supported,
                                            QWidget* DialogParent);
  void RetranslateUi();

  QString MyDocumentsPath;
  QTreeView* Tree;
  TFolderTreeModel* Model;

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace plorvane
