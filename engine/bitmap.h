#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/palettes.h"
#include "engine/types.h"

namespace plorvane {

enum TPixelFormat : uint8_t { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

// Bits per pixel of the stored rows (pfDevice and pfCustom are held as 32-bit rows).
int BitsPerPixel(TPixelFormat format);
bool IsPaletteFormat(TPixelFormat format);
// The palette a palette format takes when it has none of its own: black and white, the
// 16 colours or the halftone palette.
const TPalette& StandardPalette(TPixelFormat format);

// Allocator of bitmap rows. A large block that a thread frees is kept (two at most) for that
// thread's next large bitmap, so that converting picture after picture does not take fresh
// pages from the system, and fault them in, for every picture.
struct TPixelAllocator {
  using value_type = uint8_t;
  template <class U>
  struct rebind {
    static_assert(std::is_same_v<U, uint8_t>, "bitmap rows are bytes");
    using other = TPixelAllocator;
  };
  TPixelAllocator() = default;
  uint8_t* allocate(size_t n);
  // Rows made without a value are left as they are (see TBitmap's unfilled constructor).
  void construct(uint8_t* p) noexcept { ::new (static_cast<void*>(p)) uint8_t; }
  void construct(uint8_t* p, uint8_t value) noexcept { ::new (static_cast<void*>(p)) uint8_t(value); }
  void deallocate(uint8_t* p, size_t n) noexcept;
  friend bool operator==(const TPixelAllocator&, const TPixelAllocator&) = default;
};

// An in-memory bitmap: rows from top to bottom, each padded to a multiple of 4 bytes.
// Pixel layouts: 1 bit (leftmost pixel in the most significant bit), 4 bits (leftmost in the
// high nibble), 8-bit indices, 5-5-5 and 5-6-5 words (little-endian), 24-bit blue-green-red,
// 32-bit blue-green-red-alpha. Palette formats always hold exactly 2^bits palette entries.
class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height, TPixelFormat format);
  // A bitmap whose rows start undefined, for a decoder that writes every row whole (its padding
  // included) before anything reads it: the pages are then first touched row by row as the
  // picture is decoded, instead of all at once by zero-filling.
  struct TUnfilled {};
  TBitmap(int width, int height, TPixelFormat format, TUnfilled);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
  TPixelFormat PixelFormat() const { return FFormat; }
  size_t Stride() const { return FStride; }

  uint8_t* ScanLine(int y) { return FPixels.data() + static_cast<size_t>(y) * FStride; }
  const uint8_t* ScanLine(int y) const { return FPixels.data() + static_cast<size_t>(y) * FStride; }

  // New size with the current format and palette; every pixel becomes zero.
  void SetSize(int width, int height);
  // Changes the pixel format, converting the pixels: into a palette format each pixel takes the
  // nearest colour of that format's standard palette; into 32 bits alpha becomes 0. Setting the
  // format the bitmap already has changes nothing.
  void SetPixelFormat(TPixelFormat format);

  const TPalette& Palette() const { return FPalette; }
  // Sets the palette of a palette format, padded with black (or cut) to 2^bits entries.
  void SetPalette(const TPalette& palette);

  bool Monochrome() const { return FMonochrome; }
  void SetMonochrome(bool value) { FMonochrome = value; }

  // The stored transparent colour, or white for a monochrome bitmap, otherwise the colour of the
  // bottom-left pixel; always with the value 2 in bits 24-31.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor color) { FTransparentColor = color; }
  std::optional<TColor> StoredTransparentColor() const { return FTransparentColor; }

  // Canvas: plain colours (no extra byte).
  TColor GetCanvasPixel(int x, int y) const;
  // Sets one pixel: into a palette format by the nearest palette colour, into 32 bits with alpha 0.
  void SetCanvasPixel(int x, int y, TColor color);
  void Fill(TColor color);
  void FillRect(int left, int top, int width, int height, TColor color);
  // Draws `source` unscaled with its top-left corner at (left, top), clipped to this bitmap.
  // Same format and palette: the stored bits are copied (32-bit alpha included); otherwise the
  // colours are converted to this bitmap's format.
  void Draw(int left, int top, const TBitmap& source);
  // Nearest-neighbour stretch of the whole `source` over the rectangle, clipped to this bitmap.
  // Target column x takes source column floor(x * SW / DW); a 1-bit source drawn onto a 1-bit
  // target is black wherever any source pixel of a reduced span is black.
  void StretchDraw(int left, int top, int width, int height, const TBitmap& source);

 private:
  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FFormat = pf24bit;
  size_t FStride = 0;
  // Checks the size and sets the dimensions; the number of pixel bytes.
  size_t SetDimensions(int width, int height);

  std::vector<uint8_t, TPixelAllocator> FPixels;
  TPalette FPalette;
  bool FMonochrome = false;
  std::optional<TColor> FTransparentColor;
};

// Reads the colour of one pixel of any format as red, green, blue (alpha ignored).
void ReadPixelRGB(const TBitmap& bitmap, int x, int y, uint8_t& r, uint8_t& g, uint8_t& b);

// Expands a 5-bit or 6-bit channel to 8 bits: Trunc(v * 256 / 31) or Trunc(v * 256 / 63), at most 255.
constexpr uint8_t Expand5(unsigned v) {
  const unsigned e = v * 256 / 31;
  return static_cast<uint8_t>(e > 255 ? 255 : e);
}
constexpr uint8_t Expand6(unsigned v) {
  const unsigned e = v * 256 / 63;
  return static_cast<uint8_t>(e > 255 ? 255 : e);
}

// Red, green and blue of a 5-5-5 (pf15bit) or 5-6-5 (any other format) pixel word.
inline void ExpandColorWord(uint16_t word, TPixelFormat format, uint8_t& r, uint8_t& g, uint8_t& b) {
  if (format == pf15bit) {
    r = Expand5((word >> 10) & 31u);
    g = Expand5((word >> 5) & 31u);
  } else {
    r = Expand5((word >> 11) & 31u);
    g = Expand6((word >> 5) & 63u);
  }
  b = Expand5(word & 31u);
}

}  // namespace plorvane
