// Adds a generated tree of 100,000 files in 1,000 folders to the file queue through the
// images-from-folder dialog and reports files per second and the longest gap between two passes
// of the event loop during the walk: the longest time the window could not react to the user.
// The bare walk over the same tree is measured beside it.
//
// Then opens a folder of 20,000 pictures in the queue's folder view and reports the longest gap
// while the view lists it, beside the time a listing on the window's thread holds it.
//
// usage: folder_walk_bench [FOLDER_COUNT FILES_PER_FOLDER [FOLDER_VIEW_FILES]]
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>

#include "app/folders/folder_tree_model.h"
#include "app/folders/folder_walk.h"
#include "app/folders/images_from_folder_form.h"
#include "app/folders/shell_tree_view.h"
#include "app/main/main_window.h"
#include "app/pages/file_queue.h"
#include "bench/window_bench_support.h"

namespace {

constexpr qint64 kGapLimitMs = 100;
constexpr qint64 kViewGapLimitMs = 50;

// Opens a folder of `count` pictures in the folder view; answers whether the longest gap between
// two passes of the event loop while it was listed stayed within the limit.
bool BenchFolderView(plorvane::TPlorvaneMainForm& form, int count) {
  QTemporaryDir tree;
  const QDir root(tree.path());
  root.mkpath("pictures");
  for (int file = 0; file < count; ++file)
    QFile(root.filePath(QString("pictures/picture%1.png").arg(file))).open(QIODevice::WriteOnly);
  const QString folder = root.filePath("pictures");

  // The same folder listed on the window's thread, as a lookup of one of its files does.
  QElapsedTimer clock;
  {
    plorvane::TFolderTreeModel model("/nonexistent", {tree.path()}, {});
    clock.start();
    model.FindPath(root.filePath("pictures/picture0.png"));
  }
  const double heldSeconds = clock.nsecsElapsed() / 1e9;

  form.FileQueuePage->ShowFolderView();
  plorvane::TFolderTreeModel& model = *form.FileQueuePage->folderView->Model;
  QTreeView& view = *form.FileQueuePage->folderView->Tree;
  const QModelIndex node = model.FindPath(folder);
  for (QModelIndex open = node.parent(); open.isValid(); open = open.parent()) view.expand(open);
  while (model.IsListing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  bench::TEventLoopMeter meter;
  meter.Start();
  view.expand(node);
  view.scrollTo(node, QAbstractItemView::PositionAtTop);
  while (!model.IsListed(node)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // The last rows drawn once.
  QApplication::processEvents();
  const double viewSeconds = meter.Seconds();
  meter.Stop();
  std::printf("folder view, a folder of %d pictures:\n", count);
  std::printf("  listed on the window's thread:  held it %.1f ms\n", heldSeconds * 1e3);
  std::printf(
      "  listed by the view:             %d rows in %.2f s, longest gap between two event loop passes "
      "%.1f ms (limit %lld ms)\n",
      model.rowCount(node), viewSeconds, meter.LongestGapMs(), kViewGapLimitMs);
  return model.rowCount(node) == count && meter.LongestGapMs() < kViewGapLimitMs;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int folders = argc > 2 ? std::atoi(argv[1]) : 1000;
  const int perFolder = argc > 2 ? std::atoi(argv[2]) : 100;
  const int viewFiles = argc > 3 ? std::atoi(argv[3]) : 20000;
  const bench::TScratchSettings settings;
  QTemporaryDir tree;
  const QDir root(tree.path());
  // Ten branches of a hundred folders, each with its pictures.
  for (int folder = 0; folder < folders; ++folder) {
    const QString name = QString("branch%1/folder%2").arg(folder % 10).arg(folder);
    root.mkpath(name);
    for (int file = 0; file < perFolder; ++file) {
      QFile(root.filePath(QString("%1/picture%2.png").arg(name).arg(file))).open(QIODevice::WriteOnly);
    }
  }
  const qint64 total = qint64(folders) * perFolder;

  QElapsedTimer clock;
  clock.start();
  qint64 walked = 0;
  plorvane::WalkFolder(tree.path(), "*.*", true, [&](const QString&, const QDateTime&, int64_t) { ++walked; });
  const double bareSeconds = clock.nsecsElapsed() / 1e9;

  plorvane::TPlorvaneMainForm form;
  form.show();
  form.FileQueuePage->ShowImagesFromFolder();
  plorvane::TImagesFromFolderForm& dialog = *form.FileQueuePage->imagesFromFolderForm;
  dialog.SelectFolder(tree.path());
  while (dialog.SelectedFolder() != tree.path()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  dialog.SubfoldersCheck->setChecked(true);

  bench::TEventLoopMeter meter([&dialog] { return dialog.Walking(); });
  meter.Start();
  dialog.AddButton->click();
  while (dialog.Walking()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double dialogSeconds = meter.Seconds();
  meter.Stop();

  QSet<QString> unique(form.FileQueuePage->Files().begin(), form.FileQueuePage->Files().end());
  std::printf("tree: %lld files in %d folders\n", static_cast<long long>(total), folders);
  std::printf("bare walk:        %lld files in %.2f s, %.0f files/s\n", static_cast<long long>(walked), bareSeconds,
              walked / bareSeconds);
  std::printf("through dialog:   %lld files queued in %.2f s, %.0f files/s (%.2fx the bare walk's time)\n",
              static_cast<long long>(form.FileQueuePage->Files().size()), dialogSeconds,
              form.FileQueuePage->Files().size() / dialogSeconds, dialogSeconds / bareSeconds);
  std::printf("queued twice: %lld\n", static_cast<long long>(form.FileQueuePage->Files().size() - unique.size()));
  std::printf("longest gap between two event loop passes: %.1f ms (limit %lld ms)\n", meter.LongestGapMs(),
              kGapLimitMs);
  const bool ok =
      form.FileQueuePage->Files().size() == total && unique.size() == total && meter.LongestGapMs() < kGapLimitMs;
  form.FileQueuePage->ClearQueue();
  const bool viewOk = BenchFolderView(form, viewFiles);
  return ok && viewOk ? 0 : 2;
}
