#include "app/widgets/busy_animation.h"

#include <QPainter>
#include <QTimer>
#include <cmath>
#include <numbers>

namespace plorvane {

namespace {

constexpr int kDots = 10;

}  // namespace

TBusyAnimation::TBusyAnimation(QWidget* parent) : QWidget(parent), FTimer(new QTimer(this)) {
  FTimer->setInterval(90);
  connect(FTimer, &QTimer::timeout, this, [this] {
    FStep = (FStep + 1) % kDots;
    update();
  });
}

void TBusyAnimation::Start() { FTimer->start(); }

void TBusyAnimation::Stop() {
  FTimer->stop();
  // Drawn again at rest; the last turning picture would look busy.
  FStep = 0;
  update();
}

bool TBusyAnimation::Animating() const { return FTimer->isActive(); }

void TBusyAnimation::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const QPointF centre = QRectF(rect()).center();
  const double side = std::min(width(), height());
  const double ring = side * 0.36;
  const double dot = side * 0.09;
  for (int i = 0; i < kDots; ++i) {
    const double angle = 2 * std::numbers::pi * i / kDots - std::numbers::pi / 2;
    // The lead dot is the darkest; the ones behind it fade out.
    const int behind = (FStep - i + kDots) % kDots;
    QColor color(31, 94, 168);
    color.setAlpha(Animating() ? 255 - behind * 22 : 90);
    painter.setBrush(color);
    painter.drawEllipse(centre + QPointF(std::cos(angle) * ring, std::sin(angle) * ring), dot, dot);
  }
}

}  // namespace plorvane
