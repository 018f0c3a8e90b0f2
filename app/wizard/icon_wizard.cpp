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
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app/wizard/wizard_pages.h"
#include "tools/fade.h"
#include "tools/form_drag.h"

namespace plorvane {

using namespace wizard;

namespace {

// The constructor passes these to setFixedSize, so the wizard window cannot be resized.
constexpr int kWidth = 625;
constexpr int kHeight = 386;
constexpr int kFadeDuration = 500;
// The row of buttons below the page area.
constexpr int kButtonTop = 346;
constexpr int kButtonHeight = 28;

// A page's Tag property is an index into kPages. A page with no Tag reads as 0, and a tag outside
// the table gives an empty hint.
QString PageHint(const QWidget* page) {
  const int tag = page->property("Tag").toInt();
  return tag >= 0 && tag < kPageCount ? Translated(kPages[tag].Hint) : QString();
}

}  // namespace

// Maps a page tag to the back and next buttons' enabled states and to the next button's caption.
// Tag 0 has no back. Tags 1 to 3 step on. Tag 4 shows the finish caption. Tag 5 disables both
// buttons until runEnded. Any other tag disables both and keeps the caption.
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

// The index is the filter combo's current index. Both -1 (no selection) and any index past the
// seven texts give the plain-stretch description. The texts are only marked for extraction here
// and are translated when returned.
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

// Holds references to the main window's queue and conversion pages, so the wizard must not outlive
// the main window. LoadSkin runs before SetMask because it fills DragmaskPicture. CreatePages runs
// before ShowPage because it creates pageStack and startPage.
TIconWizard::TIconWizard(TPlorvaneMainForm& mainForm)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      Main(mainForm),
      Queue(*mainForm.FileQueuePage),
      Processing(*mainForm.ConversionPage) {
  setObjectName("IconWizard");
  setFixedSize(kWidth, kHeight);
  setMouseTracking(true);
  LoadSkin();
  CloseApplication = false;
  FormDrag = new TqmxFormDrag(this);
  FormDrag->SetMask(DragmaskPicture);
  FormDrag->DragEnabled = true;
  // Black pixels of the mask picture are cut out of the window's shape. Without the picture, the
  // window stays rectangular.
  if (!WindowMaskPicture.isNull())
    setMask(QBitmap::fromImage(WindowMaskPicture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)));

  CreateFrame();
  CreatePages();
  ShowPage(startPage);
  RetranslateUi();

  // Both connections act only while the wizard is visible, because the combo box and the
  // conversion page also signal while they serve the main window.
  connect(Main.IconOptionsPage->filterCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (isVisible()) ShowFilterDescription(index);
  });
  connect(&Processing, &TConversionPage::ResultsShown, this, [this] {
    if (isVisible()) RunEnded();
  });
}

TIconWizard::~TIconWizard() {
  // Controls still borrowed belong to the main window: they go home before this window goes.
  ReturnBorrowedControls();
}

