// The conversion run of the main window and its display on the "Processing" page.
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
#include "app/main/main_window.h"
#include "app/pages/converter_factory.h"
#include "app/pages/icon_options_page.h"
#include "app/pages/open_picture_dialog.h"
#include "app/pages/settings_page.h"
#include "app/run/conversion_run.h"
#include "app/widgets/busy_animation.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app/widgets/shell_open.h"
#include "app/wizard/icon_wizard.h"
#include "common/paths.h"

namespace plorvane {

namespace {

constexpr int kCurrentFileWidth = 225;
// Vertical places of the result lines; the hints move down by one line when the line of skipped
// and failed files is shown.
constexpr int kNotConvertedTop = 198;
constexpr int kLineStep = 26;
constexpr int kDetailsButtonWidth = 100;

QString Padded(long long value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(left, top, width, 18);
  return label;
}

// The button grows to its caption, which is longer in some languages.
void SetGrowingCaption(QPushButton* button, const QString& caption) {
  button->setText(caption);
  button->resize(std::max(kDetailsButtonWidth, button->sizeHint().width()), button->height());
}

QString JoinParts(const QStringList& parts, qsizetype from, qsizetype count, QChar separator) {
  return parts.mid(from, count).join(separator);
}

}  // namespace

QString FormatElapsedTime(double seconds) {
  const auto hours = static_cast<long long>(seconds / 60 / 60);
  const auto minutes = static_cast<long long>(seconds / 60) - 60 * hours;
  const auto wholeSeconds = static_cast<long long>(seconds - 3600.0 * hours - 60.0 * minutes);
  const auto hundredths = static_cast<long long>((seconds - std::trunc(seconds)) * 100);
  QString text = Padded(minutes, 2) + ":" + Padded(wholeSeconds, 2) + ":" + Padded(hundredths, 3);
  if (hours > 0) text = Padded(hours, 2) + "h " + text;
  return text;
}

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
  for (qsizetype keep = path.size() - 1; keep > 0; --keep) {
    const qsizetype tail = keep / 2;
    const QString candidate = path.left(keep - tail) + ellipsis + path.right(tail);
    if (measure(candidate) <= width) return candidate;
  }
  return ellipsis;
}

QString NotConvertedText(int skipped, int failed) {
  const auto translate = [](const char* text) {
    return QCoreApplication::translate("plorvane::TPlorvaneMainForm", text);
  };
  if (skipped > 0 && failed > 0) return translate("Not converted: %1 skipped, %2 failed.").arg(skipped).arg(failed);
  if (skipped > 0) return translate("Not converted: %1 skipped.").arg(skipped);
  if (failed > 0) return translate("Not converted: %1 failed.").arg(failed);
  return {};
}

uint32_t TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

double SecondsBetween(uint32_t start, uint32_t now) { return static_cast<uint32_t>(now - start) / 1000.0; }

