/*
 * Builds the small reusable controls of the option pages and skinned windows. TDirectoryEdit pairs
 * a line edit with a browse button. TColorButton keeps a colour in the engine's TColor form and
 * paints it as a swatch icon. TClickImage turns left-button presses and releases into signals. The
 * Make* factories create a control under `parent`, give it its object name and bind its caption
 * through BindText, so the text follows the interface language.
 */
#include "app/widgets/option_widgets.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/language/retranslation.h"

namespace plorvane {

TDirectoryEdit::TDirectoryEdit(QWidget* parent)
    : QWidget(parent), FEdit(new QLineEdit(this)), FBrowse(new QToolButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  FBrowse->setText(QStringLiteral("\u2026"));
  FBrowse->setObjectName("BrowseButton");
  FBrowse->setCursor(Qt::PointingHandCursor);
  layout->addWidget(FEdit, 1);
  layout->addWidget(FBrowse);
  connect(FBrowse, &QToolButton::clicked, this, &TDirectoryEdit::Browse);
}

void TDirectoryEdit::Browse() {
  const QString folder = QFileDialog::getExistingDirectory(this, QString(), FEdit->text());
  // A cancelled dialog gives an empty string, which leaves the text as it was. A chosen folder is
  // shown with native separators and always ends in a separator, so "C:/Pics" becomes "C:\Pics\"
  // on Windows.
  if (!folder.isEmpty()) FEdit->setText(QDir::toNativeSeparators(folder) + QDir::separator());
}

TColorButton::TColorButton(QWidget* parent) : QToolButton(parent) {
  setCursor(Qt::PointingHandCursor);
  SetColor(clBlack);
  connect(this, &QToolButton::clicked, this, &TColorButton::ChooseColor);
}

void TColorButton::SetColor(TColor color) {
  // Only the low 24 bits are kept, so anything above the three colour bytes is dropped before the
  // colour is stored or drawn.
  FColor = color & 0xFFFFFFu;
  QPixmap swatch(28, 12);
  swatch.fill(Qt::transparent);
  QPainter painter(&swatch);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(120, 130, 150));
  painter.setBrush(QColor(GetRValue(FColor), GetGValue(FColor), GetBValue(FColor)));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 27, 11), 3, 3);
  painter.end();
  setIcon(swatch);
  setIconSize(swatch.size());
  // Emitted on every call, even when the colour is unchanged. That includes the call from the
  // constructor, which happens before anything can be connected.
  emit ColorChanged();
}

void TColorButton::ChooseColor() {
  const QColor initial(GetRValue(FColor), GetGValue(FColor), GetBValue(FColor));
  const QColor chosen = QColorDialog::getColor(initial, this);
  // A cancelled dialog returns an invalid colour, and the button's colour then stays as it was.
  if (chosen.isValid())
    SetColor(RGBColor(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                      static_cast<uint8_t>(chosen.blue())));
}

TClickImage::TClickImage(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void TClickImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Pressed();
  QLabel::mousePressEvent(event);
}

void TClickImage::mouseReleaseEvent(QMouseEvent* event) {
  // Released fires only when the button is let go over the picture, so dragging off the picture
  // cancels it. Pressed has no such check.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Released();
  QLabel::mouseReleaseEvent(event);
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* context, const char* name, const char* caption, bool checked) {
  auto* box = new QCheckBox(parent);
  BindText(box, "text", context, caption);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* context, const char* name, const char* caption,
                              bool checked) {
  auto* button = new QRadioButton(parent);
  BindText(button, "text", context, caption);
  button->setObjectName(name);
  button->setChecked(checked);
  return button;
}

QWidget* MakeGroup(QWidget* parent, const char* context, QGridLayout* grid, int row, int column, int columnSpan,
                   const char* caption, const char* panelName) {
  auto* group = new QGroupBox(parent);
  BindText(group, "title", context, caption);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->setContentsMargins(6, 2, 6, 4);
  auto* panel = new QWidget(group);
  panel->setObjectName(panelName);
  groupLayout->addWidget(panel);
  // The group takes one grid row and `columnSpan` columns. The caller fills the returned inner
  // panel, not the group itself.
  grid->addWidget(group, row, column, 1, columnSpan);
  return panel;
}

QPushButton* MakeTabButton(QWidget* parent, const char* context, const char* name, const char* caption) {
  auto* button = new QPushButton(parent);
  BindText(button, "text", context, caption);
  button->setObjectName(name);
  button->setProperty("tabButton", true);
  button->setCheckable(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QLabel* MakeRichLabel(QWidget* parent, const char* html) {
  auto* label = new QLabel(parent);
  // This caption is always translated in the main window's context, whatever the parent is.
  BindText(label, "text", kMainFormContext, html);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  return label;
}

QLabel* MakeRichLabel(QWidget* parent, const QString& html) {
  auto* label = new QLabel(html, parent);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  return label;
}

QToolButton* MakeTopButton(QWidget* parent, const char* name, const QString& glyph, int left, int top) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setProperty("topButton", true);
  // The glyph names a PNG among the ":/skin/" resources. A missing file gives a null pixmap and so
  // an empty icon.
  button->setIcon(QIcon(QPixmap(":/skin/" + glyph + ".png")));
  button->setIconSize(QSize(26, 26));
  button->setGeometry(left, top, 26, 26);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace plorvane
