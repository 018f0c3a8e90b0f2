/*
 * Moves a top-level window with the mouse by hooking the window's events. A left press on the
 * window's own surface starts a drag when no child is under the cursor and, if the mask is in use,
 * the mask pixel matches ActiveColor. Each mouse move then shifts the window by the grab offset,
 * and a left release ends the drag. OnStartMove may veto a start, and the other handlers are told
 * of moves and of the end.
 */
#include "tools/form_drag.h"

#include <QMouseEvent>
#include <QWidget>

namespace plorvane {

TqmxFormDrag::TqmxFormDrag(QObject* AOwner) : TWndSubClass(AOwner) {
  auto* ownerWidget = qobject_cast<QWidget*>(AOwner);
  if (ownerWidget != nullptr && ownerWidget->isWindow()) {
    Form = ownerWidget;
    SetHookedWnd(ownerWidget);
  }
}

void TqmxFormDrag::WndMessage(QEvent* Msg, bool& /*PrevendDefaultHandler*/) {
  switch (Msg->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(Msg);
      if (mouse->button() == Qt::LeftButton) DoStartMove(mouse->globalPosition().toPoint());
      break;
    }
    case QEvent::MouseMove:
      DoMove(static_cast<QMouseEvent*>(Msg)->globalPosition().toPoint());
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(Msg)->button() == Qt::LeftButton) DoEndMove();
      break;
    default:
      break;
  }
}

bool TqmxFormDrag::MaskAllows(QPoint clientPos) const {
  if (!FMask.valid(clientPos)) return false;
  // Alpha is ignored and only red, green and blue are compared, so a mask pixel 0xFF000000 matches
  // the default black.
  return (FMask.pixel(clientPos) & 0xFFFFFFu) == (ActiveColor & 0xFFFFFFu);
}

void TqmxFormDrag::DoStartMove(QPoint cursor) {
  if (!DragEnabled || Form == nullptr) return;
  const QPoint clientPos = Form->mapFromGlobal(cursor);
  // Presses over a child control that passed the event on never start a drag.
  if (Form->childAt(clientPos) != nullptr) return;
  bool allowDrag = !UseMask() || MaskAllows(clientPos);
  // OnStartMove is called only when the drag is allowed, and it can clear allowDrag to veto the
  // drag.
  if (allowDrag && OnStartMove) OnStartMove(this, allowDrag);
  if (!allowDrag) return;
  Dragging = true;
  // The grab offset keeps the cursor's place on the window: a cursor at (500, 300) over a window
  // at (450, 280) gives 50 and 20.
  GrabX = cursor.x() - Form->x();
  GrabY = cursor.y() - Form->y();
}

void TqmxFormDrag::DoMove(QPoint cursor) {
  if (!Dragging) return;
  Form->move(cursor.x() - GrabX, cursor.y() - GrabY);
  if (OnMove) OnMove(this);
}

void TqmxFormDrag::DoEndMove() {
  if (!Dragging) return;
  Dragging = false;
  if (OnEndMove) OnEndMove(this);
}

}  // namespace plorvane
