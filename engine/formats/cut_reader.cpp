// Dr. Halo cut-outs (.cut): a 6-byte header (width, height, reserved) and one run-length coded
// line after the other, each with its byte count. The colours live in a Dr. Halo palette file
// of the same name beside the picture (.pal); without one the indices show as a gray ramp.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "common/strings.h"
#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

constexpr size_t kCutHeaderSize = 6;
constexpr size_t kPaletteHeaderSize = 40;
constexpr size_t kPaletteBlockSize = 512;
constexpr size_t kPaletteEntrySize = 6;
// More than enough for the header and 256 entries; a larger file is not a Dr. Halo palette.
constexpr uintmax_t kMaxPaletteFileSize = 64 * 1024;
// A run packet codes at most 127 pixels in two bytes.
constexpr size_t kMaxRunLength = 127;

// The .pal file beside `cutFile` whose name matches without regard to letter case.
std::optional<std::filesystem::path> FindPaletteFile(const std::string& cutFile) {
  if (cutFile.empty()) return std::nullopt;
  const std::filesystem::path cutPath(cutFile);
  const std::string wanted = ToLowerAscii(cutPath.stem().string() + ".pal");
  std::filesystem::path folder = cutPath.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (ToLowerAscii(it->path().filename().string()) == wanted && it->is_regular_file(error)) return it->path();
  }
  return std::nullopt;
}

uint8_t ScaleComponent(uint16_t value, uint16_t maximum) {
  if (value >= maximum) return 255;
  return static_cast<uint8_t>(uint32_t{value} * 255 / maximum);
}

// A Dr. Halo palette: a 40-byte header ("AH", version, size, type, subtype, board, mode, highest
// index and the maximum red, green and blue values) and 16-bit red-green-blue entries in
// 512-byte blocks; an entry never spans two blocks. Returns nothing for a file that is not a
// Dr. Halo palette.
std::optional<TPalette> ReadHaloPalette(std::span<const uint8_t> data) {
  if (data.size() < 2 || data[0] != 'A' || data[1] != 'H') return std::nullopt;
  TByteCursor cursor(data);
  cursor.Require(kPaletteHeaderSize);
  cursor.Seek(12);
  const uint16_t maxIndex = cursor.U16LE();
  const uint16_t maxRed = cursor.U16LE();
  const uint16_t maxGreen = cursor.U16LE();
  const uint16_t maxBlue = cursor.U16LE();
  if (maxIndex > 255) throw EInvalidGraphic("Dr. Halo palette with {} colours is not supported", maxIndex + 1);
  if (maxRed == 0 || maxGreen == 0 || maxBlue == 0)
    throw EInvalidGraphic("Dr. Halo palette has a maximum colour value of 0");
  cursor.Seek(kPaletteHeaderSize);
  TPalette palette(maxIndex + 1u);
  for (TPaletteEntry& entry : palette) {
    if (cursor.Position() % kPaletteBlockSize + kPaletteEntrySize > kPaletteBlockSize) {
      cursor.Seek(CheckedAdd(cursor.Position() / kPaletteBlockSize * kPaletteBlockSize, kPaletteBlockSize));
    }
    entry.peRed = ScaleComponent(cursor.U16LE(), maxRed);
    entry.peGreen = ScaleComponent(cursor.U16LE(), maxGreen);
    entry.peBlue = ScaleComponent(cursor.U16LE(), maxBlue);
  }
  return palette;
}

TPalette LoadCutPalette(const std::string& cutFile) {
  const std::optional<std::filesystem::path> paletteFile = FindPaletteFile(cutFile);
  if (paletteFile) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(*paletteFile, error);
    if (!error && size <= kMaxPaletteFileSize) {
      std::ifstream file(*paletteFile, std::ios::binary);
      const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      try {
        if (std::optional<TPalette> palette = ReadHaloPalette(bytes)) return *palette;
      } catch (const EInvalidGraphic& failure) {
        throw EInvalidGraphic("Palette file \"{}\" is damaged: {}", paletteFile->string(), failure.Message());
      }
    }
  }
  return GrayPalette(256);
}

// Decodes one line's packets into `row`: 0 ends the line, a byte with the high bit set repeats
// the next byte (low 7 bits) times, any other byte is the count of literal bytes that follow.
void DecodeLine(TByteCursor& line, uint8_t* row, size_t width, int y) {
  size_t x = 0;
  for (;;) {
    const uint8_t packet = line.U8();
    if (packet == 0) break;
    const size_t count = packet & 0x7F;
    if (count > width - x) throw EInvalidGraphic("Dr. Halo image line {} runs past the image width", y);
    if (packet & 0x80) {
      std::fill_n(row + x, count, line.U8());
    } else {
      const std::span<const uint8_t> literal = line.Bytes(count);
      std::copy(literal.begin(), literal.end(), row + x);
    }
    x += count;
  }
  if (x < width) throw EInvalidGraphic("Dr. Halo image line {} ends after {} of {} pixels", y, x, width);
}

class TCUTGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext& context) override {
    TByteCursor cursor(data);
    cursor.Require(kCutHeaderSize);
    const int width = cursor.U16LE();
    const int height = cursor.U16LE();
    cursor.Skip(2);
    CheckImageSize(width, height);
    // Each line needs its byte count, a packet per 127 pixels and the end mark.
    const size_t width8 = static_cast<size_t>(width);
    const size_t lineMinimum = 2 + 2 * ((width8 + kMaxRunLength - 1) / kMaxRunLength) + 1;
    if (CheckedMul(lineMinimum, static_cast<size_t>(height)) > cursor.Remaining()) {
      throw EInvalidGraphic("Dr. Halo image is cut short: {} lines of {} pixels cannot fit in {} bytes", height, width,
                            cursor.Remaining());
    }
    const TPalette palette = LoadCutPalette(context.FileName);

    TBitmap bitmap(width, height, pf8bit);
    bitmap.SetPalette(palette);
    for (int y = 0; y < height; ++y) {
      const size_t lineBytes = cursor.U16LE();
      TByteCursor line = cursor.Sub(cursor.Position(), lineBytes);
      cursor.Skip(lineBytes);
      DecodeLine(line, bitmap.ScanLine(y), width8, y);
    }
    FBitmap = std::move(bitmap);
  }
};

std::unique_ptr<TGraphic> CreateCUTGraphic() { return std::make_unique<TCUTGraphic>(); }

}  // namespace

extern const TReaderDescriptor kCUTReader{"TCUTGraphic", "Dr. Halo images", {"cut"}, &CreateCUTGraphic};

}  // namespace plorvane
