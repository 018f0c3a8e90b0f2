#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/bitmap.h"

namespace plorvane {

// Decodes a whole PNG file: palette images without transparency stay paletted (1, 4 or 8 bits;
// 2 bits become 4), gray images become 8 bits with a gray palette, true colour becomes 24 bits,
// and every image with an alpha channel or a transparency chunk becomes 32 bits with that alpha.
// 16-bit samples are reduced to 8. Throws EInvalidGraphic with a clear message. `yield`, when
// given, is offered after every decoded row.
TBitmap DecodePng(std::span<const uint8_t> data, const std::function<void()>& yield = {});

}  // namespace plorvane
