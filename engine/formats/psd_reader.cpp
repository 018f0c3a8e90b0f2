// Photoshop images (psd, pdd): the merged (composite) image that follows the layer and mask data,
// raw or PackBits-encoded planes of 1, 8 or 16 bits. Bitmap mode stays 1-bit, gray and duotone
// become 8-bit gray, indexed stays 8-bit with its colour table, RGB and CMYK become 24 bits, and
// 32 bits with alpha when the layer section's negative layer count says that the first extra
// channel holds the merged transparency.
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

enum TPsdMode : uint16_t { pmBitmap = 0, pmGray = 1, pmIndexed = 2, pmRGB = 3, pmCMYK = 4, pmDuotone = 8 };

struct TPsdHeader {
  uint16_t Channels = 0;
  uint32_t Height = 0;
  uint32_t Width = 0;
  uint16_t Depth = 0;
  uint16_t Mode = 0;
};

TPsdHeader ReadHeader(TByteCursor& cursor) {
  const auto signature = cursor.Bytes(4);
  if (!std::equal(signature.begin(), signature.end(), "8BPS")) {
    throw EInvalidGraphic("Invalid Photoshop image: the file does not start with the Photoshop marker");
  }
  const uint16_t version = cursor.U16BE();
  if (version != 1) throw EInvalidGraphic("Unsupported Photoshop file version {}", version);
  cursor.Skip(6);
  TPsdHeader header;
  header.Channels = cursor.U16BE();
  header.Height = cursor.U32BE();
  header.Width = cursor.U32BE();
  header.Depth = cursor.U16BE();
  header.Mode = cursor.U16BE();
  return header;
}

// Colour channels the mode needs.
int ColorChannels(const TPsdHeader& header) {
  switch (header.Mode) {
    case pmBitmap:
      if (header.Depth != 1) break;
      return 1;
    case pmGray:
    case pmIndexed:
    case pmDuotone:
      if (header.Depth != 8 && header.Depth != 16) break;
      if (header.Mode == pmIndexed && header.Depth != 8) break;
      return 1;
    case pmRGB:
      if (header.Depth != 8 && header.Depth != 16) break;
      return 3;
    case pmCMYK:
      if (header.Depth != 8 && header.Depth != 16) break;
      return 4;
    default:
      throw EInvalidGraphic("Unsupported Photoshop colour mode {}", header.Mode);
  }
  throw EInvalidGraphic("Unsupported Photoshop image: colour mode {} with {} bits per channel", header.Mode,
                        header.Depth);
}

// The length-prefixed section at the cursor, as a cursor of its own; the cursor moves past it.
TByteCursor Section(TByteCursor& cursor, const TMessage& name) {
  const uint32_t length = cursor.U32BE();
  if (length > cursor.Remaining()) {
    throw EInvalidGraphic("Invalid Photoshop image: the {} section ({} bytes) is longer than the file", name, length);
  }
  TByteCursor section = cursor.Sub(cursor.Position(), length);
  cursor.Skip(length);
  return section;
}

// Decodes one PackBits row into exactly `size` bytes.
void UnpackRow(TByteCursor row, uint8_t* target, size_t size) {
  size_t done = 0;
  while (done < size) {
    const auto n = static_cast<int8_t>(row.U8());
    if (n == -128) continue;
    const size_t count = n >= 0 ? static_cast<size_t>(n) + 1 : static_cast<size_t>(1 - n);
    if (count > size - done) throw EInvalidGraphic("Invalid Photoshop image: a run runs past the end of its row");
    if (n >= 0) {
      const auto bytes = row.Bytes(count);
      std::copy(bytes.begin(), bytes.end(), target + done);
    } else {
      std::fill_n(target + done, count, row.U8());
    }
    done += count;
  }
}

class TPSDGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    const TPsdHeader header = ReadHeader(cursor);
    const int colorChannels = ColorChannels(header);
    if (header.Channels < colorChannels || header.Channels > 56) {
      throw EInvalidGraphic("Invalid Photoshop image: {} channels for colour mode {}", header.Channels, header.Mode);
    }
    CheckImageSize(header.Width, header.Height);
    TByteCursor colorData = Section(cursor, TMessage::Format("colour mode data"));
    Section(cursor, TMessage::Format("image resources"));
    const bool mergedAlpha = HasMergedAlpha(Section(cursor, TMessage::Format("layer and mask")));
    const bool alpha =
        mergedAlpha && header.Channels > colorChannels && header.Mode != pmBitmap && header.Mode != pmIndexed;
    const int used = colorChannels + (alpha ? 1 : 0);
    const std::vector<uint8_t> planes = ReadPlanes(cursor, header, used);
    Store(header, planes, alpha, colorData);
  }

 private:
  // A negative layer count means that the first extra channel holds the merged transparency.
  static bool HasMergedAlpha(TByteCursor layerAndMask) {
    if (layerAndMask.Size() < 6) return false;
    if (layerAndMask.U32BE() < 2) return false;
    return layerAndMask.I16BE() < 0;
  }

  static size_t RowBytes(const TPsdHeader& header) { return (CheckedMul(header.Width, header.Depth) + 7) / 8; }

  // The first `used` channel planes, raw or PackBits-encoded; 16-bit samples stay 16-bit here.
  static std::vector<uint8_t> ReadPlanes(TByteCursor& cursor, const TPsdHeader& header, int used) {
    const uint16_t compression = cursor.U16BE();
    const size_t rowBytes = RowBytes(header);
    const size_t planeBytes = CheckedMul(rowBytes, header.Height);
    const size_t wanted = CheckedMul(planeBytes, static_cast<size_t>(used));
    if (compression == 0) {
      const auto bytes = cursor.Bytes(wanted);
      return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    if (compression != 1) throw EInvalidGraphic("Unsupported Photoshop compression {}", compression);
    // Row byte counts of every channel, then the rows one after the other.
    const size_t rows = CheckedMul(header.Height, header.Channels);
    const auto counts = cursor.Bytes(CheckedMul(rows, 2));
    // Two bytes give at most 128 decoded bytes.
    if (wanted / 64 > cursor.Remaining()) {
      throw EInvalidGraphic("Invalid Photoshop image: {} bytes of encoded data cannot fill {} x {} pixels",
                            cursor.Remaining(), header.Width, header.Height);
    }
    std::vector<uint8_t> planes(wanted);
    const size_t usedRows = static_cast<size_t>(used) * header.Height;
    for (size_t r = 0; r < usedRows; ++r) {
      const size_t count = (size_t{counts[r * 2]} << 8) | counts[r * 2 + 1];
      cursor.Require(count);
      UnpackRow(cursor.Sub(cursor.Position(), count), planes.data() + r * rowBytes, rowBytes);
      cursor.Skip(count);
    }
    return planes;
  }

  void Store(const TPsdHeader& header, const std::vector<uint8_t>& planes, bool alpha, TByteCursor& colorData) {
    const int width = static_cast<int>(header.Width);
    const int height = static_cast<int>(header.Height);
    const size_t rowBytes = RowBytes(header);
    const size_t planeBytes = rowBytes * header.Height;
    const bool wide = header.Depth == 16;
    // Sample of channel c at (x, y), as 8 bits.
    auto sample = [&](int c, int x, int y) -> uint8_t {
      const uint8_t* row = planes.data() + static_cast<size_t>(c) * planeBytes + static_cast<size_t>(y) * rowBytes;
      if (!wide) return row[x];
      const unsigned v = (row[x * 2] << 8) | row[x * 2 + 1];
      return static_cast<uint8_t>((v * 255 + 32767) / 65535);
    };
    if (header.Mode == pmBitmap) {
      // In bitmap mode a set bit is black; the bitmap's palette has black at index 0.
      TBitmap bitmap(width, height, pf1bit);
      bitmap.SetPalette(MonochromePalette());
      for (int y = 0; y < height; ++y) {
        const uint8_t* source = planes.data() + static_cast<size_t>(y) * rowBytes;
        uint8_t* row = bitmap.ScanLine(y);
        for (size_t i = 0; i < rowBytes; ++i) row[i] = static_cast<uint8_t>(~source[i]);
        if (width % 8 != 0) row[rowBytes - 1] &= static_cast<uint8_t>(0xFF00 >> (width % 8));
      }
      FBitmap = std::move(bitmap);
      return;
    }
    const bool oneChannel = header.Mode == pmGray || header.Mode == pmDuotone || header.Mode == pmIndexed;
    if (oneChannel && !alpha) {
      TBitmap bitmap(width, height, pf8bit);
      bitmap.SetPalette(header.Mode == pmIndexed ? IndexedPalette(colorData) : GrayPalette(256));
      for (int y = 0; y < height; ++y) {
        uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x) row[x] = sample(0, x, y);
      }
      FBitmap = std::move(bitmap);
      return;
    }
    TBitmap bitmap(width, height, alpha ? pf32bit : pf24bit);
    const size_t step = alpha ? 4 : 3;
    for (int y = 0; y < height; ++y) {
      uint8_t* row = bitmap.ScanLine(y);
      for (int x = 0; x < width; ++x) {
        uint8_t* out = row + static_cast<size_t>(x) * step;
        if (oneChannel) {
          out[0] = out[1] = out[2] = sample(0, x, y);
        } else if (header.Mode == pmCMYK) {
          // Stored inverted: 255 is no ink.
          const unsigned k = sample(3, x, y);
          out[2] = static_cast<uint8_t>(sample(0, x, y) * k / 255);
          out[1] = static_cast<uint8_t>(sample(1, x, y) * k / 255);
          out[0] = static_cast<uint8_t>(sample(2, x, y) * k / 255);
        } else {
          out[2] = sample(0, x, y);
          out[1] = sample(1, x, y);
          out[0] = sample(2, x, y);
        }
        if (alpha) out[3] = sample(oneChannel ? 1 : header.Mode == pmCMYK ? 4 : 3, x, y);
      }
    }
    FBitmap = std::move(bitmap);
  }

  // The colour table of indexed mode: 256 reds, then 256 greens, then 256 blues.
  static TPalette IndexedPalette(TByteCursor& colorData) {
    if (colorData.Size() < 768) throw EInvalidGraphic("Invalid Photoshop image: the colour table is missing");
    const auto table = colorData.Bytes(768);
    TPalette palette(256);
    for (size_t i = 0; i < 256; ++i) palette[i] = TPaletteEntry{table[i], table[256 + i], table[512 + i], 0};
    return palette;
  }
};

std::unique_ptr<TGraphic> Create() { return std::make_unique<TPSDGraphic>(); }

}  // namespace

extern const TReaderDescriptor kPSDReader;
const TReaderDescriptor kPSDReader{"TPSDGraphic", "Photoshop images", {"psd", "pdd"}, &Create};

}  // namespace plorvane
