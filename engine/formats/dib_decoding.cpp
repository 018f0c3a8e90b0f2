/*
 * Turns a bitmap header, colour table and pixel rows into a TBitmap, reading each part in turn
 * from one cursor. ReadDibHeader leaves the cursor at the colour table, and ReadDibColorTable
 * reads the palette from there. DecodeDibPixels first rejects unsupported bit-count and
 * compression pairs and sizes outside the image limits. It then sends run-length data to DecodeRle
 * and everything else to DecodeUncompressed. That path copies rows directly when the file layout
 * matches a bitmap pixel format and otherwise rebuilds each pixel through TChannel. ImageRow maps
 * file rows, stored bottom row first unless TopDown, to image rows.
 */
#include "engine/formats/dib_decoding.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/errors.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
// The 64-byte OS/2 header shares the size range of the later Windows headers but has no colour
// masks, and its compression codes from 3 up mean something else.
constexpr uint32_t kOs2HeaderSize = 64;

}  // namespace

bool IsDibHeaderSize(uint32_t size) {
  switch (size) {
    case 12:   // OS/2 1.x
    case 16:   // OS/2 2.x, shortened
    case 40:   // information header
    case 52:   // with red, green and blue masks
    case 56:   // with the alpha mask too
    case 64:   // OS/2 2.x
    case 108:  // version 4
    case 124:  // version 5
      return true;
    default:
      return false;
  }
}

namespace {

// One colour channel of a bit-field pixel, scaled to 8 bits.
class TChannel {
 public:
  // The shift is the mask's trailing zero count and FMax is the mask moved down to bit 0: mask
  // 0x7C00 gives shift 10 and FMax 31. A zero mask gives FMax 0, so the channel is absent.
  explicit TChannel(uint32_t mask)
      : FMask(mask), FShift(mask == 0 ? 0 : std::countr_zero(mask)), FMax(mask == 0 ? 0 : mask >> FShift) {}
  bool Present() const { return FMax != 0; }
  uint8_t Get(uint32_t pixel) const {
    if (FMax == 0) return 0;
    // The 64-bit value keeps value * 255 from overflowing for masks wider than 24 bits. Rounded
    // scaling maps 31 of 31 to 255 and 16 to (4080 + 15) / 31 = 132.
    const uint64_t value = (pixel & FMask) >> FShift;
    return static_cast<uint8_t>((value * 255 + FMax / 2) / FMax);
  }

 private:
  uint32_t FMask;
  int FShift;
  uint32_t FMax;
};

// A supported pair returns at once. A known compression with the wrong bit count breaks out of the
// switch to the general error below.
void CheckCombination(const TDibHeader& header) {
  const uint16_t bits = header.BitCount;
  switch (header.Compression) {
    case dcRGB:
      if (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32) return;
      break;
    case dcRLE8:
      if (bits == 8) return;
      break;
    case dcRLE4:
      if (bits == 4) return;
      break;
    case dcBitFields:
    case dcAlphaBitFields:
      if (bits == 16 || bits == 32) return;
      break;
    case dcJPEG:
    case dcPNG:
      throw EInvalidGraphic("Bitmaps holding embedded JPEG or PNG data are not supported");
    default:
      throw EInvalidGraphic("Unknown bitmap compression {}", header.Compression);
  }
  throw EInvalidGraphic("Unsupported bitmap: {} bits per pixel with compression {}", bits, header.Compression);
}

// Only 1, 4 and 8 reach this after CheckCombination, so the default case is 8 bits.
TPixelFormat PaletteFormat(uint16_t bits) {
  switch (bits) {
    case 1:
      return pf1bit;
    case 4:
      return pf4bit;
    default:
      return pf8bit;
  }
}

TBitmap MakePaletteBitmap(const TDibHeader& header, const TPalette& palette) {
  const TPixelFormat format = PaletteFormat(header.BitCount);
  TBitmap bitmap(static_cast<int>(header.Width), static_cast<int>(header.Height), format);
  bitmap.SetPalette(palette);
  bitmap.SetMonochrome(format == pf1bit);
  return bitmap;
}

// Image row (counted from the top) of the file's row `fileRow`.
int ImageRow(const TDibHeader& header, int64_t fileRow) {
  // Bottom-up example: with Height 4, file row 0 is image row 3.
  return static_cast<int>(header.TopDown ? fileRow : header.Height - 1 - fileRow);
}

// Copies rows whose layout is the bitmap's own (palette formats, 5-5-5, 5-6-5, 24 and 32 bits).
void CopyRows(TByteCursor& cursor, const TDibHeader& header, size_t fileStride, TBitmap& bitmap) {
  // File rows are padded to 4 bytes, and the bitmap's stride may differ, so only the overlap is
  // copied. Width 3 at 24 bits has a file stride of 12 and uses 9 bytes.
  const size_t rowBytes = std::min(fileStride, bitmap.Stride());
  for (int64_t r = 0; r < header.Height; ++r) {
    const auto row = cursor.Bytes(fileStride);
    std::memcpy(bitmap.ScanLine(ImageRow(header, r)), row.data(), rowBytes);
  }
}

// Reads the fourth byte of each pixel, so this is meant for pf32bit bitmaps only.
bool AnyAlpha(const TBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uint8_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (row[x * 4 + 3] != 0) return true;
    }
  }
  return false;
}

