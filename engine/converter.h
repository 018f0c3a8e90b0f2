#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/conversion_summary.h"
#include "engine/output_names.h"
#include "engine/types.h"

namespace plorvane {

// Turns a list of image files into icon files: for every source, every chosen size and every
// chosen depth one icon image, written as separate .ico files and/or one multi-image .ico.
// Runs on the caller's thread; one converter serves one run.
class TVectorGraphic;

class TPlorvaneConverter {
 public:
  using TWarningHandler = std::function<void(const std::string& fileName, const TMessage& message)>;
  using TSkipHandler = std::function<void(const std::string& fileName, const TMessage& reason)>;
  // Why an icon's name was not used.
  enum class TRenameReason {
    WrittenEarlier,  // an icon of this run has it
    SourceOfRun,     // it is a source of this run, which is never replaced
  };
  using TRenameHandler = std::function<void(const std::string& fileName, const std::string& wanted,
                                            const std::string& written, TRenameReason reason)>;

  TPlorvaneConverter(std::vector<std::string> Files, TConvertProgressEvent OnProgress, std::string DefPath,
                     TDstPixels Depths, TSizeArray Sizes, int SizeCount, TTransparency Transparency, bool SeparateFiles,
                     bool OneFile, bool Overwrite, bool ShrinkToFit, bool ZoomToFit, TStretchFilter Filter);

  using TSourceDoneHandler = std::function<void(size_t source, const TSourceResult& result)>;

  // Converts every file in list order. An exception that escapes a step ends the run and reaches
  // the caller: with several jobs the sources before the failed one in the list are still
  // converted, those after it are not (unless already written), and the failure of the earliest
  // source is the one thrown, as with one job.
  void Execute();
  // Ends the run early; safe from any thread, also before Execute. No source is started any more,
  // a source under way stops at its next step and writes nothing (one already writing its icons
  // finishes them), and every source not converted is skipped with kRunStoppedReason. Execute
  // returns as usual.
  void RequestStop() { FStopRequested = true; }
  bool StopRequested() const { return FStopRequested; }
  static constexpr const char* kRunStoppedReason = "Not converted: the run was cancelled";

  const std::string& CurFile() const { return FCurFile; }
  const std::string& DefPath() const { return FDefPath; }

  // Converts this many sources at once (default 1). With more than one, every handler and the
  // progress callback are called from several threads and must guard what they share; CurFile
  // is not kept. Icon names are claimed in list order all the same.
  void SetJobs(int jobs) { FJobs = jobs; }
  // The icon writer's warning box: an icon it refused, or whose name is taken by a folder while
  // overwriting is on, is not written, and its source is counted as failed; the run goes on.
  // Without a handler the refusal passes silently.
  void SetOnWarning(TWarningHandler handler) { FOnWarning = std::move(handler); }
  // Told of every source that is skipped, with the reason (the reader's message).
  void SetOnSkip(TSkipHandler handler) { FOnSkip = std::move(handler); }
  // Told once of every source the run took up, when its outcome is settled (from its job's thread).
  void SetOnSourceDone(TSourceDoneHandler handler) { FOnSourceDone = std::move(handler); }
  // Told when an icon's name was written earlier in the run or is a source of the run, whatever
  // the overwrite setting, and the next " (n)" name is used.
  void SetOnRename(TRenameHandler handler) { FOnRename = std::move(handler); }
  // Called now and then during the long steps of a file (decoding a large picture, building its
  // mask), besides the progress callback, so that a window stays responsive.
  // It is called at most once per `interval`, however often the steps offer it.
  void SetOnIdle(std::function<void()> handler,
                 std::chrono::steady_clock::duration interval = std::chrono::milliseconds(8));
  // Every icon file written so far, in the order of writing.
  std::vector<std::string> WrittenFiles() const;
  // What became of every source, in list order; sources the run did not reach after a failure
  // count as failed.
  const std::vector<TSourceResult>& Results() const { return FResults; }
  TConversionSummary Summary() const { return Summarize(FResults); }
  // 32-bit images of a source with an alpha channel keep its soft alpha (resampled premultiplied);
  // their mask marks alpha below 128. Off by default.
  void SetSoftAlpha(bool value) { FSoftAlpha = value; }
  // Sizes above 255 become 256, and an image 256 pixels wide or high is one 32-bit entry stored
  // PNG-compressed, whatever depths are chosen. Off by default: every size above 255 is made 255.
  void SetPng256(bool value) { FPng256 = value; }

