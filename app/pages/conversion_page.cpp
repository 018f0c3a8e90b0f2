// The "Processing" page: the conversion run and its display.
#include "app/pages/conversion_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "app/language/engine_text.h"
#include "app/language/retranslation.h"
#include "app/pages/converter_factory.h"
#include "app/pages/icon_options_page.h"
#include "app/pages/open_picture_dialog.h"
#include "app/pages/settings_page.h"
#include "app/run/conversion_run.h"
#include "app/widgets/busy_animation.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app/widgets/shell_open.h"
#include "common/paths.h"

namespace plorvane {

namespace {

// Translation context for the texts bound with BindText and for NotConvertedText.
const char* const kContext = "plorvane::TConversionPage";
// Width in pixels of the current-file label, which is also the width ShortenPathInMiddle must fit
// the path into.
constexpr int kCurrentFileWidth = 225;
// Vertical places of the result lines; the hints move down by one line when the line of skipped
// and failed files is shown.
constexpr int kNotConvertedTop = 198;
// Height of one result line. The hints move down by it, and the details list starts this far below
// the not-converted line.
constexpr int kLineStep = 26;
// Smallest width of a panel button; SetGrowingCaption only ever widens a button beyond it.
constexpr int kDetailsButtonWidth = 100;

// Pads on the left with zeros and never cuts: Padded(7, 3) gives "007", and Padded(123, 2) gives
// "123".
QString Padded(long long value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }

// Labels are placed absolutely in the panel (no layout), always 18 px high.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(left, top, width, 18);
  return label;
}

// The button grows to the left to its caption, which is longer in some languages: its right edge
// stays in line with the progress bar and the list of details.
QPushButton* MakePanelButton(QWidget* parent, const char* name, const QRect& place) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setProperty("panelButton", true);
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(place);
  return button;
}

// Keeps the right edge fixed while the width follows the caption. Example: a button at x 260 and
// width 100 has its right edge at 360; with a size hint of 130 it becomes x 230, width 130.
void SetGrowingCaption(QPushButton* button, const QString& caption) {
  const int right = button->x() + button->width();
  button->setText(caption);
  const int width = std::max(kDetailsButtonWidth, button->sizeHint().width());
  button->setGeometry(right - width, button->y(), width, button->height());
}

// Joins `count` parts starting at index `from` with `separator`.
QString JoinParts(const QStringList& parts, qsizetype from, qsizetype count, QChar separator) {
  return parts.mid(from, count).join(separator);
}

}  // namespace

// Example for 3725.5 s: hours 1, minutes 62 − 60 = 2, whole seconds 3725.5 − 3600 − 120 = 5,
// hundredths 50, which gives "01h 02:05:050". Hundredths are padded to three digits, and the hour
// part appears only from one hour up; zero gives "00:00:000".
QString FormatElapsedTime(double seconds) {
  const auto hours = static_cast<long long>(seconds / 60 / 60);
  const auto minutes = static_cast<long long>(seconds / 60) - 60 * hours;
  const auto wholeSeconds = static_cast<long long>(seconds - 3600.0 * hours - 60.0 * minutes);
  const auto hundredths = static_cast<long long>((seconds - std::trunc(seconds)) * 100);
  QString text = Padded(minutes, 2) + ":" + Padded(wholeSeconds, 2) + ":" + Padded(hundredths, 3);
  if (hours > 0) text = Padded(hours, 2) + "h " + text;
  return text;
}

// Each file gets h = 100 / FileCount percent. 80 % of it (l) is for making images and 20 % is
// split among m saves: one per size×depth when separate files are written, plus one for the single
// icon file. Example: 4 files, 2 sizes, 3 depths, both outputs: h 25, l 20, m 7, t ≈ 3.33, v ≈
// 0.714. For file 1, csSaveIconDone gives 25 + 20 + 6·0.714 + 0.714 = 50, which is
// h·(FileIndex+1). With m 0, t and v are 0. With no files, every stage gives 0; an unlisted stage
// gives 1.
double ProgressValue(const TProgressReport& report) {
  const double h = report.FileCount > 0 ? 100.0 / report.FileCount : 0;
  const double l = 0.8 * h;
  const int m = (report.SeparateFiles ? report.SizeCount * report.DepthCount : 0) + (report.OneFile ? 1 : 0);
  // The image share is split among the images of the file, so that the bar reaches the file's
  // writing share only when its last image is made.
  const int images = report.SizeCount * report.DepthCount;
  const double t = m != 0 && images > 0 ? l / images : 0;
  const double v = m != 0 ? 0.2 * h / m : 0;
  const double r = h * report.FileIndex;
  const int image = report.SizeIndex * report.DepthCount + report.DepthIndex;
  switch (report.Stage) {
    case csFileStart:
      return r;
    case csImageStart:
      return r + image * t;
    case csImageDone:
      return r + image * t + t;
    case csSaveImageStart:
      return r + l + report.SizeIndex * v;
    case csSaveImageDone:
      return r + l + report.SizeIndex * v + v;
    case csSaveIconStart:
      return r + l + (m - 1) * v;
    case csSaveIconDone:
      return r + l + (m - 1) * v + v;
    case csFileDone:
      return h * (report.FileIndex + 1);
    default:
      return 1;
  }
}

