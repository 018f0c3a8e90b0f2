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

// Creates a page, gives it its page table name and stores its place in the order as the "Tag"
// property. CreatePages adds the pages in tag order 0 to 5, so a page's index in pageStack equals
// its tag.
QWidget* TIconWizard::AddPage(const char* name, int tag) {
  auto* page = new QWidget();
  page->setObjectName(name);
  page->setProperty("Tag", tag);
  pageStack->addWidget(page);
  return page;
}

// Leaves the header's text empty. RetranslateUi fills it from kPages[Tag].Header, so the page's
// "Tag" must already be set. Headers are only added to pages whose table entry has a header text.
QLabel* TIconWizard::AddHeader(QWidget* page) {
  auto* header = MakeRichLabel(page, QString());
  header->setProperty("wizardHeader", true);
  header->setProperty("Tag", page->property("Tag"));
  FHeaders.push_back(header);
  return header;
}

// With mouse tracking on, the panel gets mouse moves even when no button is pressed.
QGroupBox* TIconWizard::MakePanel(QWidget* page, const char* name) {
  auto* panel = new QGroupBox(page);
  panel->setObjectName(name);
  panel->setMouseTracking(true);
  return panel;
}

// Stretch sets each panel's share of the spare width. For example, the transparency page passes 1
// and 2, so the depth panel gets two thirds.
QGridLayout* TIconWizard::AddTwoPanelGrid(QWidget* page, const TPanelSlot& left, const TPanelSlot& right) {
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 5, 4, 2);
  grid->setSpacing(6);
  grid->addWidget(AddHeader(page), 0, 0, 1, 2);
  int column = 0;
  for (const TPanelSlot* slot : {&left, &right}) {
    *slot->Panel = MakePanel(page, slot->Name);
    grid->addWidget(*slot->Panel, 1, column);
    // Post-increment puts the left panel in column 0 and the right panel in column 1.
    grid->setColumnStretch(column++, slot->Stretch);
  }
  return grid;
}

