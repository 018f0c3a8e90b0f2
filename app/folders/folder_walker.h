#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <thread>
#include <vector>

namespace plorvane {

// Runs the folder walk on a thread of its own and hands the files it finds to the main thread
// in the order found, in small batches so that the window stays responsive between them.
// Each walk carries a request number; batches of a cancelled or replaced walk are dropped.
class TFolderWalker : public QObject {
  Q_OBJECT

 public:
  explicit TFolderWalker(QObject* parent = nullptr);
  ~TFolderWalker() override;

  // Starts walking every file of `Folder` (and of the folders below with `Recurse`); a walk
  // still running is cancelled first. Returns the new request number.
  int Start(const QString& Folder, bool Recurse);
  // Stops the running walk: no batch of it is handed over any more. Returns at once.
  void Cancel();
  bool Running() const { return FJob != nullptr; }
  int RequestNumber() const { return FRequest; }

  // Most files handed over in one batch.
  static constexpr int kBatchSize = 256;

 signals:
  // Files found, full names, in the order the walk found them.
  void FilesFound(const QStringList& Files);
  // The folder the walk is looking at now.
  void FolderEntered(const QString& Folder);
  // The walk is over and every file of it has been handed over.
  void Finished();

 private:
  struct TJob;
  void Drain(int request);

  std::shared_ptr<TJob> FJob;
  struct TThread {
    std::thread Thread;
    std::shared_ptr<TJob> Job;
  };
  void JoinFinishedThreads();

  std::vector<TThread> FThreads;
  int FRequest = 0;
};

}  // namespace plorvane