int NextBarPosition(int position, double value) {
  const int target = std::min(static_cast<int>(value), 100);
  return std::max(position, target);
}

// Uses a backslash as separator if the path holds any, else a slash. A path that already fits is
// returned unchanged. Example for "C:\a\b\c\d.png" (5 parts): it tries "C:\a\...\c\d.png", then
// "C:\...\c\d.png", then "C:\...\d.png". Paths of fewer than three parts go straight to cutting
// characters.
QString ShortenPathInMiddle(const QString& path, int width, const std::function<int(const QString&)>& measure) {
  if (measure(path) <= width) return path;
  const QString ellipsis = QStringLiteral("...");
  const QChar separator = path.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
  const QStringList parts = path.split(separator);
  const qsizetype count = parts.size();
  // Whole folders left out, the most kept first: the head keeps the smaller half.
  for (qsizetype keep = count - 1; keep >= 2; --keep) {
    const qsizetype head = keep / 2;
    const qsizetype tail = keep - head;
    const QString candidate = JoinParts(parts, 0, head, separator) + separator + ellipsis + separator +
                              JoinParts(parts, count - tail, tail, separator);
    if (measure(candidate) <= width) return candidate;
  }
  // Cuts characters instead, with the head keeping the larger half: keep 9 gives 5 leading
  // characters, "...", then 4 trailing characters.
  for (qsizetype keep = path.size() - 1; keep > 0; --keep) {
    const qsizetype tail = keep / 2;
    const QString candidate = path.left(keep - tail) + ellipsis + path.right(tail);
    if (measure(candidate) <= width) return candidate;
  }
  // Returned even when "..." alone is wider than `width`.
  return ellipsis;
}

// Gives an empty string when both counts are zero.
QString NotConvertedText(int skipped, int failed) {
  const auto translate = [](const char* text) { return QCoreApplication::translate(kContext, text); };
  if (skipped > 0 && failed > 0) return translate("Not converted: %1 skipped, %2 failed.").arg(skipped).arg(failed);
  if (skipped > 0) return translate("Not converted: %1 skipped.").arg(skipped);
  if (failed > 0) return translate("Not converted: %1 failed.").arg(failed);
  return {};
}

uint32_t TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The unsigned subtraction is modulo 2^32, so a wrap between the two ticks still gives the right
// span: start 4294967000 and now 704 give 1000 ms, which is 1.0 s.
double SecondsBetween(uint32_t start, uint32_t now) { return static_cast<uint32_t>(now - start) / 1000.0; }

// Keeps references to the options and settings pages, which are read at every run. RunClock starts
// as TickCount, and run timing reads time only through it.
TConversionPage::TConversionPage(TIconOptionsPage& options, TSettingsPage& settings, QWidget* parent)
    : QWidget(parent), FOptions(options), FSettings(settings) {
  setObjectName("tsProcessing");
  RunClock = TickCount;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 8);
  auto* heading = new QLabel(this);
  BindText(heading, "text", kContext, QT_TR_NOOP("Processing"));
  heading->setProperty("heading", true);
  layout->addWidget(heading);
  progressPanel = new QWidget(this);
  progressPanel->setObjectName("JvPanel6");
  progressPanel->setAttribute(Qt::WA_StyledBackground, true);
  // Stretch 1 lets the panel take all height left below the heading.
  layout->addWidget(progressPanel, 1);
  constexpr int left = 14;
  // CreateCounters must run first: CreateResults binds texts to the captions it creates. The
  // connections follow because both create the buttons.
  CreateCounters(left);
  CreateResults(left);
  connect(cancelButton, &QPushButton::clicked, this, &TConversionPage::CancelRun);
  connect(openFolderButton, &QPushButton::clicked, this, &TConversionPage::OpenOutputDirectory);
  connect(processButton, &QPushButton::clicked, this, &TConversionPage::ProcessRequested);
  connect(detailsButton, &QPushButton::clicked, this, &TConversionPage::ToggleRunDetails);
}

