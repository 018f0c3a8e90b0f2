// Loads the largest icon directory there is into the analyzer page: 65,535 entries that all point
// at one 256 x 256 image (1.3 MB). Reports, side by side with an icon of that one image, the time
// of reading the headers, of indexing the structure report (as the page does: lines are written
// when they come in sight), of writing all of it (as the command line does), and of the whole
// load on a shown page (report and first image drawn); and how much longer drawing every image at
// load would take, measured on a share of them.
//
// usage: analyzer_load_bench [ROUNDS]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/analyzer/analyzer_page.h"
#include "app/analyzer/report_view.h"
#include "engine/direct_icon.h"
#include "engine/icon_report.h"
#include "engine/icon_writer.h"

namespace {

using namespace plorvane;

constexpr int kEntries = 65535;
constexpr int kDrawnShare = 500;  // images drawn to estimate drawing all of them

std::vector<uint8_t> OneImageIcon() {
  TBitmap color(256, 256, pf32bit);
  TBitmap mask(256, 256, pf1bit);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) color.ScanLine(y)[x * 4 + (x + y) % 3] = 200;
  std::vector<uint8_t> bytes;
  WriteIconsToStream({&color}, {&mask}, {0}, 1, bytes, {});
  return bytes;
}

// Every entry a copy of the one entry, pointing at its image after the longer directory.
std::vector<uint8_t> ManyEntryIcon(const std::vector<uint8_t>& one) {
  std::vector<uint8_t> bytes = {0, 0, 1, 0, 0xFF, 0xFF};
  const uint32_t offset = 6 + 16 * kEntries;
  uint8_t entry[16];
  std::memcpy(entry, one.data() + 6, 16);
  for (int k = 0; k < 4; ++k) entry[12 + k] = static_cast<uint8_t>(offset >> (8 * k));
  for (int i = 0; i < kEntries; ++i) bytes.insert(bytes.end(), entry, entry + 16);
  bytes.insert(bytes.end(), one.begin() + 6 + 16, one.end());
  return bytes;
}

QString Save(const QDir& folder, const char* name, const std::vector<uint8_t>& bytes) {
  QFile file(folder.filePath(name));
  file.open(QIODevice::WriteOnly);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return file.fileName();
}

struct TTimes {
  std::vector<double> Open, Index, Whole, Page;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Milliseconds(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

void Measure(const QString& path, TIconAnalyzerPage& page, TTimes& times) {
  QElapsedTimer clock;
  clock.start();
  TDirectIcon icon;
  icon.OpenIconFile(path.toStdString());
  times.Open.push_back(Milliseconds(clock));
  clock.restart();
  const TIconReportLines report(icon);
  times.Index.push_back(Milliseconds(clock));
  clock.restart();
  size_t characters = 0;
  for (size_t i = 0; i < report.Count(); ++i) characters += report.Line(i).size();
  times.Whole.push_back(Milliseconds(clock));
  if (characters == 0) std::printf("empty report\n");
  clock.restart();
  page.LoadIconForAnalysis(path);
  page.repaint();
  QApplication::processEvents();
  times.Page.push_back(Milliseconds(clock));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  QTemporaryDir folder;
  const std::vector<uint8_t> one = OneImageIcon();
  const QString onePath = Save(QDir(folder.path()), "one.ico", one);
  const QString manyPath = Save(QDir(folder.path()), "many.ico", ManyEntryIcon(one));

  QWidget window;
  window.resize(760, 560);
  TIconAnalyzerPage page(&window);
  window.show();
  TTimes oneTimes;
  TTimes manyTimes;
  for (int round = 0; round < rounds; ++round) {
    Measure(onePath, page, oneTimes);
    Measure(manyPath, page, manyTimes);
  }

  // What drawing every image at load would cost, from a share of them.
  TDirectIcon icon;
  icon.OpenIconFile(manyPath.toStdString());
  QElapsedTimer clock;
  clock.start();
  for (uint16_t i = 0; i < kDrawnShare; ++i) {
    TBitmap color;
    TBitmap mask;
    icon.ShowIconUserRoutine(i, &color, &mask);
  }
  const double drawAll = Milliseconds(clock) * kEntries / kDrawnShare;

  std::printf("analyzer load, median of %d rounds (ms)      1 entry   %d entries   ratio\n", rounds, kEntries);
  const auto row = [](const char* what, const std::vector<double>& a, const std::vector<double>& b) {
    std::printf("  %-38s %9.2f %12.2f %9.1f\n", what, Median(a), Median(b), Median(b) / std::max(Median(a), 1e-3));
  };
  row("headers read (OpenIconFile)", oneTimes.Open, manyTimes.Open);
  row("structure report indexed (page)", oneTimes.Index, manyTimes.Index);
  row("structure report written whole (cli)", oneTimes.Whole, manyTimes.Whole);
  row("page load, shown and drawn", oneTimes.Page, manyTimes.Page);
  std::printf("  drawing every image at load instead: about %.0f ms, %.1f x the page load\n", drawAll,
              drawAll / std::max(Median(manyTimes.Page), 1e-3));
  return 0;
}
