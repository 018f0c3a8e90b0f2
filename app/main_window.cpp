/*
 * Builds the frameless, skinned main window. Its pages sit in a tab widget whose tab bar is
 * hidden, and a column of checkable side buttons switches between them. The option controls are
 * wired so dependent controls stay consistent: one-file versus separate files, the custom size
 * spinners linked by an aspect flag, and the chosen corner pixel. Getters turn those controls into
 * the sizes, depths, transparency and destination a conversion uses. One hint box shows texts
 * registered per control; an event filter shows or empties it according to each control's rule.
 * Settings are restored at the first show and saved on close, or in the destructor when no close
 * saved them.
 */
#include "app/main_window.h"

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
#include <QHeaderView>
#include <QKeyEvent>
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
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/default_destination.h"
#include "app/open_filter.h"
#include "app/option_widgets.h"
#include "app/settings_store.h"
#include "app/version_info.h"
#include "app/web_addresses.h"
#include "common/paths.h"
#include "engine/formats/registry.h"
#include "tools/drop_files.h"
#include "tools/fade.h"
#include "tools/form_drag.h"
#include "tools/preview_builder.h"

// The skin pictures are compiled into this static library; their registration has to be called
// for, outside any namespace.
static void InitSkinResources() { Q_INIT_RESOURCE(plorvane); }

