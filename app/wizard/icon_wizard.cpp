// The icon wizard: six pages that lead a new user from an empty queue to finished icons with the
// main window's own controls, which it borrows while it is shown.
#include "app/wizard/icon_wizard.h"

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
#include "tools/fade.h"
#include "tools/form_drag.h"

namespace plorvane {

namespace {

constexpr int kWidth = 625;
constexpr int kHeight = 386;
constexpr int kFadeDuration = 500;
// The page area and the row of buttons below it.
constexpr QRect kPageArea(172, 62, 434, 276);
constexpr int kButtonTop = 346;
constexpr int kButtonHeight = 28;
// Where the borrowed "About" picture and its label sit: at the foot of the left column; the hint
// box sits below the list of steps.
constexpr int kAboutTop = 340;
constexpr int kHintBoxRowShift = 16;
// The progress display is drawn closer together than on the main window's processing page, so
// that all of it, the results with their line of files not converted, the details list and "Open
// Output Directory" below them, fits the page: the counters move up by 12 pixels, the progress
// bar by 18 and everything below it by 34.
constexpr int kCounterRowShift = -12;
constexpr int kGaugeRowShift = -18;
constexpr int kResultRowShift = -34;

struct TPageInfo {
  const char* Name;
  const char* Hint;
  const char* Header;
};

// In page order; a page's place in this table is its `Tag`.
constexpr TPageInfo kPages[] = {
    {"tsStart", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Wizard Start Page"), nullptr},
    {"tsFileList", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "File List"),
     QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                       "<b>File List</b><BR>Add Files You wish to convert to Icons. <br><br>Hint: You "
                       "can use either the List View or a Tree View.")},
    {"tsRes", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Resolution and Filter Options"),
     QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                       "<b>Output Properties: Resolution and Filter Options</b><BR>Select what resolutions you need "
                       "your Icons to have and which Filters will be used. <BR><BR>Hint: Multiple Resolution "
                       "selections will result in multiple Icons being created.")},
    {"tsTransp", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Transparency and Color Settings"),
     QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                       "<b>Output Properties: Transparency and Color Settings</b><BR>Select Color Depth for your Icons "
                       "and choose the way Transparency has to be applied. ")},
    {"tsDir", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Saving Options"),
     QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                       "<b>Output Properties: Saving Options</b><BR>Select the Folder where to create your Icons.")},
    {"tsProcess", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Start Icon Processing"), nullptr},
};
constexpr int kPageCount = static_cast<int>(std::size(kPages));

QString Translated(const char* text) { return QCoreApplication::translate("plorvane::TIconWizard", text); }

QString PageHint(const QWidget* page) {
  const int tag = page->property("Tag").toInt();
  return tag >= 0 && tag < kPageCount ? Translated(kPages[tag].Hint) : QString();
}

// The children of a container, last first.
QList<QWidget*> ChildrenLastFirst(const QWidget* container) {
  QList<QWidget*> result;
  const QObjectList& children = container->children();
  for (auto it = children.crbegin(); it != children.crend(); ++it) {
    if ((*it)->isWidgetType()) result << static_cast<QWidget*>(*it);
  }
  return result;
}

}  // namespace

TWizardButtons WizardButtonState(int tag, bool runEnded) {
  switch (tag) {
    case 0:
      return {false, true, TWizardButtons::NextText};
    case 1:
    case 2:
    case 3:
      return {true, true, TWizardButtons::NextText};
    case 4:
      return {true, true, TWizardButtons::FinishText};
    case 5:
      // Only "run again" leads on from the processing page, and only once the run has ended.
      if (runEnded) return {false, true, TWizardButtons::RunAgainText};
      return {false, false, TWizardButtons::KeepCaption};
    default:
      return {false, false, TWizardButtons::KeepCaption};
  }
}

