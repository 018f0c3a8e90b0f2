/*
 * Reads and writes single pixels of a bitmap through row addresses gathered once in the
 * TQuickPixel constructor. Each accessor switches on the bitmap's current pixel format. Palette
 * formats decode packed indices and look them up in the palette copied at construction. 15- and
 * 16-bit pixels are little-endian words expanded by ExpandColorWord, and 24- and 32-bit pixels are
 * blue, green, red and alpha bytes. pfDevice and pfCustom, and the writes of palette and 15/16-bit
 * pixels, go through the bitmap's canvas pixel calls.
 */
#include "engine/pixel_access.h"

#include <cassert>

#include "engine/errors.h"

namespace plorvane {

// The trailing return covers a value outside the listed enumerators, which the switch does not
// match.
std::string PixelFormatName(TPixelFormat format) {
  switch (format) {
    case pfDevice:
      return "pfDevice";
    case pf1bit:
      return "pf1bit";
    case pf4bit:
      return "pf4bit";
    case pf8bit:
      return "pf8bit";
    case pf15bit:
      return "pf15bit";
    case pf16bit:
      return "pf16bit";
    case pf24bit:
      return "pf24bit";
    case pf32bit:
      return "pf32bit";
    case pfCustom:
      return "pfCustom";
  }
  return "pfCustom";
}

namespace {

// Reads the little-endian 16-bit pixel x: byte 2x is the low byte, so bytes 0x34, 0x12 give
// 0x1234.
uint16_t Word(const uint8_t* row, int x) { return static_cast<uint16_t>(row[2 * x] | (row[2 * x + 1] << 8)); }

// Packs into the TPixel32 layout, blue lowest and alpha highest; r 0x11, g 0x22, b 0x33, a 0xFF
// give 0xFF112233.
TPixel32 MakePixel32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return static_cast<TPixel32>(b) | (static_cast<TPixel32>(g) << 8) | (static_cast<TPixel32>(r) << 16) |
         (static_cast<TPixel32>(a) << 24);
}

}  // namespace

// Row addresses are taken once for every row, so a later resize or format change leaves them
// stale. The palette and its TColor forms are copied only for palette formats, leaving
// PaletteCount 0 for the rest; Colors[i] always matches Palette[i].
TQuickPixel::TQuickPixel(TBitmap& ABitmap) : FBitmap(&ABitmap) {
  FScanLines.reserve(static_cast<size_t>(ABitmap.Height()));
  for (int y = 0; y < ABitmap.Height(); ++y) FScanLines.push_back(ABitmap.ScanLine(y));
  PaletteCount = IsPaletteFormat(ABitmap.PixelFormat()) ? static_cast<uint32_t>(ABitmap.Palette().size()) : 0;
  if (PaletteCount > 0) {
    Palette = ABitmap.Palette();
    Colors.reserve(PaletteCount);
    for (const TPaletteEntry& e : Palette) Colors.push_back(RGBColor(e.peRed, e.peGreen, e.peBlue));
  }
}

// The bound check keeps a pixel index larger than a short palette, such as 200 in a 16-entry
// palette, from reading past Palette.
TPaletteEntry TQuickPixel::EntryAt(unsigned index) const {
  return index < PaletteCount ? Palette[index] : TPaletteEntry{};
}

TColor TQuickPixel::ColorAt(unsigned index) const { return index < PaletteCount ? Colors[index] : clBlack; }

// 1-bit pixels are packed most significant bit first: x = 10 reads byte 1, shifted right by 7 - 2
// = 5. In 4-bit rows the even pixel is the high nibble, so x = 3 is the low nibble of byte 1.
unsigned TQuickPixel::GetIndex(int x, int y) const {
  assert(x >= 0 && x < Width() && y >= 0 && y < Height());
  const uint8_t* row = FScanLines[static_cast<size_t>(y)];
  switch (PixelFormat()) {
    case pf1bit:
      return (row[x / 8] >> (7 - x % 8)) & 1u;
    case pf4bit:
      return (x % 2 == 0) ? (row[x / 2] >> 4) : (row[x / 2] & 0x0Fu);
    case pf8bit:
      return row[x];
    default:
      throw EQuickPixelError("{} is not a Pallette supported Pixel Format", PixelFormatName(PixelFormat()));
  }
}