// With no alpha mask the fourth byte is padding; zeroing it keeps AlphaUsed false consistent with
// every alpha byte being 0.
void ClearAlpha(TBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) row[x * 4 + 3] = 0;
  }
}

// Pixels of any bit-field layout, channel by channel.
TDibImage DecodeBitFields(TByteCursor& cursor, const TDibHeader& header, size_t fileStride, uint32_t redMask,
                          uint32_t greenMask, uint32_t blueMask, uint32_t alphaMask) {
  // The output is 32 bits when the source pixel is 32 bits or has an alpha channel, otherwise 24.
  // Pixels are read little-endian from 2 or 4 bytes and written blue, green, red, alpha.
  const TChannel red(redMask), green(greenMask), blue(blueMask), alpha(alphaMask);
  const bool wide = header.BitCount == 32;
  const TPixelFormat format = (wide || alpha.Present()) ? pf32bit : pf24bit;
  TDibImage image{TBitmap(static_cast<int>(header.Width), static_cast<int>(header.Height), format), false};
  const int bytesPerPixel = format == pf32bit ? 4 : 3;
  for (int64_t r = 0; r < header.Height; ++r) {
    const auto row = cursor.Bytes(fileStride);
    uint8_t* out = image.Bitmap.ScanLine(ImageRow(header, r));
    for (int64_t x = 0; x < header.Width; ++x) {
      const uint8_t* in = row.data() + x * (wide ? 4 : 2);
      uint32_t pixel = static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8);
      if (wide) pixel |= (static_cast<uint32_t>(in[2]) << 16) | (static_cast<uint32_t>(in[3]) << 24);
      uint8_t* px = out + x * bytesPerPixel;
      px[0] = blue.Get(pixel);
      px[1] = green.Get(pixel);
      px[2] = red.Get(pixel);
      if (bytesPerPixel == 4) {
        px[3] = alpha.Get(pixel);
        image.AlphaUsed = image.AlphaUsed || px[3] != 0;
      }
    }
  }
  return image;
}

TDibImage DecodeUncompressed(TByteCursor& cursor, const TDibHeader& header, const TPalette& palette) {
  const size_t width = static_cast<size_t>(header.Width);
  const size_t height = static_cast<size_t>(header.Height);
  // Rows are padded to whole 32-bit words: width 5 at 4 bits is 20 bits, giving (20 + 31) / 32 = 1
  // word, 4 bytes. The whole pixel block is requested before any bitmap is built.
  const size_t fileStride = CheckedMul((CheckedMul(width, header.BitCount) + 31) / 32, 4);
  cursor.Require(CheckedMul(fileStride, height));

  if (header.BitCount <= 8) {
    TDibImage image{MakePaletteBitmap(header, palette), false};
    CopyRows(cursor, header, fileStride, image.Bitmap);
    return image;
  }
  if (header.BitCount == 24) {
    TDibImage image{TBitmap(static_cast<int>(width), static_cast<int>(height), pf24bit), false};
    CopyRows(cursor, header, fileStride, image.Bitmap);
    return image;
  }

  // Without bit-field compression the masks are implied: 5-5-5 for 16 bits, and 8-8-8 plus a
  // fourth byte for 32 bits.
  const bool plain = header.Compression == dcRGB;
  const bool wide = header.BitCount == 32;
  const uint32_t redMask = plain ? (wide ? 0x00FF0000u : 0x7C00u) : header.RedMask;
  const uint32_t greenMask = plain ? (wide ? 0x0000FF00u : 0x03E0u) : header.GreenMask;
  const uint32_t blueMask = plain ? (wide ? 0x000000FFu : 0x001Fu) : header.BlueMask;
  // A plain 32-bit file's fourth byte may carry alpha; whether it does is decided by its values.
  const uint32_t alphaMask = plain ? (wide ? 0xFF000000u : 0u) : header.AlphaMask;

  // 16-bit data with exactly the 5-5-5 or 5-6-5 masks and no alpha already matches pf15bit or
  // pf16bit byte for byte.
  if (!wide && alphaMask == 0 && blueMask == 0x001F) {
    const bool rgb555 = redMask == 0x7C00 && greenMask == 0x03E0;
    const bool rgb565 = redMask == 0xF800 && greenMask == 0x07E0;
    if (rgb555 || rgb565) {
      TDibImage image{TBitmap(static_cast<int>(width), static_cast<int>(height), rgb555 ? pf15bit : pf16bit), false};
      CopyRows(cursor, header, fileStride, image.Bitmap);
      return image;
    }
  }
  // The standard 32-bit layout is copied as is; the alpha mask alone decides whether the fourth
  // byte is cleared or inspected.
  if (wide && redMask == 0x00FF0000u && greenMask == 0x0000FF00u && blueMask == 0x000000FFu &&
      (alphaMask == 0 || alphaMask == 0xFF000000u)) {
    TDibImage image{TBitmap(static_cast<int>(width), static_cast<int>(height), pf32bit), false};
    CopyRows(cursor, header, fileStride, image.Bitmap);
    if (alphaMask == 0) {
      ClearAlpha(image.Bitmap);
    } else {
      image.AlphaUsed = AnyAlpha(image.Bitmap);
    }
    return image;
  }
  // Any other masks, such as 16 bits with alpha or unusual channel widths, are decoded pixel by
  // pixel.
  return DecodeBitFields(cursor, header, fileStride, redMask, greenMask, blueMask, alphaMask);
}

