/*
 * Builds the frameless, skinned main window by hand: a fixed size, background and mask pictures, a
 * stack of pages with hidden tabs, side buttons, a hint box and the start page. It then wires the
 * buttons and the pages' signals to ShowPage and HighlightSideButton. Settings are restored on the
 * first show and saved on close, or else in the destructor. The first activation starts the update
 * page, and a close during a conversion waits until the run has finished.
 */
#include "app/main/main_window.h"

#include <QApplication>
#include <QBitmap>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/about/about_window.h"
#include "app/analyzer/analyzer_page.h"
#include "app/help/web_addresses.h"
#include "app/language/retranslation.h"
#include "app/main/version_info.h"
#include "app/pages/contact_page.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/pages/settings_page.h"
#include "app/settings/settings_store.h"
#include "app/update/update_page.h"
#include "app/widgets/option_widgets.h"
#include "app/widgets/shell_open.h"
#include "app/wizard/icon_wizard.h"
#include "common/paths.h"
#include "tools/fade.h"
#include "tools/form_drag.h"

// The skin pictures are compiled into this static library; their registration has to be called
// for, outside any namespace.
static void InitSkinResources() { Q_INIT_RESOURCE(plorvane); }

namespace plorvane {

namespace {

// Fixed client size of the window in pixels, passed to setFixedSize.
constexpr int kClientWidth = 828;
constexpr int kClientHeight = 554;
// The side buttons share this left edge, width and height; each MakeSideButton call gives only its
// top, and those tops step by 38 pixels (86, 124, 162, 200, then 318, 356, 394).
constexpr int kSideLeft = 20;
constexpr int kSideWidth = 137;
constexpr int kSideButtonHeight = 32;

}  // namespace

TPlorvaneMainForm::TPlorvaneMainForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("PlorvaneMainForm");
  // An opaque window; its shape comes from the mask set below.
  setAttribute(Qt::WA_TranslucentBackground, false);
  setFixedSize(kClientWidth, kClientHeight);
  // Centred on the desktop until stored settings give the window its place.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  setMouseTracking(true);
  // Must come first: it registers the compiled-in resources that CreateWindowControls loads
  // pictures from, and fills DragmaskPicture for FormDrag.
  LoadSkin();

  CreateWindowControls();

  FormDrag = new TqmxFormDrag(this);
  FormDrag->SetMask(DragmaskPicture);
  FormDrag->DragEnabled = true;
  InstallRetranslation(this);
  SetupLanguages();

  // Black pixels of the mask picture are cut out of the window; with no mask picture, the window
  // stays rectangular.
  if (!WindowMaskPicture.isNull())
    setMask(QBitmap::fromImage(WindowMaskPicture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)));

  const QString version = QString::fromStdString(ProgramVersionText());
  versionLabel->setText(version);
  // Example: version "2.1" gives the title "Plorvane v2.1"; an empty version gives just
  // "Plorvane".
  setWindowTitle(version.isEmpty() ? QStringLiteral("Plorvane") : QStringLiteral("Plorvane v") + version);

  ShowPage(startPage);
}

TPlorvaneMainForm::~TPlorvaneMainForm() {
  // The wizard is owned here and deleted explicitly; deleting a null pointer does nothing.
  delete FIconWizard;
  // The update panel waits for its running transfers, whose events still reach this window.
  delete UpdatePage;
  // Values that were read at the first show and not yet saved by a close are saved now.
  if (FSettingsRestored && !FSettingsSaved) TSettingsStore::Save(*this);
}

void TPlorvaneMainForm::LoadSkin() {
  InitSkinResources();
  BackgroundPicture = QPixmap(":/skin/skin_background.png");
  // Converted to RGB32, whose alpha is always opaque, so black pixels compare equal to qRgb(0, 0,
  // 0) when the window mask is made.
  DragmaskPicture = QImage(":/skin/drag_mask.png").convertToFormat(QImage::Format_RGB32);
  WindowMaskPicture = QImage(":/skin/skin_mask.png").convertToFormat(QImage::Format_RGB32);
  QFile style(":/skin/style.qss");
  // A style sheet that cannot be opened leaves the default look.
  if (style.open(QIODevice::ReadOnly)) setStyleSheet(QString::fromUtf8(style.readAll()));
}

