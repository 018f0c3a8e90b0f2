#pragma once

#include <cstdint>
#include <span>

#include "engine/bitmap.h"

namespace plorvane {

// Decodes the first image of a TIFF file held in memory into `bitmap`: 1, 2, 4 and 8-bit gray and
// palette images stay paletted, images with an alpha channel become 32 bits, all others 24 bits.
// Throws EInvalidGraphic with the decoder's last error as message when the data cannot be read.
void DecodeTIFF(std::span<const uint8_t> data, TBitmap& bitmap);

}  // namespace plorvane
