// Portable pixel, gray and bit maps (ppm, pgm, pbm): P1 to P6, plain (ASCII) and raw (binary).
// Bit maps become 1-bit, gray maps 8-bit gray, pixel maps 24-bit images; samples with a
// largest value other than 255 are scaled to 8 bits. Of several images in one file the first is read.
#include <fmt/format.h>

#include <cctype>
#include <memory>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

bool IsSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads header and plain-format numbers: whitespace and comments ("#" to the end of the line)
// may stand before each.
class TPnmScanner {
 public:
  explicit TPnmScanner(TByteCursor& cursor) : FCursor(cursor) {}

  void SkipSpaceAndComments() {
    while (!FCursor.AtEnd()) {
      const uint8_t c = FCursor.Peek(1)[0];
      if (c == '#') {
        while (!FCursor.AtEnd() && FCursor.U8() != '\n') {
        }
      } else if (IsSpace(c)) {
        FCursor.Skip(1);
      } else {
        break;
      }
    }
  }

  uint32_t Number(const TMessage& what) {
    SkipSpaceAndComments();
    if (FCursor.AtEnd() || !std::isdigit(FCursor.Peek(1)[0])) {
      throw EInvalidGraphic("Invalid portable map: the {} is missing or not a number", what);
    }
    uint64_t value = 0;
    while (!FCursor.AtEnd() && std::isdigit(FCursor.Peek(1)[0])) {
      value = value * 10 + (FCursor.U8() - '0');
      if (value > 0xFFFFFFFFu) throw EInvalidGraphic("Invalid portable map: the {} is too large", what);
    }
    return static_cast<uint32_t>(value);
  }

  // One digit of a plain bit map, where pixels need not be separated.
  uint8_t Bit() {
    SkipSpaceAndComments();
    const uint8_t c = FCursor.AtEnd() ? 0 : FCursor.U8();
    if (c != '0' && c != '1') throw EInvalidGraphic("Invalid portable bit map: pixel data is missing or damaged");
    return static_cast<uint8_t>(c - '0');
  }

 private:
  TByteCursor& FCursor;
};

class TPPMGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    TPnmScanner scanner(cursor);
    if (data.size() < 2 || cursor.U8() != 'P')
      throw EInvalidGraphic("Invalid portable map: the file does not start with P1 to P6");
    const uint8_t kind = cursor.U8();
    if (kind < '1' || kind > '6') throw EInvalidGraphic("Invalid portable map: the file does not start with P1 to P6");
    FPlain = kind <= '3';
    FKind = (kind - '1') % 3;  // 0 bit map, 1 gray map, 2 pixel map
    const uint32_t width = scanner.Number(TMessage::Format("width"));
    const uint32_t height = scanner.Number(TMessage::Format("height"));
    FMaxValue = FKind == 0 ? 1 : scanner.Number(TMessage::Format("largest sample value"));
    if (FMaxValue == 0 || FMaxValue > 65535) {
      throw EInvalidGraphic("Invalid portable map: largest sample value {} is not between 1 and 65535", FMaxValue);
    }
    CheckImageSize(width, height);
    if (!FPlain) {
      // Exactly one whitespace character separates the header from raw data.
      if (cursor.AtEnd() || !IsSpace(cursor.U8())) throw EInvalidGraphic("Invalid portable map: damaged header");
    }
    CheckDataSize(cursor, width, height);
    if (FKind == 0) {
      ReadBits(cursor, scanner, width, height);
    } else {
      ReadSamples(cursor, scanner, width, height);
    }
  }

 private:
  int Channels() const { return FKind == 2 ? 3 : 1; }

  // Raw data must be there in full; plain data takes at least one character for each sample.
  void CheckDataSize(const TByteCursor& cursor, uint32_t width, uint32_t height) const {
    size_t needed = 0;
    if (FKind == 0 && !FPlain) {
      needed = CheckedMul((width + 7) / 8, height);
    } else {
      const size_t bytesPerSample = (!FPlain && FMaxValue > 255) ? 2 : 1;
      needed = CheckedMul(CheckedMul(CheckedMul(width, height), Channels()), bytesPerSample);
    }
    if (needed > cursor.Remaining()) {
      throw EInvalidGraphic("Invalid portable map: {} x {} pixels need {} bytes of data, the file has {}", width,
                            height, needed, cursor.Remaining());
    }
  }

  void ReadBits(TByteCursor& cursor, TPnmScanner& scanner, uint32_t width, uint32_t height) {
    // In a bit map 1 is black; the bitmap's palette has black at index 0.
    TBitmap bitmap(static_cast<int>(width), static_cast<int>(height), pf1bit);
    bitmap.SetPalette(MonochromePalette());
    const size_t rowBytes = (width + 7) / 8;
    for (uint32_t y = 0; y < height; ++y) {
      uint8_t* row = bitmap.ScanLine(static_cast<int>(y));
      if (FPlain) {
        for (uint32_t x = 0; x < width; ++x) {
          if (scanner.Bit() == 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
      } else {
        const auto source = cursor.Bytes(rowBytes);
        for (size_t i = 0; i < rowBytes; ++i) row[i] = static_cast<uint8_t>(~source[i]);
        if (width % 8 != 0) row[rowBytes - 1] &= static_cast<uint8_t>(0xFF00 >> (width % 8));
      }
    }
    FBitmap = std::move(bitmap);
  }

  uint8_t Sample(TByteCursor& cursor, TPnmScanner& scanner) {
    uint32_t value = 0;
    if (FPlain) {
      value = scanner.Number(TMessage::Format("sample"));
    } else {
      value = FMaxValue > 255 ? cursor.U16BE() : cursor.U8();
    }
    if (value > FMaxValue) value = FMaxValue;
    return static_cast<uint8_t>((value * 255 + FMaxValue / 2) / FMaxValue);
  }

  void ReadSamples(TByteCursor& cursor, TPnmScanner& scanner, uint32_t width, uint32_t height) {
    const bool gray = FKind == 1;
    TBitmap bitmap(static_cast<int>(width), static_cast<int>(height), gray ? pf8bit : pf24bit);
    if (gray) bitmap.SetPalette(GrayPalette(256));
    for (uint32_t y = 0; y < height; ++y) {
      uint8_t* row = bitmap.ScanLine(static_cast<int>(y));
      for (uint32_t x = 0; x < width; ++x) {
        if (gray) {
          row[x] = Sample(cursor, scanner);
        } else {
          uint8_t* pixel = row + static_cast<size_t>(x) * 3;
          pixel[2] = Sample(cursor, scanner);
          pixel[1] = Sample(cursor, scanner);
          pixel[0] = Sample(cursor, scanner);
        }
      }
    }
    FBitmap = std::move(bitmap);
  }

  bool FPlain = false;
  int FKind = 0;
  uint32_t FMaxValue = 1;
};

std::unique_ptr<TGraphic> Create() { return std::make_unique<TPPMGraphic>(); }

}  // namespace

extern const TReaderDescriptor kPPMReader;
const TReaderDescriptor kPPMReader{
    "TPPMGraphic", "Portable pixel, gray and bit map images", {"ppm", "pgm", "pbm"}, &Create};

}  // namespace plorvane