// Every side button is checkable, takes no focus and gets a hint that clears on leave; the buttons
// differ only in name, caption, hint and top.
QPushButton* TPlorvaneMainForm::MakeSideButton(const char* name, const char* caption, const char* hint, int top) {
  auto* button = new QPushButton(this);
  TrText(button, caption);
  button->setObjectName(name);
  button->setProperty("sideButton", true);
  button->setCheckable(true);
  button->setFocusPolicy(Qt::NoFocus);  // reached by their letters; no focus frame stays on one
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(kSideLeft, top, kSideWidth, kSideButtonHeight);
  AddHint(button, hint, THintRule::ClearOnLeave);
  return button;
}

void TPlorvaneMainForm::CreateWindowControls() {
  pages = new QTabWidget(this);
  pages->setObjectName("cxPageControl4");
  pages->setGeometry(191, 76, 407, 381);
  // The tab bar is hidden, so pages change only through ShowPage.
  pages->tabBar()->hide();
  pages->setDocumentMode(true);

  hintLabel = new QLabel(this);
  hintLabel->setObjectName("HTMLabel1");
  // The box sits in the side column, between Convert (ending at 232) and the viewer button
  // (starting at 318).
  hintLabel->setGeometry(24, 253, 129, 52);
  hintLabel->setTextFormat(Qt::RichText);
  hintLabel->setWordWrap(true);
  hintLabel->setAlignment(Qt::AlignCenter);
  // Made before the pages because their constructors take the hint box to register their hints.
  HintBox = new THintBox(hintLabel);

  IconOptionsPage = new TIconOptionsPage(*HintBox);
  SettingsPage = new TSettingsPage(*HintBox);
  FileQueuePage = new TFileQueuePage(*HintBox);
  // The processing page takes references to the option and settings pages, so those must exist
  // first.
  ConversionPage = new TConversionPage(*IconOptionsPage, *SettingsPage);
  // Tabs are added in this order, so each page's tab index is its place in this table; the second
  // name is the untranslated caption.
  const std::pair<QWidget*, std::pair<const char*, const char*>> sheets[] = {
      {ConversionPage, {"tsProcessing", QT_TR_NOOP("Processing")}},
      {analyzerSheet = new QWidget(), {"tsIconAnalyzer", QT_TR_NOOP("Icon Analyzer")}},
      {IconOptionsPage, {"tsIconOptions", QT_TR_NOOP("Icon Options")}},
      {FileQueuePage, {"tsFileList", QT_TR_NOOP("File Queue")}},
      {startPage = new QWidget(), {"tsStartPage", QT_TR_NOOP("Welcome")}},
      {UpdatePage = new TUpdatePage(), {"tsLifeUpdate", QT_TR_NOOP("Life Update")}},
      {contactSheet = new QWidget(), {"tsContactUs", QT_TR_NOOP("Contact Us")}},
      {SettingsPage, {"tsSettings", QT_TR_NOOP("Settings")}},
  };
  for (const auto& [page, names] : sheets) {
    page->setObjectName(names.first);
    const int index = pages->addTab(page, QString());
    // Captures the index and the English source by value, so the lambda given to BindTr sets this
    // tab's text through tr whenever it runs.
    BindTr(page, "caption", [this, index, source = names.second] { pages->setTabText(index, tr(source)); });
  }

  wizardButton =
      MakeSideButton("AdvGlowButton7", QT_TR_NOOP("Icon &Wizard"), QT_TR_NOOP("Launch the <b>Icon Wizard</b>."), 86);
  selectImagesButton = MakeSideButton("AdvGlowButton2", QT_TR_NOOP("&Select Images"),
                                      QT_TR_NOOP("<b>Select</b> one or more <b>images</b> for conversion."), 124);
  settingsButton = MakeSideButton("AdvGlowButton3", QT_TR_NOOP("Set&tings"),
                                  QT_TR_NOOP("Set your output directory and customize the icon <b>Options</b>."), 162);
  convertButton = MakeSideButton("AdvGlowButton22", QT_TR_NOOP("Convert"),
                                 QT_TR_NOOP("Click here to <b>convert</b> your selected images."), 200);
  // Convert runs a command rather than showing a page, so it is not left checked like the other
  // side buttons.
  convertButton->setCheckable(false);
  convertButton->setProperty("accent", true);
  viewerButton = MakeSideButton("AdvGlowButton4", QT_TR_NOOP("Icon &Viewer"),
                                QT_TR_NOOP("Icon into the <b>Browser</b>, view your *.ico files.."), 318);
  updatesButton =
      MakeSideButton("AdvGlowButton5", QT_TR_NOOP("&Updates"), QT_TR_NOOP("Check for <b>Updates</b>."), 356);
  resultsButton = MakeSideButton("AdvGlowButton6", QT_TR_NOOP("View &Results"),
                                 QT_TR_NOOP("Review <b>Results</b> from last conversion."), 394);
  // Shown only once a conversion has been asked for, by QuickConvert or ConvertQueue.
  resultsButton->hide();

  aboutImage = new TClickImage(this);
  aboutImage->setObjectName("Image8");
  aboutImage->setPixmap(QPixmap(":/skin/about.png"));
  aboutImage->setGeometry(26, 496, 30, 30);
  aboutLabel = new TClickImage(this);
  aboutLabel->setObjectName("JvLabel2");
  TrText(aboutLabel, QT_TR_NOOP("About & Help"));
  // Inside the white panel it stands on; a longer caption takes two lines.
  aboutLabel->setGeometry(62, 496, 94, 30);
  aboutLabel->setWordWrap(true);
  CreateHelpMenu();
  // Both the picture and the caption open the help menu at the mouse position.
  for (TClickImage* opener : {aboutImage, aboutLabel})
    connect(opener, &TClickImage::Pressed, this, [this] { helpMenu->popup(QCursor::pos()); });

  CreateFrameTexts();

  homeArea = new QWidget(this);
  homeArea->setObjectName("JvPanel7");
  homeArea->setGeometry(18, 8, 262, 52);
  homeArea->setCursor(Qt::PointingHandCursor);
  // The window filters homeArea's presses itself; eventFilter turns a left press into a return to
  // the start page.
  homeArea->installEventFilter(this);
  AddHint(homeArea, QT_TR_NOOP("Back to Main Page"), THintRule::ClearOnLeave);

  // Every title button sits at top 20; the left edges 724, 756 and 788 are 32 pixels apart.
  const auto makeTopButton = [this](const char* name, const QString& glyph, int left) {
    return MakeTopButton(this, name, glyph, left, 20);
  };
  minimizeButton = makeTopButton("JvBitmapButton3", "button_minimize", 756);
  closeButton = makeTopButton("JvBitmapButton1", "button_close", 788);
  spareTitleButton = makeTopButton("JvBitmapButton2", "button_minimize", 724);
  spareTitleButton->hide();
  connect(minimizeButton, &QToolButton::clicked, this, [this] { showMinimized(); });
  // Goes through close(), so closeEvent can defer the close while a run lasts.
  connect(closeButton, &QToolButton::clicked, this, &QWidget::close);

  connect(wizardButton, &QPushButton::clicked, this, [this] { LaunchIconWizard(wizardButton); });
  connect(selectImagesButton, &QPushButton::clicked, this, [this] {
    FileQueuePage->ShowListView();
    ShowPage(FileQueuePage);
    HighlightSideButton(selectImagesButton);
  });
  connect(settingsButton, &QPushButton::clicked, this, [this] {
    ShowPage(IconOptionsPage);
    IconOptionsPage->EnableSeparateFolders();
    HighlightSideButton(settingsButton);
  });
  connect(convertButton, &QPushButton::clicked, this, [this] { ConvertOrPick(convertButton); });
  connect(viewerButton, &QPushButton::clicked, this, [this] {
    ShowPage(analyzerSheet);
    HighlightSideButton(viewerButton);
  });
  connect(updatesButton, &QPushButton::clicked, this, &TPlorvaneMainForm::ShowUpdatePage);
  connect(UpdatePage, &TUpdatePage::ShowRequested, this, &TPlorvaneMainForm::ShowUpdatePage);
  connect(resultsButton, &QPushButton::clicked, this, [this] {
    ShowPage(ConversionPage);
    HighlightSideButton(resultsButton);
  });

  CreateStartPage();
  ConnectQueueAndRun();
  ConnectOptionTabs();
  // The analyzer and contact pages fill sheets that were already added as tabs.
  IconAnalyzerPage = new TIconAnalyzerPage(analyzerSheet);
  ContactPage = new TContactPage(contactSheet);
}

