// The wizard's six pages: their controls, headers and texts.
#include <QApplication>
#include <QBitmap>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <iterator>

#include "app/main/main_window.h"
#include "app/pages/icon_options_page.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app/wizard/icon_wizard.h"
#include "app/wizard/wizard_pages.h"
#include "tools/fade.h"
#include "tools/form_drag.h"

namespace plorvane {

using namespace wizard;

QWidget* TIconWizard::AddPage(const char* name, int tag) {
  auto* page = new QWidget();
  page->setObjectName(name);
  page->setProperty("Tag", tag);
  cxPageControl1->addWidget(page);
  return page;
}

QLabel* TIconWizard::AddHeader(QWidget* page) {
  auto* header = MakeRichLabel(page, QString());
  header->setProperty("wizardHeader", true);
  header->setProperty("Tag", page->property("Tag"));
  FHeaders.push_back(header);
  return header;
}

QGroupBox* TIconWizard::MakePanel(QWidget* page, const char* name) {
  auto* panel = new QGroupBox(page);
  panel->setObjectName(name);
  panel->setMouseTracking(true);
  return panel;
}

QGridLayout* TIconWizard::AddTwoPanelGrid(QWidget* page, const TPanelSlot& left, const TPanelSlot& right) {
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 5, 4, 2);
  grid->setSpacing(6);
  grid->addWidget(AddHeader(page), 0, 0, 1, 2);
  int column = 0;
  for (const TPanelSlot* slot : {&left, &right}) {
    *slot->Panel = MakePanel(page, slot->Name);
    grid->addWidget(*slot->Panel, 1, column);
    grid->setColumnStretch(column++, slot->Stretch);
  }
  return grid;
}

