#include "engine/converter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <filesystem>
#include <optional>
#include <thread>
#include <unordered_set>

#include "common/file_names.h"
#include "common/file_writer.h"
#include "common/paths.h"
#include "engine/color_depth.h"
#include "engine/core_placement.h"
#include "engine/errors.h"
#include "engine/icon_writer.h"
#include "engine/image_loader.h"
#include "engine/keyed_pixels.h"
#include "engine/output_names.h"
#include "engine/pixel_access.h"
#include "engine/resample.h"
#include "engine/soft_alpha.h"
#include "engine/taking_order.h"
#include "engine/vector_source.h"
#include "engine/yield_pacer.h"

namespace plorvane {

TPixelFormat WorkingPixelFormat(TDstPixel d) {
  switch (d) {
    case dp4bit:
      return pf4bit;
    case dp8bit:
      return pf8bit;
    case dp32bit:
      return pf32bit;
    default:
      return pf24bit;
  }
}

TSize GetTargetSize(TSize size, int sourceWidth, int sourceHeight, bool png256) {
  TSize target = size.cx == -1 ? TSize{sourceWidth, sourceHeight} : size;
  const int largest = png256 ? 256 : 255;
  target.cx = std::min(target.cx, largest);
  target.cy = std::min(target.cy, largest);
  return target;
}

TBitmap BuildSourceMask(TBitmap& source, TColor key, const std::function<void()>& yield) {
  TBitmap mask(source.Width(), source.Height(), pf1bit);
  mask.SetMonochrome(true);
  const TPixelFormat format = source.PixelFormat();
  const auto endOfRow = [&yield] {
    if (yield) yield();
  };
  if (format == pf24bit || format == pf32bit) {
    const int bytes = format == pf32bit ? 4 : 3;
    for (int y = 0; y < source.Height(); ++y) {
      MarkKeyedPixels(source.ScanLine(y), source.Width(), bytes, key, mask.ScanLine(y));
      endOfRow();
    }
    return mask;
  }
  if (IsPaletteFormat(format)) {
    // One comparison per palette entry instead of one per pixel; an index past the palette is
    // never keyed.
    std::array<bool, 256> keyed{};
    const TPalette& palette = source.Palette();
    for (size_t i = 0; i < std::min<size_t>(palette.size(), keyed.size()); ++i) {
      keyed[i] = RGBColor(palette[i].peRed, palette[i].peGreen, palette[i].peBlue) == key;
    }
    const int bits = BitsPerPixel(format);
    const unsigned indexMask = (1u << bits) - 1;
    for (int y = 0; y < source.Height(); ++y) {
      const uint8_t* row = source.ScanLine(y);
      uint8_t* marks = mask.ScanLine(y);
      if (bits == 8) {
        // Eight pixels into each byte of marks.
        for (int x = 0; x < source.Width(); x += 8) {
          unsigned byte = 0;
          for (int k = 0; k < 8; ++k) byte = (byte << 1) | (x + k < source.Width() && keyed[row[x + k]] ? 1u : 0u);
          marks[x >> 3] = static_cast<uint8_t>(byte);
        }
        endOfRow();
        continue;
      }
      for (int x = 0; x < source.Width(); ++x) {
        const unsigned shift = 8 - bits - static_cast<unsigned>(x * bits) % 8;
        const unsigned index = (row[x * bits / 8] >> shift) & indexMask;
        if (keyed[index]) marks[x >> 3] = static_cast<uint8_t>(marks[x >> 3] | (0x80u >> (x & 7)));
      }
      endOfRow();
    }
    return mask;
  }
  TQuickPixel bits(mask);
  TQuickPixel pixels(source);
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      if (pixels.GetColor(x, y) == key) bits.SetBit(x, y, true);
    }
    endOfRow();
  }
  return mask;
}