void TPlorvaneMainForm::CreateProcessingPage() {
  auto* layout = new QVBoxLayout(tsProcessing);
  layout->setContentsMargins(10, 8, 10, 8);
  auto* heading = new QLabel(tsProcessing);
  TrText(heading, QT_TR_NOOP("Processing"));
  heading->setProperty("heading", true);
  layout->addWidget(heading);
  JvPanel6 = new QWidget(tsProcessing);
  JvPanel6->setObjectName("JvPanel6");
  JvPanel6->setAttribute(Qt::WA_StyledBackground, true);
  layout->addWidget(JvPanel6, 1);

  constexpr int caption = 14;
  constexpr int value = 124;
  Label3 = MakeLabel(JvPanel6, "Label3", QString(), caption, 14, 108);
  Label5 = MakeLabel(JvPanel6, "Label5", "0", value, 14, 120);
  Label4 = MakeLabel(JvPanel6, "Label4", QString(), caption, 38, 108);
  Label6 = MakeLabel(JvPanel6, "Label6", "0", value, 38, 120);
  Label11 = MakeLabel(JvPanel6, "Label11", QString(), caption, 62, 108);
  Label12 = MakeLabel(JvPanel6, "Label12", FormatElapsedTime(0), value, 62, 120);
  Label21 = MakeLabel(JvPanel6, "Label21", QString(), caption, 86, 108);
  Label22 = MakeLabel(JvPanel6, "Label22", QString(), value, 86, kCurrentFileWidth);
  for (QLabel* label : {Label3, Label4, Label11, Label21}) label->setProperty("caption", true);
  for (QLabel* label : {Label5, Label6, Label12, Label22}) label->setProperty("value", true);
  Label21->hide();
  Label22->hide();

  JvGIFAnimator1 = new TBusyAnimation(JvPanel6);
  JvGIFAnimator1->setObjectName("JvGIFAnimator1");
  JvGIFAnimator1->setGeometry(300, 14, 56, 56);
  JvGIFAnimator1->hide();

  Gauge1 = new QProgressBar(JvPanel6);
  Gauge1->setObjectName("Gauge1");
  Gauge1->setRange(0, 100);
  Gauge1->setValue(0);
  Gauge1->setGeometry(caption, 116, 346, 18);
  Gauge1->hide();

  // Cancel, in the place of the results while a run goes on.
  ButtonCancelRun = new QPushButton(JvPanel6);
  ButtonCancelRun->setObjectName("ButtonCancelRun");
  ButtonCancelRun->setProperty("panelButton", true);
  ButtonCancelRun->setCursor(Qt::PointingHandCursor);
  ButtonCancelRun->setGeometry(caption + 246, 146, kDetailsButtonWidth, 24);
  BindTr(ButtonCancelRun, "caption", [this] { SetGrowingCaption(ButtonCancelRun, tr("Cancel")); });
  ButtonCancelRun->hide();
  connect(ButtonCancelRun, &QPushButton::clicked, this, &TPlorvaneMainForm::CancelRun);

  Label14 = MakeLabel(JvPanel6, "Label14", QString(), caption, 150, 200);
  Label14->setProperty("finished", true);
  Label15 = MakeLabel(JvPanel6, "Label15", QString(), caption, 174, 40);
  Label16 = MakeLabel(JvPanel6, "Label16", QString(), caption + 45, 174, 260);
  LabelNotConverted = MakeLabel(JvPanel6, "LabelNotConverted", QString(), caption, kNotConvertedTop, 240);
  ButtonShowDetails = new QPushButton(JvPanel6);
  ButtonShowDetails->setObjectName("ButtonShowDetails");
  ButtonShowDetails->setProperty("panelButton", true);
  ButtonShowDetails->setCursor(Qt::PointingHandCursor);
  ButtonShowDetails->setGeometry(caption + 246, kNotConvertedTop - 4, kDetailsButtonWidth, 24);
  ListRunDetails = new QTreeWidget(JvPanel6);
  ListRunDetails->setObjectName("ListRunDetails");
  BindTr(ListRunDetails, "headers", [this] {
    ListRunDetails->setHeaderLabels({tr("File"), tr("Result"), tr("Reason")});
  });
  BindTr(ButtonShowDetails, "caption", [this] {
    SetGrowingCaption(ButtonShowDetails, ListRunDetails->isVisible() ? tr("Hide details") : tr("Show details"));
  });
  ListRunDetails->setRootIsDecorated(false);
  ListRunDetails->setGeometry(caption, kNotConvertedTop + kLineStep, 346, 120);
  Label17 = MakeLabel(JvPanel6, "Label17", QString(), caption, 198, 346);
  Label20 = MakeLabel(JvPanel6, "Label20", QString(), caption, 230, 346);
  Label18 = MakeLabel(JvPanel6, "Label18", QString(), caption, 256, 346);
  // "Click here to open this directory." opens it, as the button below does.
  auto* openLink = new TClickImage(JvPanel6);
  openLink->setObjectName("Label19");
  openLink->setGeometry(caption, 288, 346, 18);
  openLink->setCursor(Qt::PointingHandCursor);
  openLink->setProperty("link", true);
  connect(openLink, &TClickImage::Released, this, &TPlorvaneMainForm::OpenOutputDirectory);
  Label19 = openLink;
  for (QLabel* label : {Label17, Label18}) {
    label->setWordWrap(true);
    label->resize(label->width(), 32);
  }
  for (QLabel* label : {Label17, Label20, Label18, Label19}) label->setProperty("hint", true);
  JvXPButton1 = new QPushButton(JvPanel6);
  JvXPButton1->setObjectName("JvXPButton1");
  JvXPButton1->setProperty("panelButton", true);
  JvXPButton1->setCursor(Qt::PointingHandCursor);
  JvXPButton1->setGeometry(caption, 258, 170, 26);
  cxButton4 = new QPushButton(JvPanel6);
  const std::pair<QObject*, const char*> texts[] = {
      {Label3, QT_TR_NOOP("Source Files :")},
      {Label4, QT_TR_NOOP("Processed Files :")},
      {Label11, QT_TR_NOOP("Elapsed Time:")},
      {Label21, QT_TR_NOOP("Current File :")},
      {Label14, QT_TR_NOOP("Process Finished.")},
      {Label16, QT_TR_NOOP("file(s) converted")},
      {Label17, QT_TR_NOOP("Hint: your converted Icons are located in their source folders. ")},
      {Label20, QT_TR_NOOP("You can specify an output directory in the Icon Settings.")},
      {Label18, QT_TR_NOOP("Hint: your converted Icons are located in your specified output directory. ")},
      {Label19, QT_TR_NOOP("Click here to open this directory.")},
      {JvXPButton1, QT_TR_NOOP("Open Output Directory")},
      {cxButton4, QT_TR_NOOP("Process Image(s)")},
  };
  for (const auto& [control, text] : texts) TrText(control, text);
  cxButton4->setObjectName("cxButton4");
  cxButton4->setGeometry(200, 258, 130, 26);
  for (QWidget* control :
       std::initializer_list<QWidget*>{Label14, Label15, Label16, Label17, Label20, Label18, Label19, JvXPButton1,
                                       cxButton4, LabelNotConverted, ButtonShowDetails, ListRunDetails})
    control->hide();

  connect(JvXPButton1, &QPushButton::clicked, this, &TPlorvaneMainForm::OpenOutputDirectory);
  connect(cxButton4, &QPushButton::clicked, this, &TPlorvaneMainForm::ConvertQueue);
  connect(ButtonShowDetails, &QPushButton::clicked, this, &TPlorvaneMainForm::ToggleRunDetails);
}

