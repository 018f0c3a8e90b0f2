#include "app/main/screenshot_tour.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QtEndian>

#include "app/about/about_window.h"
#include "app/analyzer/analyzer_page.h"
#include "app/analyzer/report_view.h"
#include "app/folders/folder_tree_model.h"
#include "app/folders/images_from_folder_form.h"
#include "app/folders/shell_tree_view.h"
#include "app/help/help_window.h"
#include "app/language/language.h"
#include "app/main/hint_box.h"
#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/pages/settings_page.h"
#include "app/update/update_dialog.h"
#include "app/update/update_page.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app/wizard/icon_wizard.h"
#include "common/paths.h"
#include "engine/converter.h"
#include "engine/icon_writer.h"
#include "tools/preview_builder.h"

namespace plorvane {

namespace {

// A sample picture: a rounded badge in a gradient with a ring, on a transparent or light ground.
QImage SamplePicture(int width, int height, QColor from, QColor to, bool transparentGround) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(transparentGround ? Qt::transparent : QColor(244, 247, 252));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(image.rect()).adjusted(width * 0.08, height * 0.08, -width * 0.08, -height * 0.08);
  QLinearGradient gradient(body.topLeft(), body.bottomRight());
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawRoundedRect(body, body.height() * 0.18, body.height() * 0.18);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 220), std::max(2.0, body.height() * 0.07)));
  const double ring = std::min(body.width(), body.height()) * 0.28;
  painter.drawEllipse(body.center(), ring, ring);
  return image;
}

// Queues a few sample pictures, shows the preview of one and converts them, so that the queue
// and processing pages are seen as they are in use.
void FillQueueAndRun(TPlorvaneMainForm& form, const QDir& folder) {
  // The queue as a new user meets it: the list view, nothing queued from an earlier picture.
  form.FileQueuePage->ShowListView();
  form.FileQueuePage->ClearQueue();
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
    SamplePicture(sample.Width, sample.Height, sample.From, sample.To, QString(sample.Name).endsWith(".png"))
        .save(path);
    form.FileQueuePage->AddFileToQueue(path);
  }
  // The first activation shows the preview pane.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activate);
  form.selectImagesButton->click();
  QApplication::processEvents();
  // The badge on a transparent ground, so that the preview shows its checkerboard.
  form.FileQueuePage->queueList->setCurrentItem(form.FileQueuePage->queueList->topLevelItem(1));
  if (TPreviewBuilder* builder = form.FileQueuePage->CurrentPreviewBuilder()) builder->WaitFor();
  form.FileQueuePage->PreviewTimerTick();

  const QString destination = form.IconOptionsPage->destinationFolderEdit->text();
  QDir(folder).mkpath("icons");
  form.IconOptionsPage->destinationFolderEdit->setText(folder.filePath("icons"));
  form.ConvertOrPick(form.convertButton);
  form.IconOptionsPage->destinationFolderEdit->setText(destination);
}

// Saves a picture of the window with the area outside its shape transparent.
bool SaveWindowShot(QWidget& window, const QImage& shapeMask, const QString& path) {
  QApplication::processEvents();
  QImage shot = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  if (!shapeMask.isNull()) {
    QPainter painter(&shot);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0,
                      shapeMask.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)
                          .convertToFormat(QImage::Format_ARGB32)
                          .createAlphaMask()
                          .convertToFormat(QImage::Format_ARGB32));
  }
  return shot.save(path);
}

// Walks the wizard through its six pages, the processing page after a run into `iconFolder`,
// saving each as "<prefix><n>-wizard-<page>.png", and closes it again.
bool SaveWizardScreenshots(TPlorvaneMainForm& form, const QDir& out, int number, const QString& iconFolder,
                           const QString& prefix = QString()) {
  const QString destination = form.IconOptionsPage->destinationFolderEdit->text();
  form.IconOptionsPage->destinationFolderEdit->setText(iconFolder);
  form.LaunchIconWizard(form.wizardButton);
  TIconWizard& wizard = *form.IconWizard();
  bool allSaved = true;
  for (int page = 0; page < wizard.pageStack->count(); ++page) {
    if (page > 0) wizard.Advance();
    const QString name =
        QString("%1%2-wizard-%3.png").arg(prefix).arg(number + page).arg(wizard.CurrentPage()->objectName());
    allSaved = SaveWindowShot(wizard, wizard.WindowMaskPicture, out.filePath(name)) && allSaved;
  }
  wizard.close();
  form.IconOptionsPage->destinationFolderEdit->setText(destination);
  return allSaved;
}