bool TQuickPixel::IsBitSet(int x, int y) const {
  if (PixelFormat() != pf1bit) throw EQuickPixelError("Bits are accesable only for FixelFormat pf1bit");
  assert(x >= 0 && x < Width() && y >= 0 && y < Height());
  return ((FScanLines[static_cast<size_t>(y)][x / 8] >> (7 - x % 8)) & 1u) != 0;
}

// Only the pixel's own bit changes; x = 10 uses byte 1 with mask 0x80 >> 2 = 0x20, leaving the
// other seven pixels of that byte as they were.
void TQuickPixel::SetBit(int x, int y, bool Value) {
  if (PixelFormat() != pf1bit) throw EQuickPixelError("bits are accessable only for pixelformat = pf1bit");
  assert(x >= 0 && x < Width() && y >= 0 && y < Height());
  uint8_t& byte = FScanLines[static_cast<size_t>(y)][x / 8];
  const auto bit = static_cast<uint8_t>(0x80u >> (x % 8));
  byte = static_cast<uint8_t>(Value ? (byte | bit) : (byte & ~bit));
}

TPaletteEntry TQuickPixel::GetPaletteEntry(int x, int y) const { return EntryAt(GetIndex(x, y)); }

// Palette formats resolve through ColorAt, so an out-of-range index gives clBlack. For 32-bit
// pixels the stored alpha byte goes into bits 24-31 of the TColor; pfDevice and pfCustom leave the
// switch and ask the canvas.
TColor TQuickPixel::GetColor(int x, int y) const {
  const uint8_t* row = FScanLines[static_cast<size_t>(y)];
  switch (PixelFormat()) {
    case pf1bit:
    case pf4bit:
    case pf8bit:
      return ColorAt(GetIndex(x, y));
    case pf15bit:
    case pf16bit: {
      uint8_t r = 0;
      uint8_t g = 0;
      uint8_t b = 0;
      ExpandColorWord(Word(row, x), PixelFormat(), r, g, b);
      return RGBColor(r, g, b);
    }
    case pf24bit:
      return RGBColor(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case pf32bit:
      return RGBColor(row[4 * x + 2], row[4 * x + 1], row[4 * x]) | (static_cast<TColor>(row[4 * x + 3]) << 24);
    case pfDevice:
    case pfCustom:
      break;
  }
  return FBitmap->GetCanvasPixel(x, y);
}

// Channels come back in memory order, so 24- and 32-bit pixels are copied byte for byte; a 32-bit
// pixel's alpha is dropped.
TRGBTriple TQuickPixel::GetRGB(int x, int y) const {
  const uint8_t* row = FScanLines[static_cast<size_t>(y)];
  switch (PixelFormat()) {
    case pf1bit:
    case pf4bit:
    case pf8bit: {
      const TPaletteEntry e = GetPaletteEntry(x, y);
      return {e.peBlue, e.peGreen, e.peRed};
    }
    case pf15bit:
    case pf16bit: {
      TRGBTriple t;
      ExpandColorWord(Word(row, x), PixelFormat(), t.rgbtRed, t.rgbtGreen, t.rgbtBlue);
      return t;
    }
    case pf24bit:
      return {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    case pf32bit:
      return {row[4 * x], row[4 * x + 1], row[4 * x + 2]};
    case pfDevice:
    case pfCustom:
      break;
  }
  const TColor c = FBitmap->GetCanvasPixel(x, y);
  return {GetBValue(c), GetGValue(c), GetRValue(c)};
}

// Palette pixels get alpha 255 minus peFlags, so flags 0 yield an opaque 255. A 32-bit row already
// has the TPixel32 byte order, so its four bytes are assembled unchanged; the canvas value is a
// TColor and needs red and blue swapped.
TPixel32 TQuickPixel::GetPixel32(int x, int y) const {
  const uint8_t* row = FScanLines[static_cast<size_t>(y)];
  switch (PixelFormat()) {
    case pf1bit:
    case pf4bit:
    case pf8bit: {
      const TPaletteEntry e = GetPaletteEntry(x, y);
      return MakePixel32(e.peRed, e.peGreen, e.peBlue, static_cast<uint8_t>(255 - e.peFlags));
    }
    case pf15bit:
    case pf16bit:
    case pf24bit: {
      const TRGBTriple t = GetRGB(x, y);
      return MakePixel32(t.rgbtRed, t.rgbtGreen, t.rgbtBlue, 0);
    }
    case pf32bit:
      return static_cast<TPixel32>(row[4 * x]) | (static_cast<TPixel32>(row[4 * x + 1]) << 8) |
             (static_cast<TPixel32>(row[4 * x + 2]) << 16) | (static_cast<TPixel32>(row[4 * x + 3]) << 24);
    case pfDevice:
    case pfCustom:
      break;
  }
  return SwapRedBlue(FBitmap->GetCanvasPixel(x, y));
}

// Only 24- and 32-bit rows are written directly, the 32-bit case keeping bits 24-31 of Value as
// alpha; every other format, palette ones included, gets the colour through the canvas with those
// bits cleared.
void TQuickPixel::SetColor(int x, int y, TColor Value) {
  uint8_t* row = FScanLines[static_cast<size_t>(y)];
  switch (PixelFormat()) {
    case pf24bit:
      row[3 * x] = GetBValue(Value);
      row[3 * x + 1] = GetGValue(Value);
      row[3 * x + 2] = GetRValue(Value);
      return;
    case pf32bit:
      row[4 * x] = GetBValue(Value);
      row[4 * x + 1] = GetGValue(Value);
      row[4 * x + 2] = GetRValue(Value);
      row[4 * x + 3] = static_cast<uint8_t>(Value >> 24);
      return;
    default:
      FBitmap->SetCanvasPixel(x, y, Value & 0x00FFFFFFu);
  }
}

// Value is split as 0xRRGGBB; a 32-bit row gets alpha 255, so the written pixel is opaque.
void TQuickPixel::SetRGB(int x, int y, uint32_t Value) {
  const auto r = static_cast<uint8_t>(Value >> 16);
  const auto g = static_cast<uint8_t>(Value >> 8);
  const auto b = static_cast<uint8_t>(Value);
  uint8_t* row = FScanLines[static_cast<size_t>(y)];
  switch (PixelFormat()) {
    case pf24bit:
      row[3 * x] = b;
      row[3 * x + 1] = g;
      row[3 * x + 2] = r;
      return;
    case pf32bit:
      row[4 * x] = b;
      row[4 * x + 1] = g;
      row[4 * x + 2] = r;
      row[4 * x + 3] = 255;
      return;
    default:
      FBitmap->SetCanvasPixel(x, y, RGBColor(r, g, b));
  }
}

// Value's bytes already match the in-memory blue, green, red, alpha order, so 24-bit rows take the
// low three and 32-bit rows all four.
void TQuickPixel::SetPixel32(int x, int y, TPixel32 Value) {
  uint8_t* row = FScanLines[static_cast<size_t>(y)];
  switch (PixelFormat()) {
    case pf24bit:
      row[3 * x] = static_cast<uint8_t>(Value);
      row[3 * x + 1] = static_cast<uint8_t>(Value >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(Value >> 16);
      return;
    case pf32bit:
      row[4 * x] = static_cast<uint8_t>(Value);
      row[4 * x + 1] = static_cast<uint8_t>(Value >> 8);
      row[4 * x + 2] = static_cast<uint8_t>(Value >> 16);
      row[4 * x + 3] = static_cast<uint8_t>(Value >> 24);
      return;
    default:
      // The canvas keeps plain colours only; the alpha that would become the extra byte is dropped.
      FBitmap->SetCanvasPixel(x, y, SwapRedBlue(Value) & 0x00FFFFFFu);
  }
}

}  // namespace plorvane