// Captions sit at `left` and values at x 124, in rows 24 px apart from y 14. The current-file row,
// the animation, the bar and the cancel button stay hidden until a run begins.
void TConversionPage::CreateCounters(int left) {
  constexpr int value = 124;
  QWidget* panel = progressPanel;
  sourceFilesCaption = MakeLabel(panel, "Label3", QString(), left, 14, 108);
  sourceFilesValue = MakeLabel(panel, "Label5", "0", value, 14, 120);
  processedFilesCaption = MakeLabel(panel, "Label4", QString(), left, 38, 108);
  processedFilesValue = MakeLabel(panel, "Label6", "0", value, 38, 120);
  elapsedTimeCaption = MakeLabel(panel, "Label11", QString(), left, 62, 108);
  elapsedTimeValue = MakeLabel(panel, "Label12", FormatElapsedTime(0), value, 62, 120);
  currentFileCaption = MakeLabel(panel, "Label21", QString(), left, 86, 108);
  currentFileValue = MakeLabel(panel, "Label22", QString(), value, 86, kCurrentFileWidth);
  for (QLabel* label : {sourceFilesCaption, processedFilesCaption, elapsedTimeCaption, currentFileCaption})
    label->setProperty("caption", true);
  for (QLabel* label : {sourceFilesValue, processedFilesValue, elapsedTimeValue, currentFileValue})
    label->setProperty("value", true);
  currentFileCaption->hide();
  currentFileValue->hide();

  busyAnimation = new TBusyAnimation(panel);
  busyAnimation->setObjectName("JvGIFAnimator1");
  busyAnimation->setGeometry(300, 14, 56, 56);
  busyAnimation->hide();

  progressBar = new QProgressBar(panel);
  progressBar->setObjectName("Gauge1");
  progressBar->setRange(0, 100);
  progressBar->setValue(0);
  progressBar->setGeometry(left, 116, 346, 18);
  progressBar->hide();

  // The right edge lies at left + 346 = 360, the same as the progress bar's right edge (14 + 346).
  cancelButton = MakePanelButton(panel, "ButtonCancelRun", QRect(left + 246, 146, kDetailsButtonWidth, 24));
  BindTr(cancelButton, "caption", [this] { SetGrowingCaption(cancelButton, tr("Cancel")); });
  cancelButton->hide();
}

