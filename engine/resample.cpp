#include "engine/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/errors.h"
#include "engine/image_limits.h"
#include "engine/palettes.h"
#include "engine/resample_passes.h"

namespace plorvane {

using resample_passes::TRowReader;
using resample_passes::TRowWriter;
using resample_passes::TWeightTable;

namespace {

// No kernel reaches further than 3 source pixels; a larger radius only adds zero weights, so it
// is limited here to keep the contribution loops short.
constexpr float kWidestSupport = 3.0f;

// Source rows resampled between two offers to a caller's yield function (which paces itself).
constexpr int kRowsPerYield = 16;

float EffectiveRadius(TStretchFilter filter, float radius) {
  if (!(radius > 0.0f)) return DefaultFilterRadius(filter);
  return std::min(radius, kWidestSupport);
}

int MirroredIndex(int j, int size) {
  int index = j;
  if (j < 0) {
    index = -j;
  } else if (j >= size) {
    index = 2 * size - 1 - j;
  }
  return std::clamp(index, 0, size - 1);
}

// The sizes the filtered path cannot serve: a source or target one pixel high, a target one
// pixel wide of a wider source.
bool FilterServes(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) {
  return sourceHeight != 1 && targetHeight != 1 && !(targetWidth == 1 && sourceWidth > 1);
}

void RequireFilterServes(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) {
  if (!FilterServes(sourceWidth, sourceHeight, targetWidth, targetHeight)) {
    throw EBitmapError("The filtered resampler cannot make this size");
  }
}

// Bitmap row accessors -----------------------------------------------------------------------

unsigned PaletteIndex(const uint8_t* row, int x, int bits) {
  switch (bits) {
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4:
      return (x & 1) ? (row[x >> 1] & 0x0Fu) : (row[x >> 1] >> 4);
    default:
      return row[x];
  }
}

TRowReader RgbRowReader(const TBitmap& source) {
  const int width = source.Width();
  switch (source.PixelFormat()) {
    case pfDevice:
    case pf32bit:
    case pfCustom:
      return [&source, width](int y, int16_t* const* planes) {
        resample_passes::UnpackBgra(source.ScanLine(y), width, planes[0], planes[1], planes[2]);
        return true;
      };
    case pf24bit:
      return [&source, width](int y, int16_t* const* planes) {
        resample_passes::UnpackBgr(source.ScanLine(y), width, planes[0], planes[1], planes[2]);
        return true;
      };
    case pf1bit:
    case pf4bit:
    case pf8bit:
      return [&source, width](int y, int16_t* const* planes) {
        const uint8_t* row = source.ScanLine(y);
        const TPalette& palette = source.Palette();
        const int bits = BitsPerPixel(source.PixelFormat());
        if (bits == 8) {
          for (int x = 0; x < width; ++x) {
            const TPaletteEntry& entry = palette[row[x]];
            planes[0][x] = entry.peRed;
            planes[1][x] = entry.peGreen;
            planes[2][x] = entry.peBlue;
          }
          return true;
        }
        for (int x = 0; x < width; ++x) {
          const TPaletteEntry& entry = palette[PaletteIndex(row, x, bits)];
          planes[0][x] = entry.peRed;
          planes[1][x] = entry.peGreen;
          planes[2][x] = entry.peBlue;
        }
        return true;
      };
    case pf15bit:
    case pf16bit:
      break;
  }
  return [&source, width](int y, int16_t* const* planes) {
    for (int x = 0; x < width; ++x) {
      uint8_t r = 0;
      uint8_t g = 0;
      uint8_t b = 0;
      ReadPixelRGB(source, x, y, r, g, b);
      planes[0][x] = r;
      planes[1][x] = g;
      planes[2][x] = b;
    }
    return true;
  };
}

// A 1-bit picture whose two palette colours are grays: red, green and blue are equal everywhere,
// so one channel gives the result of all three.
bool IsGrayMask(const TBitmap& bitmap) {
  if (bitmap.PixelFormat() != pf1bit) return false;
  return std::all_of(bitmap.Palette().begin(), bitmap.Palette().end(),
                     [](const TPaletteEntry& e) { return e.peRed == e.peGreen && e.peGreen == e.peBlue; });
}

// True when the first `width` pixels of a 1-bit row are all `index`.
bool AllBitsAre(const uint8_t* row, int width, int index) {
  const uint8_t fill = index == 0 ? 0x00 : 0xFF;
  const int fullBytes = width / 8;
  const int restBits = width % 8;
  const auto restMask = static_cast<uint8_t>(0xFF00u >> restBits);
  if (std::any_of(row, row + fullBytes, [fill](uint8_t byte) { return byte != fill; })) return false;
  return restBits == 0 || (row[fullBytes] & restMask) == (fill & restMask);
}

TRowReader GrayMaskRowReader(const TBitmap& source) {
  // The samples of all 256 bytes, eight pixels each, so that a row is expanded a byte at a time.
  auto bytes = std::make_shared<std::array<std::array<int16_t, 8>, 256>>();
  const int16_t gray[2] = {source.Palette()[0].peRed, source.Palette()[1].peRed};
  for (unsigned byte = 0; byte < 256; ++byte) {
    for (unsigned bit = 0; bit < 8; ++bit) (*bytes)[byte][bit] = gray[(byte >> (7 - bit)) & 1u];
  }
  // Where only one index is black, a row of nothing but that index is all zero samples.
  const int blackIndex = (gray[0] == 0) == (gray[1] == 0) ? -1 : (gray[0] == 0 ? 0 : 1);
  return [&source, bytes, blackIndex](int y, int16_t* const* planes) {
    const uint8_t* row = source.ScanLine(y);
    const int width = source.Width();
    if (blackIndex >= 0 && AllBitsAre(row, width, blackIndex)) return false;
    int16_t* samples = planes[0];
    int x = 0;
    for (; x + 8 <= width; x += 8) std::copy_n((*bytes)[row[x >> 3]].data(), 8, samples + x);
    for (; x < width; ++x) samples[x] = (*bytes)[row[x >> 3]][static_cast<size_t>(x & 7)];
    return true;
  };
}

// True when every pixel of a gray 1-bit picture is black.
bool IsAllBlackMask(const TBitmap& bitmap) {
  const bool black[2] = {bitmap.Palette()[0].peRed == 0, bitmap.Palette()[1].peRed == 0};
  if (black[0] && black[1]) return true;
  if (!black[0] && !black[1]) return false;
  // Only one index is black: every stored bit must be that index.
  for (int y = 0; y < bitmap.Height(); ++y) {
    if (!AllBitsAre(bitmap.ScanLine(y), bitmap.Width(), black[0] ? 0 : 1)) return false;
  }
  return true;
}

// Writes resampled rows into `target`, which is 32-bit, 24-bit, 8-bit or 4-bit with its palette, or
// (for one channel) 1-bit with the black and white palette, where a gray becomes its nearest
// colour: white from 128 up.
TRowWriter BitmapRowWriter(TBitmap& target, int channels) {
  const int width = target.Width();
  const int green = channels == 3 ? 1 : 0;
  const int blue = channels == 3 ? 2 : 0;
  switch (target.PixelFormat()) {
    case pf32bit:
      return [&target, width, green, blue](int y, const uint8_t* const* planes) {
        uint8_t* row = target.ScanLine(y);
        for (int x = 0; x < width; ++x, row += 4) {
          row[0] = planes[blue][x];
          row[1] = planes[green][x];
          row[2] = planes[0][x];
          row[3] = 0;
        }
      };
    case pf24bit:
      return [&target, width, green, blue](int y, const uint8_t* const* planes) {
        uint8_t* row = target.ScanLine(y);
        for (int x = 0; x < width; ++x, row += 3) {
          row[0] = planes[blue][x];
          row[1] = planes[green][x];
          row[2] = planes[0][x];
        }
      };
    case pf4bit:
    case pf8bit:
      if (channels == 3) {
        // Each colour becomes the index of the nearest palette colour, as a conversion makes it.
        auto matcher = std::make_shared<TPaletteMatcher>(target.Palette());
        const bool nibbles = target.PixelFormat() == pf4bit;
        return [&target, width, matcher, nibbles](int y, const uint8_t* const* planes) {
          uint8_t* row = target.ScanLine(y);
          if (!nibbles) {
            for (int x = 0; x < width; ++x) row[x] = matcher->Index(planes[0][x], planes[1][x], planes[2][x]);
            return;
          }
          std::fill(row, row + target.Stride(), uint8_t{0});
          for (int x = 0; x < width; ++x) {
            const uint8_t index = matcher->Index(planes[0][x], planes[1][x], planes[2][x]);
            row[x >> 1] = static_cast<uint8_t>(row[x >> 1] | ((x & 1) != 0 ? index & 0x0Fu : index << 4));
          }
        };
      }
      break;
    case pf1bit:
      if (channels == 1) {
        return [&target, width](int y, const uint8_t* const* planes) {
          uint8_t* row = target.ScanLine(y);
          std::fill(row, row + target.Stride(), uint8_t{0});
          for (int x = 0; x < width; ++x) {
            if (planes[0][x] >= 128) row[x >> 3] = static_cast<uint8_t>(row[x >> 3] | (0x80u >> (x & 7)));
          }
        };
      }
      break;
    default:
      break;
  }
  throw EBitmapError("Resampled rows cannot be written in this pixel format");
}

bool WritesDirectly(TPixelFormat format, int channels) {
  return format == pf32bit || format == pf24bit || (format == pf1bit && channels == 1) ||
         ((format == pf8bit || format == pf4bit) && channels == 3);
}

// Weight tables of recent resamplings, shared by the jobs of a run: a conversion asks for the same
// tables for a picture and its mask, and again for every source of the same size. The lock is held
// only to look a table up or to add one; a table is built outside it.
std::shared_ptr<const TWeightTable> CachedWeightTable(TStretchFilter filter, float radius, int sourceSize,
                                                      int targetSize) {
  struct TEntry {
    TStretchFilter Filter;
    float Radius;
    int SourceSize;
    int TargetSize;
    std::shared_ptr<const TWeightTable> Table;
  };
  constexpr size_t kKept = 32;
  static std::mutex lock;
  static std::vector<TEntry> recent;  // the most recently used last
  const auto find = [&]() -> std::shared_ptr<const TWeightTable> {
    for (auto it = recent.begin(); it != recent.end(); ++it) {
      if (it->Filter == filter && it->Radius == radius && it->SourceSize == sourceSize &&
          it->TargetSize == targetSize) {
        std::rotate(it, it + 1, recent.end());
        return recent.back().Table;
      }
    }
    return nullptr;
  };
  {
    const std::lock_guard guard(lock);
    if (auto table = find()) return table;
  }
  auto table = std::make_shared<const TWeightTable>(
      resample_passes::BuildWeightTable(ComputeContributions(filter, radius, sourceSize, targetSize)));
  const std::lock_guard guard(lock);
  // Another job may have added the same table meanwhile.
  if (auto added = find()) return added;
  if (recent.size() == kKept) recent.erase(recent.begin());
  recent.push_back({filter, radius, sourceSize, targetSize, table});
  return table;
}

TRowReader SourceRowReader(const TBitmap& source, int channels) {
  return channels == 1 ? GrayMaskRowReader(source) : RgbRowReader(source);
}

// The rows of a 24-bit or 32-bit source as bytes; none for other sources.
resample_passes::TByteRowReader SourceByteReader(const TBitmap& source, int channels) {
  const int bits = BitsPerPixel(source.PixelFormat());
  if (channels != 3 || bits < 24) return {};
  const int width = source.Width();
  return [&source, width, bytes = bits / 8](int y, uint8_t* const* planes) {
    resample_passes::UnpackBgrBytes(source.ScanLine(y), width, bytes, planes[0], planes[1], planes[2]);
    return true;
  };
}

// One target of a shared pass over a source: the picture its rows are written into (32-bit,
// 24-bit, or 1-bit for one channel) and its tables.
struct TSharedTarget {
  TBitmap Picture;
  std::shared_ptr<const TWeightTable> Columns;
  std::shared_ptr<const TWeightTable> Rows;
};

// Checks the sizes and builds the tables for `picture`, then takes it over; throws where the
// filtered path refuses, leaving `picture` as it was.
TSharedTarget SharedTarget(TStretchFilter filter, float radius, const TBitmap& source, TBitmap& picture) {
  RequireFilterServes(source.Width(), source.Height(), picture.Width(), picture.Height());
  CheckImageSize(picture.Width(), source.Height());
  const float r = EffectiveRadius(filter, radius);
  TSharedTarget target;
  target.Columns = CachedWeightTable(filter, r, source.Width(), picture.Width());
  target.Rows = CachedWeightTable(filter, r, source.Height(), picture.Height());
  target.Picture = std::move(picture);
  return target;
}

// Runs both passes from `source` (read as `channels` channels) into every target at once.
void ResampleShared(const TBitmap& source, int channels, std::vector<TSharedTarget>& targets,
                    const std::function<void()>& yield, const std::function<void(int)>& rowRead = {},
                    const std::function<void(int)>& rowsWanted = {}) {
  std::vector<resample_passes::TPassTarget> passes;
  passes.reserve(targets.size());
  for (TSharedTarget& target : targets) {
    passes.push_back({target.Columns.get(), target.Rows.get(), BitmapRowWriter(target.Picture, channels)});
  }
  // After each row read: the caller's look at it, and now and then its yield.
  const auto afterRow = [&rowRead, &yield](int y) {
    if (rowRead) rowRead(y);
    if (yield && y % kRowsPerYield == kRowsPerYield - 1) yield();
  };
  TRowReader read = [read = SourceRowReader(source, channels), &afterRow, &rowsWanted](int y, int16_t* const* planes) {
    if (rowsWanted) rowsWanted(y + 1);
    const bool filled = read(y, planes);
    afterRow(y);
    return filled;
  };
  resample_passes::TByteRowReader readBytes;
  if (auto byteReader = SourceByteReader(source, channels)) {
    readBytes = [byteReader = std::move(byteReader), &afterRow, &rowsWanted](int y, uint8_t* const* planes) {
      if (rowsWanted) rowsWanted(y + 1);
      const bool filled = byteReader(y, planes);
      afterRow(y);
      return filled;
    };
  }
  resample_passes::ResampleToTargets(channels, source.Width(), source.Height(), passes, read, readBytes);
}

// Runs both passes from `source` (read as `channels` channels) into `target`.
void ResampleInto(TStretchFilter filter, float radius, const TBitmap& source, int channels, TBitmap& target) {
  std::vector<TSharedTarget> targets;
  targets.push_back(SharedTarget(filter, radius, source, target));
  ResampleShared(source, channels, targets, {});
  target = std::move(targets.back().Picture);
}

// The filtered picture of `source` at width x height in `format` (palette formats with their
// standard palette).
TBitmap FilteredPicture(const TBitmap& source, int width, int height, TStretchFilter filter, float radius,
                        TPixelFormat format) {
  FilterKernel(filter);
  if (width > 0 && height > 0) CheckImageSize(width, height);
  if (width <= 0 || height <= 0) return TBitmap(width, height, format);
  RequireFilterServes(source.Width(), source.Height(), width, height);
  const bool grayMask = IsGrayMask(source);
  // A mask without a single transparent pixel stays all black at any size.
  if (grayMask && format == pf1bit && IsAllBlackMask(source)) return TBitmap(width, height, pf1bit);
  const int channels = grayMask ? 1 : 3;
  TBitmap result(width, height, WritesDirectly(format, channels) ? format : pf32bit);
  ResampleInto(filter, radius, source, channels, result);
  result.SetPixelFormat(format);
  return result;
}

// Replaces `target` by `picture`, keeping target's monochrome flag and transparent colour.
void ReplacePicture(TBitmap& target, TBitmap&& picture) {
  const bool monochrome = target.Monochrome();
  const std::optional<TColor> transparent = target.StoredTransparentColor();
  target = std::move(picture);
  target.SetMonochrome(monochrome);
  if (transparent) target.SetTransparentColor(*transparent);
}

// The nearest-neighbour picture of `source` at width x height in `format`.
TBitmap NearestNeighbourPicture(const TBitmap& source, int width, int height, TPixelFormat format) {
  if (width > 0 && height > 0) CheckImageSize(width, height);
  TBitmap stretched(width, height, format);
  stretched.StretchDraw(0, 0, width, height, source);
  return stretched;
}

int HalfRoundedToEven(int64_t value) {
  int64_t half = value >> 1;
  if ((value & 1) != 0 && (half & 1) != 0) ++half;
  return static_cast<int>(half);
}

}  // namespace

std::vector<std::vector<TContributor>> ComputeContributions(TStretchFilter filter, float radius, int sourceSize,
                                                            int targetSize) {
  if (sourceSize < 1) throw EBitmapError("Cannot resample an empty picture");
  if (targetSize == 1 && sourceSize > 1) throw EBitmapError("The filtered resampler cannot make a single pixel");
  const TFilterKernel kernel = FilterKernel(filter);
  const float r = EffectiveRadius(filter, radius);
  const float scale = sourceSize > 1 ? static_cast<float>(targetSize - 1) / static_cast<float>(sourceSize - 1)
                                     : static_cast<float>(targetSize) / static_cast<float>(sourceSize);
  const bool reducing = scale < 1.0f;
  const float support = reducing ? r / scale : r;
  std::vector<std::vector<TContributor>> lists(static_cast<size_t>(std::max(targetSize, 0)));
  for (int i = 0; i < targetSize; ++i) {
    const float centre = static_cast<float>(i) / scale;
    const auto first = static_cast<int>(std::floor(centre - support));
    const auto last = static_cast<int>(std::ceil(centre + support));
    auto& list = lists[static_cast<size_t>(i)];
    for (int j = first; j <= last; ++j) {
      const float distance = centre - static_cast<float>(j);
      const float weight =
          reducing ? std::rint(kernel(distance * scale) * scale * 256.0f) : std::rint(kernel(distance) * 256.0f);
      if (weight != 0.0f) list.push_back({MirroredIndex(j, sourceSize), static_cast<int>(weight)});
    }
  }
  return lists;
}

void ResampleBitmap(TStretchFilter Filter, float Radius, const TBitmap& Source, TBitmap& Target) {
  if (Target.PixelFormat() != pf32bit) throw EBitmapError("The resampler's target must be a 32-bit bitmap");
  if (Target.Empty()) return;
  ResampleInto(Filter, Radius, Source, 3, Target);
}

void StretchFiltered(int NewWidth, int NewHeight, TStretchFilter Filter, float Radius, const TBitmap& Source,
                     TBitmap& Target) {
  if (Source.Empty()) return;
  ReplacePicture(Target, FilteredPicture(Source, NewWidth, NewHeight, Filter, Radius, Target.PixelFormat()));
}

void StretchGraphic(int NewWidth, int NewHeight, TStretchFilter Filter, float Radius, const TGraphic& Source,
                    TBitmap& Target) {
  TBitmap picture;
  const bool isBitmap = Source.AssignTo(picture);
  if (Filter != sfNONE && isBitmap) {
    try {
      StretchFiltered(NewWidth, NewHeight, Filter, Radius, picture, Target);
      return;
    } catch (const std::exception&) {
      // The nearest-neighbour stretch below takes over.
    }
  }
  if (!isBitmap) picture = TBitmap();
  ReplacePicture(Target,
                 NearestNeighbourPicture(picture, NewWidth, NewHeight, isBitmap ? picture.PixelFormat() : pf24bit));
}

TBitmap StretchedBitmap(int NewWidth, int NewHeight, TStretchFilter Filter, const TBitmap& Source, float Radius) {
  TBitmap result;
  result.SetMonochrome(Source.Monochrome());
  if (const std::optional<TColor> transparent = Source.StoredTransparentColor()) {
    result.SetTransparentColor(*transparent);
  }
  if (Filter != sfNONE && FilterServes(Source.Width(), Source.Height(), NewWidth, NewHeight)) {
    if (Source.Empty()) return Source;
    try {
      ReplacePicture(result, FilteredPicture(Source, NewWidth, NewHeight, Filter, Radius, Source.PixelFormat()));
      return result;
    } catch (const std::exception&) {
      // The nearest-neighbour stretch below takes over.
    }
  }
  ReplacePicture(result, NearestNeighbourPicture(Source, NewWidth, NewHeight, Source.PixelFormat()));
  return result;
}

std::vector<TBitmap> StretchedBitmaps(const std::vector<TSize>& Sizes, TStretchFilter Filter, const TBitmap& Source,
                                      const std::function<void()>& Yield, const std::function<void(int)>& RowRead,
                                      const std::function<void(int)>& RowsWanted) {
  const auto wantAll = [&] {
    if (RowsWanted) RowsWanted(Source.Height());
  };
  std::vector<TBitmap> results(Sizes.size());
  const bool grayMask = IsGrayMask(Source);
  const int channels = grayMask ? 1 : 3;
  const TPixelFormat format = Source.PixelFormat();
  if (grayMask && format == pf1bit) wantAll();
  const bool allBlack = grayMask && format == pf1bit && IsAllBlackMask(Source);
  std::vector<size_t> shared;
  std::vector<TSharedTarget> targets;
  for (size_t i = 0; i < Sizes.size(); ++i) {
    const int width = Sizes[i].cx;
    const int height = Sizes[i].cy;
    if (Filter == sfNONE || Source.Empty() || width <= 0 || height <= 0 || allBlack ||
        !FilterServes(Source.Width(), Source.Height(), width, height)) {
      continue;
    }
    try {
      CheckImageSize(width, height);
      TBitmap picture(width, height, WritesDirectly(format, channels) ? format : pf32bit);
      targets.push_back(SharedTarget(Filter, 0, Source, picture));
      shared.push_back(i);
    } catch (const std::exception&) {
      // StretchedBitmap below takes the size on its own.
    }
  }
  try {
    ResampleShared(Source, channels, targets, Yield, RowRead, RowsWanted);
  } catch (const std::exception&) {
    shared.clear();
  }
  for (size_t k = 0; k < shared.size(); ++k) {
    TBitmap& result = results[shared[k]];
    result.SetMonochrome(Source.Monochrome());
    if (const std::optional<TColor> transparent = Source.StoredTransparentColor()) {
      result.SetTransparentColor(*transparent);
    }
    targets[k].Picture.SetPixelFormat(format);
    ReplacePicture(result, std::move(targets[k].Picture));
  }
  std::vector<bool> made(Sizes.size(), false);
  for (size_t i : shared) made[i] = true;
  for (size_t i = 0; i < Sizes.size(); ++i) {
    if (made[i]) continue;
    wantAll();
    results[i] = StretchedBitmap(Sizes[i].cx, Sizes[i].cy, Filter, Source);
  }
  return results;
}

void StretchBitmap(int NewWidth, int NewHeight, TStretchFilter Filter, TBitmap& Bitmap, float Radius) {
  Bitmap = StretchedBitmap(NewWidth, NewHeight, Filter, Bitmap, Radius);
}

void DrawCentered(const TBitmap& Source, TBitmap& Target) {
  Target.Draw(HalfRoundedToEven(int64_t{Target.Width()} - Source.Width()),
              HalfRoundedToEven(int64_t{Target.Height()} - Source.Height()), Source);
}

bool GetEnlargedSize(int GraphicWidth, int GraphicHeight, int Width, int Height, int& NewWidth, int& NewHeight) {
  if (GraphicWidth <= 0 || GraphicHeight <= 0 || Width < GraphicWidth || GraphicHeight > Height) return false;
  const double fx = Width > GraphicWidth ? static_cast<double>(Width) / GraphicWidth : 1.0;
  const double fy = Height > GraphicHeight ? static_cast<double>(Height) / GraphicHeight : 1.0;
  const double f = std::min(fx, fy);
  NewWidth = std::max(1, static_cast<int>(std::trunc(GraphicWidth * f)));
  NewHeight = std::max(1, static_cast<int>(std::trunc(GraphicHeight * f)));
  return true;
}

void EnlargeToFit(TBitmap& Bitmap, int Width, int Height, TStretchFilter Filter) {
  int newWidth = 0;
  int newHeight = 0;
  if (GetEnlargedSize(Bitmap.Width(), Bitmap.Height(), Width, Height, newWidth, newHeight)) {
    StretchBitmap(newWidth, newHeight, Filter, Bitmap, 0);
  }
}

bool GetReducedSize(int GraphicWidth, int GraphicHeight, int Width, int Height, int& NewWidth, int& NewHeight) {
  if (GraphicWidth <= 0 || GraphicHeight <= 0) return false;
  if (Width >= GraphicWidth && Height >= GraphicHeight) return false;
  const double fx = Width < GraphicWidth ? static_cast<double>(Width) / GraphicWidth : 1.0;
  const double fy = Height < GraphicHeight ? static_cast<double>(Height) / GraphicHeight : 1.0;
  const double f = std::min(fx, fy);
  NewWidth = std::max(1, static_cast<int>(std::trunc(GraphicWidth * f)));
  NewHeight = std::max(1, static_cast<int>(std::trunc(GraphicHeight * f)));
  return true;
}

bool GetReducedSize(const TGraphic* Graphic, int Width, int Height, int& NewWidth, int& NewHeight) {
  if (Graphic == nullptr || Graphic->Empty()) return false;
  return GetReducedSize(Graphic->Width(), Graphic->Height(), Width, Height, NewWidth, NewHeight);
}

void ReduceToFit(TBitmap& Bitmap, int Width, int Height, TStretchFilter Filter) {
  int newWidth = 0;
  int newHeight = 0;
  if (GetReducedSize(Bitmap.Width(), Bitmap.Height(), Width, Height, newWidth, newHeight)) {
    StretchBitmap(newWidth, newHeight, Filter, Bitmap, 0);
  }
}

}  // namespace plorvane
