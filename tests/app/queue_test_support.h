#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <memory>

#include "app/main/main_window.h"
#include "app/pages/file_queue.h"
#include "tools/preview_builder.h"

namespace plorvane::test {

// The offscreen platform cannot fade or shape windows; its warnings about it are noise here.
inline QtMessageHandler& PreviousMessageHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}
inline void DropOpacityWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("does not support setting window opacity") ||
      text.contains("does not support setting window masks") || text.contains("does not support raise()"))
    return;
  PreviousMessageHandler()(type, context, text);
}
inline void QuietOpacityWarnings() { PreviousMessageHandler() = qInstallMessageHandler(DropOpacityWarnings); }

// The window after its first show and activation, on the file queue page with its list view.
inline std::unique_ptr<TPlorvaneMainForm> OpenQueueWindow() {
  auto form = std::make_unique<TPlorvaneMainForm>();
  form->show();
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(form.get(), &activate);
  form->selectImagesButton->click();
  QCoreApplication::processEvents();
  return form;
}

// A picture of the given size with a diagonal colour gradient, saved under `name` in `folder`.
inline QString WritePicture(const QDir& folder, const QString& name, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
  }
  const QString path = folder.filePath(name);
  image.save(path);
  return path;
}

// Waits for the newest preview builder's pass and lets the timer tick show its result.
inline void ShowFinishedPreview(TPlorvaneMainForm& form) {
  if (TPreviewBuilder* builder = form.FileQueuePage->CurrentPreviewBuilder()) builder->WaitFor();
  form.FileQueuePage->PreviewTimerTick();
}

}  // namespace plorvane::test
