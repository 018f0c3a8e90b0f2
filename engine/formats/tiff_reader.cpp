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
  // The whole file; libtiff sees it only through ReadProc and SeekProc.
  std::span<const uint8_t> Data;
  // Next byte ReadProc returns; SeekProc moves it, never past the end of Data.
  uint64_t Position = 0;
  // Latest error from ErrorHandler, each one overwriting the last; Fail prefers it to the warning.
  std::string LastError;
  std::string LastWarning;
};

// Copies what is left, up to `size`: at Position 90 of 100 bytes a request for 32 copies 10 and
// leaves Position at 100; at the end it returns 0.
tmsize_t ReadProc(thandle_t handle, void* buffer, tmsize_t size) {
  auto* source = static_cast<TTIFFSource*>(handle);
  if (size <= 0 || source->Position >= source->Data.size()) return 0;
  const uint64_t available = source->Data.size() - source->Position;
  const uint64_t count = std::min<uint64_t>(available, static_cast<uint64_t>(size));
  std::memcpy(buffer, source->Data.data() + source->Position, static_cast<size_t>(count));
  source->Position += count;
  return static_cast<tmsize_t>(count);
}

// Opened for reading only; any write reports 0 bytes.
tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return 0; }

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  auto* source = static_cast<TTIFFSource*>(handle);
  uint64_t base = 0;
  if (whence == SEEK_CUR) base = source->Position;
  if (whence == SEEK_END) base = source->Data.size();
  // libtiff passes negative relative offsets as wrapped unsigned values.
  const uint64_t target = base + offset;
  // Seeking exactly to the end is allowed; beyond it returns -1 and leaves Position unchanged.
  // Position 50 with SEEK_CUR and offset -10 wraps to 40.
  if (target > source->Data.size()) return static_cast<toff_t>(-1);
  source->Position = target;
  return target;
}

// Nothing to release: the bytes are the span DecodeTIFF was given.
int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return static_cast<TTIFFSource*>(handle)->Data.size(); }
// Reporting no mapping, together with the "m" open mode, makes libtiff read through ReadProc.
int MapProc(thandle_t, void**, toff_t*) { return 0; }
void UnmapProc(thandle_t, void*, toff_t) {}

// Messages longer than 511 characters are cut off; a module name becomes a "module: " prefix.
std::string FormatMessage(const char* module, const char* format, va_list args) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  if (module == nullptr || *module == '\0') return text;
  return fmt::format("{}: {}", module, text);
}

// Bound to one TTIFFSource through the open options, so each message lands in the call that caused
// it.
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
  // The global handlers are process-wide; call_once resets them once even when several threads
  // decode at the same time.
  static std::once_flag once;
  std::call_once(once, [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
  });
}

