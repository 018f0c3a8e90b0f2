// Windows icons (.ico): a directory of images, each either a classic bitmap (colour bits followed by
// a one-bit AND mask, the header's height counting both) or a complete PNG file. The icon graphic
// keeps one image, chosen as a true-colour display with 32 x 32 standard icons would choose it.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/dib_decoding.h"
#include "engine/formats/png_reader.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

constexpr size_t kDirectoryEntrySize = 16;
constexpr int kStandardIconSize = 32;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct TIconEntry {
  int Index = 0;
  std::span<const uint8_t> Data;
  bool Png = false;
  int64_t Width = 0;
  int64_t Height = 0;
  int Depth = 0;
};

bool StartsWithPngSignature(std::span<const uint8_t> data) {
  return data.size() >= sizeof(kPngSignature) &&
         std::equal(std::begin(kPngSignature), std::end(kPngSignature), data.begin());
}

// Bits per pixel of a PNG entry, from its IHDR chunk (which follows the signature directly).
int PngDepth(int bitDepth, int colorType) {
  switch (colorType) {
    case 0:  // gray
    case 3:  // palette
      return bitDepth;
    case 2:  // true colour
      return 24;
    default:  // with alpha
      return 32;
  }
}

// The entry's size and depth from its own header; a size outside the image limits fails here,
// before entries are compared by their areas.
TIconEntry ReadEntryInfo(int index, std::span<const uint8_t> data) {
  TIconEntry entry;
  entry.Index = index;
  entry.Data = data;
  TByteCursor cursor(data);
  if (StartsWithPngSignature(data)) {
    entry.Png = true;
    cursor.Seek(16);
    entry.Width = cursor.U32BE();
    entry.Height = cursor.U32BE();
    const uint8_t bitDepth = cursor.U8();
    entry.Depth = PngDepth(bitDepth, cursor.U8());
  } else {
    const TDibHeader header = ReadDibHeader(cursor);
    entry.Width = header.Width;
    entry.Height = header.Height / 2;
    entry.Depth = header.BitCount;
  }
  try {
    CheckImageSize(entry.Width, entry.Height);
  } catch (const EInvalidGraphic& error) {
    throw EInvalidGraphic("Icon image {}: {}", index, error.Message());
  }
  return entry;
}

std::vector<TIconEntry> ReadDirectory(std::span<const uint8_t> data) {
  TByteCursor cursor(data);
  if (data.size() < 6) throw EInvalidGraphic("Not a Windows icon file: the file is too short");
  const uint16_t reserved = cursor.U16LE();
  const uint16_t type = cursor.U16LE();
  const uint16_t count = cursor.U16LE();
  if (reserved != 0 || (type != 1 && type != 2)) throw EInvalidGraphic("Not a Windows icon file: the header is wrong");
  if (count == 0) throw EInvalidGraphic("The icon file holds no images");
  if (cursor.Remaining() < count * kDirectoryEntrySize) {
    throw EInvalidGraphic("The icon directory of {} entries runs past the end of the file", count);
  }
  std::vector<TIconEntry> entries;
  for (int i = 0; i < count; ++i) {
    cursor.Skip(8);  // width, height, colour count, reserved, planes, bit count: the image's own header wins
    const uint32_t bytes = cursor.U32LE();
    const uint32_t offset = cursor.U32LE();
    if (offset > data.size() || bytes > data.size() - offset) {
      throw EInvalidGraphic(
          "Icon image {} lies past the end of the file: {} bytes at offset {}, but the file has {} bytes", i + 1, bytes,
          offset, data.size());
    }
    entries.push_back(ReadEntryInfo(i + 1, data.subspan(offset, bytes)));
  }
  return entries;
}

int64_t SizeDistance(const TIconEntry& entry) {
  return std::abs(entry.Width - kStandardIconSize) + std::abs(entry.Height - kStandardIconSize);
}

