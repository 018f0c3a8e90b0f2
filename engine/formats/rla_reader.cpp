// Alias/Wavefront run-length encoded pictures (.rla, .rpf): a 740-byte big-endian header with the
// display and active windows (the picture is the active window), a table with the file offset
// of every scan line (bottom line first), and per scan line each channel run-length encoded on
// its own: colour channels, then matte channels, then auxiliary channels. Channels deeper than
// 8 bits store their bytes in planes, most significant plane first.
#include <fmt/format.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

// The scan-line offset table starts right after these 740 bytes, where LoadFromBytes seeks once
// the header is read.
constexpr size_t kHeaderSize = 740;
constexpr uint16_t kRevisionRla = 0xFFFE;
constexpr uint16_t kRevisionRpf = 0xFFFD;
// Left, right, bottom and top of the active window, four signed big-endian 16-bit values.
constexpr size_t kActiveWindowOffset = 8;
constexpr size_t kChannelCountOffset = 18;
constexpr size_t kChannelBitsOffset = 658;
// A packet codes at most 128 bytes in two bytes.
constexpr size_t kMaxPacketBytes = 128;

struct TRlaHeader {
  int Width = 0;
  int Height = 0;
  int ColorChannels = 0;
  int MatteChannels = 0;
  int AuxChannels = 0;
  int ColorBits = 0;
  int MatteBits = 0;
  int AuxBits = 0;
};

// Samples of 9 to 16 bits take two bytes, which DecodeRuns leaves as two planes of `width` bytes
// each.
int BytesPerSample(int bits) { return bits <= 8 ? 1 : 2; }

void CheckChannelBits(int bits, std::string_view what) {
  if (bits < 1 || bits > 16) {
    throw EInvalidGraphic("Alias/Wavefront image with {} bits per {} channel is not supported", bits, what);
  }
}

TRlaHeader ReadHeader(TByteCursor& cursor) {
  cursor.Require(kHeaderSize);
  TRlaHeader header;
  cursor.Seek(kActiveWindowOffset);
  const int64_t left = cursor.I16BE();
  const int64_t right = cursor.I16BE();
  const int64_t bottom = cursor.I16BE();
  const int64_t top = cursor.I16BE();
  cursor.Seek(kChannelCountOffset);
  const int16_t storageType = cursor.I16BE();
  header.ColorChannels = cursor.I16BE();
  header.MatteChannels = cursor.I16BE();
  header.AuxChannels = cursor.I16BE();
  const uint16_t revision = cursor.U16BE();
  if (revision != kRevisionRla && revision != kRevisionRpf) {
    throw EInvalidGraphic("Not an Alias/Wavefront image: unknown revision 0x{:04X}", revision);
  }
  cursor.Seek(kChannelBitsOffset);
  header.ColorBits = cursor.I16BE();
  cursor.Skip(2);  // matte type
  header.MatteBits = cursor.I16BE();
  cursor.Skip(2);  // auxiliary type
  header.AuxBits = cursor.I16BE();

  if (storageType != 0) throw EInvalidGraphic("Alias/Wavefront images with floating-point channels are not supported");
  if (header.ColorChannels != 1 && header.ColorChannels != 3) {
    throw EInvalidGraphic("Alias/Wavefront image with {} colour channels is not supported", header.ColorChannels);
  }
  if (header.MatteChannels < 0 || header.MatteChannels > 1 || header.AuxChannels < 0 || header.AuxChannels > 8) {
    throw EInvalidGraphic("Alias/Wavefront image has an unusable number of matte or auxiliary channels");
  }
  // Matte and auxiliary bit depths are checked only when such channels exist, so an unused field
  // may hold anything.
  CheckChannelBits(header.ColorBits, "colour");
  if (header.MatteChannels > 0) CheckChannelBits(header.MatteBits, "matte");
  if (header.AuxChannels > 0) CheckChannelBits(header.AuxBits, "auxiliary");
  // The sums run in 64 bits, so a window from -32768 to 32767 gives 65536 without overflow;
  // CheckImageSize sees the size before it is narrowed to int.
  CheckImageSize(right - left + 1, top - bottom + 1);
  header.Width = static_cast<int>(right - left + 1);
  header.Height = static_cast<int>(top - bottom + 1);
  return header;
}

// Decodes one channel's packets into exactly `count` bytes: a count byte n >= 0 repeats the next
// byte n + 1 times, n < 0 is followed by -n literal bytes.
void DecodeRuns(TByteCursor& packets, uint8_t* out, size_t count, int line) {
  size_t done = 0;
  while (done < count) {
    const int8_t n = static_cast<int8_t>(packets.U8());
    // A count byte of 3 gives a run of 4 copies, -3 gives 3 literal bytes, and -128 gives 128.
    const size_t length = n >= 0 ? static_cast<size_t>(n) + 1 : static_cast<size_t>(-n);
    // Cannot underflow because done < count; a packet longer than the rest of the line throws
    // instead of writing past `out`.
    if (length > count - done) {
      throw EInvalidGraphic("Alias/Wavefront image is damaged: a run overruns scan line {}", line);
    }
    if (n >= 0) {
      std::fill_n(out + done, length, packets.U8());
    } else {
      const std::span<const uint8_t> literal = packets.Bytes(length);
      std::copy(literal.begin(), literal.end(), out + done);
    }
    done += length;
  }
}

