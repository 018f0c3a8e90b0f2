#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "engine/conversion_summary.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace plorvane {

class TBusyAnimation;
class TConversionRun;
class TFileQueuePage;
class TIconOptionsPage;
class TSettingsPage;

// "mm:ss:hhh", with "HHh " in front when there are hours: minutes and seconds padded to two
// digits, the hundredths of a second padded to three (5.25 s give "00:05:025").
QString FormatElapsedTime(double seconds);

// Where one progress report puts the bar, in per cent of the run.
struct TProgressReport {
  int FileIndex = 0;
  int SizeIndex = 0;
  int DepthIndex = 0;
  int FileCount = 0;
  int SizeCount = 0;
  int DepthCount = 0;
  uint8_t Stage = 0;
  bool SeparateFiles = false;
  bool OneFile = false;
};
// A file's share is split into 80 % for making its images (an equal step per image) and 20 % for
// writing its icon files (an equal step per file); any unknown stage gives 1.
double ProgressValue(const TProgressReport& report);

// The bar's next position: the value truncated, never below the present position, at most 100.
int NextBarPosition(int position, double value);

// `path` as it fits into `width`: whole when it fits; otherwise folders are left out from the
// middle (replaced by "..."), and when even the first folder, "..." and the file name do not fit,
// characters are left out from the middle. `measure` gives the width of a text.
QString ShortenPathInMiddle(const QString& path, int width, const std::function<int(const QString&)>& measure);

// The line under the count of converted files, naming how many were skipped and how many failed;
// empty when none were.
QString NotConvertedText(int skipped, int failed);

// The system's millisecond tick count, wrapping at 2^32.
uint32_t TickCount();
// Seconds between two tick counts, across one wrap of the counter.
double SecondsBetween(uint32_t start, uint32_t now);

// The "Processing" page: a conversion run on threads of its own, its progress while it goes on and
// its results when it is over. It reads the options of a run from the icon options and settings
// pages and tells the frame when a run begins and ends.
class TConversionPage : public QWidget {
  Q_OBJECT

 public:
  TConversionPage(TIconOptionsPage& options, TSettingsPage& settings, QWidget* parent = nullptr);

  // Converts the files on threads of their own, showing the progress on this page (or on the
  // window its display is borrowed into) until the run is over; the window stays live meanwhile.
  void RunConversion(const QStringList& files);
  void BeginRunDisplay();
  void EndRunDisplay();
  // Shows the progress of the run's jobs: the bar in per cent, the files finished, the file begun last.
  void ReportProgress(double percent, int finishedFiles, const QString& currentFile);
  // Stops the jobs of the run under way (Cancel, closing); its results are shown as it ends.
  void CancelRun();
  void OpenOutputDirectory();
  void ToggleRunDetails();
  bool RunInProgress() const { return FRunInProgress; }
  // How far the result hints stand lower for the line of files not converted; a window that gives
  // the progress display back at the places it took it from sets the shift those places have.
  int ResultLineShift() const { return FResultLineShift; }
  void SetResultLineShift(int shift) { FResultLineShift = shift; }

  // What became of the sources of the last run.
  TConversionSummary RunSummary;
  // The milliseconds clock the elapsed time of a run is measured with (the screenshot tour stops it).
  std::function<uint32_t()> RunClock;
  // Called after each progress report's event processing; the benchmark measures with it.
  std::function<void()> OnProgressProcessed;

  // The panel of the progress and results display, whose controls a window may borrow.
  QWidget* progressPanel;
  // The counters: each a caption and its value.
  QLabel* sourceFilesCaption;
  QLabel* sourceFilesValue;
  QLabel* processedFilesCaption;
  QLabel* processedFilesValue;
  QLabel* elapsedTimeCaption;
  QLabel* elapsedTimeValue;
  QLabel* currentFileCaption;
  QLabel* currentFileValue;
  TBusyAnimation* busyAnimation;
  QProgressBar* progressBar;
  // Cancel, in the place of the results while a run goes on.
  QPushButton* cancelButton;
  // The results: "Process Finished.", the count of converted files and its caption.
  QLabel* finishedLabel;
  QLabel* convertedCount;
  QLabel* convertedCaption;
  // Below the count of converted files: how many were skipped or failed, and the list of them.
  QLabel* notConvertedLabel;
  QPushButton* detailsButton;
  QTreeWidget* detailsList;
  // Where the icons are: beside their sources (and how to choose a folder), or in the chosen
  // folder, with the link and the button that open it.
  QLabel* besideSourcesHint;
  QLabel* chooseFolderHint;
  QLabel* outputFolderHint;
  QLabel* openFolderLink;
  QPushButton* openFolderButton;
  QPushButton* processButton;

 signals:
  // A run begins: the commands that start one are to be disabled.
  void RunStarted();
  // The results of a run are shown (before a failure's warning box waits for the user).
  void ResultsShown();
  // A run is over: the commands that start one may be enabled again.
  void RunFinished();
  // "Process Image(s)" asks for a run of the queue.
  void ProcessRequested();

 private:
  // "Show details" or "Hide details" on the button beside the line of files not converted.
  void ShowDetailsCaption(bool detailsShown);
  void CreateCounters(int left);
  void CreateResults(int left);
  // The window the run is shown in, over which its message boxes stand.
  QWidget* ShownIn() const;
  // The hints on where the icons are, the link and the button that open the output folder.
  QList<QWidget*> FolderControls() const;

  TIconOptionsPage& FOptions;
  TSettingsPage& FSettings;
  bool FRunInProgress = false;
  TConversionRun* FRun = nullptr;  // the run under way
  int FResultLineShift = 0;        // how far the result hints stand lower for the line of skipped files
  uint32_t FRunStartTick = 0;
  QString FCurrentFileShown;
  // The folder controls the details list hid while it shows.
  QList<QWidget*> FHiddenByDetails;
};

}  // namespace plorvane