// The image a true-colour display with 32 x 32 standard icons shows (every depth can be shown):
// the one whose size is closest to 32 x 32 (smallest |width - 32| + |height - 32|); among equally
// close ones the highest bit count; then the larger image (shrinking looks better than enlarging);
// then the first in the directory.
const TIconEntry& ChooseEntry(const std::vector<TIconEntry>& entries) {
  const TIconEntry* best = &entries.front();
  for (const TIconEntry& entry : entries) {
    const int64_t distance = SizeDistance(entry);
    const int64_t bestDistance = SizeDistance(*best);
    if (distance != bestDistance) {
      if (distance < bestDistance) best = &entry;
    } else if (entry.Depth != best->Depth) {
      if (entry.Depth > best->Depth) best = &entry;
    } else if (entry.Width * entry.Height > best->Width * best->Height) {
      best = &entry;
    }
  }
  return *best;
}

TBitmap DecodePngEntry(const TIconEntry& entry) {
  TBitmap image = DecodePng(entry.Data);
  if (image.PixelFormat() != pf32bit) {
    image.SetPixelFormat(pf32bit);
    MakeOpaque(image);
  }
  return image;
}

// A classic entry: colour bits, then the AND mask (1 = transparent), both bottom row first. When a
// 32-bit image's alpha bytes are all zero its transparency comes from the mask.
TBitmap DecodeClassicEntry(const TIconEntry& entry) {
  TByteCursor cursor(entry.Data);
  TDibHeader header = ReadDibHeader(cursor);
  if (header.Compression != dcRGB && header.Compression != dcBitFields) {
    throw EInvalidGraphic("Icon image {} uses a compression icons do not allow", entry.Index);
  }
  header.Height /= 2;
  const size_t tableStart = cursor.Position();
  const TPalette palette = ReadDibColorTable(cursor, header);
  cursor.Seek(CheckedAdd(tableStart, DibColorTableBytes(header)));
  TDibImage colors = DecodeDibPixels(cursor, header, palette);

  const int width = colors.Bitmap.Width();
  const int height = colors.Bitmap.Height();
  const size_t maskStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  const bool ownAlpha = colors.Bitmap.PixelFormat() == pf32bit && colors.AlphaUsed;
  const bool hasMask = cursor.Remaining() >= maskStride * static_cast<size_t>(height);
  if (!hasMask && !ownAlpha) {
    throw EInvalidGraphic("Icon image {} is truncated: its transparency mask is missing", entry.Index);
  }

  TBitmap image(width, height, pf32bit);
  for (int fileRow = 0; fileRow < height; ++fileRow) {
    const int y = header.TopDown ? fileRow : height - 1 - fileRow;
    const uint8_t* mask = hasMask ? cursor.Bytes(maskStride).data() : nullptr;
    uint8_t* out = image.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      uint8_t* px = out + x * 4;
      ReadPixelRGB(colors.Bitmap, x, y, px[2], px[1], px[0]);
      if (ownAlpha) {
        px[3] = colors.Bitmap.ScanLine(y)[x * 4 + 3];
      } else {
        const bool transparent = ((mask[x / 8] >> (7 - x % 8)) & 1) != 0;
        px[3] = transparent ? 0 : 255;
      }
    }
  }
  return image;
}

// Transparent pixels become white with alpha 0; every other pixel keeps its colour and alpha.
void WhitenTransparentPixels(TBitmap& image) {
  for (int y = 0; y < image.Height(); ++y) {
    uint8_t* row = image.ScanLine(y);
    for (int x = 0; x < image.Width(); ++x) {
      if (row[x * 4 + 3] == 0) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
  }
}

// Not a bitmap class: it holds the chosen image as 32 bits with alpha.
class TIcon : public TGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    const std::vector<TIconEntry> entries = ReadDirectory(data);
    const TIconEntry& chosen = ChooseEntry(entries);
    FImage = chosen.Png ? DecodePngEntry(chosen) : DecodeClassicEntry(chosen);
    WhitenTransparentPixels(FImage);
  }
  int Width() const override { return FImage.Width(); }
  int Height() const override { return FImage.Height(); }
  // A 32-bit bitmap: opaque pixels with alpha 255, transparent ones white with alpha 0.
  bool AssignTo(TBitmap& bitmap) const override {
    bitmap = FImage;
    return true;
  }

 private:
  TBitmap FImage;
};

std::unique_ptr<TGraphic> CreateIcon() { return std::make_unique<TIcon>(); }

}  // namespace

extern const TReaderDescriptor kIconReader{"TIcon", "Windows icons", {"ico"}, &CreateIcon};

}  // namespace plorvane
