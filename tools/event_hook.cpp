/*
 * Watches every event of one object through an event filter and lets OnMessage, or an override of
 * WndMessage, keep each event from the object. Hooking another object first removes the filter
 * from the one before.
 */
#include "tools/event_hook.h"

namespace plorvane {

TWndSubClass::TWndSubClass(QObject* AOwner) : QObject(AOwner) {}

TWndSubClass::~TWndSubClass() { Unhook(); }

void TWndSubClass::SetHookedWnd(QObject* wnd) {
  // Hooking the same object again returns at once, so its filter is not removed and installed
  // again.
  if (wnd == FHookedWnd) return;
  Unhook();
  FHookedWnd = wnd;
  if (wnd != nullptr) wnd->installEventFilter(this);
}

void TWndSubClass::Unhook() {
  if (FHookedWnd != nullptr) FHookedWnd->removeEventFilter(this);
  FHookedWnd = nullptr;
}

void TWndSubClass::WndMessage(QEvent* Msg, bool& PrevendDefaultHandler) {
  if (OnMessage) OnMessage(Msg, PrevendDefaultHandler);
}

bool TWndSubClass::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FHookedWnd) return false;
  bool PrevendDefaultHandler = false;
  WndMessage(event, PrevendDefaultHandler);
  return PrevendDefaultHandler;
}

}  // namespace plorvane