// Result lines, hints, buttons and the details list are placed absolutely and all start hidden.
// besideSourcesHint shares its top (198) with the not-converted line, which is why EndRunDisplay
// shifts the hints.
void TConversionPage::CreateResults(int left) {
  QWidget* panel = progressPanel;
  finishedLabel = MakeLabel(panel, "Label14", QString(), left, 150, 200);
  finishedLabel->setProperty("finished", true);
  convertedCount = MakeLabel(panel, "Label15", QString(), left, 174, 40);
  convertedCaption = MakeLabel(panel, "Label16", QString(), left + 45, 174, 260);
  notConvertedLabel = MakeLabel(panel, "LabelNotConverted", QString(), left, kNotConvertedTop, 240);
  detailsButton =
      MakePanelButton(panel, "ButtonShowDetails", QRect(left + 246, kNotConvertedTop - 4, kDetailsButtonWidth, 24));
  detailsList = new QTreeWidget(panel);
  detailsList->setObjectName("ListRunDetails");
  BindTr(detailsList, "headers", [this] { detailsList->setHeaderLabels({tr("File"), tr("Result"), tr("Reason")}); });
  // The caption depends on whether the list is visible, so it reads "Hide details" or "Show
  // details".
  BindTr(detailsButton, "caption", [this] { ShowDetailsCaption(detailsList->isVisible()); });
  detailsList->setRootIsDecorated(false);
  // Starts one line below the not-converted line; ToggleRunDetails sets its real geometry each
  // time the list is shown.
  detailsList->setGeometry(left, kNotConvertedTop + kLineStep, 346, 120);
  besideSourcesHint = MakeLabel(panel, "Label17", QString(), left, 198, 346);
  chooseFolderHint = MakeLabel(panel, "Label20", QString(), left, 230, 346);
  outputFolderHint = MakeLabel(panel, "Label18", QString(), left, 256, 346);
  // "Click here to open this directory." opens it, as the button below does.
  auto* openLink = new TClickImage(panel);
  openLink->setObjectName("Label19");
  openLink->setGeometry(left, 288, 346, 18);
  openLink->setCursor(Qt::PointingHandCursor);
  openLink->setProperty("link", true);
  connect(openLink, &TClickImage::Released, this, &TConversionPage::OpenOutputDirectory);
  openFolderLink = openLink;
  // Wrapped and 32 px high, so each hint has room for two lines.
  for (QLabel* label : {besideSourcesHint, chooseFolderHint, outputFolderHint}) {
    label->setWordWrap(true);
    label->resize(label->width(), 32);
  }
  for (QLabel* label : {besideSourcesHint, chooseFolderHint, outputFolderHint, openFolderLink})
    label->setProperty("hint", true);
  openFolderButton = MakePanelButton(panel, "JvXPButton1", QRect(left, 258, 170, 26));
  processButton = new QPushButton(panel);
  const std::pair<QObject*, const char*> texts[] = {
      {sourceFilesCaption, QT_TR_NOOP("Source Files :")},
      {processedFilesCaption, QT_TR_NOOP("Processed Files :")},
      {elapsedTimeCaption, QT_TR_NOOP("Elapsed Time:")},
      {currentFileCaption, QT_TR_NOOP("Current File :")},
      {finishedLabel, QT_TR_NOOP("Process Finished.")},
      {convertedCaption, QT_TR_NOOP("file(s) converted")},
      {besideSourcesHint, QT_TR_NOOP("Hint: your converted Icons are located in their source folders. ")},
      {chooseFolderHint, QT_TR_NOOP("You can specify an output directory in the Icon Settings.")},
      {outputFolderHint, QT_TR_NOOP("Hint: your converted Icons are located in your specified output directory. ")},
      {openFolderLink, QT_TR_NOOP("Click here to open this directory.")},
      {openFolderButton, QT_TR_NOOP("Open Output Directory")},
      {processButton, QT_TR_NOOP("Process Image(s)")},
  };
  for (const auto& [control, text] : texts) BindText(control, "text", kContext, text);
  processButton->setObjectName("cxButton4");
  processButton->setGeometry(200, 258, 130, 26);
  for (QWidget* control : std::initializer_list<QWidget*>{
           finishedLabel, convertedCount, convertedCaption, besideSourcesHint, chooseFolderHint, outputFolderHint,
           openFolderLink, openFolderButton, processButton, notConvertedLabel, detailsButton, detailsList})
    control->hide();
}

// The top-level window holding the progress bar; warning boxes use it as their parent.
QWidget* TConversionPage::ShownIn() const { return progressBar->window(); }

// The five controls that point to the output folder. The details list covers them, so
// ToggleRunDetails hides them while it shows.
QList<QWidget*> TConversionPage::FolderControls() const {
  return {besideSourcesHint, chooseFolderHint, outputFolderHint, openFolderLink, openFolderButton};
}

