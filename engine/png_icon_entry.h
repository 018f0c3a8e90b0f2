#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/bitmap.h"

namespace plorvane {

// Icon entries stored PNG-compressed (the layout current Windows reads for 256 x 256 images):
// the entry's data is a whole PNG file in place of the bitmap header, colour bits and mask.

// Whether the bytes at `offset` start with the PNG signature.
bool IsPngIconData(std::span<const uint8_t> file, int64_t offset);

// What the PNG's header chunk says, and how long the PNG is up to the end of its IEND chunk
// (0 when no IEND lies inside the data).
struct TPngEntryInfo {
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint8_t BitDepth = 0;
  uint8_t ColorType = 0;
  uint64_t DataLength = 0;
};

// The header of the PNG that `data` starts with; nothing when the signature or a whole IHDR chunk
// is missing, or the header gives an empty or impossible size or an unknown colour type.
std::optional<TPngEntryInfo> ReadPngEntryInfo(std::span<const uint8_t> data);

// "Gray", "RGB", "Palette", "Gray + alpha", "RGBA" for the PNG colour types; the number otherwise.
std::string PngColorTypeName(uint8_t colorType);

// Bits per pixel of a PNG pixel of the colour type and bit depth (0 for an unknown colour type).
int PngBitsPerPixel(uint8_t colorType, uint8_t bitDepth);

// A 32-bit bitmap as the data of a PNG icon entry: 8-bit RGBA, best compression.
std::vector<uint8_t> EncodePngIconEntry(const TBitmap& color);

// Decodes the data of a PNG entry into a 32-bit colour picture (alpha 255 where the PNG has no
// alpha) and a 1-bit mask derived from the alpha: transparent where alpha is below 128.
// Throws EInvalidGraphic with the decoder's message.
void DecodePngIconEntry(std::span<const uint8_t> data, TBitmap& color, TBitmap& mask);

}  // namespace plorvane