namespace plorvane {

namespace {

// Applied once by setFixedSize; paintEvent draws the skin background at the origin without
// scaling.
constexpr int kClientWidth = 828;
constexpr int kClientHeight = 554;
// Shared by every side button; MakeSideButton callers pass only the top edge.
constexpr int kSideLeft = 20;
constexpr int kSideWidth = 137;
constexpr int kSideButtonHeight = 32;

// Parented to `parent`, so Qt deletes the box together with its group panel.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, const QString& caption, bool checked) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(name);
  button->setChecked(checked);
  return button;
}

// A captioned group whose inner panel (named `panelName`) holds the controls.
QWidget* MakeGroup(QWidget* parent, QGridLayout* grid, int row, int column, int columnSpan, const QString& caption,
                   const char* panelName) {
  // Callers lay out their controls on the returned inner panel, not on the group box.
  // CreateIconOptionsPage later finds these panels by their names to make them hint clearers.
  auto* group = new QGroupBox(caption, parent);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->setContentsMargins(6, 2, 6, 4);
  auto* panel = new QWidget(group);
  panel->setObjectName(panelName);
  groupLayout->addWidget(panel);
  // The group fills one row of the page grid and `columnSpan` of its columns.
  grid->addWidget(group, row, column, 1, columnSpan);
  return panel;
}

// Checkable so a QButtonGroup can keep exactly one tab button checked; the dynamic property lets
// the style sheet select these buttons.
QPushButton* MakeTabButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setProperty("tabButton", true);
  button->setCheckable(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// Rich text with word wrap, for captions that use <br> and <b>.
QLabel* MakeRichLabel(QWidget* parent, const QString& html) {
  auto* label = new QLabel(html, parent);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TPlorvaneMainForm::TPlorvaneMainForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("PlorvaneMainForm");
  setAttribute(Qt::WA_TranslucentBackground, false);
  setFixedSize(kClientWidth, kClientHeight);
  // Centred on the desktop until stored settings give the window its place.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // Without mouse tracking, moves over the bare background would reach event() only while a button
  // is held, and the hint box would not empty.
  setMouseTracking(true);
  // Must run before the controls are made: it registers the resources their ":/skin/..." pictures
  // load from, and fills FAspectLinked and ImageList1, which ConnectOptionRules draws at once.
  LoadSkin();

  CreateWindowControls();
  // Runs after CreateWindowControls, because it connects those controls and sets their first
  // enabled states and pictures.
  ConnectOptionRules();

  FormDrag = new TqmxFormDrag(this);
  FormDrag->SetMask(DragmaskPicture);
  FormDrag->DragEnabled = true;

  // Pure black pixels of the mask picture fall outside the window's shape. If the picture failed
  // to load, no mask is set and the window stays rectangular.
  if (!WindowMaskPicture.isNull())
    setMask(QBitmap::fromImage(WindowMaskPicture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)));

  // An empty version gives the title "Plorvane"; a version text of "2.1" gives "Plorvane v2.1".
  // The hidden cxLabel3 keeps the bare text.
  const QString version = QString::fromStdString(ProgramVersionText());
  cxLabel3->setText(version);
  setWindowTitle(version.isEmpty() ? QStringLiteral("Plorvane") : QStringLiteral("Plorvane v") + version);

  ShowPage(tsStartPage);
  // Set before the first show; TSettingsStore::Restore runs later, in showEvent.
  JvDirectoryEdit1->setText(DefaultDestinationDir());
  OpenPictureFilter = QtFileDialogFilter(GraphicFilter(true));
  LastHintText.clear();
  // Each file dropped on the queue list is handed to AddFileToQueue, one name per call.
  DropHandler = new TDropFileHandler(ListView1, [this](QWidget*, const QString& name) { AddFileToQueue(name); });
  for (const std::string& extension : plorvane::SupportedExtensions())
    SupportedExtensions << QString::fromStdString(extension);
  // Sorting is case-insensitive, but removeDuplicates compares case-sensitively, so "png" and
  // "PNG" would both remain.
  SupportedExtensions.sort(Qt::CaseInsensitive);
  SupportedExtensions.removeDuplicates();
}

// The save is tied to an earlier restore, so a window that was never shown never writes settings.
TPlorvaneMainForm::~TPlorvaneMainForm() {
  CurrentBuilder.reset();
  // Values that were read at the first show and not yet saved by a close are saved now.
  if (FSettingsRestored && !FSettingsSaved) TSettingsStore::Save(this);
}

void TPlorvaneMainForm::LoadSkin() {
  InitSkinResources();
  // A picture that fails to load stays null; the constructor and paintEvent both check for that
  // case.
  Image6Picture = QPixmap(":/skin/skin_background.png");
  // Both masks are brought to one 32-bit format, whatever the files' own formats, before they are
  // compared against black.
  DragmaskPicture = QImage(":/skin/drag_mask.png").convertToFormat(QImage::Format_RGB32);
  WindowMaskPicture = QImage(":/skin/skin_mask.png").convertToFormat(QImage::Format_RGB32);
  // Read as a horizontal strip of 24-pixel cells that RefreshCornerImages cuts out by index.
  ImageList1 = QImage(":/skin/corner_images.png");
  FAspectLinked = QPixmap(":/skin/aspect_linked.png");
  FAspectFree = QPixmap(":/skin/aspect_free.png");
  QFile style(":/skin/style.qss");
  // A missing style sheet is skipped silently and leaves the default look.
  if (style.open(QIODevice::ReadOnly)) setStyleSheet(QString::fromUtf8(style.readAll()));
}

// Checkable so HighlightSideButton can mark the button of the current page; its hint shows on
// enter and clears on leave.
QPushButton* TPlorvaneMainForm::MakeSideButton(const char* name, const QString& caption, const QString& hint, int top) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setProperty("sideButton", true);
  button->setCheckable(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(kSideLeft, top, kSideWidth, kSideButtonHeight);
  AddHint(button, hint, THintRule::ClearOnLeave);
  return button;
}

// The tab widget is a plain page stack: its bar is hidden, so pages change only through ShowPage.
void TPlorvaneMainForm::CreateWindowControls() {
  cxPageControl4 = new QTabWidget(this);
  cxPageControl4->setObjectName("cxPageControl4");
  cxPageControl4->setGeometry(191, 76, 407, 381);
  cxPageControl4->tabBar()->hide();
  cxPageControl4->setDocumentMode(true);
  // Each entry names the member pointer to fill, the object name and the tab text. Tab order
  // follows this table, so Processing is index 0, and CreatePlainPage reuses the tab text as a
  // heading.
  const std::pair<QWidget**, std::pair<const char*, const char*>> pages[] = {
      {&tsProcessing, {"tsProcessing", "Processing"}},     {&tsIconAnalyzer, {"tsIconAnalyzer", "Icon Analyzer"}},
      {&tsIconOptions, {"tsIconOptions", "Icon Options"}}, {&tsFileList, {"tsFileList", "File Queue"}},
      {&tsStartPage, {"tsStartPage", "Welcome"}},          {&tsLifeUpdate, {"tsLifeUpdate", "Life Update"}},
      {&tsContactUs, {"tsContactUs", "Contact Us"}},       {&tsSettings, {"tsSettings", "Settings"}},
  };
  for (const auto& [field, names] : pages) {
    *field = new QWidget();
    (*field)->setObjectName(names.first);
    // addTab reparents the page, which was created without a parent, to the tab widget.
    cxPageControl4->addTab(*field, names.second);
  }

  // Tops step by 38 (a 32-pixel button plus a 6-pixel gap): 86, 124, 162, 200. The jump to 318
  // leaves room for the hint box at 253 to 305.
  AdvGlowButton7 = MakeSideButton("AdvGlowButton7", "Icon &Wizard", "Launch the <b>Icon Wizard</b>.", 86);
  AdvGlowButton2 = MakeSideButton("AdvGlowButton2", "&Select Images",
                                  "<b>Select</b> one or more <b>images</b> for conversion.", 124);
  AdvGlowButton3 = MakeSideButton("AdvGlowButton3", "Set&tings",
                                  "Set your output directory and customize the icon <b>Options</b>.", 162);
  AdvGlowButton22 =
      MakeSideButton("AdvGlowButton22", "Convert", "Click here to <b>convert</b> your selected images.", 200);
  // Convert is an action rather than a page, so it is never left checked; the "accent" property
  // styles it apart.
  AdvGlowButton22->setCheckable(false);
  AdvGlowButton22->setProperty("accent", true);
  AdvGlowButton4 =
      MakeSideButton("AdvGlowButton4", "Icon &Viewer", "Icon into the <b>Browser</b>, view your *.ico files..", 318);
  AdvGlowButton5 = MakeSideButton("AdvGlowButton5", "&Updates", "Check for <b>Updates</b>.", 356);
  AdvGlowButton6 =
      MakeSideButton("AdvGlowButton6", "View &Results", "Review <b>Results</b> from last conversion.", 394);
  AdvGlowButton6->hide();

  // The hint box. It is a hint clearer, but eventFilter skips it on Enter and empties it on
  // MouseMove instead.
  HTMLabel1 = new QLabel(this);
  HTMLabel1->setObjectName("HTMLabel1");
  HTMLabel1->setGeometry(24, 253, 129, 52);
  HTMLabel1->setTextFormat(Qt::RichText);
  HTMLabel1->setWordWrap(true);
  HTMLabel1->setAlignment(Qt::AlignCenter);
  HTMLabel1->setMouseTracking(true);
  HTMLabel1->installEventFilter(this);
  FHintClearers << HTMLabel1;

  Image8 = new TClickImage(this);
  Image8->setObjectName("Image8");
  Image8->setPixmap(QPixmap(":/skin/about.png"));
  Image8->setGeometry(26, 496, 30, 30);
  JvLabel2 = new TClickImage(this);
  JvLabel2->setObjectName("JvLabel2");
  JvLabel2->setText("About & Help");
  JvLabel2->setGeometry(62, 496, 96, 30);
  JvPopupMenu1 = new QMenu(this);
  JvPopupMenu1->setObjectName("JvPopupMenu1");
  for (const char* entry : {"Quick Start Guide", "Support", "Brackwater Web Site", "About"})
    JvPopupMenu1->addAction(entry);
  // The picture and the caption both open the same help menu at the cursor position.
  for (TClickImage* opener : {Image8, JvLabel2})
    connect(opener, &TClickImage::Pressed, this, [this] { JvPopupMenu1->popup(QCursor::pos()); });

  // A clickable area over the title. A left click on it is handled in eventFilter and returns to
  // the start page.
  JvPanel7 = new QWidget(this);
  JvPanel7->setObjectName("JvPanel7");
  JvPanel7->setGeometry(18, 8, 262, 52);
  JvPanel7->setCursor(Qt::PointingHandCursor);
  JvPanel7->installEventFilter(this);
  AddHint(JvPanel7, "Back to Main Page", THintRule::ClearOnLeave);

  // Every top button is 26 by 26 at y 20 and differs only in its picture and left edge.
  auto makeTopButton = [this](const char* name, const QString& glyph, int left) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setProperty("topButton", true);
    button->setIcon(QIcon(QPixmap(":/skin/" + glyph + ".png")));
    button->setIconSize(QSize(26, 26));
    button->setGeometry(left, 20, 26, 26);
    button->setCursor(Qt::PointingHandCursor);
    return button;
  };
  JvBitmapButton3 = makeTopButton("JvBitmapButton3", "button_minimize", 756);
  JvBitmapButton1 = makeTopButton("JvBitmapButton1", "button_close", 788);
  JvBitmapButton2 = makeTopButton("JvBitmapButton2", "button_minimize", 724);
  JvBitmapButton2->hide();
  connect(JvBitmapButton3, &QToolButton::clicked, this, [this] { showMinimized(); });
  // close() goes through closeEvent, which may only hide the window while a run is in progress.
  connect(JvBitmapButton1, &QToolButton::clicked, this, &QWidget::close);

  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(250);
  // The timeout calls whatever OnPreviewTimer holds at that moment, so the handler can be replaced
  // or emptied without reconnecting; an empty one makes each 250 ms tick do nothing.
  OnPreviewTimer = [this] { PreviewTimerTick(); };
  connect(Timer2, &QTimer::timeout, this, [this] {
    if (OnPreviewTimer) OnPreviewTimer();
  });
  Timer2->start();

