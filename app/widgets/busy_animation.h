#pragma once

#include <QWidget>

class QTimer;

namespace plorvane {

// The processing page's animated picture: a ring of dots that turns while a run is under way
// and stands still otherwise.
class TBusyAnimation : public QWidget {
  Q_OBJECT

 public:
  explicit TBusyAnimation(QWidget* parent = nullptr);

  void Start();
  void Stop();
  bool Animating() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* FTimer;
  int FStep = 0;
};

}  // namespace plorvane
