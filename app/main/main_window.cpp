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

constexpr int kClientWidth = 828;
constexpr int kClientHeight = 554;
constexpr int kSideLeft = 20;
constexpr int kSideWidth = 137;
constexpr int kSideButtonHeight = 32;

}  // namespace

TPlorvaneMainForm::TPlorvaneMainForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("PlorvaneMainForm");
  setAttribute(Qt::WA_TranslucentBackground, false);
  setFixedSize(kClientWidth, kClientHeight);
  // Centred on the desktop until stored settings give the window its place.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  setMouseTracking(true);
  LoadSkin();

  CreateWindowControls();

  FormDrag = new TqmxFormDrag(this);
  FormDrag->SetMask(DragmaskPicture);
  FormDrag->DragEnabled = true;
  InstallRetranslation(this);
  SetupLanguages();

  if (!WindowMaskPicture.isNull())
    setMask(QBitmap::fromImage(WindowMaskPicture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)));

  const QString version = QString::fromStdString(ProgramVersionText());
  cxLabel3->setText(version);
  setWindowTitle(version.isEmpty() ? QStringLiteral("Plorvane") : QStringLiteral("Plorvane v") + version);

  ShowPage(tsStartPage);
}

TPlorvaneMainForm::~TPlorvaneMainForm() {
  delete FIconWizard;
  // The update panel waits for its running transfers, whose events still reach this window.
  delete tsLifeUpdate;
  // Values that were read at the first show and not yet saved by a close are saved now.
  if (FSettingsRestored && !FSettingsSaved) TSettingsStore::Save(*this);
}

