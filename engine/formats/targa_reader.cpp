// Truevision images (win, vst, vda, tga, icb): image types 1, 2 and 3 (colour-mapped, true colour,
// gray) and their run-length encoded forms 9, 10 and 11. Colour-mapped images stay 8-bit with
// their colour map as palette, gray images become 8-bit gray, true colour images 24 bits, or
// 32 bits when the image descriptor gives alpha bits and the alpha values are not all zero.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

struct TTargaHeader {
  uint8_t IdLength = 0;
  uint8_t ColorMapType = 0;
  uint8_t ImageType = 0;
  uint16_t ColorMapFirst = 0;
  uint16_t ColorMapLength = 0;
  uint8_t ColorMapEntryBits = 0;
  uint16_t Width = 0;
  uint16_t Height = 0;
  uint8_t PixelBits = 0;
  uint8_t Descriptor = 0;

  bool Encoded() const { return ImageType >= 9; }
  int BaseType() const { return ImageType & 7; }
  int AlphaBits() const { return Descriptor & 0x0F; }
  bool RightToLeft() const { return (Descriptor & 0x10) != 0; }
  bool TopDown() const { return (Descriptor & 0x20) != 0; }
};

struct TColorRGBA {
  uint8_t R = 0, G = 0, B = 0, A = 255;
};

TTargaHeader ReadHeader(TByteCursor& cursor) {
  TTargaHeader header;
  header.IdLength = cursor.U8();
  header.ColorMapType = cursor.U8();
  header.ImageType = cursor.U8();
  header.ColorMapFirst = cursor.U16LE();
  header.ColorMapLength = cursor.U16LE();
  header.ColorMapEntryBits = cursor.U8();
  cursor.Skip(4);  // x and y origin of the screen position
  header.Width = cursor.U16LE();
  header.Height = cursor.U16LE();
  header.PixelBits = cursor.U8();
  header.Descriptor = cursor.U8();
  return header;
}

// One colour of 15, 16, 24 or 32 bits, stored little-endian (blue first).
TColorRGBA DecodeColor(const uint8_t* p, int bits, bool withAlpha) {
  TColorRGBA color;
  if (bits == 15 || bits == 16) {
    const unsigned v = p[0] | (p[1] << 8);
    color.R = Expand5((v >> 10) & 31);
    color.G = Expand5((v >> 5) & 31);
    color.B = Expand5(v & 31);
    if (withAlpha && bits == 16) color.A = (v & 0x8000) ? 255 : 0;
  } else {
    color.B = p[0];
    color.G = p[1];
    color.R = p[2];
    if (withAlpha && bits == 32) color.A = p[3];
  }
  return color;
}

void CheckVariant(const TTargaHeader& header) {
  const int type = header.BaseType();
  if (type < 1 || type > 3 || (header.ImageType & ~0x0B) != 0) {
    throw EInvalidGraphic("Unsupported Targa image type {}", header.ImageType);
  }
  const int bits = header.PixelBits;
  const bool fits = (type == 1 && bits == 8) || (type == 3 && bits == 8) ||
                    (type == 2 && (bits == 15 || bits == 16 || bits == 24 || bits == 32));
  if (!fits) throw EInvalidGraphic("Unsupported Targa image: type {} with {} bits per pixel", type, bits);
  // A declared colour map is read (and skipped) whatever the picture's type, so its entry size
  // must be one that decodes, also when the picture does not use the map.
  if (type == 1 || header.ColorMapType == 1) {
    const int entry = header.ColorMapEntryBits;
    if (header.ColorMapType != 1 || !(entry == 15 || entry == 16 || entry == 24 || entry == 32)) {
      throw EInvalidGraphic("Invalid Targa image: colour map type {} with {}-bit entries", header.ColorMapType, entry);
    }
  }
}

