#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QEvent;

namespace plorvane {

// Sees every event of one hooked object before the object itself and may withhold it.
class TWndSubClass : public QObject {
  Q_OBJECT

 public:
  // Called for every event of the hooked object; setting PrevendDefaultHandler keeps the event
  // from the object.
  using TOnMessageEvent = std::function<void(QEvent* Msg, bool& PrevendDefaultHandler)>;

  explicit TWndSubClass(QObject* AOwner = nullptr);
  ~TWndSubClass() override;

  QObject* HookedWnd() const { return FHookedWnd; }
  // Unhooks the present object, if any, and hooks `wnd` (nullptr only unhooks).
  void SetHookedWnd(QObject* wnd);

  TOnMessageEvent OnMessage;

 protected:
  virtual void WndMessage(QEvent* Msg, bool& PrevendDefaultHandler);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Unhook();

  QPointer<QObject> FHookedWnd;
};

}  // namespace plorvane
