// Portable network graphics (.png) through libpng. libpng reports errors by a long jump, so each
// call into it happens in a small function that holds the jump target and no C++ objects; the
// messages are collected instead of printed.
#include "engine/formats/png_reader.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

constexpr size_t kSignatureSize = 8;
// The largest chunk libpng may hold in memory; the reader keeps none beyond PLTE and tRNS.
constexpr png_alloc_size_t kChunkMallocMax = 8000000;

struct TPngState {
  const uint8_t* Data = nullptr;
  size_t Size = 0;
  size_t Position = 0;
  char Message[256] = {};
  // Offered after every decoded row; what it throws ends the decoding and is thrown again after.
  const std::function<void()>* Yield = nullptr;
  std::exception_ptr YieldFailure;
};

void PngError(png_structp png, png_const_charp message) {
  auto* state = static_cast<TPngState*>(png_get_error_ptr(png));
  std::snprintf(state->Message, sizeof(state->Message), "%s", message);
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngRead(png_structp png, png_bytep out, size_t length) {
  auto* state = static_cast<TPngState*>(png_get_io_ptr(png));
  if (length > state->Size - state->Position) png_error(png, "the file is truncated");
  std::memcpy(out, state->Data + state->Position, length);
  state->Position += length;
}

void PngRowDone(png_structp png, png_uint_32, int) {
  auto* state = static_cast<TPngState*>(png_get_io_ptr(png));
  try {
    (*state->Yield)();
  } catch (...) {
    state->YieldFailure = std::current_exception();
  }
  // The jump leaves from outside the handler, so that the exception is released first.
  if (state->YieldFailure) png_error(png, "interrupted");
}

// How the decoded rows are laid out in the bitmap.
enum class TPngTarget { Palette, PaletteTwoBit, Gray, Rgb, Rgba };

bool ReadInfo(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

bool SetTransforms(png_structp png, png_infop info, TPngTarget target, int bitDepth) {
  if (setjmp(png_jmpbuf(png))) return false;
  if (bitDepth == 16) png_set_scale_16(png);
  switch (target) {
    case TPngTarget::Gray:
      png_set_expand_gray_1_2_4_to_8(png);
      break;
    case TPngTarget::Rgb:
      png_set_bgr(png);
      break;
    case TPngTarget::Rgba:
      png_set_expand(png);
      png_set_gray_to_rgb(png);
      png_set_bgr(png);
      break;
    case TPngTarget::Palette:
    case TPngTarget::PaletteTwoBit:
      break;
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  return true;
}

class TPngReadStruct {
 public:
  explicit TPngReadStruct(TPngState& state) {
    FPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, PngError, PngWarning);
    if (FPng == nullptr) throw EInvalidGraphic("Cannot read PNG image: the PNG library could not start");
    FInfo = png_create_info_struct(FPng);
    if (FInfo == nullptr) {
      png_destroy_read_struct(&FPng, nullptr, nullptr);
      throw EInvalidGraphic("Cannot read PNG image: the PNG library could not start");
    }
    png_set_read_fn(FPng, &state, PngRead);
    LimitMemory();
  }
  ~TPngReadStruct() { png_destroy_read_struct(&FPng, &FInfo, nullptr); }
  TPngReadStruct(const TPngReadStruct&) = delete;
  TPngReadStruct& operator=(const TPngReadStruct&) = delete;

  png_structp Png() const { return FPng; }
  png_infop Info() const { return FInfo; }

 private:
  // Pictures within the image limits only, and no chunk held beyond what decoding needs: libpng
  // would otherwise allocate a text or metadata chunk at the size its header claims (a warning
  // about the size does not stop it) before finding the bytes missing. Chunks other than IHDR,
  // PLTE, tRNS, IDAT and IEND are skipped unread; none of them changes the decoded pixels here.
  void LimitMemory() {
    const TImageLimits limits = GetImageLimits();
    const auto side = static_cast<png_uint_32>(std::min<int64_t>(limits.MaxSide, PNG_UINT_31_MAX));
    png_set_user_limits(FPng, side, side);
    png_set_chunk_malloc_max(FPng, kChunkMallocMax);
    png_set_keep_unknown_chunks(FPng, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  }

  png_structp FPng = nullptr;
  png_infop FInfo = nullptr;
};

[[noreturn]] void ThrowPngError(const TPngState& state) {
  if (state.YieldFailure) std::rethrow_exception(state.YieldFailure);
  throw EInvalidGraphic("Cannot read PNG image: {}", state.Message);
}

TPngTarget ChooseTarget(int colorType, int bitDepth, bool hasTransparency) {
  if (hasTransparency || (colorType & PNG_COLOR_MASK_ALPHA) != 0) return TPngTarget::Rgba;
  if (colorType == PNG_COLOR_TYPE_PALETTE) return bitDepth == 2 ? TPngTarget::PaletteTwoBit : TPngTarget::Palette;
  if (colorType == PNG_COLOR_TYPE_GRAY) return TPngTarget::Gray;
  return TPngTarget::Rgb;
}

TPixelFormat TargetFormat(TPngTarget target, int bitDepth) {
  switch (target) {
    case TPngTarget::Palette:
      return bitDepth == 1 ? pf1bit : bitDepth == 4 ? pf4bit : pf8bit;
    case TPngTarget::PaletteTwoBit:
      return pf4bit;
    case TPngTarget::Gray:
      return pf8bit;
    case TPngTarget::Rgb:
      return pf24bit;
    case TPngTarget::Rgba:
      return pf32bit;
  }
  return pf32bit;
}

TPalette FilePalette(png_structp png, png_infop info) {
  png_colorp entries = nullptr;
  int count = 0;
  TPalette palette;
  if (png_get_PLTE(png, info, &entries, &count) == 0) return palette;
  for (int i = 0; i < count; ++i)
    palette.push_back(TPaletteEntry{entries[i].red, entries[i].green, entries[i].blue, 0});
  return palette;
}

// Two-bit indices (four to a byte) become four-bit indices (two to a byte).
void WidenTwoBitRow(const uint8_t* in, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x) {
    const uint8_t index = static_cast<uint8_t>((in[x / 4] >> (6 - 2 * (x % 4))) & 0x03);
    if (x % 2 == 0) {
      out[x / 2] = static_cast<uint8_t>(index << 4);
    } else {
      out[x / 2] = static_cast<uint8_t>(out[x / 2] | index);
    }
  }
}

// The size the IHDR chunk (first after the signature) claims, checked against the limits before
// libpng sees the file, so that its message is the limits' own.
void CheckHeaderSize(std::span<const uint8_t> data) {
  constexpr size_t kHeaderEnd = kSignatureSize + 8 + 8;
  if (data.size() < kHeaderEnd || std::memcmp(data.data() + kSignatureSize + 4, "IHDR", 4) != 0) return;
  const auto u32 = [&](size_t at) {
    return uint32_t{data[at]} << 24 | uint32_t{data[at + 1]} << 16 | uint32_t{data[at + 2]} << 8 | data[at + 3];
  };
  CheckImageSize(u32(kSignatureSize + 8), u32(kSignatureSize + 12));
}

}  // namespace

TBitmap DecodePng(std::span<const uint8_t> data, const std::function<void()>& yield) {
  if (data.size() < kSignatureSize || png_sig_cmp(data.data(), 0, kSignatureSize) != 0) {
    throw EInvalidGraphic("Not a PNG file: the PNG signature is missing");
  }
  CheckHeaderSize(data);
  TPngState state;
  state.Data = data.data();
  state.Size = data.size();
  TPngReadStruct reader(state);
  png_structp png = reader.Png();
  png_infop info = reader.Info();
  if (yield) {
    state.Yield = &yield;
    png_set_read_status_fn(png, PngRowDone);
  }
  if (!ReadInfo(png, info)) ThrowPngError(state);

  const int64_t width = png_get_image_width(png, info);
  const int64_t height = png_get_image_height(png, info);
  const int bitDepth = png_get_bit_depth(png, info);
  const int colorType = png_get_color_type(png, info);
  const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  CheckImageSize(width, height);

  const TPngTarget target = ChooseTarget(colorType, bitDepth, hasTransparency);
  if (!SetTransforms(png, info, target, bitDepth)) ThrowPngError(state);

  // True-colour rows are decoded straight into the bitmap, whole, and their padding cleared after:
  // their pages are first touched as the rows are decoded.
  const bool direct = target == TPngTarget::Rgb || target == TPngTarget::Rgba;
  TBitmap bitmap = direct ? TBitmap(static_cast<int>(width), static_cast<int>(height), TargetFormat(target, bitDepth),
                                    TBitmap::TUnfilled{})
                          : TBitmap(static_cast<int>(width), static_cast<int>(height), TargetFormat(target, bitDepth));
  const size_t rowBytes = png_get_rowbytes(png, info);
  const size_t expected = target == TPngTarget::PaletteTwoBit
                              ? (static_cast<size_t>(width) * 2 + 7) / 8
                              : (static_cast<size_t>(width) * BitsPerPixel(bitmap.PixelFormat()) + 7) / 8;
  if (rowBytes != expected) throw EInvalidGraphic("Cannot read PNG image: unexpected row layout");

  std::vector<uint8_t> twoBitRows;
  if (target == TPngTarget::PaletteTwoBit) twoBitRows.resize(CheckedMul(rowBytes, static_cast<size_t>(height)));
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    rows[y] = target == TPngTarget::PaletteTwoBit ? twoBitRows.data() + static_cast<size_t>(y) * rowBytes
                                                  : bitmap.ScanLine(y);
  }
  if (!ReadRows(png, rows.data())) ThrowPngError(state);
  if (direct) {
    for (int y = 0; y < height; ++y) std::memset(bitmap.ScanLine(y) + rowBytes, 0, bitmap.Stride() - rowBytes);
  }

  if (target == TPngTarget::PaletteTwoBit) {
    for (int y = 0; y < height; ++y) WidenTwoBitRow(rows[y], bitmap.ScanLine(y), static_cast<int>(width));
  }
  if (target == TPngTarget::Gray) {
    bitmap.SetPalette(GrayPalette(256));
  } else if (IsPaletteFormat(bitmap.PixelFormat())) {
    bitmap.SetPalette(FilePalette(png, info));
    bitmap.SetMonochrome(bitmap.PixelFormat() == pf1bit);
  }
  return bitmap;
}

namespace {

class TPNGGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext& context) override {
    FBitmap = DecodePng(data, context.Yield);
  }
};

std::unique_ptr<TGraphic> CreatePngGraphic() { return std::make_unique<TPNGGraphic>(); }

}  // namespace

extern const TReaderDescriptor kPngReader{"TPNGGraphic", "Portable network graphic images", {"png"}, &CreatePngGraphic};

}  // namespace plorvane
