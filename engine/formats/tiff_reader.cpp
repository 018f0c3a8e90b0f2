// Tagged image file format images (tiff, tif, fax), decoded by libtiff from memory.
#include <fmt/format.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/formats/tiff_decoding.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

// The bytes libtiff reads through its client procedures, and the last message it reported.
struct TTIFFSource {
  std::span<const uint8_t> Data;
  uint64_t Position = 0;
  std::string LastError;
  std::string LastWarning;
};

tmsize_t ReadProc(thandle_t handle, void* buffer, tmsize_t size) {
  auto* source = static_cast<TTIFFSource*>(handle);
  if (size <= 0 || source->Position >= source->Data.size()) return 0;
  const uint64_t available = source->Data.size() - source->Position;
  const uint64_t count = std::min<uint64_t>(available, static_cast<uint64_t>(size));
  std::memcpy(buffer, source->Data.data() + source->Position, static_cast<size_t>(count));
  source->Position += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return 0; }

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  auto* source = static_cast<TTIFFSource*>(handle);
  uint64_t base = 0;
  if (whence == SEEK_CUR) base = source->Position;
  if (whence == SEEK_END) base = source->Data.size();
  // libtiff passes negative relative offsets as wrapped unsigned values.
  const uint64_t target = base + offset;
  if (target > source->Data.size()) return static_cast<toff_t>(-1);
  source->Position = target;
  return target;
}

int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return static_cast<TTIFFSource*>(handle)->Data.size(); }
int MapProc(thandle_t, void**, toff_t*) { return 0; }
void UnmapProc(thandle_t, void*, toff_t) {}

std::string FormatMessage(const char* module, const char* format, va_list args) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  if (module == nullptr || *module == '\0') return text;
  return fmt::format("{}: {}", module, text);
}

int ErrorHandler(TIFF*, void* userData, const char* module, const char* format, va_list args) {
  static_cast<TTIFFSource*>(userData)->LastError = FormatMessage(module, format, args);
  return 1;
}

int WarningHandler(TIFF*, void* userData, const char* module, const char* format, va_list args) {
  static_cast<TTIFFSource*>(userData)->LastWarning = FormatMessage(module, format, args);
  return 1;
}

// Messages libtiff reports before it has an open file go nowhere rather than to the console.
void SilenceGlobalHandlers() {
  static std::once_flag once;
  std::call_once(once, [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
  });
}

struct TTIFFCloser {
  void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TTIFFHandle = std::unique_ptr<TIFF, TTIFFCloser>;

struct TOptionsFreer {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

[[noreturn]] void Fail(const TTIFFSource& source, const std::string& what) {
  const std::string& detail = source.LastError.empty() ? source.LastWarning : source.LastError;
  if (detail.empty()) throw EInvalidGraphic(fmt::format("Invalid TIFF image: {}", what));
  throw EInvalidGraphic(fmt::format("Invalid TIFF image: {} ({})", what, detail));
}

template <typename T>
T Field(TIFF* tif, uint32_t tag, T fallback) {
  T value = fallback;
  if (TIFFGetFieldDefaulted(tif, tag, &value) != 1) return fallback;
  return value;
}

// Rejects images whose decoded size the file cannot plausibly hold, before anything is allocated:
// uncompressed data must be present in full, and every compression has a largest ratio.
void CheckDataCanFill(const TTIFFSource& source, TIFF* tif, uint32_t width, uint32_t height) {
  const uint16_t compression = Field<uint16_t>(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  const uint16_t bits = Field<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 1);
  const uint16_t samples = Field<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
  const size_t rowBits = CheckedMul(CheckedMul(width, bits), samples);
  const size_t decoded = CheckedMul((rowBits + 7) / 8, height);
  const size_t fileSize = source.Data.size();
  size_t justified = 0;
  switch (compression) {
    case COMPRESSION_NONE:
      justified = fileSize;
      break;
    case COMPRESSION_PACKBITS:
      justified = CheckedMul(fileSize, 64);
      break;
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4:
      // A fax row takes at least one bit.
      justified = height <= CheckedMul(fileSize, 8) ? decoded : 0;
      break;
    default:
      justified = CheckedMul(fileSize, 1100);
      break;
  }
  if (decoded > justified) {
    throw EInvalidGraphic(
        fmt::format("Invalid TIFF image: the file ({} bytes) is too small to hold an image of {} x {} pixels", fileSize,
                    width, height));
  }
}

// Palette entry colours from the 16-bit colour map.
TPalette ColorMapPalette(TIFF* tif, int entries) {
  uint16_t* red = nullptr;
  uint16_t* green = nullptr;
  uint16_t* blue = nullptr;
  TPalette palette(static_cast<size_t>(entries));
  if (TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) != 1) return palette;
  for (int i = 0; i < entries; ++i) {
    palette[i] = TPaletteEntry{static_cast<uint8_t>(red[i] >> 8), static_cast<uint8_t>(green[i] >> 8),
                               static_cast<uint8_t>(blue[i] >> 8), 0};
  }
  return palette;
}

TPalette GrayLevels(int entries, bool minIsWhite) {
  TPalette palette = GrayPalette(entries);
  if (minIsWhite) std::reverse(palette.begin(), palette.end());
  return palette;
}

// Single-sample gray or palette images of 1, 2, 4 or 8 bits in strips: read row by row and kept
// as palette indices. False when the image is of another kind.
bool ReadIndexed(const TTIFFSource& source, TIFF* tif, uint32_t width, uint32_t height, TBitmap& bitmap) {
  const uint16_t photometric = Field<uint16_t>(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  const uint16_t bits = Field<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 1);
  const uint16_t samples = Field<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
  const bool gray = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
  if (!(gray || photometric == PHOTOMETRIC_PALETTE) || samples != 1 || TIFFIsTiled(tif)) return false;
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8) return false;
  const int entries = 1 << bits;
  const TPalette palette = photometric == PHOTOMETRIC_PALETTE
                               ? ColorMapPalette(tif, entries)
                               : GrayLevels(entries, photometric == PHOTOMETRIC_MINISWHITE);
  const TPixelFormat format = bits == 1 ? pf1bit : bits == 8 ? pf8bit : pf4bit;
  TBitmap result(static_cast<int>(width), static_cast<int>(height), format);
  result.SetPalette(palette);
  const tmsize_t rowSize = TIFFScanlineSize(tif);
  if (rowSize <= 0 || static_cast<uint64_t>(rowSize) < (uint64_t{width} * bits + 7) / 8) {
    Fail(source, "the row size does not fit the image width");
  }
  std::vector<uint8_t> row(static_cast<size_t>(rowSize));
  for (uint32_t y = 0; y < height; ++y) {
    if (TIFFReadScanline(tif, row.data(), y, 0) != 1) Fail(source, fmt::format("row {} cannot be decoded", y));
    uint8_t* target = result.ScanLine(static_cast<int>(y));
    if (bits == 2) {
      for (uint32_t x = 0; x < width; ++x) {
        const uint8_t index = (row[x / 4] >> (6 - 2 * (x % 4))) & 3;
        target[x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    } else {
      std::memcpy(target, row.data(), (uint64_t{width} * bits + 7) / 8);
    }
  }
  bitmap = std::move(result);
  return true;
}

bool HasAlpha(TIFF* tif) {
  uint16_t count = 0;
  uint16_t* kinds = nullptr;
  if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &count, &kinds) != 1) return false;
  return count > 0 && (kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA);
}