  connect(AdvGlowButton7, &QPushButton::clicked, this, [this] { HighlightSideButton(AdvGlowButton7); });
  // The list view is shown before its page is switched to.
  connect(AdvGlowButton2, &QPushButton::clicked, this, [this] {
    ShowListView();
    ShowPage(tsFileList);
    HighlightSideButton(AdvGlowButton2);
  });
  connect(AdvGlowButton3, &QPushButton::clicked, this, [this] {
    ShowPage(tsIconOptions);
    // Clicked handlers do not run when a box is set from code, so the folders box's enabled state
    // is re-derived from CheckBox8 every time this page opens.
    cxCheckBox12->setEnabled(CheckBox8->isChecked());
    HighlightSideButton(AdvGlowButton3);
  });
  connect(AdvGlowButton22, &QPushButton::clicked, this, [this] { ConvertOrPick(AdvGlowButton22); });
  connect(AdvGlowButton4, &QPushButton::clicked, this, [this] {
    ShowPage(tsIconAnalyzer);
    HighlightSideButton(AdvGlowButton4);
  });
  connect(AdvGlowButton5, &QPushButton::clicked, this, [this] {
    ShowPage(tsLifeUpdate);
    HighlightSideButton(AdvGlowButton5);
  });
  connect(AdvGlowButton6, &QPushButton::clicked, this, [this] {
    ShowPage(tsProcessing);
    HighlightSideButton(AdvGlowButton6);
  });

  // Order matters: CreateSettingsPage puts AdvGlowButton23 and AdvGlowButton24, made by
  // CreateIconOptionsPage, into its button group.
  CreateStartPage();
  CreateFileListPage();
  CreateIconOptionsPage();
  CreateSettingsPage();
  CreateProcessingPage();
  // These three pages get only a heading taken from their tab text.
  for (QWidget* page : {tsIconAnalyzer, tsLifeUpdate, tsContactUs}) CreatePlainPage(page);
}

void TPlorvaneMainForm::CreatePlainPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(16, 12, 16, 12);
  // The heading is looked up through indexOf, so the page must already have been added to the tab
  // widget.
  auto* heading = new QLabel(cxPageControl4->tabText(cxPageControl4->indexOf(page)), page);
  heading->setProperty("heading", true);
  layout->addWidget(heading);
  layout->addStretch(1);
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
  auto* heading = new QLabel("Welcome", tsStartPage);
  heading->setProperty("heading", true);
  intro->addWidget(heading);
  intro->addWidget(MakeRichLabel(tsStartPage,
                                 "Get started in 3 easy steps:<br>   1. \"Select Images\", <br>   2. "
                                 "customize \"Settings\", <br>   3. Hit \"Convert\"."));
  intro->addStretch(1);
  top->addLayout(intro, 1);
  layout->addLayout(top);

  // `button` is a reference to the member pointer, so each call stores its new button in that
  // field. Rows are appended to the page layout in call order.
  auto pictureRow = [&](QToolButton*& button, const char* name, const QString& glyph, const QString& text) {
    auto* frame = new QWidget(tsStartPage);
    frame->setProperty("startCard", true);
    // A plain QWidget paints its style-sheet background only with this attribute set.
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
  pictureRow(AdvGlowButton14, "AdvGlowButton14", "button_wizard",
             "Open Icon Wizard: <br>If you are new to <b>Plorvane</b>, try the easy to use <b>IconWizard</b> View.");
  pictureRow(AdvGlowButton15, "AdvGlowButton15", "button_web",
             "Visit the Brackwater Labs Website to learn more about other products and releases.");
  AddHint(AdvGlowButton14, "Launch the <b>Icon Wizard</b>.", THintRule::ClearOnLeave);
  AddHint(AdvGlowButton15, "Visit the Brackwater Website.", THintRule::ClearOnLeave);
  // Opens the product list address in the system's default browser.
  connect(AdvGlowButton15, &QToolButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kProductListAddress))); });
  layout->addStretch(1);

  // Kept hidden; it only carries the version text set in the constructor.
  cxLabel3 = new QLabel(tsStartPage);
  cxLabel3->setObjectName("cxLabel3");
  cxLabel3->hide();
}