// A drawing with a soft shadow, for the preview of a vector source.
const char kSampleSvg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<defs><filter id="s"><feGaussianBlur stdDeviation="3"/></filter>
<linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a8ee6"/>
<stop offset="1" stop-color="#1d4f9c"/></linearGradient></defs>
<rect x="14" y="16" width="70" height="70" rx="14" fill-opacity="0.55" filter="url(#s)"/>
<rect x="10" y="10" width="70" height="70" rx="14" fill="url(#f)"/>
<circle cx="45" cy="45" r="22" fill="none" stroke="#f39a1e" stroke-width="8"/></svg>)svg";

// A Windows metafile of one inch square: a green square with an orange circle.
QByteArray SampleWmf() {
  QByteArray records;
  const auto word = [&records](int value) {
    records.append(char(value & 0xFF));
    records.append(char((value >> 8) & 0xFF));
  };
  const auto record = [&](int function, std::initializer_list<int> parameters) {
    const int words = 3 + static_cast<int>(parameters.size());
    word(words);
    word(0);
    word(function);
    for (int p : parameters) word(p);
  };
  record(0x0103, {8});                     // SetMapMode
  record(0x020B, {0, 0});                  // SetWindowOrg
  record(0x020C, {1440, 1440});            // SetWindowExt
  record(0x02FC, {0, 0x9646, 0x0028, 0});  // CreateBrushIndirect: solid green
  record(0x012D, {0});                     // SelectObject
  record(0x041B, {1320, 1320, 120, 120});  // Rectangle
  record(0x02FC, {0, 0x9AF3, 0x001E, 0});  // CreateBrushIndirect: orange
  record(0x012D, {1});                     // SelectObject
  record(0x0418, {1080, 1080, 360, 360});  // Ellipse
  record(0x0000, {});                      // end
  QByteArray file;
  const auto put = [&file](int value) {
    file.append(char(value & 0xFF));
    file.append(char((value >> 8) & 0xFF));
  };
  const int placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, 1440, 1440, 1440, 0, 0};
  int checksum = 0;
  for (int w : placeable) {
    put(w);
    checksum ^= w;
  }
  put(checksum);
  const int total = 9 + records.size() / 2;
  for (int w : {1, 9, 0x0300, total & 0xFFFF, total >> 16, 2, 7, 0, 0}) put(w);
  return file + records;
}

// Shows the file queue page with the preview of one file.
QImage PreviewShot(TPlorvaneMainForm& form, const QString& path) {
  form.FileQueuePage->AddFileToQueue(path);
  form.pages->setCurrentWidget(form.FileQueuePage);
  // The file was added last.
  QTreeWidget* list = form.FileQueuePage->queueList;
  list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
  if (TPreviewBuilder* builder = form.FileQueuePage->CurrentPreviewBuilder()) builder->WaitFor();
  form.FileQueuePage->PreviewTimerTick();
  QApplication::processEvents();
  return form.grab().toImage();
}

// The images-from-folder dialog while it walks a folder of many pictures.
bool SaveFolderDialogShot(TPlorvaneMainForm& form, const QDir& samples, const QString& file) {
  const QDir tree(samples.filePath("holiday-photos"));
  for (int folder = 0; folder < 40; ++folder) {
    const QString name = QString("%1/day-%2").arg(2020 + folder % 5).arg(folder + 1, 2, 10, QChar('0'));
    tree.mkpath(name);
    for (int picture = 0; picture < 100; ++picture)
      QFile(tree.filePath(QString("%1/IMG_%2.jpg").arg(name).arg(folder * 100 + picture, 4, 10, QChar('0'))))
          .open(QIODevice::WriteOnly);
  }
  form.FileQueuePage->ShowImagesFromFolder();
  TImagesFromFolderForm& dialog = *form.FileQueuePage->imagesFromFolderForm;
  dialog.SelectFolder(tree.path());
  QElapsedTimer clock;
  clock.start();
  while (dialog.SelectedFolder() != tree.path() && clock.elapsed() < 3000) QApplication::processEvents();
  dialog.SubfoldersCheck->setChecked(true);
  dialog.AddButton->click();
  clock.restart();
  while (dialog.Walking() && form.FileQueuePage->Files().size() < 1200 && clock.elapsed() < 3000)
    QApplication::processEvents();
  const bool saved = SaveWindowShot(dialog, QImage(), file);
  dialog.CloseForm();
  form.FileQueuePage->ClearQueue();
  return saved;
}

