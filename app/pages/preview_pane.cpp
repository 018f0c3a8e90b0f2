// The file queue's preview: requests for the selected queue item, the hand-over from the
// builder's thread and the display in the preview picture.
#include <QLabel>
#include <QPixmap>

#include "app/language/engine_text.h"
#include "app/pages/file_queue.h"
#include "tools/bitmap_image.h"
#include "tools/preview_builder.h"

namespace plorvane {

void TFileQueuePage::RequestPreview(const QString& path) {
  if (!PreviewVisible()) return;
  if (path == FLastPreviewFile) return;
  ReleasePreviewBuilder();
  ++FPreviewBuilderId;
  FTag.store(FPreviewBuilderId, std::memory_order_release);
  FCurrentBuilder = std::make_unique<TPreviewBuilder>();
  const auto handler = [this](TPreviewBuilder& builder) { PreviewBuilt(builder); };
  FCurrentBuilder->Prepare(&FTag, path.toStdString(), handler, handler, previewImage->width(), previewImage->height(),
                           FPreviewBuilderId);
  FLastPreviewFile = path;
  FCurrentBuilder->Start();
}

void TFileQueuePage::ReleasePreviewBuilder() {
  if (!FCurrentBuilder) return;
  // The builder may still hand its result over while it runs, so its pass is waited for before
  // its pending result is withdrawn and it is released.
  FCurrentBuilder->WaitFor();
  if (FPreviewResult.load(std::memory_order_acquire) == FCurrentBuilder.get()) {
    FPreviewReady.store(false, std::memory_order_release);
    FPreviewResult.store(nullptr, std::memory_order_release);
  }
  FCurrentBuilder.reset();
}

void TFileQueuePage::ClearPreview() {
  ReleasePreviewBuilder();
  // A builder of an earlier request that is still to report finds itself out of date.
  ++FPreviewBuilderId;
  FTag.store(FPreviewBuilderId, std::memory_order_release);
  FLastPreviewFile.clear();
  previewImage->clear();
}

// Success and failure alike (on the builder's thread): a current builder's result is handed
// over, the result first and then the flag.
void TFileQueuePage::PreviewBuilt(TPreviewBuilder& builder) {
  if (!builder.IsCurrent()) return;
  FPreviewResult.store(&builder, std::memory_order_release);
  FPreviewReady.store(true, std::memory_order_release);
}

void TFileQueuePage::PreviewTimerTick() {
  if (!FPreviewReady.exchange(false, std::memory_order_acq_rel)) return;
  const TPreviewBuilder* result = FPreviewResult.load(std::memory_order_acquire);
  const TBitmap* thumbnail = result != nullptr ? result->Thumbnail() : nullptr;
  if (thumbnail != nullptr && !thumbnail->Empty()) {
    previewImage->setPixmap(QPixmap::fromImage(OnCheckerboard(BitmapToImage(*thumbnail))));
    return;
  }
  // A picture that cannot be drawn says why instead of leaving the pane empty.
  const TMessage reason = result != nullptr ? result->ErrorText() : TMessage();
  previewImage->setText(reason.Empty() ? tr("No preview: the picture cannot be drawn.")
                                       : tr("No preview: %1").arg(EngineText(reason)));
}

}  // namespace plorvane