void TPlorvaneMainForm::LoadSkin() {
  InitSkinResources();
  Image6Picture = QPixmap(":/skin/skin_background.png");
  DragmaskPicture = QImage(":/skin/drag_mask.png").convertToFormat(QImage::Format_RGB32);
  WindowMaskPicture = QImage(":/skin/skin_mask.png").convertToFormat(QImage::Format_RGB32);
  QFile style(":/skin/style.qss");
  if (style.open(QIODevice::ReadOnly)) setStyleSheet(QString::fromUtf8(style.readAll()));
}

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
  cxPageControl4 = new QTabWidget(this);
  cxPageControl4->setObjectName("cxPageControl4");
  cxPageControl4->setGeometry(191, 76, 407, 381);
  cxPageControl4->tabBar()->hide();
  cxPageControl4->setDocumentMode(true);

  HTMLabel1 = new QLabel(this);
  HTMLabel1->setObjectName("HTMLabel1");
  HTMLabel1->setGeometry(24, 253, 129, 52);
  HTMLabel1->setTextFormat(Qt::RichText);
  HTMLabel1->setWordWrap(true);
  HTMLabel1->setAlignment(Qt::AlignCenter);
  HintBox = new THintBox(HTMLabel1);

  IconOptionsPage = new TIconOptionsPage(*HintBox);
  SettingsPage = new TSettingsPage(*HintBox);
  FileQueuePage = new TFileQueuePage(*HintBox);
  ConversionPage = new TConversionPage(*IconOptionsPage, *SettingsPage);
  const std::pair<QWidget*, std::pair<const char*, const char*>> pages[] = {
      {tsProcessing = ConversionPage, {"tsProcessing", QT_TR_NOOP("Processing")}},
      {tsIconAnalyzer = new QWidget(), {"tsIconAnalyzer", QT_TR_NOOP("Icon Analyzer")}},
      {tsIconOptions = IconOptionsPage, {"tsIconOptions", QT_TR_NOOP("Icon Options")}},
      {tsFileList = FileQueuePage, {"tsFileList", QT_TR_NOOP("File Queue")}},
      {tsStartPage = new QWidget(), {"tsStartPage", QT_TR_NOOP("Welcome")}},
      {tsLifeUpdate = new TUpdatePage(), {"tsLifeUpdate", QT_TR_NOOP("Life Update")}},
      {tsContactUs = new QWidget(), {"tsContactUs", QT_TR_NOOP("Contact Us")}},
      {tsSettings = SettingsPage, {"tsSettings", QT_TR_NOOP("Settings")}},
  };
  for (const auto& [page, names] : pages) {
    page->setObjectName(names.first);
    const int index = cxPageControl4->addTab(page, QString());
    BindTr(page, "caption", [this, index, source = names.second] { cxPageControl4->setTabText(index, tr(source)); });
  }

  AdvGlowButton7 =
      MakeSideButton("AdvGlowButton7", QT_TR_NOOP("Icon &Wizard"), QT_TR_NOOP("Launch the <b>Icon Wizard</b>."), 86);
  AdvGlowButton2 = MakeSideButton("AdvGlowButton2", QT_TR_NOOP("&Select Images"),
                                  QT_TR_NOOP("<b>Select</b> one or more <b>images</b> for conversion."), 124);
  AdvGlowButton3 = MakeSideButton("AdvGlowButton3", QT_TR_NOOP("Set&tings"),
                                  QT_TR_NOOP("Set your output directory and customize the icon <b>Options</b>."), 162);
  AdvGlowButton22 = MakeSideButton("AdvGlowButton22", QT_TR_NOOP("Convert"),
                                   QT_TR_NOOP("Click here to <b>convert</b> your selected images."), 200);
  AdvGlowButton22->setCheckable(false);
  AdvGlowButton22->setProperty("accent", true);
  AdvGlowButton4 = MakeSideButton("AdvGlowButton4", QT_TR_NOOP("Icon &Viewer"),
                                  QT_TR_NOOP("Icon into the <b>Browser</b>, view your *.ico files.."), 318);
  AdvGlowButton5 =
      MakeSideButton("AdvGlowButton5", QT_TR_NOOP("&Updates"), QT_TR_NOOP("Check for <b>Updates</b>."), 356);
  AdvGlowButton6 = MakeSideButton("AdvGlowButton6", QT_TR_NOOP("View &Results"),
                                  QT_TR_NOOP("Review <b>Results</b> from last conversion."), 394);
  AdvGlowButton6->hide();

  Image8 = new TClickImage(this);
  Image8->setObjectName("Image8");
  Image8->setPixmap(QPixmap(":/skin/about.png"));
  Image8->setGeometry(26, 496, 30, 30);
  JvLabel2 = new TClickImage(this);
  JvLabel2->setObjectName("JvLabel2");
  TrText(JvLabel2, QT_TR_NOOP("About & Help"));
  JvLabel2->setGeometry(62, 496, 110, 30);
  CreateHelpMenu();
  for (TClickImage* opener : {Image8, JvLabel2})
    connect(opener, &TClickImage::Pressed, this, [this] { JvPopupMenu1->popup(QCursor::pos()); });

  CreateFrameTexts();

  JvPanel7 = new QWidget(this);
  JvPanel7->setObjectName("JvPanel7");
  JvPanel7->setGeometry(18, 8, 262, 52);
  JvPanel7->setCursor(Qt::PointingHandCursor);
  JvPanel7->installEventFilter(this);
  AddHint(JvPanel7, QT_TR_NOOP("Back to Main Page"), THintRule::ClearOnLeave);

  const auto makeTopButton = [this](const char* name, const QString& glyph, int left) {
    return MakeTopButton(this, name, glyph, left, 20);
  };
  JvBitmapButton3 = makeTopButton("JvBitmapButton3", "button_minimize", 756);
  JvBitmapButton1 = makeTopButton("JvBitmapButton1", "button_close", 788);
  JvBitmapButton2 = makeTopButton("JvBitmapButton2", "button_minimize", 724);
  JvBitmapButton2->hide();
  connect(JvBitmapButton3, &QToolButton::clicked, this, [this] { showMinimized(); });
  connect(JvBitmapButton1, &QToolButton::clicked, this, &QWidget::close);

  connect(AdvGlowButton7, &QPushButton::clicked, this, [this] { LaunchIconWizard(AdvGlowButton7); });
  connect(AdvGlowButton2, &QPushButton::clicked, this, [this] {
    FileQueuePage->ShowListView();
    ShowPage(tsFileList);
    HighlightSideButton(AdvGlowButton2);
  });
  connect(AdvGlowButton3, &QPushButton::clicked, this, [this] {
    ShowPage(tsIconOptions);
    IconOptionsPage->EnableSeparateFolders();
    HighlightSideButton(AdvGlowButton3);
  });
  connect(AdvGlowButton22, &QPushButton::clicked, this, [this] { ConvertOrPick(AdvGlowButton22); });
  connect(AdvGlowButton4, &QPushButton::clicked, this, [this] {
    ShowPage(tsIconAnalyzer);
    HighlightSideButton(AdvGlowButton4);
  });
  connect(AdvGlowButton5, &QPushButton::clicked, this, &TPlorvaneMainForm::ShowUpdatePage);
  connect(tsLifeUpdate, &TUpdatePage::ShowRequested, this, &TPlorvaneMainForm::ShowUpdatePage);
  connect(AdvGlowButton6, &QPushButton::clicked, this, [this] {
    ShowPage(tsProcessing);
    HighlightSideButton(AdvGlowButton6);
  });

  CreateStartPage();
  ConnectQueueAndRun();
  ConnectOptionTabs();
  IconAnalyzerPage = new TIconAnalyzerPage(tsIconAnalyzer);
  ContactPage = new TContactPage(tsContactUs);
}