QString FilterDescription(int index) {
  static const char* const texts[] = {
      QT_TRANSLATE_NOOP("plorvane::TIconWizard", "This filter is also relatively fast and produces smooth image."),
      QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                        "This filter produces sharp transition lines and is relatively fast. It produces reasonably "
                        "good results with a little smoothing for both reduction and magnification."),
      QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                        "The Hermite method creates noticeable smoothing but maintains a good degree of sharpness. It "
                        "is relatively fast."),
      QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                        "This filter is also relatively fast and produces smooth image, bordering on soft."),
      QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                        "This method does not produce sharp transitions and may cause excessive blurring. It has the "
                        "advantage of dampening noise and JPEG artifacts. B-spline is one of the slower filters."),
      QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                        "This is a slow method but it usually produces the sharpest images. Under certain conditions, "
                        "it may introduce some ringing patterns and emphasize JPEG artifacts."),
      QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                        "Resizing with this algorithm produces no sharp transitions and tends to be a good compromise "
                        "between the \"ringing\" effect of Lanczos and \"blurring\" of other methods.The Mitchell "
                        "algorithm produces good results when enlarging pictures. It is also one of the slower "
                        "filters."),
  };
  static const char* const none = QT_TRANSLATE_NOOP(
      "plorvane::TIconWizard",
      "The image is simply stretched to the new size. This is the fastest method but produces the least smoothing.");
  if (index >= 0 && index < static_cast<int>(std::size(texts))) return Translated(texts[index]);
  return Translated(none);
}

TIconWizard::TIconWizard(TPlorvaneMainForm& mainForm)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), Main(mainForm) {
  setObjectName("IconWizard");
  setFixedSize(kWidth, kHeight);
  setMouseTracking(true);
  LoadSkin();
  CloseApplication = false;
  FormDrag = new TqmxFormDrag(this);
  FormDrag->SetMask(DragmaskPicture);
  FormDrag->DragEnabled = true;
  if (!WindowMaskPicture.isNull())
    setMask(QBitmap::fromImage(WindowMaskPicture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)));

  CreateFrame();
  CreatePages();
  ShowPage(tsStart);
  RetranslateUi();

  connect(Main.IconOptionsPage->filterCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (isVisible()) ShowFilterDescription(index);
  });
}

TIconWizard::~TIconWizard() {
  // Controls still borrowed belong to the main window: they go home before this window goes.
  ReturnBorrowedControls();
}

void TIconWizard::LoadSkin() {
  Image6Picture = QPixmap(":/skin/wizard_background.png");
  DragmaskPicture = QImage(":/skin/wizard_drag_mask.png").convertToFormat(QImage::Format_RGB32);
  WindowMaskPicture = QImage(":/skin/wizard_mask.png").convertToFormat(QImage::Format_RGB32);
  QString style;
  for (const char* sheet : {":/skin/style.qss", ":/skin/wizard.qss"}) {
    QFile file(sheet);
    if (file.open(QIODevice::ReadOnly)) style += QString::fromUtf8(file.readAll());
  }
  setStyleSheet(style);
}