void TPlorvaneMainForm::ConvertOrPick(QAbstractButton* clicked) {
  if (FRunInProgress || !TakeFolderViewTicks()) return;
  HighlightSideButton(clicked);
  if (QueueFiles.isEmpty()) {
    QuickConvert();
    return;
  }
  ShowPage(tsProcessing);
  ConvertQueue();
}

void TPlorvaneMainForm::QuickConvert() {
  if (FRunInProgress) return;
  IconOptionsPage->EnsureOutputChoice();
  const QStringList files = TOpenPictureDialog::Execute(this, OpenPictureFilter);
  if (!files.isEmpty()) {
    ShowPage(tsProcessing);
    QApplication::processEvents();
    RunConversion(files);
  }
  AdvGlowButton6->show();
  HighlightSideButton(AdvGlowButton6);
}

void TPlorvaneMainForm::ConvertQueue() {
  if (FRunInProgress || !TakeFolderViewTicks()) return;
  IconOptionsPage->EnsureOutputChoice();
  const QStringList files = QueueFiles;
  RunConversion(files);
  AdvGlowButton6->show();
  HighlightSideButton(AdvGlowButton6);
}

void TPlorvaneMainForm::SetRunCommandsEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{AdvGlowButton22, AdvGlowButton1, AdvGlowButton8})
    control->setEnabled(enabled);
  PopupStartConversion->setEnabled(enabled);
}

void TPlorvaneMainForm::RunConversion(const QStringList& files) {
  if (FRunInProgress) return;
  FRunInProgress = true;
  SetRunCommandsEnabled(false);
  RunStartTick = RunClock();
  Gauge1->setValue(0);
  Gauge1->show();
  BeginRunDisplay();
  Label5->setText(QString::number(files.size()));

  std::vector<std::string> paths;
  paths.reserve(static_cast<size_t>(files.size()));
  for (const QString& file : files) paths.push_back(file.toStdString());
  // The jobs convert on threads of their own; this thread shows their progress and warnings.
  TConversionRun run(static_cast<int>(files.size()), SettingsPage->jobsSpin->value(),
                     IconOptionsPage->separateFilesCheck->isChecked(), IconOptionsPage->oneFileCheck->isChecked());
  FRun = &run;
  // The boxes stand over the window the run is shown in: the wizard's while it is open.
  const auto shownIn = [this] {
    return FIconWizard != nullptr && FIconWizard->isVisible() ? static_cast<QWidget*>(FIconWizard) : this;
  };
  QStringList warnings;
  bool showingWarnings = false;
  // What the run sends reaches this thread through the receiver below, which takes what is still
  // posted with it when the run is over.
  QObject receiver;
  connect(
      &run, &TConversionRun::Progress, &receiver,
      [this, &run](int request) {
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
        showingWarnings = true;
        while (!warnings.isEmpty()) TMessageBox::Warning(shownIn(), warnings.takeFirst());
        showingWarnings = false;
      },
      Qt::QueuedConnection);
  QEventLoop runLoop;
  connect(&run, &TConversionRun::Finished, &runLoop, &QEventLoop::quit, Qt::QueuedConnection);
  QString failure;
  try {
    run.Start(CreateConverter(*this, std::move(paths), run.ProgressHandler()));
    runLoop.exec();
  } catch (const std::exception& error) {
    failure = EngineText(error);
  }
  // The loop also ends when the program quits: then the jobs are stopped.
  run.Stop();
  run.Wait();
  FRun = nullptr;
  if (failure.isEmpty()) failure = run.Failure();
  RunSummary = run.Summary();
  // The run has ended: the page says so before a warning box waits for the user.
  EndRunDisplay();
  if (!failure.isEmpty()) TMessageBox::Warning(shownIn(), failure);
  SetRunCommandsEnabled(true);
  FRunInProgress = false;
  if (FCloseAfterRun) {
    FCloseAfterRun = false;
    close();
  }
}

