#pragma once

#include <cstdint>

#include "engine/types.h"

namespace plorvane {

// Sets bit x (most significant bit first) of `maskRow` for every pixel x of a row of `width`
// pixels of `bytes` bytes (3: blue, green, red; 4: blue, green, red, alpha) that is transparent
// under `key`: its colour, with the alpha byte as the top byte for 4 bytes, equals the key, or its
// alpha is 0. Other bits are left as they are.
void MarkKeyedPixels(const uint8_t* row, int width, int bytes, TColor key, uint8_t* maskRow);

}  // namespace plorvane
