// The "Icon Options" page: sizes, depths, transparency, output files and resampling, with the rules
// that tie its controls together and the readers that turn them into converter settings.
#include "app/pages/icon_options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/language/retranslation.h"
#include "app/main/hint_box.h"
#include "app/settings/default_destination.h"
#include "app/widgets/option_widgets.h"
#include "common/paths.h"

namespace plorvane {

namespace {

// Translation context handed to every text, label and hint helper below, so each text of this page
// is looked up under the class's context.
const char* const kContext = "plorvane::TIconOptionsPage";

}  // namespace

// Builds the four groups, then the hints, and calls ConnectRules last, because the rules set up
// the first enabled states and pictures and need every control to exist. The hint box is held by
// reference, so it must outlive the page.
TIconOptionsPage::TIconOptionsPage(THintBox& hints, QWidget* parent) : QWidget(parent), FHints(hints) {
  setObjectName("tsIconOptions");
  // The corner strip is cut into 24 x 24 tiles by RefreshCornerImages, which uses tile indexes 0
  // to 7, so the strip needs at least 8 tiles side by side.
  FCornerPictures = QImage(":/skin/corner_images.png");
  FAspectLinked = QPixmap(":/skin/aspect_linked.png");
  FAspectFree = QPixmap(":/skin/aspect_free.png");

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 8, 2, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);

  auto* tabs = new QHBoxLayout();
  tabs->setSpacing(4);
  iconOptionsTab = MakeTabButton(this, kContext, "AdvGlowButton23", QT_TR_NOOP("Icon Options"));
  programOptionsTab = MakeTabButton(this, kContext, "AdvGlowButton24", QT_TR_NOOP("Program Options"));
  // This page is the one on show, so its own tab starts pressed.
  iconOptionsTab->setChecked(true);
  tabs->addWidget(iconOptionsTab);
  tabs->addWidget(programOptionsTab);
  tabs->addStretch(1);
  grid->addLayout(tabs, 0, 0, 1, 2);

  // MakeGroup returns the inner widget that each Create method fills; the margin loop below
  // reaches the group's frame through that widget's parent.
  QWidget* resolution = MakeGroup(this, kContext, grid, 1, 0, 1, QT_TR_NOOP("Resolution"), "JvPanel1");
  CreateResolution(resolution);
  QWidget* transparency = MakeGroup(this, kContext, grid, 1, 1, 1, QT_TR_NOOP("Transparency"), "JvPanel2");
  CreateTransparency(transparency);
  QWidget* depth = MakeGroup(this, kContext, grid, 2, 0, 2, QT_TR_NOOP("Color Depth"), "JvPanel3");
  CreateDepths(depth);
  QWidget* destination = MakeGroup(this, kContext, grid, 3, 0, 2, QT_TR_NOOP("Destination Directory"), "JvPanel4");
  // Three columns of colour depths, and two long check boxes side by side below the destination,
  // need the page's whole width in German and French.
  for (QWidget* wide : {depth, destination}) wide->parentWidget()->layout()->setContentsMargins(3, 2, 3, 4);
  CreateDestination(destination);
  // The empty row 4 takes any extra height, so the groups stay packed at the top.
  grid->setRowStretch(4, 1);
  // The transparency panel keeps the width its controls ask for; the sizes take the rest.
  grid->setColumnStretch(0, 1);

  CreateHints();
  for (QWidget* inner : {resolution, transparency, depth, destination}) FHints.AddClearer(inner);
  // A click on the "Program Options" tab is passed on as this page's signal; the page does not
  // switch pages itself.
  connect(programOptionsTab, &QPushButton::clicked, this, &TIconOptionsPage::ProgramOptionsRequested);
  ConnectRules();
}