// Blocks in a local event loop until the run finishes, while the window keeps handling events. A
// second call during a run, for example from a click inside that loop, returns at once.
void TConversionPage::RunConversion(const QStringList& files) {
  if (FRunInProgress) return;
  FRunInProgress = true;
  emit RunStarted();
  FRunStartTick = RunClock();
  progressBar->setValue(0);
  progressBar->show();
  BeginRunDisplay();
  sourceFilesValue->setText(QString::number(files.size()));

  // The paths are converted to std::string for CreateConverter.
  std::vector<std::string> paths;
  paths.reserve(static_cast<size_t>(files.size()));
  for (const QString& file : files) paths.push_back(file.toStdString());
  // The jobs convert on threads of their own; this thread shows their progress and warnings.
  TConversionRun run(static_cast<int>(files.size()), FSettings.jobsSpin->value(),
                     FOptions.separateFilesCheck->isChecked(), FOptions.oneFileCheck->isChecked());
  // FRun points at this local run only until the run has stopped, so CancelRun can reach it.
  FRun = &run;
  QStringList warnings;
  bool showingWarnings = false;
  // What the run sends reaches this thread through the receiver below, which takes what is still
  // posted with it when the run is over.
  QObject receiver;
  connect(
      &run, &TConversionRun::Progress, &receiver,
      [this, &run](int request) {
        // A signal whose request number differs from run.Request() is ignored.
        if (request != run.Request()) return;
        const TConversionRun::TSnapshot progress = run.TakeSnapshot();
        ReportProgress(progress.Percent, progress.FinishedFiles, progress.CurrentFile);
      },
      Qt::QueuedConnection);
  // One warning box at a time, while the jobs go on.
  connect(
      &run, &TConversionRun::Warning, &receiver,
      [&](int request, const QString& text) {
        if (request != run.Request()) return;
        warnings << text;
        if (showingWarnings) return;
        // A warning delivered while a box is open is only appended; the while loop already running
        // shows it next.
        showingWarnings = true;
        while (!warnings.isEmpty()) TMessageBox::Warning(ShownIn(), warnings.takeFirst());
        showingWarnings = false;
      },
      Qt::QueuedConnection);
  QEventLoop runLoop;
  // Queued, so the loop quits only after the Progress and Warning signals queued before Finished
  // have been handled.
  connect(&run, &TConversionRun::Finished, &runLoop, &QEventLoop::quit, Qt::QueuedConnection);
  QString failure;
  try {
    // An exception from CreateConverter or Start becomes the failure text, and Stop and Wait below
    // still run.
    run.Start(CreateConverter(FOptions, std::move(paths), run.ProgressHandler()));
    runLoop.exec();
  } catch (const std::exception& error) {
    failure = EngineText(error);
  }
  // The loop also ends when the program quits: then the jobs are stopped.
  run.Stop();
  run.Wait();
  FRun = nullptr;
  // A failure caught here takes precedence over the one the run reports.
  if (failure.isEmpty()) failure = run.Failure();
  // Read after Wait, when the jobs have stopped.
  RunSummary = run.Summary();
  // The run has ended: the page says so before a warning box waits for the user.
  EndRunDisplay();
  if (!failure.isEmpty()) TMessageBox::Warning(ShownIn(), failure);
  // Cleared only after the warning box is closed, so no new run can start while the box shows.
  FRunInProgress = false;
  emit RunFinished();
}

// Has no effect outside a run, since FRun is null then.
void TConversionPage::CancelRun() {
  if (FRun != nullptr) FRun->Stop();
}

// Hides the previous run's results. The output-folder hint and its link are moved to the top two
// hint lines, at the current places of besideSourcesHint and chooseFolderHint.
void TConversionPage::BeginRunDisplay() {
  cancelButton->show();
  busyAnimation->Start();
  busyAnimation->show();
  processButton->setEnabled(false);
  for (QWidget* label :
       std::initializer_list<QWidget*>{finishedLabel, convertedCount, convertedCaption, besideSourcesHint,
                                       chooseFolderHint, notConvertedLabel, detailsButton, detailsList})
    label->hide();
  outputFolderHint->move(outputFolderHint->x(), besideSourcesHint->y());
  openFolderLink->move(openFolderLink->x(), chooseFolderHint->y());
  for (QWidget* control : std::initializer_list<QWidget*>{outputFolderHint, openFolderLink, openFolderButton})
    control->hide();
  // Clearing the cached name makes the first ReportProgress write the label, even for the same
  // file as before.
  FCurrentFileShown.clear();
  currentFileValue->clear();
  currentFileValue->show();
  currentFileCaption->show();
}