void TIconWizard::CreateFrame() {
  FTitle = new QLabel(this);
  FTitle->setObjectName("WizardTitle");
  FTitle->setGeometry(66, 7, 400, 26);
  FSubtitle = new QLabel(QStringLiteral("Plorvane Pro"), this);
  FSubtitle->setObjectName("WizardSubtitle");
  FSubtitle->setGeometry(67, 32, 400, 16);
  for (QLabel* label : {FTitle, FSubtitle}) label->setAttribute(Qt::WA_TransparentForMouseEvents);

  const auto makeTopButton = [this](const char* name, const QString& glyph, int left) {
    return MakeTopButton(this, name, glyph, left, 15);
  };
  JvBitmapButton3 = makeTopButton("JvBitmapButton3", "button_minimize", 548);
  JvBitmapButton1 = makeTopButton("JvBitmapButton1", "button_close", 580);
  // The third glyph has no action; like the main window's it is not shown.
  JvBitmapButton2 = makeTopButton("JvBitmapButton2", "button_minimize", 516);
  JvBitmapButton2->hide();
  connect(JvBitmapButton3, &QToolButton::clicked, this, [this] { showMinimized(); });
  connect(JvBitmapButton1, &QToolButton::clicked, this, [this] {
    CloseApplication = true;
    close();
  });

  // The steps in the left column; the current one is marked.
  for (int tag = 0; tag < kPageCount; ++tag) {
    auto* step = new QLabel(this);
    step->setObjectName(QStringLiteral("Step%1").arg(tag));
    step->setProperty("wizardStep", true);
    step->setGeometry(18, 72 + tag * 31, 136, 29);
    step->setWordWrap(true);
    step->setAttribute(Qt::WA_TransparentForMouseEvents);
    FSteps.push_back(step);
  }

  auto makeButton = [this](const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setProperty("wizardButton", true);
    button->setCursor(Qt::PointingHandCursor);
    button->installEventFilter(this);
    return button;
  };
  AdvGlowButton6 = makeButton("AdvGlowButton6");
  AdvGlowButton4 = makeButton("AdvGlowButton4");
  AdvGlowButton3 = makeButton("AdvGlowButton3");
  AdvGlowButton2 = makeButton("AdvGlowButton2");
  AdvGlowButton2->setProperty("accent", true);
  connect(AdvGlowButton2, &QPushButton::clicked, this, &TIconWizard::Advance);
  connect(AdvGlowButton3, &QPushButton::clicked, this, &TIconWizard::GoBack);
  connect(AdvGlowButton4, &QPushButton::clicked, this, &TIconWizard::HelpRequested);
  connect(AdvGlowButton6, &QPushButton::clicked, this, &QWidget::close);

  // Hidden sources of the advance button's captions, translated with the rest.
  lNEXT = new QLabel(this);
  lNEXT->setObjectName("lNEXT");
  lFINISH = new QLabel(this);
  lFINISH->setObjectName("lFINISH");
  lNEXT->hide();
  lFINISH->hide();
}

void TIconWizard::PlaceButtons() {
  // Each button is as wide as its caption needs, in any language: Close Wizard and HELP from the
  // left edge of the pages, NEXT and BACK from the right.
  auto width = [](const QPushButton* button, int least) { return std::max(least, button->sizeHint().width() + 12); };
  int left = kPageArea.left();
  for (QPushButton* button : {AdvGlowButton6, AdvGlowButton4}) {
    const int w = width(button, 80);
    button->setGeometry(left, kButtonTop, w, kButtonHeight);
    left += w + 6;
  }
  int right = kPageArea.right() + 1;
  for (QPushButton* button : {AdvGlowButton2, AdvGlowButton3}) {
    const int w = width(button, 96);
    button->setGeometry(right - w, kButtonTop, w, kButtonHeight);
    right -= w + 6;
  }
}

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
  auto* res = new QGridLayout(tsRes);
  res->setContentsMargins(4, 5, 4, 2);
  res->setSpacing(6);
  res->addWidget(AddHeader(tsRes), 0, 0, 1, 2);
  AdvPanel4 = MakePanel(tsRes, "AdvPanel4");
  AdvPanel5 = MakePanel(tsRes, "AdvPanel5");
  res->addWidget(AdvPanel4, 1, 0);
  res->addWidget(AdvPanel5, 1, 1);
  res->setRowStretch(1, 1);
  res->setColumnStretch(0, 5);
  res->setColumnStretch(1, 4);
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
  FFilterGrid->addWidget(Memo1, 1, 0, 2, 2);
  FFilterGrid->addWidget(AdvGlowButton7, 1, 2, Qt::AlignTop);
  FFilterGrid->addWidget(AdvGlowButton5, 2, 2, Qt::AlignBottom);
  FFilterGrid->setColumnStretch(1, 1);
  FFilterGrid->setRowStretch(1, 1);
  FFilterGrid->setRowStretch(2, 1);
  for (QWidget* panel : {static_cast<QWidget*>(AdvPanel4), static_cast<QWidget*>(AdvPanel5)})
    panel->installEventFilter(this);

  // Transparency and colour depth side by side.
  auto* transp = new QGridLayout(tsTransp);
  transp->setContentsMargins(4, 5, 4, 2);
  transp->setSpacing(6);
  transp->addWidget(AddHeader(tsTransp), 0, 0, 1, 2);
  AdvPanel1 = MakePanel(tsTransp, "AdvPanel1");
  AdvPanel2 = MakePanel(tsTransp, "AdvPanel2");
  transp->addWidget(AdvPanel1, 1, 0);
  transp->addWidget(AdvPanel2, 1, 1);
  transp->setColumnStretch(0, 2);
  transp->setColumnStretch(1, 3);
  FDepthOptionsGrid = new QGridLayout();
  FDepthOptionsGrid->setContentsMargins(12, 2, 6, 0);
  FDepthOptionsGrid->setVerticalSpacing(2);
  transp->addLayout(FDepthOptionsGrid, 2, 0, 1, 2);
  transp->setRowStretch(3, 1);
  FTransparencyGrid = new QGridLayout(AdvPanel1);
  FTransparencyGrid->setContentsMargins(8, 4, 6, 6);
  FTransparencyGrid->setVerticalSpacing(2);
  FTransparencyGrid->setColumnStretch(1, 1);
  FTransparencyGrid->setRowStretch(4, 1);
  FDepthGrid = new QGridLayout(AdvPanel2);
  FDepthGrid->setContentsMargins(8, 4, 2, 6);
  FDepthGrid->setHorizontalSpacing(4);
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

