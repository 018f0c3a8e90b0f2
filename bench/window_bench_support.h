// What the benchmarks that drive the desktop program share: settings of their own, the corpus's
// pictures, and the meter of how long the window's event loop could not react.
#pragma once

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace bench {

// Keeps the program's stored settings in a temporary folder while it lives.
class TScratchSettings {
 public:
  TScratchSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FFolder.path()); }

 private:
  QTemporaryDir FFolder;
};

// The pictures of the benchmark corpus in name order; empty (with a note on standard error) when
// the corpus has not been made yet.
inline QFileInfoList CorpusPictures(const QString& corpus) {
  const QFileInfoList pictures = QDir(corpus).entryInfoList(QDir::Files, QDir::Name);
  if (pictures.isEmpty()) {
    std::fprintf(stderr, "no pictures in %s; run bench/compare_tools.py first to make the corpus\n",
                 qPrintable(corpus));
  }
  return pictures;
}

// The longest time between two passes of the window's event loop: the longest the window could not
// have reacted to the user. A timer stands in for a user who keeps moving the mouse: it is due every
// 5 ms, so a loop with nothing else to do still passes that often, and only a loop that is held
// shows a longer gap.
class TEventLoopMeter {
 public:
  // Counts only the passes while `measuring` answers true (all of them without it).
  explicit TEventLoopMeter(std::function<bool()> measuring = {}) : FMeasuring(std::move(measuring)) {
    FPulse.setInterval(kPulseMs);
    FPulse.setTimerType(Qt::PreciseTimer);
    FConnection =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [this] { Pass(); });
  }
  ~TEventLoopMeter() { QObject::disconnect(FConnection); }
  TEventLoopMeter(const TEventLoopMeter&) = delete;
  TEventLoopMeter& operator=(const TEventLoopMeter&) = delete;

  // Measures (again) from now on.
  void Start() {
    FLastPass = -1;
    FLongestGap = 0;
    FPasses = 0;
    FClock.start();
    FPulse.start();
  }
  void Stop() { FPulse.stop(); }

  double LongestGapMs() const { return FLongestGap / 1e6; }
  qint64 Passes() const { return FPasses; }
  double Seconds() const { return FClock.nsecsElapsed() / 1e9; }

  static constexpr int kPulseMs = 5;

 private:
  void Pass() {
    if (!FClock.isValid() || (FMeasuring && !FMeasuring())) return;
    const qint64 now = FClock.nsecsElapsed();
    if (FLastPass >= 0) FLongestGap = std::max(FLongestGap, now - FLastPass);
    FLastPass = now;
    ++FPasses;
  }

  std::function<bool()> FMeasuring;
  QTimer FPulse;
  QElapsedTimer FClock;
  QMetaObject::Connection FConnection;
  qint64 FLastPass = -1;
  qint64 FLongestGap = 0;
  qint64 FPasses = 0;
};

}  // namespace bench