namespace {

// Gives a fitted working image the transparency of its mask: alpha 0 or 255 for 32 bits,
// black transparent pixels for every other format.
void ApplyMask(TBitmap& working, TBitmap& mask) {
  if (working.PixelFormat() == pf32bit && mask.PixelFormat() == pf1bit) {
    for (int y = 0; y < working.Height(); ++y) {
      uint8_t* row = working.ScanLine(y);
      const uint8_t* maskRow = mask.ScanLine(y);
      for (int x = 0; x < working.Width(); ++x) {
        row[4 * x + 3] = ((maskRow[x >> 3] >> (7 - (x & 7))) & 1u) != 0 ? 0 : 255;
      }
    }
    return;
  }
  TQuickPixel bits(mask);
  for (int y = 0; y < working.Height(); ++y) {
    for (int x = 0; x < working.Width(); ++x) {
      if (bits.IsBitSet(x, y)) working.SetCanvasPixel(x, y, clBlack);
    }
  }
}

}  // namespace

TPlorvaneConverter::TPlorvaneConverter(std::vector<std::string> Files, TConvertProgressEvent OnProgress,
                                       std::string DefPath, TDstPixels Depths, TSizeArray Sizes, int SizeCount,
                                       TTransparency Transparency, bool SeparateFiles, bool OneFile, bool Overwrite,
                                       bool ShrinkToFit, bool ZoomToFit, TStretchFilter Filter)
    : FFiles(std::move(Files)),
      FOnProgress(std::move(OnProgress)),
      FDefPath(std::move(DefPath)),
      FDepths(Depths),
      FSizes(std::move(Sizes)),
      FSizeCount(SizeCount),
      FTransparency(Transparency),
      FOverwrite(Overwrite),
      FOneFile(OneFile),
      FSeparateFiles(SeparateFiles),
      FShrinkToFit(ShrinkToFit),
      FZoomToFit(ZoomToFit),
      FFilter(Filter) {}

namespace {

constexpr size_t kMaxIconImages = 65535;
constexpr const char kNotReached[] = "Not converted: the run stopped at an earlier error";

// Thrown through a source's steps when it is not to go on (not an std::exception, so that no
// reader takes it for a damaged file).
struct TSourceStopped {};

// Marks a source finished with its names, however it leaves.
class TFinishGuard {
 public:
  TFinishGuard(TOutputNameClaims& claims, size_t source) : FClaims(claims), FSource(source) {}
  ~TFinishGuard() { FClaims.Finish(FSource); }
  TFinishGuard(const TFinishGuard&) = delete;
  TFinishGuard& operator=(const TFinishGuard&) = delete;

 private:
  TOutputNameClaims& FClaims;
  size_t FSource;
};

}  // namespace

void TPlorvaneConverter::SetOnIdle(std::function<void()> handler, std::chrono::steady_clock::duration interval) {
  FOnIdle = nullptr;
  if (handler) FOnIdle = [pacer = std::make_shared<TYieldPacer>(std::move(handler), interval)] { (*pacer)(); };
}

