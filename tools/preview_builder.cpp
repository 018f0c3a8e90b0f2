#include "tools/preview_builder.h"

#include <exception>

#if defined(__linux__)
#include <pthread.h>
#endif

#include "engine/image_loader.h"
#include "engine/resample.h"
#include "engine/vector_source.h"

namespace plorvane {

namespace {

// Gives the thread a name that debuggers and system monitors show.
void NameThisThread() {
#if defined(__linux__)
  pthread_setname_np(pthread_self(), "previewer");
#endif
}

}  // namespace

TPreviewBuilder::~TPreviewBuilder() { WaitFor(); }

void TPreviewBuilder::Prepare(const std::atomic<int>* OwnerTag, std::string AFileName, TNotifyEvent AOnFail,
                              TNotifyEvent AOnDone, int ABoxWidth, int ABoxHeight, int AID) {
  FOwnerTag = OwnerTag;
  FFileName = std::move(AFileName);
  FOnFail = std::move(AOnFail);
  FOnDone = std::move(AOnDone);
  FBoxWidth = ABoxWidth;
  FBoxHeight = ABoxHeight;
  FID = AID;
  FReady = false;
}

void TPreviewBuilder::Start() {
  if (!FThread.joinable()) FThread = std::thread([this] { Execute(); });
}

void TPreviewBuilder::WaitFor() {
  if (FThread.joinable()) FThread.join();
}

bool TPreviewBuilder::IsCurrent() const {
  return FOwnerTag != nullptr && FOwnerTag->load(std::memory_order_acquire) == FID;
}

void TPreviewBuilder::Execute() {
  NameThisThread();
  // A failure outside loading ends the pass without a handler: the preview keeps what it shows.
  try {
    BuildPreview();
  } catch (const std::exception&) {
  }
}

void TPreviewBuilder::BuildPreview() {
  if (!IsCurrent()) return;

  bool loaded = false;
  try {
    std::string errorText;
    loaded = LoadGraphicFile(FFileName, FSourceImage, errorText);
  } catch (const std::exception&) {
    loaded = false;
  }
  if (!loaded || !FSourceImage) {
    if (FOnFail) FOnFail(*this);
    return;
  }

  int width = 0;
  int height = 0;
  if (GetReducedSize(FSourceImage.get(), FBoxWidth, FBoxHeight, width, height)) {
    FThumbWidth = width;
    FThumbHeight = height;
    if (IsCurrent()) {
      FThumbnail = std::make_unique<TBitmap>();
      // A drawing is drawn at the thumbnail's size; a picture of pixels is resampled.
      if (const auto* vector = dynamic_cast<const TVectorGraphic*>(FSourceImage.get())) {
        *FThumbnail = vector->DrawAt(FThumbWidth, FThumbHeight);
      } else {
        StretchGraphic(FThumbWidth, FThumbHeight, sfBox, 0, *FSourceImage, *FThumbnail);
      }
      FReady = true;
    }
    if (FOnDone) FOnDone(*this);
    return;
  }

  // Not larger than the box: shown at its own size, never enlarged.
  if (!IsCurrent()) return;
  FThumbnail = std::make_unique<TBitmap>();
  TBitmap copy;
  if (GraphicToBitmap(FSourceImage.get(), copy)) *FThumbnail = std::move(copy);
  FReady = true;
  if (FOnDone) FOnDone(*this);
}

}  // namespace plorvane