QWidget* TIconWizard::CurrentPage() const { return cxPageControl1->currentWidget(); }

int TIconWizard::CurrentTag() const { return CurrentPage()->property("Tag").toInt(); }

QWidget* TIconWizard::PageByTag(int tag) const {
  for (int i = 0; i < cxPageControl1->count(); ++i) {
    QWidget* page = cxPageControl1->widget(i);
    if (page->property("Tag").toInt() == tag) return page;
  }
  return nullptr;
}

void TIconWizard::ShowPage(QWidget* page) {
  cxPageControl1->setCurrentWidget(page);
  FRunEnded = false;
  MarkCurrentStep();
}

void TIconWizard::MarkCurrentStep() {
  const int current = CurrentTag();
  for (int tag = 0; tag < kPageCount; ++tag) {
    QLabel* step = FSteps[static_cast<size_t>(tag)];
    const char* state = tag == current ? "current" : (tag < current ? "done" : "ahead");
    if (step->property("state").toString() == QLatin1String(state)) continue;
    step->setProperty("state", state);
    step->style()->unpolish(step);
    step->style()->polish(step);
  }
}

void TIconWizard::UpdateButtons() {
  const int tag = CurrentTag();
  if (const QWidget* next = PageByTag(tag + 1)) NextPageHint = PageHint(next);
  if (const QWidget* previous = PageByTag(tag - 1)) PrevPageHint = PageHint(previous);
  // From the processing page NEXT runs again on the file list.
  if (CurrentPage() == tsProcess) NextPageHint = PageHint(tsFileList);
  const TWizardButtons state = WizardButtonState(tag, FRunEnded);
  AdvGlowButton3->setEnabled(state.BackEnabled);
  AdvGlowButton2->setEnabled(state.NextEnabled);
  switch (state.Caption) {
    case TWizardButtons::NextText:
      AdvGlowButton2->setText(NextCaption);
      break;
    case TWizardButtons::FinishText:
      AdvGlowButton2->setText(FinishCaption);
      break;
    case TWizardButtons::RunAgainText:
      AdvGlowButton2->setText(AdvGlowButton1->text());
      break;
    case TWizardButtons::KeepCaption:
      break;
  }
  // On the processing page " &Close Wizard" is the default button: Enter closes the wizard.
  AdvGlowButton6->setDefault(CurrentPage() == tsProcess);
  PlaceButtons();
  // The pointer resting on NEXT or BACK after a step sees where they lead now.
  for (QAbstractButton* step :
       {static_cast<QAbstractButton*>(AdvGlowButton2), static_cast<QAbstractButton*>(AdvGlowButton3)})
    if (step->isVisible() && step->underMouse()) Main.ShowHintText(ButtonHint(step));
}