void TIconOptionsPage::CreateResolution(QWidget* panel) {
  auto* res = new QGridLayout(panel);
  res->setContentsMargins(0, 0, 0, 0);
  res->setHorizontalSpacing(4);
  res->setVerticalSpacing(2);
  // By default every fixed size from 16x16 to 256x256 is checked, while "As Is" and "Custom" are
  // not.
  sizeAsIsCheck = MakeCheckBox(panel, kContext, "CheckBox1", QT_TR_NOOP("As Is"), false);
  size16Check = MakeCheckBox(panel, kContext, "CheckBox2", QT_TR_NOOP("16x16"), true);
  size24Check = MakeCheckBox(panel, kContext, "CheckBox3", QT_TR_NOOP("24x24"), true);
  size32Check = MakeCheckBox(panel, kContext, "CheckBox4", QT_TR_NOOP("32x32"), true);
  size48Check = MakeCheckBox(panel, kContext, "CheckBox5", QT_TR_NOOP("48x48"), true);
  size64Check = MakeCheckBox(panel, kContext, "CheckBox6", QT_TR_NOOP("64x64"), true);
  size128Check = MakeCheckBox(panel, kContext, "cxCheckBox10", QT_TR_NOOP("128x128"), true);
  size256Check = MakeCheckBox(panel, kContext, "cxCheckBox11", QT_TR_NOOP("256x256"), true);
  customSizeCheck = MakeCheckBox(panel, kContext, "CheckBox7", QT_TR_NOOP("Custom"), false);
  QCheckBox* const sizeOrder[] = {sizeAsIsCheck, size16Check,  size24Check,  size32Check,    size48Check,
                                  size64Check,   size128Check, size256Check, customSizeCheck};
  // Three boxes per row in the order of the array: for example i = 4 (48x48) lands in row 1,
  // column 1, and i = 8 ("Custom") in row 2, column 2, so the custom fields start at row 3.
  for (int i = 0; i < 9; ++i) res->addWidget(sizeOrder[i], i / 3, i % 3);

  auto* custom = new QGridLayout();
  custom->setHorizontalSpacing(6);
  custom->setVerticalSpacing(2);
  customWidthLabel = new QLabel(panel);
  BindText(customWidthLabel, "text", kContext, QT_TR_NOOP("Width "));
  customWidthLabel->setObjectName("Label1");
  customHeightLabel = new QLabel(panel);
  BindText(customHeightLabel, "text", kContext, QT_TR_NOOP("Height"));
  customHeightLabel->setObjectName("Label2");
  // Both spins start at the same value, 64, so they agree with the linked aspect state that the
  // image starts in.
  auto makeSpin = [panel](const char* name) {
    auto* spin = new QSpinBox(panel);
    spin->setObjectName(name);
    // Any typed number is taken; the change handler clamps it to 0..255.
    spin->setRange(-9999, 9999);
    spin->setValue(64);
    spin->setFixedWidth(64);
    return spin;
  };
  customWidthSpin = makeSpin("JvSpinEdit1");
  customHeightSpin = makeSpin("JvSpinEdit2");
  aspectLinkImage = new TClickImage(panel);
  aspectLinkImage->setObjectName("JvImage1");
  // Tag 0 means width and height start linked; SpinChanged, AspectPictureClicked and
  // UpdateAspectPicture all read this property.
  aspectLinkImage->setProperty("Tag", 0);
  aspectLinkImage->setFixedSize(18, 40);
  custom->addWidget(customWidthLabel, 0, 0);
  custom->addWidget(customWidthSpin, 0, 1);
  custom->addWidget(customHeightLabel, 1, 0);
  custom->addWidget(customHeightSpin, 1, 1);
  custom->addWidget(aspectLinkImage, 0, 2, 2, 1, Qt::AlignVCenter);
  custom->setColumnStretch(3, 1);
  res->addLayout(custom, 3, 0, 1, 3);

  auto* filterRow = new QHBoxLayout();
  filterLabel = new QLabel(panel);
  filterLabel->setObjectName("Label13");
  BindText(filterLabel, "text", kContext, QT_TR_NOOP("Resampling Filter:"));
  filterCombo = new QComboBox(panel);
  filterCombo->setObjectName("cxComboBox1");
  // The filters are known by their names; only "None" is a word of the interface language.
  filterCombo->addItems({"Box", "Triangle", "Hermite", "Bell", "Spline", "Lanczos3", "Mitchell", QString()});
  BindTr(filterCombo, "none", [this] { filterCombo->setItemText(7, tr("None")); });
  // Index 5 makes Lanczos3 the default filter.
  filterCombo->setCurrentIndex(5);
  filterRow->addWidget(filterLabel);
  filterRow->addWidget(filterCombo, 1);
  res->addLayout(filterRow, 4, 0, 1, 3);
  shrinkToFitCheck = MakeCheckBox(panel, kContext, "CheckBox10", QT_TR_NOOP("Shrink to fit"), true);
  zoomToFitCheck = MakeCheckBox(panel, kContext, "CheckBox11", QT_TR_NOOP("Zoom to fit"), true);
  // Each of the two takes the width of its own text, not a third of the panel.
  auto* fitRow = new QHBoxLayout();
  fitRow->setSpacing(12);
  fitRow->addWidget(shrinkToFitCheck);
  fitRow->addWidget(zoomToFitCheck);
  fitRow->addStretch(1);
  res->addLayout(fitRow, 5, 0, 1, 3);
}