void TPlorvaneConverter::Execute() {
  std::vector<std::string> bases;
  bases.reserve(FFiles.size());
  for (const std::string& file : FFiles) bases.push_back(GetBaseName(file, FDefPath));
  FClaims = std::make_unique<TOutputNameClaims>(bases);
  FSources = std::make_unique<TRunSources>(FFiles);
  FResults.clear();
  FFailedAt = SIZE_MAX;
  for (const std::string& file : FFiles)
    FResults.push_back({file, TSourceOutcome::Failed, TMessage::Format(kNotReached), 0, false});

  const size_t count = FFiles.size();
  const size_t jobs = std::min(count, static_cast<size_t>(std::max(FJobs, 1)));
  // The source after the current one is read from disk while the current one is converted.
  if (jobs <= 1) {
    for (size_t i = 0; i < count && !FStopRequested; ++i) {
      FCurFile = FFiles[i];
      if (i + 1 < count) ReadAhead(FFiles[i + 1]);
      try {
        ConvertSource(i);
      } catch (...) {
        FFailedAt = i;
        SettleUnfinished();
        throw;
      }
    }
    SettleUnfinished();
    return;
  }

  // Workers take the sources largest first; after a failure they take only sources before it in
  // the list, which one job would have converted first.
  std::vector<uint64_t> sizes;
  sizes.reserve(count);
  for (const std::string& file : FFiles) {
    std::error_code code;
    const uintmax_t size = std::filesystem::file_size(PathFromUtf8(file), code);
    sizes.push_back(code ? 0 : static_cast<uint64_t>(size));
  }
  const std::vector<size_t> order = TakingOrder(sizes, FClaims->Groups());
  std::atomic<size_t> next{0};
  std::mutex failureLock;
  std::exception_ptr failure;
  const auto worker = [&] {
    for (size_t taken = next++; taken < count; taken = next++) {
      const size_t i = order[taken];
      if (taken + jobs < count) ReadAhead(FFiles[order[taken + jobs]]);
      if (FStopRequested || i > FFailedAt) {
        FClaims->Finish(i);
        continue;
      }
      try {
        ConvertSource(i);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (i < FFailedAt) {
          failure = std::current_exception();
          FFailedAt = i;
        }
      }
    }
  };
  std::vector<std::thread> threads;
  const int starterCore = CurrentCore();
  for (size_t j = 1; j < jobs; ++j) {
    threads.emplace_back([&worker, j, starterCore] {
      MoveToACoreOfItsOwn(static_cast<int>(j), starterCore);
      worker();
    });
  }
  worker();
  for (std::thread& thread : threads) thread.join();
  SettleUnfinished();
  if (failure) std::rethrow_exception(failure);
}

void TPlorvaneConverter::SettleUnfinished() {
  const size_t failedAt = FFailedAt;
  for (size_t i = 0; i < FResults.size(); ++i) {
    TSourceResult& result = FResults[i];
    // A source after the failure that another job took meanwhile and that wrote nothing is told
    // as one job would tell it: not reached. One whose icons were written stays as it went.
    if (i > failedAt && result.Reached && result.Outcome != TSourceOutcome::Converted && result.IconFilesWritten == 0) {
      result = {FFiles[i], TSourceOutcome::Failed, TMessage::Format(kNotReached), 0, false};
      continue;
    }
    if (result.Reached) continue;
    // After the failure: not reached, as with one job. Before it, only a stop left it undone.
    if (i > failedAt || !FStopRequested) {
      result = {FFiles[i], TSourceOutcome::Failed, TMessage::Format(kNotReached), 0, false};
    } else {
      result = {FFiles[i], TSourceOutcome::Skipped, TMessage::Format(kRunStoppedReason), 0, true};
    }
  }
}

void TPlorvaneConverter::CheckGoingOn(size_t source) const {
  if (FStopRequested || source > FFailedAt) throw TSourceStopped{};
}

void TPlorvaneConverter::ConvertSource(size_t index) {
  try {
    ConvertSourceSteps(index);
  } catch (const TSourceStopped&) {
    // Stopped before writing anything: settled with the sources the run did not reach.
    FResults[index] = {FFiles[index], TSourceOutcome::Failed, TMessage::Format(kNotReached), 0, false};
  } catch (...) {
    if (FOnSourceDone) FOnSourceDone(index, FResults[index]);
    throw;
  }
  if (FOnSourceDone && FResults[index].Reached) FOnSourceDone(index, FResults[index]);
}

void TPlorvaneConverter::ConvertSourceSteps(size_t index) {
  const std::string& file = FFiles[index];
  const int fileIndex = static_cast<int>(index);
  const int fileCount = static_cast<int>(FFiles.size());
  const TFinishGuard finish(*FClaims, index);
  FResults[index] = {file, TSourceOutcome::Converted, {}, 0, true};
  FOnProgress(file, fileIndex, 0, 0, fileCount, 0, 0, csFileStart);
  if (DirectoryExists(file)) {
    Skip(index, TMessage::Format("is a folder"));
    return;
  }
  if (!FileExists(file)) {
    Skip(index, TMessage::Format("File do not exist"));
    return;
  }
  try {
    ConvertFile(file, fileIndex, fileCount);
  } catch (const EInvalidGraphic& error) {
    // A drawing that cannot be drawn at one of its sizes (its drawing process failed): this
    // source is skipped with the reason, the run goes on.
    Skip(index, error.Message());
    return;
  } catch (const std::exception& error) {
    FResults[index].Outcome = TSourceOutcome::Failed;
    FResults[index].Reason = MessageOf(error);
    throw;
  }
  FOnProgress(file, fileIndex, 0, 0, fileCount, 0, 0, csFileDone);
}