void TPlorvaneMainForm::CreateIconOptionsPage() {
  auto* page = tsIconOptions;
  // Grid rows: 0 holds the tab buttons, 1 resolution and transparency side by side, 2 colour
  // depth, 3 destination, and 4 takes the spare height.
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(8, 8, 8, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);

  auto* tabs = new QHBoxLayout();
  tabs->setSpacing(4);
  AdvGlowButton23 = MakeTabButton(page, "AdvGlowButton23", "Icon Options");
  AdvGlowButton24 = MakeTabButton(page, "AdvGlowButton24", "Program Options");
  AdvGlowButton23->setChecked(true);
  tabs->addWidget(AdvGlowButton23);
  tabs->addWidget(AdvGlowButton24);
  tabs->addStretch(1);
  grid->addLayout(tabs, 0, 0, 1, 2);

  // Resolution.
  QWidget* resolution = MakeGroup(page, grid, 1, 0, 1, "Resolution", "JvPanel1");
  auto* res = new QGridLayout(resolution);
  res->setContentsMargins(0, 0, 0, 0);
  res->setHorizontalSpacing(4);
  res->setVerticalSpacing(2);
  CheckBox1 = MakeCheckBox(resolution, "CheckBox1", "As Is", false);
  CheckBox2 = MakeCheckBox(resolution, "CheckBox2", "16x16", true);
  CheckBox3 = MakeCheckBox(resolution, "CheckBox3", "24x24", true);
  CheckBox4 = MakeCheckBox(resolution, "CheckBox4", "32x32", true);
  CheckBox5 = MakeCheckBox(resolution, "CheckBox5", "48x48", true);
  CheckBox6 = MakeCheckBox(resolution, "CheckBox6", "64x64", true);
  cxCheckBox10 = MakeCheckBox(resolution, "cxCheckBox10", "128x128", true);
  cxCheckBox11 = MakeCheckBox(resolution, "cxCheckBox11", "256x256", true);
  CheckBox7 = MakeCheckBox(resolution, "CheckBox7", "Custom", false);
  const QCheckBox* sizeOrder[] = {CheckBox1, CheckBox2,    CheckBox3,    CheckBox4, CheckBox5,
                                  CheckBox6, cxCheckBox10, cxCheckBox11, CheckBox7};
  // Nine boxes fill three columns as row i/3 and column i%3. For example, i = 7 (256x256) lands in
  // row 2, column 1. The custom size controls go in row 3 below.
  for (int i = 0; i < 9; ++i) res->addWidget(const_cast<QCheckBox*>(sizeOrder[i]), i / 3, i % 3);

  auto* custom = new QGridLayout();
  custom->setHorizontalSpacing(6);
  custom->setVerticalSpacing(2);
  Label1 = new QLabel("Width ", resolution);
  Label1->setObjectName("Label1");
  Label2 = new QLabel("Height", resolution);
  Label2->setObjectName("Label2");
  auto makeSpin = [resolution](const char* name) {
    auto* spin = new QSpinBox(resolution);
    spin->setObjectName(name);
    // Any typed number is taken; the change handler clamps it to 0..255.
    spin->setRange(-9999, 9999);
    // Both spinners start equal, matching the linked state of JvImage1.
    spin->setValue(64);
    spin->setFixedWidth(64);
    return spin;
  };
  JvSpinEdit1 = makeSpin("JvSpinEdit1");
  JvSpinEdit2 = makeSpin("JvSpinEdit2");
  JvImage1 = new TClickImage(resolution);
  JvImage1->setObjectName("JvImage1");
  // Tag 0 means width and height are linked: SpinChanged copies values across, and
  // UpdateAspectPicture shows the linked picture.
  JvImage1->setProperty("Tag", 0);
  JvImage1->setFixedSize(18, 40);
  custom->addWidget(Label1, 0, 0);
  custom->addWidget(JvSpinEdit1, 0, 1);
  custom->addWidget(Label2, 1, 0);
  custom->addWidget(JvSpinEdit2, 1, 1);
  custom->addWidget(JvImage1, 0, 2, 2, 1, Qt::AlignVCenter);
  custom->setColumnStretch(3, 1);
  res->addLayout(custom, 3, 0, 1, 3);

  auto* filterRow = new QHBoxLayout();
  Label13 = new QLabel("Resampling Filter:", resolution);
  Label13->setObjectName("Label13");
  cxComboBox1 = new QComboBox(resolution);
  cxComboBox1->setObjectName("cxComboBox1");
  cxComboBox1->addItems({"Box", "Triangle", "Hermite", "Bell", "Spline", "Lanczos3", "Mitchell", "None"});
  // ResamplingFilter casts indices 0 to 6 straight to TStretchFilter, so this item order is tied
  // to that enum. Index 5, Lanczos3, is the default, and index 7, None, falls to sfNONE.
  cxComboBox1->setCurrentIndex(5);
  filterRow->addWidget(Label13);
  filterRow->addWidget(cxComboBox1, 1);
  res->addLayout(filterRow, 4, 0, 1, 3);
  CheckBox10 = MakeCheckBox(resolution, "CheckBox10", "Shrink to fit", true);
  CheckBox11 = MakeCheckBox(resolution, "CheckBox11", "Zoom to fit", true);
  res->addWidget(CheckBox10, 5, 0, 1, 2);
  res->addWidget(CheckBox11, 5, 2);

  // Transparency.
  QWidget* transparency = MakeGroup(page, grid, 1, 1, 1, "Transparency", "JvPanel2");
  auto* tr = new QGridLayout(transparency);
  tr->setContentsMargins(0, 0, 0, 0);
  tr->setVerticalSpacing(2);
  RadioButton3 = MakeRadioButton(transparency, "RadioButton3", "As Is", false);
  RadioButton4 = MakeRadioButton(transparency, "RadioButton4", "Fixed Color", false);
  RadioButton5 = MakeRadioButton(transparency, "RadioButton5", "by Pixel", true);
  JvOfficeColorButton1 = new TColorButton(transparency);
  JvOfficeColorButton1->setObjectName("JvOfficeColorButton1");
  tr->addWidget(RadioButton3, 0, 0, 1, 2);
  tr->addWidget(RadioButton4, 1, 0);
  tr->addWidget(JvOfficeColorButton1, 1, 1, Qt::AlignLeft);
  tr->addWidget(RadioButton5, 2, 0, 1, 2);
  Panel1 = new QWidget(transparency);
  Panel1->setObjectName("Panel1");
  // Tag holds the chosen corner, 1 to 4, read by GetTransparency and RefreshCornerImages; it
  // starts at 1, the left top pixel.
  Panel1->setProperty("Tag", 1);
  Panel1->setFixedSize(56, 56);
  Panel1->installEventFilter(this);
  auto* corners = new QGridLayout(Panel1);
  corners->setContentsMargins(2, 2, 2, 2);
  corners->setSpacing(4);
  const char* cornerNames[] = {"Left Top Pixel", "Right Top Pixel", "Left Bottom Pixel", "Right Bottom Pixel"};
  TClickImage** cornerFields[] = {&Image1, &Image2, &Image3, &Image4};
  // Corner k is placed at row (k-1)/2 and column (k-1)%2; for example, k = 3 is row 1, column 0,
  // the left bottom. A press selects the by-pixel mode, and the release records the corner.
  for (int k = 1; k <= 4; ++k) {
    auto* image = new TClickImage(Panel1);
    image->setObjectName(QStringLiteral("Image%1").arg(k));
    image->setProperty("Tag", k);
    image->setFixedSize(24, 24);
    corners->addWidget(image, (k - 1) / 2, (k - 1) % 2);
    AddHint(
        image,
        QStringLiteral("Transparency color will be automatically picked from the <b>%1</b>.").arg(cornerNames[k - 1]),
        THintRule::SetOnMove);
    connect(image, &TClickImage::Pressed, this, [this] { RadioButton5->setChecked(true); });
    connect(image, &TClickImage::Released, this, [this, k] { CornerReleased(k); });
    *cornerFields[k - 1] = image;
  }
  tr->addWidget(Panel1, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  // The extra row and column stretch keep the radio rows and the corner panel packed at the top
  // left.
  tr->setRowStretch(4, 1);
  tr->setColumnStretch(1, 1);

  // Color depth.
  QWidget* depth = MakeGroup(page, grid, 2, 0, 2, "Color Depth", "JvPanel3");
  auto* dp = new QGridLayout(depth);
  dp->setContentsMargins(0, 0, 0, 0);
  dp->setHorizontalSpacing(4);
  dp->setVerticalSpacing(2);
  cxCheckBox1 = MakeCheckBox(depth, "cxCheckBox1", "As Is", false);
  cxCheckBox2 = MakeCheckBox(depth, "cxCheckBox2", "Monochrome (1bit)", false);
  cxCheckBox7 = MakeCheckBox(depth, "cxCheckBox7", "16 colors (4 bit)", false);
  cxCheckBox8 = MakeCheckBox(depth, "cxCheckBox8", "Grayscale (8 bit)", false);
  cxCheckBox3 = MakeCheckBox(depth, "cxCheckBox3", "256 colors (8 bit)", false);
  cxCheckBox5 = MakeCheckBox(depth, "cxCheckBox5", "True Color (24 bit)", false);
  cxCheckBox6 = MakeCheckBox(depth, "cxCheckBox6", "True Color (32 bit)", true);
  const QCheckBox* depthOrder[] = {cxCheckBox1, cxCheckBox2, cxCheckBox7, cxCheckBox8,
                                   cxCheckBox3, cxCheckBox5, cxCheckBox6};
  // Seven boxes in three columns fill rows 0 and 1, and the 32-bit box sits alone at row 2, column
  // 0.
  for (int i = 0; i < 7; ++i) dp->addWidget(const_cast<QCheckBox*>(depthOrder[i]), i / 3, i % 3);

  // Destination.
  QWidget* destination = MakeGroup(page, grid, 3, 0, 2, "Destination Directory", "JvPanel4");
  auto* ds = new QGridLayout(destination);
  ds->setContentsMargins(0, 0, 0, 0);
  ds->setVerticalSpacing(2);
  // RadioButton1 makes GetDestinationDir return an empty path; RadioButton2 uses the directory
  // edit.
  RadioButton1 = MakeRadioButton(destination, "RadioButton1", "Orginal File Folder", false);
  RadioButton2 = MakeRadioButton(destination, "RadioButton2", "Select Destination Directory", true);
  JvDirectoryEdit1 = new TDirectoryEdit(destination);
  JvDirectoryEdit1->setObjectName("JvDirectoryEdit1");
  cxCheckBox4 = MakeCheckBox(destination, "cxCheckBox4", "Output all resolutions / colors to one ico file", true);
  CheckBox8 = MakeCheckBox(destination, "CheckBox8", "Separate ico files for each resolution / color", false);
  cxCheckBox12 = MakeCheckBox(destination, "cxCheckBox12", "Create separate Folders", false);
  // Starts disabled; OneFileClicked and SeparateFilesClicked enable it only while CheckBox8 is
  // checked.
  cxCheckBox12->setEnabled(false);
  CheckBox9 = MakeCheckBox(destination, "CheckBox9", "Overwrite existing Files", true);
  ds->addWidget(RadioButton1, 0, 0);
  ds->addWidget(RadioButton2, 0, 1);
  ds->addWidget(JvDirectoryEdit1, 1, 0, 1, 2);
  ds->addWidget(cxCheckBox4, 2, 0, 1, 2);
  ds->addWidget(CheckBox8, 3, 0, 1, 2);
  ds->addWidget(cxCheckBox12, 4, 0);
  ds->addWidget(CheckBox9, 4, 1);
  grid->setRowStretch(4, 1);
  // The two option columns share spare width three to two.
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);

  const std::pair<QWidget*, const char*> hints[] = {
      {JvImage1, "Preserve Aspect Ratio."},
      {cxComboBox1, "Select a Filter. Open Help or the Wizard to see details for each Filter."},
      {CheckBox10, "If appropriate, the Image will be shrinked to fit the selected Icon Resolution."},
      {CheckBox11, "If appropriate, the Image will be enlarged to fit the Icon Resolution."},
      {RadioButton3, "<b>Transparency</b> color will be taken from <b>Source Image</b>."},
      {RadioButton4, "<b>Choose a color</b> as Transparency."},
      {JvOfficeColorButton1, "<b>Choose a color</b> as Transparency."},
      {RadioButton5, "<b>Transparency</b> color will be automatically picked by selected <b>Pixel</b>."},
      {RadioButton1, "New Files will be placed in the source Folders."},
      {RadioButton2, "New Files will be placed in a specified directory."},
      {JvDirectoryEdit1, "Choose your <b>Destination Directory</b>."},
      {cxCheckBox4, "All Resolutions/Colors of your Icon will be saved to one *.ICO File."},
      {CheckBox8, "All Icons will be saved as separate *.ICO Files"},
      {cxCheckBox12, "Each Icon group will be saved in a seperate folder"},
      {CheckBox9, "Do you wish to overwrite existing Files with the same name?"},
  };
  // Each of these hints appears on enter and clears on leave.
  for (const auto& [control, hint] : hints) AddHint(control, hint, THintRule::ClearOnLeave);
  // The tab buttons' hints are set on mouse move and are not cleared on leave.
  AddHint(AdvGlowButton23, "Resolution, transparency, color depth and destination of your <b>Icons</b>.",
          THintRule::SetOnMove);
  AddHint(AdvGlowButton24, "Interface language and automatic <b>Updates</b>.", THintRule::SetOnMove);
  for (const char* panel : {"JvPanel1", "JvPanel2", "JvPanel3", "JvPanel4"}) {
    // These names were given in MakeGroup. Entering a panel's bare area, outside its controls,
    // empties the hint box.
    QWidget* inner = page->findChild<QWidget*>(panel);
    inner->installEventFilter(this);
    FHintClearers << inner;
  }
}

