#include "app/folders/tick_gathering.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

#include "app/folders/checked_files.h"
#include "app/folders/folder_tree_model.h"
#include "app/folders/path_key.h"

namespace plorvane {

namespace {

// Shown only when gathering takes longer than this, so a small selection is taken at once.
constexpr int kGatherDialogDelayMs = 400;

// What the gathering thread and the window's thread share.
struct TGathering {
  TTickSelection Selection;
  QStringList Extensions;
  QStringList Result;
  std::atomic<bool> Cancel{false};
  std::atomic<bool> Done{false};
  std::atomic<int> Found{0};
};

// One pass: gathers the selection of this moment; false when the user stopped it.
bool GatherOnce(const TFolderTreeModel& Model, const QStringList& Extensions, QWidget* DialogParent,
                QStringList& Result) {
  auto job = std::make_shared<TGathering>();
  job->Selection = TakeSelection(Model);
  job->Extensions = Extensions;
  std::thread gatherer([job] {
    job->Result = GatherFiles(job->Selection, &job->Extensions, &job->Cancel, &job->Found);
    job->Done = true;
    // Wakes the window's thread, which waits for events below.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
  });
  QProgressDialog progress(QApplication::translate("plorvane::TShellTreeView", "Gathering the checked files..."),
                           QApplication::translate("plorvane::TShellTreeView", "&Stop"), 0, 0, DialogParent);
  progress.setWindowTitle(QApplication::translate("plorvane::TShellTreeView", "Folder View"));
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(kGatherDialogDelayMs);
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
    progress.setLabelText(QApplication::translate("plorvane::TShellTreeView", "Gathering the checked files: %1 found")
                              .arg(job->Found.load()));
    progress.setValue(0);
  });
  QObject::connect(&progress, &QProgressDialog::canceled, &progress, [job] { job->Cancel = true; });
  tick.start(100);
  // Each call waits for its own thread only, so a gathering started by an event handled here
  // ends before this one goes on, and neither waits for the other's loop.
  while (!job->Done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  gatherer.join();
  if (job->Cancel) return false;
  Result = std::move(job->Result);
  return true;
}

}  // namespace

std::optional<QStringList> GatherTickedFiles(const TFolderTreeModel& Model, const QStringList& Extensions,
                                             QWidget* DialogParent) {
  for (;;) {
    const quint64 generation = Model.Marks().Generation();
    QStringList result;
    if (!GatherOnce(Model, Extensions, DialogParent, result)) return std::nullopt;
    if (Model.Marks().Generation() == generation) return result;
  }
}

QStringList MergeTicksIntoQueue(const QStringList& Queue, const TTickMarks& Marks, const QStringList& Gathered,
                                const QStringList& Supported) {
  const QSet<QString> supported(Supported.begin(), Supported.end());
  QStringList merged;
  QSet<QString> keys;
  for (const QString& path : Queue) {
    if (!Marks.IsTicked(path) || keys.contains(PathKey(path))) continue;
    merged << path;
    keys.insert(PathKey(path));
  }
  for (const QString& path : Gathered) {
    if (!Marks.IsTicked(path) || !supported.contains(QFileInfo(path).suffix().toLower())) continue;
    if (keys.contains(PathKey(path))) continue;
    merged << path;
    keys.insert(PathKey(path));
  }
  return merged;
}

}  // namespace plorvane
