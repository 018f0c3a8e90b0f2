// The "Icon Options" page: sizes, depths, transparency, output files and resampling, with the rules
// that tie its controls together and the readers that turn them into converter settings.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/language/retranslation.h"
#include "app/main/main_window.h"
#include "app/widgets/option_widgets.h"
#include "common/paths.h"

namespace plorvane {

void TPlorvaneMainForm::CreateIconOptionsPage() {
  auto* page = tsIconOptions;
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(8, 8, 8, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);

  auto* tabs = new QHBoxLayout();
  tabs->setSpacing(4);
  AdvGlowButton23 = MakeTabButton(page, "AdvGlowButton23", QT_TR_NOOP("Icon Options"));
  AdvGlowButton24 = MakeTabButton(page, "AdvGlowButton24", QT_TR_NOOP("Program Options"));
  AdvGlowButton23->setChecked(true);
  tabs->addWidget(AdvGlowButton23);
  tabs->addWidget(AdvGlowButton24);
  tabs->addStretch(1);
  grid->addLayout(tabs, 0, 0, 1, 2);

  // Resolution.
  QWidget* resolution = MakeGroup(page, grid, 1, 0, 1, QT_TR_NOOP("Resolution"), "JvPanel1");
  auto* res = new QGridLayout(resolution);
  res->setContentsMargins(0, 0, 0, 0);
  res->setHorizontalSpacing(4);
  res->setVerticalSpacing(2);
  CheckBox1 = MakeCheckBox(resolution, "CheckBox1", QT_TR_NOOP("As Is"), false);
  CheckBox2 = MakeCheckBox(resolution, "CheckBox2", QT_TR_NOOP("16x16"), true);
  CheckBox3 = MakeCheckBox(resolution, "CheckBox3", QT_TR_NOOP("24x24"), true);
  CheckBox4 = MakeCheckBox(resolution, "CheckBox4", QT_TR_NOOP("32x32"), true);
  CheckBox5 = MakeCheckBox(resolution, "CheckBox5", QT_TR_NOOP("48x48"), true);
  CheckBox6 = MakeCheckBox(resolution, "CheckBox6", QT_TR_NOOP("64x64"), true);
  cxCheckBox10 = MakeCheckBox(resolution, "cxCheckBox10", QT_TR_NOOP("128x128"), true);
  cxCheckBox11 = MakeCheckBox(resolution, "cxCheckBox11", QT_TR_NOOP("256x256"), true);
  CheckBox7 = MakeCheckBox(resolution, "CheckBox7", QT_TR_NOOP("Custom"), false);
  const QCheckBox* sizeOrder[] = {CheckBox1, CheckBox2,    CheckBox3,    CheckBox4, CheckBox5,
                                  CheckBox6, cxCheckBox10, cxCheckBox11, CheckBox7};
  for (int i = 0; i < 9; ++i) res->addWidget(const_cast<QCheckBox*>(sizeOrder[i]), i / 3, i % 3);

  auto* custom = new QGridLayout();
  custom->setHorizontalSpacing(6);
  custom->setVerticalSpacing(2);
  Label1 = new QLabel(resolution);
  TrText(Label1, QT_TR_NOOP("Width "));
  Label1->setObjectName("Label1");
  Label2 = new QLabel(resolution);
  TrText(Label2, QT_TR_NOOP("Height"));
  Label2->setObjectName("Label2");
  auto makeSpin = [resolution](const char* name) {
    auto* spin = new QSpinBox(resolution);
    spin->setObjectName(name);
    // Any typed number is taken; the change handler clamps it to 0..255.
    spin->setRange(-9999, 9999);
    spin->setValue(64);
    spin->setFixedWidth(64);
    return spin;
  };
  JvSpinEdit1 = makeSpin("JvSpinEdit1");
  JvSpinEdit2 = makeSpin("JvSpinEdit2");
  JvImage1 = new TClickImage(resolution);
  JvImage1->setObjectName("JvImage1");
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
  Label13 = new QLabel(resolution);
  Label13->setObjectName("Label13");
  TrText(Label13, QT_TR_NOOP("Resampling Filter:"));
  cxComboBox1 = new QComboBox(resolution);
  cxComboBox1->setObjectName("cxComboBox1");
  // The filters are known by their names; only "None" is a word of the interface language.
  cxComboBox1->addItems({"Box", "Triangle", "Hermite", "Bell", "Spline", "Lanczos3", "Mitchell", QString()});
  BindTr(cxComboBox1, "none", [this] { cxComboBox1->setItemText(7, tr("None")); });
  cxComboBox1->setCurrentIndex(5);
  filterRow->addWidget(Label13);
  filterRow->addWidget(cxComboBox1, 1);
  res->addLayout(filterRow, 4, 0, 1, 3);
  CheckBox10 = MakeCheckBox(resolution, "CheckBox10", QT_TR_NOOP("Shrink to fit"), true);
  CheckBox11 = MakeCheckBox(resolution, "CheckBox11", QT_TR_NOOP("Zoom to fit"), true);
  res->addWidget(CheckBox10, 5, 0, 1, 2);
  res->addWidget(CheckBox11, 5, 2);

  // Transparency.
  QWidget* transparency = MakeGroup(page, grid, 1, 1, 1, QT_TR_NOOP("Transparency"), "JvPanel2");
  auto* trans = new QGridLayout(transparency);
  trans->setContentsMargins(0, 0, 0, 0);
  trans->setVerticalSpacing(2);
  RadioButton3 = MakeRadioButton(transparency, "RadioButton3", QT_TR_NOOP("As Is"), false);
  RadioButton4 = MakeRadioButton(transparency, "RadioButton4", QT_TR_NOOP("Fixed Color"), false);
  RadioButton5 = MakeRadioButton(transparency, "RadioButton5", QT_TR_NOOP("by Pixel"), true);
  JvOfficeColorButton1 = new TColorButton(transparency);
  JvOfficeColorButton1->setObjectName("JvOfficeColorButton1");
  trans->addWidget(RadioButton3, 0, 0, 1, 2);
  trans->addWidget(RadioButton4, 1, 0);
  trans->addWidget(JvOfficeColorButton1, 1, 1, Qt::AlignLeft);
  trans->addWidget(RadioButton5, 2, 0, 1, 2);
  Panel1 = new QWidget(transparency);
  Panel1->setObjectName("Panel1");
  Panel1->setProperty("Tag", 1);
  Panel1->setFixedSize(56, 56);
  Panel1->installEventFilter(this);
  auto* corners = new QGridLayout(Panel1);
  corners->setContentsMargins(2, 2, 2, 2);
  corners->setSpacing(4);
  const char* cornerHints[] = {
      QT_TR_NOOP("Transparency color will be automatically picked from the <b>Left Top Pixel</b>."),
      QT_TR_NOOP("Transparency color will be automatically picked from the <b>Right Top Pixel</b>."),
      QT_TR_NOOP("Transparency color will be automatically picked from the <b>Left Bottom Pixel</b>."),
      QT_TR_NOOP("Transparency color will be automatically picked from the <b>Right Bottom Pixel</b>.")};
  TClickImage** cornerFields[] = {&Image1, &Image2, &Image3, &Image4};
  for (int k = 1; k <= 4; ++k) {
    auto* image = new TClickImage(Panel1);
    image->setObjectName(QStringLiteral("Image%1").arg(k));
    image->setProperty("Tag", k);
    image->setFixedSize(24, 24);
    corners->addWidget(image, (k - 1) / 2, (k - 1) % 2);
    AddHint(image, cornerHints[k - 1], THintRule::SetOnMove);
    connect(image, &TClickImage::Pressed, this, [this] { RadioButton5->setChecked(true); });
    connect(image, &TClickImage::Released, this, [this, k] { CornerReleased(k); });
    *cornerFields[k - 1] = image;
  }
  trans->addWidget(Panel1, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  trans->setRowStretch(4, 1);
  trans->setColumnStretch(1, 1);

  // Color depth.
  QWidget* depth = MakeGroup(page, grid, 2, 0, 2, QT_TR_NOOP("Color Depth"), "JvPanel3");
  auto* dp = new QGridLayout(depth);
  dp->setContentsMargins(0, 0, 0, 0);
  dp->setHorizontalSpacing(4);
  dp->setVerticalSpacing(2);
  cxCheckBox1 = MakeCheckBox(depth, "cxCheckBox1", QT_TR_NOOP("As Is"), false);
  cxCheckBox2 = MakeCheckBox(depth, "cxCheckBox2", QT_TR_NOOP("Monochrome (1bit)"), false);
  cxCheckBox7 = MakeCheckBox(depth, "cxCheckBox7", QT_TR_NOOP("16 colors (4 bit)"), false);
  cxCheckBox8 = MakeCheckBox(depth, "cxCheckBox8", QT_TR_NOOP("Grayscale (8 bit)"), false);
  cxCheckBox3 = MakeCheckBox(depth, "cxCheckBox3", QT_TR_NOOP("256 colors (8 bit)"), false);
  cxCheckBox5 = MakeCheckBox(depth, "cxCheckBox5", QT_TR_NOOP("True Color (24 bit)"), false);
  cxCheckBox6 = MakeCheckBox(depth, "cxCheckBox6", QT_TR_NOOP("True Color (32 bit)"), true);
  const QCheckBox* depthOrder[] = {cxCheckBox1, cxCheckBox2, cxCheckBox7, cxCheckBox8,
                                   cxCheckBox3, cxCheckBox5, cxCheckBox6};
  for (int i = 0; i < 7; ++i) dp->addWidget(const_cast<QCheckBox*>(depthOrder[i]), i / 3, i % 3);
  CheckBoxSoftAlpha = MakeCheckBox(depth, "CheckBoxSoftAlpha", QT_TR_NOOP("Keep soft edges (32-bit)"), false);
  CheckBoxPng256 =
      MakeCheckBox(depth, "CheckBoxPng256", QT_TR_NOOP("Write 256 x 256 as PNG (Windows Vista and later)"), false);
  dp->addWidget(CheckBoxSoftAlpha, 2, 1, 1, 2);
  dp->addWidget(CheckBoxPng256, 3, 0, 1, 3);

  // Destination.
  QWidget* destination = MakeGroup(page, grid, 3, 0, 2, QT_TR_NOOP("Destination Directory"), "JvPanel4");
  auto* ds = new QGridLayout(destination);
  ds->setContentsMargins(0, 0, 0, 0);
  ds->setVerticalSpacing(2);
  RadioButton1 = MakeRadioButton(destination, "RadioButton1", QT_TR_NOOP("Orginal File Folder"), false);
  RadioButton2 = MakeRadioButton(destination, "RadioButton2", QT_TR_NOOP("Select Destination Directory"), true);
  JvDirectoryEdit1 = new TDirectoryEdit(destination);
  JvDirectoryEdit1->setObjectName("JvDirectoryEdit1");
  cxCheckBox4 =
      MakeCheckBox(destination, "cxCheckBox4", QT_TR_NOOP("Output all resolutions / colors to one ico file"), true);
  CheckBox8 =
      MakeCheckBox(destination, "CheckBox8", QT_TR_NOOP("Separate ico files for each resolution / color"), false);
  cxCheckBox12 = MakeCheckBox(destination, "cxCheckBox12", QT_TR_NOOP("Create separate Folders"), false);
  cxCheckBox12->setEnabled(false);
  CheckBox9 = MakeCheckBox(destination, "CheckBox9", QT_TR_NOOP("Overwrite existing Files"), true);
  ds->addWidget(RadioButton1, 0, 0);
  ds->addWidget(RadioButton2, 0, 1);
  ds->addWidget(JvDirectoryEdit1, 1, 0, 1, 2);
  ds->addWidget(cxCheckBox4, 2, 0, 1, 2);
  ds->addWidget(CheckBox8, 3, 0, 1, 2);
  ds->addWidget(cxCheckBox12, 4, 0);
  ds->addWidget(CheckBox9, 4, 1);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);

  const std::pair<QWidget*, const char*> hints[] = {
      {JvImage1, QT_TR_NOOP("Preserve Aspect Ratio.")},
      {cxComboBox1, QT_TR_NOOP("Select a Filter. Open Help or the Wizard to see details for each Filter.")},
      {CheckBox10, QT_TR_NOOP("If appropriate, the Image will be shrinked to fit the selected Icon Resolution.")},
      {CheckBox11, QT_TR_NOOP("If appropriate, the Image will be enlarged to fit the Icon Resolution.")},
      {RadioButton3, QT_TR_NOOP("<b>Transparency</b> color will be taken from <b>Source Image</b>.")},
      {RadioButton4, QT_TR_NOOP("<b>Choose a color</b> as Transparency.")},
      {JvOfficeColorButton1, QT_TR_NOOP("<b>Choose a color</b> as Transparency.")},
      {RadioButton5, QT_TR_NOOP("<b>Transparency</b> color will be automatically picked by selected <b>Pixel</b>.")},
      {RadioButton1, QT_TR_NOOP("New Files will be placed in the source Folders.")},
      {RadioButton2, QT_TR_NOOP("New Files will be placed in a specified directory.")},
      {JvDirectoryEdit1, QT_TR_NOOP("Choose your <b>Destination Directory</b>.")},
      {cxCheckBox4, QT_TR_NOOP("All Resolutions/Colors of your Icon will be saved to one *.ICO File.")},
      {CheckBox8, QT_TR_NOOP("All Icons will be saved as separate *.ICO Files")},
      {cxCheckBox12, QT_TR_NOOP("Each Icon group will be saved in a seperate folder")},
      {CheckBox9, QT_TR_NOOP("Do you wish to overwrite existing Files with the same name?")},
  };
  for (const auto& [control, hint] : hints) AddHint(control, hint, THintRule::ClearOnLeave);
  AddHint(CheckBoxSoftAlpha, QT_TR_NOOP("32-bit images keep soft edges and shadows."), THintRule::ClearOnLeave);
  AddHint(CheckBoxPng256, QT_TR_NOOP("256x256 becomes a true 256 x 256 PNG image (Windows Vista and later)."),
          THintRule::ClearOnLeave);
  UpdateSize256Hint();
  AddHint(AdvGlowButton23, QT_TR_NOOP("Resolution, transparency, color depth and destination of your <b>Icons</b>."),
          THintRule::SetOnMove);
  AddHint(AdvGlowButton24, QT_TR_NOOP("Interface language and automatic <b>Updates</b>."), THintRule::SetOnMove);
  for (QWidget* inner : {resolution, transparency, depth, destination}) {
    inner->installEventFilter(this);
    FHintClearers << inner;
  }
}

void TPlorvaneMainForm::ConnectOptionRules() {
  connect(cxCheckBox4, &QCheckBox::clicked, this, &TPlorvaneMainForm::OneFileClicked);
  connect(CheckBox8, &QCheckBox::clicked, this, &TPlorvaneMainForm::SeparateFilesClicked);
  connect(CheckBox7, &QCheckBox::clicked, this, &TPlorvaneMainForm::CustomSizeClicked);
  connect(JvSpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinChanged(JvSpinEdit1, JvSpinEdit2); });
  connect(JvSpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinChanged(JvSpinEdit2, JvSpinEdit1); });
  connect(JvImage1, &TClickImage::Released, this, &TPlorvaneMainForm::AspectPictureClicked);
  connect(CheckBoxPng256, &QCheckBox::toggled, this, &TPlorvaneMainForm::UpdateSize256Hint);
  UpdateAspectPicture();
  CustomSizeClicked();
  RefreshCornerImages();
  UpdateSize256Hint();
}