void TPlorvaneMainForm::CreateSettingsPage() {
  auto* page = tsSettings;
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(10, 8, 10, 8);
  grid->setVerticalSpacing(4);
  auto* tabs = new QHBoxLayout();
  tabs->setSpacing(4);
  AdvGlowButton20 = MakeTabButton(page, "AdvGlowButton20", "Icon Options");
  AdvGlowButton21 = MakeTabButton(page, "AdvGlowButton21", "Program Options");
  // This page's twin of the Program Options tab starts checked, matching the page the pair leads
  // to.
  AdvGlowButton21->setChecked(true);
  tabs->addWidget(AdvGlowButton20);
  tabs->addWidget(AdvGlowButton21);
  tabs->addStretch(1);
  grid->addLayout(tabs, 0, 0);

  // The panel is a hint clearer, like the icon option panels.
  QWidget* panel = MakeGroup(page, grid, 1, 0, 1, "Application Settings", "JvPanel5");
  panel->installEventFilter(this);
  FHintClearers << panel;
  auto* form = new QGridLayout(panel);
  form->setContentsMargins(0, 4, 0, 4);
  form->setVerticalSpacing(8);
  form->addWidget(new QLabel("Interface Language", panel), 0, 0);
  LangCombo = new QComboBox(panel);
  LangCombo->setObjectName("LangCombo");
  LangCombo->addItem("English");
  form->addWidget(LangCombo, 0, 1);
  cxCheckBox9 = MakeCheckBox(panel, "cxCheckBox9", "Automatically check for Updates.", false);
  form->addWidget(cxCheckBox9, 1, 0, 1, 2);
  form->setColumnStretch(1, 1);
  AddHint(cxCheckBox9, "The Application will automatically check for Updates on launch.", THintRule::ClearOnLeave);
  AddHint(AdvGlowButton20, "Resolution, transparency, color depth and destination of your <b>Icons</b>.",
          THintRule::SetOnMove);
  AddHint(AdvGlowButton21, "Interface language and automatic <b>Updates</b>.", THintRule::SetOnMove);
  grid->setRowStretch(2, 1);

  // The four tab-like buttons form one radio group.
  auto* group = new QButtonGroup(this);
  // A QButtonGroup is exclusive by default, so checking any of these four unchecks the other three
  // across both pages.
  for (QPushButton* button : {AdvGlowButton23, AdvGlowButton24, AdvGlowButton20, AdvGlowButton21})
    group->addButton(button);
  // Switching pages also checks the twin tab button on the page now shown, so that page's own tab
  // reads as selected.
  connect(AdvGlowButton24, &QPushButton::clicked, this, [this] {
    ShowPage(tsSettings);
    AdvGlowButton21->setChecked(true);
  });
  connect(AdvGlowButton20, &QPushButton::clicked, this, [this] {
    ShowPage(tsIconOptions);
    AdvGlowButton23->setChecked(true);
    HighlightSideButton(nullptr);
  });
}

