// The "File Queue" page: the list of paths, the list view that shows them, the button panel, the
// pop-up menu and the preview pane below the list.
#include "app/pages/file_queue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/folders/path_key.h"
#include "app/folders/shell_tree_view.h"
#include "app/language/engine_text.h"
#include "app/language/retranslation.h"
#include "app/main/hint_box.h"
#include "app/pages/open_filter.h"
#include "app/pages/open_picture_dialog.h"
#include "app/widgets/option_widgets.h"
#include "engine/formats/registry.h"
#include "tools/drop_files.h"
#include "tools/preview_builder.h"

namespace plorvane {

namespace {

// Heights of the preview panel: the taller one while the picture shows, the shorter one from
// construction on and whenever SetPreviewVisible(false) hides the picture.
constexpr int kPreviewShownHeight = 110;
constexpr int kPreviewHiddenHeight = 20;

// Translation context for BindText and the hints; it matches the one tr() uses inside
// TFileQueuePage, so a QT_TR_NOOP string finds the same translation by either path.
const char* const kContext = "plorvane::TFileQueuePage";

// The caption is bound through BindText rather than set, so `caption` must be a QT_TR_NOOP literal
// of kContext.
QPushButton* MakePanelButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(parent);
  BindText(button, "text", kContext, caption);
  button->setObjectName(name);
  button->setProperty("panelButton", true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// QString::number ignores the locale, so the separator is always a point: 1.5 gives "1.50".
QString TwoDecimals(double value) { return QString::number(value, 'f', 2); }

}  // namespace

// The size is read only when something exists at the path; a missing path answers -1 rather than
// 0, so callers can tell it from an empty file.
int64_t GetFileSizeBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return -1;
  return info.size();
}

// The units are the interface language's (French writes octets: Ko, Mo, Go); the number keeps its point.
QString FormatFileSize(int64_t bytes) {
  // Translates the unit template in the FileSize context and then fills %1, so each unit stays
  // translatable as a whole phrase.
  const auto sized = [](const char* unit, double value) {
    return QCoreApplication::translate("plorvane::FileSize", unit).arg(TwoDecimals(value));
  };
  // Units are tried from the largest down, dividing by 1024 per step: 1572864 bytes give about
  // 0.0015 GB, then 1.5 MB, which is over 1, so "1.50 MB"; anything up to exactly 1 MB falls
  // through to KB.
  const double gigabytes = static_cast<double>(bytes) / 1024 / 1024 / 1024;
  if (gigabytes > 1) return sized(QT_TRANSLATE_NOOP("plorvane::FileSize", "%1 GB"), gigabytes);
  const double megabytes = static_cast<double>(bytes) / 1024 / 1024;
  if (megabytes > 1) return sized(QT_TRANSLATE_NOOP("plorvane::FileSize", "%1 MB"), megabytes);
  return sized(QT_TRANSLATE_NOOP("plorvane::FileSize", "%1 KB"), static_cast<double>(bytes) / 1024);
}

TFileQueuePage::TFileQueuePage(THintBox& hints, QWidget* parent) : QWidget(parent), FHints(hints) {
  setObjectName("tsFileList");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  auto* heading = new QLabel(this);
  BindText(heading, "text", kContext, QT_TR_NOOP("File Queue"));
  heading->setProperty("heading", true);
  layout->addWidget(heading);

  // The list and folder view switch; it stays hidden while the folder view is not offered.
  viewSwitchBar = new QWidget(this);
  viewSwitchBar->setObjectName("ToolBar1");
  auto* tools = new QHBoxLayout(viewSwitchBar);
  tools->setContentsMargins(0, 0, 0, 0);
  listViewButton = MakePanelButton(viewSwitchBar, "AdvGlowButton10", QT_TR_NOOP("List View"));
  folderViewButton = MakePanelButton(viewSwitchBar, "AdvGlowButton11", QT_TR_NOOP("Folder View"));
  for (QPushButton* button : {listViewButton, folderViewButton}) {
    button->setCheckable(true);
    tools->addWidget(button);
  }
  tools->addStretch(1);
  AddHint(listViewButton, QT_TR_NOOP("View Selected Files as a <b>List</b>."));
  AddHint(folderViewButton, QT_TR_NOOP("View Selected Files as a <b>Tree Structure</b>."));
  connect(listViewButton, &QPushButton::clicked, this, &TFileQueuePage::ShowListView);
  connect(folderViewButton, &QPushButton::clicked, this, &TFileQueuePage::ShowFolderView);
  layout->addWidget(viewSwitchBar);

  auto* middle = new QHBoxLayout();
  middle->setSpacing(8);
  // CreateViews must run before CreateMenu, which attaches the menu to queueList and thumbList,
  // and before the selection connection below, which needs queueList's selection model.
  CreateViews();
  middle->addWidget(queueViews, 1);
  CreateButtons();
  middle->addWidget(buttonPanel);
  layout->addLayout(middle, 1);
  CreatePreviewPane();
  layout->addWidget(previewPanel);
  CreateMenu();

  connect(addImagesButton, &QPushButton::clicked, this, &TFileQueuePage::AddImagesFromDialog);
  connect(addFolderButton, &QPushButton::clicked, this, &TFileQueuePage::ShowImagesFromFolder);
  connect(removeSelectedButton, &QPushButton::clicked, this, &TFileQueuePage::RemoveSelectedFiles);
  connect(clearListButton, &QPushButton::clicked, this, &TFileQueuePage::ClearQueue);
  // The clicked button travels with the request; the menu entry sends nullptr instead, so a
  // receiver can tell the two apart.
  connect(convertImagesButton, &QPushButton::clicked, this, [this] { emit ConvertRequested(convertImagesButton); });
  connect(quickConvertButton, &QPushButton::clicked, this, &TFileQueuePage::QuickConvertRequested);
  connect(previewButton, &QToolButton::clicked, this, [this] { SetPreviewVisible(!PreviewVisible()); });
  // Selecting a row, or deselecting one, asks for the preview of its file.
  connect(queueList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            // Deselected rows are asked for first and selected ones last, so the last request made
            // is for the row just chosen. Each row yields one index per column; only column 0
            // holds the path, so there is one request per row.
            for (const QItemSelection* change : {&deselected, &selected}) {
              for (const QModelIndex& index : change->indexes()) {
                if (index.column() == 0) RequestPreview(index.data().toString());
              }
            }
          });
  // Files dropped on the list join the queue.
  new TDropFileHandler(queueList, [this](QWidget*, const QString& name) { AddFileToQueue(name); });

