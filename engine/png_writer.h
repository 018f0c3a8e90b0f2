#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// The PNG file of `bitmap` in memory, in the layouts SavePngFile writes; compressionLevel 0 to 9,
// or -1 for zlib's default. Throws EPngWriteError.
std::vector<uint8_t> EncodePng(const TBitmap& bitmap, int compressionLevel = -1);

void SavePngFile(const TBitmap& bitmap, const std::string& path);

}  // namespace plorvane