// The pixel data in file order (rows as stored), `bytesPerPixel` bytes per pixel.
std::vector<uint8_t> ReadPixels(TByteCursor& cursor, const TTargaHeader& header, size_t pixelCount,
                                size_t bytesPerPixel) {
  const size_t total = CheckedMul(pixelCount, bytesPerPixel);
  if (!header.Encoded()) {
    const auto bytes = cursor.Bytes(total);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  // A run packet of 1 + bytesPerPixel bytes gives at most 128 pixels.
  if (pixelCount / 128 > cursor.Remaining() / (1 + bytesPerPixel)) {
    throw EInvalidGraphic("Invalid Targa image: {} bytes of encoded data cannot fill {} x {} pixels",
                          cursor.Remaining(), header.Width, header.Height);
  }
  std::vector<uint8_t> pixels(total);
  size_t done = 0;
  while (done < pixelCount) {
    const uint8_t packet = cursor.U8();
    const size_t count = (packet & 0x7F) + 1u;
    if (count > pixelCount - done)
      throw EInvalidGraphic("Invalid Targa image: a run-length packet runs past the end of the image");
    uint8_t* target = pixels.data() + done * bytesPerPixel;
    if (packet & 0x80) {
      const auto value = cursor.Bytes(bytesPerPixel);
      for (size_t i = 0; i < count; ++i) std::copy(value.begin(), value.end(), target + i * bytesPerPixel);
    } else {
      const auto values = cursor.Bytes(count * bytesPerPixel);
      std::copy(values.begin(), values.end(), target);
    }
    done += count;
  }
  return pixels;
}

class TTargaGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    const TTargaHeader header = ReadHeader(cursor);
    CheckVariant(header);
    CheckImageSize(header.Width, header.Height);
    cursor.Skip(header.IdLength);
    std::vector<TColorRGBA> colorMap;
    if (header.ColorMapType == 1) colorMap = ReadColorMap(cursor, header);
    const size_t bytesPerPixel = (header.PixelBits + 7u) / 8u;
    const size_t pixelCount = size_t{header.Width} * header.Height;
    const std::vector<uint8_t> pixels = ReadPixels(cursor, header, pixelCount, bytesPerPixel);
    switch (header.BaseType()) {
      case 1:
        StoreIndexed(header, pixels, colorMap);
        break;
      case 2:
        StoreTrueColor(header, pixels, bytesPerPixel);
        break;
      default:
        StoreGray(header, pixels);
        break;
    }
  }

 private:
  static std::vector<TColorRGBA> ReadColorMap(TByteCursor& cursor, const TTargaHeader& header) {
    const int entryBits = header.ColorMapEntryBits;
    const size_t entryBytes = (entryBits + 7u) / 8u;
    const auto bytes = cursor.Bytes(CheckedMul(header.ColorMapLength, entryBytes));
    const bool withAlpha = header.AlphaBits() > 0;
    std::vector<TColorRGBA> map(header.ColorMapLength);
    for (size_t i = 0; i < map.size(); ++i) map[i] = DecodeColor(bytes.data() + i * entryBytes, entryBits, withAlpha);
    return map;
  }

  // Pixel (x, y) of the picture, top-left origin, as an index into the file-order pixels.
  static size_t SourceIndex(const TTargaHeader& header, int x, int y) {
    const int row = header.TopDown() ? y : header.Height - 1 - y;
    const int column = header.RightToLeft() ? header.Width - 1 - x : x;
    return static_cast<size_t>(row) * header.Width + static_cast<size_t>(column);
  }

  void StoreIndexed(const TTargaHeader& header, const std::vector<uint8_t>& pixels,
                    const std::vector<TColorRGBA>& colorMap) {
    // File index v refers to map entry v - first; indices outside the map are black.
    std::vector<TColorRGBA> byIndex(256, TColorRGBA{0, 0, 0, 255});
    for (size_t v = header.ColorMapFirst; v < 256 && v - header.ColorMapFirst < colorMap.size(); ++v) {
      byIndex[v] = colorMap[v - header.ColorMapFirst];
    }
    // As with true colour, a map whose alpha values are all zero is opaque.
    const bool alpha = std::any_of(colorMap.begin(), colorMap.end(), [](const TColorRGBA& c) { return c.A != 255; }) &&
                       std::any_of(colorMap.begin(), colorMap.end(), [](const TColorRGBA& c) { return c.A != 0; });
    if (alpha) {
      std::vector<TColorRGBA> colors(pixels.size());
      for (size_t i = 0; i < pixels.size(); ++i) colors[i] = byIndex[pixels[i]];
      StoreColors(header, colors, true);
      return;
    }
    TPalette palette(256);
    for (size_t v = 0; v < 256; ++v) palette[v] = TPaletteEntry{byIndex[v].R, byIndex[v].G, byIndex[v].B, 0};
    StoreBytes(header, pixels, palette);
  }

  void StoreGray(const TTargaHeader& header, const std::vector<uint8_t>& pixels) {
    StoreBytes(header, pixels, GrayPalette(256));
  }

  void StoreBytes(const TTargaHeader& header, const std::vector<uint8_t>& pixels, const TPalette& palette) {
    TBitmap bitmap(header.Width, header.Height, pf8bit);
    bitmap.SetPalette(palette);
    for (int y = 0; y < header.Height; ++y) {
      uint8_t* row = bitmap.ScanLine(y);
      for (int x = 0; x < header.Width; ++x) row[x] = pixels[SourceIndex(header, x, y)];
    }
    FBitmap = std::move(bitmap);
  }

  void StoreTrueColor(const TTargaHeader& header, const std::vector<uint8_t>& pixels, size_t bytesPerPixel) {
    const bool withAlpha = header.AlphaBits() > 0 && (header.PixelBits == 16 || header.PixelBits == 32);
    std::vector<TColorRGBA> colors(pixels.size() / bytesPerPixel);
    for (size_t i = 0; i < colors.size(); ++i) {
      colors[i] = DecodeColor(pixels.data() + i * bytesPerPixel, header.PixelBits, withAlpha);
    }
    // Many writers set alpha bits but leave every alpha value zero: such a picture is opaque.
    const bool alpha =
        withAlpha && std::any_of(colors.begin(), colors.end(), [](const TColorRGBA& c) { return c.A != 0; });
    StoreColors(header, colors, alpha);
  }

  void StoreColors(const TTargaHeader& header, const std::vector<TColorRGBA>& colors, bool alpha) {
    TBitmap bitmap(header.Width, header.Height, alpha ? pf32bit : pf24bit);
    const size_t step = alpha ? 4 : 3;
    for (int y = 0; y < header.Height; ++y) {
      uint8_t* row = bitmap.ScanLine(y);
      for (int x = 0; x < header.Width; ++x) {
        const TColorRGBA& c = colors[SourceIndex(header, x, y)];
        uint8_t* out = row + static_cast<size_t>(x) * step;
        out[0] = c.B;
        out[1] = c.G;
        out[2] = c.R;
        if (alpha) out[3] = c.A;
      }
    }
    FBitmap = std::move(bitmap);
  }
};

std::unique_ptr<TGraphic> Create() { return std::make_unique<TTargaGraphic>(); }

}  // namespace

extern const TReaderDescriptor kTargaReader;
const TReaderDescriptor kTargaReader{
    "TTargaGraphic", "Truevision images", {"win", "vst", "vda", "tga", "icb"}, &Create};

}  // namespace plorvane
