/*
 * A non-modal dialog that adds the image files of a chosen folder to a queue through the given
 * callback. The tree shows only folders and drives; each row of the filter list stands for a
 * format, and a file is passed on only when the row ExtensionRows gives for it is checked. Add
 * starts a TFolderWalker and covers the form with a busy box; each batch it delivers is filtered
 * in TakeFiles and handed to the callback, whose return value is added up as the count of files
 * added. The walker's Finished, the Cancel button, Escape and closing the window all cancel the
 * walk and restore the controls.
 */
#include "app/folders/images_from_folder_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/folders/folder_walker.h"
#include "app/language/engine_text.h"
#include "engine/formats/registry.h"
#include "tools/fade.h"

namespace plorvane {

// A label that shortens its text in the middle to fit, so that both ends of a path stay readable.
class TMiddleElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // QLabel's own text is left unused; paintEvent draws this text, and the tooltip keeps it whole.
  void SetFullText(const QString& text) {
    FFullText = text;
    setToolTip(text);
    update();
  }
  QString FullText() const { return FFullText; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The text is shortened again at each paint, so it follows changes to the width.
    const QString shown = fontMetrics().elidedText(FFullText, Qt::ElideMiddle, contentsRect().width());
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
  }
  // A small minimum lets a long path shrink to the box rather than widen the fixed-size form.
  QSize minimumSizeHint() const override { return {20, fontMetrics().height()}; }

 private:
  QString FFullText;
};

namespace {

// Used for both fading in and fading out.
constexpr int kFadeMilliseconds = 500;

}  // namespace

TImagesFromFolderForm::TImagesFromFolderForm(QWidget* MainForm, std::function<int(const QStringList&)> AddFilesToQueue)
    : QDialog(MainForm), FAddFilesToQueue(std::move(AddFilesToQueue)) {
  setObjectName("TImagesFromFolderForm");
  setModal(false);
  // The list of families gives a fallback when the first font is missing.
  QFont small({"Tahoma", "DejaVu Sans"});
  small.setPixelSize(10);
  setFont(small);
  if (MainForm != nullptr) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, MainForm->palette().color(QPalette::Window));
    setPalette(colours);
  }

  FolderModel = new QFileSystemModel(this);
  // Only folders and drives are listed; the files are found later by the walk.
  FolderModel->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
  FolderModel->setRootPath(QDir::rootPath());
  FolderTree = new QTreeView(this);
  FolderTree->setObjectName("cxShellTreeView1");
  FolderTree->setModel(FolderModel);
  // Only the name column stays, whatever columns the model offers.
  for (int column = 1; column < FolderModel->columnCount(); ++column) FolderTree->hideColumn(column);
  FolderTree->setHeaderHidden(true);
  FolderTree->setContextMenuPolicy(Qt::PreventContextMenu);

  SubfoldersCheck = new QCheckBox(this);
  SubfoldersCheck->setObjectName("cxCheckBox1");
  FilterCaption = new QLabel(this);
  FilterCaption->setObjectName("cxLabel1");
  FilterList = new QListWidget(this);
  FilterList->setObjectName("cxCheckListBox1");
  // All rows start checked; their order must match ExtensionRows, since TakeFiles looks a file's
  // row up by index.
  const QStringList rows = ExtensionRows.Build(LocalizedGraphicFilter(false));
  for (const QString& row : rows) {
    auto* item = new QListWidgetItem(row, FilterList);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    item->setToolTip(row);
  }

  AddButton = new QPushButton(this);
  AddButton->setObjectName("cxButton2");
  AddButton->setDefault(true);
  CancelButton = new QPushButton(this);
  CancelButton->setObjectName("cxButton1");

  auto* side = new QVBoxLayout();
  side->addWidget(SubfoldersCheck);
  side->addWidget(FilterCaption);
  side->addWidget(FilterList, 1);
  auto* top = new QHBoxLayout();
  top->addWidget(FolderTree, 5);
  top->addLayout(side, 4);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(AddButton);
  buttons->addWidget(CancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // The busy box lies over the form while files are added.
  BusyBox = new QGroupBox(this);
  BusyBox->setObjectName("cxGroupBox1");
  BusyBox->setAutoFillBackground(true);
  QPalette white = BusyBox->palette();
  white.setColor(QPalette::Window, Qt::white);
  BusyBox->setPalette(white);
  BusyBar = new QProgressBar(BusyBox);
  BusyBar->setObjectName("JvWaitingGradient1");
  // A range of 0 to 0 makes the bar show busy movement rather than progress.
  BusyBar->setRange(0, 0);
  BusyBar->setTextVisible(false);
  BusyBar->setFixedHeight(12);
  FolderLabel = new TMiddleElidedLabel(BusyBox);
  FolderLabel->setObjectName("Label1");
  CountLabel = new QLabel(BusyBox);
  CountLabel->setObjectName("CountLabel");
  auto* busy = new QVBoxLayout(BusyBox);
  busy->addWidget(BusyBar);
  busy->addWidget(FolderLabel);
  busy->addWidget(CountLabel);
  BusyBox->resize(340, 96);
  BusyBox->hide();

  Walker = new TFolderWalker(this);
  connect(Walker, &TFolderWalker::FolderEntered, this,
          [this](const QString& folder) { FolderLabel->SetFullText(folder); });
  connect(Walker, &TFolderWalker::FilesFound, this, &TImagesFromFolderForm::TakeFiles);
  // When the walk ends, after its last batch, the form closes on its own.
  connect(Walker, &TFolderWalker::Finished, this, &TImagesFromFolderForm::CloseForm);
  connect(AddButton, &QPushButton::clicked, this, &TImagesFromFolderForm::AddClicked);
  connect(CancelButton, &QPushButton::clicked, this, &TImagesFromFolderForm::CloseForm);

  RetranslateUi();
  setFixedSize(421, 253);
  SelectFolder(QDir::homePath());
}