bool TPlorvaneMainForm::ShrinkToFit() const { return CheckBox10->isChecked(); }

bool TPlorvaneMainForm::ZoomToFit() const { return CheckBox11->isChecked(); }

TStretchFilter TPlorvaneMainForm::ResamplingFilter() const {
  const int index = cxComboBox1->currentIndex();
  if (index < 0 || index > 6) return sfNONE;
  return static_cast<TStretchFilter>(index);
}

QPixmap TPlorvaneMainForm::Logo() const { return Image5->pixmap(); }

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
  if (RadioButton1->isChecked()) return std::string();
  return IncludeTrailingPathDelimiter(JvDirectoryEdit1->text().toStdString());
}

void TPlorvaneMainForm::EnsureOutputChoice() {
  if (!cxCheckBox4->isChecked() && !CheckBox8->isChecked()) cxCheckBox4->setChecked(true);
}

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

void TPlorvaneMainForm::AspectPictureClicked() {
  const bool nowPreserved = JvImage1->property("Tag").toInt() != 0;
  JvImage1->setProperty("Tag", nowPreserved ? 0 : 1);
  UpdateAspectPicture();
  if (nowPreserved && JvSpinEdit1->value() != JvSpinEdit2->value()) JvSpinEdit2->setValue(JvSpinEdit1->value());
}

