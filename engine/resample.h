#pragma once

#include <functional>
#include <vector>

#include "engine/bitmap.h"
#include "engine/filters.h"
#include "engine/graphic.h"
#include "engine/types.h"

namespace plorvane {

// One source pixel's share in a target pixel; weight 256 stands for 1.0.
struct TContributor {
  int Pixel;
  int Weight;
  friend bool operator==(const TContributor&, const TContributor&) = default;
};

// The contribution lists of every target position (one per target column or row), non-zero
// weights only, in increasing order of the unmirrored source position. Source positions past
// an edge are mirrored (-1 becomes 1, sourceSize becomes sourceSize - 1) and then clamped into
// the source. Throws EBitmapError for a source size below 1 and for a one-pixel target of a
// larger source (its scale would be 0).
std::vector<std::vector<TContributor>> ComputeContributions(TStretchFilter filter, float radius, int sourceSize,
                                                            int targetSize);

// The filtered resampler. Target is a 32-bit bitmap of the wanted size; Source is read as red,
// green and blue (any pixel format). Only red, green and blue are produced; alpha becomes 0.
// Radius 0 means the filter's default radius. Throws EBitmapError for the sizes the filter cannot
// serve: a source or target one pixel high, a target one pixel wide of a wider source.
void ResampleBitmap(TStretchFilter Filter, float Radius, const TBitmap& Source, TBitmap& Target);

// Resamples Source into Target (which may be Source itself) at NewWidth x NewHeight with one of
// the seven kernels. Nothing happens when Source is empty. Target keeps its pixel format (a
// palette format with its standard palette), its monochrome flag and its transparent colour.
// Throws on sizes the filter cannot serve, leaving Target as it was.
void StretchFiltered(int NewWidth, int NewHeight, TStretchFilter Filter, float Radius, const TBitmap& Source,
                     TBitmap& Target);

// StretchFiltered from any graphic; with sfNONE, or when the filtered path fails, a
// nearest-neighbour stretch into a bitmap of Source's pixel format (24 bits for a graphic that is
// not a bitmap, which stays black as it cannot be drawn).
void StretchGraphic(int NewWidth, int NewHeight, TStretchFilter Filter, float Radius, const TGraphic& Source,
                    TBitmap& Target);

// Resizes Bitmap in place: filtered, or by nearest neighbour (sfNONE, or the filtered path
// failing) in the pixel format it had, keeping its monochrome flag and transparent colour.
void StretchBitmap(int NewWidth, int NewHeight, TStretchFilter Filter, TBitmap& Bitmap, float Radius = 0);

// The picture StretchBitmap makes of a copy of Source, without copying Source first.
TBitmap StretchedBitmap(int NewWidth, int NewHeight, TStretchFilter Filter, const TBitmap& Source, float Radius = 0);

// The pictures StretchedBitmap makes of Source at each of Sizes, the filtered ones made together
// in one pass over Source (each source row read once). Yield, when given, is called now and then
// during that pass; RowRead, when given, with the number of each source row the pass has just read,
// in order, for work of the caller's on the row while it is at hand (no call when no size takes
// the pass; fewer than every row when the pass stops early). RowsWanted, when given, is called
// with n before anything reads the first n rows of Source (the pass asks for them one by one),
// for a source whose rows are decoded as they are needed.
std::vector<TBitmap> StretchedBitmaps(const std::vector<TSize>& Sizes, TStretchFilter Filter, const TBitmap& Source,
                                      const std::function<void()>& Yield = {},
                                      const std::function<void(int)>& RowRead = {},
                                      const std::function<void(int)>& RowsWanted = {});

// Draws Source unscaled and centred on Target (halves rounded to the even neighbour), clipped.
void DrawCentered(const TBitmap& Source, TBitmap& Target);

// The proportional size by which EnlargeToFit enlarges a picture to fit Width x Height; false when
// the picture is empty, wider than Width or higher than Height.
bool GetEnlargedSize(int GraphicWidth, int GraphicHeight, int Width, int Height, int& NewWidth, int& NewHeight);

// Enlarges Bitmap proportionally to fit Width x Height.
void EnlargeToFit(TBitmap& Bitmap, int Width, int Height, TStretchFilter Filter);

// The proportional size that fits Width x Height when the picture is larger; false otherwise.
bool GetReducedSize(int GraphicWidth, int GraphicHeight, int Width, int Height, int& NewWidth, int& NewHeight);
bool GetReducedSize(const TGraphic* Graphic, int Width, int Height, int& NewWidth, int& NewHeight);

// Reduces Bitmap proportionally to fit Width x Height.
void ReduceToFit(TBitmap& Bitmap, int Width, int Height, TStretchFilter Filter);

}  // namespace plorvane