void TPlorvaneConverter::Skip(size_t source, const TMessage& reason) {
  FResults[source].Outcome = TSourceOutcome::Skipped;
  FResults[source].Reason = reason;
  if (FOnSkip) FOnSkip(FFiles[source], reason);
}

std::vector<std::string> TPlorvaneConverter::WrittenFiles() const {
  const std::lock_guard lock(FWrittenLock);
  return FWrittenFiles;
}

TColor TPlorvaneConverter::PickTransparentColor(const TBitmap& source) const {
  const int right = source.Width() - 1;
  const int bottom = source.Height() - 1;
  switch (FTransparency.Mode) {
    case trFixedColor:
      return FTransparency.Color;
    case trAsIs:
      return source.TransparentColor();
    case trLeftTop:
      return source.GetCanvasPixel(0, 0);
    case trRightTop:
      return source.GetCanvasPixel(right, 0);
    case trLeftBottom:
      return source.GetCanvasPixel(0, bottom);
    case trRightBottom:
      return source.GetCanvasPixel(right, bottom);
    default:
      return clBlack;
  }
}

TPixelFormatArray TPlorvaneConverter::CollectDepthList(const TBitmap& source) const {
  TDstPixels depths = FDepths;
  if (HasDepth(depths, dpAsItIs)) {
    depths = static_cast<TDstPixels>(depths & ~DepthBit(dpAsItIs));
    switch (source.PixelFormat()) {
      case pf4bit:
        depths |= DepthBit(dp4bit);
        break;
      case pf8bit:
        depths |= DepthBit(dp8bit);
        break;
      case pf32bit:
        depths |= DepthBit(dp32bit);
        break;
      default:
        depths |= DepthBit(dp24bit);
    }
  }
  TPixelFormatArray list;
  for (TDstPixel d : {dp32bit, dp24bit, dp8bit, dpGray, dp4bit, dp1bit}) {
    if (HasDepth(depths, d)) list.push_back(d);
  }
  return list;
}

bool TPlorvaneConverter::FittedSize(const TBitmap& source, int W, int H, TSize& fitted) const {
  const bool shrink = FShrinkToFit && (W < source.Width() || H < source.Height());
  const bool zoom = !shrink && FZoomToFit && source.Width() < W && source.Height() < H;
  return (shrink && GetReducedSize(source.Width(), source.Height(), W, H, fitted.cx, fitted.cy)) ||
         (zoom && GetEnlargedSize(source.Width(), source.Height(), W, H, fitted.cx, fitted.cy));
}

void TPlorvaneConverter::FitToTarget(const TBitmap& source, const TBitmap& sourceMask, const TBitmap* fittedSource,
                                     const TBitmap* fittedMask, const TVectorGraphic* vector, TColor key, int W, int H,
                                     TPixelFormat pf, TBitmap& working, TBitmap& workingMask) const {
  if (FSoftAlpha && pf == pf32bit && source.PixelFormat() == pf32bit) {
    FitSoftAlpha(source, sourceMask, vector, key, {W, H, FShrinkToFit, FZoomToFit, FFilter}, working, workingMask);
    return;
  }
  working = TBitmap(W, H, pf);
  working.Fill(clBlack);
  workingMask = TBitmap(W, H, pf1bit);
  workingMask.SetMonochrome(true);
  workingMask.Fill(clWhite);
  TSize fitted;
  if (vector != nullptr && FittedSize(source, W, H, fitted)) {
    // A drawing is drawn at the fitted size instead of being resampled.
    TBitmap drawn = vector->DrawAt(fitted.cx, fitted.cy);
    DrawCentered(BuildSourceMask(drawn, key), workingMask);
    DrawCentered(drawn, working);
  } else {
    DrawCentered(fittedSource ? *fittedSource : source, working);
    DrawCentered(fittedMask ? *fittedMask : sourceMask, workingMask);
  }
  ApplyMask(working, workingMask);
}

