// ZSoft Paintbrush images (pcx, pcc, scr): versions 0 to 5, run-length encoded (or, rarely, raw)
// scan lines of one to four planes. 1-bit images stay 1-bit, 2 and 4-bit images (planar or
// packed) become 4-bit with the header's 16-colour palette, 8-bit images keep the 256-colour
// palette at the end of the file, three 8-bit planes become 24 bits and four 32 bits with alpha.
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

// ReadHeader seeks here after the last field, so decoding starts at byte 128 whatever the header's
// unread filler holds.
constexpr size_t kHeaderSize = 128;
constexpr size_t kTrailingPaletteSize = 769;  // marker byte 12, then 256 red-green-blue triples

// Fields of the header that decoding needs; Width and Height come from inclusive bounds, so xMin 0
// and xMax 639 give 640 pixels.
struct TPcxHeader {
  uint8_t Version = 0;
  uint8_t Encoding = 0;
  uint8_t BitsPerPixel = 0;
  int Width = 0;
  int Height = 0;
  TPalette HeaderPalette;
  uint8_t Planes = 0;
  uint16_t BytesPerLine = 0;
};

// The EGA colours that version 3 files (written without palette information) stand for.
const TPalette& DefaultEgaPalette() {
  // Built on first call and then shared; its 16 entries cover every index a 4-bit image can hold.
  static const TPalette palette = {{0, 0, 0, 0},     {0, 0, 170, 0},    {0, 170, 0, 0},    {0, 170, 170, 0},
                                   {170, 0, 0, 0},   {170, 0, 170, 0},  {170, 85, 0, 0},   {170, 170, 170, 0},
                                   {85, 85, 85, 0},  {85, 85, 255, 0},  {85, 255, 85, 0},  {85, 255, 255, 0},
                                   {255, 85, 85, 0}, {255, 85, 255, 0}, {255, 255, 85, 0}, {255, 255, 255, 0}};
  return palette;
}

// Reads the fixed header fields in order and leaves the cursor at the first byte of image data;
// version 1 and versions above 5 are rejected, and encoding 0 means raw lines while 1 means
// run-length encoded.
TPcxHeader ReadHeader(TByteCursor& cursor) {
  TPcxHeader header;
  if (cursor.U8() != 0x0A) throw EInvalidGraphic("Invalid PCX image: the file does not start with the PCX marker");
  header.Version = cursor.U8();
  header.Encoding = cursor.U8();
  header.BitsPerPixel = cursor.U8();
  const int xMin = cursor.U16LE();
  const int yMin = cursor.U16LE();
  const int xMax = cursor.U16LE();
  const int yMax = cursor.U16LE();
  header.Width = xMax - xMin + 1;
  header.Height = yMax - yMin + 1;
  cursor.Skip(4);  // resolution
  const auto colors = cursor.Bytes(48);
  for (size_t i = 0; i < 16; ++i) {
    header.HeaderPalette.push_back(TPaletteEntry{colors[i * 3], colors[i * 3 + 1], colors[i * 3 + 2], 0});
  }
  cursor.Skip(1);  // reserved
  header.Planes = cursor.U8();
  header.BytesPerLine = cursor.U16LE();
  cursor.Seek(kHeaderSize);
  if (header.Version > 5 || header.Version == 1) {
    throw EInvalidGraphic("Unsupported PCX version {}", header.Version);
  }
  if (header.Encoding > 1) throw EInvalidGraphic("Unsupported PCX encoding {}", header.Encoding);
  return header;
}

// Maps bits per pixel and plane count to a bitmap format; for example 1 bit in 4 planes gives a
// 16-colour pf4bit image, and any pair not listed throws.
TPixelFormat FormatOf(const TPcxHeader& header) {
  const int bits = header.BitsPerPixel;
  const int planes = header.Planes;
  if (bits == 1 && planes == 1) return pf1bit;
  if ((bits == 1 && planes >= 2 && planes <= 4) || (planes == 1 && (bits == 2 || bits == 4))) return pf4bit;
  if (bits == 8 && planes == 1) return pf8bit;
  if (bits == 8 && planes == 3) return pf24bit;
  if (bits == 8 && planes == 4) return pf32bit;
  throw EInvalidGraphic("Unsupported PCX image: {} planes of {} bits per pixel", planes, bits);
}

