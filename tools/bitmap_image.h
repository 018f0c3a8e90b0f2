#pragma once

#include <QImage>

#include "engine/bitmap.h"

namespace plorvane {

// True for a 32-bit bitmap with an alpha channel: one whose alpha is not 0 everywhere.
bool HasAnyAlpha(const TBitmap& bitmap);

// The engine's bitmap as a picture a window can show. A 32-bit bitmap keeps its alpha unless
// every pixel has alpha 0 (a bitmap that never had an alpha channel), which shows opaque; every
// other format shows opaque. An empty bitmap gives a null picture.
QImage BitmapToImage(const TBitmap& bitmap);

// The picture as a preview shows it: transparent parts over a light checkerboard of 8-pixel
// squares, so that they are told apart from black or white; a picture without alpha unchanged.
QImage OnCheckerboard(const QImage& picture);

}  // namespace plorvane