// Closes the handle when it leaves scope, including when Fail throws.
struct TTIFFCloser {
  void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TTIFFHandle = std::unique_ptr<TIFF, TTIFFCloser>;

struct TOptionsFreer {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

// Appends libtiff's own message in parentheses when one was reported, preferring the error to the
// warning.
[[noreturn]] void Fail(const TTIFFSource& source, const std::string& what) {
  const std::string& detail = source.LastError.empty() ? source.LastWarning : source.LastError;
  if (detail.empty()) throw EInvalidGraphic("Invalid TIFF image: {}", what);
  throw EInvalidGraphic("Invalid TIFF image: {} ({})", what, detail);
}

// TIFFGetFieldDefaulted already supplies the tag's default; `fallback` is used only when libtiff
// has neither. T must be the type libtiff stores for the tag.
template <typename T>
T Field(TIFF* tif, uint32_t tag, T fallback) {
  T value = fallback;
  if (TIFFGetFieldDefaulted(tif, tag, &value) != 1) return fallback;
  return value;
}

// The most decoded bytes a file of this size can plausibly give: uncompressed data must be
// present in full, and every compression has a largest ratio. Fax data is bounded by its rows.
size_t JustifiedBytes(const TTIFFSource& source, uint16_t compression) {
  // For a 10000-byte file: 10000 bytes uncompressed, 640000 with PackBits, 11000000 with any other
  // compression.
  const size_t fileSize = source.Data.size();
  switch (compression) {
    case COMPRESSION_NONE:
      return fileSize;
    case COMPRESSION_PACKBITS:
      return CheckedMul(fileSize, 64);
    default:
      return CheckedMul(fileSize, 1100);
  }
}

[[noreturn]] void ThrowTooSmall(const TTIFFSource& source, const std::string& what) {
  throw EInvalidGraphic("Invalid TIFF image: the file ({} bytes) is too small to hold {}", source.Data.size(), what);
}

// Rejects images whose decoded size the file cannot plausibly hold, before anything is allocated.
void CheckDataCanFill(const TTIFFSource& source, TIFF* tif, uint32_t width, uint32_t height) {
  const uint16_t compression = Field<uint16_t>(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  const uint16_t bits = Field<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 1);
  const uint16_t samples = Field<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
  // Bits per row rounded up to bytes, times rows: 1000 x 1000 RGB at 8 bits gives 3000 x 1000 =
  // 3000000 bytes, which under the 1100 ratio needs a file of at least 2728 bytes.
  const size_t rowBits = CheckedMul(CheckedMul(width, bits), samples);
  const size_t decoded = CheckedMul((rowBits + 7) / 8, height);
  bool fits = decoded <= JustifiedBytes(source, compression);
  switch (compression) {
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4:
      // A fax row takes at least one bit.
      fits = height <= CheckedMul(source.Data.size(), 8);
      break;
    default:
      break;
  }
  if (!fits) ThrowTooSmall(source, fmt::format("an image of {} x {} pixels", width, height));
}

// Palette entry colours from the 16-bit colour map.
TPalette ColorMapPalette(TIFF* tif, int entries) {
  uint16_t* red = nullptr;
  uint16_t* green = nullptr;
  uint16_t* blue = nullptr;
  TPalette palette(static_cast<size_t>(entries));
  // Without a colour map the palette keeps its entries as constructed.
  if (TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) != 1) return palette;
  for (int i = 0; i < entries; ++i) {
    // The top 8 bits of each 16-bit entry: 0xFFFF gives 255, 0x8000 gives 128.
    palette[i] = TPaletteEntry{static_cast<uint8_t>(red[i] >> 8), static_cast<uint8_t>(green[i] >> 8),
                               static_cast<uint8_t>(blue[i] >> 8), 0};
  }
  return palette;
}

TPalette GrayLevels(int entries, bool minIsWhite) {
  TPalette palette = GrayPalette(entries);
  // With white at zero, index 0 becomes the brightest entry.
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
  // Tiled images are left to the other readers, as the scanline interface cannot read tiles.
  if (!(gray || photometric == PHOTOMETRIC_PALETTE) || samples != 1 || TIFFIsTiled(tif)) return false;
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8) return false;
  const int entries = 1 << bits;
  const TPalette palette = photometric == PHOTOMETRIC_PALETTE
                               ? ColorMapPalette(tif, entries)
                               : GrayLevels(entries, photometric == PHOTOMETRIC_MINISWHITE);
  // 2 and 4-bit images both become 4-bit bitmaps; 2-bit indices are spread to nibbles below.
  const TPixelFormat format = bits == 1 ? pf1bit : bits == 8 ? pf8bit : pf4bit;
  TBitmap result(static_cast<int>(width), static_cast<int>(height), format);
  result.SetPalette(palette);
  const tmsize_t rowSize = TIFFScanlineSize(tif);
  // A row must hold width * bits rounded up to bytes: 10 pixels at 4 bits need 5 bytes.
  if (rowSize <= 0 || static_cast<uint64_t>(rowSize) < (uint64_t{width} * bits + 7) / 8) {
    Fail(source, "the row size does not fit the image width");
  }
  std::vector<uint8_t> row(static_cast<size_t>(rowSize));
  for (uint32_t y = 0; y < height; ++y) {
    if (TIFFReadScanline(tif, row.data(), y, 0) != 1) Fail(source, fmt::format("row {} cannot be decoded", y));
    uint8_t* target = result.ScanLine(static_cast<int>(y));
    if (bits == 2) {
      for (uint32_t x = 0; x < width; ++x) {
        // Pixel x sits in byte x / 4, highest bits first; x = 5 is bits 5-4 of byte 1 and goes to
        // the low nibble of target byte 2.
        const uint8_t index = (row[x / 4] >> (6 - 2 * (x % 4))) & 3;
        target[x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    } else {
      // 1, 4 and 8-bit rows already have the bitmap's packing and are copied as stored.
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
  // Only the first extra sample decides whether there is alpha.
  return count > 0 && (kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA);
}

// Every other image through libtiff's RGBA interface, which premultiplies alpha; the colours
// are returned to straight alpha (exact only where alpha is high).
void ReadRGBA(const TTIFFSource& source, TIFF* tif, uint32_t width, uint32_t height, TBitmap& bitmap) {
  // Receives the reason TIFFRGBAImageOK gives for refusing the image, which Fail passes on.
  char message[1024] = "";
  if (TIFFRGBAImageOK(tif, message) != 1) Fail(source, message);
  std::vector<uint32_t> raster(CheckedMul(width, height));
  // Top-left orientation puts the image's top row first in `raster`.
  if (TIFFReadRGBAImageOriented(tif, width, height, raster.data(), ORIENTATION_TOPLEFT, 0) != 1) {
    Fail(source, "the image data cannot be decoded");
  }
  const uint16_t photometric = Field<uint16_t>(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  const bool alpha = HasAlpha(tif);
  // Gray without alpha stays 8-bit with a gray palette, taking the red value as the level.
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
        // Undoes premultiplication: a = 128, r = 64 gives (16320 + 64) / 128 = 128; alpha 0 and
        // 255 leave the colour as it is.
        if (a > 0 && a < 255) {
          r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
          g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
          b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
        }
        uint8_t* out = target + static_cast<size_t>(x) * 4;
        // Bitmap pixels are blue, green, red, then alpha.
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

// Gray or RGB images of 8 or 16 unsigned bits per sample, with any extra samples, in strips or
// tiles, contiguous or in separate planes, stored top row first: read sample by sample, so that
// the colour under unassociated alpha stays exactly as stored.
struct TSampleLayout {
  // 8 or 16 once SampleLayout accepts the image.
  uint16_t Bits = 8;
  uint16_t Samples = 1;
  // 1 for gray, 3 for RGB.
  uint16_t ColorSamples = 1;
  // True when each sample has its own plane.
  bool Separate = false;
  // Samples are inverted, so 0 is white.
  bool MinIsWhite = false;
  // Set from the first extra sample, and only when the image has more samples than colour samples.
  bool Alpha = false;
  // The alpha is premultiplied into the colours, which StoreBlock undoes.
  bool Associated = false;
  // The samples this reader uses: the colour samples, then alpha.
  std::vector<uint16_t> Used;
};

// False sends the image on to ReadRGBA: a missing photometric tag, other bit depths, non-integer
// samples or an orientation other than top-left all do so.
bool SampleLayout(TIFF* tif, TSampleLayout& layout) {
  uint16_t photometric = 0;
  if (TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric) != 1) return false;
  layout.Bits = Field<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 1);
  layout.Samples = Field<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
  layout.Separate = Field<uint16_t>(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == PLANARCONFIG_SEPARATE;
  layout.MinIsWhite = photometric == PHOTOMETRIC_MINISWHITE;
  layout.ColorSamples = photometric == PHOTOMETRIC_RGB ? 3 : 1;
  if (photometric != PHOTOMETRIC_RGB && photometric != PHOTOMETRIC_MINISBLACK && !layout.MinIsWhite) return false;
  if (layout.Bits != 8 && layout.Bits != 16) return false;
  if (Field<uint16_t>(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT) != SAMPLEFORMAT_UINT) return false;
  if (Field<uint16_t>(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) != ORIENTATION_TOPLEFT) return false;
  if (layout.Samples < layout.ColorSamples) return false;
  uint16_t extraCount = 0;
  uint16_t* kinds = nullptr;
  if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &kinds) == 1 && extraCount > 0 &&
      layout.Samples > layout.ColorSamples) {
    layout.Alpha = kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA;
    layout.Associated = kinds[0] == EXTRASAMPLE_ASSOCALPHA;
  }
  // Premultiplied white-is-zero gray has no clear meaning: the RGBA interface decides.
  if (layout.Associated && layout.MinIsWhite) return false;
  // RGBA gives Used {0, 1, 2, 3}, gray with alpha {0, 1}, RGB with a non-alpha extra sample {0, 1,
  // 2}.
  for (uint16_t s = 0; s < layout.ColorSamples; ++s) layout.Used.push_back(s);
  if (layout.Alpha) layout.Used.push_back(layout.ColorSamples);
  return true;
}

// Decoded samples of one strip band, tile or row: one buffer for contiguous samples, or one per
// used sample for separate planes. `Width` is the block's width in pixels (a tile's full width).
struct TSampleBlock {
  // Block origin in the image, in pixels.
  uint32_t Left = 0;
  uint32_t Top = 0;
  uint32_t Width = 0;
  // Rows actually filled, fewer than the block height for a short last strip band.
  uint32_t Rows = 0;
  std::vector<std::vector<uint8_t>> Planes;
};

// Contiguous 8-bit RGBA in a 4-pixel-wide block: pixel (2, 1) is pixel 6, and its green sample
// (used 1) is at index 6 * 4 + 1 = 25. 16-bit samples are read in host byte order, as libtiff
// returns them.
uint32_t SampleAt(const TSampleLayout& layout, const TSampleBlock& block, size_t used, uint32_t x, uint32_t y) {
  const size_t pixel = static_cast<size_t>(y) * block.Width + x;
  const uint8_t* plane = block.Planes[layout.Separate ? used : 0].data();
  const size_t index = layout.Separate ? pixel : pixel * layout.Samples + layout.Used[used];
  if (layout.Bits == 8) return plane[index];
  uint16_t value = 0;
  std::memcpy(&value, plane + index * 2, 2);
  return value;
}

// The block's pixels inside the image into the bitmap: 16-bit samples to the nearest 8-bit
// value, premultiplied colours back to straight ones at the samples' own precision.
void StoreBlock(const TSampleLayout& layout, const TSampleBlock& block, TBitmap& bitmap) {
  const uint32_t maximum = layout.Bits == 8 ? 255 : 65535;
  const auto toByte = [&](uint32_t value) {
    // 16-bit to 8-bit rounds to nearest: 65535 gives 255 and 32768 gives 128.
    return static_cast<uint8_t>(layout.Bits == 8 ? value : (value * 255 + 32767) / 65535);
  };
  // Clips edge tiles: a 100-pixel-wide image with 64-pixel tiles stores only 36 columns of the
  // tile at left 64.
  const uint32_t right = std::min<uint32_t>(block.Width, static_cast<uint32_t>(bitmap.Width()) - block.Left);
  const uint32_t bottom = std::min<uint32_t>(block.Rows, static_cast<uint32_t>(bitmap.Height()) - block.Top);
  // 1, 3 or 4, matching the format ReadSamples chose.
  const size_t bytesPerPixel = BitsPerPixel(bitmap.PixelFormat()) / 8;
  for (uint32_t y = 0; y < bottom; ++y) {
    uint8_t* target = bitmap.ScanLine(static_cast<int>(block.Top + y)) + block.Left * bytesPerPixel;
    for (uint32_t x = 0; x < right; ++x, target += bytesPerPixel) {
      uint32_t color[3] = {};
      for (size_t c = 0; c < layout.ColorSamples; ++c) {
        color[c] = SampleAt(layout, block, c, x, y);
        if (layout.MinIsWhite) color[c] = maximum - color[c];
      }
      const uint32_t alpha = layout.Alpha ? SampleAt(layout, block, layout.ColorSamples, x, y) : maximum;
      if (layout.Associated && alpha > 0 && alpha < maximum) {
        // Works at the samples' own precision; for 16 bits 65535 * 65535 plus alpha / 2 still fits
        // in 32 bits.
        for (uint32_t& value : color) value = std::min<uint32_t>(maximum, (value * maximum + alpha / 2) / alpha);
      }
      if (layout.ColorSamples == 1) color[1] = color[2] = color[0];
      if (bytesPerPixel == 1) {
        target[0] = toByte(color[0]);
        continue;
      }
      target[0] = toByte(color[2]);
      target[1] = toByte(color[1]);
      target[2] = toByte(color[0]);
      if (bytesPerPixel == 4) target[3] = toByte(alpha);
    }
  }
}

// Reads strips row by row, strip bands plane by plane, or tiles plane by plane into the bitmap.
void ReadSampleBlocks(const TTIFFSource& source, TIFF* tif, const TSampleLayout& layout, uint32_t width,
                      uint32_t height, TBitmap& bitmap) {
  // Separate planes read only the used samples, so extra samples other than alpha are never
  // decoded.
  const size_t bytesPerSample = layout.Bits / 8;
  const size_t samplesPerPlane = layout.Separate ? 1 : layout.Samples;
  const size_t planes = layout.Separate ? layout.Used.size() : 1;
  TSampleBlock block;
  block.Planes.resize(planes);

  // Contiguous strips go row by row through the scanline interface, as one-row blocks.
  if (!TIFFIsTiled(tif) && !layout.Separate) {
    const size_t rowBytes = CheckedMul(CheckedMul(width, samplesPerPlane), bytesPerSample);
    const tmsize_t scanline = TIFFScanlineSize(tif);
    if (scanline <= 0 || static_cast<uint64_t>(scanline) < rowBytes) {
      Fail(source, "the row size does not fit the image width");
    }
    block.Planes[0].resize(static_cast<size_t>(scanline));
    block.Width = width;
    block.Rows = 1;
    for (uint32_t y = 0; y < height; ++y) {
      if (TIFFReadScanline(tif, block.Planes[0].data(), y, 0) != 1) {
        Fail(source, fmt::format("row {} cannot be decoded", y));
      }
      block.Top = y;
      StoreBlock(layout, block, bitmap);
    }
    return;
  }

  uint32_t blockWidth = width;
  // A strip band is at most the image height; an absent tag leaves one band covering the whole
  // image.
  uint32_t blockHeight = std::min(height, Field<uint32_t>(tif, TIFFTAG_ROWSPERSTRIP, height));
  if (TIFFIsTiled(tif)) {
    blockWidth = Field<uint32_t>(tif, TIFFTAG_TILEWIDTH, 0);
    blockHeight = Field<uint32_t>(tif, TIFFTAG_TILELENGTH, 0);
    if (blockWidth == 0 || blockHeight == 0) Fail(source, "the tile size is missing");
  }
  if (blockHeight == 0) Fail(source, "the strip size is missing");
  const size_t blockBytes =
      CheckedMul(CheckedMul(CheckedMul(blockWidth, blockHeight), samplesPerPlane), bytesPerSample);
  // A 256 x 256 tile of 8-bit RGB is 196608 bytes; an uncompressed file smaller than that is
  // rejected before the buffers grow.
  if (blockBytes > JustifiedBytes(source, Field<uint16_t>(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE))) {
    ThrowTooSmall(source, fmt::format("blocks of {} x {} pixels", blockWidth, blockHeight));
  }
  // Every plane buffer holds a full block and is reused for each block.
  for (std::vector<uint8_t>& plane : block.Planes) plane.resize(blockBytes);
  block.Width = blockWidth;
  for (uint32_t top = 0; top < height; top += blockHeight) {
    for (uint32_t left = 0; left < width; left += blockWidth) {
      block.Left = left;
      block.Top = top;
      // The last strip band can be short: 100 rows in 32-row strips give bands of 32, 32, 32 and
      // 4.
      block.Rows = std::min(blockHeight, height - top);
      // Tiles are decoded whole; strips ask only for the rows present, so a 4-row band reads 4
      // rows' bytes.
      const size_t wanted = TIFFIsTiled(tif) ? blockBytes : blockBytes / blockHeight * block.Rows;
      for (size_t p = 0; p < planes; ++p) {
        // With separate planes the file's own sample number picks the strip or tile; contiguous
        // data lies in sample 0's.
        const uint16_t sample = layout.Separate ? layout.Used[p] : 0;
        const tmsize_t got = TIFFIsTiled(tif)
                                 ? TIFFReadEncodedTile(tif, TIFFComputeTile(tif, left, top, 0, sample),
                                                       block.Planes[p].data(), static_cast<tmsize_t>(wanted))
                                 : TIFFReadEncodedStrip(tif, TIFFComputeStrip(tif, top, sample), block.Planes[p].data(),
                                                        static_cast<tmsize_t>(wanted));
        if (got < 0 || static_cast<size_t>(got) < wanted) {
          Fail(source,
               fmt::format("the {} at ({}, {}) cannot be decoded", TIFFIsTiled(tif) ? "tile" : "strip", left, top));
        }
      }
      // Stored only after every plane of the block has been read.
      StoreBlock(layout, block, bitmap);
    }
  }
}

bool ReadSamples(const TTIFFSource& source, TIFF* tif, uint32_t width, uint32_t height, TBitmap& bitmap) {
  TSampleLayout layout;
  if (!SampleLayout(tif, layout)) return false;
  const bool gray = layout.ColorSamples == 1 && !layout.Alpha;
  // Alpha gives 32 bits, gray without alpha 8 bits with a gray palette, RGB 24 bits.
  TBitmap result(static_cast<int>(width), static_cast<int>(height), layout.Alpha ? pf32bit : gray ? pf8bit : pf24bit);
  if (gray) result.SetPalette(GrayPalette(256));
  ReadSampleBlocks(source, tif, layout, width, height, result);
  bitmap = std::move(result);
  return true;
}

class TTIFFGraphic : public TRasterGraphic {
 public:
  // Each decoding path assigns the bitmap only once it is complete, so a throw leaves FBitmap as
  // it was.
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override { DecodeTIFF(data, FBitmap); }
};

std::unique_ptr<TGraphic> Create() { return std::make_unique<TTIFFGraphic>(); }

}  // namespace

void DecodeTIFF(std::span<const uint8_t> data, TBitmap& bitmap) {
  SilenceGlobalHandlers();
  TTIFFSource source;
  source.Data = data;
  std::unique_ptr<TIFFOpenOptions, TOptionsFreer> options(TIFFOpenOptionsAlloc());
  // Both handlers write into `source`, which is declared before `tif` and so outlives it,
  // TIFFClose included.
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), ErrorHandler, &source);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), WarningHandler, &source);
  // No single allocation inside libtiff may exceed 1 << 30 = 1073741824 bytes.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t{1} << 30);
  // Mode "rm" opens for reading without memory mapping, so every byte comes through ReadProc.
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
  // Both size checks run before any pixel buffer is allocated.
  CheckDataCanFill(source, tif.get(), width, height);
  // Tried in order: palette-index strips, then direct sample reading, then the RGBA interface,
  // which takes every remaining image or throws.
  if (ReadIndexed(source, tif.get(), width, height, bitmap)) return;
  if (ReadSamples(source, tif.get(), width, height, bitmap)) return;
  ReadRGBA(source, tif.get(), width, height, bitmap);
}

extern const TReaderDescriptor kTIFFReader;
const TReaderDescriptor kTIFFReader{"TTIFFGraphic", "Tagged image file format images", {"tiff", "tif", "fax"}, &Create};

}  // namespace plorvane