void TPlorvaneMainForm::CreateStartPage() {
  auto* layout = new QVBoxLayout(startPage);
  layout->setContentsMargins(20, 16, 20, 14);
  layout->setSpacing(12);

  auto* top = new QHBoxLayout();
  top->setSpacing(16);
  logoImage = new QLabel(startPage);
  logoImage->setObjectName("Image5");
  logoImage->setPixmap(QPixmap(":/skin/logo.png"));
  logoImage->setFixedSize(96, 96);
  top->addWidget(logoImage, 0, Qt::AlignTop);
  auto* intro = new QVBoxLayout();
  auto* heading = new QLabel(startPage);
  TrText(heading, QT_TR_NOOP("Welcome"));
  heading->setProperty("heading", true);
  intro->addWidget(heading);
  intro->addWidget(
      MakeRichLabel(startPage, QT_TR_NOOP("Get started in 3 easy steps:<br>   1. \"Select Images\", <br>   2. "
                                          "customize \"Settings\", <br>   3. Hit \"Convert\".")));
  intro->addStretch(1);
  top->addLayout(intro, 1);
  layout->addLayout(top);

  // Each call builds one card on the start page: a 54-pixel button holding a 48-pixel picture
  // beside a rich-text label, with the button handed back through the reference.
  auto pictureRow = [&](QToolButton*& button, const char* name, const QString& glyph, const char* text) {
    auto* frame = new QWidget(startPage);
    frame->setProperty("startCard", true);
    frame->setAttribute(Qt::WA_StyledBackground, true);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(12);
    button = new QToolButton(frame);
    button->setObjectName(name);
    button->setProperty("pictureButton", true);
    button->setIcon(QIcon(QPixmap(":/skin/" + glyph + ".png")));
    button->setIconSize(QSize(48, 48));
    button->setFixedSize(54, 54);
    button->setCursor(Qt::PointingHandCursor);
    row->addWidget(button);
    row->addWidget(MakeRichLabel(frame, text), 1);
    layout->addWidget(frame);
  };
  pictureRow(
      startWizardButton, "AdvGlowButton14", "button_wizard",
      QT_TR_NOOP(
          "Open Icon Wizard: <br>If you are new to <b>Plorvane</b>, try the easy to use <b>IconWizard</b> View."));
  pictureRow(websiteButton, "AdvGlowButton15", "button_web",
             QT_TR_NOOP("Visit the Brackwater Labs Website to learn more about other products and releases."));
  AddHint(startWizardButton, QT_TR_NOOP("Launch the <b>Icon Wizard</b>."), THintRule::ClearOnLeave);
  AddHint(websiteButton, QT_TR_NOOP("Visit the Brackwater Website."), THintRule::ClearOnLeave);
  connect(startWizardButton, &QToolButton::clicked, this, [this] { LaunchIconWizard(nullptr); });
  connect(websiteButton, &QToolButton::clicked, this, [] { OpenWithShell(ProductListAddress()); });
  layout->addStretch(1);

  versionLabel = new QLabel(startPage);
  versionLabel->setObjectName("cxLabel3");
  // Kept hidden; the constructor still fills it with the version text.
  versionLabel->hide();
}

