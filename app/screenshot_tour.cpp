#include "app/screenshot_tour.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTabWidget>

#include "app/main_window.h"

namespace plorvane {

bool SaveScreenshots(TPlorvaneMainForm& form, const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  bool allSaved = true;
  for (int i = 0; i < form.cxPageControl4->count(); ++i) {
    form.cxPageControl4->setCurrentIndex(i);
    QApplication::processEvents();
    QImage shot = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (!form.WindowMaskPicture.isNull()) {
      QPainter painter(&shot);
      painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      painter.drawImage(0, 0,
                        form.WindowMaskPicture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)
                            .convertToFormat(QImage::Format_ARGB32)
                            .createAlphaMask()
                            .convertToFormat(QImage::Format_ARGB32));
    }
    const QString name = QString("%1-%2.png").arg(i + 1).arg(form.cxPageControl4->widget(i)->objectName());
    allSaved = shot.save(QDir(folder).filePath(name)) && allSaved;
  }
  return allSaved;
}

}  // namespace plorvane