// The bar is set to full whatever the last progress value was.
void TConversionPage::EndRunDisplay() {
  cancelButton->hide();
  currentFileValue->hide();
  currentFileCaption->hide();
  busyAnimation->Stop();
  processButton->setEnabled(true);
  processButton->hide();
  progressBar->setValue(progressBar->maximum());
  convertedCount->setText(QString::number(RunSummary.Converted));
  // Example: a count 14 px wide gives a label 16 px wide at x 14. Its right() is 29, so the
  // caption starts at 29 + 1 + 5 = 35.
  convertedCount->resize(convertedCount->fontMetrics().horizontalAdvance(convertedCount->text()) + 2,
                         convertedCount->height());
  convertedCaption->move(convertedCount->geometry().right() + 1 + 5, convertedCaption->y());
  for (QWidget* label : std::initializer_list<QWidget*>{finishedLabel, convertedCount, convertedCaption}) label->show();

  // Whether the line shows depends on the list of unconverted files, not on the two counts.
  const bool anyNotConverted = !RunSummary.NotConverted.empty();
  notConvertedLabel->setText(NotConvertedText(RunSummary.Skipped, RunSummary.Failed));
  notConvertedLabel->setVisible(anyNotConverted);
  SetGrowingCaption(detailsButton, tr("Show details"));
  detailsButton->setVisible(anyNotConverted);
  detailsList->clear();
  for (const TSourceResult& result : RunSummary.NotConverted) {
    // Any outcome other than Skipped is listed as Failed.
    const QString outcome = result.Outcome == TSourceOutcome::Skipped ? tr("Skipped") : tr("Failed");
    auto* item = new QTreeWidgetItem(
        detailsList, {QString::fromStdString(ExtractFileName(result.FileName)), outcome, EngineText(result.Reason)});
    item->setToolTip(0, QString::fromStdString(result.FileName));
    item->setToolTip(2, EngineText(result.Reason));
  }
  detailsList->hide();
  // The hints keep the places their page gave them, one line lower while the line above shows.
  const int shift = anyNotConverted ? kLineStep : 0;
  for (QWidget* control : std::initializer_list<QWidget*>{besideSourcesHint, chooseFolderHint, outputFolderHint,
                                                          openFolderLink, openFolderButton, detailsList})
    control->move(control->x(), control->y() - FResultLineShift + shift);
  FResultLineShift = shift;

  // Shows either the hints for icons beside their sources or the output-folder hint, link and
  // button, never both sets.
  const bool besideSources = FOptions.BesideSources();
  besideSourcesHint->setVisible(besideSources);
  chooseFolderHint->setVisible(besideSources);
  for (QWidget* control : std::initializer_list<QWidget*>{outputFolderHint, openFolderLink, openFolderButton})
    control->setVisible(!besideSources);
  // The list starts hidden, so nothing waits to be restored.
  FHiddenByDetails.clear();
  emit ResultsShown();
}

// The path is measured and shortened again only when the current file changes. Elapsed time counts
// from FRunStartTick, the bar moves only forward, and OnProgressProcessed is called last if set.
void TConversionPage::ReportProgress(double percent, int finishedFiles, const QString& currentFile) {
  if (currentFile != FCurrentFileShown) {
    FCurrentFileShown = currentFile;
    const QFontMetrics metrics = currentFileValue->fontMetrics();
    currentFileValue->setText(ShortenPathInMiddle(
        currentFile, kCurrentFileWidth, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }));
  }
  processedFilesValue->setText(QString::number(finishedFiles));
  elapsedTimeValue->setText(FormatElapsedTime(SecondsBetween(FRunStartTick, RunClock())));
  progressBar->setValue(NextBarPosition(progressBar->value(), percent));
  if (OnProgressProcessed) OnProgressProcessed();
}

void TConversionPage::ToggleRunDetails() {
  const bool show = detailsList->isHidden();
  if (show) {
    // Below the line of files not converted, over the hints, down to the foot of the panel.
    const int top = notConvertedLabel->geometry().bottom() + 8;
    detailsList->setGeometry(notConvertedLabel->x(), top, detailsList->width(),
                             std::max(3 * kLineStep, detailsList->parentWidget()->height() - top - 8));
    detailsList->raise();
    // Where the list does not reach over them (the wizard's closer display), the folder hints and
    // the button that opens it would peek out below: they wait hidden until the list goes.
    FHiddenByDetails.clear();
    for (QWidget* control : FolderControls()) {
      if (control->isVisible()) FHiddenByDetails << control;
      control->hide();
    }
  } else {
    // Shows again only the controls that were visible when the list opened.
    for (QWidget* control : std::as_const(FHiddenByDetails)) control->show();
    FHiddenByDetails.clear();
  }
  detailsList->setVisible(show);
  ShowDetailsCaption(show);
}

void TConversionPage::ShowDetailsCaption(bool detailsShown) {
  SetGrowingCaption(detailsButton, detailsShown ? tr("Hide details") : tr("Show details"));
  // The line of files not converted ends where the button begins.
  notConvertedLabel->resize(detailsButton->x() - 6 - notConvertedLabel->x(), notConvertedLabel->height());
}

// Opens whatever text the destination folder field holds at the moment of the click.
void TConversionPage::OpenOutputDirectory() { OpenWithShell(FOptions.destinationFolderEdit->text()); }

}  // namespace plorvane