TImagesFromFolderForm::~TImagesFromFolderForm() = default;

void TImagesFromFolderForm::RetranslateUi() {
  setWindowTitle(tr("Add Images From Folder"));
  SubfoldersCheck->setText(tr("Include Subfolders"));
  FilterCaption->setText(tr("Image Filter"));
  AddButton->setText(tr("&Add"));
  CancelButton->setText(tr("&Cancel"));
  BusyBox->setTitle(tr("Adding Files"));
  // The formats' names in the interface language, their order and ticks kept.
  const QStringList pieces = LocalizedGraphicFilter(false).split('|');
  // Both bounds are checked so that a shorter translated string leaves the remaining rows
  // unchanged; check states are never touched here.
  for (int row = 0; row < FilterList->count() && 2 * row < pieces.size(); ++row) {
    FilterList->item(row)->setText(pieces[2 * row]);
    FilterList->item(row)->setToolTip(pieces[2 * row]);
  }
  ShowCount();
}

void TImagesFromFolderForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TImagesFromFolderForm::SelectFolder(const QString& Folder) {
  const QModelIndex index = FolderModel->index(Folder);
  // A path the model cannot find leaves the current selection as it was.
  if (!index.isValid()) return;
  FolderTree->setCurrentIndex(index);
  FolderTree->scrollTo(index);
}

QString TImagesFromFolderForm::SelectedFolder() const {
  const QModelIndex index = FolderTree->currentIndex();
  return index.isValid() ? FolderModel->filePath(index) : QString();
}

bool TImagesFromFolderForm::Walking() const { return Walker->Running(); }

void TImagesFromFolderForm::ShowForm() {
  // The busy box may still be showing from an earlier walk.
  BusyBox->hide();
  // Moving by the difference of the centres places the form in the middle of the main window's
  // frame.
  if (QWidget* main = parentWidget()) move(main->frameGeometry().center() - rect().center());
  FadeInForm(this, kFadeMilliseconds);
  raise();
  activateWindow();
}

void TImagesFromFolderForm::AddClicked() {
  // A second click during a walk is ignored.
  if (Walking()) return;
  const QString folder = SelectedFolder();
  // Without a folder on disk there is nothing to add.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
  FFound = 0;
  FAdded = 0;
  ShowCount();
  FolderLabel->SetFullText(folder);
  CentreBusyBox();
  BusyBox->show();
  BusyBox->raise();
  // The tree and the subfolder box are locked during the walk, but the filter list is not, so its
  // rows can still be changed.
  AddButton->setEnabled(false);
  FolderTree->setEnabled(false);
  SubfoldersCheck->setEnabled(false);
  // The walker reports every file; the filter is applied in TakeFiles.
  Walker->Start(folder, SubfoldersCheck->isChecked());
}

void TImagesFromFolderForm::TakeFiles(const QStringList& files) {
  QStringList matching;
  for (const QString& file : files) {
    // Every name the walker hands over is counted as looked at, whether or not it matches.
    ++FFound;
    const int row = ExtensionRows.RowOf(file);
    // The rows are read now, so a row changed during the walk counts for the files after it.
    if (row < 0 || row >= FilterList->count() || FilterList->item(row)->checkState() != Qt::Checked) continue;
    matching << file;
  }
  if (!matching.isEmpty()) {
    // The label shows the latest file that matched, after FolderEntered has shown its folder.
    FolderLabel->SetFullText(matching.last());
    FAdded += FAddFilesToQueue(matching);
  }
  ShowCount();
}

void TImagesFromFolderForm::ShowCount() {
  CountLabel->setText(tr("%1 files looked at, %2 added to the queue").arg(FFound).arg(FAdded));
}

void TImagesFromFolderForm::CloseForm() {
  // Cancelling first means no further batch reaches TakeFiles, even if one is already posted.
  Walker->Cancel();
  AddButton->setEnabled(true);
  FolderTree->setEnabled(true);
  SubfoldersCheck->setEnabled(true);
  // The fade runs only while the form is visible, so a close that comes after a hide does not
  // animate it again.
  if (isVisible()) FadeOutForm(this, kFadeMilliseconds);
  hide();
}

// Escape goes through CloseForm, so it also stops the walk and fades the form out.
void TImagesFromFolderForm::reject() { CloseForm(); }

void TImagesFromFolderForm::closeEvent(QCloseEvent* event) {
  // The window's close button stops the walk and frees the controls like CloseForm, but without
  // the fade.
  Walker->Cancel();
  AddButton->setEnabled(true);
  FolderTree->setEnabled(true);
  SubfoldersCheck->setEnabled(true);
  QDialog::closeEvent(event);
}

void TImagesFromFolderForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  CentreBusyBox();
}

void TImagesFromFolderForm::CentreBusyBox() {
  // With the fixed 421 by 253 form and the box's height of 96, the box becomes 340 wide and sits
  // at (40, 78).
  BusyBox->resize(std::min(340, width() - 20), BusyBox->height());
  BusyBox->move((width() - BusyBox->width()) / 2, (height() - BusyBox->height()) / 2);
}

}  // namespace plorvane