void TPlorvaneMainForm::CancelRun() {
  if (FRun != nullptr) FRun->Stop();
}

void TPlorvaneMainForm::BeginRunDisplay() {
  ButtonCancelRun->show();
  JvGIFAnimator1->Start();
  JvGIFAnimator1->show();
  cxButton4->setEnabled(false);
  for (QWidget* label : std::initializer_list<QWidget*>{Label14, Label15, Label16, Label17, Label20, LabelNotConverted,
                                                        ButtonShowDetails, ListRunDetails})
    label->hide();
  Label18->move(Label18->x(), Label17->y());
  Label19->move(Label19->x(), Label20->y());
  for (QWidget* control : std::initializer_list<QWidget*>{Label18, Label19, JvXPButton1}) control->hide();
  FCurrentFileShown.clear();
  Label22->clear();
  Label22->show();
  Label21->show();
}

void TPlorvaneMainForm::EndRunDisplay() {
  ButtonCancelRun->hide();
  Label22->hide();
  Label21->hide();
  JvGIFAnimator1->Stop();
  cxButton4->setEnabled(true);
  cxButton4->hide();
  Gauge1->setValue(Gauge1->maximum());
  Label15->setText(QString::number(RunSummary.Converted));
  Label15->resize(Label15->fontMetrics().horizontalAdvance(Label15->text()) + 2, Label15->height());
  Label16->move(Label15->geometry().right() + 1 + 5, Label16->y());
  for (QWidget* label : std::initializer_list<QWidget*>{Label14, Label15, Label16}) label->show();

  const bool anyNotConverted = !RunSummary.NotConverted.empty();
  LabelNotConverted->setText(NotConvertedText(RunSummary.Skipped, RunSummary.Failed));
  LabelNotConverted->setVisible(anyNotConverted);
  SetGrowingCaption(ButtonShowDetails, tr("Show details"));
  ButtonShowDetails->setVisible(anyNotConverted);
  ListRunDetails->clear();
  for (const TSourceResult& result : RunSummary.NotConverted) {
    const QString outcome = result.Outcome == TSourceOutcome::Skipped ? tr("Skipped") : tr("Failed");
    auto* item = new QTreeWidgetItem(
        ListRunDetails, {QString::fromStdString(ExtractFileName(result.FileName)), outcome, EngineText(result.Reason)});
    item->setToolTip(0, QString::fromStdString(result.FileName));
    item->setToolTip(2, EngineText(result.Reason));
  }
  ListRunDetails->hide();
  // The hints keep the places their page gave them, one line lower while the line above shows.
  const int shift = anyNotConverted ? kLineStep : 0;
  for (QWidget* control :
       std::initializer_list<QWidget*>{Label17, Label20, Label18, Label19, JvXPButton1, ListRunDetails})
    control->move(control->x(), control->y() - FResultLineShift + shift);
  FResultLineShift = shift;

  const bool besideSources = IconOptionsPage->BesideSources();
  Label17->setVisible(besideSources);
  Label20->setVisible(besideSources);
  for (QWidget* control : std::initializer_list<QWidget*>{Label18, Label19, JvXPButton1})
    control->setVisible(!besideSources);
  if (FIconWizard != nullptr && FIconWizard->isVisible()) FIconWizard->RunEnded();
}

void TPlorvaneMainForm::ReportProgress(double percent, int finishedFiles, const QString& currentFile) {
  if (currentFile != FCurrentFileShown) {
    FCurrentFileShown = currentFile;
    const QFontMetrics metrics = Label22->fontMetrics();
    Label22->setText(ShortenPathInMiddle(currentFile, kCurrentFileWidth,
                                         [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }));
  }
  Label6->setText(QString::number(finishedFiles));
  Label12->setText(FormatElapsedTime(SecondsBetween(RunStartTick, RunClock())));
  Gauge1->setValue(NextBarPosition(Gauge1->value(), percent));
  if (OnProgressProcessed) OnProgressProcessed();
}

void TPlorvaneMainForm::ToggleRunDetails() {
  const bool show = ListRunDetails->isHidden();
  if (show) {
    // Below the line of files not converted, over the hints, down to the foot of the panel.
    const int top = LabelNotConverted->geometry().bottom() + 8;
    ListRunDetails->setGeometry(LabelNotConverted->x(), top, ListRunDetails->width(),
                                std::max(3 * kLineStep, ListRunDetails->parentWidget()->height() - top - 8));
    ListRunDetails->raise();
  }
  ListRunDetails->setVisible(show);
  SetGrowingCaption(ButtonShowDetails, show ? tr("Hide details") : tr("Show details"));
}

void TPlorvaneMainForm::OpenOutputDirectory() { OpenWithShell(IconOptionsPage->destinationFolderEdit->text()); }

}  // namespace plorvane