void TIconOptionsPage::CreateTransparency(QWidget* panel) {
  auto* trans = new QGridLayout(panel);
  trans->setContentsMargins(0, 0, 0, 0);
  trans->setVerticalSpacing(2);
  transparencyAsIsRadio = MakeRadioButton(panel, kContext, "RadioButton3", QT_TR_NOOP("As Is"), false);
  fixedColorRadio = MakeRadioButton(panel, kContext, "RadioButton4", QT_TR_NOOP("Fixed Color"), false);
  // "by Pixel" starts checked, together with corner 1 set in the panel's Tag below.
  byPixelRadio = MakeRadioButton(panel, kContext, "RadioButton5", QT_TR_NOOP("by Pixel"), true);
  transparencyColorButton = new TColorButton(panel);
  transparencyColorButton->setObjectName("JvOfficeColorButton1");
  trans->addWidget(transparencyAsIsRadio, 0, 0, 1, 2);
  trans->addWidget(fixedColorRadio, 1, 0);
  trans->addWidget(transparencyColorButton, 1, 1, Qt::AlignLeft);
  trans->addWidget(byPixelRadio, 2, 0, 1, 2);
  cornerPanel = new QWidget(panel);
  cornerPanel->setObjectName("Panel1");
  // Tag 1 makes the left top corner the default; GetTransparency maps Tag 1 to 4 onto the four
  // corner modes.
  cornerPanel->setProperty("Tag", 1);
  cornerPanel->setFixedSize(56, 56);
  // The filter lets a press on the panel itself, outside the four pictures, select "by Pixel" too.
  cornerPanel->installEventFilter(this);
  auto* corners = new QGridLayout(cornerPanel);
  corners->setContentsMargins(2, 2, 2, 2);
  corners->setSpacing(4);
  const char* cornerHints[] = {
      QT_TR_NOOP("Transparency color will be automatically picked from the <b>Left Top Pixel</b>."),
      QT_TR_NOOP("Transparency color will be automatically picked from the <b>Right Top Pixel</b>."),
      QT_TR_NOOP("Transparency color will be automatically picked from the <b>Left Bottom Pixel</b>."),
      QT_TR_NOOP("Transparency color will be automatically picked from the <b>Right Bottom Pixel</b>.")};
  // Corners are numbered 1 to 4 as left top, right top, left bottom, right bottom, matching the
  // hint texts; k = 3 goes to row (3-1)/2 = 1, column (3-1)%2 = 0.
  for (int k = 1; k <= 4; ++k) {
    auto* image = new TClickImage(cornerPanel);
    image->setObjectName(QStringLiteral("Image%1").arg(k));
    image->setProperty("Tag", k);
    image->setFixedSize(24, 24);
    corners->addWidget(image, (k - 1) / 2, (k - 1) % 2);
    AddHint(image, cornerHints[k - 1], THintRule::SetOnMove);
    // Pressing a picture selects "by Pixel" at once, but the chosen corner changes only on
    // release; k is captured by value, so each picture reports its own number.
    connect(image, &TClickImage::Pressed, this, [this] { byPixelRadio->setChecked(true); });
    connect(image, &TClickImage::Released, this, [this, k] { CornerReleased(k); });
    cornerImages[k - 1] = image;
  }
  trans->addWidget(cornerPanel, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  trans->setRowStretch(4, 1);
  trans->setColumnStretch(1, 1);
}

void TIconOptionsPage::CreateDepths(QWidget* panel) {
  auto* dp = new QGridLayout(panel);
  dp->setContentsMargins(0, 0, 0, 0);
  dp->setHorizontalSpacing(0);
  dp->setVerticalSpacing(2);
  depthAsIsCheck = MakeCheckBox(panel, kContext, "cxCheckBox1", QT_TR_NOOP("As Is"), false);
  depth1BitCheck = MakeCheckBox(panel, kContext, "cxCheckBox2", QT_TR_NOOP("Monochrome (1bit)"), false);
  depth4BitCheck = MakeCheckBox(panel, kContext, "cxCheckBox7", QT_TR_NOOP("16 colors (4 bit)"), false);
  depthGrayCheck = MakeCheckBox(panel, kContext, "cxCheckBox8", QT_TR_NOOP("Grayscale (8 bit)"), false);
  depth8BitCheck = MakeCheckBox(panel, kContext, "cxCheckBox3", QT_TR_NOOP("256 colors (8 bit)"), false);
  depth24BitCheck = MakeCheckBox(panel, kContext, "cxCheckBox5", QT_TR_NOOP("True Color (24 bit)"), false);
  depth32BitCheck = MakeCheckBox(panel, kContext, "cxCheckBox6", QT_TR_NOOP("True Color (32 bit)"), true);
  QCheckBox* const depthOrder[] = {depthAsIsCheck, depth1BitCheck,  depth4BitCheck, depthGrayCheck,
                                   depth8BitCheck, depth24BitCheck, depth32BitCheck};
  // Seven boxes three per row leave 32-bit alone in row 2, column 0, so "Keep soft edges" fills
  // the two columns beside it and the PNG box takes the full row 3.
  for (int i = 0; i < 7; ++i) dp->addWidget(depthOrder[i], i / 3, i % 3);
  keepSoftEdgesCheck =
      MakeCheckBox(panel, kContext, "CheckBoxSoftAlpha", QT_TR_NOOP("Keep soft edges (32-bit)"), false);
  png256Check = MakeCheckBox(panel, kContext, "CheckBoxPng256",
                             QT_TR_NOOP("Write 256 x 256 as PNG (Windows Vista and later)"), false);
  dp->addWidget(keepSoftEdgesCheck, 2, 1, 1, 2);
  dp->addWidget(png256Check, 3, 0, 1, 3);
}

void TIconOptionsPage::CreateDestination(QWidget* panel) {
  auto* ds = new QGridLayout(panel);
  ds->setContentsMargins(0, 0, 0, 0);
  ds->setVerticalSpacing(2);
  besideSourcesRadio = MakeRadioButton(panel, kContext, "RadioButton1", QT_TR_NOOP("Orginal File Folder"), false);
  destinationFolderRadio =
      MakeRadioButton(panel, kContext, "RadioButton2", QT_TR_NOOP("Select Destination Directory"), true);
  destinationFolderEdit = new TDirectoryEdit(panel);
  destinationFolderEdit->setObjectName("JvDirectoryEdit1");
  destinationFolderEdit->setText(DefaultDestinationDir());
  oneFileCheck =
      MakeCheckBox(panel, kContext, "cxCheckBox4", QT_TR_NOOP("Output all resolutions / colors to one ico file"), true);
  separateFilesCheck =
      MakeCheckBox(panel, kContext, "CheckBox8", QT_TR_NOOP("Separate ico files for each resolution / color"), false);
  separateFoldersCheck = MakeCheckBox(panel, kContext, "cxCheckBox12", QT_TR_NOOP("Create separate Folders"), false);
  // It starts disabled because "Separate ico files" starts unchecked; EnableSeparateFolders keeps
  // the two in step afterwards.
  separateFoldersCheck->setEnabled(false);
  overwriteCheck = MakeCheckBox(panel, kContext, "CheckBox9", QT_TR_NOOP("Overwrite existing Files"), true);
  ds->addWidget(besideSourcesRadio, 0, 0);
  ds->addWidget(destinationFolderRadio, 0, 1);
  ds->addWidget(destinationFolderEdit, 1, 0, 1, 2);
  ds->addWidget(oneFileCheck, 2, 0, 1, 2);
  ds->addWidget(separateFilesCheck, 3, 0, 1, 2);
  // The last two take the width of their own texts, not the columns of the two above.
  auto* lastRow = new QHBoxLayout();
  lastRow->setSpacing(0);
  lastRow->addWidget(separateFoldersCheck);
  lastRow->addStretch(1);
  lastRow->addWidget(overwriteCheck);
  ds->addLayout(lastRow, 4, 0, 1, 2);
}

void TIconOptionsPage::CreateHints() {
  const std::pair<QWidget*, const char*> hints[] = {
      {aspectLinkImage, QT_TR_NOOP("Preserve Aspect Ratio.")},
      {filterCombo, QT_TR_NOOP("Select a Filter. Open Help or the Wizard to see details for each Filter.")},
      {shrinkToFitCheck, QT_TR_NOOP("If appropriate, the Image will be shrinked to fit the selected Icon Resolution.")},
      {zoomToFitCheck, QT_TR_NOOP("If appropriate, the Image will be enlarged to fit the Icon Resolution.")},
      {transparencyAsIsRadio, QT_TR_NOOP("<b>Transparency</b> color will be taken from <b>Source Image</b>.")},
      {fixedColorRadio, QT_TR_NOOP("<b>Choose a color</b> as Transparency.")},
      {transparencyColorButton, QT_TR_NOOP("<b>Choose a color</b> as Transparency.")},
      {byPixelRadio, QT_TR_NOOP("<b>Transparency</b> color will be automatically picked by selected <b>Pixel</b>.")},
      {besideSourcesRadio, QT_TR_NOOP("New Files will be placed in the source Folders.")},
      {destinationFolderRadio, QT_TR_NOOP("New Files will be placed in a specified directory.")},
      {destinationFolderEdit, QT_TR_NOOP("Choose your <b>Destination Directory</b>.")},
      {oneFileCheck, QT_TR_NOOP("All Resolutions/Colors of your Icon will be saved to one *.ICO File.")},
      {separateFilesCheck, QT_TR_NOOP("All Icons will be saved as separate *.ICO Files")},
      {separateFoldersCheck, QT_TR_NOOP("Each Icon group will be saved in a seperate folder")},
      {overwriteCheck, QT_TR_NOOP("Do you wish to overwrite existing Files with the same name?")},
      {keepSoftEdgesCheck, QT_TR_NOOP("32-bit images keep soft edges and shadows.")},
      {png256Check, QT_TR_NOOP("256x256 becomes a true 256 x 256 PNG image (Windows Vista and later).")},
  };
  // These hints use the ClearOnLeave rule; the corner pictures and the two tabs are registered
  // with SetOnMove instead.
  for (const auto& [control, hint] : hints) AddHint(control, hint, THintRule::ClearOnLeave);
  // The 256x256 box has no fixed entry above: its text depends on the PNG box, so it is registered
  // through UpdateSize256Hint.
  UpdateSize256Hint();
  AddHint(iconOptionsTab, QT_TR_NOOP("Resolution, transparency, color depth and destination of your <b>Icons</b>."),
          THintRule::SetOnMove);
  AddHint(programOptionsTab, QT_TR_NOOP("Interface language and automatic <b>Updates</b>."), THintRule::SetOnMove);
}

void TIconOptionsPage::AddHint(QWidget* control, const char* text, THintRule rule) {
  FHints.Add(control, kContext, text, rule);
}

void TIconOptionsPage::ConnectRules() {
  // The output rules react to clicked, which Qt emits only for user clicks and not for setChecked,
  // so OneFileClicked checking the other box does not set off SeparateFilesClicked in turn.
  connect(oneFileCheck, &QCheckBox::clicked, this, &TIconOptionsPage::OneFileClicked);
  connect(separateFilesCheck, &QCheckBox::clicked, this, &TIconOptionsPage::SeparateFilesClicked);
  connect(customSizeCheck, &QCheckBox::clicked, this, &TIconOptionsPage::CustomSizeClicked);
  // valueChanged also fires for values set in code, but SpinChanged writes the other spin only
  // when it differs; setting width to 100 sets height to 100, whose own change then finds both
  // equal and stops.
  connect(customWidthSpin, &QSpinBox::valueChanged, this, [this] { SpinChanged(customWidthSpin, customHeightSpin); });
  connect(customHeightSpin, &QSpinBox::valueChanged, this, [this] { SpinChanged(customHeightSpin, customWidthSpin); });
  connect(aspectLinkImage, &TClickImage::Released, this, &TIconOptionsPage::AspectPictureClicked);
  // toggled rather than clicked, so a value restored in code also updates the 256x256 hint.
  connect(png256Check, &QCheckBox::toggled, this, &TIconOptionsPage::UpdateSize256Hint);
  // These calls bring the aspect picture, the enabled custom controls, the corner pictures and the
  // 256x256 hint in line with the starting values.
  UpdateAspectPicture();
  CustomSizeClicked();
  RefreshCornerImages();
  UpdateSize256Hint();
}

bool TIconOptionsPage::eventFilter(QObject* watched, QEvent* event) {
  // A press anywhere on the corner pictures' panel chooses "by Pixel".
  if (watched == cornerPanel && event->type() == QEvent::MouseButtonPress) byPixelRadio->setChecked(true);
  // The event is never consumed; the filter only adds the choice of "by Pixel" and lets the press
  // go on.
  return QWidget::eventFilter(watched, event);
}

// Run after restored values were put into the controls: the corner pictures follow the restored
// Tag, and with linked sizes the height is set to the width, e.g. 48 x 32 becomes 48 x 48.
void TIconOptionsPage::FollowRestoredValues() {
  RefreshCornerImages();
  if (aspectLinkImage->property("Tag").toInt() == 0 && customWidthSpin->value() != customHeightSpin->value())
    customHeightSpin->setValue(customWidthSpin->value());
  CustomSizeClicked();
}

bool TIconOptionsPage::ShrinkToFit() const { return shrinkToFitCheck->isChecked(); }

bool TIconOptionsPage::ZoomToFit() const { return zoomToFitCheck->isChecked(); }

bool TIconOptionsPage::BesideSources() const { return besideSourcesRadio->isChecked(); }

// Index -1 (no item) and 7 ("None") both give sfNONE; any other index is used as the enum value
// itself.
TStretchFilter TIconOptionsPage::ResamplingFilter() const {
  const int index = filterCombo->currentIndex();
  if (index < 0 || index > 6) return sfNONE;
  return static_cast<TStretchFilter>(index);
}

// Order of the result: As Is as {-1, -1} first, then the fixed sizes from largest to smallest,
// then the custom size. With only 32x32 and a custom 40 x 20 checked the result is {32,32},
// {40,20}; with nothing checked it is a single {64, 64}.
TSizeArray TIconOptionsPage::CollectSizes() const {
  TSizeArray sizes;
  if (sizeAsIsCheck->isChecked()) sizes.push_back({-1, -1});
  const std::pair<const QCheckBox*, int> fixed[] = {{size256Check, 256}, {size128Check, 128}, {size64Check, 64},
                                                    {size48Check, 48},   {size32Check, 32},   {size24Check, 24},
                                                    {size16Check, 16}};
  for (const auto& [box, side] : fixed) {
    if (box->isChecked()) sizes.push_back({side, side});
  }
  if (customSizeCheck->isChecked()) sizes.push_back({customWidthSpin->value(), customHeightSpin->value()});
  if (sizes.empty()) sizes.push_back({64, 64});
  return sizes;
}

// Each checked box adds its DepthBit to the mask; unlike the sizes there is no fallback, so with
// no box checked the mask is 0.
TDstPixels TIconOptionsPage::CollectDepths() const {
  TDstPixels depths = 0;
  const std::pair<const QCheckBox*, TDstPixel> boxes[] = {
      {depthAsIsCheck, dpAsItIs}, {depth1BitCheck, dp1bit},   {depth4BitCheck, dp4bit},  {depthGrayCheck, dpGray},
      {depth8BitCheck, dp8bit},   {depth24BitCheck, dp24bit}, {depth32BitCheck, dp32bit}};
  for (const auto& [box, depth] : boxes) {
    if (box->isChecked()) depths |= DepthBit(depth);
  }
  return depths;
}

// Mode and Color stay 0 when no radio is checked or the corner Tag lies outside 1 to 4.
TTransparency TIconOptionsPage::GetTransparency() const {
  TTransparency result;
  result.Mode = 0;
  result.Color = 0;
  if (transparencyAsIsRadio->isChecked()) {
    result.Mode = trAsIs;
  } else if (fixedColorRadio->isChecked()) {
    result.Mode = trFixedColor;
    result.Color = transparencyColorButton->Color();
  } else if (byPixelRadio->isChecked()) {
    const int tag = cornerPanel->property("Tag").toInt();
    // The corner modes are taken as consecutive from trLeftTop: Tag 3 (left bottom) gives
    // trLeftTop + 2.
    if (tag >= 1 && tag <= 4) result.Mode = static_cast<uint8_t>(trLeftTop + tag - 1);
  }
  return result;
}

// The empty string stands for "beside each source"; otherwise the folder text gets a trailing
// delimiter.
std::string TIconOptionsPage::GetDestinationDir() const {
  if (besideSourcesRadio->isChecked()) return std::string();
  return IncludeTrailingPathDelimiter(destinationFolderEdit->text().toStdString());
}

// Both boxes can end up unchecked only through code, since the click rules keep them opposite;
// this restores "one ico file" in that case.
void TIconOptionsPage::EnsureOutputChoice() {
  if (!oneFileCheck->isChecked() && !separateFilesCheck->isChecked()) oneFileCheck->setChecked(true);
}

void TIconOptionsPage::EnableSeparateFolders() { separateFoldersCheck->setEnabled(separateFilesCheck->isChecked()); }

// Keeps the two output boxes opposite: unchecking "one ico file" checks "separate files" and
// enables "Create separate Folders".
void TIconOptionsPage::OneFileClicked() {
  separateFilesCheck->setChecked(!oneFileCheck->isChecked());
  EnableSeparateFolders();
}

// The mirror of OneFileClicked: checking "separate files" unchecks "one ico file" and enables the
// folder option.
void TIconOptionsPage::SeparateFilesClicked() {
  oneFileCheck->setChecked(!separateFilesCheck->isChecked());
  EnableSeparateFolders();
}

// The width and height fields, their labels and the aspect picture are usable only while "Custom"
// is checked.
void TIconOptionsPage::CustomSizeClicked() {
  const bool custom = customSizeCheck->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{customWidthLabel, customHeightLabel, aspectLinkImage,
                                                          customWidthSpin, customHeightSpin})
    control->setEnabled(custom);
}

