#pragma once

#include <QImage>
#include <QPoint>
#include <functional>

#include "tools/event_hook.h"

class QWidget;

namespace plorvane {

// Lets the user move a borderless, skinned window by pressing the left mouse button on its
// bare body, optionally only where the mask picture shows `ActiveColor`.
class TqmxFormDrag : public TWndSubClass {
  Q_OBJECT

 public:
  using TOnStartMoveNotify = std::function<void(QObject* sender, bool& AllowDrag)>;
  using TOnMoveNotify = std::function<void(QObject* sender)>;
  using TOnEndMoveNotify = std::function<void(QObject* sender)>;

  // When the owner is a top-level widget, that widget is the window that moves and is hooked.
  explicit TqmxFormDrag(QObject* AOwner);

  // The mask picture always exists (possibly empty), so this is the flag itself; with an empty
  // mask no point has a colour and no drag starts.
  bool UseMask() const { return FUseMask; }
  void SetUseMask(bool value) { FUseMask = value; }
  const QImage& Mask() const { return FMask; }
  void SetMask(const QImage& mask) { FMask = mask; }

  bool Dragging = false;
  bool DragEnabled = false;
  QWidget* Form = nullptr;
  int GrabX = 0;
  int GrabY = 0;
  // The mask colour that marks the draggable area.
  QRgb ActiveColor = qRgb(0, 0, 0);
  TOnStartMoveNotify OnStartMove;
  TOnEndMoveNotify OnEndMove;
  TOnMoveNotify OnMove;

 protected:
  void WndMessage(QEvent* Msg, bool& PrevendDefaultHandler) override;
  virtual void DoMove(QPoint cursor);
  virtual void DoStartMove(QPoint cursor);
  void DoEndMove();

 private:
  bool MaskAllows(QPoint clientPos) const;

  bool FUseMask = true;
  QImage FMask;
};

}  // namespace plorvane