// The queue page asks for runs; the processing page says when one begins and ends.
void TPlorvaneMainForm::ConnectQueueAndRun() {
  // The signal's button argument is passed on, so the button the user pressed on the queue page is
  // the one highlighted.
  connect(FileQueuePage, &TFileQueuePage::ConvertRequested, this, &TPlorvaneMainForm::ConvertOrPick);
  connect(FileQueuePage, &TFileQueuePage::QuickConvertRequested, this, [this] {
    HighlightSideButton(FileQueuePage->quickConvertButton);
    QuickConvert();
  });
  connect(ConversionPage, &TConversionPage::ProcessRequested, this, &TPlorvaneMainForm::ConvertQueue);
  // Run commands stay disabled for the whole run; when it ends, a close asked for during the run
  // is carried out.
  connect(ConversionPage, &TConversionPage::RunStarted, this, [this] { SetRunCommandsEnabled(false); });
  connect(ConversionPage, &TConversionPage::RunFinished, this, [this] {
    SetRunCommandsEnabled(true);
    // Cleared before close() so the second closeEvent, with no run in progress, closes normally.
    if (FCloseAfterRun) {
      FCloseAfterRun = false;
      close();
    }
  });
}

// The tab-like buttons of the icon options and settings pages switch between the two pages and
// form one radio group.
void TPlorvaneMainForm::ConnectOptionTabs() {
  auto* group = new QButtonGroup(this);
  // A QButtonGroup is exclusive by default, so checking any of these four buttons unchecks the
  // other three.
  for (QPushButton* button : {IconOptionsPage->iconOptionsTab, IconOptionsPage->programOptionsTab,
                              SettingsPage->iconOptionsTab, SettingsPage->programOptionsTab})
    group->addButton(button);
  // Either page, however it is shown, shows its own tab pressed.
  connect(pages, &QTabWidget::currentChanged, this, [this] {
    if (pages->currentWidget() == IconOptionsPage) IconOptionsPage->iconOptionsTab->setChecked(true);
    if (pages->currentWidget() == SettingsPage) SettingsPage->programOptionsTab->setChecked(true);
  });
  connect(IconOptionsPage, &TIconOptionsPage::ProgramOptionsRequested, this, [this] { ShowPage(SettingsPage); });
  connect(SettingsPage, &TSettingsPage::IconOptionsRequested, this, [this] {
    ShowPage(IconOptionsPage);
    // No side button stands for this switch, so all of them are unchecked.
    HighlightSideButton(nullptr);
  });
  connect(SettingsPage, &TSettingsPage::LanguageChosen, this, &TPlorvaneMainForm::ApplyLanguageChoice);
}