void TIconWizard::Advance() {
  if (CurrentPage() == tsFileList && Main.QueueFiles.isEmpty()) {
    TMessageBox::Warning(this, tr("No Files selected."));
    return;
  }
  if (CurrentPage() == tsProcess) {
    ShowPage(tsFileList);
  } else if (QWidget* next = PageByTag(CurrentTag() + 1)) {
    ShowPage(next);
  }
  UpdateButtons();
  if (CurrentPage() != tsProcess) return;
  Main.ConvertQueue();
  // A close asked for during the run happens now that the run is over.
  if (FCloseAfterRun) {
    FCloseAfterRun = false;
    close();
  }
}

void TIconWizard::GoBack() {
  if (QWidget* previous = PageByTag(CurrentTag() - 1)) ShowPage(previous);
  UpdateButtons();
}

void TIconWizard::RunEnded() {
  FRunEnded = true;
  UpdateButtons();
}

void TIconWizard::ShowFilterDescription(int index) {
  Memo1->clear();
  Memo1->appendPlainText(FilterDescription(index));
  QScrollBar* bar = Memo1->verticalScrollBar();
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

TItemSettings& TIconWizard::Record(QWidget* control) {
  auto item = std::make_unique<TItemSettings>();
  item->Control = control;
  item->HomeParent = control->parentWidget();
  item->HomeLeft = control->x();
  item->HomeTop = control->y();
  item->HomeHidden = control->isHidden();
  // A control that its parent lays out leaves a hidden stand-in in its slot.
  if (QLayout* layout = item->HomeParent->layout()) {
    auto* placeholder = new QWidget(item->HomeParent);
    placeholder->hide();
    if (QLayoutItem* slot = layout->replaceWidget(control, placeholder)) {
      delete slot;
      item->Placeholder = placeholder;
    } else {
      delete placeholder;
    }
  }
  BorrowedControls.push_back(std::move(item));
  return *BorrowedControls.back();
}

void TIconWizard::Borrow(QWidget* control, QWidget* newParent, int columnShift, int rowShift) {
  const TItemSettings& item = Record(control);
  control->setParent(newParent);
  control->move(item.HomeLeft + columnShift, item.HomeTop + rowShift);
  control->setVisible(!item.HomeHidden);
}

void TIconWizard::BorrowInto(QWidget* control, QGridLayout* layout, int row, int column, int rowSpan, int columnSpan,
                             Qt::Alignment alignment) {
  const TItemSettings& item = Record(control);
  layout->addWidget(control, row, column, rowSpan, columnSpan, alignment);
  control->setVisible(!item.HomeHidden);
}

void TIconWizard::BorrowControls() {
  for (QWidget* control : {static_cast<QWidget*>(Main.Image8), static_cast<QWidget*>(Main.JvLabel2)})
    Borrow(control, this, 0, kAboutTop - control->y());

  BorrowInto(Main.ToolBar1, FQueueGrid, 0, 0, 1, 2);
  BorrowInto(Main.cxPageControl1, FQueueGrid, 1, 0);
  BorrowInto(Main.Panel3, FQueueGrid, 1, 1);

  const QCheckBox* sizes[] = {Main.IconOptionsPage->sizeAsIsCheck, Main.IconOptionsPage->size16Check,
                              Main.IconOptionsPage->size24Check,   Main.IconOptionsPage->size32Check,
                              Main.IconOptionsPage->size48Check,   Main.IconOptionsPage->size64Check,
                              Main.IconOptionsPage->size128Check,  Main.IconOptionsPage->size256Check};
  for (int row = 0; row < 8; ++row) BorrowInto(const_cast<QCheckBox*>(sizes[row]), FResolutionGrid, row, 0);

  // The preview travels with the queue buttons, below them.
  Record(Main.cxImage6);
  static_cast<QBoxLayout*>(Main.Panel3->layout())->addWidget(Main.cxImage6, 4);
  Main.cxImage6->setVisible(!BorrowedControls.back()->HomeHidden);

  BorrowInto(Main.IconOptionsPage->customSizeCheck, FResolutionGrid, 0, 1, 1, 2);
  BorrowInto(Main.IconOptionsPage->customWidthLabel, FResolutionGrid, 1, 1);
  BorrowInto(Main.IconOptionsPage->customHeightLabel, FResolutionGrid, 2, 1);
  BorrowInto(Main.IconOptionsPage->customWidthSpin, FResolutionGrid, 1, 2);
  BorrowInto(Main.IconOptionsPage->customHeightSpin, FResolutionGrid, 2, 2);
  BorrowInto(Main.IconOptionsPage->shrinkToFitCheck, FResolutionGrid, 4, 1, 1, 2);
  BorrowInto(Main.IconOptionsPage->zoomToFitCheck, FResolutionGrid, 5, 1, 1, 2);

  BorrowInto(Main.IconOptionsPage->filterLabel, FFilterGrid, 0, 0);
  BorrowInto(Main.IconOptionsPage->filterCombo, FFilterGrid, 0, 1, 1, 2);

  FHomeResultLineShift = Main.ResultLineShift();
  const int gaugeTop = Main.Gauge1->y();
  for (QWidget* child : ChildrenLastFirst(Main.JvPanel6)) {
    const int shift =
        child->y() < gaugeTop ? kCounterRowShift : (child == Main.Gauge1 ? kGaugeRowShift : kResultRowShift);
    Borrow(child, JvPanel3, 0, shift);
  }

  // The option groups' controls, last child first, each into its slot on the wizard's panel.
  struct TSlot {
    QWidget* Control;
    int Row, Column, RowSpan, ColumnSpan;
    Qt::Alignment Alignment;
  };
  const TSlot places[] = {
      {Main.IconOptionsPage->transparencyAsIsRadio, 0, 0, 1, 2, {}},
      {Main.IconOptionsPage->fixedColorRadio, 1, 0, 1, 1, {}},
      {Main.IconOptionsPage->transparencyColorButton, 1, 1, 1, 1, Qt::AlignLeft},
      {Main.IconOptionsPage->byPixelRadio, 2, 0, 1, 2, {}},
      {Main.IconOptionsPage->cornerPanel, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop},
      {Main.IconOptionsPage->depthAsIsCheck, 0, 0, 1, 1, {}},
      {Main.IconOptionsPage->depth1BitCheck, 0, 1, 1, 1, {}},
      {Main.IconOptionsPage->depth4BitCheck, 1, 0, 1, 1, {}},
      {Main.IconOptionsPage->depthGrayCheck, 1, 1, 1, 1, {}},
      {Main.IconOptionsPage->depth8BitCheck, 2, 0, 1, 1, {}},
      {Main.IconOptionsPage->depth24BitCheck, 2, 1, 1, 1, {}},
      {Main.IconOptionsPage->depth32BitCheck, 3, 0, 1, 1, {}},
      {Main.IconOptionsPage->besideSourcesRadio, 0, 0, 1, 1, {}},
      {Main.IconOptionsPage->destinationFolderRadio, 0, 1, 1, 1, {}},
      {Main.IconOptionsPage->destinationFolderEdit, 1, 0, 1, 2, {}},
      {Main.IconOptionsPage->oneFileCheck, 2, 0, 1, 2, {}},
      {Main.IconOptionsPage->separateFilesCheck, 3, 0, 1, 2, {}},
      {Main.IconOptionsPage->separateFoldersCheck, 4, 0, 1, 1, {}},
      {Main.IconOptionsPage->overwriteCheck, 4, 1, 1, 1, {}},
  };
  // A group's controls without a slot of their own go one per row below the others (the depth
  // group's below both panels, where their longer texts fit).
  const struct {
    QWidget* Group;
    QGridLayout* Grid;
    QGridLayout* SpareGrid;
    int SpareRow;
  } groups[] = {{Main.IconOptionsPage->transparencyAsIsRadio->parentWidget(), FTransparencyGrid, FTransparencyGrid, 6},
                {Main.IconOptionsPage->depthAsIsCheck->parentWidget(), FDepthGrid, FDepthOptionsGrid, 0},
                {Main.IconOptionsPage->besideSourcesRadio->parentWidget(), FDestinationGrid, FDestinationGrid, 6}};
  for (const auto& group : groups) {
    int spareRow = group.SpareRow;
    for (QWidget* child : ChildrenLastFirst(group.Group)) {
      const auto* slot =
          std::find_if(std::begin(places), std::end(places), [child](const TSlot& s) { return s.Control == child; });
      if (slot != std::end(places))
        BorrowInto(child, group.Grid, slot->Row, slot->Column, slot->RowSpan, slot->ColumnSpan, slot->Alignment);
      else
        BorrowInto(child, group.SpareGrid, spareRow++, 0, 1, 2);
    }
  }

  Borrow(Main.HTMLabel1, this, 0, kHintBoxRowShift);
}

void TIconWizard::ReturnBorrowedControls() {
  for (const auto& item : BorrowedControls) {
    QWidget* control = item->Control;
    if (item->Placeholder) {
      QWidget* placeholder = item->Placeholder;
      delete placeholder->parentWidget()->layout()->replaceWidget(placeholder, control);
      delete placeholder;
    } else {
      control->setParent(item->HomeParent);
    }
    control->move(item->HomeLeft, item->HomeTop);
    control->setVisible(!item->HomeHidden);
  }
  BorrowedControls.clear();
}

void TIconWizard::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawPixmap(0, 0, Image6Picture);
}