void TPlorvaneMainForm::UpdateAspectPicture() {
  JvImage1->setPixmap(JvImage1->property("Tag").toInt() == 0 ? FAspectLinked : FAspectFree);
}

void TPlorvaneMainForm::UpdateSize256Hint() {
  AddHint(cxCheckBox11,
          CheckBoxPng256->isChecked()
              ? QT_TR_NOOP("Written as a true 256 x 256 image stored as PNG.")
              : QT_TR_NOOP("Classic icon images are at most 255 x 255 pixels: this size is written as 255 x 255."),
          THintRule::ClearOnLeave);
}

void TPlorvaneMainForm::CornerReleased(int corner) {
  Panel1->setProperty("Tag", corner);
  RefreshCornerImages();
}

void TPlorvaneMainForm::RefreshCornerImages() {
  const int chosen = Panel1->property("Tag").toInt();
  TClickImage* images[] = {Image1, Image2, Image3, Image4};
  for (int k = 1; k <= 4; ++k) {
    const int index = 2 * (k - 1) + (k == chosen ? 0 : 1);
    images[k - 1]->setPixmap(QPixmap::fromImage(ImageList1.copy(24 * index, 0, 24, 24)));
    images[k - 1]->setProperty("ImageIndex", index);
    images[k - 1]->repaint();
  }
}

}  // namespace plorvane