 private:
  void ConvertSource(size_t index);
  void ConvertSourceSteps(size_t index);
  // Throws the stop of a source that is not to go on: the run was stopped, or an earlier source
  // of the list failed.
  void CheckGoingOn(size_t source) const;
  // Gives the sources the run did not finish their reasons once it has ended.
  void SettleUnfinished();
  void ConvertFile(const std::string& FileName, int FileIndex, int FileCount);
  TColor PickTransparentColor(const TBitmap& source) const;
  TPixelFormatArray CollectDepthList(const TBitmap& source) const;
  // The size a source is stretched to for a W x H image (shrunk or zoomed to fit); false when it
  // is used unscaled.
  bool FittedSize(const TBitmap& source, int W, int H, TSize& fitted) const;
  // The W x H working image and its mask: the fitted pictures (or the unscaled source and mask
  // where they are null) centred, the mask applied; a drawing is drawn at the fitted size, and
  // with soft edges a 32-bit image keeps the source's alpha.
  void FitToTarget(const TBitmap& source, const TBitmap& sourceMask, const TBitmap* fittedSource,
                   const TBitmap* fittedMask, const TVectorGraphic* vector, TColor key, int W, int H, TPixelFormat pf,
                   TBitmap& working, TBitmap& workingMask) const;
  void SaveIcon(const std::vector<const TBitmap*>& items, const std::vector<const TBitmap*>& masks,
                const std::vector<int>& maskIndex, const std::string& name, size_t source,
                const std::vector<bool>& pngImages);
  // Writes the icon under the first name it may have: true with that name in `written`, or false
  // with the reason in `refusal`.
  bool ClaimAndWrite(const std::vector<uint8_t>& stream, const std::string& name, size_t source, std::string& written,
                     TMessage& refusal);
  void Skip(size_t source, const TMessage& reason);
  void Fail(size_t source, const TMessage& reason);

  std::vector<std::string> FFiles;
  TConvertProgressEvent FOnProgress;
  std::string FCurFile;
  std::string FDefPath;
  TDstPixels FDepths;
  TSizeArray FSizes;
  int FSizeCount;
  TTransparency FTransparency;
  bool FOverwrite;
  bool FOneFile;
  bool FSeparateFiles;
  bool FShrinkToFit;
  bool FZoomToFit;
  TStretchFilter FFilter;

  int FJobs = 1;
  TWarningHandler FOnWarning;
  TSkipHandler FOnSkip;
  TRenameHandler FOnRename;
  TSourceDoneHandler FOnSourceDone;
  std::function<void()> FOnIdle;
  std::atomic<bool> FStopRequested{false};
  // The earliest source in the list whose failure ends the run (SIZE_MAX: none).
  std::atomic<size_t> FFailedAt{SIZE_MAX};
  std::unique_ptr<TOutputNameClaims> FClaims;
  std::unique_ptr<TRunSources> FSources;
  std::vector<TSourceResult> FResults;
  mutable std::mutex FWrittenLock;
  std::vector<std::string> FWrittenFiles;
  bool FSoftAlpha = false;
  bool FPng256 = false;
};

// The working image's pixel format for a depth: 4-bit, 8-bit, 32-bit, or 24-bit for the others.
TPixelFormat WorkingPixelFormat(TDstPixel d);

// The target size of one entry of the size list: the source's own size for cx = -1, each side
// above 255 made 255 (above 256 made 256 when `png256`).
TSize GetTargetSize(TSize size, int sourceWidth, int sourceHeight, bool png256 = false);

// A 1-bit mask of the source's size: bit 1 (transparent) where the source's colour equals `key`
// or, for a 32-bit source, where the alpha byte is 0. `yield`, when given, is offered after every row.
TBitmap BuildSourceMask(TBitmap& source, TColor key, const std::function<void()>& yield = {});

}  // namespace plorvane