void TIconWizard::LoadSkin() {
  BackgroundPicture = QPixmap(":/skin/wizard_background.png");
  DragmaskPicture = QImage(":/skin/wizard_drag_mask.png").convertToFormat(QImage::Format_RGB32);
  WindowMaskPicture = QImage(":/skin/wizard_mask.png").convertToFormat(QImage::Format_RGB32);
  QString style;
  // The sheets are joined in this order, so rules from wizard.qss come after the shared ones. A
  // sheet that cannot be read is skipped without notice.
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
  minimizeButton = makeTopButton("JvBitmapButton3", "button_minimize", 548);
  closeButton = makeTopButton("JvBitmapButton1", "button_close", 580);
  // The third glyph has no action; like the main window's it is not shown.
  spareTitleButton = makeTopButton("JvBitmapButton2", "button_minimize", 516);
  spareTitleButton->hide();
  connect(minimizeButton, &QToolButton::clicked, this, [this] { showMinimized(); });
  connect(closeButton, &QToolButton::clicked, this, [this] {
    CloseApplication = true;
    close();
  });

  // The steps in the left column; the current one is marked.
  for (int tag = 0; tag < kPageCount; ++tag) {
    auto* step = new QLabel(this);
    step->setObjectName(QStringLiteral("Step%1").arg(tag));
    step->setProperty("wizardStep", true);
    // The steps are stacked 31 pixels apart starting at y = 72, one per page. For example, tag 5
    // sits at y = 72 + 5 × 31 = 227.
    step->setGeometry(18, 72 + tag * 31, 140, 29);
    step->setWordWrap(true);
    step->setAttribute(Qt::WA_TransparentForMouseEvents);
    FSteps.push_back(step);
  }

  auto makeButton = [this](const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setProperty("wizardButton", true);
    button->setCursor(Qt::PointingHandCursor);
    // The wizard filters each button's events, so eventFilter can show that button's hint when the
    // pointer enters it.
    button->installEventFilter(this);
    return button;
  };
  closeWizardButton = makeButton("AdvGlowButton6");
  helpButton = makeButton("AdvGlowButton4");
  backButton = makeButton("AdvGlowButton3");
  nextButton = makeButton("AdvGlowButton2");
  nextButton->setProperty("accent", true);
  connect(nextButton, &QPushButton::clicked, this, &TIconWizard::Advance);
  connect(backButton, &QPushButton::clicked, this, &TIconWizard::GoBack);
  connect(helpButton, &QPushButton::clicked, this, &TIconWizard::HelpRequested);
  connect(closeWizardButton, &QPushButton::clicked, this, &QWidget::close);

  // Hidden sources of the advance button's captions, translated with the rest.
  nextCaptionSource = new QLabel(this);
  // These texts are read back into NextCaption and FinishCaption on each window activation.
  nextCaptionSource->setObjectName("lNEXT");
  finishCaptionSource = new QLabel(this);
  finishCaptionSource->setObjectName("lFINISH");
  nextCaptionSource->hide();
  finishCaptionSource->hide();
}

void TIconWizard::PlaceButtons() {
  // Each button is as wide as its caption needs, in any language: Close Wizard and HELP from the
  // left edge of the pages, NEXT and BACK from the right.
  // Where the four captions are long (the last page in German), the buttons give up their
  // margins and least widths before two of them would overlap.
  const QPushButton* const shown[] = {closeWizardButton, helpButton, nextButton, backButton};
  // The total starts at three 6-pixel gaps and adds each visible button's usual width: at least 80
  // for the left pair and 96 for the right pair. At their least widths, four buttons need 18 + 80
  // + 80 + 96 + 96 = 370. Past kPageArea's width, all buttons drop to their bare text width plus
  // 8.
  int roomy = 3 * 6;
  for (const QPushButton* button : shown)
    if (button->isVisibleTo(this))
      roomy += std::max(button == closeWizardButton || button == helpButton ? 80 : 96, button->sizeHint().width() + 12);
  const bool tight = roomy > kPageArea.width();
  auto width = [tight](const QPushButton* button, int least) {
    // "&" marks a mnemonic and takes no room, so it is removed before measuring.
    return tight ? button->fontMetrics().horizontalAdvance(button->text().remove('&')) + 8
                 : std::max(least, button->sizeHint().width() + 12);
  };
  int left = kPageArea.left();
  for (QPushButton* button : {closeWizardButton, helpButton}) {
    const int w = width(button, 80);
    button->setGeometry(left, kButtonTop, w, kButtonHeight);
    left += w + 6;
  }
  // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge that
  // NEXT's right side touches.
  int right = kPageArea.right() + 1;
  for (QPushButton* button : {nextButton, backButton}) {
    const int w = width(button, 96);
    button->setGeometry(right - w, kButtonTop, w, kButtonHeight);
    right -= w + 6;
  }
}

QWidget* TIconWizard::CurrentPage() const { return pageStack->currentWidget(); }

// Assumes the stack has a current page, and reads the Tag property set on each page.
int TIconWizard::CurrentTag() const { return CurrentPage()->property("Tag").toInt(); }