void TPlorvaneMainForm::CreateStartPage() {
  auto* layout = new QVBoxLayout(tsStartPage);
  layout->setContentsMargins(20, 16, 20, 14);
  layout->setSpacing(12);

  auto* top = new QHBoxLayout();
  top->setSpacing(16);
  Image5 = new QLabel(tsStartPage);
  Image5->setObjectName("Image5");
  Image5->setPixmap(QPixmap(":/skin/logo.png"));
  Image5->setFixedSize(96, 96);
  top->addWidget(Image5, 0, Qt::AlignTop);
  auto* intro = new QVBoxLayout();
  auto* heading = new QLabel(tsStartPage);
  TrText(heading, QT_TR_NOOP("Welcome"));
  heading->setProperty("heading", true);
  intro->addWidget(heading);
  intro->addWidget(
      MakeRichLabel(tsStartPage, QT_TR_NOOP("Get started in 3 easy steps:<br>   1. \"Select Images\", <br>   2. "
                                            "customize \"Settings\", <br>   3. Hit \"Convert\".")));
  intro->addStretch(1);
  top->addLayout(intro, 1);
  layout->addLayout(top);

  auto pictureRow = [&](QToolButton*& button, const char* name, const QString& glyph, const char* text) {
    auto* frame = new QWidget(tsStartPage);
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
      AdvGlowButton14, "AdvGlowButton14", "button_wizard",
      QT_TR_NOOP(
          "Open Icon Wizard: <br>If you are new to <b>Plorvane</b>, try the easy to use <b>IconWizard</b> View."));
  pictureRow(AdvGlowButton15, "AdvGlowButton15", "button_web",
             QT_TR_NOOP("Visit the Brackwater Labs Website to learn more about other products and releases."));
  AddHint(AdvGlowButton14, QT_TR_NOOP("Launch the <b>Icon Wizard</b>."), THintRule::ClearOnLeave);
  AddHint(AdvGlowButton15, QT_TR_NOOP("Visit the Brackwater Website."), THintRule::ClearOnLeave);
  connect(AdvGlowButton14, &QToolButton::clicked, this, [this] { LaunchIconWizard(nullptr); });
  connect(AdvGlowButton15, &QToolButton::clicked, this, [] { OpenWithShell(ProductListAddress()); });
  layout->addStretch(1);

  cxLabel3 = new QLabel(tsStartPage);
  cxLabel3->setObjectName("cxLabel3");
  cxLabel3->hide();
}

