#pragma once

#include <QImage>

#include "engine/bitmap.h"

namespace plorvane {

// The engine's bitmap as a picture a window can show. A 32-bit bitmap keeps its alpha unless
// every pixel has alpha 0 (a bitmap that never had an alpha channel), which shows opaque; every
// other format shows opaque. An empty bitmap gives a null picture.
QImage BitmapToImage(const TBitmap& bitmap);

}  // namespace plorvane
