#pragma once

#include <string>

#include "engine/bitmap.h"
#include "engine/errors.h"

namespace plorvane {

// A bitmap that libpng refused to encode.
class EPngWriteError : public EEngineError {
 public:
  using EEngineError::EEngineError;
};

// Writes `bitmap` as the PNG file `path`, whole or not at all (a temporary file beside it is
// renamed when complete; an existing file is replaced). Palette formats become paletted PNGs of
// the same bit depth, 32-bit bitmaps RGBA with their alpha, every other format RGB.
// Throws EPngWriteError for an empty bitmap or an encoder failure and EFileWriteError when the
// file cannot be written.
void SavePngFile(const TBitmap& bitmap, const std::string& path);

}  // namespace plorvane