  previewTimer = new QTimer(this);
  previewTimer->setObjectName("Timer2");
  previewTimer->setInterval(250);
  OnPreviewTimer = [this] { PreviewTimerTick(); };
  // The handler is read at each tick, so OnPreviewTimer can be replaced or emptied at any time; an
  // empty one makes the tick do nothing while the timer keeps running.
  connect(previewTimer, &QTimer::timeout, this, [this] {
    if (OnPreviewTimer) OnPreviewTimer();
  });
  previewTimer->start();

  // The picture dialog's filter is produced through BindTr from LocalizedGraphicFilter, the same
  // way the list headers get their translated text.
  BindTr(this, "openFilter",
         [this] { OpenPictureFilter = QtFileDialogFilter(LocalizedGraphicFilter(true).toStdString()); });
  for (const std::string& extension : plorvane::SupportedExtensions())
    SupportedExtensions << QString::fromStdString(extension);
  // Sorted before duplicates are dropped; removeDuplicates keeps the first of each exact match and
  // the order, so the list stays sorted, though entries differing only in letter case both remain.
  SupportedExtensions.sort(Qt::CaseInsensitive);
  SupportedExtensions.removeDuplicates();
}

// Releasing the builder in the body happens before any member or child QObject is destroyed, so
// the preview state and the timer its handlers may touch are still alive while its thread is
// waited for.
TFileQueuePage::~TFileQueuePage() { FCurrentBuilder.reset(); }

void TFileQueuePage::AddHint(QWidget* control, const char* text) {
  FHints.Add(control, kContext, text, THintRule::ClearOnLeave);
}

