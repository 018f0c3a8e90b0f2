/*
 * Inspects, encodes and decodes the PNG data that an icon entry can hold. IsPngIconData and
 * ReadPngEntryInfo check the signature and parse the IHDR header by hand, and PngLength walks the
 * chunk list to where IEND ends, so an entry can be examined without decoding it. Encoding hands a
 * 32-bit bitmap to EncodePng. Decoding goes through DecodePng and then splits the result into a
 * 32-bit picture and a 1-bit mask taken from the alpha.
 */
#include "engine/png_icon_entry.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/errors.h"
#include "engine/formats/png_reader.h"
#include "engine/png_writer.h"

namespace plorvane {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr int kBestCompression = 9;

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Where the PNG ends: after the IEND chunk, walking the chunk lengths; 0 when none is found.
uint64_t PngLength(std::span<const uint8_t> data) {
  // Chunks start after the 8-byte signature, and each takes 12 bytes besides its data: length,
  // type and CRC, so an empty IEND at position 33 ends at 45. Positions are 64-bit here, so a
  // length near 2^32 cannot wrap and is rejected as running past the data.
  uint64_t position = sizeof kPngSignature;
  while (position + 12 <= data.size()) {
    const uint64_t length = BigEndian32(data.data() + position);
    const bool end = std::memcmp(data.data() + position + 4, "IEND", 4) == 0;
    const uint64_t next = position + 12 + length;
    if (next > data.size()) return 0;
    if (end) return next;
    position = next;
  }
  return 0;
}

}  // namespace

bool IsPngIconData(std::span<const uint8_t> file, int64_t offset) {
  // offset is compared with the size before subtracting, so the unsigned difference cannot wrap
  // for an offset past the end.
  if (offset < 0 || static_cast<uint64_t>(offset) > file.size() ||
      file.size() - static_cast<uint64_t>(offset) < sizeof kPngSignature) {
    return false;
  }
  return std::memcmp(file.data() + offset, kPngSignature, sizeof kPngSignature) == 0;
}

std::optional<TPngEntryInfo> ReadPngEntryInfo(std::span<const uint8_t> data) {
  // Signature, then the IHDR chunk: length 13, type, width, height, depth, colour type.
  if (!IsPngIconData(data, 0) || data.size() < 8 + 8 + 13) return std::nullopt;
  const uint8_t* ihdr = data.data() + 8;
  if (BigEndian32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) return std::nullopt;
  TPngEntryInfo info;
  info.Width = BigEndian32(ihdr + 8);
  info.Height = BigEndian32(ihdr + 12);
  info.BitDepth = ihdr[16];
  info.ColorType = ihdr[17];
  info.DataLength = PngLength(data);
  const bool knownType =
      info.ColorType == 0 || info.ColorType == 2 || info.ColorType == 3 || info.ColorType == 4 || info.ColorType == 6;
  // 0x7FFFFFFF is the largest dimension the PNG format allows; a DataLength of 0 does not cause a
  // rejection.
  if (info.Width == 0 || info.Height == 0 || info.Width > 0x7FFFFFFFu || info.Height > 0x7FFFFFFFu || !knownType) {
    return std::nullopt;
  }
  return info;
}

std::string PngColorTypeName(uint8_t colorType) {
  switch (colorType) {
    case 0:
      return "Gray";
    case 2:
      return "RGB";
    case 3:
      return "Palette";
    case 4:
      return "Gray + alpha";
    case 6:
      return "RGBA";
    default:
      return fmt::format("{}", colorType);
  }
}

int PngBitsPerPixel(uint8_t colorType, uint8_t bitDepth) {
  switch (colorType) {
    case 0:
    case 3:
      return bitDepth;
    case 2:
      return 3 * bitDepth;
    case 4:
      return 2 * bitDepth;
    case 6:
      return 4 * bitDepth;
    default:
      return 0;
  }
}

std::vector<uint8_t> EncodePngIconEntry(const TBitmap& color) {
  if (color.PixelFormat() != pf32bit) throw EEngineError("A PNG icon entry is made from a 32-bit picture");
  return EncodePng(color, kBestCompression);
}

void DecodePngIconEntry(std::span<const uint8_t> data, TBitmap& color, TBitmap& mask) {
  TBitmap decoded = DecodePng(data);
  const bool hasAlpha = decoded.PixelFormat() == pf32bit;
  TBitmap picture(decoded.Width(), decoded.Height(), pf32bit);
  TBitmap bits(decoded.Width(), decoded.Height(), pf1bit);
  bits.SetMonochrome(true);
  for (int y = 0; y < decoded.Height(); ++y) {
    uint8_t* out = picture.ScanLine(y);
    uint8_t* maskRow = bits.ScanLine(y);
    for (int x = 0; x < decoded.Width(); ++x) {
      uint8_t r = 0;
      uint8_t g = 0;
      uint8_t b = 0;
      ReadPixelRGB(decoded, x, y, r, g, b);
      // Without a PNG alpha channel every pixel counts as opaque and no mask bit is set.
      const uint8_t alpha = hasAlpha ? decoded.ScanLine(y)[4 * x + 3] : 255;
      out[4 * x] = b;
      out[4 * x + 1] = g;
      out[4 * x + 2] = r;
      out[4 * x + 3] = alpha;
      // Mask bits are most significant first and mark transparent pixels; x = 10 sets 0x20 in byte
      // 1.
      if (alpha < 128) maskRow[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
    }
  }
  // The outputs are assigned only after DecodePng has succeeded and every row is built, so a
  // thrown error leaves color and mask as they were.
  color = std::move(picture);
  mask = std::move(bits);
}

}  // namespace plorvane
