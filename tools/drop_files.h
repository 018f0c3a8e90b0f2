#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace plorvane {

// Makes one widget accept files dropped from the desktop and reports each dropped local file,
// in the order the drop lists them. For a scrolling view the drops land on its viewport.
class TDropFileHandler : public QObject {
  Q_OBJECT

 public:
  using tFileDrap = std::function<void(QWidget* wnd, const QString& FileName)>;

  TDropFileHandler(QWidget* OwnerHandle, tFileDrap OnFileDrop);
  ~TDropFileHandler() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> fwnd;
  QPointer<QWidget> fTarget;
  bool fTargetAcceptedDrops = false;
  tFileDrap fOnFileDrop;
};

}  // namespace plorvane