// Only pf8bit and pf4bit reach here. At 4 bits even x goes in the high nibble: x = 3 sets the low
// nibble of byte 1.
void PutIndex(TBitmap& bitmap, int x, int y, uint8_t index) {
  uint8_t* row = bitmap.ScanLine(y);
  if (bitmap.PixelFormat() == pf8bit) {
    row[x] = index;
  } else if (x % 2 == 0) {
    row[x / 2] = static_cast<uint8_t>((row[x / 2] & 0x0F) | (index << 4));
  } else {
    row[x / 2] = static_cast<uint8_t>((row[x / 2] & 0xF0) | (index & 0x0F));
  }
}

// Run-length encoded rows (bottom row first). Runs and deltas that would leave the row or the image
// are refused: such data is damaged, and clipping it would silently show a different picture.
// Pixels the data skips keep index 0.
TDibImage DecodeRle(TByteCursor& cursor, const TDibHeader& header, const TPalette& palette) {
  if (header.TopDown) throw EInvalidGraphic("Run-length encoded bitmaps cannot be stored top-down");
  TDibImage image{MakePaletteBitmap(header, palette), false};
  const bool rle4 = header.Compression == dcRLE4;
  const int64_t width = header.Width;
  const int64_t height = header.Height;
  int64_t x = 0;
  int64_t y = 0;  // counted from the bottom
  // y counts rows from the bottom. Before count pixels are written, the row must exist and the run
  // must fit: x 10, count 3, width 12 gives 13 > 12 and throws.
  auto checkRun = [&](int64_t count) {
    if (y >= height) throw EInvalidGraphic("Run-length encoded data runs past the end of the image");
    if (x + count > width) {
      throw EInvalidGraphic("Run-length encoded data runs past the end of row {}", height - 1 - y);
    }
  };
  auto put = [&](uint8_t index) {
    PutIndex(image.Bitmap, static_cast<int>(x), static_cast<int>(height - 1 - y), index);
    ++x;
  };
  // Pairs are read until the end-of-bitmap code, the only normal exit.
  for (;;) {
    const uint8_t count = cursor.U8();
    const uint8_t value = cursor.U8();
    if (count > 0) {
      checkRun(count);
      for (int i = 0; i < count; ++i) {
        // An RLE4 run alternates the value's two nibbles: count 5 with 0x12 writes 1, 2, 1, 2, 1.
        put(rle4 ? static_cast<uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      }
      continue;
    }
    switch (value) {
      // y may reach height here; the next run's check refuses it.
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:  // end of bitmap
        return image;
      case 2: {  // delta
        const uint8_t dx = cursor.U8();
        const uint8_t dy = cursor.U8();
        x += dx;
        y += dy;
        // Landing exactly on width or height is allowed, since no pixel is written until checkRun
        // passes.
        if (x > width || y > height) throw EInvalidGraphic("Run-length encoded delta moves past the end of the image");
        break;
      }
      default: {  // absolute run of `value` pixels, padded to a 16-bit boundary
        checkRun(value);
        // RLE4 packs two pixels per byte: 5 pixels take 3 bytes, padded to 4. RLE8 with 3 pixels
        // reads 3 bytes plus 1.
        const size_t bytes = rle4 ? (value + 1u) / 2 : value;
        const auto data = cursor.Bytes(bytes + (bytes % 2));
        for (int i = 0; i < value; ++i) {
          put(rle4 ? static_cast<uint8_t>(i % 2 == 0 ? data[i / 2] >> 4 : data[i / 2] & 0x0F) : data[i]);
        }
        break;
      }
    }
  }
}

}  // namespace