// A channel sample of `bits` bits scaled to 0..255.
uint8_t SampleToByte(const uint8_t* planes, size_t width, int x, int bits) {
  if (bits == 8) return planes[x];
  const uint32_t maximum = (1u << bits) - 1;
  // Wide samples join the high plane byte at x with the low plane byte at width + x; values above
  // `maximum` are clamped.
  uint32_t value = bits < 8 ? planes[x] : (uint32_t{planes[x]} << 8) | planes[width + static_cast<size_t>(x)];
  value = std::min(value, maximum);
  // Rounds to the nearest byte: 4-bit 7 gives (1785 + 7) / 15 = 119, and 12-bit 4095 gives 255.
  return static_cast<uint8_t>((value * 255 + maximum / 2) / maximum);
}

// Decodes the header, checks that the data can hold every scan line, reads the offset table, then
// decodes each line's channels into a 24 or 32-bit bitmap.
class TRLAGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    const TRlaHeader header = ReadHeader(cursor);
    const size_t width = static_cast<size_t>(header.Width);
    const size_t height = static_cast<size_t>(header.Height);
    const int channels = header.ColorChannels + header.MatteChannels + header.AuxChannels;

    // Every scan line needs its offset and, per channel, a length and a packet per 128 bytes.
    size_t lineMinimum = 4;
    // For 640 pixels of three 8-bit channels: 5 packets per channel, so at least 4 + 3 * (2 + 10)
    // = 40 bytes per line, checked against the data before anything sized by `height` is
    // allocated.
    for (int c = 0; c < channels; ++c) {
      const size_t planeBytes = CheckedMul(width, static_cast<size_t>(BytesPerSample(ChannelBits(header, c))));
      lineMinimum = CheckedAdd(lineMinimum, 2 + 2 * ((planeBytes + kMaxPacketBytes - 1) / kMaxPacketBytes));
    }
    cursor.Seek(kHeaderSize);
    if (CheckedMul(lineMinimum, height) > cursor.Remaining()) {
      throw EInvalidGraphic("Alias/Wavefront image is cut short: {} scan lines of {} pixels cannot fit in {} bytes",
                            height, width, cursor.Remaining());
    }
    // Offsets are positions in the whole file, read in file order, so index 0 belongs to the
    // bottom line.
    std::vector<uint32_t> lineOffsets(height);
    for (uint32_t& offset : lineOffsets) offset = cursor.U32BE();

    const bool alpha = header.MatteChannels > 0;
    // Only a matte channel gives alpha; auxiliary channels never reach the bitmap.
    TBitmap bitmap(header.Width, header.Height, alpha ? pf32bit : pf24bit);
    const int pixelBytes = alpha ? 4 : 3;
    // One buffer for both planes of the widest sample, reused by every channel of every line;
    // 8-bit channels fill only its first `width` bytes.
    std::vector<uint8_t> planes(CheckedMul(width, 2));
    for (size_t line = 0; line < height; ++line) {
      TByteCursor scan(data);
      scan.Seek(lineOffsets[line]);
      uint8_t* row = bitmap.ScanLine(static_cast<int>(height - 1 - line));
      for (int c = 0; c < channels; ++c) {
        const int bits = ChannelBits(header, c);
        // Each channel starts with a 16-bit big-endian byte count; the sub-cursor limits decoding
        // to those bytes and Skip moves on to the next channel's count.
        const size_t packetBytes = scan.U16BE();
        TByteCursor packets = scan.Sub(scan.Position(), packetBytes);
        scan.Skip(packetBytes);
        DecodeRuns(packets, planes.data(), width * static_cast<size_t>(BytesPerSample(bits)), static_cast<int>(line));
        // Auxiliary channels are still decoded, so a damaged run in them rejects the file, but
        // their samples are dropped.
        if (c >= header.ColorChannels + header.MatteChannels) continue;
        for (int x = 0; x < header.Width; ++x) {
          const uint8_t value = SampleToByte(planes.data(), width, x, bits);
          uint8_t* pixel = row + static_cast<size_t>(x) * pixelBytes;
          if (c >= header.ColorChannels) {
            pixel[3] = value;
          } else if (header.ColorChannels == 1) {
            pixel[0] = pixel[1] = pixel[2] = value;
          } else {
            // The bitmap stores blue, green, red, so channel 0 goes to byte 2 and channel 2 to
            // byte 0.
            pixel[2 - c] = value;
          }
        }
      }
    }
    // The bitmap is built locally, so a throw anywhere above leaves FBitmap as it was.
    FBitmap = std::move(bitmap);
  }

 private:
  // With 3 colour channels and 1 matte channel, index 3 is matte and 4 onward auxiliary.
  static int ChannelBits(const TRlaHeader& header, int channel) {
    if (channel < header.ColorChannels) return header.ColorBits;
    if (channel < header.ColorChannels + header.MatteChannels) return header.MatteBits;
    return header.AuxBits;
  }
};

std::unique_ptr<TGraphic> CreateRLAGraphic() { return std::make_unique<TRLAGraphic>(); }

}  // namespace

// The extern makes this const definition visible to reader_list.cpp; the filter lists its masks
// sorted, as *.rla; *.rpf.
extern const TReaderDescriptor kRLAReader{"TRLAGraphic", "Alias/Wavefront images", {"rpf", "rla"}, &CreateRLAGraphic};

}  // namespace plorvane