void TFileQueuePage::CreateViews() {
  queueViews = new QTabWidget(this);
  queueViews->setObjectName("cxPageControl1");
  // With the tab bar hidden, sheets change only through ShowQueuePage and the buttons and menu
  // entries that lead to it.
  queueViews->tabBar()->hide();
  queueViews->setDocumentMode(true);

  thumbSheet = new QWidget();
  thumbSheet->setObjectName("cxTabSheet1");
  auto* thumbLayout = new QVBoxLayout(thumbSheet);
  thumbLayout->setContentsMargins(0, 0, 0, 0);
  // The card list of the thumb view is present but never filled.
  thumbList = new QTreeWidget(thumbSheet);
  thumbList->setObjectName("AdvCardList2");
  BindTr(thumbList, "headers", [this] {
    thumbList->setHeaderLabels({tr("Image Path"), tr("Image Kind"), tr("Image Size")});
  });
  thumbLayout->addWidget(thumbList);
  queueViews->addTab(thumbSheet, QString());

  listSheet = new QWidget();
  listSheet->setObjectName("tsList");
  auto* listLayout = new QVBoxLayout(listSheet);
  listLayout->setContentsMargins(0, 0, 0, 0);
  queueList = new QTreeWidget(listSheet);
  queueList->setObjectName("ListView1");
  BindTr(queueList, "headers", [this] { queueList->setHeaderLabels({tr("File Name"), tr("Size")}); });
  // Starting widths; with the resize modes below, the name column takes whatever width is left and
  // the size column keeps 80 px.
  queueList->setColumnWidth(0, 210);
  queueList->setColumnWidth(1, 80);
  queueList->header()->setSectionsClickable(false);
  // The name column gives up the few pixels the narrow page lacks, so the size stays in view.
  queueList->header()->setStretchLastSection(false);
  queueList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  queueList->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  queueList->setSortingEnabled(false);
  queueList->setRootIsDecorated(false);
  queueList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  queueList->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The user can select one row at a time, so the Delete key, the Remove button and the menu entry
  // usually take out one file.
  queueList->setSelectionMode(QAbstractItemView::SingleSelection);
  // Long paths lose their middle, keeping the start of the path and the file name in view.
  queueList->setTextElideMode(Qt::ElideMiddle);
  queueList->installEventFilter(this);
  listLayout->addWidget(queueList);
  queueViews->addTab(listSheet, QString());

  // The folder sheet starts empty; the folder view itself is made on first use.
  folderSheet = new QWidget();
  folderSheet->setObjectName("tsFolderView");
  queueViews->addTab(folderSheet, QString());
  BindTr(queueViews, "tabs", [this] {
    queueViews->setTabText(0, tr("Thumb View"));
    queueViews->setTabText(1, tr("List View"));
    queueViews->setTabText(2, tr("FolderView"));
  });
  queueViews->setCurrentWidget(thumbSheet);
}

void TFileQueuePage::CreateButtons() {
  buttonPanel = new QWidget(this);
  buttonPanel->setObjectName("Panel3");
  auto* buttons = new QVBoxLayout(buttonPanel);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(6);
  addImagesButton = MakePanelButton(buttonPanel, "AdvGlowButton13", QT_TR_NOOP("&Add Image(s)"));
  removeSelectedButton = MakePanelButton(buttonPanel, "AdvGlowButton17", QT_TR_NOOP("&Remove Selected"));
  clearListButton = MakePanelButton(buttonPanel, "AdvGlowButton18", QT_TR_NOOP("Clear &List"));
  addFolderButton = MakePanelButton(buttonPanel, "AddFolderButton", QT_TR_NOOP("Add &Folder..."));
  convertImagesButton = MakePanelButton(buttonPanel, "AdvGlowButton1", QT_TR_NOOP("&Convert Images"));
  quickConvertButton = MakePanelButton(buttonPanel, "AdvGlowButton8", QT_TR_NOOP("Quick &Convert"));
  for (QPushButton* button : {addImagesButton, addFolderButton, removeSelectedButton, clearListButton,
                              convertImagesButton, quickConvertButton})
    buttons->addWidget(button);
  // Offered by the side column's highlight only; hidden on this page.
  for (QPushButton* button : {convertImagesButton, quickConvertButton}) {
    button->setCheckable(true);
    button->hide();
  }
  buttons->addStretch(1);
  // As wide as its widest button asks for in the interface language, 106 px at least.
  buttonPanel->setMinimumWidth(106);
  buttonPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  AddHint(addImagesButton, QT_TR_NOOP("<b>Add Image(s)</b> to File List."));
  AddHint(addFolderButton, QT_TR_NOOP("<b>Add Images</b> of a Folder to File List."));
  AddHint(removeSelectedButton, QT_TR_NOOP("<b>Remove</b> selected Image from File List."));
  AddHint(clearListButton, QT_TR_NOOP("<b>Remove</b> all Images from File List."));
}

