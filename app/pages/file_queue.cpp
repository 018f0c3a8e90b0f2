// The file queue of the main window: the list of paths, the list view that shows them, the
// button panel, the pop-up menu and the preview pane below the list.
#include "app/pages/file_queue.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/folders/path_key.h"
#include "app/folders/shell_tree_view.h"
#include "app/language/retranslation.h"
#include "app/main/main_window.h"
#include "app/pages/open_picture_dialog.h"
#include "app/widgets/option_widgets.h"

namespace plorvane {

namespace {

constexpr int kPreviewShownHeight = 110;
constexpr int kPreviewHiddenHeight = 20;

QPushButton* MakePanelButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(parent);
  BindText(button, "text", kMainFormContext, caption);
  button->setObjectName(name);
  button->setProperty("panelButton", true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QString TwoDecimals(double value) { return QString::number(value, 'f', 2); }

}  // namespace

int64_t GetFileSizeBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return -1;
  return info.size();
}

QString FormatFileSize(int64_t bytes) {
  const double gigabytes = static_cast<double>(bytes) / 1024 / 1024 / 1024;
  if (gigabytes > 1) return TwoDecimals(gigabytes) + " GB";
  const double megabytes = static_cast<double>(bytes) / 1024 / 1024;
  if (megabytes > 1) return TwoDecimals(megabytes) + " MB";
  return TwoDecimals(static_cast<double>(bytes) / 1024) + " KB";
}

void TPlorvaneMainForm::CreateFileListPage() {
  auto* layout = new QVBoxLayout(tsFileList);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  auto* heading = new QLabel(tsFileList);
  TrText(heading, QT_TR_NOOP("File Queue"));
  heading->setProperty("heading", true);
  layout->addWidget(heading);

  // The list and folder view switch; it stays hidden while the folder view is not offered.
  ToolBar1 = new QWidget(tsFileList);
  ToolBar1->setObjectName("ToolBar1");
  auto* tools = new QHBoxLayout(ToolBar1);
  tools->setContentsMargins(0, 0, 0, 0);
  AdvGlowButton10 = MakePanelButton(ToolBar1, "AdvGlowButton10", QT_TR_NOOP("List View"));
  AdvGlowButton11 = MakePanelButton(ToolBar1, "AdvGlowButton11", QT_TR_NOOP("Folder View"));
  for (QPushButton* button : {AdvGlowButton10, AdvGlowButton11}) {
    button->setCheckable(true);
    tools->addWidget(button);
  }
  tools->addStretch(1);
  AddHint(AdvGlowButton10, QT_TR_NOOP("View Selected Files as a <b>List</b>."), THintRule::ClearOnLeave);
  AddHint(AdvGlowButton11, QT_TR_NOOP("View Selected Files as a <b>Tree Structure</b>."), THintRule::ClearOnLeave);
  connect(AdvGlowButton10, &QPushButton::clicked, this, &TPlorvaneMainForm::ShowListView);
  connect(AdvGlowButton11, &QPushButton::clicked, this, &TPlorvaneMainForm::ShowFolderView);
  layout->addWidget(ToolBar1);

  auto* middle = new QHBoxLayout();
  middle->setSpacing(8);
  cxPageControl1 = new QTabWidget(tsFileList);
  cxPageControl1->setObjectName("cxPageControl1");
  cxPageControl1->tabBar()->hide();
  cxPageControl1->setDocumentMode(true);

  cxTabSheet1 = new QWidget();
  cxTabSheet1->setObjectName("cxTabSheet1");
  auto* thumbLayout = new QVBoxLayout(cxTabSheet1);
  thumbLayout->setContentsMargins(0, 0, 0, 0);
  // The card list of the thumb view is present but never filled.
  AdvCardList2 = new QTreeWidget(cxTabSheet1);
  AdvCardList2->setObjectName("AdvCardList2");
  BindTr(AdvCardList2, "headers", [this] {
    AdvCardList2->setHeaderLabels({tr("Image Path"), tr("Image Kind"), tr("Image Size")});
  });
  thumbLayout->addWidget(AdvCardList2);
  cxPageControl1->addTab(cxTabSheet1, QString());

  tsList = new QWidget();
  tsList->setObjectName("tsList");
  auto* listLayout = new QVBoxLayout(tsList);
  listLayout->setContentsMargins(0, 0, 0, 0);
  ListView1 = new QTreeWidget(tsList);
  ListView1->setObjectName("ListView1");
  BindTr(ListView1, "headers", [this] { ListView1->setHeaderLabels({tr("File Name"), tr("Size")}); });
  ListView1->setColumnWidth(0, 210);
  ListView1->setColumnWidth(1, 80);
  ListView1->header()->setSectionsClickable(false);
  // The name column gives up the few pixels the narrow page lacks, so the size stays in view.
  ListView1->header()->setStretchLastSection(false);
  ListView1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  ListView1->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  ListView1->setSortingEnabled(false);
  ListView1->setRootIsDecorated(false);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setTextElideMode(Qt::ElideMiddle);
  ListView1->installEventFilter(this);
  listLayout->addWidget(ListView1);
  cxPageControl1->addTab(tsList, QString());

  tsFolderView = new QWidget();
  tsFolderView->setObjectName("tsFolderView");
  cxPageControl1->addTab(tsFolderView, QString());
  BindTr(cxPageControl1, "tabs", [this] {
    cxPageControl1->setTabText(0, tr("Thumb View"));
    cxPageControl1->setTabText(1, tr("List View"));
    cxPageControl1->setTabText(2, tr("FolderView"));
  });
  cxPageControl1->setCurrentWidget(cxTabSheet1);
  middle->addWidget(cxPageControl1, 1);

  Panel3 = new QWidget(tsFileList);
  Panel3->setObjectName("Panel3");
  auto* buttons = new QVBoxLayout(Panel3);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(6);
  AdvGlowButton13 = MakePanelButton(Panel3, "AdvGlowButton13", QT_TR_NOOP("&Add Image(s)"));
  AdvGlowButton17 = MakePanelButton(Panel3, "AdvGlowButton17", QT_TR_NOOP("&Remove Selected"));
  AdvGlowButton18 = MakePanelButton(Panel3, "AdvGlowButton18", QT_TR_NOOP("Clear &List"));
  AddFolderButton = MakePanelButton(Panel3, "AddFolderButton", QT_TR_NOOP("Add &Folder..."));
  AdvGlowButton1 = MakePanelButton(Panel3, "AdvGlowButton1", QT_TR_NOOP("&Convert Images"));
  AdvGlowButton8 = MakePanelButton(Panel3, "AdvGlowButton8", QT_TR_NOOP("Quick &Convert"));
  for (QPushButton* button :
       {AdvGlowButton13, AddFolderButton, AdvGlowButton17, AdvGlowButton18, AdvGlowButton1, AdvGlowButton8})
    buttons->addWidget(button);
  for (QPushButton* button : {AdvGlowButton1, AdvGlowButton8}) {
    button->setCheckable(true);
    button->hide();
  }
  buttons->addStretch(1);
  // As wide as its widest button asks for in the interface language, 106 px at least.
  Panel3->setMinimumWidth(106);
  Panel3->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  AddHint(AdvGlowButton13, QT_TR_NOOP("<b>Add Image(s)</b> to File List."), THintRule::ClearOnLeave);
  AddHint(AddFolderButton, QT_TR_NOOP("<b>Add Images</b> of a Folder to File List."), THintRule::ClearOnLeave);
  AddHint(AdvGlowButton17, QT_TR_NOOP("<b>Remove</b> selected Image from File List."), THintRule::ClearOnLeave);
  AddHint(AdvGlowButton18, QT_TR_NOOP("<b>Remove</b> all Images from File List."), THintRule::ClearOnLeave);
  middle->addWidget(Panel3);
  layout->addLayout(middle, 1);

  Panel4 = new QWidget(tsFileList);
  Panel4->setObjectName("Panel4");
  Panel4->setAttribute(Qt::WA_StyledBackground, true);
  auto* pane = new QHBoxLayout(Panel4);
  pane->setContentsMargins(4, 4, 4, 4);
  cxImage6 = new QLabel(Panel4);
  cxImage6->setObjectName("cxImage6");
  cxImage6->setAlignment(Qt::AlignCenter);
  cxImage6->setWordWrap(true);
  cxImage6->setContextMenuPolicy(Qt::NoContextMenu);
  cxImage6->setMinimumSize(1, 1);
  cxImage6->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  pane->addWidget(cxImage6, 1);
  AdvGlowButton12 = new QToolButton(Panel4);
  AdvGlowButton12->setObjectName("AdvGlowButton12");
  TrText(AdvGlowButton12, QT_TR_NOOP("Preview"));
  AdvGlowButton12->setCheckable(true);
  AddHint(AdvGlowButton12, QT_TR_NOOP("Show or Hide <b>Preview</b> of selected Image."), THintRule::ClearOnLeave);
  AdvGlowButton12->hide();
  pane->addWidget(AdvGlowButton12, 0, Qt::AlignTop);
  Panel4->setFixedHeight(kPreviewHiddenHeight);
  cxImage6->hide();
  layout->addWidget(Panel4);

  AdvPopupMenu1 = new QMenu(this);
  AdvPopupMenu1->setObjectName("AdvPopupMenu1");
  PopupAddImages = AdvPopupMenu1->addAction(QString());
  TrText(PopupAddImages, QT_TR_NOOP("&Add Image(s)"));
  PopupAddFromFolder = AdvPopupMenu1->addAction(QString());
  TrText(PopupAddFromFolder, QT_TR_NOOP("Add Images from &Folder"));
  PopupDeleteImage = AdvPopupMenu1->addAction(QString());
  TrText(PopupDeleteImage, QT_TR_NOOP("&Delete Image"));
  PopupClearList = AdvPopupMenu1->addAction(QString());
  TrText(PopupClearList, QT_TR_NOOP("&Clear List"));
  AdvPopupMenu1->addSeparator();
  QMenu* viewMenu = AdvPopupMenu1->addMenu(QString());
  TrText(viewMenu->menuAction(), QT_TR_NOOP("View"));
  PopupViewList = viewMenu->addAction(QString(), this, &TPlorvaneMainForm::ShowListView);
  TrText(PopupViewList, QT_TR_NOOP("List View"));
  PopupViewFolder = viewMenu->addAction(QString(), this, &TPlorvaneMainForm::ShowFolderView);
  TrText(PopupViewFolder, QT_TR_NOOP("Folder View"));
  PopupView = viewMenu->menuAction();
  PopupViewSeparator = AdvPopupMenu1->addSeparator();
  PopupStartConversion = AdvPopupMenu1->addAction(QString());
  TrText(PopupStartConversion, QT_TR_NOOP("Start Plorvane Convertion"));
  for (QWidget* view : std::initializer_list<QWidget*>{ListView1, AdvCardList2}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& at) { AdvPopupMenu1->popup(view->mapToGlobal(at)); });
  }

  connect(AdvGlowButton13, &QPushButton::clicked, this, &TPlorvaneMainForm::AddImagesFromDialog);
  connect(AddFolderButton, &QPushButton::clicked, this, &TPlorvaneMainForm::ShowImagesFromFolder);
  connect(PopupAddFromFolder, &QAction::triggered, this, &TPlorvaneMainForm::ShowImagesFromFolder);
  connect(PopupAddImages, &QAction::triggered, this, &TPlorvaneMainForm::AddImagesFromDialog);
  connect(AdvGlowButton17, &QPushButton::clicked, this, &TPlorvaneMainForm::RemoveSelectedFiles);
  connect(PopupDeleteImage, &QAction::triggered, this, [this] {
    if (cxPageControl1->currentWidget() != cxTabSheet1) RemoveSelectedFiles();
  });
  connect(AdvGlowButton18, &QPushButton::clicked, this, &TPlorvaneMainForm::ClearQueue);
  connect(PopupClearList, &QAction::triggered, this, &TPlorvaneMainForm::ClearQueue);
  connect(PopupStartConversion, &QAction::triggered, this, [this] { ConvertOrPick(nullptr); });
  connect(AdvGlowButton1, &QPushButton::clicked, this, [this] { ConvertOrPick(AdvGlowButton1); });
  connect(AdvGlowButton8, &QPushButton::clicked, this, [this] {
    HighlightSideButton(AdvGlowButton8);
    QuickConvert();
  });
  connect(AdvGlowButton12, &QToolButton::clicked, this, [this] { SetPreviewVisible(!PreviewVisible()); });
  // Selecting a row, or deselecting one, asks for the preview of its file.
  connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            for (const QItemSelection* change : {&deselected, &selected}) {
              for (const QModelIndex& index : change->indexes()) {
                if (index.column() == 0) RequestPreview(index.data().toString());
              }
            }
          });
}