// The queue page asks for runs; the processing page says when one begins and ends.
void TPlorvaneMainForm::ConnectQueueAndRun() {
  connect(FileQueuePage, &TFileQueuePage::ConvertRequested, this, &TPlorvaneMainForm::ConvertOrPick);
  connect(FileQueuePage, &TFileQueuePage::QuickConvertRequested, this, [this] {
    HighlightSideButton(FileQueuePage->quickConvertButton);
    QuickConvert();
  });
  connect(ConversionPage, &TConversionPage::ProcessRequested, this, &TPlorvaneMainForm::ConvertQueue);
  connect(ConversionPage, &TConversionPage::RunStarted, this, [this] { SetRunCommandsEnabled(false); });
  connect(ConversionPage, &TConversionPage::RunFinished, this, [this] {
    SetRunCommandsEnabled(true);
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
  for (QPushButton* button : {IconOptionsPage->iconOptionsTab, IconOptionsPage->programOptionsTab,
                              SettingsPage->iconOptionsTab, SettingsPage->programOptionsTab})
    group->addButton(button);
  // Either page, however it is shown, shows its own tab pressed.
  connect(cxPageControl4, &QTabWidget::currentChanged, this, [this] {
    if (cxPageControl4->currentWidget() == tsIconOptions) IconOptionsPage->iconOptionsTab->setChecked(true);
    if (cxPageControl4->currentWidget() == tsSettings) SettingsPage->programOptionsTab->setChecked(true);
  });
  connect(IconOptionsPage, &TIconOptionsPage::ProgramOptionsRequested, this, [this] { ShowPage(tsSettings); });
  connect(SettingsPage, &TSettingsPage::IconOptionsRequested, this, [this] {
    ShowPage(tsIconOptions);
    HighlightSideButton(nullptr);
  });
  connect(SettingsPage, &TSettingsPage::LanguageChosen, this, &TPlorvaneMainForm::ApplyLanguageChoice);
}

void TPlorvaneMainForm::AddHint(QWidget* control, const char* text, THintRule rule) {
  HintBox->Add(control, staticMetaObject.className(), text, rule);
}

QFont HintFontToFit(const QString& html, QFont font, QSize box) {
  QTextDocument layout;
  layout.setDocumentMargin(0);
  layout.setHtml(html);
  layout.setTextWidth(box.width());
  for (;;) {
    layout.setDefaultFont(font);
    if (layout.size().height() <= box.height() || font.pointSizeF() - 0.5 < kSmallestHintPointSize) return font;
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
}

QPixmap TPlorvaneMainForm::Logo() const { return Image5->pixmap(); }

void TPlorvaneMainForm::ShowPage(QWidget* page) { cxPageControl4->setCurrentWidget(page); }

void TPlorvaneMainForm::ShowHintText(const QString& text) { HintBox->Show(text); }

QString TPlorvaneMainForm::HintOf(const QObject* control) const { return HintBox->HintOf(control); }

void TPlorvaneMainForm::ShowUpdatePage() {
  ShowPage(tsLifeUpdate);
  HighlightSideButton(AdvGlowButton5);
}

void TPlorvaneMainForm::HighlightSideButton(QAbstractButton* button) {
  for (QAbstractButton* candidate : std::initializer_list<QAbstractButton*>{
           AdvGlowButton2, AdvGlowButton3, AdvGlowButton4, AdvGlowButton5, AdvGlowButton6, AdvGlowButton7,
           FileQueuePage->convertImagesButton, FileQueuePage->quickConvertButton})
    candidate->setChecked(candidate == button);
}

void TPlorvaneMainForm::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);  // white where there is no skin picture
  painter.drawPixmap(0, 0, Image6Picture);
}

void TPlorvaneMainForm::showEvent(QShowEvent* event) {
  RestoreSettingsOnce();
  QWidget::showEvent(event);
}

void TPlorvaneMainForm::RestoreSettingsOnce() {
  if (FSettingsRestored) return;
  FSettingsRestored = true;
  TSettingsStore::Restore(*this);
  IconOptionsPage->UpdateAspectPicture();
}

void TPlorvaneMainForm::closeEvent(QCloseEvent* event) {
  // Closing during a run hides the window and stops the run's jobs; it closes for good when they have.
  if (ConversionPage->RunInProgress()) {
    FCloseAfterRun = true;
    ConversionPage->CancelRun();
    hide();
    event->ignore();
    return;
  }
  CloseSecondaryWindows();
  if (isVisible()) FadeOutForm(this, 500);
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
  if (AboutForm != nullptr && AboutForm->isVisible()) AboutForm->raise();
  if (!FirstActivation) return;
  FirstActivation = false;
  // An installed program is updated by the system's packages: no automatic check.
  if (!tsLifeUpdate->Start(SettingsPage->autoUpdateCheck->isChecked())) {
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
      if (watched == JvPanel7 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ShowPage(tsStartPage);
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