// Every other image through libtiff's RGBA interface, which premultiplies alpha; the colours
// are returned to straight alpha.
void ReadRGBA(const TTIFFSource& source, TIFF* tif, uint32_t width, uint32_t height, TBitmap& bitmap) {
  char message[1024] = "";
  if (TIFFRGBAImageOK(tif, message) != 1) Fail(source, message);
  std::vector<uint32_t> raster(CheckedMul(width, height));
  if (TIFFReadRGBAImageOriented(tif, width, height, raster.data(), ORIENTATION_TOPLEFT, 0) != 1) {
    Fail(source, "the image data cannot be decoded");
  }
  const uint16_t photometric = Field<uint16_t>(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  const bool alpha = HasAlpha(tif);
  const bool gray = !alpha && (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE);
  TBitmap result(static_cast<int>(width), static_cast<int>(height), alpha ? pf32bit : gray ? pf8bit : pf24bit);
  if (gray) result.SetPalette(GrayPalette(256));
  for (uint32_t y = 0; y < height; ++y) {
    uint8_t* target = result.ScanLine(static_cast<int>(y));
    const uint32_t* pixel = raster.data() + static_cast<size_t>(y) * width;
    for (uint32_t x = 0; x < width; ++x) {
      uint32_t r = TIFFGetR(pixel[x]);
      uint32_t g = TIFFGetG(pixel[x]);
      uint32_t b = TIFFGetB(pixel[x]);
      const uint32_t a = TIFFGetA(pixel[x]);
      if (gray) {
        target[x] = static_cast<uint8_t>(r);
      } else if (alpha) {
        if (a > 0 && a < 255) {
          r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
          g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
          b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
        }
        uint8_t* out = target + static_cast<size_t>(x) * 4;
        out[0] = static_cast<uint8_t>(b);
        out[1] = static_cast<uint8_t>(g);
        out[2] = static_cast<uint8_t>(r);
        out[3] = static_cast<uint8_t>(a);
      } else {
        uint8_t* out = target + static_cast<size_t>(x) * 3;
        out[0] = static_cast<uint8_t>(b);
        out[1] = static_cast<uint8_t>(g);
        out[2] = static_cast<uint8_t>(r);
      }
    }
  }
  bitmap = std::move(result);
}

class TTIFFGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override { DecodeTIFF(data, FBitmap); }
};

std::unique_ptr<TGraphic> Create() { return std::make_unique<TTIFFGraphic>(); }

}  // namespace

void DecodeTIFF(std::span<const uint8_t> data, TBitmap& bitmap) {
  SilenceGlobalHandlers();
  TTIFFSource source;
  source.Data = data;
  std::unique_ptr<TIFFOpenOptions, TOptionsFreer> options(TIFFOpenOptionsAlloc());
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), ErrorHandler, &source);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), WarningHandler, &source);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t{1} << 30);
  TTIFFHandle tif(TIFFClientOpenExt("TIFF image", "rm", &source, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc,
                                    MapProc, UnmapProc, options.get()));
  if (!tif) Fail(source, "the file cannot be opened");
  uint32_t width = 0;
  uint32_t height = 0;
  if (TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width) != 1 ||
      TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height) != 1) {
    Fail(source, "the image size is missing");
  }
  CheckImageSize(width, height);
  CheckDataCanFill(source, tif.get(), width, height);
  if (!ReadIndexed(source, tif.get(), width, height, bitmap)) ReadRGBA(source, tif.get(), width, height, bitmap);
}

extern const TReaderDescriptor kTIFFReader;
const TReaderDescriptor kTIFFReader{"TTIFFGraphic", "Tagged image file format images", {"tiff", "tif", "fax"}, &Create};

}  // namespace plorvane