// BorrowControls adds widgets into the grids created here, so every grid must exist before it
// runs.
void TIconWizard::CreatePages() {
  pageStack = new QStackedWidget(this);
  pageStack->setObjectName("cxPageControl1");
  pageStack->setGeometry(kPageArea);
  // The tag passed is the page's index in kPages, so its name and later its header text come from
  // the same row.
  startPage = AddPage(kPages[0].Name, 0);
  fileListPage = AddPage(kPages[1].Name, 1);
  resolutionPage = AddPage(kPages[2].Name, 2);
  transparencyPage = AddPage(kPages[3].Name, 3);
  destinationPage = AddPage(kPages[4].Name, 4);
  processPage = AddPage(kPages[5].Name, 5);

  // Start: the program's logo, the caption and a word on what follows.
  auto* start = new QGridLayout(startPage);
  start->setContentsMargins(18, 26, 18, 12);
  start->setHorizontalSpacing(18);
  logoImage = new QLabel(startPage);
  logoImage->setObjectName("Image5");
  logoImage->setFixedSize(96, 96);
  FWizardCaption = new QLabel(startPage);
  FWizardCaption->setObjectName("WizardCaption");
  FWelcomeText = MakeRichLabel(startPage, QString());
  FWelcomeText->setObjectName("WelcomeText");
  // The logo spans both text rows in column 0. The caption sits at the bottom of row 0, so it
  // meets the welcome text in row 1. Row 2 takes the spare height, which keeps all of it near the
  // top.
  start->addWidget(logoImage, 0, 0, 2, 1, Qt::AlignTop);
  start->addWidget(FWizardCaption, 0, 1, Qt::AlignBottom);
  start->addWidget(FWelcomeText, 1, 1, Qt::AlignTop);
  start->setRowStretch(2, 1);
  start->setColumnStretch(1, 1);

  // File list: the header above the borrowed queue views and buttons.
  auto* files = new QVBoxLayout(fileListPage);
  files->setContentsMargins(4, 5, 4, 2);
  files->setSpacing(6);
  files->addWidget(AddHeader(fileListPage));
  queuePanel = new QWidget(fileListPage);
  queuePanel->setObjectName("JvPanel4");
  FQueueGrid = new QGridLayout(queuePanel);
  FQueueGrid->setContentsMargins(0, 0, 0, 0);
  FQueueGrid->setSpacing(8);
  // BorrowControls puts the view switch bar in row 0 across both columns, the views at row 1
  // column 0 and the buttons at row 1 column 1. These stretches give the views all spare room.
  FQueueGrid->setColumnStretch(0, 1);
  FQueueGrid->setRowStretch(1, 1);
  files->addWidget(queuePanel, 1);

  // Resolution and filter.
  QGridLayout* res =
      AddTwoPanelGrid(resolutionPage, {&resolutionPanel, "AdvPanel4", 1}, {&filterPanel, "AdvPanel5", 1});
  res->setRowStretch(1, 1);
  FResolutionGrid = new QGridLayout(resolutionPanel);
  FResolutionGrid->setContentsMargins(8, 4, 6, 4);
  FResolutionGrid->setHorizontalSpacing(8);
  // The size checkboxes fill column 0, rows 0 to 7, with a spacing of 1 between them. The
  // custom-size controls use columns 1 and 2. The empty row 8 and column 3 absorb spare space, so
  // the controls stay packed at the top left.
  FResolutionGrid->setVerticalSpacing(1);
  FResolutionGrid->setRowStretch(8, 1);
  FResolutionGrid->setColumnStretch(3, 1);
  FFilterGrid = new QGridLayout(filterPanel);
  FFilterGrid->setContentsMargins(8, 4, 6, 6);
  FFilterGrid->setHorizontalSpacing(4);
  FFilterGrid->setVerticalSpacing(4);
  filterDescriptionText = new QPlainTextEdit(filterPanel);
  filterDescriptionText->setObjectName("Memo1");
  filterDescriptionText->setReadOnly(true);
  filterDescriptionText->setFrameShape(QFrame::NoFrame);
  // The text has no scroll bars of its own; the two arrow buttons below scroll it instead.
  filterDescriptionText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  filterDescriptionText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  filterDescriptionText->setFocusPolicy(Qt::NoFocus);
  // Each arrow loads its glyph from the ":/skin/" resources. Auto-repeat keeps it scrolling while
  // it is held down.
  auto makeArrow = [this](const char* name, const char* glyph) {
    auto* arrow = new QToolButton(filterPanel);
    arrow->setObjectName(name);
    arrow->setProperty("memoArrow", true);
    arrow->setIcon(QIcon(QPixmap(QStringLiteral(":/skin/") + glyph)));
    arrow->setFixedSize(16, 16);
    arrow->setAutoRepeat(true);
    arrow->setCursor(Qt::PointingHandCursor);
    return arrow;
  };
  descriptionUpButton = makeArrow("AdvGlowButton7", "arrow_up.png");
  descriptionDownButton = makeArrow("AdvGlowButton5", "arrow_down.png");
  // Each click moves the hidden vertical scroll bar by one single step, up for this button and
  // down for the other.
  connect(descriptionUpButton, &QToolButton::clicked, this,
          [this] { filterDescriptionText->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); });
  connect(descriptionDownButton, &QToolButton::clicked, this,
          [this] { filterDescriptionText->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
  // The borrowed label and list of filters take the first two rows, each the panel's width.
  FFilterGrid->addWidget(filterDescriptionText, 2, 0, 2, 2);
  // The up arrow sits at the top of row 2 and the down arrow at the bottom of row 3. Rows 2 and 3
  // share the stretch equally, so the arrows frame the description's full height.
  FFilterGrid->addWidget(descriptionUpButton, 2, 2, Qt::AlignTop);
  FFilterGrid->addWidget(descriptionDownButton, 3, 2, Qt::AlignBottom);
  FFilterGrid->setColumnStretch(1, 1);
  FFilterGrid->setRowStretch(2, 1);
  FFilterGrid->setRowStretch(3, 1);
  // Events of these two panels go to this wizard's eventFilter first.
  for (QWidget* panel : {static_cast<QWidget*>(resolutionPanel), static_cast<QWidget*>(filterPanel)})
    panel->installEventFilter(this);

  // Transparency and colour depth side by side.
  QGridLayout* transp =
      AddTwoPanelGrid(transparencyPage, {&transparencyPanel, "AdvPanel1", 1}, {&depthPanel, "AdvPanel2", 2});
  // Has no widget of its own until it is added at row 2 across both columns. BorrowControls fills
  // it from row 0 with the depth group's controls that have no slot. Row 3 takes the spare height,
  // so this grid stays right under the panels.
  FDepthOptionsGrid = new QGridLayout();
  FDepthOptionsGrid->setContentsMargins(12, 2, 6, 0);
  FDepthOptionsGrid->setVerticalSpacing(2);
  transp->addLayout(FDepthOptionsGrid, 2, 0, 1, 2);
  transp->setRowStretch(3, 1);
  FTransparencyGrid = new QGridLayout(transparencyPanel);
  FTransparencyGrid->setContentsMargins(6, 4, 2, 6);
  // Slotted transparency controls use rows 0 to 3 and extra ones start at row 6. Row 4 takes the
  // spare height.
  FTransparencyGrid->setVerticalSpacing(2);
  FTransparencyGrid->setColumnStretch(1, 1);
  FTransparencyGrid->setRowStretch(4, 1);
  FDepthGrid = new QGridLayout(depthPanel);
  FDepthGrid->setContentsMargins(4, 4, 0, 6);
  // The depth checkboxes form two columns with no gap between them. The empty column 2 takes the
  // spare width.
  FDepthGrid->setHorizontalSpacing(0);
  FDepthGrid->setVerticalSpacing(2);
  FDepthGrid->setRowStretch(4, 1);
  FDepthGrid->setColumnStretch(2, 1);

  // Destination.
  auto* dir = new QVBoxLayout(destinationPage);
  dir->setContentsMargins(4, 5, 4, 2);
  dir->setSpacing(6);
  dir->addWidget(AddHeader(destinationPage));
  destinationPanel = MakePanel(destinationPage, "AdvPanel3");
  // The panel is added without stretch and the stretch follows it, so it keeps its natural height
  // at the top of the page.
  dir->addWidget(destinationPanel);
  dir->addStretch(1);
  FDestinationGrid = new QGridLayout(destinationPanel);
  FDestinationGrid->setContentsMargins(8, 4, 8, 8);
  FDestinationGrid->setVerticalSpacing(4);

  // Processing: the borrowed progress display keeps its own places on this panel.
  auto* process = new QVBoxLayout(processPage);
  process->setContentsMargins(0, 0, 0, 0);
  runPanel = new QWidget(processPage);
  runPanel->setObjectName("JvPanel3");
  // runPanel has no layout. Borrow moves each progress control to its place from the main window
  // plus a fixed shift.
  process->addWidget(runPanel);
  runAgainButton = new QPushButton(processPage);
  runAgainButton->setObjectName("AdvGlowButton1");
  runAgainButton->hide();
  // Clicking this hidden button does the same as Advance.
  connect(runAgainButton, &QPushButton::clicked, this, &TIconWizard::Advance);
}

// Uses FTitle, FSteps and the frame buttons, so those must exist before the first call.
void TIconWizard::RetranslateUi() {
  setWindowTitle(tr("Plorvane Pro Icon Wizard"));
  FTitle->setText(tr("Icon Wizard"));
  FWizardCaption->setText(tr("WIZARD"));
  FWelcomeText->setText(
      tr("This wizard leads you in a few steps from your pictures to finished icons: add the files, choose the "
         "sizes and the filter, the transparency and the colors, and the folder for your icons.<br><br>Click "
         "<b>NEXT</b> to begin."));
  // FSteps is indexed by tag, so it must hold at least kPageCount labels.
  for (int tag = 0; tag < kPageCount; ++tag) FSteps[static_cast<size_t>(tag)]->setText(Translated(kPages[tag].Hint));
  // Each header finds its text through the tag it copied from its page.
  for (QLabel* header : FHeaders) header->setText(Translated(kPages[header->property("Tag").toInt()].Header));
  resolutionPanel->setTitle(tr("Resolution"));
  filterPanel->setTitle(tr("Resampling Filter"));
  transparencyPanel->setTitle(tr("Transparency"));
  depthPanel->setTitle(tr("Color Depth"));
  destinationPanel->setTitle(tr("Destination Directory"));
  nextCaptionSource->setText(tr("&NEXT"));
  finishCaptionSource->setText(tr("&FINISH"));
  runAgainButton->setText(tr("&RUN AGAIN"));
  nextButton->setProperty("Hint", tr("<b>Next Step</b>: "));
  backButton->setText(tr("&BACK"));
  backButton->setProperty("Hint", tr("<b>Back to Previous Step</b>: "));
  helpButton->setText(tr("&HELP"));
  helpButton->setProperty("Hint", tr("Load the <b>Help Content</b>."));
  closeWizardButton->setText(tr(" &Close Wizard"));
  closeWizardButton->setProperty("Hint", tr("<b>Close the Wizard</b> and Return to Main Application"));
  // NEXT's two captions are read back from the hidden labels, so they follow the language just
  // loaded. NEXT's own text is only set when it is empty, so the first call gives it NEXT and
  // later calls keep the caption it has.
  NextCaption = nextCaptionSource->text();
  FinishCaption = finishCaptionSource->text();
  if (nextButton->text().isEmpty()) nextButton->setText(NextCaption);
  // Reloads the description of the currently chosen filter in the new language.
  ShowFilterDescription(Main.IconOptionsPage->filterCombo->currentIndex());
  UpdateButtons();
}

}  // namespace plorvane