// The 12-byte core header has unsigned 16-bit sizes, no compression field and 3-byte colour
// entries.
TDibHeader ReadDibHeader(TByteCursor& cursor) {
  TDibHeader header;
  const size_t start = cursor.Position();
  header.HeaderSize = cursor.U32LE();
  if (header.HeaderSize == kCoreHeaderSize) {
    header.Core = true;
    header.Width = cursor.U16LE();
    header.Height = cursor.U16LE();
    cursor.Skip(2);  // planes
    header.BitCount = cursor.U16LE();
    return header;
  }
  if (!IsDibHeaderSize(header.HeaderSize)) {
    throw EInvalidGraphic("Unknown bitmap header size {}", header.HeaderSize);
  }
  // The 4 bytes of the size field have already been read.
  cursor.Require(header.HeaderSize - 4);
  header.Width = cursor.I32LE();
  const int64_t height = cursor.I32LE();
  header.TopDown = height < 0;
  // A negative height marks top-down rows; int64_t lets the negation of the most negative 32-bit
  // value fit.
  header.Height = height < 0 ? -height : height;
  cursor.Skip(2);  // planes
  header.BitCount = cursor.U16LE();
  // The shortened 16-byte OS/2 header ends after the bit count, so its compression stays dcRGB.
  if (header.HeaderSize >= kInfoHeaderSize) {
    header.Compression = cursor.U32LE();
    cursor.Skip(12);  // image size, resolution
    header.ColorsUsed = cursor.U32LE();
  }
  if (header.HeaderSize == kOs2HeaderSize && header.Compression >= dcBitFields) {
    throw EInvalidGraphic("OS/2 bitmaps with Huffman or 24-bit run-length compression are not supported");
  }
  // Headers of 52, 56, 108 and 124 bytes hold the masks at offset 40, and those of 56 bytes and
  // more also hold alpha.
  if (header.HeaderSize > kInfoHeaderSize && header.HeaderSize != kOs2HeaderSize) {
    cursor.Seek(start + kInfoHeaderSize);
    header.RedMask = cursor.U32LE();
    header.GreenMask = cursor.U32LE();
    header.BlueMask = cursor.U32LE();
    if (header.HeaderSize >= 56) header.AlphaMask = cursor.U32LE();
  }
  // Skips the fields not read, so the cursor stands at the colour table or at the masks handled
  // next.
  cursor.Seek(start + header.HeaderSize);
  // A 40-byte header with bit fields is followed by its masks, which come before the colour table.
  if (header.HeaderSize == kInfoHeaderSize &&
      (header.Compression == dcBitFields || header.Compression == dcAlphaBitFields)) {
    header.RedMask = cursor.U32LE();
    header.GreenMask = cursor.U32LE();
    header.BlueMask = cursor.U32LE();
    if (header.Compression == dcAlphaBitFields) header.AlphaMask = cursor.U32LE();
  }
  return header;
}

// ColorsUsed 0 means the full table for palette formats and none above 8 bits: 4 bits with a core
// header gives 16 * 3 = 48 bytes.
size_t DibColorTableBytes(const TDibHeader& header) {
  size_t count = header.ColorsUsed;
  if (count == 0 && header.BitCount <= 8) count = size_t{1} << header.BitCount;
  return CheckedMul(count, header.Core ? 3 : 4);
}

TPalette ReadDibColorTable(TByteCursor& cursor, const TDibHeader& header) {
  TPalette palette;
  if (header.BitCount > 8) return palette;
  const size_t entrySize = header.Core ? 3 : 4;
  // At most 2^BitCount entries are read: ColorsUsed 300 at 8 bits reads 256. Callers skip the rest
  // using DibColorTableBytes.
  const size_t count = std::min(DibColorTableBytes(header) / entrySize, size_t{1} << header.BitCount);
  palette.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const auto entry = cursor.Bytes(entrySize);
    // The file stores blue first, so the bytes are taken in reverse order.
    palette.push_back(TPaletteEntry{entry[2], entry[1], entry[0], 0});
  }
  return palette;
}

// The combination is checked before the size, so an unsupported format is reported as such.
TDibImage DecodeDibPixels(TByteCursor& cursor, const TDibHeader& header, const TPalette& palette) {
  CheckCombination(header);
  CheckImageSize(header.Width, header.Height);
  if (header.Compression == dcRLE8 || header.Compression == dcRLE4) return DecodeRle(cursor, header, palette);
  return DecodeUncompressed(cursor, header, palette);
}

void MakeOpaque(TBitmap& bitmap) {
  if (bitmap.PixelFormat() != pf32bit) return;
  for (int y = 0; y < bitmap.Height(); ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) row[x * 4 + 3] = 255;
  }
}

}  // namespace plorvane
