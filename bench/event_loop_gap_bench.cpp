// Runs the desktop program without a display over 200 pictures of the benchmark set and reports
// the longest gap between two passes of the event loop during the conversion run: the longest
// time the window could not react to the user.
//
// usage: event_loop_gap_bench [CORPUS_DIR]   (default: bench/corpus, made by compare_tools.py)
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/widgets/option_widgets.h"
#include "bench/window_bench_support.h"

namespace {

constexpr int kPictures = 200;

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString corpus = argc > 1 ? QString(argv[1]) : QStringLiteral(PLORVANE_SOURCE_DIR "/bench/corpus");
  const QFileInfoList sources = bench::CorpusPictures(corpus);
  if (sources.isEmpty()) return 1;
  const bench::TScratchSettings settings;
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

  bench::TEventLoopMeter meter([&form] { return form.ConversionPage->RunInProgress(); });
  meter.Start();
  form.convertButton->click();
  const double seconds = meter.Seconds();
  meter.Stop();

  std::printf("pictures: %d (from %lld files of %s)\n", kPictures, static_cast<long long>(sources.size()),
              qPrintable(corpus));
  std::printf("run: %.2f s, %lld event loop passes\n", seconds, static_cast<long long>(meter.Passes()));
  std::printf("longest gap between two event loop passes: %.1f ms (limit 50 ms)\n", meter.LongestGapMs());
  return meter.LongestGapMs() <= 50 ? 0 : 2;
}