// A linear search over the stack. It returns null when no page has the tag, which is how Advance
// and GoBack stop at either end.
QWidget* TIconWizard::PageByTag(int tag) const {
  for (int i = 0; i < pageStack->count(); ++i) {
    QWidget* page = pageStack->widget(i);
    if (page->property("Tag").toInt() == tag) return page;
  }
  return nullptr;
}

void TIconWizard::ShowPage(QWidget* page) {
  pageStack->setCurrentWidget(page);
  // Every page change forgets an ended run, so the processing page offers "run again" only after a
  // new ResultsShown.
  FRunEnded = false;
  MarkCurrentStep();
}

void TIconWizard::MarkCurrentStep() {
  const int current = CurrentTag();
  for (int tag = 0; tag < kPageCount; ++tag) {
    QLabel* step = FSteps[static_cast<size_t>(tag)];
    const char* state = tag == current ? "current" : (tag < current ? "done" : "ahead");
    // Only steps whose state changed are re-polished. Unpolish followed by polish makes the style
    // apply the changed "state" property.
    if (step->property("state").toString() == QLatin1String(state)) continue;
    step->setProperty("state", state);
    step->style()->unpolish(step);
    step->style()->polish(step);
  }
}

void TIconWizard::UpdateButtons() {
  const int tag = CurrentTag();
  // Where no neighbouring page exists, the hint keeps its earlier value. On the start page, for
  // example, PrevPageHint is left as it was.
  if (const QWidget* next = PageByTag(tag + 1)) NextPageHint = PageHint(next);
  if (const QWidget* previous = PageByTag(tag - 1)) PrevPageHint = PageHint(previous);
  // From the processing page NEXT runs again on the file list.
  if (CurrentPage() == processPage) NextPageHint = PageHint(fileListPage);
  const TWizardButtons state = WizardButtonState(tag, FRunEnded);
  backButton->setEnabled(state.BackEnabled);
  nextButton->setEnabled(state.NextEnabled);
  switch (state.Caption) {
    case TWizardButtons::NextText:
      nextButton->setText(NextCaption);
      break;
    case TWizardButtons::FinishText:
      nextButton->setText(FinishCaption);
      break;
    case TWizardButtons::RunAgainText:
      // The caption is copied from runAgainButton's current text.
      nextButton->setText(runAgainButton->text());
      break;
    case TWizardButtons::KeepCaption:
      break;
  }
  // On the processing page " &Close Wizard" is the default button: Enter closes the wizard.
  closeWizardButton->setDefault(CurrentPage() == processPage);
  // The captions may have changed length, so the buttons are laid out again.
  PlaceButtons();
  // The pointer resting on NEXT or BACK after a step sees where they lead now.
  for (QAbstractButton* step : {static_cast<QAbstractButton*>(nextButton), static_cast<QAbstractButton*>(backButton)})
    if (step->isVisible() && step->underMouse()) Main.ShowHintText(ButtonHint(step));
}