void TFileQueuePage::CreatePreviewPane() {
  previewPanel = new QWidget(this);
  previewPanel->setObjectName("Panel4");
  previewPanel->setAttribute(Qt::WA_StyledBackground, true);
  auto* pane = new QHBoxLayout(previewPanel);
  pane->setContentsMargins(4, 4, 4, 4);
  previewImage = new QLabel(previewPanel);
  previewImage->setObjectName("cxImage6");
  previewImage->setAlignment(Qt::AlignCenter);
  previewImage->setWordWrap(true);
  previewImage->setContextMenuPolicy(Qt::NoContextMenu);
  previewImage->setMinimumSize(1, 1);
  // Ignored size policies keep a large preview picture from pushing the pane past its fixed height
  // or widening the page; the label takes only the room the layout gives it.
  previewImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  pane->addWidget(previewImage, 1);
  previewButton = new QToolButton(previewPanel);
  previewButton->setObjectName("AdvGlowButton12");
  BindText(previewButton, "text", kContext, QT_TR_NOOP("Preview"));
  previewButton->setCheckable(true);
  AddHint(previewButton, QT_TR_NOOP("Show or Hide <b>Preview</b> of selected Image."));
  // The pane starts collapsed (button hidden, picture hidden, short height), matching
  // FPreviewVisible's initial false.
  previewButton->hide();
  pane->addWidget(previewButton, 0, Qt::AlignTop);
  previewPanel->setFixedHeight(kPreviewHiddenHeight);
  previewImage->hide();
}

void TFileQueuePage::CreateMenu() {
  queueMenu = new QMenu(this);
  queueMenu->setObjectName("AdvPopupMenu1");
  // Each entry is created with empty text and gets its caption from BindText, like the panel
  // buttons.
  const auto addAction = [](QMenu* menu, const char* text) {
    QAction* action = menu->addAction(QString());
    BindText(action, "text", kContext, text);
    return action;
  };
  addImagesAction = addAction(queueMenu, QT_TR_NOOP("&Add Image(s)"));
  addFromFolderAction = addAction(queueMenu, QT_TR_NOOP("Add Images from &Folder"));
  deleteImageAction = addAction(queueMenu, QT_TR_NOOP("&Delete Image"));
  clearListAction = addAction(queueMenu, QT_TR_NOOP("&Clear List"));
  queueMenu->addSeparator();
  QMenu* viewMenu = queueMenu->addMenu(QString());
  viewAction = viewMenu->menuAction();
  BindText(viewAction, "text", kContext, QT_TR_NOOP("View"));
  listViewAction = addAction(viewMenu, QT_TR_NOOP("List View"));
  folderViewAction = addAction(viewMenu, QT_TR_NOOP("Folder View"));
  viewSeparator = queueMenu->addSeparator();
  startConversionAction = addAction(queueMenu, QT_TR_NOOP("Start Plorvane Convertion"));
  // Both views share the one menu; the click point comes in the view's own coordinates and is
  // mapped to the screen before the menu pops up.
  for (QWidget* view : std::initializer_list<QWidget*>{queueList, thumbList}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& at) { queueMenu->popup(view->mapToGlobal(at)); });
  }
  connect(addImagesAction, &QAction::triggered, this, &TFileQueuePage::AddImagesFromDialog);
  connect(addFromFolderAction, &QAction::triggered, this, &TFileQueuePage::ShowImagesFromFolder);
  connect(deleteImageAction, &QAction::triggered, this, [this] {
    // Ignored while the thumb sheet shows, since that sheet's list holds no queue rows.
    if (queueViews->currentWidget() != thumbSheet) RemoveSelectedFiles();
  });
  connect(clearListAction, &QAction::triggered, this, &TFileQueuePage::ClearQueue);
  connect(listViewAction, &QAction::triggered, this, &TFileQueuePage::ShowListView);
  connect(folderViewAction, &QAction::triggered, this, &TFileQueuePage::ShowFolderView);
  connect(startConversionAction, &QAction::triggered, this, [this] { emit ConvertRequested(nullptr); });
}

