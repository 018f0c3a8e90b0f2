#pragma once

#include <cstdint>

#include "engine/bitmap.h"

namespace plorvane {

// Intensity of a colour: (61 R + 174 G + 21 B) shr 8; the weights sum to 256, so a gray keeps
// its value.
uint8_t Intensity(uint8_t r, uint8_t g, uint8_t b);

// Item becomes the 1-bit monochrome picture of Working (same size, black index 0, white 1):
// white where the intensity is above 150, black elsewhere.
void MakeMonochrome(const TBitmap& Working, TBitmap& Item);

// Item becomes the 8-bit picture of Working's intensities, each gray taking its nearest colour of
// the halftone palette.
void MakeGrayscale(const TBitmap& Working, TBitmap& Item);

}  // namespace plorvane