// All scan lines (every plane of a line after the other), decoded; runs may cross lines.
std::vector<uint8_t> DecodeLines(TByteCursor& cursor, const TPcxHeader& header) {
  // Every plane of every line, padding included: 80 bytes per line in 4 planes over 480 lines
  // gives 153600 bytes, with CheckedMul guarding each product.
  const size_t total = CheckedMul(CheckedMul(header.BytesPerLine, header.Planes), static_cast<size_t>(header.Height));
  if (header.Encoding == 0) {
    const auto bytes = cursor.Bytes(total);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  // Two bytes give at most 63 decoded bytes.
  if (total / 32 > cursor.Remaining()) {
    throw EInvalidGraphic("Invalid PCX image: {} bytes of encoded data cannot fill {} x {} pixels", cursor.Remaining(),
                          header.Width, header.Height);
  }
  std::vector<uint8_t> lines(total);
  size_t done = 0;
  while (done < total) {
    uint8_t value = cursor.U8();
    size_t count = 1;
    // Both top bits set mark a run whose length is the low six bits (0 to 63); a count of 0
    // consumes two bytes and writes nothing.
    if ((value & 0xC0) == 0xC0) {
      count = value & 0x3F;
      value = cursor.U8();
      // A run that would overshoot the last line throws rather than being cut short.
      if (count > total - done) throw EInvalidGraphic("Invalid PCX image: a run runs past the end of the image");
    }
    std::fill_n(lines.begin() + static_cast<std::ptrdiff_t>(done), count, value);
    done += count;
  }
  return lines;
}

// The 256-colour palette is used only when the file's last 769 bytes begin with the marker 12 and
// lie wholly after the decoded data ending at dataEnd; otherwise the image is shown with a gray
// ramp.
TPalette TrailingPalette(std::span<const uint8_t> data, size_t dataEnd) {
  if (data.size() < dataEnd + kTrailingPaletteSize || data[data.size() - kTrailingPaletteSize] != 12) {
    return GrayPalette(256);
  }
  const uint8_t* colors = data.data() + data.size() - kTrailingPaletteSize + 1;
  TPalette palette(256);
  for (size_t i = 0; i < 256; ++i) palette[i] = TPaletteEntry{colors[i * 3], colors[i * 3 + 1], colors[i * 3 + 2], 0};
  return palette;
}

class TPCXGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    const TPcxHeader header = ReadHeader(cursor);
    const TPixelFormat format = FormatOf(header);
    CheckImageSize(header.Width, header.Height);
    // Bytes one plane of one line needs: 641 pixels at 1 bit give 81 bytes, so BytesPerLine must
    // be at least that.
    const size_t planeBytes = (static_cast<size_t>(header.Width) * header.BitsPerPixel + 7) / 8;
    if (header.BytesPerLine < planeBytes) {
      throw EInvalidGraphic("Invalid PCX image: {} bytes per line cannot hold {} pixels", header.BytesPerLine,
                            header.Width);
    }
    const std::vector<uint8_t> lines = DecodeLines(cursor, header);
    TBitmap bitmap(header.Width, header.Height, format);
    if (format == pf1bit) bitmap.SetPalette(MonochromePalette());
    // Version 3 files carry no palette, so their indices take the fixed EGA colours instead of the
    // header's.
    if (format == pf4bit) bitmap.SetPalette(header.Version == 3 ? DefaultEgaPalette() : header.HeaderPalette);
    // After DecodeLines the cursor's position is the end of the image data, which keeps the
    // trailing palette from overlapping it.
    if (format == pf8bit) bitmap.SetPalette(TrailingPalette(data, cursor.Position()));
    const size_t lineSize = size_t{header.BytesPerLine} * header.Planes;
    for (int y = 0; y < header.Height; ++y) {
      StoreLine(header, format, lines.data() + static_cast<size_t>(y) * lineSize, bitmap.ScanLine(y));
    }
    FBitmap = std::move(bitmap);
  }

 private:
  // Converts one decoded line (its planes one after another, each BytesPerLine long) into one
  // bitmap row.
  static void StoreLine(const TPcxHeader& header, TPixelFormat format, const uint8_t* line, uint8_t* row) {
    const int width = header.Width;
    const size_t planeSize = header.BytesPerLine;
    if (format == pf1bit || format == pf8bit) {
      // Only the pixel bytes are copied; padding up to BytesPerLine is dropped.
      std::copy_n(line, (static_cast<size_t>(width) * header.BitsPerPixel + 7) / 8, row);
    } else if (format == pf4bit) {
      for (int x = 0; x < width; ++x) {
        unsigned index = 0;
        if (header.BitsPerPixel == 1) {
          // Bit x of plane p becomes bit p of the index; for x = 10 each plane's byte 1 is read,
          // shifted right by 5.
          for (int p = 0; p < header.Planes; ++p) index |= ((line[p * planeSize + x / 8] >> (7 - x % 8)) & 1u) << p;
        } else if (header.BitsPerPixel == 2) {
          index = (line[x / 4] >> (6 - 2 * (x % 4))) & 3u;
        } else {
          index = (line[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 15u;
        }
        // The nibble is ORed in, so the row must start at zero.
        row[x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    } else {
      const size_t step = format == pf32bit ? 4 : 3;
      for (int x = 0; x < width; ++x) {
        uint8_t* out = row + static_cast<size_t>(x) * step;
        // Plane 0 (red) goes to the last of the three bytes, so pixels are stored blue, green,
        // red, with a fourth plane stored as alpha.
        out[2] = line[x];
        out[1] = line[planeSize + x];
        out[0] = line[2 * planeSize + x];
        if (step == 4) out[3] = line[3 * planeSize + x];
      }
    }
  }
};

std::unique_ptr<TGraphic> Create() { return std::make_unique<TPCXGraphic>(); }

}  // namespace

extern const TReaderDescriptor kPCXReader;
// Registers the reader under three extensions, with Create supplying a fresh graphic for each
// load.
const TReaderDescriptor kPCXReader{"TPCXGraphic", "ZSoft Paintbrush images", {"pcx", "pcc", "scr"}, &Create};

}  // namespace plorvane
