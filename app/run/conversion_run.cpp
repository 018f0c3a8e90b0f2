/*
 * Runs one converter on a thread of its own and passes its events on to the window as signals
 * tagged with the run's request number. The progress callback and the source-done callback update
 * a TRunProgress under FLock and then call Announce. Announce emits Progress only when
 * TakeSnapshot has taken the previous announcement. Start wires the callbacks and starts the
 * thread, which runs Execute, records any exception's text and emits Finished. Stop may come
 * before or after Start, and the destructor stops the run and joins its thread.
 */
#include "app/run/conversion_run.h"

#include <algorithm>
#include <exception>

#include "app/language/engine_text.h"

namespace plorvane {

namespace {

// Request numbers start at 1 and are handed out atomically, one per run object.
std::atomic<int> gNextRequest{1};

}  // namespace

// hardware_concurrency() may report 0, so at least 1 is returned.
int TConversionRun::CoreCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

TConversionRun::TConversionRun(int fileCount, int jobs, bool separateFiles, bool oneFile, QObject* parent)
    : QObject(parent),
      FRequest(gNextRequest++),
      FJobs(jobs > 0 ? jobs : CoreCount()),
      FProgress(fileCount, separateFiles, oneFile) {}

TConversionRun::~TConversionRun() {
  Stop();
  Wait();
}

TConvertProgressEvent TConversionRun::ProgressHandler() {
  return [this](const std::string& fileName, int fileIndex, int sizeIndex, int depthIndex, int /*fileCount*/,
                int sizeCount, int depthCount, uint8_t stage) {
    {
      const std::lock_guard lock(FLock);
      // The current file changes only when a file starts, not on every step.
      if (stage == csFileStart) FCurrentFile = QString::fromStdString(fileName);
      FProgress.Step(fileIndex, sizeIndex, depthIndex, sizeCount, depthCount, stage);
    }
    Announce();
  };
}

void TConversionRun::Start(std::unique_ptr<TPlorvaneConverter> converter) {
  FConverter = std::move(converter);
  FConverter->SetJobs(FJobs);
  FConverter->SetOnIdle(nullptr);
  FConverter->SetOnWarning([this](const std::string& /*fileName*/, const TMessage& text) {
    emit Warning(FRequest, EngineText(text));
  });
  FConverter->SetOnSourceDone([this](size_t source, const TSourceResult& /*result*/) {
    {
      const std::lock_guard lock(FLock);
      FProgress.Finished(static_cast<int>(source));
    }
    Announce();
  });
  // A Stop that came before Start has only set FStopped; it is passed on here so the new converter
  // stops at once.
  if (FStopped) FConverter->RequestStop();
  FThread = std::thread([this] {
    try {
      FConverter->Execute();
    } catch (const std::exception& error) {
      // The failure text is written before Finished is emitted, so a handler of Finished can read
      // Failure().
      FFailure = EngineText(error);
    }
    emit Finished(FRequest);
  });
}

void TConversionRun::Stop() {
  FStopped = true;
  if (FConverter) FConverter->RequestStop();
}

void TConversionRun::Wait() {
  if (FThread.joinable()) FThread.join();
}

TConversionRun::TSnapshot TConversionRun::TakeSnapshot() {
  // The flag is cleared before the progress is read. A step that lands after the read therefore
  // announces again instead of being lost.
  FAnnounced = false;
  const std::lock_guard lock(FLock);
  return {FProgress.Percent(), FProgress.FinishedFiles(), FCurrentFile};
}

TConversionSummary TConversionRun::Summary() const { return FConverter ? FConverter->Summary() : TConversionSummary{}; }

void TConversionRun::Announce() {
  // Only the first caller since the last snapshot sees false from exchange and emits. Later
  // callers find true and stay silent.
  if (!FAnnounced.exchange(true)) emit Progress(FRequest);
}

}  // namespace plorvane
