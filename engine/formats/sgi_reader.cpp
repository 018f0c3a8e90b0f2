// SGI images (sgi, rgba, rgb, bw): verbatim or run-length encoded channel planes of 1 or 2 bytes
// per sample, rows stored bottom-up. One channel becomes 8-bit gray, two gray with alpha (32
// bits), three 24 bits and four 32 bits with alpha.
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

// Compared with the first two bytes, read big-endian.
constexpr uint16_t kSgiMagic = 474;
// Pixel data or the run-length tables start at this offset, whatever the header's remaining bytes
// hold.
constexpr size_t kHeaderSize = 512;

struct TSgiHeader {
  uint8_t Storage = 0;  // 0 verbatim, 1 run-length encoded
  uint8_t BytesPerChannel = 1;
  uint16_t Width = 0;
  uint16_t Height = 0;
  uint16_t Channels = 0;
};

TSgiHeader ReadHeader(TByteCursor& cursor) {
  if (cursor.Size() < 2 || cursor.U16BE() != kSgiMagic) {
    throw EInvalidGraphic("Invalid SGI image: the file does not start with the SGI marker");
  }
  TSgiHeader header;
  header.Storage = cursor.U8();
  header.BytesPerChannel = cursor.U8();
  // Dimension 1 forces a single row, and dimensions 1 and 2 force one channel, overriding the
  // stored values.
  const uint16_t dimension = cursor.U16BE();
  header.Width = cursor.U16BE();
  header.Height = cursor.U16BE();
  header.Channels = cursor.U16BE();
  // The twelve bytes read so far plus these 92 put the colour map type at offset 104.
  cursor.Skip(4 + 4 + 4 + 80);  // smallest and largest value, unused, name
  const uint32_t colorMap = cursor.U32BE();
  cursor.Seek(kHeaderSize);
  if (header.Storage > 1) throw EInvalidGraphic("Unsupported SGI storage format {}", header.Storage);
  if (header.BytesPerChannel != 1 && header.BytesPerChannel != 2) {
    throw EInvalidGraphic("Unsupported SGI image: {} bytes per channel", header.BytesPerChannel);
  }
  if (dimension < 1 || dimension > 3) throw EInvalidGraphic("Invalid SGI image dimension {}", dimension);
  if (dimension == 1) header.Height = 1;
  if (dimension < 3) header.Channels = 1;
  if (header.Channels < 1 || header.Channels > 4) {
    throw EInvalidGraphic("Unsupported SGI image: {} channels", header.Channels);
  }
  if (colorMap != 0) throw EInvalidGraphic("Unsupported SGI colour map type {}", colorMap);
  return header;
}

// One row of one channel, decoded from run-length packets of 8 or 16-bit units into 8-bit samples.
void DecodeRow(TByteCursor row, const TSgiHeader& header, uint8_t* target) {
  const bool wide = header.BytesPerChannel == 2;
  // 16-bit units keep only their most significant byte.
  auto unit = [&]() -> uint8_t { return wide ? static_cast<uint8_t>(row.U16BE() >> 8) : row.U8(); };
  size_t done = 0;
  while (done < header.Width) {
    // Only the low byte's bits matter: 0x85 means 5 literal units, 0x05 one unit repeated 5 times,
    // and a count of 0 ends the row.
    const unsigned packet = wide ? row.U16BE() : row.U8();
    const size_t count = packet & 0x7F;
    if (count == 0) break;
    if (count > header.Width - done) throw EInvalidGraphic("Invalid SGI image: a run runs past the end of its row");
    if (packet & 0x80) {
      for (size_t i = 0; i < count; ++i) target[done + i] = unit();
    } else {
      std::fill_n(target + done, count, unit());
    }
    done += count;
  }
  // A row ended early by a zero packet is rejected here.
  if (done < header.Width) throw EInvalidGraphic("Invalid SGI image: a row ends before all its pixels are given");
}

class TSGIGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    const TSgiHeader header = ReadHeader(cursor);
    CheckImageSize(header.Width, header.Height);
    // Channel planes of 8-bit samples, each `Height` rows from the bottom row up.
    const size_t planeSize = size_t{header.Width} * header.Height;
    // Rows of all channels, channel by channel: table entry r = channel * Height + y, which
    // matches planes + r * Width.
    const size_t rows = size_t{header.Height} * header.Channels;
    std::vector<uint8_t> planes;
    if (header.Storage == 0) {
      // Verbatim samples keep their first byte, the most significant one of a big-endian 16-bit
      // sample.
      const auto bytes = cursor.Bytes(CheckedMul(CheckedMul(planeSize, header.Channels), header.BytesPerChannel));
      planes.resize(planeSize * header.Channels);
      for (size_t i = 0; i < planes.size(); ++i) planes[i] = bytes[i * header.BytesPerChannel];
    } else {
      planes = DecodeRunLength(cursor, header, rows);
    }
    Store(header, planes);
  }

 private:
  static std::vector<uint8_t> DecodeRunLength(TByteCursor& cursor, const TSgiHeader& header, size_t rows) {
    // The offset and length tables: one entry per row of every channel.
    const auto starts = cursor.Bytes(CheckedMul(rows, 4));
    const auto lengths = cursor.Bytes(CheckedMul(rows, 4));
    // A packet of two units gives at most 127 samples.
    const size_t planeSize = size_t{header.Width} * header.Height;
    // Rejects sizes the whole file cannot plausibly hold before allocating planes: 1000 x 1000 x 3
    // samples need more than 3000000 / 127 = 23622 bytes.
    if (CheckedMul(planeSize, header.Channels) / 127 > cursor.Size()) {
      throw EInvalidGraphic("Invalid SGI image: {} bytes cannot hold {} x {} encoded pixels", cursor.Size(),
                            header.Width, header.Height);
    }
    std::vector<uint8_t> planes(planeSize * header.Channels);
    for (size_t r = 0; r < rows; ++r) {
      const auto at = [](std::span<const uint8_t> table, size_t i) {
        return (uint32_t{table[i * 4]} << 24) | (uint32_t{table[i * 4 + 1]} << 16) | (uint32_t{table[i * 4 + 2]} << 8) |
               table[i * 4 + 3];
      };
      // Start offsets count from the start of the file, and start + length must lie within it.
      const uint32_t start = at(starts, r);
      const uint32_t length = at(lengths, r);
      if (CheckedAdd(start, length) > cursor.Size()) {
        throw EInvalidGraphic("Invalid SGI image: row {} (offset {}, {} bytes) lies outside the file", r, start,
                              length);
      }
      DecodeRow(cursor.Sub(start, length), header, planes.data() + r * header.Width);
    }
    return planes;
  }

  void Store(const TSgiHeader& header, const std::vector<uint8_t>& planes) {
    const int channels = header.Channels;
    // Two channels are gray with alpha and four are RGB with alpha; the last channel is the alpha
    // one.
    const bool alpha = channels == 2 || channels == 4;
    const TPixelFormat format = channels == 1 ? pf8bit : alpha ? pf32bit : pf24bit;
    TBitmap bitmap(header.Width, header.Height, format);
    if (format == pf8bit) bitmap.SetPalette(GrayPalette(256));
    const size_t planeSize = size_t{header.Width} * header.Height;
    const size_t step = format == pf32bit ? 4 : 3;
    for (int y = 0; y < header.Height; ++y) {
      // Planes hold the bottom row first, so bitmap row y reads stored row Height - 1 - y.
      const size_t sourceRow = static_cast<size_t>(header.Height - 1 - y) * header.Width;
      uint8_t* row = bitmap.ScanLine(y);
      for (int x = 0; x < header.Width; ++x) {
        const size_t i = sourceRow + static_cast<size_t>(x);
        if (format == pf8bit) {
          row[x] = planes[i];
          continue;
        }
        uint8_t* out = row + static_cast<size_t>(x) * step;
        const bool gray = channels == 2;
        // Channel 0 goes to byte 2, the red byte of the bitmap's blue-green-red order; gray copies
        // it into all three bytes.
        out[2] = planes[i];
        out[1] = gray ? planes[i] : planes[planeSize + i];
        out[0] = gray ? planes[i] : planes[2 * planeSize + i];
        // Alpha is plane 1 for two channels and plane 3 for four.
        if (alpha) out[3] = planes[(channels - 1) * planeSize + i];
      }
    }
    FBitmap = std::move(bitmap);
  }
};

// Inside the unnamed namespace, so the same function name in other reader files does not clash.
std::unique_ptr<TGraphic> Create() { return std::make_unique<TSGIGraphic>(); }

}  // namespace

// Declaring it extern first gives the const definition below external linkage for reader_list.cpp.
extern const TReaderDescriptor kSGIReader;
const TReaderDescriptor kSGIReader{"TSGIGraphic", "SGI images", {"sgi", "rgba", "rgb", "bw"}, &Create};

}  // namespace plorvane
