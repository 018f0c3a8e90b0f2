/*
 * Runs a name-only folder walk on a thread it owns and hands the names to the walker's own thread
 * in batches. The walking thread pushes names into the shared TJob under its lock and posts a
 * queued Drain only when none is pending; each Drain takes up to kBatchSize names and posts the
 * next one while names remain. A drain whose request number is not the current job's does nothing,
 * so Cancel only needs to raise the flag and drop FJob. Threads are kept and joined once their job
 * is Done, or in the destructor.
 */
#include "app/folders/folder_walker.h"

#include <QFileInfo>
#include <QMetaObject>
#include <atomic>
#include <deque>
#include <mutex>

#include "app/folders/folder_walk.h"

namespace plorvane {

// What the walking thread and the main thread share; it lives as long as either needs it.
struct TFolderWalker::TJob {
  int Request = 0;
  // Read by the walk before each entry; raising it ends the thread soon, not at once.
  std::atomic<bool> Cancel{false};
  std::mutex Lock;
  std::deque<QString> Found;
  QString Folder;
  // Set when names start coming from a new folder and cleared by the drain, so only the folder
  // seen most recently is reported.
  bool FolderChanged = false;
  bool Done = false;
  // Keeps at most one queued Drain per job, however fast names arrive.
  bool DrainPosted = false;
};

TFolderWalker::TFolderWalker(QObject* parent) : QObject(parent) {}

TFolderWalker::~TFolderWalker() {
  Cancel();
  // Blocks until each thread has seen its cancel flag and returned.
  for (TThread& thread : FThreads) thread.Thread.join();
}

void TFolderWalker::JoinFinishedThreads() {
  std::erase_if(FThreads, [](TThread& thread) {
    std::scoped_lock held(thread.Job->Lock);
    // Only threads whose walk is over are joined, so the join waits just for the thread's final
    // post.
    if (!thread.Job->Done) return false;
    thread.Thread.join();
    return true;
  });
}

int TFolderWalker::Start(const QString& Folder, bool Recurse) {
  Cancel();
  JoinFinishedThreads();
  auto job = std::make_shared<TJob>();
  job->Request = ++FRequest;
  FJob = job;
  // Posts one drain at a time; the drain posts the next while files remain.
  auto notify = [this, job](std::unique_lock<std::mutex>& held) {
    if (job->DrainPosted) return;
    job->DrainPosted = true;
    // The lock is released before posting so the main thread's Drain never waits on it while the
    // post is made.
    held.unlock();
    QMetaObject::invokeMethod(
        this, [this, request = job->Request] { Drain(request); }, Qt::QueuedConnection);
  };
  std::thread thread([job, Folder, Recurse, notify] {
    WalkFolderNames(
        Folder, Recurse,
        [&](const QString& FileName) {
          std::unique_lock held(job->Lock);
          const QString folder = QFileInfo(FileName).path();
          if (folder != job->Folder) {
            job->Folder = folder;
            job->FolderChanged = true;
          }
          job->Found.push_back(FileName);
          notify(held);
        },
        &job->Cancel);
    std::unique_lock held(job->Lock);
    // Done is set on cancel as well; the drain it posts then finds FJob reset or replaced and
    // returns.
    job->Done = true;
    notify(held);
  });
  FThreads.push_back({std::move(thread), job});
  return job->Request;
}

void TFolderWalker::Cancel() {
  if (FJob) FJob->Cancel = true;
  FJob.reset();
}

void TFolderWalker::Drain(int request) {
  // Stale drains from a cancelled or replaced walk stop here, and their remaining names are left
  // unread.
  if (!FJob || FJob->Request != request) return;
  const std::shared_ptr<TJob> job = FJob;
  QStringList batch;
  QString folder;
  bool finished = false;
  {
    std::scoped_lock held(job->Lock);
    while (!job->Found.empty() && batch.size() < kBatchSize) {
      batch << std::move(job->Found.front());
      job->Found.pop_front();
    }
    if (job->FolderChanged) {
      folder = job->Folder;
      job->FolderChanged = false;
    }
    // Finished needs both the end of the walk and an empty queue, so it always comes after the
    // last batch.
    finished = job->Done && job->Found.empty();
    // More left: drain again after the events that are waiting now.
    job->DrainPosted = !job->Found.empty();
  }
  // The next drain is posted before the signals are emitted, so the batches keep coming even while
  // a slot is slow.
  if (job->DrainPosted)
    QMetaObject::invokeMethod(
        this, [this, request] { Drain(request); }, Qt::QueuedConnection);
  if (!folder.isEmpty()) emit FolderEntered(folder);
  if (!batch.isEmpty()) emit FilesFound(batch);
  // A handler may have cancelled or restarted the walk.
  if (finished && FJob == job) {
    FJob.reset();
    emit Finished();
  }
}

}  // namespace plorvane
