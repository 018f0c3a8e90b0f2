#pragma once

// Decoding of device-independent bitmaps (a bitmap information header, its colour table and its
// pixel rows), shared by the bitmap reader and the classic images inside icon files.
#include <cstdint>

#include "engine/bitmap.h"
#include "engine/byte_cursor.h"

namespace plorvane {

enum TDibCompression : uint32_t {
  dcRGB = 0,
  dcRLE8 = 1,
  dcRLE4 = 2,
  dcBitFields = 3,
  dcJPEG = 4,
  dcPNG = 5,
  dcAlphaBitFields = 6,
};

struct TDibHeader {
  uint32_t HeaderSize = 0;
  int64_t Width = 0;
  // Number of pixel rows (positive); TopDown when the file stores the top row first.
  int64_t Height = 0;
  bool TopDown = false;
  uint16_t BitCount = 0;
  uint32_t Compression = dcRGB;
  uint32_t ColorsUsed = 0;
  uint32_t RedMask = 0;
  uint32_t GreenMask = 0;
  uint32_t BlueMask = 0;
  uint32_t AlphaMask = 0;
  // The 12-byte header of OS/2 1.x bitmaps, whose colour table entries have 3 bytes.
  bool Core = false;
};

// True for the sizes of the bitmap headers this reader knows (12 for OS/2 1.x, 16 and 64 for
// OS/2 2.x, 40, 52, 56, 108 and 124 for the information header and its later versions).
bool IsDibHeaderSize(uint32_t size);

// Reads the header at the cursor, and the colour masks that follow a 40-byte header with
// bit-field compression; leaves the cursor at the colour table. Throws EInvalidGraphic for a
// header this reader does not know.
TDibHeader ReadDibHeader(TByteCursor& cursor);

// Number of bytes of the colour table that follows the header.
size_t DibColorTableBytes(const TDibHeader& header);

// Reads the colour table at the cursor (the entries a palette format can use) and leaves the
// cursor after the entries read.
TPalette ReadDibColorTable(TByteCursor& cursor, const TDibHeader& header);

struct TDibImage {
  TBitmap Bitmap;
  // For 32-bit results: true when the file's alpha channel holds at least one non-zero value.
  // When it is false every alpha byte of Bitmap is 0 and the caller decides the transparency.
  bool AlphaUsed = false;
};

// Decodes the pixel rows starting at the cursor into a bitmap: 1, 4 and 8 bits stay palette
// formats with `palette`; 16 bits become pf15bit, pf16bit, pf24bit or (with an alpha mask)
// pf32bit; 24 bits pf24bit; 32 bits pf32bit. Leaves the cursor after the pixel data.
TDibImage DecodeDibPixels(TByteCursor& cursor, const TDibHeader& header, const TPalette& palette);

// Sets every alpha byte of a 32-bit bitmap to 255.
void MakeOpaque(TBitmap& bitmap);

}  // namespace plorvane
