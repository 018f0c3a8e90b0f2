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
  void SetFullText(const QString& text) {
    FFullText = text;
    setToolTip(text);
    update();
  }
  QString FullText() const { return FFullText; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QString shown = fontMetrics().elidedText(FFullText, Qt::ElideMiddle, contentsRect().width());
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
  }
  QSize minimumSizeHint() const override { return {20, fontMetrics().height()}; }

 private:
  QString FFullText;
};

namespace {

constexpr int kFadeMilliseconds = 500;

}  // namespace

TImagesFromFolderForm::TImagesFromFolderForm(QWidget* MainForm, std::function<int(const QStringList&)> AddFilesToQueue)
    : QDialog(MainForm), FAddFilesToQueue(std::move(AddFilesToQueue)) {
  setObjectName("TImagesFromFolderForm");
  setModal(false);
  QFont small({"Tahoma", "DejaVu Sans"});
  small.setPixelSize(10);
  setFont(small);
  if (MainForm != nullptr) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, MainForm->palette().color(QPalette::Window));
    setPalette(colours);
  }

  FolderModel = new QFileSystemModel(this);
  FolderModel->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
  FolderModel->setRootPath(QDir::rootPath());
  cxShellTreeView1 = new QTreeView(this);
  cxShellTreeView1->setObjectName("cxShellTreeView1");
  cxShellTreeView1->setModel(FolderModel);
  for (int column = 1; column < FolderModel->columnCount(); ++column) cxShellTreeView1->hideColumn(column);
  cxShellTreeView1->setHeaderHidden(true);
  cxShellTreeView1->setContextMenuPolicy(Qt::PreventContextMenu);

  cxCheckBox1 = new QCheckBox(this);
  cxCheckBox1->setObjectName("cxCheckBox1");
  cxLabel1 = new QLabel(this);
  cxLabel1->setObjectName("cxLabel1");
  cxCheckListBox1 = new QListWidget(this);
  cxCheckListBox1->setObjectName("cxCheckListBox1");
  const QStringList rows = ExtensionRows.Build(LocalizedGraphicFilter(false));
  for (const QString& row : rows) {
    auto* item = new QListWidgetItem(row, cxCheckListBox1);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    item->setToolTip(row);
  }

  cxButton2 = new QPushButton(this);
  cxButton2->setObjectName("cxButton2");
  cxButton2->setDefault(true);
  cxButton1 = new QPushButton(this);
  cxButton1->setObjectName("cxButton1");

  auto* side = new QVBoxLayout();
  side->addWidget(cxCheckBox1);
  side->addWidget(cxLabel1);
  side->addWidget(cxCheckListBox1, 1);
  auto* top = new QHBoxLayout();
  top->addWidget(cxShellTreeView1, 5);
  top->addLayout(side, 4);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(cxButton2);
  buttons->addWidget(cxButton1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // The busy box lies over the form while files are added.
  cxGroupBox1 = new QGroupBox(this);
  cxGroupBox1->setObjectName("cxGroupBox1");
  cxGroupBox1->setAutoFillBackground(true);
  QPalette white = cxGroupBox1->palette();
  white.setColor(QPalette::Window, Qt::white);
  cxGroupBox1->setPalette(white);
  JvWaitingGradient1 = new QProgressBar(cxGroupBox1);
  JvWaitingGradient1->setObjectName("JvWaitingGradient1");
  JvWaitingGradient1->setRange(0, 0);
  JvWaitingGradient1->setTextVisible(false);
  JvWaitingGradient1->setFixedHeight(12);
  Label1 = new TMiddleElidedLabel(cxGroupBox1);
  Label1->setObjectName("Label1");
  CountLabel = new QLabel(cxGroupBox1);
  CountLabel->setObjectName("CountLabel");
  auto* busy = new QVBoxLayout(cxGroupBox1);
  busy->addWidget(JvWaitingGradient1);
  busy->addWidget(Label1);
  busy->addWidget(CountLabel);
  cxGroupBox1->resize(340, 96);
  cxGroupBox1->hide();

  Walker = new TFolderWalker(this);
  connect(Walker, &TFolderWalker::FolderEntered, this, [this](const QString& folder) { Label1->SetFullText(folder); });
  connect(Walker, &TFolderWalker::FilesFound, this, &TImagesFromFolderForm::TakeFiles);
  connect(Walker, &TFolderWalker::Finished, this, &TImagesFromFolderForm::CloseForm);
  connect(cxButton2, &QPushButton::clicked, this, &TImagesFromFolderForm::AddClicked);
  connect(cxButton1, &QPushButton::clicked, this, &TImagesFromFolderForm::CloseForm);

  RetranslateUi();
  setFixedSize(421, 253);
  SelectFolder(QDir::homePath());
}

