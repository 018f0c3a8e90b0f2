/*
 * Encodes a bitmap as PNG with libpng, either into memory or into a file. PrepareImage first
 * copies the pixels into byte rows in libpng's layout. EncodePng then builds the row pointers and
 * the output vector. Encode runs libpng with callbacks that append output to that vector and
 * record the error text before jumping back to Encode's setjmp. SavePngFile wraps EncodePng and
 * writes the bytes out.
 */
#include "engine/png_writer.h"

#include <fmt/format.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/file_writer.h"

namespace plorvane {

namespace {

// Pixel rows in the layout libpng takes, prepared before encoding so that the encoder frame
// owns nothing that a longjmp would skip.
struct TPngImage {
  png_uint_32 Width = 0;
  png_uint_32 Height = 0;
  int BitDepth = 8;
  int ColorType = PNG_COLOR_TYPE_RGB;
  std::vector<png_color> Palette;
  std::vector<std::vector<uint8_t>> Rows;
  int CompressionLevel = -1;  // zlib's default
};

TPngImage PrepareImage(const TBitmap& bitmap) {
  TPngImage image;
  image.Width = static_cast<png_uint_32>(bitmap.Width());
  image.Height = static_cast<png_uint_32>(bitmap.Height());
  const TPixelFormat format = bitmap.PixelFormat();
  image.Rows.reserve(image.Height);
  if (IsPaletteFormat(format)) {
    image.ColorType = PNG_COLOR_TYPE_PALETTE;
    image.BitDepth = BitsPerPixel(format);
    for (const TPaletteEntry& e : bitmap.Palette()) image.Palette.push_back({e.peRed, e.peGreen, e.peBlue});
    // Palette rows are copied raw because the bitmap packs indices high bits first, the order PNG
    // uses; only the bytes the pixels cover are taken, e.g. width 10 at 4 bits gives (40 + 7) / 8
    // = 5 bytes.
    const size_t rowBytes = (static_cast<size_t>(image.Width) * image.BitDepth + 7) / 8;
    for (int y = 0; y < bitmap.Height(); ++y) {
      image.Rows.emplace_back(bitmap.ScanLine(y), bitmap.ScanLine(y) + rowBytes);
    }
    return image;
  }
  const bool alpha = format == pf32bit;
  image.ColorType = alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
  const size_t channels = alpha ? 4 : 3;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::vector<uint8_t> row(static_cast<size_t>(image.Width) * channels);
    for (int x = 0; x < bitmap.Width(); ++x) {
      uint8_t* out = row.data() + static_cast<size_t>(x) * channels;
      // ReadPixelRGB fills red, green, blue in that order, matching PNG's RGB(A) sample order;
      // alpha comes from byte 3 of the 32-bit row.
      ReadPixelRGB(bitmap, x, y, out[0], out[1], out[2]);
      if (alpha) out[3] = bitmap.ScanLine(y)[4 * x + 3];
    }
    image.Rows.push_back(std::move(row));
  }
  return image;
}

struct TEncoderState {
  std::vector<uint8_t>* Output = nullptr;
  char Message[256] = {};
};

// libpng may call this many times; each call appends, so the data arrives in order in the one
// output vector.
void AppendData(png_structp png, png_bytep data, size_t length) {
  auto* state = static_cast<TEncoderState*>(png_get_io_ptr(png));
  state->Output->insert(state->Output->end(), data, data + length);
}

void NoFlush(png_structp) {}

// A libpng error handler must not return; png_longjmp goes back to the setjmp in Encode, which
// reports the saved text.
void OnError(png_structp png, png_const_charp message) {
  auto* state = static_cast<TEncoderState*>(png_get_error_ptr(png));
  std::snprintf(state->Message, sizeof state->Message, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are dropped; only errors stop encoding.
void OnWarning(png_structp, png_const_charp) {}

// Encodes `image` into state.Output; false with state.Message set on failure.
bool Encode(const TPngImage& image, std::vector<png_bytep>& rowPointers, TEncoderState& state) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (png == nullptr) {
    std::snprintf(state.Message, sizeof state.Message, "%s", "Cannot start the PNG encoder");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // Every libpng error lands in this branch after OnError, so it destroys the structs and keeps
  // OnError's message, writing a generic one only when none was recorded.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (state.Message[0] == '\0') std::snprintf(state.Message, sizeof state.Message, "%s", "PNG encoder failure");
    return false;
  }
  png_set_write_fn(png, &state, AppendData, NoFlush);
  // A negative level leaves libpng's default compression.
  if (image.CompressionLevel >= 0) png_set_compression_level(png, image.CompressionLevel);
  png_set_IHDR(png, info, image.Width, image.Height, image.BitDepth, image.ColorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!image.Palette.empty()) {
    png_set_PLTE(png, info, image.Palette.data(), static_cast<int>(image.Palette.size()));
  }
  png_write_info(png, info);
  png_write_image(png, rowPointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<uint8_t> EncodePng(const TBitmap& bitmap, int compressionLevel) {
  if (bitmap.Empty()) throw EPngWriteError("Cannot encode an empty bitmap as PNG");
  TPngImage image = PrepareImage(bitmap);
  image.CompressionLevel = compressionLevel;
  std::vector<png_bytep> rowPointers;
  rowPointers.reserve(image.Rows.size());
  // libpng's write API takes non-const row pointers; they point into image.Rows, which outlives
  // Encode.
  for (const auto& row : image.Rows) rowPointers.push_back(const_cast<png_bytep>(row.data()));
  std::vector<uint8_t> data;
  TEncoderState state;
  state.Output = &data;
  if (!Encode(image, rowPointers, state)) throw EPngWriteError(TMessage::Text(state.Message));
  return data;
}

void SavePngFile(const TBitmap& bitmap, const std::string& path) {
  if (bitmap.Empty()) throw EPngWriteError("Cannot save an empty bitmap as \"{}\"", path);
  std::vector<uint8_t> data;
  try {
    data = EncodePng(bitmap);
  } catch (const EPngWriteError& error) {
    // The encoder's message is rewrapped with the path so the caller sees which file failed.
    throw EPngWriteError("Cannot encode \"{}\" as PNG: {}", path, error.Message());
  }
  WriteFileWhole(path, data, true);
}

}  // namespace plorvane
