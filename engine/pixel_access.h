#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/palettes.h"
#include "engine/types.h"

namespace plorvane {

// A 24-bit pixel as it lies in memory: blue, green, red.
struct TRGBTriple {
  uint8_t rgbtBlue = 0;
  uint8_t rgbtGreen = 0;
  uint8_t rgbtRed = 0;
  friend bool operator==(const TRGBTriple&, const TRGBTriple&) = default;
};

// A 32-bit pixel: bits 0-7 blue, 8-15 green, 16-23 red, 24-31 alpha.
using TPixel32 = uint32_t;

// "pfDevice", "pf1bit", ... "pfCustom".
std::string PixelFormatName(TPixelFormat format);

// Swaps red and blue between a TColor and a 32-bit pixel; bits 24-31 stay in place.
constexpr uint32_t SwapRedBlue(uint32_t value) {
  return (value & 0xFF00FF00u) | ((value & 0xFFu) << 16) | ((value >> 16) & 0xFFu);
}

// Direct reading and writing of single pixels in the rows of a bitmap. The row addresses and
// the palette are taken once at creation, so the object must be made after the bitmap has its
// final size and format and dropped before either changes. Coordinates are not checked: callers
// stay inside 0 <= x < Width, 0 <= y < Height. pfDevice and pfCustom go through the canvas.
class TQuickPixel {
 public:
  explicit TQuickPixel(TBitmap& ABitmap);

  int Width() const { return FBitmap->Width(); }
  int Height() const { return FBitmap->Height(); }
  TPixelFormat PixelFormat() const { return FBitmap->PixelFormat(); }

  // Palette index of a pixel; palette formats only, otherwise EQuickPixelError.
  unsigned GetIndex(int x, int y) const;
  // 1-bit only, otherwise EQuickPixelError.
  bool IsBitSet(int x, int y) const;
  void SetBit(int x, int y, bool Value);

  TPaletteEntry GetPaletteEntry(int x, int y) const;
  TColor GetColor(int x, int y) const;
  TRGBTriple GetRGB(int x, int y) const;
  TPixel32 GetPixel32(int x, int y) const;

  void SetColor(int x, int y, TColor Value);
  // Value holds red in bits 16-23, green in 8-15, blue in 0-7.
  void SetRGB(int x, int y, uint32_t Value);
  void SetPixel32(int x, int y, TPixel32 Value);

  uint32_t PaletteCount = 0;
  TPalette Palette;
  std::vector<TColor> Colors;

 private:
  // The palette entry at `index`; black for an index the palette does not hold.
  TPaletteEntry EntryAt(unsigned index) const;
  TColor ColorAt(unsigned index) const;

  TBitmap* FBitmap;
  std::vector<uint8_t*> FScanLines;
};

}  // namespace plorvane
