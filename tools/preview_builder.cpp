#include "tools/preview_builder.h"

#include <algorithm>
#include <exception>

#if defined(__linux__)
#include <pthread.h>
#endif

#include "engine/errors.h"
#include "engine/image_loader.h"
#include "engine/resample.h"
#include "engine/vector_source.h"
#include "tools/bitmap_image.h"

namespace plorvane {

namespace {

// Gives the thread a name that debuggers and system monitors show.
void NameThisThread() {
#if defined(__linux__)
  pthread_setname_np(pthread_self(), "previewer");
#endif
}

// The resampler gives colour only. A picture with alpha is resampled as colour premultiplied by
// alpha and as alpha apart, then put together: transparent parts stay transparent, and the
// colour hidden under them does not darken the edges.
TBitmap StretchWithAlpha(int width, int height, const TBitmap& source) {
  TBitmap colour(source.Width(), source.Height(), pf24bit);
  TBitmap alpha(source.Width(), source.Height(), pf24bit);
  for (int y = 0; y < source.Height(); ++y) {
    const uint8_t* in = source.ScanLine(y);
    uint8_t* c = colour.ScanLine(y);
    uint8_t* a = alpha.ScanLine(y);
    for (int x = 0; x < source.Width(); ++x, in += 4, c += 3, a += 3) {
      for (int k = 0; k < 3; ++k) c[k] = static_cast<uint8_t>((in[k] * in[3] + 127) / 255);
      a[0] = a[1] = a[2] = in[3];
    }
  }
  const TBitmap smallColour = StretchedBitmap(width, height, sfBox, colour);
  const TBitmap smallAlpha = StretchedBitmap(width, height, sfBox, alpha);
  TBitmap result(width, height, pf32bit);
  for (int y = 0; y < height; ++y) {
    const uint8_t* c = smallColour.ScanLine(y);
    const uint8_t* a = smallAlpha.ScanLine(y);
    uint8_t* out = result.ScanLine(y);
    for (int x = 0; x < width; ++x, c += 3, a += 3, out += 4) {
      const int opacity = a[0];
      for (int k = 0; k < 3; ++k)
        out[k] = static_cast<uint8_t>(opacity == 0 ? 0 : std::min(255, (c[k] * 255 + opacity / 2) / opacity));
      out[3] = static_cast<uint8_t>(opacity);
    }
  }
  return result;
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
    loaded = LoadGraphicFile(FFileName, FSourceImage, FErrorText);
  } catch (const std::exception& error) {
    loaded = false;
    FErrorText = MessageOf(error);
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
      // A drawing is drawn at the thumbnail's size; a picture of pixels is resampled, its alpha
      // kept for the checkerboard.
      TBitmap source;
      if (const auto* vector = dynamic_cast<const TVectorGraphic*>(FSourceImage.get()))
        *FThumbnail = vector->DrawAt(FThumbWidth, FThumbHeight);
      else if (GraphicToBitmap(FSourceImage.get(), source) && HasAnyAlpha(source))
        *FThumbnail = StretchWithAlpha(FThumbWidth, FThumbHeight, source);
      else
        StretchGraphic(FThumbWidth, FThumbHeight, sfBox, 0, *FSourceImage, *FThumbnail);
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