void TPlorvaneMainForm::SetPreviewVisible(bool value) {
  FPreviewVisible = value;
  cxImage6->setVisible(value);
  Panel4->setFixedHeight(value ? kPreviewShownHeight : kPreviewHiddenHeight);
  AdvGlowButton12->setChecked(value);
}

bool TPlorvaneMainForm::AddFileToQueue(const QString& path) {
  const QString key = PathKey(path);
  if (FQueuedKeys.contains(key)) return false;
  AddQueueRow(path);
  QueueFiles << path;
  FQueuedKeys.insert(key);
  if (FolderView != nullptr) FolderView->MarkQueued({path}, true);
  return true;
}

void TPlorvaneMainForm::AddImagesFromDialog() {
  for (const QString& path : TOpenPictureDialog::Execute(this, OpenPictureFilter)) AddFileToQueue(path);
}

QTreeWidgetItem* MakeQueueRow(const QString& path) {
  auto* row = new QTreeWidgetItem();
  row->setText(0, path);
  row->setText(1, FormatFileSize(GetFileSizeBytes(path)));
  row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  return row;
}

void TPlorvaneMainForm::AddQueueRow(const QString& path) { ListView1->addTopLevelItem(MakeQueueRow(path)); }

int TPlorvaneMainForm::AddFilesToQueue(const QStringList& paths) {
  QList<QTreeWidgetItem*> rows;
  QStringList added;
  for (const QString& path : paths) {
    const QString key = PathKey(path);
    if (FQueuedKeys.contains(key)) continue;
    rows << MakeQueueRow(path);
    QueueFiles << path;
    FQueuedKeys.insert(key);
    added << path;
  }
  ListView1->addTopLevelItems(rows);
  if (FolderView != nullptr) FolderView->MarkQueued(added, true);
  return static_cast<int>(rows.size());
}