// A control holds one hint; a later call replaces it. The tooltip is emptied so the text appears
// only in the hint box. SetOnMove hints need mouse tracking so moves arrive without a button held.
void TPlorvaneMainForm::AddHint(QWidget* control, const QString& text, THintRule rule) {
  FHints.insert(control, THint{text, rule});
  control->setToolTip(QString());
  if (rule == THintRule::SetOnMove) control->setMouseTracking(true);
  control->installEventFilter(this);
}

void TPlorvaneMainForm::ConnectOptionRules() {
  // Only user clicks trigger these rules; setChecked from code does not emit clicked.
  connect(cxCheckBox4, &QCheckBox::clicked, this, &TPlorvaneMainForm::OneFileClicked);
  connect(CheckBox8, &QCheckBox::clicked, this, &TPlorvaneMainForm::SeparateFilesClicked);
  connect(CheckBox7, &QCheckBox::clicked, this, &TPlorvaneMainForm::CustomSizeClicked);
  // Each lambda passes the spinner that changed first and its partner second.
  connect(JvSpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinChanged(JvSpinEdit1, JvSpinEdit2); });
  connect(JvSpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinChanged(JvSpinEdit2, JvSpinEdit1); });
  connect(JvImage1, &TClickImage::Released, this, &TPlorvaneMainForm::AspectPictureClicked);
  // These calls draw the aspect and corner pictures and set the custom size controls' enabled
  // state to match the defaults.
  UpdateAspectPicture();
  CustomSizeClicked();
  RefreshCornerImages();
}