void TPlorvaneConverter::SaveIcon(const std::vector<const TBitmap*>& items, const std::vector<const TBitmap*>& masks,
                                  const std::vector<int>& maskIndex, const std::string& name, size_t source,
                                  const std::vector<bool>& pngImages) {
  std::vector<uint8_t> stream;
  TMessage refusal;
  if (items.size() > kMaxIconImages) {
    refusal = TMessage::Format("Cannot write \"{}\": an icon file holds at most {} images, not {}", name,
                               kMaxIconImages, items.size());
  } else {
    WriteIconsToStream(
        items, masks, maskIndex, static_cast<uint16_t>(items.size()), stream,
        [&](const TMessage& message) { refusal = message; }, pngImages);
  }
  // A refused icon is incomplete: it is not saved, and its source is not converted.
  std::string written;
  if (refusal.Empty() && ClaimAndWrite(stream, name, source, written, refusal)) {
    ++FResults[source].IconFilesWritten;
    const std::lock_guard lock(FWrittenLock);
    FWrittenFiles.push_back(written);
    return;
  }
  Fail(source, refusal);
  if (FOnWarning) FOnWarning(FFiles[source], refusal);
}

void TPlorvaneConverter::Fail(size_t source, const TMessage& reason) {
  TSourceResult& result = FResults[source];
  if (result.Outcome == TSourceOutcome::Failed) return;
  result.Outcome = TSourceOutcome::Failed;
  result.Reason = reason;
}

bool TPlorvaneConverter::ClaimAndWrite(const std::vector<uint8_t>& stream, const std::string& name, size_t source,
                                       std::string& written, TMessage& refusal) {
  std::optional<TRenameReason> renamed;
  for (unsigned n = 0;; ++n) {
    const std::string candidate = NumberedFileName(name, n);
    // A source of the run is never replaced, nor is a name written earlier in this run.
    if (FSources->Holds(candidate)) {
      if (!renamed) renamed = TRenameReason::SourceOfRun;
      continue;
    }
    if (!FClaims->Reserve(candidate)) {
      if (!renamed) renamed = TRenameReason::WrittenEarlier;
      continue;
    }
    if (FOverwrite) {
      // A folder is not an icon to replace: this icon cannot be written, and the run goes on.
      std::error_code code;
      if (std::filesystem::symlink_status(candidate, code).type() == std::filesystem::file_type::directory) {
        refusal = TMessage::Format("Cannot write \"{}\": a folder has that name", candidate);
        return false;
      }
    } else if (NameTaken(candidate)) {
      // Without overwriting, anything of that name is kept (also a folder or a dangling link).
      continue;
    }
    // Another program may take the name between the check and the write: then the next name.
    if (!WriteFileWhole(candidate, stream, FOverwrite)) continue;
    if (renamed && FOnRename) FOnRename(FFiles[source], name, candidate, *renamed);
    written = candidate;
    return true;
  }
}

