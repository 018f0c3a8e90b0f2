/*
 * Fades a window in or out by stepping its opacity in busy loops timed by elapsed milliseconds.
 * The window is repainted and events are processed at each change, and both functions return only
 * when the fade is done.
 */
#include "tools/fade.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace plorvane {

namespace {

void SetFormOpacity(QWidget* Form, int opacity) {
  Form->setWindowOpacity(opacity / 255.0);
  Form->repaint();
  // Processing events here lets each step show and keeps the application responding while the loop
  // spins.
  QCoreApplication::processEvents();
}

// The part of the fade that has passed, 1 when the duration is over (or zero).
double FadeProgress(const QElapsedTimer& clock, unsigned Duration) {
  if (Duration == 0) return 1.0;
  return static_cast<double>(clock.elapsed()) / Duration;
}

}  // namespace

int FormOpacity(const QWidget* Form) { return static_cast<int>(std::lround(Form->windowOpacity() * 255.0)); }

void FadeInForm(QWidget* Form, unsigned Duration) {
  if (Form == nullptr) return;
  if (Form->isVisible() && FormOpacity(Form) != 0) return;
  QElapsedTimer clock;
  clock.start();
  Form->setWindowOpacity(0.0);
  if (!Form->isVisible()) Form->show();
  QCoreApplication::processEvents();
  int opacity = 0;
  while (opacity != 255) {
    // Progress is scaled by 256, rounded and capped at 255: halfway through, 0.5 × 256 gives 128,
    // and from about 99.6% on the value is 255, which ends the loop. A duration of 0 jumps
    // straight to 255.
    const int next = static_cast<int>(std::min(255.0, std::rint(FadeProgress(clock, Duration) * 256.0)));
    if (next != opacity) {
      opacity = next;
      SetFormOpacity(Form, opacity);
    }
  }
}

void FadeOutForm(QWidget* Form, unsigned Duration) {
  if (Form == nullptr) return;
  if (FormOpacity(Form) == 0 || !Form->isVisible()) return;
  QElapsedTimer clock;
  clock.start();
  int opacity = FormOpacity(Form);
  while (opacity != 0) {
    // A duration of 0 makes the first step 0, so the window is hidden at once.
    const int next = static_cast<int>(std::max(0.0, std::rint(255.0 - FadeProgress(clock, Duration) * 255.0)));
    if (next != opacity) {
      opacity = next;
      SetFormOpacity(Form, opacity);
    }
  }
  Form->hide();
}

}  // namespace plorvane