// The queue's folder view with a few queued pictures ticked and their folder opened.
void ShowFolderViewWithTicks(TPlorvaneMainForm& form, const QDir& samples) {
  form.FileQueuePage->ClearQueue();
  for (const QString& name : samples.entryList({"*.png", "*.jpg", "*.bmp"}, QDir::Files, QDir::Name))
    form.FileQueuePage->AddFileToQueue(samples.filePath(name));
  form.FileQueuePage->ShowFolderView();
  QTreeView* tree = form.FileQueuePage->folderView->Tree;
  const QModelIndex folder = form.FileQueuePage->folderView->Model->FindPath(samples.path());
  for (QModelIndex open = folder; open.isValid(); open = open.parent()) tree->expand(open);
  // The opened folder is listed on a thread of its own: the picture waits for its rows.
  QElapsedTimer clock;
  clock.start();
  while (!form.FileQueuePage->folderView->Model->IsListed(folder) && clock.elapsed() < 3000)
    QApplication::processEvents();
  tree->scrollTo(folder, QAbstractItemView::PositionAtTop);
}

// Writes a three-image icon (16, 32 and 48 pixels) of the sample badge.
bool WriteThreeImageIcon(const QString& path) {
  std::vector<TBitmap> colors;
  std::vector<TBitmap> masks;
  for (const int side : {16, 32, 48}) {
    const QImage picture = SamplePicture(side, side, QColor(79, 142, 224), QColor(44, 96, 170), true);
    colors.emplace_back(side, side, pf32bit);
    masks.emplace_back(side, side, pf1bit);
    for (int y = 0; y < side; ++y) {
      uint8_t* color = colors.back().ScanLine(y);
      uint8_t* mask = masks.back().ScanLine(y);
      for (int x = 0; x < side; ++x) {
        const QRgb pixel = picture.pixel(x, y);
        const bool opaque = qAlpha(pixel) >= 128;
        color[x * 4 + 0] = opaque ? static_cast<uint8_t>(qBlue(pixel)) : 0;
        color[x * 4 + 1] = opaque ? static_cast<uint8_t>(qGreen(pixel)) : 0;
        color[x * 4 + 2] = opaque ? static_cast<uint8_t>(qRed(pixel)) : 0;
        color[x * 4 + 3] = opaque ? 255 : 0;
        if (!opaque) mask[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  std::vector<uint8_t> bytes;
  WriteIconsToStream({&colors[0], &colors[1], &colors[2]}, {&masks[0], &masks[1], &masks[2]}, {0, 1, 2}, 3, bytes, {});
  QFile file(path);
  return !bytes.empty() && file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size());
}

// Converts the 256-pixel sample badge into "<folder>/badge-blue.ico" with soft edges and its
// 256 x 256 image stored as PNG, beside 48, 32 and 16 pixels; the path, or empty on failure.
QString WritePng256Icon(const QDir& folder) {
  const std::string source = folder.filePath("badge-blue.png").toStdString();
  const std::string destination = QDir(folder.filePath("png256")).absolutePath().toStdString() + "/";
  if (!QDir(folder).mkpath("png256")) return {};
  const TSizeArray sizes = {{256, 256}, {48, 48}, {32, 32}, {16, 16}};
  TPlorvaneConverter converter(
      {source}, [](auto&&...) {}, destination, DepthBit(dp32bit), sizes, static_cast<int>(sizes.size()),
      TTransparency{trLeftTop, clBlack}, false, true, true, true, true, sfLanczos3);
  converter.SetSoftAlpha(true);
  converter.SetPng256(true);
  try {
    converter.Execute();
  } catch (const std::exception&) {
    return {};
  }
  const std::vector<std::string> written = converter.WrittenFiles();
  return written.empty() ? QString() : QString::fromStdString(written.front());
}

// Every page of the main window, named "<prefix><n>-<page>.png".
bool SavePages(TPlorvaneMainForm& form, const QDir& out, const QString& prefix) {
  bool allSaved = true;
  for (int i = 0; i < form.pages->count(); ++i) {
    ShowTourPage(form, i);
    const QString name = QString("%1%2-%3.png").arg(prefix).arg(i + 1).arg(form.pages->widget(i)->objectName());
    allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(name)) && allSaved;
  }
  return allSaved;
}

// The about window and the help window, named with `prefix`.
bool SaveSecondaryWindows(TPlorvaneMainForm& form, const QDir& out, const QString& prefix) {
  form.ShowAboutWindow();
  bool allSaved = SaveWindowShot(*form.AboutForm, QImage(":/skin/about_mask.png").convertToFormat(QImage::Format_RGB32),
                                 out.filePath(prefix + "about.png"));
  form.AboutForm->hide();
  THelpWindow help(LocalizedHelpFile(QString::fromStdString(DataFolder()) + "docs/help/index.html"));
  help.resize(820, 620);
  help.show();
  allSaved = SaveWindowShot(help, QImage(), out.filePath(prefix + "help.png")) && allSaved;
  return allSaved;
}

}  // namespace

QAbstractButton* SideButtonOfPage(const TPlorvaneMainForm& form, const QWidget* page) {
  const std::pair<const QWidget*, QAbstractButton*> buttons[] = {
      {form.FileQueuePage, form.selectImagesButton}, {form.IconOptionsPage, form.settingsButton},
      {form.SettingsPage, form.settingsButton},      {form.analyzerSheet, form.viewerButton},
      {form.UpdatePage, form.updatesButton},         {form.ConversionPage, form.resultsButton},
  };
  for (const auto& [shown, button] : buttons) {
    if (shown == page) return button;
  }
  return nullptr;
}

void ShowTourPage(TPlorvaneMainForm& form, int index) {
  form.pages->setCurrentIndex(index);
  form.HighlightSideButton(SideButtonOfPage(form, form.pages->currentWidget()));
}

// The update page as a run shows it, step by step, named "<prefix>update-<n>-<step>.png".
bool SaveUpdatePages(TPlorvaneMainForm& form, const QDir& out, const QString& prefix) {
  TqmxSmartUpdate* panel = form.UpdatePage->Panel();
  if (panel == nullptr) return true;
  // The log's time stamps read the same in every run of the tour.
  panel->LogClock = [] { return QTime(12, 0); };
  form.ShowUpdatePage();
  const std::pair<TqmxSmartUpdate::TPage, const char*> updatePages[] = {
      {TqmxSmartUpdate::tsStartUpdate, "start"}, {TqmxSmartUpdate::tsProgress, "progress"},
      {TqmxSmartUpdate::tsCustom, "failure"},    {TqmxSmartUpdate::tsDebug, "debug"},
      {TqmxSmartUpdate::tsRestart, "restart"},   {TqmxSmartUpdate::tsProxy, "proxy"}};
  bool allSaved = true;
  for (const auto& [page, label] : updatePages) {
    panel->ShowTourPage(page);
    const QString name = QString("%1update-%2-%3.png").arg(prefix).arg(page).arg(label);
    allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(name)) && allSaved;
  }
  panel->ShowTourPage(TqmxSmartUpdate::tsStartUpdate);
  return allSaved;
}