// The spins accept -9999 to 9999, so clamping happens here: typing 300 sets 255, which fires
// valueChanged again and links the other spin with 255; -5 becomes 0 the same way. The early
// returns keep the out-of-range value from being copied first.
void TIconOptionsPage::SpinChanged(QSpinBox* changed, QSpinBox* other) {
  const int value = changed->value();
  if (value > 255) {
    changed->setValue(255);  // re-enters with the clamped value
    return;
  }
  if (value < 0) {
    changed->setValue(0);
    return;
  }
  if (aspectLinkImage->property("Tag").toInt() == 0 && other->value() != value) other->setValue(value);
}

// nowPreserved is read from the old Tag: a Tag other than 0 (free) becomes 0 (linked), and only
// then is the height set to the width.
void TIconOptionsPage::AspectPictureClicked() {
  const bool nowPreserved = aspectLinkImage->property("Tag").toInt() != 0;
  aspectLinkImage->setProperty("Tag", nowPreserved ? 0 : 1);
  UpdateAspectPicture();
  if (nowPreserved && customWidthSpin->value() != customHeightSpin->value())
    customHeightSpin->setValue(customWidthSpin->value());
}

void TIconOptionsPage::UpdateAspectPicture() {
  // Tag 0 (linked) shows the linked picture, any other value shows the free one.
  aspectLinkImage->setPixmap(aspectLinkImage->property("Tag").toInt() == 0 ? FAspectLinked : FAspectFree);
}