void TPlorvaneMainForm::ShowPage(QWidget* page) { cxPageControl4->setCurrentWidget(page); }

void TPlorvaneMainForm::ShowHintText(const QString& text) {
  // Repeated identical texts are skipped, so steady mouse moves do not reset the label each time.
  if (text == LastHintText) return;
  LastHintText = text;
  HTMLabel1->setText(text.isEmpty() ? QString()
                                    : QStringLiteral("<P align=\"center\">") + text + QStringLiteral("</P>"));
}

// Checks only the given button and unchecks the rest; nullptr unchecks them all. Convert is not in
// the list because it is not checkable.
void TPlorvaneMainForm::HighlightSideButton(QAbstractButton* button) {
  for (QAbstractButton* candidate :
       std::initializer_list<QAbstractButton*>{AdvGlowButton2, AdvGlowButton3, AdvGlowButton4, AdvGlowButton5,
                                               AdvGlowButton6, AdvGlowButton7, AdvGlowButton1, AdvGlowButton8})
    candidate->setChecked(candidate == button);
}

bool TPlorvaneMainForm::ShrinkToFit() const { return CheckBox10->isChecked(); }

bool TPlorvaneMainForm::ZoomToFit() const { return CheckBox11->isChecked(); }

TStretchFilter TPlorvaneMainForm::ResamplingFilter() const {
  const int index = cxComboBox1->currentIndex();
  // No selection (-1) and index 7 both give sfNONE.
  if (index < 0 || index > 6) return sfNONE;
  return static_cast<TStretchFilter>(index);
}

QPixmap TPlorvaneMainForm::Logo() const { return Image5->pixmap(); }

// Order: "As Is" as {-1, -1}, then the fixed sizes from largest to smallest, then the custom size.
// For example, 16 and 48 checked give {48,48}, {16,16}. If nothing is checked, the result is a
// single 64x64.
TSizeArray TPlorvaneMainForm::CollectSizes() const {
  TSizeArray sizes;
  if (CheckBox1->isChecked()) sizes.push_back({-1, -1});
  const std::pair<const QCheckBox*, int> fixed[] = {{cxCheckBox11, 256}, {cxCheckBox10, 128}, {CheckBox6, 64},
                                                    {CheckBox5, 48},     {CheckBox4, 32},     {CheckBox3, 24},
                                                    {CheckBox2, 16}};
  for (const auto& [box, side] : fixed) {
    if (box->isChecked()) sizes.push_back({side, side});
  }
  if (CheckBox7->isChecked()) sizes.push_back({JvSpinEdit1->value(), JvSpinEdit2->value()});
  if (sizes.empty()) sizes.push_back({64, 64});
  return sizes;
}

// Each checked box sets its depth's bit. Unlike CollectSizes, there is no fallback: no checked box
// gives 0.
TDstPixels TPlorvaneMainForm::CollectDepths() const {
  TDstPixels depths = 0;
  const std::pair<const QCheckBox*, TDstPixel> boxes[] = {
      {cxCheckBox1, dpAsItIs}, {cxCheckBox2, dp1bit},  {cxCheckBox7, dp4bit}, {cxCheckBox8, dpGray},
      {cxCheckBox3, dp8bit},   {cxCheckBox5, dp24bit}, {cxCheckBox6, dp32bit}};
  for (const auto& [box, depth] : boxes) {
    if (box->isChecked()) depths |= DepthBit(depth);
  }
  return depths;
}

// With no radio checked, Mode and Color stay 0. By pixel maps Tag 1 to 4 onto consecutive modes
// from trLeftTop, so Tag 3 gives trLeftTop + 2; a Tag outside 1 to 4 leaves Mode 0.
TTransparency TPlorvaneMainForm::GetTransparency() const {
  TTransparency result;
  result.Mode = 0;
  result.Color = 0;
  if (RadioButton3->isChecked()) {
    result.Mode = trAsIs;
  } else if (RadioButton4->isChecked()) {
    result.Mode = trFixedColor;
    result.Color = JvOfficeColorButton1->Color();
  } else if (RadioButton5->isChecked()) {
    const int tag = Panel1->property("Tag").toInt();
    if (tag >= 1 && tag <= 4) result.Mode = static_cast<uint8_t>(trLeftTop + tag - 1);
  }
  return result;
}

std::string TPlorvaneMainForm::GetDestinationDir() const {
  // An empty result stands for the source file's own folder; otherwise a trailing delimiter is
  // added to the typed directory.
  if (RadioButton1->isChecked()) return std::string();
  return IncludeTrailingPathDelimiter(JvDirectoryEdit1->text().toStdString());
}

void TPlorvaneMainForm::EnsureOutputChoice() {
  // Guarantees at least one output choice, falling back to one .ico file.
  if (!cxCheckBox4->isChecked() && !CheckBox8->isChecked()) cxCheckBox4->setChecked(true);
}

// The two output boxes are kept opposite. For example, unchecking one-file checks separate files
// and enables the folders box.
void TPlorvaneMainForm::OneFileClicked() {
  CheckBox8->setChecked(!cxCheckBox4->isChecked());
  cxCheckBox12->setEnabled(CheckBox8->isChecked());
}

void TPlorvaneMainForm::SeparateFilesClicked() {
  cxCheckBox4->setChecked(!CheckBox8->isChecked());
  cxCheckBox12->setEnabled(CheckBox8->isChecked());
}

void TPlorvaneMainForm::CustomSizeClicked() {
  const bool custom = CheckBox7->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label2, JvImage1, JvSpinEdit1, JvSpinEdit2})
    control->setEnabled(custom);
}

