/*
 * Makes a widget, or a scroll area's viewport, accept drags that carry local files, and hands each
 * dropped local file name to a callback. The constructor installs an event filter and turns drops
 * on, recording the target's earlier acceptDrops value. The destructor removes the filter and
 * restores that value.
 */
#include "tools/drop_files.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace plorvane {

namespace {

bool CarriesLocalFiles(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return false;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return true;
  }
  return false;
}

}  // namespace

TDropFileHandler::TDropFileHandler(QWidget* OwnerHandle, tFileDrap OnFileDrop)
    : QObject(OwnerHandle), fwnd(OwnerHandle), fOnFileDrop(std::move(OnFileDrop)) {
  if (OwnerHandle == nullptr) return;
  auto* scrollArea = qobject_cast<QAbstractScrollArea*>(OwnerHandle);
  // A scroll area gets drag and drop events on its viewport rather than on itself, so the filter
  // and the flag go there.
  fTarget = scrollArea != nullptr ? scrollArea->viewport() : OwnerHandle;
  fTargetAcceptedDrops = fTarget->acceptDrops();
  fTarget->installEventFilter(this);
  fTarget->setAcceptDrops(true);
}

TDropFileHandler::~TDropFileHandler() {
  if (fTarget == nullptr) return;
  fTarget->removeEventFilter(this);
  fTarget->setAcceptDrops(fTargetAcceptedDrops);
}

bool TDropFileHandler::eventFilter(QObject* watched, QEvent* event) {
  if (watched != fTarget) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      // Drags without a local file are passed on unhandled, so the widget's own handling still
      // sees them.
      if (!CarriesLocalFiles(drag->mimeData())) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!CarriesLocalFiles(drop->mimeData())) return false;
      drop->acceptProposedAction();
      const QList<QUrl> urls = drop->mimeData()->urls();
      for (const QUrl& url : urls) {
        // Non-local URLs in a mixed drop are skipped, and the callback is given the owner widget
        // even when the viewport took the drop.
        if (url.isLocalFile() && fOnFileDrop) fOnFileDrop(fwnd, url.toLocalFile());
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace plorvane