void TPlorvaneConverter::ConvertFile(const std::string& FileName, int FileIndex, int FileCount) {
  const auto sourceIndex = static_cast<size_t>(FileIndex);
  // Offered now and then during the long steps: a stop ends the source there.
  const std::function<void()> yield = [this, sourceIndex] {
    CheckGoingOn(sourceIndex);
    if (FOnIdle) FOnIdle();
  };
  TBitmap source;
  // A drawing stays loaded: every size is drawn from it.
  std::unique_ptr<TGraphic> graphic;
  {
    TMessage errorText;
    // The rows of a large photo are decoded as the resampling pass reads them (while they are in
    // the processor's cache), not all before it.
    if (!LoadGraphicFile(FileName, graphic, errorText, yield, true)) {
      Skip(static_cast<size_t>(FileIndex), errorText);
      return;
    }
    if (!MoveGraphicToBitmap(graphic.get(), source)) {
      Skip(static_cast<size_t>(FileIndex), TMessage::Format("This kind of picture cannot be made into an icon"));
      return;
    }
  }
  const auto* vector = dynamic_cast<const TVectorGraphic*>(graphic.get());
  if (source.Empty()) {
    Skip(static_cast<size_t>(FileIndex), TMessage::Format("The picture is empty"));
    return;
  }
  // Rows not yet decoded are decoded before anything reads them: a failure of the decoding then
  // skips the source with the reader's message, as a failure while loading does.
  const auto decodeRows = [&](int rows) {
    if (graphic) graphic->DecodeRows(rows);
  };

  const std::string base = GetBaseName(FileName, FDefPath);
  yield();
  const bool keyFromTop = FTransparency.Mode == trLeftTop || FTransparency.Mode == trRightTop;
  if (FTransparency.Mode != trFixedColor) decodeRows(keyFromTop ? 1 : source.Height());
  const TColor key = PickTransparentColor(source);
  // A colour source's mask is made in the pass that fits the source, from each row while it is at
  // hand; when that pass reads not every row (or there is none), in a pass of its own.
  const TPixelFormat sourceFormat = source.PixelFormat();
  const bool maskInPass = sourceFormat == pf24bit || sourceFormat == pf32bit;
  TBitmap sourceMask;
  if (!maskInPass) {
    decodeRows(source.Height());
    sourceMask = BuildSourceMask(source, key, yield);
  }
  yield();
  const TPixelFormatArray depths = CollectDepthList(source);
  const int sizeCount = std::clamp(FSizeCount, 0, static_cast<int>(FSizes.size()));
  const int depthCount = static_cast<int>(depths.size());

  // The fitted pictures of every size are made from the source directly, all in one pass over it
  // (and over its mask): the same result as fitting exact copies of it size by size.
  std::vector<TSize> fittedSizes;
  std::vector<int> fittedIndex(static_cast<size_t>(sizeCount), -1);
  // A drawing is drawn at each size instead.
  for (int s = 0; s < sizeCount && depthCount > 0 && vector == nullptr; ++s) {
    const TSize target = GetTargetSize(FSizes[static_cast<size_t>(s)], source.Width(), source.Height(), FPng256);
    TSize fitted;
    if (!FittedSize(source, target.cx, target.cy, fitted)) continue;
    fittedIndex[static_cast<size_t>(s)] = static_cast<int>(fittedSizes.size());
    fittedSizes.push_back(fitted);
  }
  int rowsMarked = 0;
  if (maskInPass) {
    sourceMask = TBitmap(source.Width(), source.Height(), pf1bit);
    sourceMask.SetMonochrome(true);
  }
  const auto markRow = [&](int y) {
    MarkKeyedPixels(source.ScanLine(y), source.Width(), sourceFormat == pf32bit ? 4 : 3, key, sourceMask.ScanLine(y));
    ++rowsMarked;
  };
  // A failure while the pass reads leaves the remaining rows black; it is reported below.
  const auto rowsWanted = [&](int rows) {
    try {
      decodeRows(rows);
    } catch (const EInvalidGraphic&) {
    }
  };
  const std::vector<TBitmap> fittedSources = StretchedBitmaps(
      fittedSizes, FFilter, source, yield, maskInPass ? std::function<void(int)>(markRow) : nullptr, rowsWanted);
  decodeRows(source.Height());
  if (vector == nullptr) graphic.reset();
  if (maskInPass && rowsMarked != source.Height()) sourceMask = BuildSourceMask(source, key, yield);
  const std::vector<TBitmap> fittedMasks = StretchedBitmaps(fittedSizes, FFilter, sourceMask, yield);

  std::vector<std::string> names;
  std::vector<std::unique_ptr<TBitmap>> masks;
  std::vector<std::unique_ptr<TBitmap>> items;
  std::vector<int> maskIndex;
  std::vector<bool> pngImages;

  for (int s = 0; s < sizeCount; ++s) {
    const TSize target = GetTargetSize(FSizes[static_cast<size_t>(s)], source.Width(), source.Height(), FPng256);
    // A 256 size is one 32-bit image stored PNG-compressed.
    const bool png = target.cx > 255 || target.cy > 255;
    std::unique_ptr<TBitmap> working;
    int currentMask = -1;
    for (int d = 0; d < depthCount; ++d) {
      const TDstPixel depth = png ? dp32bit : depths[static_cast<size_t>(d)];
      if (png && d > 0) break;
      CheckGoingOn(sourceIndex);
      FOnProgress(FileName, FileIndex, s, d, FileCount, sizeCount, depthCount, csImageStart);
      const TPixelFormat pf = WorkingPixelFormat(depth);
      if (!working) {
        working = std::make_unique<TBitmap>();
        auto mask = std::make_unique<TBitmap>();
        const int fitted = fittedIndex[static_cast<size_t>(s)];
        FitToTarget(source, sourceMask, fitted < 0 ? nullptr : &fittedSources[static_cast<size_t>(fitted)],
                    fitted < 0 ? nullptr : &fittedMasks[static_cast<size_t>(fitted)], vector, key, target.cx, target.cy,
                    pf, *working, *mask);
        masks.push_back(std::move(mask));
        currentMask = static_cast<int>(masks.size()) - 1;
      }
      names.push_back(base + "_" + GetSizeDepthTag(target.cx, target.cy, depth) + ".ico");
      auto item = std::make_unique<TBitmap>();
      if (depth == dp1bit) {
        MakeMonochrome(*working, *item);
      } else if (depth == dpGray) {
        MakeGrayscale(*working, *item);
      } else if (working->PixelFormat() == pf32bit) {
        // A 32-bit working image serves one depth only (see below): it becomes the item.
        *item = std::move(*working);
        item->SetPixelFormat(pf);
      } else {
        CopyBitmap(*working, *item);
        item->SetPixelFormat(pf);
      }
      items.push_back(std::move(item));
      maskIndex.push_back(currentMask);
      pngImages.push_back(png);
      if (working->PixelFormat() == pf32bit) working.reset();
      FOnProgress(FileName, FileIndex, s, d, FileCount, sizeCount, depthCount, csImageDone);
    }
  }

  std::vector<const TBitmap*> maskList;
  for (const auto& mask : masks) maskList.push_back(mask.get());
  FClaims->WaitForTurn(sourceIndex);
  // The last moment to stop: a source that begins writing writes all its icons.
  CheckGoingOn(sourceIndex);

  if (FSeparateFiles) {
    // Two images of one name (one size after the size limit, one depth) are the same picture:
    // while overwriting, the second would replace the first with the same bytes, so it is written
    // once. Without overwriting each keeps a name of its own.
    std::unordered_set<std::string> namesSaved;
    for (size_t k = 0; k < items.size(); ++k) {
      const int itemIndex = static_cast<int>(k);
      const int maskCount = static_cast<int>(masks.size());
      FOnProgress(FileName, FileIndex, itemIndex, maskCount, FileCount, sizeCount, depthCount, csSaveImageStart);
      if (namesSaved.insert(names[k]).second || !FOverwrite) {
        SaveIcon({items[k].get()}, {maskList[static_cast<size_t>(maskIndex[k])]}, {0}, names[k], sourceIndex,
                 {pngImages[k]});
      }
      FOnProgress(FileName, FileIndex, itemIndex, maskCount, FileCount, sizeCount, depthCount, csSaveImageDone);
    }
  }
  if (FOneFile) {
    std::vector<const TBitmap*> itemList;
    for (const auto& item : items) itemList.push_back(item.get());
    FOnProgress(FileName, FileIndex, 0, 0, FileCount, sizeCount, depthCount, csSaveIconStart);
    SaveIcon(itemList, maskList, maskIndex, base + ".ico", sourceIndex, pngImages);
    FOnProgress(FileName, FileIndex, 0, 0, FileCount, sizeCount, depthCount, csSaveIconDone);
  }
}

}  // namespace plorvane