namespace {

// The tour's sample files, in a folder of fixed name inside the pictures' folder (so that the
// paths the pages show are the same from run to run), removed at the end.
class TSampleFolder {
 public:
  explicit TSampleFolder(const QString& pictures) : FPath(QDir(pictures).absoluteFilePath("tour-samples")) {
    QDir(FPath).removeRecursively();
    FValid = QDir().mkpath(FPath);
  }
  ~TSampleFolder() { QDir(FPath).removeRecursively(); }
  TSampleFolder(const TSampleFolder&) = delete;
  TSampleFolder& operator=(const TSampleFolder&) = delete;
  bool isValid() const { return FValid; }
  QString path() const { return FPath; }

 private:
  QString FPath;
  bool FValid = false;
};

// A message box as the program shows it, with `text`, named `path`.
bool SaveMessageBoxShot(QWidget& parent, const QString& text, const QString& path) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok, &parent);
  box.show();
  const bool saved = SaveWindowShot(box, QImage(), path);
  box.close();
  return saved;
}

// The results of a run of a picture and a file that is no picture, the icons beside their
// sources: "<prefix>results-skipped.png", the same with its details shown
// "<prefix>results-details.png", and the warning box of the skipped file.
bool SaveSkippedRunShots(TPlorvaneMainForm& form, const QDir& samples, const QDir& out, const QString& prefix) {
  const QDir run(samples.filePath("skipped-run"));
  QDir(run).removeRecursively();
  if (!QDir().mkpath(run.path())) return false;
  SamplePicture(64, 64, QColor(79, 142, 224), QColor(44, 96, 170), true).save(run.filePath("badge.png"));
  QFile notes(run.filePath("notes.txt"));
  if (!notes.open(QIODevice::WriteOnly)) return false;
  notes.write("not a picture\n");
  notes.close();
  const bool besideSources = form.IconOptionsPage->besideSourcesRadio->isChecked();
  form.IconOptionsPage->besideSourcesRadio->setChecked(true);
  TMessageBox::ResetPreparedAnswers();
  for (int i = 0; i < 4; ++i) TMessageBox::PrepareAnswer(QMessageBox::Ok);
  ShowTourPage(form, form.pages->indexOf(form.ConversionPage));
  form.ConversionPage->RunConversion({run.filePath("badge.png"), notes.fileName()});
  const std::deque<QString> warnings = TMessageBox::AnsweredTexts();
  TMessageBox::ResetPreparedAnswers();
  bool allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(prefix + "results-skipped.png"));
  form.ConversionPage->detailsButton->click();
  allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(prefix + "results-details.png")) && allSaved;
  form.ConversionPage->detailsButton->click();
  if (!warnings.empty())
    allSaved = SaveMessageBoxShot(form, warnings.front(), out.filePath(prefix + "box-run-warning.png")) && allSaved;
  form.IconOptionsPage->besideSourcesRadio->setChecked(besideSources);
  form.IconOptionsPage->destinationFolderRadio->setChecked(!besideSources);
  return allSaved;
}

