#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "common/message.h"
#include "engine/bitmap.h"
#include "engine/graphic.h"

namespace plorvane {

// Loads one image file and shrinks it into a box on a thread of its own, for the preview of the
// selected queue item. One builder serves one request, identified by `ID`; it is current while
// the owner's newest request number (`OwnerTag`) still equals its ID. A stale builder stops
// early and its result is dropped by the handlers. The builder never touches a window: its
// handlers run on its own thread and only hand the result over.
class TPreviewBuilder {
 public:
  using TNotifyEvent = std::function<void(TPreviewBuilder& Sender)>;

  TPreviewBuilder() = default;
  // Waits until the thread has finished its one pass.
  ~TPreviewBuilder();
  TPreviewBuilder(const TPreviewBuilder&) = delete;
  TPreviewBuilder& operator=(const TPreviewBuilder&) = delete;

  // Before Start: what to load, where to report and the box to fit into. Clears Ready.
  void Prepare(const std::atomic<int>* OwnerTag, std::string AFileName, TNotifyEvent AOnFail, TNotifyEvent AOnDone,
               int ABoxWidth, int ABoxHeight, int AID);
  // Starts the one pass on a new thread; a builder is started once.
  void Start();
  // Waits for the pass to end.
  void WaitFor();

  bool IsCurrent() const;

  // Read by other threads only after the handler's hand-over.
  bool Ready() const { return FReady; }
  const TBitmap* Thumbnail() const { return FThumbnail.get(); }
  // Why there is no thumbnail: the loader's message, or empty.
  const TMessage& ErrorText() const { return FErrorText; }

  const std::string& FileName() const { return FFileName; }
  int ID() const { return FID; }
  int ThumbWidth() const { return FThumbWidth; }
  int ThumbHeight() const { return FThumbHeight; }

 private:
  void Execute();
  void BuildPreview();

  std::string FFileName;
  std::unique_ptr<TGraphic> FSourceImage;
  int FThumbWidth = 0;
  int FThumbHeight = 0;
  int FID = 0;
  bool FReady = false;
  std::unique_ptr<TBitmap> FThumbnail;
  TMessage FErrorText;
  int FBoxWidth = 0;
  int FBoxHeight = 0;
  TNotifyEvent FOnDone;
  TNotifyEvent FOnFail;
  const std::atomic<int>* FOwnerTag = nullptr;
  std::thread FThread;
};

}  // namespace plorvane
