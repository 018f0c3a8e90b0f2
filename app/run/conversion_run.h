#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "app/run/run_progress.h"
#include "engine/conversion_summary.h"
#include "engine/converter.h"

namespace plorvane {

// One conversion run of the desktop program on threads of its own: the converter's jobs convert
// (the name claims, results and summary stay in the converter), and the window's thread only hears
// of the run through queued signals carrying the run's request number. Progress is gathered here
// and announced at most once until the window has taken it, so that a run of many small files
// cannot flood the window's events.
class TConversionRun : public QObject {
  Q_OBJECT

 public:
  // What the processing page shows while the run goes on.
  struct TSnapshot {
    double Percent = 0;
    int FinishedFiles = 0;
    QString CurrentFile;  // the source begun last
  };

  // A run of `fileCount` sources with `jobs` jobs (0 or less: one per core); the two output flags
  // split each source's share of the bar as the processing page does.
  TConversionRun(int fileCount, int jobs, bool separateFiles, bool oneFile, QObject* parent = nullptr);
  // Stops the run and waits for its jobs.
  ~TConversionRun() override;
  TConversionRun(const TConversionRun&) = delete;
  TConversionRun& operator=(const TConversionRun&) = delete;

  // The number of this run: every signal carries it, and a page ignores those of another run.
  int Request() const { return FRequest; }
  // The jobs the run converts with.
  int Jobs() const { return FJobs; }
  // The progress callback to make the converter with (called from the jobs' threads).
  TConvertProgressEvent ProgressHandler();

  // Converts on threads of the run's own; returns at once. The converter's warnings, source
  // results and job count are the run's from now on.
  void Start(std::unique_ptr<TPlorvaneConverter> converter);
  // Asks every job to stop (a job stops within a few milliseconds of decoding or resampling and
  // writes nothing it had not begun); Finished follows. Safe before Start and after the end.
  void Stop();
  bool Stopped() const { return FStopped; }
  // Waits until the run's thread has ended.
  void Wait();

  // The progress gathered so far; the next change is announced again.
  TSnapshot TakeSnapshot();
  // After Finished: the results, and the message of an error that ended the run (empty when none).
  TConversionSummary Summary() const;
  QString Failure() const { return FFailure; }

  // The jobs "all cores" stands for on this machine.
  static int CoreCount();

 signals:
  // Progress waits to be taken (TakeSnapshot).
  void Progress(int request);
  // The icon writer refused an icon: the text for a warning box.
  void Warning(int request, const QString& text);
  // The run has ended, its jobs have stopped.
  void Finished(int request);

 private:
  void Announce();

  const int FRequest;
  const int FJobs;
  std::unique_ptr<TPlorvaneConverter> FConverter;
  std::thread FThread;
  std::atomic<bool> FStopped{false};
  std::atomic<bool> FAnnounced{false};
  mutable std::mutex FLock;  // guards FProgress and FCurrentFile
  TRunProgress FProgress;
  QString FCurrentFile;
  QString FFailure;  // written by the run's thread before Finished
};

}  // namespace plorvane