// The checks come in a fixed order: the folder-view check first, then an empty queue, which stops
// on the file list with a warning. From the processing page, the wizard goes back to the file
// list. From any other page it shows the next tag, if there is one. Only arriving on the
// processing page starts ConvertQueue.
void TIconWizard::Advance() {
  // When TakeFolderViewTicks returns false, the wizard stays on the file list and nothing else
  // happens.
  if (CurrentPage() == fileListPage && !Queue.TakeFolderViewTicks()) return;
  if (CurrentPage() == fileListPage && Queue.Files().isEmpty()) {
    TMessageBox::Warning(this, tr("No Files selected."));
    return;
  }
  if (CurrentPage() == processPage) {
    ShowPage(fileListPage);
  } else if (QWidget* next = PageByTag(CurrentTag() + 1)) {
    ShowPage(next);
  }
  UpdateButtons();
  if (CurrentPage() != processPage) return;
  Main.ConvertQueue();
  // A close asked for during the run happens now that the run is over.
  if (FCloseAfterRun) {
    FCloseAfterRun = false;
    // This close re-enters closeEvent, where no run is in progress any more, so the wizard really
    // closes.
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
  // Clearing and then appending replaces the text, and the two scroll actions bring the view back
  // to its top.
  filterDescriptionText->clear();
  filterDescriptionText->appendPlainText(FilterDescription(index));
  QScrollBar* bar = filterDescriptionText->verticalScrollBar();
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void TIconWizard::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // White goes under the background picture, so any area the picture does not cover is still
  // painted.
  painter.fillRect(rect(), Qt::white);
  painter.drawPixmap(0, 0, BackgroundPicture);
}

void TIconWizard::showEvent(QShowEvent* event) {
  // A window brought back from the task bar is shown again too; its controls are borrowed already.
  if (BorrowedControls.empty()) {
    Main.PrepareForWizard();
    // The wizard's file list page shows the queue as a list, with its buttons and the preview,
    // also when the main window was left on its folder view.
    Queue.ShowListView();
    Queue.convertImagesButton->hide();
    Queue.quickConvertButton->hide();
    logoImage->setPixmap(Main.Logo());
    ShowFilterDescription(Main.IconOptionsPage->filterCombo->currentIndex());
    ShowPage(startPage);
    UpdateButtons();
    move(Main.pos());
    Main.hide();
    BorrowControls();
  }
  QWidget::showEvent(event);
}

// Closing returns the borrowed controls, restores the result line shift saved in
// FHomeResultLineShift, and puts the main window back on the file queue at the wizard's position.
// With CloseApplication set by the title close button, the main window is closed as well, and the
// application quits only if that close succeeds. Otherwise the main window fades in.
void TIconWizard::closeEvent(QCloseEvent* event) {
  // As on the main window, a run under way is stopped first; the wizard closes when it is over.
  if (Processing.RunInProgress()) {
    FCloseAfterRun = true;
    Processing.CancelRun();
    event->ignore();
    return;
  }
  ReturnBorrowedControls();
  Processing.SetResultLineShift(FHomeResultLineShift);
  Main.move(pos());
  Main.pages->setCurrentWidget(Main.FileQueuePage);
  Main.HighlightSideButton(Main.selectImagesButton);
  if (isVisible()) FadeOutForm(this, kFadeDuration);
  event->accept();
  if (CloseApplication) {
    CloseApplication = false;
    if (Main.close()) QCoreApplication::quit();
    return;
  }
  FadeInForm(&Main, kFadeDuration);
  Processing.BeginRunDisplay();
  Processing.EndRunDisplay();
}

void TIconWizard::keyPressEvent(QKeyEvent* event) {
  // Enter that no control of the wizard took for itself clicks the default button.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Only the processing page makes Close Wizard the default button, so anywhere else Enter goes to
  // the base handler.
  if (enter && closeWizardButton->isDefault() && closeWizardButton->isEnabled()) {
    closeWizardButton->click();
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
      // The captions are read again on every activation, so a language change made between shows
      // reaches the NEXT button.
      NextCaption = nextCaptionSource->text();
      FinishCaption = finishCaptionSource->text();
      UpdateButtons();
      emit Activated();
      break;
    case QEvent::Enter:
      Main.ShowHintText(QString());
      break;
    case QEvent::MouseMove:
      // A move over bare background, with no child under the pointer, clears the hint.
      if (childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr) Main.ShowHintText(QString());
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

QString TIconWizard::ButtonHint(const QObject* button) const {
  const QString hint = button->property("Hint").toString();
  // NEXT's hint gets the next page's hint on a new line, and BACK's gets the previous page's hint
  // after a space. Other buttons show only their own Hint property.
  if (button == nextButton) return hint + QStringLiteral("<br>") + NextPageHint;
  if (button == backButton) return hint + QStringLiteral(" ") + PrevPageHint;
  return hint;
}

bool TIconWizard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    // Entering one of the four wizard buttons shows its hint, and entering the resolution or
    // filter panel clears the hint.
    if (watched == nextButton || watched == backButton || watched == helpButton || watched == closeWizardButton)
      Main.ShowHintText(ButtonHint(watched));
    else if (watched == resolutionPanel || watched == filterPanel)
      Main.ShowHintText(QString());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plorvane