bool TFileQueuePage::eventFilter(QObject* watched, QEvent* event) {
  // Acts on the key's release and only for queueList; the event still goes on to
  // QWidget::eventFilter, so it is not consumed.
  if (watched == queueList && event->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
    RemoveSelectedFiles();
  return QWidget::eventFilter(watched, event);
}

// Keeps the flag, the picture's visibility, the panel height and the button's check mark in step;
// the preview button's click toggles through here as well.
void TFileQueuePage::SetPreviewVisible(bool value) {
  FPreviewVisible = value;
  previewImage->setVisible(value);
  previewPanel->setFixedHeight(value ? kPreviewShownHeight : kPreviewHiddenHeight);
  previewButton->setChecked(value);
}

bool TFileQueuePage::AddFileToQueue(const QString& path) {
  // Duplicates are found by PathKey, not by the raw text; a path whose key is queued already
  // returns false and changes nothing. On success the row, FFiles and FQueuedKeys grow together,
  // and a folder view, once made, ticks the path.
  const QString key = PathKey(path);
  if (FQueuedKeys.contains(key)) return false;
  AddQueueRow(path);
  FFiles << path;
  FQueuedKeys.insert(key);
  if (folderView != nullptr) folderView->MarkQueued({path}, true);
  return true;
}

void TFileQueuePage::AddImagesFromDialog() {
  // Each picked path goes through AddFileToQueue, so paths already queued are skipped without
  // notice.
  for (const QString& path : TOpenPictureDialog::Execute(this, OpenPictureFilter)) AddFileToQueue(path);
}

QTreeWidgetItem* MakeQueueRow(const QString& path) {
  auto* row = new QTreeWidgetItem();
  row->setText(0, path);
  row->setText(1, FormatFileSize(GetFileSizeBytes(path)));
  row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  return row;
}

void TFileQueuePage::AddQueueRow(const QString& path) { queueList->addTopLevelItem(MakeQueueRow(path)); }

// Keys are inserted during the loop, so a path repeated within `paths` is added once: ["a", "b",
// "a"] on an empty queue gives two rows and answers 2. The rows go in with one addTopLevelItems
// call, and the folder view hears only of the paths actually added.
int TFileQueuePage::AddFilesToQueue(const QStringList& paths) {
  QList<QTreeWidgetItem*> rows;
  QStringList added;
  for (const QString& path : paths) {
    const QString key = PathKey(path);
    if (FQueuedKeys.contains(key)) continue;
    rows << MakeQueueRow(path);
    FFiles << path;
    FQueuedKeys.insert(key);
    added << path;
  }
  queueList->addTopLevelItems(rows);
  if (folderView != nullptr) folderView->MarkQueued(added, true);
  return static_cast<int>(rows.size());
}

void TFileQueuePage::RemoveSelectedFiles() {
  // The selected rows are taken first: deleting a row moves the selection to a neighbour, which
  // must not be deleted in turn.
  QList<QTreeWidgetItem*> selected;
  // Walks from the bottom up, so `selected` holds the rows in reverse list order.
  for (int i = queueList->topLevelItemCount() - 1; i >= 0; --i) {
    if (queueList->topLevelItem(i)->isSelected()) selected << queueList->topLevelItem(i);
  }
  QStringList removed;
  for (QTreeWidgetItem* row : selected) {
    const QString path = row->text(0);
    delete row;
    // Only the first FFiles entry that SamePath matches is removed, together with its key, since a
    // path is queued at most once; this keeps FFiles and FQueuedKeys in step.
    for (qsizetype at = 0; at < FFiles.size(); ++at) {
      if (SamePath(FFiles[at], path)) {
        FQueuedKeys.remove(PathKey(FFiles[at]));
        removed << FFiles.takeAt(at);
        break;
      }
    }
  }
  if (folderView != nullptr) folderView->MarkQueued(removed, false);
  // The preview shows only a file that is still queued.
  if (!FLastPreviewFile.isEmpty() && !FQueuedKeys.contains(PathKey(FLastPreviewFile))) ClearPreview();
}

void TFileQueuePage::ClearQueue() {
  // Empties the rows, the path list, the key set and the preview together, and clears every check
  // in the folder view if one was made.
  queueList->clear();
  FFiles.clear();
  FQueuedKeys.clear();
  ClearPreview();
  if (folderView != nullptr) folderView->ClearChecks();
}

void TFileQueuePage::ShowListView() {
  // When switching to the list view is not allowed, the call does nothing, leaving the button
  // panel and the sheet as they are.
  if (!FListViewSwitchAllowed) return;
  buttonPanel->show();
  ShowQueuePage(listSheet);
}

void TFileQueuePage::ShowQueuePage(QWidget* page) {
  // Leaving the folder view rebuilds the queue from its check marks; stopping that stays.
  if (queueViews->currentWidget() == folderSheet && !SyncQueueFromFolderView()) return;
  // Only the list and folder sheets have a switch button; showing the thumb sheet leaves both
  // check marks as they were.
  if (page == listSheet || page == folderSheet) {
    listViewButton->setChecked(page == listSheet);
    folderViewButton->setChecked(page == folderSheet);
  }
  // In the folder view the queue comes from its check marks, so adding through the dialog and
  // deleting a row are disabled there.
  addImagesAction->setEnabled(page != folderSheet);
  deleteImageAction->setEnabled(page != folderSheet);
  queueViews->setCurrentWidget(page);
}

}  // namespace plorvane