void TPlorvaneMainForm::AddHint(QWidget* control, const char* text, THintRule rule) {
  // Hints are registered under this class's name, the context in which the QT_TR_NOOP texts of
  // this window are translated.
  HintBox->Add(control, staticMetaObject.className(), text, rule);
}

// Lays the text out at the box width and lowers the point size in steps of 0.5 until the height
// fits or the next step would fall below kSmallestHintPointSize. Example: a 9-point font that is
// too tall at 9 and 8.5 but fits at 8 is returned at 8 points.
QFont HintFontToFit(const QString& html, QFont font, QSize box) {
  QTextDocument layout;
  layout.setDocumentMargin(0);
  layout.setHtml(html);
  // Wrapping at the box width makes the document's height the value compared with the box height.
  layout.setTextWidth(box.width());
  for (;;) {
    layout.setDefaultFont(font);
    if (layout.size().height() <= box.height() || font.pointSizeF() - 0.5 < kSmallestHintPointSize) return font;
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
}

QPixmap TPlorvaneMainForm::Logo() const { return logoImage->pixmap(); }

// Every page switch goes through here; the resulting currentChanged signal is what keeps the
// option tabs checked.
void TPlorvaneMainForm::ShowPage(QWidget* page) { pages->setCurrentWidget(page); }

void TPlorvaneMainForm::ShowHintText(const QString& text) { HintBox->Show(text); }

QString TPlorvaneMainForm::HintOf(const QObject* control) const { return HintBox->HintOf(control); }

void TPlorvaneMainForm::ShowUpdatePage() {
  ShowPage(UpdatePage);
  HighlightSideButton(updatesButton);
}

void TPlorvaneMainForm::HighlightSideButton(QAbstractButton* button) {
  // Checks the given button and unchecks every other one in the list; nullptr unchecks them all.
  for (QAbstractButton* candidate : std::initializer_list<QAbstractButton*>{
           selectImagesButton, settingsButton, viewerButton, updatesButton, resultsButton, wizardButton,
           FileQueuePage->convertImagesButton, FileQueuePage->quickConvertButton})
    candidate->setChecked(candidate == button);
}

void TPlorvaneMainForm::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);  // white where there is no skin picture
  painter.drawPixmap(0, 0, BackgroundPicture);
}