TImagesFromFolderForm::~TImagesFromFolderForm() = default;

void TImagesFromFolderForm::RetranslateUi() {
  setWindowTitle(tr("Add Images From Folder"));
  cxCheckBox1->setText(tr("Include Subfolders"));
  cxLabel1->setText(tr("Image Filter"));
  cxButton2->setText(tr("&Add"));
  cxButton1->setText(tr("&Cancel"));
  cxGroupBox1->setTitle(tr("Adding Files"));
  ShowCount();
}

void TImagesFromFolderForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TImagesFromFolderForm::SelectFolder(const QString& Folder) {
  const QModelIndex index = FolderModel->index(Folder);
  if (!index.isValid()) return;
  cxShellTreeView1->setCurrentIndex(index);
  cxShellTreeView1->scrollTo(index);
}

QString TImagesFromFolderForm::SelectedFolder() const {
  const QModelIndex index = cxShellTreeView1->currentIndex();
  return index.isValid() ? FolderModel->filePath(index) : QString();
}

bool TImagesFromFolderForm::Walking() const { return Walker->Running(); }

void TImagesFromFolderForm::ShowForm() {
  cxGroupBox1->hide();
  if (QWidget* main = parentWidget()) move(main->frameGeometry().center() - rect().center());
  FadeInForm(this, kFadeMilliseconds);
  raise();
  activateWindow();
}

void TImagesFromFolderForm::AddClicked() {
  if (Walking()) return;
  const QString folder = SelectedFolder();
  // Without a folder on disk there is nothing to add.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
  FFound = 0;
  FAdded = 0;
  ShowCount();
  Label1->SetFullText(folder);
  CentreBusyBox();
  cxGroupBox1->show();
  cxGroupBox1->raise();
  cxButton2->setEnabled(false);
  cxShellTreeView1->setEnabled(false);
  cxCheckBox1->setEnabled(false);
  Walker->Start(folder, cxCheckBox1->isChecked());
}

void TImagesFromFolderForm::TakeFiles(const QStringList& files) {
  QStringList matching;
  for (const QString& file : files) {
    ++FFound;
    const int row = ExtensionRows.RowOf(file);
    // The rows are read now, so a row changed during the walk counts for the files after it.
    if (row < 0 || row >= cxCheckListBox1->count() || cxCheckListBox1->item(row)->checkState() != Qt::Checked) continue;
    matching << file;
  }
  if (!matching.isEmpty()) {
    Label1->SetFullText(matching.last());
    FAdded += FAddFilesToQueue(matching);
  }
  ShowCount();
}

void TImagesFromFolderForm::ShowCount() {
  CountLabel->setText(tr("%1 files looked at, %2 added to the queue").arg(FFound).arg(FAdded));
}

void TImagesFromFolderForm::CloseForm() {
  Walker->Cancel();
  cxButton2->setEnabled(true);
  cxShellTreeView1->setEnabled(true);
  cxCheckBox1->setEnabled(true);
  if (isVisible()) FadeOutForm(this, kFadeMilliseconds);
  hide();
}

void TImagesFromFolderForm::reject() { CloseForm(); }

void TImagesFromFolderForm::closeEvent(QCloseEvent* event) {
  Walker->Cancel();
  cxButton2->setEnabled(true);
  cxShellTreeView1->setEnabled(true);
  cxCheckBox1->setEnabled(true);
  QDialog::closeEvent(event);
}

void TImagesFromFolderForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  CentreBusyBox();
}

void TImagesFromFolderForm::CentreBusyBox() {
  cxGroupBox1->resize(std::min(340, width() - 20), cxGroupBox1->height());
  cxGroupBox1->move((width() - cxGroupBox1->width()) / 2, (height() - cxGroupBox1->height()) / 2);
}

}  // namespace plorvane
