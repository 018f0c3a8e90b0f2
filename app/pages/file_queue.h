#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace plorvane {

class THintBox;
class TImagesFromFolderForm;
class TPreviewBuilder;
class TShellTreeView;
enum class THintRule;

// A row of the queue's list view: the path and its size.
QTreeWidgetItem* MakeQueueRow(const QString& path);

// The size of the file or folder at `path`, or -1 when nothing is there.
int64_t GetFileSizeBytes(const QString& path);

// "1.50 KB", "3.00 MB", "2.25 GB": two decimals with a point whatever the locale. A unit is
// used only when the value in it is strictly greater than 1, so 1 MiB shows as "1024.00 KB".
QString FormatFileSize(int64_t bytes);

// The "File Queue" page: the queue of files to convert, its list view and folder view, the
// button panel, the pop-up menu, the preview pane below the list and the images-from-folder
// dialog. The queue is the model the conversion and the wizard read (`Files`,
// `TakeFolderViewTicks`); the commands that start a run are only asked for (`ConvertRequested`,
// `QuickConvertRequested`).
class TFileQueuePage : public QWidget {
  Q_OBJECT

 public:
  explicit TFileQueuePage(THintBox& hints, QWidget* parent = nullptr);
  ~TFileQueuePage() override;

  // The queued files, in the order they were added.
  const QStringList& Files() const { return FFiles; }
  // Adds a file to the queue unless it is there already (letter case ignored).
  bool AddFileToQueue(const QString& path);
  // Adds each file not queued yet, in order, with one update of the list view; answers how
  // many were added.
  int AddFilesToQueue(const QStringList& paths);
  void AddImagesFromDialog();
  void RemoveSelectedFiles();
  void ClearQueue();
  void ShowListView();
  void ShowQueuePage(QWidget* page);

  // The folder view and the images-from-folder dialog (queue_views.cpp).
  void ShowFolderView();
  // Takes the folder view's ticks into the queue. Answers false, leaving the queue as it was,
  // when the user stopped the gathering.
  bool SyncQueueFromFolderView();
  // Whatever reads the queue calls this first: while the folder view is shown, its ticks of this
  // moment are taken in. False when the user stopped the gathering.
  bool TakeFolderViewTicks();
  void ShowImagesFromFolder();
  // Made on first use; none before.
  TShellTreeView* folderView = nullptr;
  TImagesFromFolderForm* imagesFromFolderForm = nullptr;

  // The preview of the selected queue item (preview_pane.cpp).
  bool PreviewVisible() const { return FPreviewVisible; }
  void SetPreviewVisible(bool value);
  void RequestPreview(const QString& path);
  // Empties the preview picture and forgets the file it showed (its file left the queue).
  void ClearPreview();
  void PreviewTimerTick();
  // The builder of the newest request, if any (for tests: to wait for its pass).
  TPreviewBuilder* CurrentPreviewBuilder() const { return FCurrentBuilder.get(); }
  // How many previews were asked for (each request and each clearing counts one).
  int PreviewRequestCount() const { return FPreviewBuilderId; }
  // Called every 250 ms by `previewTimer` to hand a finished preview to the preview pane.
  std::function<void()> OnPreviewTimer;

  // The extensions the folder view offers, sorted, and the picture dialog's filter.
  QStringList SupportedExtensions;
  QString OpenPictureFilter;

  // The list and folder view switch; it stays hidden while the folder view is not offered.
  QWidget* viewSwitchBar;
  QPushButton* listViewButton;
  QPushButton* folderViewButton;
  // The views of the queue, one sheet each: thumbs (present, never filled), list, folders.
  QTabWidget* queueViews;
  QWidget* thumbSheet;
  QTreeWidget* thumbList;
  QWidget* listSheet;
  QTreeWidget* queueList;
  QWidget* folderSheet;
  // The buttons beside the list.
  QWidget* buttonPanel;
  QPushButton* addImagesButton;
  QPushButton* removeSelectedButton;
  QPushButton* clearListButton;
  QPushButton* addFolderButton;
  QPushButton* convertImagesButton;
  QPushButton* quickConvertButton;
  // The preview pane below the list.
  QWidget* previewPanel;
  QLabel* previewImage;
  QToolButton* previewButton;
  QTimer* previewTimer;
  // The pop-up menu of the list and folder views.
  QMenu* queueMenu;
  QAction* addImagesAction;
  QAction* addFromFolderAction;
  QAction* deleteImageAction;
  QAction* clearListAction;
  QAction* viewAction;
  QAction* listViewAction;
  QAction* folderViewAction;
  QAction* viewSeparator;
  QAction* startConversionAction;

 signals:
  // "Convert Images" (the button, or none for the menu's entry) asks for a run of the queue.
  void ConvertRequested(QAbstractButton* clicked);
  // "Quick Convert" asks for a run of files picked in the picture dialog.
  void QuickConvertRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateViews();
  void CreateButtons();
  void CreatePreviewPane();
  void CreateMenu();
  void AddHint(QWidget* control, const char* text);
  void AddQueueRow(const QString& path);
  void PreviewBuilt(TPreviewBuilder& builder);
  // Waits for the newest builder's pass, withdraws its result if not yet shown and releases it.
  void ReleasePreviewBuilder();

  THintBox& FHints;
  QStringList FFiles;
  // The queued paths in letter-case-folded form, so that adding stays fast in a long queue.
  QSet<QString> FQueuedKeys;
  bool FListViewSwitchAllowed = true;
  bool FPreviewVisible = false;
  // Preview state: `FTag` is the newest request number that builders compare with.
  int FPreviewBuilderId = 0;
  std::atomic<int> FTag{0};
  QString FLastPreviewFile;
  std::atomic<bool> FPreviewReady{false};
  std::atomic<TPreviewBuilder*> FPreviewResult{nullptr};
  // Declared last: destroyed (and its thread waited for) before the state its handlers touch.
  std::unique_ptr<TPreviewBuilder> FCurrentBuilder;
};

}  // namespace plorvane
