// The "Icon Analyzer" page.
#include "app/analyzer/analyzer_page.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "app/analyzer/report_view.h"
#include "app/language/engine_text.h"
#include "app/language/retranslation.h"
#include "app/widgets/message_box.h"
#include "engine/errors.h"
#include "engine/icon_report.h"
#include "engine/png_icon_entry.h"
#include "tools/bitmap_image.h"

namespace plorvane {

namespace {

// The side of each analyzer picture, and the area that Zoom scales small images up to fill.
constexpr int kPictureSide = 120;
constexpr const char* kContext = "plorvane::TIconAnalyzerPage";

// BindText keeps the property tied to its source string under kContext, so it is retranslated on a
// language change.
void Tr(QObject* target, const char* source, const char* property = "text") {
  BindText(target, property, kContext, source);
}

// The glyph is fixed text and only the hint is translated, as a tooltip.
QToolButton* MakeJumpButton(QWidget* parent, const char* name, const QString& glyph, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(glyph);
  button->setFixedSize(26, 24);
  button->setCursor(Qt::PointingHandCursor);
  Tr(button, hint, "toolTip");
  return button;
}

// The extension a save-dialog filter such as "Bitmap (*.bmp)" gives.
QString SuffixOfFilter(const QString& filter) {
  // Takes the first "*.ext" in the filter: "Bitmap (*.bmp)" gives "bmp", and a filter without one
  // gives an empty string.
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

// An engine message about one image without the "Icon image N: " that the index box already says.
QString WithoutImageNumber(const std::exception& error) {
  // The number is stripped only when the message has exactly that pattern and two arguments; any
  // other message is translated whole.
  const TMessage message = MessageOf(error);
  if (message.Pattern() == "Icon image {}: {}" && message.Arguments().size() == 2)
    return EngineText(message.Arguments()[1]);
  return EngineText(message);
}

}  // namespace

TAnalyzerPicture::TAnalyzerPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(kPictureSide, kPictureSide);
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

// Setting a picture clears the message, and SetMessage clears the picture, so the widget shows at
// most one of the two.
void TAnalyzerPicture::SetPicture(const QImage& picture) {
  FPicture = picture;
  FMessage.clear();
  update();
}

void TAnalyzerPicture::SetMessage(const QString& message) {
  FPicture = QImage();
  FMessage = message;
  update();
}

void TAnalyzerPicture::SetSaveName(const QString& folder, const QString& baseName) {
  FSaveFolder = folder;
  FSaveName = baseName;
}

// The caller owns the returned dialog; the dialog is parented to this widget's window.
std::unique_ptr<QFileDialog> TAnalyzerPicture::CreateSaveDialog() {
  auto dialog = std::make_unique<QFileDialog>(window(), TIconAnalyzerPage::tr("Save as..."), FSaveFolder,
                                              TIconAnalyzerPage::tr("PNG Picture (*.png);;Bitmap (*.bmp)"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("png"));
  // The name is offered without an extension, so that it takes the one of the type chosen.
  if (!FSaveName.isEmpty()) dialog->selectFile(FSaveName);
  QFileDialog* shown = dialog.get();
  // Choosing "Bitmap (*.bmp)" changes the default suffix to "bmp", so a name typed without an
  // extension is saved as .bmp. Because the connection's context is the dialog itself, it ends
  // with the dialog.
  connect(shown, &QFileDialog::filterSelected, shown,
          [shown](const QString& filter) { shown->setDefaultSuffix(SuffixOfFilter(filter)); });
  return dialog;
}

// Integer division gives the largest whole zoom that fits: a 32-pixel image gets 120 / 32 = 3 and
// a 48-pixel one gets 2. A 256-pixel image gets 0, clamped to 1, and max(1, side) guards against a
// zero-sized image.
int TAnalyzerPicture::Zoom() const {
  if (FPicture.isNull()) return 1;
  const int side = std::max(FPicture.width(), FPicture.height());
  return std::max(1, kPictureSide / std::max(1, side));
}

bool TAnalyzerPicture::SaveTo(const QString& path) const {
  if (FPicture.isNull()) return false;
  // The format follows the extension only; any name not ending in ".bmp" is written as PNG.
  const bool bmp = path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
  return FPicture.save(path, bmp ? "BMP" : "PNG");
}

void TAnalyzerPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(250, 251, 253));
  painter.setPen(QColor(196, 206, 222));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // A message takes precedence over the picture.
  if (!FMessage.isEmpty()) {
    // A smaller letter where a longer reason (French, German) would not fit the box.
    const QRect room = rect().adjusted(6, 6, -6, -6);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont small = font();
    // The style sheet may give the size in pixels rather than points.
    const bool inPixels = font().pointSizeF() <= 0;
    // The font shrinks in 0.05 steps from 0.85 and stops at the first size whose wrapped text fits
    // the room. If none fits before the scale drops to about 0.6, the smallest size tried is kept.
    for (double scale = 0.85; scale > 0.6; scale -= 0.05) {
      if (inPixels)
        small.setPixelSize(std::max(1, static_cast<int>(font().pixelSize() * scale)));
      else
        small.setPointSizeF(font().pointSizeF() * scale);
      if (QFontMetrics(small).boundingRect(room, flags, FMessage).height() <= room.height()) break;
    }
    painter.setFont(small);
    painter.setPen(QColor(150, 40, 30));
    painter.drawText(room, flags, FMessage);
    return;
  }
  if (FPicture.isNull()) return;
  const int zoom = Zoom();
  QSize shown = FPicture.size() * zoom;
  // Only an image bigger than the box at zoom 1 can overflow; a 256 x 128 image, for example, is
  // scaled to 120 x 60.
  if (shown.width() > kPictureSide || shown.height() > kPictureSide)
    shown = shown.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
  // A checkerboard shows where the picture is transparent.
  constexpr int cell = 6;
  // Each cell's colour follows the parity of its column plus row counted from the target's corner,
  // and the intersection clips the last partial cell at the right and bottom edges.
  for (int y = target.top(); y <= target.bottom(); y += cell)
    for (int x = target.left(); x <= target.right(); x += cell)
      painter.fillRect(
          QRect(x, y, cell, cell).intersected(target),
          ((x - target.left()) / cell + (y - target.top()) / cell) % 2 ? QColor(204, 204, 204) : Qt::white);
  // Smoothing is used only when a large image is scaled down; enlarged images keep hard pixel
  // edges.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom == 1 && shown != FPicture.size());
  painter.drawImage(target, FPicture);
}

void TAnalyzerPicture::contextMenuEvent(QContextMenuEvent* event) {
  // No menu is shown for an empty picture, which also covers the message state, since SetMessage
  // clears the picture.
  if (FPicture.isNull()) return;
  QMenu menu(this);
  QAction* copy = menu.addAction(TIconAnalyzerPage::tr("Copy"));
  QAction* save = menu.addAction(TIconAnalyzerPage::tr("Save as..."));
  QAction* chosen = menu.exec(event->globalPos());
  if (chosen == copy) QApplication::clipboard()->setImage(FPicture);
  if (chosen != save) return;
  const std::unique_ptr<QFileDialog> dialog = CreateSaveDialog();
  // A cancelled dialog, or one with no file selected, ends without a message.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  const QString path = dialog->selectedFiles().first();
  if (!SaveTo(path))
    TMessageBox::Warning(window(), TIconAnalyzerPage::tr("The picture could not be saved as %1.").arg(path));
}

// `page` is only a container: this widget fills it through a zero-margin layout set on `page`.
TIconAnalyzerPage::TIconAnalyzerPage(QWidget* page) : QWidget(page) {
  setObjectName("IconAnalyzerPage");
  setAcceptDrops(true);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->setSpacing(6);
  auto* top = new QHBoxLayout();
  auto* heading = new QLabel(this);
  heading->setProperty("heading", true);
  Tr(heading, QT_TR_NOOP("Icon Analyzer"));
  top->addWidget(heading, 1);
  loadIconButton = new QPushButton(this);
  loadIconButton->setObjectName("AdvGlowButton19");
  loadIconButton->setProperty("panelButton", true);
  loadIconButton->setCursor(Qt::PointingHandCursor);
  Tr(loadIconButton, QT_TR_NOOP("&Load Icon"));
  Tr(loadIconButton, QT_TR_NOOP("Click here to <b>Load Icon</b> into the Browser"), "toolTip");
  top->addWidget(loadIconButton);
  layout->addLayout(top);

  auto* pictures = new QGridLayout();
  pictures->setHorizontalSpacing(10);
  pictures->setVerticalSpacing(2);
  previewCaption = new QLabel(this);
  previewCaption->setObjectName("cxLabel9");
  Tr(previewCaption, QT_TR_NOOP("Icon Preview"));
  Tr(previewCaption, QT_TR_NOOP("<b>Hint</b>: you can rightclick on the image to <b>copy</b> or <b>save as</b>..."),
     "toolTip");
  transparencyCaption = new QLabel(this);
  transparencyCaption->setObjectName("cxLabel10");
  Tr(transparencyCaption, QT_TR_NOOP("Transparency"));
  previewPicture = new TAnalyzerPicture(this);
  previewPicture->setObjectName("cxImage5");
  transparencyPicture = new TAnalyzerPicture(this);
  transparencyPicture->setObjectName("cxImage4");
  pictures->addWidget(previewCaption, 0, 0);
  pictures->addWidget(transparencyCaption, 0, 1);
  pictures->addWidget(previewPicture, 1, 0);
  pictures->addWidget(transparencyPicture, 1, 1);

  auto* buttons = new QHBoxLayout();
  buttons->setSpacing(2);
  firstImageButton =
      MakeJumpButton(this, "JvBitmapButton4", QStringLiteral("\u00AB"), QT_TR_NOOP("Jump to First Subitem"));
  previousImageButton =
      MakeJumpButton(this, "JvBitmapButton5", QStringLiteral("\u2039"), QT_TR_NOOP("Jump to Previous Subitem"));
  // The edit shows the image number counted from one, while the "Tag" property holds the index
  // counted from zero.
  imageNumberEdit = new QLineEdit(QStringLiteral("0"), this);
  imageNumberEdit->setObjectName("cxTextEdit1");
  imageNumberEdit->setReadOnly(true);
  imageNumberEdit->setAlignment(Qt::AlignCenter);
  // Wide enough for the most images an icon can hold.
  imageNumberEdit->setFixedWidth(
      std::max(76, imageNumberEdit->fontMetrics().horizontalAdvance(QStringLiteral("65535 / 65535")) + 16));
  imageNumberEdit->setProperty("Tag", 0);
  nextImageButton =
      MakeJumpButton(this, "JvBitmapButton6", QStringLiteral("\u203A"), QT_TR_NOOP("Jump to Next Subitem"));
  lastImageButton =
      MakeJumpButton(this, "JvBitmapButton7", QStringLiteral("\u00BB"), QT_TR_NOOP("Jump to Last Subitem"));
  for (QWidget* control : std::initializer_list<QWidget*>{firstImageButton, previousImageButton, imageNumberEdit,
                                                          nextImageButton, lastImageButton})
    buttons->addWidget(control);
  imageSizeLabel = new QLabel(this);
  imageSizeLabel->setObjectName("cxLabel11");
  buttons->addSpacing(8);
  buttons->addWidget(imageSizeLabel, 1);
  // The row of jump buttons spans three columns, and stretching the empty third column keeps the
  // pictures at the left.
  pictures->addLayout(buttons, 2, 0, 1, 3);
  pictures->setColumnStretch(2, 1);
  layout->addLayout(pictures);

  structureCaption = new QLabel(this);
  structureCaption->setObjectName("Label24");
  Tr(structureCaption, QT_TR_NOOP("Structure Details"));
  layout->addWidget(structureCaption);
  damageLabel = new QLabel(this);
  damageLabel->setObjectName("AnalyzerDamage");
  damageLabel->setWordWrap(true);
  // Plain text, so a reason taken from the file is never read as rich text.
  damageLabel->setTextFormat(Qt::PlainText);
  damageLabel->setStyleSheet(QStringLiteral("color: rgb(150, 40, 30);"));
  damageLabel->hide();
  layout->addWidget(damageLabel);
  reportView = new TReportView(this);
  reportView->setObjectName("cxMemo1");
  reportView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  reportView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The families are tried in order; a monospaced font keeps the report's columns aligned.
  reportView->setFont(QFont({"DejaVu Sans Mono", "Courier New", "monospace"}, 9));
  layout->addWidget(reportView, 1);

  connect(loadIconButton, &QPushButton::clicked, this, &TIconAnalyzerPage::LoadIconClicked);
  connect(firstImageButton, &QToolButton::clicked, this, [this] { ShowAnalyzedImage(0); });
  // Only Previous checks the lower bound itself. Next relies on ShowAnalyzedImage rejecting an
  // index past the end, and Last on its rejecting -1 when the icon has no images.
  connect(previousImageButton, &QToolButton::clicked, this, [this] {
    if (Tag() > 0) ShowAnalyzedImage(Tag() - 1);
  });
  connect(nextImageButton, &QToolButton::clicked, this, [this] { ShowAnalyzedImage(Tag() + 1); });
  connect(lastImageButton, &QToolButton::clicked, this, [this] {
    if (FAnalyzedIcon) ShowAnalyzedImage(FAnalyzedIcon->Count() - 1);
  });
}

int TIconAnalyzerPage::Tag() const { return imageNumberEdit->property("Tag").toInt(); }

void TIconAnalyzerPage::LoadIconClicked() {
  // The filter text is translated, while the "(*.ico)" pattern stays fixed.
  QFileDialog dialog(window(), tr("Load Icon"), QString(), tr("Ico Files") + QStringLiteral(" (*.ico)"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    LoadIconForAnalysis(dialog.selectedFiles().first());
}

void TIconAnalyzerPage::LoadIconForAnalysis(const QString& path) {
  // The extension check ignores letter case; any other file is ignored without a message.
  if (QFileInfo(path).suffix().toLower() != QStringLiteral("ico")) return;
  // Only the headers are read here: a damaged file is reported as far as it was read, and each
  // image is drawn when it is shown. A file that is not an icon leaves the page as it was.
  auto icon = std::make_unique<TDirectIcon>();
  QString damage;
  // Only EInvalidGraphic is caught, and it marks the file as damaged. Any other exception leaves
  // this method before FAnalyzedIcon or the report is touched.
  try {
    icon->OpenIconFile(path.toStdString());
  } catch (const EInvalidGraphic& error) {
    damage = EngineText(error);
  }
  if (const TIconHeader* header = icon->PIconHeader(); !IsIconHeader(header)) {
    const QString name = QDir::toNativeSeparators(path);
    // The message depends on the header: with a reserved word of 0 and a type word of 2, it says
    // the type word is 2 where an icon's is 1.
    throw std::runtime_error(
        (header != nullptr && header->idReserved == 0
             ? tr("%1 is not an icon file: its type word is %2, an icon's is 1.").arg(name).arg(header->idType)
             : tr("%1 is not an icon file.").arg(name))
            .toStdString());
  }
  // The report view lets go of the previous icon's report before that icon goes.
  reportView->SetReport(std::make_unique<TIconReportLines>(*icon));
  // The new icon takes the old one's place only after the report view has its new report.
  FAnalyzedIcon = std::move(icon);
  damageLabel->setText(tr("This icon file is damaged: %1").arg(damage));
  // The text is always set, but the label is shown only when a damage reason was caught.
  damageLabel->setVisible(!damage.isEmpty());
  // The counter and pictures are reset before image 0 is shown, so an icon with no images leaves
  // "0" and empty pictures.
  imageNumberEdit->setText(QStringLiteral("0"));
  imageNumberEdit->setProperty("Tag", 0);
  imageSizeLabel->clear();
  transparencyPicture->SetPicture(QImage());
  previewPicture->SetPicture(QImage());
  ShowAnalyzedImage(0);
}

QString TIconAnalyzerPage::SizeText(int index) const {
  const TDirectIcon& icon = *FAnalyzedIcon;
  // An index past the directory entries gives an empty text rather than reading out of range.
  if (static_cast<size_t>(index) >= icon.PIconDirEntry().size()) return {};
  if (icon.IsPngEntry(index)) {
    const auto png = icon.PngInfo(index);
    // A PNG entry whose header was not read shows only "(PNG)".
    if (!png) return QStringLiteral("(PNG)");
    return tr("(%1 x %2 x %3 bit PNG)")
        .arg(png->Width)
        .arg(png->Height)
        .arg(PngBitsPerPixel(png->ColorType, png->BitDepth));
  }
  const auto& info = icon.BitMapInfoHeader()[static_cast<size_t>(index)];
  if (!info) return {};
  // An icon bitmap's header height counts the colour and mask rows together, so it is halved: a
  // biHeight of 64 shows as 32.
  return tr("(%1 x %2 x %3 bit)").arg(info->biWidth).arg(info->biHeight / 2).arg(info->biBitCount);
}

void TIconAnalyzerPage::ShowAnalyzedImage(int index) {
  // An out-of-range index, or no icon, leaves everything as it is.
  if (!FAnalyzedIcon || index < 0 || index >= FAnalyzedIcon->Count()) return;
  const int count = FAnalyzedIcon->Count();
  imageNumberEdit->setText(QStringLiteral("%1 / %2").arg(index + 1).arg(count));
  imageNumberEdit->setProperty("Tag", index);
  imageSizeLabel->setText(SizeText(index));
  const QFileInfo file(QString::fromStdString(FAnalyzedIcon->FileName()));
  // For "app.ico" at index 2, the pictures offer "app_2_color" and "app_2_mask" in the icon's
  // folder.
  const QString baseName = QStringLiteral("%1_%2").arg(file.completeBaseName()).arg(index);
  previewPicture->SetSaveName(file.absolutePath(), baseName + QStringLiteral("_color"));
  transparencyPicture->SetSaveName(file.absolutePath(), baseName + QStringLiteral("_mask"));
  TBitmap color;
  TBitmap mask;
  try {
    // If drawing fails, the preview shows the reason and the mask picture is cleared, while the
    // number and size already show the chosen image.
    FAnalyzedIcon->ShowIconUserRoutine(static_cast<uint16_t>(index), &color, &mask);
  } catch (const std::exception& error) {
    // On a damaged file the report is what the page is for: the image says why it is missing.
    previewPicture->SetMessage(tr("This image cannot be drawn: %1").arg(WithoutImageNumber(error)));
    transparencyPicture->SetPicture(QImage());
    return;
  }
  const bool isPng = FAnalyzedIcon->IsPngEntry(index);
  // A PNG entry counts as 32 bits, so its own alpha is kept and the mask is not applied.
  const int bitCount = isPng ? 32 : FAnalyzedIcon->BitMapInfoHeader()[static_cast<size_t>(index)]->biBitCount;
  const QImage maskPicture = BitmapToImage(mask);
  QImage colorPicture = BitmapToImage(color).convertToFormat(QImage::Format_ARGB32);
  // Below 32 bits the mask alone says where the image is transparent; a PNG image has its alpha.
  if (bitCount < 32 && maskPicture.size() == colorPicture.size()) {
    for (int y = 0; y < colorPicture.height(); ++y)
      for (int x = 0; x < colorPicture.width(); ++x)
        if (qGray(maskPicture.pixel(x, y)) > 127) colorPicture.setPixel(x, y, qRgba(0, 0, 0, 0));
  }
  transparencyPicture->SetPicture(maskPicture);
  previewPicture->SetPicture(colorPicture);
}

void TIconAnalyzerPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The size text is built with tr when an image is shown rather than bound, so it is rebuilt here
  // for the image in Tag.
  if (event->type() == QEvent::LanguageChange && FAnalyzedIcon) imageSizeLabel->setText(SizeText(Tag()));
}

void TIconAnalyzerPage::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasUrls()) return;
  // The drag is accepted as soon as any URL is a local file ending in ".ico", in any letter case.
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive)) {
      event->acceptProposedAction();
      return;
    }
}

void TIconAnalyzerPage::dropEvent(QDropEvent* event) {
  // Only the first matching file is loaded; an error thrown by LoadIconForAnalysis is not caught
  // here.
  for (const QUrl& url : event->mimeData()->urls()) {
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive)) continue;
    event->acceptProposedAction();
    LoadIconForAnalysis(url.toLocalFile());
    return;
  }
}

}  // namespace plorvane
