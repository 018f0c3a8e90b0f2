// Drives the desktop program without a display over the benchmark corpus with one job and with two,
// in turns, round after round, and prints the median run times, their ratio, the longest gap
// between two passes of the event loop during each kind of run (the longest time the window could
// not react to the user), and whether every icon is byte for byte the command line's.
//
// usage: gui_run_bench [CORPUS_DIR] [--rounds N]   (default: bench/corpus, made by compare_tools.py)
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/pages/settings_page.h"
#include "app/widgets/option_widgets.h"
#include "bench/window_bench_support.h"

namespace {

using TFiles = std::map<QString, QByteArray>;

TFiles ReadFolder(const QString& folder) {
  TFiles files;
  for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
    QFile file(info.filePath());
    if (file.open(QIODevice::ReadOnly)) files[info.fileName()] = file.readAll();
  }
  return files;
}

// The names that differ between two folders' files, or are in one only.
QStringList Differences(const TFiles& expected, const TFiles& actual) {
  QStringList names;
  for (const auto& [name, bytes] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end() || found->second != bytes) names << name;
  }
  for (const auto& [name, bytes] : actual) {
    if (expected.find(name) == expected.end()) names << name;
  }
  return names;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString LoadAverage() {
  QFile file("/proc/loadavg");
  if (!file.open(QIODevice::ReadOnly)) return "unknown";
  return QString::fromLatin1(file.readAll()).section(' ', 0, 2);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QString corpus = QStringLiteral(PLORVANE_SOURCE_DIR "/bench/corpus");
  int rounds = 3;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--rounds" && i + 1 < arguments.size()) {
      rounds = std::max(1, arguments[++i].toInt());
    } else {
      corpus = arguments[i];
    }
  }
  QStringList files;
  for (const QFileInfo& info : bench::CorpusPictures(corpus)) files << info.filePath();
  if (files.isEmpty()) return 1;
  const bench::TScratchSettings settings;
  QTemporaryDir work;
  const QDir workDir(work.path());
  const QString loadBefore = LoadAverage();

  // The command line's icons with its defaults, which the window's defaults equal.
  const QString cliOutput = workDir.filePath("cli");
  QProcess cli;
  cli.start(QStringLiteral(PLORVANE_CLI), QStringList{"convert", "-q", "-j", "1", "-o", cliOutput} + files);
  if (!cli.waitForFinished(-1) || cli.exitCode() != 0) {
    std::fprintf(stderr, "%s failed: %s\n", PLORVANE_CLI, cli.readAllStandardError().constData());
    return 1;
  }
  const TFiles expected = ReadFolder(cliOutput);

  plorvane::TPlorvaneMainForm form;
  form.show();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activate);
  for (const QString& file : files) form.FileQueuePage->AddFileToQueue(file);

  bench::TEventLoopMeter meter([&form] { return form.ConversionPage->RunInProgress(); });

  std::map<int, std::vector<double>> seconds;
  std::map<int, double> gaps;
  int differing = 0;
  for (int round = 0; round < rounds; ++round) {
    // The two kinds of run take turns, each first in every other round.
    for (const int jobs : round % 2 == 0 ? std::vector<int>{1, 2} : std::vector<int>{2, 1}) {
      const QString output = workDir.filePath(QString("window_%1_%2").arg(jobs).arg(round));
      workDir.mkpath(output);
      form.IconOptionsPage->destinationFolderEdit->setText(output);
      form.SettingsPage->jobsSpin->setValue(jobs);
      meter.Start();
      form.convertButton->click();
      seconds[jobs].push_back(meter.Seconds());
      meter.Stop();
      gaps[jobs] = std::max(gaps[jobs], meter.LongestGapMs());
      const QStringList differences = Differences(expected, ReadFolder(output));
      if (!differences.isEmpty()) {
        ++differing;
        std::printf("jobs %d, round %d: %lld icon(s) differ from the command line's, first %s\n", jobs, round + 1,
                    static_cast<long long>(differences.size()), qPrintable(differences.first()));
      }
      QDir(output).removeRecursively();
    }
  }

  const double one = Median(seconds[1]);
  const double two = Median(seconds[2]);
  std::printf("pictures: %lld of %s, %d round(s), %u core(s), load average %s before, %s after\n",
              static_cast<long long>(files.size()), qPrintable(corpus), rounds, std::thread::hardware_concurrency(),
              qPrintable(loadBefore), qPrintable(LoadAverage()));
  std::printf("window, 1 job:  %.2f s (median), longest event loop gap %.1f ms\n", one, gaps[1]);
  std::printf("window, 2 jobs: %.2f s (median), longest event loop gap %.1f ms\n", two, gaps[2]);
  std::printf("2 jobs speed-up over 1: %.2f (goal at least 1.8 on two idle cores); gap limit 50 ms\n", one / two);
  std::printf("icons identical to plorvane-cli's: %s (%zu icons)\n", differing == 0 ? "yes" : "NO", expected.size());
  return differing == 0 ? 0 : 2;
}
