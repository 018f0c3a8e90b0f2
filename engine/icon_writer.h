#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/message.h"
#include "engine/bitmap.h"

namespace plorvane {

// Receives the message of a failure while an icon is written (the window shows it in a warning
// box, the command line prints it).
using TIconWarningHandler = std::function<void(const TMessage& message)>;

// Writes a Count-image icon into `Stream` from position 0 (the vector is cleared first). Image i
// takes its colour bits from ColorBitmaps[i] and its mask (1 bit, a set bit meaning transparent)
// from Masks[MaskIndex[i]]; several images may share one mask. Every image must be 1 to 256
// pixels a side and its mask must be a 1-bit bitmap of the same size. A failure is reported
// through `Warning` (when set) and the function returns normally; `Stream` then holds what was
// written before the failure (nothing when the images were refused before writing).
// Image i with PngImages[i] set (a 32-bit image) is stored PNG-compressed: its entry's data is a
// PNG file of its pixels with their alpha, in place of the bitmap header, bits and mask; its
// directory width and height hold the low 8 bits of its size (0 for 256).
void WriteIconsToStream(const std::vector<const TBitmap*>& ColorBitmaps, const std::vector<const TBitmap*>& Masks,
                        const std::vector<int>& MaskIndex, uint16_t Count, std::vector<uint8_t>& Stream,
                        const TIconWarningHandler& Warning, const std::vector<bool>& PngImages = {});

// A one-image icon: WriteIconsToStream with one-element lists, MaskIndex [0] and Count 1.
void WriteIconToStream(const TBitmap& ColorBitmap, const TBitmap& Mask, std::vector<uint8_t>& Stream,
                       const TIconWarningHandler& Warning, bool Png = false);

}  // namespace plorvane
