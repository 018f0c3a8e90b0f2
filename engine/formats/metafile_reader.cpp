// Windows metafiles (.wmf) and enhanced metafiles (.emf). Our own walk checks the header and that
// every record lies inside the file and gives the size (the frame at 96 pixels per inch); only
// then is the metafile turned into SVG and drawn like any other drawing, at every size.
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/metafile_to_svg.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"
#include "engine/vector_source.h"

namespace plorvane {

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableHeaderSize = 22;
constexpr size_t kPlaceableChecksumWords = 10;
constexpr size_t kMetaHeaderSize = 18;
constexpr uint16_t kMetaEof = 0x0000;
constexpr uint16_t kMetaSetWindowExt = 0x020C;
constexpr uint32_t kEmrHeader = 1;
constexpr uint32_t kEmrEof = 14;
constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr size_t kEmfHeaderMinimum = 88;
constexpr size_t kEmfHeaderWithPixelFormat = 100;
constexpr size_t kEmrEofMinimum = 20;
// Metafile sizes are reported at the screen's 96 pixels per inch; 2540 hundredths of a
// millimetre make an inch.
constexpr int64_t kPixelsPerInch = 96;
constexpr int64_t kHundredthMMPerInch = 2540;

// value * numerator / denominator rounded to the nearest integer (halves away from zero).
int64_t MulDivRound(int64_t value, int64_t numerator, int64_t denominator) {
  const int64_t product = value * numerator;
  const int64_t half = denominator / 2;
  return product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
}

void CheckReportedSize(int64_t width, int64_t height, std::string_view kind) {
  if (width <= 0 || height <= 0) throw EInvalidGraphic("{} has an empty picture frame", kind);
  const TImageLimits limits = GetImageLimits();
  if (width > limits.MaxSide || height > limits.MaxSide) {
    throw EInvalidGraphic("{} is too large: {} x {} pixels", kind, width, height);
  }
}

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A part of `count` items of `itemBytes` bytes at `offset` in a record of `recordSize` bytes,
// whose fixed fields end at `fixedEnd`, lies inside the record. An empty part at offset 0 is none.
bool PartInsideRecord(uint64_t offset, uint64_t count, uint64_t itemBytes, uint64_t fixedEnd, uint64_t recordSize) {
  if (offset == 0 && count == 0) return true;
  return offset >= fixedEnd && offset <= recordSize && count * itemBytes <= recordSize - offset;
}

// The description text and the pixel format record of the header lie inside the header record.
void CheckEnhancedHeaderParts(TByteCursor header) {
  header.Seek(60);
  const uint32_t descriptionChars = header.U32LE();
  const uint32_t descriptionAt = header.U32LE();
  if (!PartInsideRecord(descriptionAt, descriptionChars, 2, kEmfHeaderMinimum, header.Size())) {
    throw EInvalidGraphic(
        "Enhanced metafile is damaged: its description ({} characters at offset {}) lies outside "
        "its header record of {} bytes",
        descriptionChars, descriptionAt, header.Size());
  }
  if (header.Size() >= kEmfHeaderWithPixelFormat) {
    header.Seek(kEmfHeaderMinimum);
    const uint32_t pixelFormatBytes = header.U32LE();
    const uint32_t pixelFormatAt = header.U32LE();
    if (!PartInsideRecord(pixelFormatAt, pixelFormatBytes, 1, kEmfHeaderWithPixelFormat, header.Size())) {
      throw EInvalidGraphic(
          "Enhanced metafile is damaged: its pixel format ({} bytes at offset {}) lies outside "
          "its header record of {} bytes",
          pixelFormatBytes, pixelFormatAt, header.Size());
    }
  }
}

// The palette of the end record lies inside the record, before its closing size field.
void CheckEnhancedEndRecord(TByteCursor record, size_t position) {
  if (record.Size() < kEmrEofMinimum) {
    throw EInvalidGraphic("Enhanced metafile is damaged: the end record at offset {} has a wrong size", position);
  }
  record.Seek(8);
  const uint32_t paletteEntries = record.U32LE();
  const uint32_t paletteAt = record.U32LE();
  if (paletteEntries != 0 && !PartInsideRecord(paletteAt, paletteEntries, 4, 16, record.Size() - 4)) {
    throw EInvalidGraphic(
        "Enhanced metafile is damaged: its palette ({} entries at offset {}) lies outside its end record",
        paletteEntries, paletteAt);
  }
}

class TMetafile : public TVectorGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    if (data.size() >= 4 && TByteCursor(data).U32LE() == kEmrHeader) {
      LoadEnhanced(data);
    } else {
      LoadWindows(data);
    }
  }

 private:
  void LoadWindows(std::span<const uint8_t> data) {
    TByteCursor cursor(data);
    int64_t width = 0;
    int64_t height = 0;
    const bool placeable = data.size() >= 4 && cursor.U32LE() == kPlaceableKey;
    if (placeable) {
      cursor.Seek(0);
      cursor.Require(kPlaceableHeaderSize);
      uint16_t checksum = 0;
      for (size_t i = 0; i < kPlaceableChecksumWords; ++i) checksum ^= cursor.U16LE();
      if (checksum != cursor.U16LE()) {
        throw EInvalidGraphic("Windows metafile is damaged: the checksum of its placeable header is wrong");
      }
      cursor.Seek(6);
      const int64_t left = cursor.I16LE();
      const int64_t top = cursor.I16LE();
      const int64_t right = cursor.I16LE();
      const int64_t bottom = cursor.I16LE();
      const int64_t unitsPerInch = cursor.U16LE();
      if (unitsPerInch == 0) throw EInvalidGraphic("Windows metafile gives 0 units per inch");
      width = MulDivRound(std::abs(right - left), kPixelsPerInch, unitsPerInch);
      height = MulDivRound(std::abs(bottom - top), kPixelsPerInch, unitsPerInch);
      cursor.Seek(kPlaceableHeaderSize);
    } else {
      cursor.Seek(0);
    }

    const size_t headerAt = cursor.Position();
    cursor.Require(kMetaHeaderSize);
    const uint16_t type = cursor.U16LE();
    const uint16_t headerWords = cursor.U16LE();
    const uint16_t version = cursor.U16LE();
    if ((type != 1 && type != 2) || headerWords != kMetaHeaderSize / 2 || (version != 0x0100 && version != 0x0300)) {
      throw EInvalidGraphic("Not a Windows metafile: the metafile header is missing");
    }

    // Walk the records: every one must lie inside the file. The last window extent set gives the
    // size of a metafile without placeable header.
    cursor.Seek(headerAt + kMetaHeaderSize);
    bool haveExtent = false;
    while (!cursor.AtEnd()) {
      const size_t recordAt = cursor.Position();
      const uint32_t words = cursor.U32LE();
      const uint16_t function = cursor.U16LE();
      if (function == kMetaEof) break;
      if (words < 3 || words > cursor.Size() / 2) {
        throw EInvalidGraphic("Windows metafile is damaged: the record at offset {} has a wrong size", recordAt);
      }
      TByteCursor record = cursor.Sub(recordAt, size_t{words} * 2);
      if (function == kMetaSetWindowExt && words >= 5 && !placeable) {
        record.Seek(6);
        height = std::abs(int64_t{record.I16LE()});
        width = std::abs(int64_t{record.I16LE()});
        haveExtent = true;
      }
      cursor.Seek(recordAt + size_t{words} * 2);
    }
    if (!placeable && !haveExtent) {
      throw EInvalidGraphic("Windows metafile has neither a placeable header nor a window extent: its size is unknown");
    }
    CheckReportedSize(width, height, "Windows metafile");
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The library is loaded before any drawing process starts.
    LoadWindowsMetafileLibrary();
    LoadDrawing(
        "Windows metafile", [&] { return CheckedSvgText(Bytes(WindowsMetafileToSvg(data, w, h)), "Windows metafile"); },
        w, h);
  }

  void LoadEnhanced(std::span<const uint8_t> data) {
    TByteCursor cursor(data);
    cursor.Require(kEmfHeaderMinimum);
    cursor.Skip(4);
    const uint32_t headerSize = cursor.U32LE();
    const int64_t boundsLeft = cursor.I32LE();
    const int64_t boundsTop = cursor.I32LE();
    const int64_t boundsRight = cursor.I32LE();
    const int64_t boundsBottom = cursor.I32LE();
    const int64_t frameLeft = cursor.I32LE();
    const int64_t frameTop = cursor.I32LE();
    const int64_t frameRight = cursor.I32LE();
    const int64_t frameBottom = cursor.I32LE();
    if (cursor.U32LE() != kEmfSignature || headerSize < kEmfHeaderMinimum) {
      throw EInvalidGraphic("Not an enhanced metafile: the header record is missing");
    }
    cursor.Skip(4);  // version
    const uint32_t totalBytes = cursor.U32LE();
    if (totalBytes > data.size()) {
      throw EInvalidGraphic("Enhanced metafile is cut short: its header gives {} bytes, the file has {}", totalBytes,
                            data.size());
    }

    // Walk the records up to the end record: every one must lie inside the file, and so must the
    // parts of the header and end records that the drawing library reads through their offsets.
    size_t position = 0;
    for (;;) {
      TByteCursor record = cursor.Sub(position, std::min<size_t>(8, data.size() - position));
      const uint32_t type = record.U32LE();
      const uint32_t size = record.U32LE();
      if (size < 8 || size % 4 != 0 || size > data.size() - position) {
        throw EInvalidGraphic("Enhanced metafile is damaged: the record at offset {} has a wrong size", position);
      }
      if (position == 0) CheckEnhancedHeaderParts(cursor.Sub(0, size));
      if (type == kEmrEof) {
        CheckEnhancedEndRecord(cursor.Sub(position, size), position);
        break;
      }
      position += size;
    }

    if (frameRight < frameLeft || frameBottom < frameTop) {
      throw EInvalidGraphic("Enhanced metafile has a negative picture frame ({}, {}) - ({}, {})", frameLeft, frameTop,
                            frameRight, frameBottom);
    }
    // The frame is in hundredths of a millimetre; without one the bounds give device pixels.
    int64_t width = MulDivRound(frameRight - frameLeft, kPixelsPerInch, kHundredthMMPerInch);
    int64_t height = MulDivRound(frameBottom - frameTop, kPixelsPerInch, kHundredthMMPerInch);
    if (width <= 0 || height <= 0) {
      width = boundsRight - boundsLeft + 1;
      height = boundsBottom - boundsTop + 1;
    }
    CheckReportedSize(width, height, "Enhanced metafile");
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    LoadEnhancedMetafileLibrary();
    LoadDrawing(
        "Enhanced metafile",
        [&] { return CheckedSvgText(Bytes(EnhancedMetafileToSvg(data, w, h)), "Enhanced metafile"); }, w, h);
  }
};

std::unique_ptr<TGraphic> CreateMetafile() { return std::make_unique<TMetafile>(); }

}  // namespace

extern const TReaderDescriptor kMetafileReader{
    "TMetafile", "Windows metafiles and enhanced metafiles", {"wmf", "emf"}, &CreateMetafile};

}  // namespace plorvane