void TPlorvaneMainForm::showEvent(QShowEvent* event) {
  // Restores the stored settings on the first show only; later shows change nothing.
  RestoreSettingsOnce();
  QWidget::showEvent(event);
}

// The flag guards against a second restore and tells closeEvent and the destructor that there are
// values to save.
void TPlorvaneMainForm::RestoreSettingsOnce() {
  if (FSettingsRestored) return;
  FSettingsRestored = true;
  TSettingsStore::Restore(*this);
  IconOptionsPage->UpdateAspectPicture();
}

void TPlorvaneMainForm::closeEvent(QCloseEvent* event) {
  // Closing during a run hides the window and stops the run's jobs; it closes for good when they have.
  if (ConversionPage->RunInProgress()) {
    // The event is ignored so the window survives hidden; the RunFinished handler calls close()
    // again when the jobs have stopped.
    FCloseAfterRun = true;
    ConversionPage->CancelRun();
    hide();
    event->ignore();
    return;
  }
  CloseSecondaryWindows();
  // Fades only a visible window, so a window already hidden skips the fade.
  if (isVisible()) FadeOutForm(this, 500);
  // Saving only after a restore keeps a never-shown window from writing values it never read;
  // FSettingsSaved stops the destructor from saving a second time.
  if (FSettingsRestored) {
    TSettingsStore::Save(*this);
    FSettingsSaved = true;
  }
  event->accept();
}

bool TPlorvaneMainForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  // Texts shown in the hint box stay in the language they were shown in: the box is emptied.
  if (event->type() == QEvent::LanguageChange) ShowHintText(QString());
  // Entering the bare window background, or moving over it, empties the hint box; moves that
  // children passed on to the window do not.
  if (event->type() == QEvent::Enter) ShowHintText(QString());
  if (event->type() == QEvent::MouseMove && childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr)
    ShowHintText(QString());
  return QWidget::event(event);
}

void TPlorvaneMainForm::FormActivate() {
  // Keeps a visible about window above the main window at each activation.
  if (AboutForm != nullptr && AboutForm->isVisible()) AboutForm->raise();
  // Everything after this runs on the first activation only.
  if (!FirstActivation) return;
  FirstActivation = false;
  // An installed program is updated by the system's packages: no automatic check.
  if (!UpdatePage->Start(SettingsPage->autoUpdateCheck->isChecked())) {
    SettingsPage->autoUpdateCheck->setChecked(false);
    SettingsPage->autoUpdateCheck->setEnabled(false);
  }
  IconOptionsPage->FollowRestoredValues();
  FileQueuePage->SetPreviewVisible(true);
  RefreshTranslatedTexts();
}

bool TPlorvaneMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // Returning true consumes the press, so homeArea itself never receives it.
      if (watched == homeArea && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ShowPage(startPage);
        HighlightSideButton(nullptr);
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plorvane
