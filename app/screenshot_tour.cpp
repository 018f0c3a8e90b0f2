/*
 * Drives the main window through a fixed tour and saves a screenshot of each stage. Sample
 * pictures are made in a temporary folder, queued, previewed and converted. Then every main page,
 * the analyzer with a three-image icon, the about and help windows, the wizard pages and the
 * update panel pages are saved in turn. The pages and the secondary windows are repeated for two
 * more language ids when the language manager knows them. Every shot is attempted even after one
 * fails, and the result is false when any of them failed.
 */
#include "app/screenshot_tour.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/about_window.h"
#include "app/analyzer_page.h"
#include "app/help_window.h"
#include "app/icon_wizard.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/option_widgets.h"
#include "common/paths.h"
#include "engine/icon_writer.h"
#include "tools/preview_builder.h"
#include "update/ui/update_dialog.h"

namespace plorvane {

namespace {

// A sample picture: a rounded badge in a gradient with a ring, on a transparent or light ground.
QImage SamplePicture(int width, int height, QColor from, QColor to, bool transparentGround) {
  // ARGB32 keeps the alpha channel, which the transparent ground needs.
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(transparentGround ? Qt::transparent : QColor(244, 247, 252));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The body is inset by 8% on each side. For example, 640×400 gives a rectangle from (51.2, 32)
  // to (588.8, 368).
  const QRectF body = QRectF(image.rect()).adjusted(width * 0.08, height * 0.08, -width * 0.08, -height * 0.08);
  QLinearGradient gradient(body.topLeft(), body.bottomRight());
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  // The corner radius is 18% of the body's height.
  painter.drawRoundedRect(body, body.height() * 0.18, body.height() * 0.18);
  painter.setBrush(Qt::NoBrush);
  // The ring is drawn in white with alpha 220. Its pen is 7% of the body's height and never
  // thinner than 2 pixels.
  painter.setPen(QPen(QColor(255, 255, 255, 220), std::max(2.0, body.height() * 0.07)));
  // The ring's radius is 28% of the body's shorter side.
  const double ring = std::min(body.width(), body.height()) * 0.28;
  painter.drawEllipse(body.center(), ring, ring);
  return image;
}

// Queues a few sample pictures, shows the preview of one and converts them, so that the queue
// and processing pages are seen as they are in use.
void FillQueueAndRun(TPlorvaneMainForm& form, const QDir& folder) {
  const struct {
    const char* Name;
    int Width;
    int Height;
    QColor From;
    QColor To;
  } samples[] = {
      {"harbour-sunrise.jpg", 640, 400, QColor(255, 176, 77), QColor(236, 90, 42)},
      {"badge-blue.png", 256, 256, QColor(79, 142, 224), QColor(44, 96, 170)},
      {"leaf.bmp", 128, 128, QColor(120, 200, 110), QColor(30, 120, 70)},
      {"toolbar-star.png", 48, 48, QColor(250, 210, 80), QColor(220, 150, 20)},
  };
  for (const auto& sample : samples) {
    const QString path = folder.filePath(sample.Name);
    // Only names ending in ".png" get a transparent ground; the others get the light ground.
    SamplePicture(sample.Width, sample.Height, sample.From, sample.To, QString(sample.Name).endsWith(".png"))
        .save(path);
    form.AddFileToQueue(path);
  }
  // The first activation shows the preview pane.
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers the activation at once, before the queue button is clicked.
  QApplication::sendEvent(&form, &activate);
  form.AdvGlowButton2->click();
  QApplication::processEvents();
  form.ListView1->setCurrentItem(form.ListView1->topLevelItem(0));
  // Waiting for the builder lets the following timer tick show a finished preview.
  if (TPreviewBuilder* builder = form.CurrentPreviewBuilder()) builder->WaitFor();
  form.PreviewTimerTick();

  // The destination text is switched to the samples' "icons" folder for this run and set back
  // afterwards, so the form shows its former destination again.
  const QString destination = form.JvDirectoryEdit1->text();
  QDir(folder).mkpath("icons");
  form.JvDirectoryEdit1->setText(folder.filePath("icons"));
  form.ConvertOrPick(form.AdvGlowButton22);
  form.JvDirectoryEdit1->setText(destination);
}

// Saves a picture of the window with the area outside its shape transparent.
bool SaveWindowShot(QWidget& window, const QImage& shapeMask, const QString& path) {
  QApplication::processEvents();
  // The grab is converted to ARGB32 so that the mask can set its alpha.
  QImage shot = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  if (!shapeMask.isNull()) {
    QPainter painter(&shot);
    // DestinationIn keeps the shot's pixels only where the drawn mask has alpha.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // With MaskOutColor, the shape picture's pure black pixels are masked out. The chain then
    // turns the mask into an ARGB32 image whose alpha the composition uses.
    painter.drawImage(0, 0,
                      shapeMask.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)
                          .convertToFormat(QImage::Format_ARGB32)
                          .createAlphaMask()
                          .convertToFormat(QImage::Format_ARGB32));
  }
  return shot.save(path);
}

// Walks the wizard through its six pages, the processing page after a run into `iconFolder`,
// saving each as "<n>-wizard-<page>.png", and closes it again.
bool SaveWizardScreenshots(TPlorvaneMainForm& form, const QDir& out, int number, const QString& iconFolder) {
  const QString destination = form.JvDirectoryEdit1->text();
  form.JvDirectoryEdit1->setText(iconFolder);
  form.LaunchIconWizard(form.AdvGlowButton7);
  TIconWizard& wizard = *form.IconWizard();
  bool allSaved = true;
  for (int page = 0; page < wizard.cxPageControl1->count(); ++page) {
    // Every page but the first is reached by advancing once from the one before.
    if (page > 0) wizard.Advance();
    // Numbering goes on from `number`. For example, 7 names page 0 "7-wizard-…" and page 1
    // "8-wizard-…".
    const QString name = QString("%1-wizard-%2.png").arg(number + page).arg(wizard.CurrentPage()->objectName());
    // The save is called before `&& allSaved` is tested, so a failure earlier does not skip the
    // later shots.
    allSaved = SaveWindowShot(wizard, wizard.WindowMaskPicture, out.filePath(name)) && allSaved;
  }
  wizard.close();
  form.JvDirectoryEdit1->setText(destination);
  return allSaved;
}

// Writes a three-image icon (16, 32 and 48 pixels) of the sample badge.
bool WriteThreeImageIcon(const QString& path) {
  std::vector<TBitmap> colors;
  std::vector<TBitmap> masks;
  for (const int side : {16, 32, 48}) {
    // Each size gets the same badge, drawn on a transparent ground.
    const QImage picture = SamplePicture(side, side, QColor(79, 142, 224), QColor(44, 96, 170), true);
    colors.emplace_back(side, side, pf32bit);
    masks.emplace_back(side, side, pf1bit);
    for (int y = 0; y < side; ++y) {
      uint8_t* color = colors.back().ScanLine(y);
      uint8_t* mask = masks.back().ScanLine(y);
      for (int x = 0; x < side; ++x) {
        const QRgb pixel = picture.pixel(x, y);
        // Alpha of 128 or more counts as opaque. Other pixels become fully transparent black and
        // set their mask bit.
        const bool opaque = qAlpha(pixel) >= 128;
        // Each colour pixel is stored as four bytes in blue, green, red, alpha order.
        color[x * 4 + 0] = opaque ? static_cast<uint8_t>(qBlue(pixel)) : 0;
        color[x * 4 + 1] = opaque ? static_cast<uint8_t>(qGreen(pixel)) : 0;
        color[x * 4 + 2] = opaque ? static_cast<uint8_t>(qRed(pixel)) : 0;
        color[x * 4 + 3] = opaque ? 255 : 0;
        // The mask holds one bit per pixel with the highest bit first. For example, x = 10 sets
        // bit 0x20 of byte 1.
        if (!opaque) mask[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  std::vector<uint8_t> bytes;
  // All three images and their masks go into one byte stream.
  WriteIconsToStream({&colors[0], &colors[1], &colors[2]}, {&masks[0], &masks[1], &masks[2]}, {0, 1, 2}, 3, bytes, {});
  QFile file(path);
  // The icon counts as written only when the stream is not empty, the file opened and every byte
  // was written.
  return !bytes.empty() && file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size());
}

// Every page of the main window, named "<prefix><n>-<page>.png".
bool SavePages(TPlorvaneMainForm& form, const QDir& out, const QString& prefix) {
  bool allSaved = true;
  for (int i = 0; i < form.cxPageControl4->count(); ++i) {
    // Each page is made current before its shot. Its name counts from 1, for example
    // "de-3-<page>.png".
    form.cxPageControl4->setCurrentIndex(i);
    const QString name =
        QString("%1%2-%3.png").arg(prefix).arg(i + 1).arg(form.cxPageControl4->widget(i)->objectName());
    allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(name)) && allSaved;
  }
  return allSaved;
}

// The about window and the help window, named with `prefix`.
bool SaveSecondaryWindows(TPlorvaneMainForm& form, const QDir& out, const QString& prefix) {
  form.ShowAboutWindow();
  // The about window's shape comes from a resource picture, converted to RGB32 before the mask is
  // made.
  bool allSaved = SaveWindowShot(*form.AboutForm, QImage(":/skin/about_mask.png").convertToFormat(QImage::Format_RGB32),
                                 out.filePath(prefix + "about.png"));
  form.AboutForm->hide();
  // The help window is local to this function and is gone when it returns.
  THelpWindow help(QString::fromStdString(ProgramFolder()) + "docs/help/index.html");
  help.resize(820, 620);
  help.show();
  allSaved = SaveWindowShot(help, QImage(), out.filePath(prefix + "help.png")) && allSaved;
  return allSaved;
}

}  // namespace

bool SaveScreenshots(TPlorvaneMainForm& form, const QString& folder) {
  // A folder that cannot be made ends the tour before any shot is taken.
  if (!QDir().mkpath(folder)) return false;
  QTemporaryDir samples;
  // Without a valid temporary folder, the queue is left empty and no run happens; the pages are
  // still saved.
  if (samples.isValid()) FillQueueAndRun(form, QDir(samples.path()));
  const QDir out(folder);
  // The page count is read first, so the wizard's numbers follow the main pages. With six pages,
  // the wizard shots start at 7.
  const int pages = form.cxPageControl4->count();
  bool allSaved = SavePages(form, out, QString());
  const QString icon = QDir(samples.path()).filePath("badge.ico");
  // The analyzer shot is taken only when the icon file was written.
  if (samples.isValid() && WriteThreeImageIcon(icon)) {
    form.IconAnalyzerPage->LoadIconForAnalysis(icon);
    form.IconAnalyzerPage->ShowAnalyzedImage(1);
    form.cxPageControl4->setCurrentWidget(form.tsIconAnalyzer);
    allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath("analyzer-loaded.png")) && allSaved;
  }
  allSaved = SaveSecondaryWindows(form, out, QString()) && allSaved;
  if (samples.isValid())
    allSaved = SaveWizardScreenshots(form, out, pages + 1, QDir(samples.path()).filePath("icons")) && allSaved;
  // The update page as a run shows it.
  if (TqmxSmartUpdate* panel = form.qmxSmartUpdate) {
    form.ShowUpdatePage();
    const std::pair<TqmxSmartUpdate::TPage, const char*> updatePages[] = {
        {TqmxSmartUpdate::tsStartUpdate, "start"}, {TqmxSmartUpdate::tsProgress, "progress"},
        {TqmxSmartUpdate::tsCustom, "failure"},    {TqmxSmartUpdate::tsDebug, "debug"},
        {TqmxSmartUpdate::tsRestart, "restart"},   {TqmxSmartUpdate::tsProxy, "proxy"}};
    for (const auto& [page, label] : updatePages) {
      panel->ShowTourPage(page);
      // The name uses the page's enum number together with its label.
      const QString name = QString("update-%1-%2.png").arg(page).arg(label);
      allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(name)) && allSaved;
    }
    // The panel is set back to its start page when the tour of it is done.
    panel->ShowTourPage(TqmxSmartUpdate::tsStartUpdate);
  }
  // The same in German and in French.
  for (const auto& [id, language] : {std::pair{1031, QString("de-")}, std::pair{1036, QString("fr-")}}) {
    // A language id that the manager does not know is skipped.
    if (!TLanguageManager::Instance().Knows(id)) continue;
    TLanguageManager::Instance().Select(id);
    form.RefreshTranslatedTexts();
    allSaved = SavePages(form, out, language) && allSaved;
    allSaved = SaveSecondaryWindows(form, out, language) && allSaved;
  }
  // The selection is reset with -1 at the end, even when no language was switched.
  TLanguageManager::Instance().Select(-1);
  return allSaved;
}

}  // namespace plorvane