void TPlorvaneMainForm::RemoveSelectedFiles() {
  // The selected rows are taken first: deleting a row moves the selection to a neighbour, which
  // must not be deleted in turn.
  QList<QTreeWidgetItem*> selected;
  for (int i = ListView1->topLevelItemCount() - 1; i >= 0; --i) {
    if (ListView1->topLevelItem(i)->isSelected()) selected << ListView1->topLevelItem(i);
  }
  QStringList removed;
  for (QTreeWidgetItem* row : selected) {
    const QString path = row->text(0);
    delete row;
    for (qsizetype at = 0; at < QueueFiles.size(); ++at) {
      if (SamePath(QueueFiles[at], path)) {
        FQueuedKeys.remove(PathKey(QueueFiles[at]));
        removed << QueueFiles.takeAt(at);
        break;
      }
    }
  }
  if (FolderView != nullptr) FolderView->MarkQueued(removed, false);
  // The preview shows only a file that is still queued.
  if (!LastPreviewFile.isEmpty() && !FQueuedKeys.contains(PathKey(LastPreviewFile))) ClearPreview();
}

void TPlorvaneMainForm::ClearQueue() {
  ListView1->clear();
  QueueFiles.clear();
  FQueuedKeys.clear();
  ClearPreview();
  if (FolderView != nullptr) FolderView->ClearChecks();
}

void TPlorvaneMainForm::ShowListView() {
  if (!ListViewSwitchAllowed) return;
  Panel3->show();
  ShowQueuePage(tsList);
}

void TPlorvaneMainForm::ShowQueuePage(QWidget* page) {
  // Leaving the folder view rebuilds the queue from its check marks; stopping that stays.
  if (cxPageControl1->currentWidget() == tsFolderView && !SyncQueueFromFolderView()) return;
  if (page == tsList || page == tsFolderView) {
    AdvGlowButton10->setChecked(page == tsList);
    AdvGlowButton11->setChecked(page == tsFolderView);
  }
  PopupAddImages->setEnabled(page != tsFolderView);
  PopupDeleteImage->setEnabled(page != tsFolderView);
  cxPageControl1->setCurrentWidget(page);
}

}  // namespace plorvane