void TIconOptionsPage::UpdateSize256Hint() {
  AddHint(size256Check,
          png256Check->isChecked()
              ? QT_TR_NOOP("Written as a true 256 x 256 image stored as PNG.")
              : QT_TR_NOOP("Classic icon images are at most 255 x 255 pixels: this size is written as 255 x 255."),
          THintRule::ClearOnLeave);
}

// Stores the released corner in the panel's Tag, which GetTransparency reads, then redraws all
// four pictures.
void TIconOptionsPage::CornerReleased(int corner) {
  cornerPanel->setProperty("Tag", corner);
  RefreshCornerImages();
}

// Each corner k owns tiles 2(k-1) and 2(k-1)+1 of the strip: the even tile for the chosen corner,
// the odd one otherwise. With corner 3 chosen, k = 3 uses tile 4 (x = 96) and k = 1 uses tile 1 (x
// = 24).
void TIconOptionsPage::RefreshCornerImages() {
  const int chosen = cornerPanel->property("Tag").toInt();
  for (int k = 1; k <= 4; ++k) {
    const int index = 2 * (k - 1) + (k == chosen ? 0 : 1);
    cornerImages[k - 1]->setPixmap(QPixmap::fromImage(FCornerPictures.copy(24 * index, 0, 24, 24)));
    cornerImages[k - 1]->setProperty("ImageIndex", index);
    cornerImages[k - 1]->repaint();
  }
}

}  // namespace plorvane