void TIconWizard::showEvent(QShowEvent* event) {
  // A window brought back from the task bar is shown again too; its controls are borrowed already.
  if (BorrowedControls.empty()) {
    Main.PrepareForWizard();
    // The wizard's file list page shows the queue as a list, with its buttons and the preview,
    // also when the main window was left on its folder view.
    Main.ShowListView();
    Main.AdvGlowButton1->hide();
    Main.AdvGlowButton8->hide();
    Image5->setPixmap(Main.Logo());
    ShowFilterDescription(Main.IconOptionsPage->filterCombo->currentIndex());
    ShowPage(tsStart);
    UpdateButtons();
    move(Main.pos());
    Main.hide();
    BorrowControls();
  }
  QWidget::showEvent(event);
}

void TIconWizard::closeEvent(QCloseEvent* event) {
  // As on the main window, a run under way finishes first; the wizard closes when it is over.
  if (Main.RunInProgress()) {
    FCloseAfterRun = true;
    event->ignore();
    return;
  }
  ReturnBorrowedControls();
  Main.SetResultLineShift(FHomeResultLineShift);
  Main.move(pos());
  Main.cxPageControl4->setCurrentWidget(Main.tsFileList);
  Main.HighlightSideButton(Main.AdvGlowButton2);
  if (isVisible()) FadeOutForm(this, kFadeDuration);
  event->accept();
  if (CloseApplication) {
    CloseApplication = false;
    if (Main.close()) QCoreApplication::quit();
    return;
  }
  FadeInForm(&Main, kFadeDuration);
  Main.BeginRunDisplay();
  Main.EndRunDisplay();
}

