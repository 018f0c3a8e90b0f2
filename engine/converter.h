#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/types.h"

namespace plorvane {

// Turns a list of image files into icon files: for every source, every chosen size and every
// chosen depth one icon image, written as separate .ico files and/or one multi-image .ico.
// Runs on the caller's thread; one converter serves one run.
class TVectorGraphic;

class TPlorvaneConverter {
 public:
  using TWarningHandler = std::function<void(const std::string& message)>;
  using TSkipHandler = std::function<void(const std::string& fileName, const std::string& reason)>;

  TPlorvaneConverter(std::vector<std::string> Files, TConvertProgressEvent OnProgress, std::string DefPath,
                     TDstPixels Depths, TSizeArray Sizes, int SizeCount, TTransparency Transparency, bool SeparateFiles,
                     bool OneFile, bool Overwrite, bool ShrinkToFit, bool ZoomToFit, TStretchFilter Filter);

  // Converts every file in list order. An exception that escapes a step ends the run.
  void Execute();

  const std::string& CurFile() const { return FCurFile; }
  const std::string& DefPath() const { return FDefPath; }

  // The icon writer's warning box; without a handler writing failures pass silently.
  void SetOnWarning(TWarningHandler handler) { FOnWarning = std::move(handler); }
  // Told of every source that is skipped, with the reason (the reader's message).
  void SetOnSkip(TSkipHandler handler) { FOnSkip = std::move(handler); }
  // Called now and then during the long steps of a file (decoding a large picture, building its
  // mask), besides the progress callback, so that a window stays responsive.
  void SetOnIdle(std::function<void()> handler) { FOnIdle = std::move(handler); }
  // 32-bit images of a source with an alpha channel keep its soft alpha (resampled premultiplied);
  // their mask marks alpha below 128. Off by default.
  void SetSoftAlpha(bool value) { FSoftAlpha = value; }
  // Sizes above 255 become 256, and an image 256 pixels wide or high is one 32-bit entry stored
  // PNG-compressed, whatever depths are chosen. Off by default: every size above 255 is made 255.
  void SetPng256(bool value) { FPng256 = value; }
  // Every icon file written so far, in order.
  const std::vector<std::string>& WrittenFiles() const { return FWrittenFiles; }

 private:
  struct TFileWork;

  void ConvertFile(const std::string& FileName, int FileIndex, int FileCount);
  TColor PickTransparentColor(const TBitmap& source) const;
  TPixelFormatArray CollectDepthList(const TBitmap& source) const;
  void FitToTarget(const TBitmap& source, const TBitmap& sourceMask, const TVectorGraphic* vector, TColor key, int W,
                   int H, TPixelFormat pf, TBitmap& working, TBitmap& workingMask) const;
  bool MayWriteFile(const std::string& Name) const;
  void SaveIcon(const std::vector<const TBitmap*>& items, const std::vector<const TBitmap*>& masks,
                const std::vector<int>& maskIndex, const std::string& name, const std::vector<bool>& pngImages);
  void Skip(const std::string& fileName, const std::string& reason) const;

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

  TWarningHandler FOnWarning;
  TSkipHandler FOnSkip;
  std::function<void()> FOnIdle;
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
// or, for a 32-bit source, where the alpha byte is 0.
TBitmap BuildSourceMask(TBitmap& source, TColor key);

}  // namespace plorvane