// Clamping calls setValue, which emits valueChanged again, so the handler re-enters with the
// clamped value and links from there. Typing 300 becomes 255; when linked, the partner is then set
// to 255, and its own call stops because the values already match.
void TPlorvaneMainForm::SpinChanged(QSpinBox* changed, QSpinBox* other) {
  const int value = changed->value();
  if (value > 255) {
    changed->setValue(255);  // re-enters with the clamped value
    return;
  }
  if (value < 0) {
    changed->setValue(0);
    return;
  }
  if (JvImage1->property("Tag").toInt() == 0 && other->value() != value) other->setValue(value);
}

// `nowPreserved` reads the Tag before the toggle. A nonzero Tag (free) becomes 0 (linked), and the
// height is then made equal to the width; for example, 64 by 32 becomes 64 by 64.
void TPlorvaneMainForm::AspectPictureClicked() {
  const bool nowPreserved = JvImage1->property("Tag").toInt() != 0;
  JvImage1->setProperty("Tag", nowPreserved ? 0 : 1);
  UpdateAspectPicture();
  if (nowPreserved && JvSpinEdit1->value() != JvSpinEdit2->value()) JvSpinEdit2->setValue(JvSpinEdit1->value());
}

void TPlorvaneMainForm::UpdateAspectPicture() {
  JvImage1->setPixmap(JvImage1->property("Tag").toInt() == 0 ? FAspectLinked : FAspectFree);
}

void TPlorvaneMainForm::CornerReleased(int corner) {
  // Stores the corner before redrawing, since RefreshCornerImages reads the choice back from this
  // Tag.
  Panel1->setProperty("Tag", corner);
  RefreshCornerImages();
}

void TPlorvaneMainForm::RefreshCornerImages() {
  const int chosen = Panel1->property("Tag").toInt();
  TClickImage* images[] = {Image1, Image2, Image3, Image4};
  for (int k = 1; k <= 4; ++k) {
    // The strip holds a pair of cells per corner: chosen at 2(k-1), unchosen at 2(k-1)+1. With
    // corner 2 chosen, k = 2 takes cell 2 (x 48), and k = 1 takes cell 1 (x 24).
    const int index = 2 * (k - 1) + (k == chosen ? 0 : 1);
    images[k - 1]->setPixmap(QPixmap::fromImage(ImageList1.copy(24 * index, 0, 24, 24)));
    images[k - 1]->setProperty("ImageIndex", index);
    // repaint draws at once rather than waiting for the event loop.
    images[k - 1]->repaint();
  }
}

void TPlorvaneMainForm::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // A failed background load paints plain white instead.
  if (Image6Picture.isNull())
    painter.fillRect(rect(), Qt::white);
  else
    painter.drawPixmap(0, 0, Image6Picture);
}

void TPlorvaneMainForm::showEvent(QShowEvent* event) {
  // Restores only at the first show, so later hides and shows keep the user's current choices.
  if (!FSettingsRestored) {
    FSettingsRestored = true;
    TSettingsStore::Restore(this);
    // Redraws the aspect picture from JvImage1's Tag as it stands after the restore.
    UpdateAspectPicture();
  }
  QWidget::showEvent(event);
}

void TPlorvaneMainForm::closeEvent(QCloseEvent* event) {
  // Closing during a run hides the window; the run finishes and then closes it for good.
  if (FRunInProgress) {
    FCloseAfterRun = true;
    hide();
    event->ignore();
    return;
  }
  // A hidden window, such as one closed after a run, closes without the fade.
  if (isVisible()) FadeOutForm(this, 500);
  if (FSettingsRestored) {
    TSettingsStore::Save(this);
    FSettingsSaved = true;
  }
  event->accept();
}

bool TPlorvaneMainForm::event(QEvent* event) {
  // Activation happens repeatedly, but FormActivate acts only the first time.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  // Entering the bare window background, or moving over it, empties the hint box; moves that
  // children passed on to the window do not.
  if (event->type() == QEvent::Enter) ShowHintText(QString());
  // Moves are checked against childAt so that only moves over the bare background clear the hint.
  if (event->type() == QEvent::MouseMove && childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr)
    ShowHintText(QString());
  return QWidget::event(event);
}

void TPlorvaneMainForm::FormActivate() {
  if (!FirstActivation) return;
  FirstActivation = false;
  RefreshCornerImages();
  // Brings the spinners back in line when they are linked but differ, as they can after settings
  // are restored.
  if (JvImage1->property("Tag").toInt() == 0 && JvSpinEdit1->value() != JvSpinEdit2->value())
    JvSpinEdit2->setValue(JvSpinEdit1->value());
  CustomSizeClicked();
  SetPreviewVisible(true);
}

// A single filter serves every hinted control, the queue's Delete key, the title area and the
// corner panel.
bool TPlorvaneMainForm::eventFilter(QObject* watched, QEvent* event) {
  const auto hint = FHints.constFind(watched);
  switch (event->type()) {
    case QEvent::Enter:
      if (hint != FHints.constEnd() && hint->Rule == THintRule::ClearOnLeave) ShowHintText(hint->Text);
      // Entering a clearer panel empties the hint; the hint box is excluded here so that entering
      // it does not wipe the text.
      if (FHintClearers.contains(watched) && watched != HTMLabel1) ShowHintText(QString());
      break;
    case QEvent::MouseMove:
      if (hint != FHints.constEnd() && hint->Rule == THintRule::SetOnMove) ShowHintText(hint->Text);
      if (watched == HTMLabel1) ShowHintText(QString());
      break;
    case QEvent::Leave:
      if (hint != FHints.constEnd() && hint->Rule == THintRule::ClearOnLeave) ShowHintText(QString());
      break;
    case QEvent::KeyRelease:
      if (watched == ListView1 && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) RemoveSelectedFiles();
      break;
    case QEvent::MouseButtonPress:
      if (watched == JvPanel7 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ShowPage(tsStartPage);
        HighlightSideButton(nullptr);
        // The title click is consumed, so it goes no further.
        return true;
      }
      // Any press on the corner panel selects the by-pixel mode, even between the corner pictures.
      if (watched == Panel1) RadioButton5->setChecked(true);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plorvane