void TIconWizard::keyPressEvent(QKeyEvent* event) {
  // Enter that no control of the wizard took for itself clicks the default button.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && AdvGlowButton6->isDefault() && AdvGlowButton6->isEnabled()) {
    AdvGlowButton6->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TIconWizard::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

bool TIconWizard::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      NextCaption = lNEXT->text();
      FinishCaption = lFINISH->text();
      UpdateButtons();
      emit Activated();
      break;
    case QEvent::Enter:
      Main.ShowHintText(QString());
      break;
    case QEvent::MouseMove:
      if (childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr) Main.ShowHintText(QString());
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

QString TIconWizard::ButtonHint(const QObject* button) const {
  const QString hint = button->property("Hint").toString();
  if (button == AdvGlowButton2) return hint + QStringLiteral("<br>") + NextPageHint;
  if (button == AdvGlowButton3) return hint + QStringLiteral(" ") + PrevPageHint;
  return hint;
}

bool TIconWizard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    if (watched == AdvGlowButton2 || watched == AdvGlowButton3 || watched == AdvGlowButton4 ||
        watched == AdvGlowButton6)
      Main.ShowHintText(ButtonHint(watched));
    else if (watched == AdvPanel4 || watched == AdvPanel5)
      Main.ShowHintText(QString());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plorvane
