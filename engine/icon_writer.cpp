/*
 * Serialises bitmaps into icon-file bytes. WriteIconsToStream clears the stream and calls
 * WriteIcon. WriteIcon first validates the lists with CheckIconImages, then builds one
 * TImageLayout per image, either a classic layout or a PNG layout that is encoded up front. With
 * every size known, it writes the 6-byte header, a 16-byte directory entry per image carrying each
 * block's offset, and then the blocks in the same order. Checking and layout both come before any
 * byte is written, so a failure there leaves the stream empty. Every exception is passed to the
 * warning handler rather than thrown.
 */
#include "engine/icon_writer.h"

#include <fmt/format.h>

#include <exception>

#include "engine/errors.h"
#include "engine/png_icon_entry.h"

namespace plorvane {

namespace {

// Directory sides are single bytes written by PutU8, so a 256-pixel side is stored as 0.
constexpr int kMaxIconSide = 256;
// Size of the bitmap info header that PutImageBlock writes at the start of each classic block:
// eleven fields totalling 40 bytes.
constexpr uint32_t kInfoHeaderSize = 40;

// The sizes of one image block, derived from its colour bitmap.
struct TImageLayout {
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint16_t BitCount = 0;      // B
  uint32_t PaletteCount = 0;  // P
  // Colour and mask rows are each padded to a multiple of 4 bytes.
  uint32_t ColorRowSize = 0;  // Sx
  uint32_t MaskRowSize = 0;   // Sm
  uint32_t SizeImage = 0;
  // Everything the directory entry counts for this image: the info header, the palette and the
  // rows, or the PNG bytes.
  uint32_t BytesInRes = 0;
  // The entry's data when it is stored PNG-compressed; empty for a classic entry.
  std::vector<uint8_t> Png;
};

// Both 15- and 16-bit formats are written as 16 bits per pixel; PutImageBlock converts only
// pf16bit rows, through RowAs555.
uint16_t IconBitCount(TPixelFormat format) {
  switch (format) {
    case pf1bit:
      return 1;
    case pf4bit:
      return 4;
    case pf8bit:
      return 8;
    case pf15bit:
    case pf16bit:
      return 16;
    case pf24bit:
      return 24;
    case pf32bit:
      return 32;
    case pfDevice:
    case pfCustom:
      return 0;
  }
  return 0;
}

TImageLayout LayoutOf(const TBitmap& color) {
  TImageLayout l;
  l.Width = static_cast<uint32_t>(color.Width());
  l.Height = static_cast<uint32_t>(color.Height());
  l.BitCount = IconBitCount(color.PixelFormat());
  // A palette is written only for 1 to 8 bits, with all of its entries, so the header's colour
  // count equals the entries that follow.
  l.PaletteCount = (l.BitCount != 0 && l.BitCount <= 8) ? static_cast<uint32_t>(color.Palette().size()) : 0;
  // Example: width 10 at 4 bits is 40 bits, (40 + 31) / 32 = 2 dwords, so 8 bytes; the 1-bit mask
  // row is (10 + 31) / 32 = 1 dword, so 4 bytes.
  l.ColorRowSize = ((l.Width * l.BitCount + 31) / 32) * 4;
  l.MaskRowSize = ((l.Width + 31) / 32) * 4;
  // For height 10 this gives 10 * 8 + 10 * 4 = 120 bytes, and with a 16-entry palette BytesInRes =
  // 40 + 64 + 120 = 224.
  l.SizeImage = l.Height * l.ColorRowSize + l.Height * l.MaskRowSize;
  l.BytesInRes = kInfoHeaderSize + 4 * l.PaletteCount + l.SizeImage;
  return l;
}

std::string SizeText(const TBitmap& b) { return fmt::format("{} x {}", b.Width(), b.Height()); }

// Throws EEngineError with the reason when the lists cannot make a Count-image icon.
void CheckIconImages(const std::vector<const TBitmap*>& colors, const std::vector<const TBitmap*>& masks,
                     const std::vector<int>& maskIndex, uint16_t count) {
  // The masks list is checked only through the indexes, so several images may share one mask.
  if (count > colors.size() || count > maskIndex.size()) {
    throw EEngineError("Cannot write an icon of {} images from {} colour images and {} mask indexes", count,
                       colors.size(), maskIndex.size());
  }
  for (size_t i = 0; i < count; ++i) {
    const TBitmap* color = colors[i];
    if (color == nullptr) throw EEngineError("Icon image {} has no colour bitmap", i);
    if (color->Width() < 1 || color->Height() < 1 || color->Width() > kMaxIconSide || color->Height() > kMaxIconSide) {
      throw EEngineError("Icon image {} is {} pixels; an icon image must be 1 to {} pixels a side", i, SizeText(*color),
                         kMaxIconSide);
    }
    const int index = maskIndex[i];
    // Rejects a negative index, an index past the masks list and an index that names a null
    // pointer.
    if (index < 0 || static_cast<size_t>(index) >= masks.size() || masks[static_cast<size_t>(index)] == nullptr) {
      throw EEngineError("Icon image {} names mask {}, but {} masks are given", i, index, masks.size());
    }
    const TBitmap& mask = *masks[static_cast<size_t>(index)];
    if (mask.PixelFormat() != pf1bit) {
      throw EEngineError("The mask of icon image {} is not a 1-bit bitmap", i);
    }
    if (mask.Width() != color->Width() || mask.Height() != color->Height()) {
      throw EEngineError("Icon image {} is {} pixels, but its mask is {} pixels", i, SizeText(*color), SizeText(mask));
    }
  }
}

// Values are written little-endian, low byte first; PutU8 keeps only the low 8 bits of what it is
// given.
void PutU8(std::vector<uint8_t>& s, uint32_t v) { s.push_back(static_cast<uint8_t>(v)); }
void PutU16(std::vector<uint8_t>& s, uint32_t v) {
  PutU8(s, v);
  PutU8(s, v >> 8);
}
void PutU32(std::vector<uint8_t>& s, uint32_t v) {
  PutU16(s, v);
  PutU16(s, v >> 16);
}

// Appends `used` bytes of `row` and zero bytes up to `size`.
void PutRow(std::vector<uint8_t>& s, const uint8_t* row, size_t used, size_t size) {
  s.insert(s.end(), row, row + used);
  s.insert(s.end(), size - used, 0);
}

// A 5-6-5 row rewritten as 5-5-5, the layout that 16-bit icon data has.
std::vector<uint8_t> RowAs555(const uint8_t* row, uint32_t width) {
  std::vector<uint8_t> out(static_cast<size_t>(width) * 2);
  for (size_t x = 0; x < width; ++x) {
    const unsigned w = row[2 * x] | (row[2 * x + 1] << 8);
    // Red moves from bits 11-15 to 10-14, green loses its lowest bit (bits 6-10 to 5-9), and blue
    // stays in bits 0-4: 0xFFFF becomes 0x7FFF.
    const unsigned v = ((w >> 11) << 10) | (((w >> 6) & 31u) << 5) | (w & 31u);
    out[2 * x] = static_cast<uint8_t>(v);
    out[2 * x + 1] = static_cast<uint8_t>(v >> 8);
  }
  return out;
}

void PutImageBlock(std::vector<uint8_t>& s, const TBitmap& color, const TBitmap& mask, const TImageLayout& l) {
  PutU32(s, kInfoHeaderSize);
  PutU32(s, l.Width);
  // The block's height counts the colour rows and the mask rows together, as the icon format
  // requires.
  PutU32(s, 2 * l.Height);
  PutU16(s, 1);
  PutU16(s, l.BitCount);
  // Compression 0 (uncompressed); the remaining fields are the image size, two zero resolutions,
  // the palette count and zero important colours.
  PutU32(s, 0);
  PutU32(s, l.SizeImage);
  PutU32(s, 0);
  PutU32(s, 0);
  PutU32(s, l.PaletteCount);
  PutU32(s, 0);
  for (uint32_t i = 0; i < l.PaletteCount; ++i) {
    const TPaletteEntry& e = color.Palette()[i];
    PutU8(s, e.peBlue);
    PutU8(s, e.peGreen);
    PutU8(s, e.peRed);
    PutU8(s, e.peFlags);
  }
  // Only the bytes that carry pixels are copied; for width 10 at 4 bits that is 5 bytes, followed
  // by 3 zero bytes of padding.
  const size_t colorUsed = (static_cast<size_t>(l.Width) * l.BitCount + 7) / 8;
  // Rows are stored bottom-up, so the last scan line goes first.
  for (int y = color.Height() - 1; y >= 0; --y) {
    if (color.PixelFormat() == pf16bit) {
      // The converted row is a temporary that lives to the end of this statement, so its data
      // stays valid while PutRow copies it.
      PutRow(s, RowAs555(color.ScanLine(y), l.Width).data(), colorUsed, l.ColorRowSize);
    } else {
      PutRow(s, color.ScanLine(y), colorUsed, l.ColorRowSize);
    }
  }
  const size_t maskUsed = (static_cast<size_t>(l.Width) + 7) / 8;
  for (int y = mask.Height() - 1; y >= 0; --y) PutRow(s, mask.ScanLine(y), maskUsed, l.MaskRowSize);
}

// A PNG-compressed entry: 32-bit RGBA, the directory's colour count 0.
TImageLayout PngLayoutOf(const TBitmap& color) {
  TImageLayout l;
  l.Width = static_cast<uint32_t>(color.Width());
  l.Height = static_cast<uint32_t>(color.Height());
  l.BitCount = 32;
  // The PNG is encoded here, before writing starts, so its size can go into the directory as
  // BytesInRes.
  l.Png = EncodePngIconEntry(color);
  l.BytesInRes = static_cast<uint32_t>(l.Png.size());
  return l;
}

void WriteIcon(const std::vector<const TBitmap*>& colors, const std::vector<const TBitmap*>& masks,
               const std::vector<int>& maskIndex, uint16_t count, std::vector<uint8_t>& s,
               const std::vector<bool>& pngImages) {
  CheckIconImages(colors, masks, maskIndex, count);
  std::vector<TImageLayout> layouts;
  layouts.reserve(count);
  // The exact final size: the 6-byte header, 16 bytes of directory per image, then every block.
  size_t total = 6 + 16 * size_t{count};
  for (size_t i = 0; i < count; ++i) {
    // A pngImages list shorter than count leaves the remaining images classic.
    const bool png = i < pngImages.size() && pngImages[i];
    if (png && colors[i]->PixelFormat() != pf32bit) {
      throw EEngineError("Icon image {} is to be stored as PNG, but it is not a 32-bit image", i);
    }
    layouts.push_back(png ? PngLayoutOf(*colors[i]) : LayoutOf(*colors[i]));
    total += layouts.back().BytesInRes;
  }
  s.reserve(total);
  PutU16(s, 0);
  PutU16(s, 1);
  PutU16(s, count);
  // The first block starts after the header and the directory: for 2 images at 6 + 32 = 38.
  uint32_t offset = 6 + 16 * uint32_t{count};
  for (const TImageLayout& l : layouts) {
    PutU8(s, l.Width);
    PutU8(s, l.Height);
    // A palette of more than 255 entries is recorded as 0; PNG layouts have a palette count of 0.
    PutU8(s, l.PaletteCount <= 255 ? l.PaletteCount : 0);
    PutU8(s, 0);
    // One colour plane, followed by the bit count.
    PutU16(s, 1);
    PutU16(s, l.BitCount);
    PutU32(s, l.BytesInRes);
    PutU32(s, offset);
    offset += l.BytesInRes;
  }
  for (size_t i = 0; i < count; ++i) {
    // The blocks follow the directory in the same order, so each one starts at the offset its
    // entry names.
    if (!layouts[i].Png.empty()) {
      s.insert(s.end(), layouts[i].Png.begin(), layouts[i].Png.end());
    } else {
      PutImageBlock(s, *colors[i], *masks[static_cast<size_t>(maskIndex[i])], layouts[i]);
    }
  }
}

}  // namespace

void WriteIconsToStream(const std::vector<const TBitmap*>& ColorBitmaps, const std::vector<const TBitmap*>& Masks,
                        const std::vector<int>& MaskIndex, uint16_t Count, std::vector<uint8_t>& Stream,
                        const TIconWarningHandler& Warning, const std::vector<bool>& PngImages) {
  // Cleared first, so the result never follows earlier content.
  Stream.clear();
  try {
    WriteIcon(ColorBitmaps, Masks, MaskIndex, Count, Stream, PngImages);
  } catch (const std::exception& e) {
    // Errors are reported here and not rethrown; with no handler set they are not reported at all.
    if (Warning) Warning(MessageOf(e));
  }
}

void WriteIconToStream(const TBitmap& ColorBitmap, const TBitmap& Mask, std::vector<uint8_t>& Stream,
                       const TIconWarningHandler& Warning, bool Png) {
  // A single image that uses mask 0 of a one-mask list.
  WriteIconsToStream({&ColorBitmap}, {&Mask}, {0}, 1, Stream, Warning, {Png});
}

}  // namespace plorvane
