// The main window's side of the preview: requests for the selected queue item, the hand-over
// from the builder's thread and the display in the preview picture.
#include <QLabel>
#include <QPixmap>

#include "app/language/engine_text.h"
#include "app/main/main_window.h"
#include "tools/bitmap_image.h"
#include "tools/preview_builder.h"

namespace plorvane {

void TPlorvaneMainForm::RequestPreview(const QString& path) {
  if (!PreviewVisible()) return;
  if (path == LastPreviewFile) return;
  ReleasePreviewBuilder();
  ++PreviewBuilder_ID;
  Tag.store(PreviewBuilder_ID, std::memory_order_release);
  CurrentBuilder = std::make_unique<TPreviewBuilder>();
  const auto handler = [this](TPreviewBuilder& builder) { PreviewBuilt(builder); };
  CurrentBuilder->Prepare(&Tag, path.toStdString(), handler, handler, cxImage6->width(), cxImage6->height(),
                          PreviewBuilder_ID);
  LastPreviewFile = path;
  CurrentBuilder->Start();
}

void TPlorvaneMainForm::ReleasePreviewBuilder() {
  if (!CurrentBuilder) return;
  // The builder may still hand its result over while it runs, so its pass is waited for before
  // its pending result is withdrawn and it is released.
  CurrentBuilder->WaitFor();
  if (PreviewResult.load(std::memory_order_acquire) == CurrentBuilder.get()) {
    PreviewReady.store(false, std::memory_order_release);
    PreviewResult.store(nullptr, std::memory_order_release);
  }
  CurrentBuilder.reset();
}

void TPlorvaneMainForm::ClearPreview() {
  ReleasePreviewBuilder();
  // A builder of an earlier request that is still to report finds itself out of date.
  ++PreviewBuilder_ID;
  Tag.store(PreviewBuilder_ID, std::memory_order_release);
  LastPreviewFile.clear();
  cxImage6->clear();
}

// Success and failure alike (on the builder's thread): a current builder's result is handed
// over, the result first and then the flag.
void TPlorvaneMainForm::PreviewBuilt(TPreviewBuilder& builder) {
  if (!builder.IsCurrent()) return;
  PreviewResult.store(&builder, std::memory_order_release);
  PreviewReady.store(true, std::memory_order_release);
}

void TPlorvaneMainForm::PreviewTimerTick() {
  if (!PreviewReady.exchange(false, std::memory_order_acq_rel)) return;
  const TPreviewBuilder* result = PreviewResult.load(std::memory_order_acquire);
  const TBitmap* thumbnail = result != nullptr ? result->Thumbnail() : nullptr;
  if (thumbnail != nullptr && !thumbnail->Empty()) {
    cxImage6->setPixmap(QPixmap::fromImage(OnCheckerboard(BitmapToImage(*thumbnail))));
    return;
  }
  // A picture that cannot be drawn says why instead of leaving the pane empty.
  const TMessage reason = result != nullptr ? result->ErrorText() : TMessage();
  cxImage6->setText(reason.Empty() ? tr("No preview: the picture cannot be drawn.")
                                   : tr("No preview: %1").arg(EngineText(reason)));
}

}  // namespace plorvane
