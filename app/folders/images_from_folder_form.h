#pragma once

#include <QDialog>
#include <functional>

#include "app/folders/extension_rows.h"

class QCheckBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace plorvane {

class TFolderWalker;
class TMiddleElidedLabel;

// The "Add Images From Folder" dialog: the user picks a folder, says whether its subfolders
// count and which image kinds, and presses Add; every matching file is queued as the walk finds
// it. Modeless, faded in and out, kept hidden between uses.
class TImagesFromFolderForm : public QDialog {
  Q_OBJECT

 public:
  // `AddFilesToQueue` queues the files not queued yet and answers how many were new.
  TImagesFromFolderForm(QWidget* MainForm, std::function<int(const QStringList&)> AddFilesToQueue);
  ~TImagesFromFolderForm() override;

  // Shows the dialog centred on the main window with the busy box hidden.
  void ShowForm();
  // Stops a running walk and fades the dialog out.
  void CloseForm();
  void AddExt2Supported(const QString& Masks, int Row) { ExtensionRows.AddExt2Supported(Masks, Row); }
  // Selects `Folder` in the folder tree.
  void SelectFolder(const QString& Folder);
  QString SelectedFolder() const;
  bool Walking() const;
  void RetranslateUi();

  TExtensionRows ExtensionRows;
  QTreeView* FolderTree;
  QFileSystemModel* FolderModel;
  QCheckBox* SubfoldersCheck;
  QLabel* FilterCaption;
  QListWidget* FilterList;
  QGroupBox* BusyBox;
  QProgressBar* BusyBar;
  TMiddleElidedLabel* FolderLabel;
  QLabel* CountLabel;
  QPushButton* CancelButton;
  QPushButton* AddButton;
  TFolderWalker* Walker;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void AddClicked();
  void TakeFiles(const QStringList& files);
  void ShowCount();
  void CentreBusyBox();

  std::function<int(const QStringList&)> FAddFilesToQueue;
  int FFound = 0;
  int FAdded = 0;
};

}  // namespace plorvane
