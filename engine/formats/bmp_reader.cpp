// Windows and OS/2 bitmaps (.bmp, .rle, .dib): a file with the "BM" file header, or a packed
// bitmap that starts directly with its bitmap header (as on the clipboard).
#include <memory>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/dib_decoding.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

constexpr size_t kFileHeaderSize = 14;

class TBitmapGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    size_t bitsOffset = 0;
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') {
      cursor.Require(kFileHeaderSize);
      cursor.Skip(10);
      bitsOffset = cursor.U32LE();
    } else if (data.size() >= 2 && data[0] == 'B' && data[1] == 'A') {
      throw EInvalidGraphic("OS/2 bitmap arrays are not supported");
    } else if (data.size() < 4 || !IsDibHeaderSize(TByteCursor(data).U32LE())) {
      throw EInvalidGraphic("Not a Windows bitmap file: it starts neither with \"BM\" nor with a bitmap header");
    }

    const TDibHeader header = ReadDibHeader(cursor);
    const size_t tableStart = cursor.Position();
    const TPalette palette = ReadDibColorTable(cursor, header);
    // The file header's offset of the pixels wins when it lies after the bitmap header; packed
    // bitmaps (and files with no usable offset) have their pixels right after the colour table.
    const size_t pixelsAt = bitsOffset >= tableStart ? bitsOffset : CheckedAdd(tableStart, DibColorTableBytes(header));
    cursor.Seek(pixelsAt);
    TDibImage image = DecodeDibPixels(cursor, header, palette);
    // A 32-bit file whose alpha bytes are all zero is opaque: there the byte is unused.
    if (!image.AlphaUsed) MakeOpaque(image.Bitmap);
    FBitmap = std::move(image.Bitmap);
  }
};

std::unique_ptr<TGraphic> CreateBitmapGraphic() { return std::make_unique<TBitmapGraphic>(); }

}  // namespace

extern const TReaderDescriptor kBitmapReader{"TBitmap", "Windows bitmaps", {"bmp", "rle", "dib"}, &CreateBitmapGraphic};

}  // namespace plorvane
