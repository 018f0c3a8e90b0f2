// Runs the desktop program without a display over 200 pictures of the benchmark set and reports
// the longest gap between two passes of the event loop during the conversion run: the longest
// time the window could not react to the user.
//
// usage: event_loop_gap_bench [CORPUS_DIR]   (default: bench/corpus, made by compare_tools.py)
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/widgets/option_widgets.h"

namespace {

constexpr int kPictures = 200;

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString corpus = argc > 1 ? QString(argv[1]) : QStringLiteral(PLORVANE_SOURCE_DIR "/bench/corpus");
  const QFileInfoList sources = QDir(corpus).entryInfoList(QDir::Files, QDir::Name);
  if (sources.isEmpty()) {
    std::fprintf(stderr, "no pictures in %s; run bench/compare_tools.py first to make the corpus\n",
                 qPrintable(corpus));
    return 1;
  }
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QTemporaryDir work;
  const QDir input(work.path());
  input.mkpath("in");
  input.mkpath("out");
  QStringList files;
  for (int i = 0; i < kPictures; ++i) {
    const QFileInfo& source = sources[i % sources.size()];
    const QString copy = input.filePath(QString("in/%1_%2").arg(i, 3, 10, QChar('0')).arg(source.fileName()));
    QFile::copy(source.filePath(), copy);
    files << copy;
  }

  plorvane::TPlorvaneMainForm form;
  form.show();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activate);
  form.IconOptionsPage->destinationFolderEdit->setText(input.filePath("out"));
  for (const QString& file : files) form.FileQueuePage->AddFileToQueue(file);

  QElapsedTimer clock;
  qint64 lastPass = -1;
  qint64 longestGap = 0;
  qint64 passes = 0;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
    if (!form.ConversionPage->RunInProgress()) return;
    const qint64 now = clock.nsecsElapsed();
    if (lastPass >= 0) longestGap = std::max(longestGap, now - lastPass);
    lastPass = now;
    ++passes;
  });
  clock.start();
  form.convertButton->click();
  const double seconds = clock.nsecsElapsed() / 1e9;

  std::printf("pictures: %d (from %lld files of %s)\n", kPictures, static_cast<long long>(sources.size()),
              qPrintable(corpus));
  std::printf("run: %.2f s, %lld event loop passes\n", seconds, passes);
  std::printf("longest gap between two event loop passes: %.1f ms (limit 50 ms)\n", longestGap / 1e6);
  return longestGap <= 50'000'000 ? 0 : 2;
}