// Every picture of the tour in the interface language, named with `prefix`.
bool SaveLanguageTour(TPlorvaneMainForm& form, const QDir& out, const QString& prefix, const TSampleFolder& samples) {
  if (samples.isValid()) FillQueueAndRun(form, QDir(samples.path()));
  const int pages = form.pages->count();
  bool allSaved = SavePages(form, out, prefix);
  // The hint box with one of the longer hints, as pointing at the control shows it.
  ShowTourPage(form, form.pages->indexOf(form.IconOptionsPage));
  form.HintBox->Show(form.HintBox->HintOf(form.IconOptionsPage->png256Check));
  allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(prefix + "hint.png")) && allSaved;
  form.HintBox->Show(QString());
  const QString icon = QDir(samples.path()).filePath("badge.ico");
  if (samples.isValid() && WriteThreeImageIcon(icon)) {
    form.IconAnalyzerPage->LoadIconForAnalysis(icon);
    form.IconAnalyzerPage->ShowAnalyzedImage(1);
    ShowTourPage(form, form.pages->indexOf(form.analyzerSheet));
    allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(prefix + "analyzer-loaded.png")) && allSaved;
    // The same icon cut short inside the last image's bitmap header: the report of all three
    // entries, the damage above it, and the last image's reason in place of its picture.
    QFile whole(icon);
    QFile cut(QDir(samples.path()).filePath("badge-cut.ico"));
    if (whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly)) {
      const QByteArray bytes = whole.readAll();
      const auto lastOffset = qFromLittleEndian<quint32>(bytes.constData() + 6 + 2 * 16 + 12);
      cut.write(bytes.left(static_cast<qsizetype>(lastOffset) + 20));
      cut.close();
      form.IconAnalyzerPage->LoadIconForAnalysis(cut.fileName());
      form.IconAnalyzerPage->ShowAnalyzedImage(2);
      allSaved =
          SaveWindowShot(form, form.WindowMaskPicture, out.filePath(prefix + "analyzer-damaged.png")) && allSaved;
    }
  }
  // An icon whose 256 x 256 image is a PNG entry, that image shown.
  if (const QString png256 = samples.isValid() ? WritePng256Icon(QDir(samples.path())) : QString(); !png256.isEmpty()) {
    form.IconAnalyzerPage->LoadIconForAnalysis(png256);
    form.IconAnalyzerPage->ShowAnalyzedImage(0);
    ShowTourPage(form, form.pages->indexOf(form.analyzerSheet));
    // The report scrolled to the PNG entry's own header.
    TReportView* report = form.IconAnalyzerPage->reportView;
    report->CenterOn(report->FindLine("PNG image"));
    allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(prefix + "analyzer-png256.png")) && allSaved;
  } else {
    allSaved = false;
  }
  allSaved = SaveSecondaryWindows(form, out, prefix) && allSaved;
  // The icon viewer's box when a picture cannot be saved.
  allSaved = SaveMessageBoxShot(form,
                                TIconAnalyzerPage::tr("The picture could not be saved as %1.")
                                    .arg(QDir(samples.path()).filePath("badge-48.png")),
                                out.filePath(prefix + "box-analyzer-save.png")) &&
             allSaved;
  if (samples.isValid()) {
    const QDir sampleFolder(samples.path());
    QFile svg(sampleFolder.filePath("shadow-badge.svg"));
    QFile wmf(sampleFolder.filePath("green-square.wmf"));
    if (svg.open(QIODevice::WriteOnly) && wmf.open(QIODevice::WriteOnly)) {
      svg.write(kSampleSvg);
      wmf.write(SampleWmf());
      svg.close();
      wmf.close();
      allSaved = PreviewShot(form, svg.fileName()).save(out.filePath(prefix + "preview-svg.png")) && allSaved;
      allSaved = PreviewShot(form, wmf.fileName()).save(out.filePath(prefix + "preview-wmf.png")) && allSaved;
    }
  }
  if (samples.isValid())
    allSaved = SaveWizardScreenshots(form, out, pages + 1, QDir(samples.path()).filePath("icons"), prefix) && allSaved;
  if (samples.isValid()) allSaved = SaveSkippedRunShots(form, QDir(samples.path()), out, prefix) && allSaved;
  if (samples.isValid()) {
    ShowTourPage(form, form.pages->indexOf(form.FileQueuePage));
    allSaved = SaveFolderDialogShot(form, QDir(samples.path()), out.filePath(prefix + "add-images-from-folder.png")) &&
               allSaved;
    ShowFolderViewWithTicks(form, QDir(samples.path()));
    allSaved = SaveWindowShot(form, form.WindowMaskPicture, out.filePath(prefix + "folder-view.png")) && allSaved;
  }
  allSaved = SaveUpdatePages(form, out, prefix) && allSaved;
  // The folder view stays for the folder view's picture only.
  form.FileQueuePage->ShowListView();
  return allSaved;
}

}  // namespace

bool SaveScreenshots(TPlorvaneMainForm& form, const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  TSampleFolder samples(folder);
  // The elapsed time of the sample runs reads the same in every run of the tour.
  form.ConversionPage->RunClock = [] { return uint32_t{0}; };
  const QDir out(folder);
  bool allSaved = SaveLanguageTour(form, out, QString(), samples);
  // The same in German and in French.
  const int listedLanguage = form.SettingsPage->languageCombo->currentIndex();
  for (const auto& [id, language] : {std::pair{1031, QString("de-")}, std::pair{1036, QString("fr-")}}) {
    if (!TLanguageManager::Instance().Knows(id)) continue;
    TLanguageManager::Instance().Select(id);
    form.SettingsPage->languageCombo->setCurrentIndex(form.SettingsPage->languageCombo->findData(id));
    form.RefreshTranslatedTexts();
    allSaved = SaveLanguageTour(form, out, language, samples) && allSaved;
  }
  TLanguageManager::Instance().Select(-1);
  form.SettingsPage->languageCombo->setCurrentIndex(listedLanguage);
  return allSaved;
}

}  // namespace plorvane