void TIconWizard::CreatePages() {
  cxPageControl1 = new QStackedWidget(this);
  cxPageControl1->setObjectName("cxPageControl1");
  cxPageControl1->setGeometry(kPageArea);
  tsStart = AddPage(kPages[0].Name, 0);
  tsFileList = AddPage(kPages[1].Name, 1);
  tsRes = AddPage(kPages[2].Name, 2);
  tsTransp = AddPage(kPages[3].Name, 3);
  tsDir = AddPage(kPages[4].Name, 4);
  tsProcess = AddPage(kPages[5].Name, 5);

  // Start: the program's logo, the caption and a word on what follows.
  auto* start = new QGridLayout(tsStart);
  start->setContentsMargins(18, 26, 18, 12);
  start->setHorizontalSpacing(18);
  Image5 = new QLabel(tsStart);
  Image5->setObjectName("Image5");
  Image5->setFixedSize(96, 96);
  FWizardCaption = new QLabel(tsStart);
  FWizardCaption->setObjectName("WizardCaption");
  FWelcomeText = MakeRichLabel(tsStart, QString());
  FWelcomeText->setObjectName("WelcomeText");
  start->addWidget(Image5, 0, 0, 2, 1, Qt::AlignTop);
  start->addWidget(FWizardCaption, 0, 1, Qt::AlignBottom);
  start->addWidget(FWelcomeText, 1, 1, Qt::AlignTop);
  start->setRowStretch(2, 1);
  start->setColumnStretch(1, 1);

  // File list: the header above the borrowed queue views and buttons.
  auto* files = new QVBoxLayout(tsFileList);
  files->setContentsMargins(4, 5, 4, 2);
  files->setSpacing(6);
  files->addWidget(AddHeader(tsFileList));
  JvPanel4 = new QWidget(tsFileList);
  JvPanel4->setObjectName("JvPanel4");
  FQueueGrid = new QGridLayout(JvPanel4);
  FQueueGrid->setContentsMargins(0, 0, 0, 0);
  FQueueGrid->setSpacing(8);
  FQueueGrid->setColumnStretch(0, 1);
  FQueueGrid->setRowStretch(1, 1);
  files->addWidget(JvPanel4, 1);

  // Resolution and filter.
  QGridLayout* res = AddTwoPanelGrid(tsRes, {&AdvPanel4, "AdvPanel4", 1}, {&AdvPanel5, "AdvPanel5", 1});
  res->setRowStretch(1, 1);
  FResolutionGrid = new QGridLayout(AdvPanel4);
  FResolutionGrid->setContentsMargins(8, 4, 6, 4);
  FResolutionGrid->setHorizontalSpacing(8);
  FResolutionGrid->setVerticalSpacing(1);
  FResolutionGrid->setRowStretch(8, 1);
  FResolutionGrid->setColumnStretch(3, 1);
  FFilterGrid = new QGridLayout(AdvPanel5);
  FFilterGrid->setContentsMargins(8, 4, 6, 6);
  FFilterGrid->setHorizontalSpacing(4);
  FFilterGrid->setVerticalSpacing(4);
  Memo1 = new QPlainTextEdit(AdvPanel5);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setFocusPolicy(Qt::NoFocus);
  auto makeArrow = [this](const char* name, const char* glyph) {
    auto* arrow = new QToolButton(AdvPanel5);
    arrow->setObjectName(name);
    arrow->setProperty("memoArrow", true);
    arrow->setIcon(QIcon(QPixmap(QStringLiteral(":/skin/") + glyph)));
    arrow->setFixedSize(16, 16);
    arrow->setAutoRepeat(true);
    arrow->setCursor(Qt::PointingHandCursor);
    return arrow;
  };
  AdvGlowButton7 = makeArrow("AdvGlowButton7", "arrow_up.png");
  AdvGlowButton5 = makeArrow("AdvGlowButton5", "arrow_down.png");
  connect(AdvGlowButton7, &QToolButton::clicked, this,
          [this] { Memo1->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); });
  connect(AdvGlowButton5, &QToolButton::clicked, this,
          [this] { Memo1->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
  // The borrowed label and list of filters take the first two rows, each the panel's width.
  FFilterGrid->addWidget(Memo1, 2, 0, 2, 2);
  FFilterGrid->addWidget(AdvGlowButton7, 2, 2, Qt::AlignTop);
  FFilterGrid->addWidget(AdvGlowButton5, 3, 2, Qt::AlignBottom);
  FFilterGrid->setColumnStretch(1, 1);
  FFilterGrid->setRowStretch(2, 1);
  FFilterGrid->setRowStretch(3, 1);
  for (QWidget* panel : {static_cast<QWidget*>(AdvPanel4), static_cast<QWidget*>(AdvPanel5)})
    panel->installEventFilter(this);

  // Transparency and colour depth side by side.
  QGridLayout* transp = AddTwoPanelGrid(tsTransp, {&AdvPanel1, "AdvPanel1", 1}, {&AdvPanel2, "AdvPanel2", 2});
  FDepthOptionsGrid = new QGridLayout();
  FDepthOptionsGrid->setContentsMargins(12, 2, 6, 0);
  FDepthOptionsGrid->setVerticalSpacing(2);
  transp->addLayout(FDepthOptionsGrid, 2, 0, 1, 2);
  transp->setRowStretch(3, 1);
  FTransparencyGrid = new QGridLayout(AdvPanel1);
  FTransparencyGrid->setContentsMargins(6, 4, 2, 6);
  FTransparencyGrid->setVerticalSpacing(2);
  FTransparencyGrid->setColumnStretch(1, 1);
  FTransparencyGrid->setRowStretch(4, 1);
  FDepthGrid = new QGridLayout(AdvPanel2);
  FDepthGrid->setContentsMargins(4, 4, 0, 6);
  FDepthGrid->setHorizontalSpacing(0);
  FDepthGrid->setVerticalSpacing(2);
  FDepthGrid->setRowStretch(4, 1);
  FDepthGrid->setColumnStretch(2, 1);

  // Destination.
  auto* dir = new QVBoxLayout(tsDir);
  dir->setContentsMargins(4, 5, 4, 2);
  dir->setSpacing(6);
  dir->addWidget(AddHeader(tsDir));
  AdvPanel3 = MakePanel(tsDir, "AdvPanel3");
  dir->addWidget(AdvPanel3);
  dir->addStretch(1);
  FDestinationGrid = new QGridLayout(AdvPanel3);
  FDestinationGrid->setContentsMargins(8, 4, 8, 8);
  FDestinationGrid->setVerticalSpacing(4);

  // Processing: the borrowed progress display keeps its own places on this panel.
  auto* process = new QVBoxLayout(tsProcess);
  process->setContentsMargins(0, 0, 0, 0);
  JvPanel3 = new QWidget(tsProcess);
  JvPanel3->setObjectName("JvPanel3");
  process->addWidget(JvPanel3);
  AdvGlowButton1 = new QPushButton(tsProcess);
  AdvGlowButton1->setObjectName("AdvGlowButton1");
  AdvGlowButton1->hide();
  connect(AdvGlowButton1, &QPushButton::clicked, this, &TIconWizard::Advance);
}

void TIconWizard::RetranslateUi() {
  setWindowTitle(tr("Plorvane Pro Icon Wizard"));
  FTitle->setText(tr("Icon Wizard"));
  FWizardCaption->setText(tr("WIZARD"));
  FWelcomeText->setText(
      tr("This wizard leads you in a few steps from your pictures to finished icons: add the files, choose the "
         "sizes and the filter, the transparency and the colors, and the folder for your icons.<br><br>Click "
         "<b>NEXT</b> to begin."));
  for (int tag = 0; tag < kPageCount; ++tag) FSteps[static_cast<size_t>(tag)]->setText(Translated(kPages[tag].Hint));
  for (QLabel* header : FHeaders) header->setText(Translated(kPages[header->property("Tag").toInt()].Header));
  AdvPanel4->setTitle(tr("Resolution"));
  AdvPanel5->setTitle(tr("Resampling Filter"));
  AdvPanel1->setTitle(tr("Transparency"));
  AdvPanel2->setTitle(tr("Color Depth"));
  AdvPanel3->setTitle(tr("Destination Directory"));
  lNEXT->setText(tr("&NEXT"));
  lFINISH->setText(tr("&FINISH"));
  AdvGlowButton1->setText(tr("&RUN AGAIN"));
  AdvGlowButton2->setProperty("Hint", tr("<b>Next Step</b>: "));
  AdvGlowButton3->setText(tr("&BACK"));
  AdvGlowButton3->setProperty("Hint", tr("<b>Back to Previous Step</b>: "));
  AdvGlowButton4->setText(tr("&HELP"));
  AdvGlowButton4->setProperty("Hint", tr("Load the <b>Help Content</b>."));
  AdvGlowButton6->setText(tr(" &Close Wizard"));
  AdvGlowButton6->setProperty("Hint", tr("<b>Close the Wizard</b> and Return to Main Application"));
  NextCaption = lNEXT->text();
  FinishCaption = lFINISH->text();
  if (AdvGlowButton2->text().isEmpty()) AdvGlowButton2->setText(NextCaption);
  ShowFilterDescription(Main.IconOptionsPage->filterCombo->currentIndex());
  UpdateButtons();
}

}  // namespace plorvane
