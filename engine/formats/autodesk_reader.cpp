// Autodesk Animator pictures and cels (.pic, .cel): a 32-byte header with the magic 0x9119, a
// palette of 256 red-green-blue entries in 6-bit values and one byte per pixel, top to bottom.
// The oldest pictures have no header: just the palette and the 320 x 200 pixels.
#include <fmt/format.h>

#include <memory>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

constexpr uint16_t kAnimatorMagic = 0x9119;
constexpr size_t kHeaderSize = 32;
constexpr size_t kPaletteSize = 768;
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr size_t kHeaderlessSize = kPaletteSize + kScreenWidth * kScreenHeight;

// A 6-bit palette value (0..63) spread over 0..255.
uint8_t ScalePaletteValue(uint8_t value) {
  if (value > 63) throw EInvalidGraphic("Autodesk palette value {} is out of range (0 to 63)", value);
  return static_cast<uint8_t>(value * 255 / 63);
}

class TAutodeskGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    int width = kScreenWidth;
    int height = kScreenHeight;
    if (data.size() >= 2 && TByteCursor(data).U16LE() == kAnimatorMagic) {
      cursor.Require(kHeaderSize);
      cursor.Skip(2);
      width = cursor.U16LE();
      height = cursor.U16LE();
      cursor.Skip(4);  // the position of the cel on the screen
      const uint8_t bits = cursor.U8();
      const uint8_t compression = cursor.U8();
      if (bits != 8) throw EInvalidGraphic("Autodesk image with {} bits per pixel is not supported", bits);
      if (compression != 0) throw EInvalidGraphic("Compressed Autodesk images are not supported");
      cursor.Seek(kHeaderSize);
    } else if (data.size() != kHeaderlessSize) {
      throw EInvalidGraphic("Not an Autodesk Animator image: the magic number 0x9119 is missing");
    }
    CheckImageSize(width, height);

    TPalette palette(256);
    for (TPaletteEntry& entry : palette) {
      entry.peRed = ScalePaletteValue(cursor.U8());
      entry.peGreen = ScalePaletteValue(cursor.U8());
      entry.peBlue = ScalePaletteValue(cursor.U8());
    }
    const size_t width8 = static_cast<size_t>(width);
    if (CheckedMul(width8, static_cast<size_t>(height)) > cursor.Remaining()) {
      throw EInvalidGraphic("Autodesk image is cut short: {} x {} pixels need {} bytes, {} remain", width, height,
                            width8 * static_cast<size_t>(height), cursor.Remaining());
    }
    TBitmap bitmap(width, height, pf8bit);
    bitmap.SetPalette(palette);
    for (int y = 0; y < height; ++y) {
      const std::span<const uint8_t> row = cursor.Bytes(width8);
      std::copy(row.begin(), row.end(), bitmap.ScanLine(y));
    }
    FBitmap = std::move(bitmap);
  }
};

std::unique_ptr<TGraphic> CreateAutodeskGraphic() { return std::make_unique<TAutodeskGraphic>(); }

}  // namespace

extern const TReaderDescriptor kAutodeskReader{
    "TAutodeskGraphic", "Autodesk images", {"cel", "pic"}, &CreateAutodeskGraphic};

}  // namespace plorvane
