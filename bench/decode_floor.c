/* The decoding floor of the speed comparison: decodes every picture named on standard input (one
 * path a line) the way plorvane-cli's readers ask the libraries to, and does nothing else. JPEG
 * goes through libjpeg-turbo into blue-green-red rows (ink values for CMYK), PNG through libpng
 * with the readers' transforms (16 bits scaled to 8; alpha, transparency and gray expanded to
 * blue-green-red-alpha; colour without alpha to blue-green-red; palette and gray rows as they
 * are), read from memory, interlacing handled by the library. An uncompressed BMP is read and its
 * rows copied, which is all its decoding is. The decoded pixels go into one buffer kept for the
 * whole run, as plorvane-cli keeps its large pixel blocks: a new block for every picture would
 * measure the system's page faults rather than decoding. Exits 1 naming the first file it cannot
 * decode.
 *
 * usage: decode_floor < LIST
 */
#include <setjmp.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>
#include <png.h>

typedef struct {
  uint8_t* data;
  size_t size;
} bytes_t;

static int read_file(const char* path, bytes_t* out) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) return 0;
  if (fseek(file, 0, SEEK_END) != 0) {
    fclose(file);
    return 0;
  }
  const long size = ftell(file);
  rewind(file);
  out->data = size > 0 ? malloc((size_t)size) : NULL;
  out->size = (size_t)size;
  const int ok = out->data != NULL && fread(out->data, 1, out->size, file) == out->size;
  fclose(file);
  return ok;
}

/* The pixel buffer of every picture, grown when a picture needs more. */
static uint8_t* pixel_buffer(size_t size) {
  static uint8_t* buffer = NULL;
  static size_t capacity = 0;
  if (size > capacity) {
    free(buffer);
    buffer = malloc(size);
    capacity = buffer != NULL ? size : 0;
  }
  return buffer;
}

/* JPEG ----------------------------------------------------------------------------------------- */

typedef struct {
  struct jpeg_error_mgr base;
  jmp_buf jump;
} jpeg_errors_t;

static void jpeg_fail(j_common_ptr cinfo) { longjmp(((jpeg_errors_t*)cinfo->err)->jump, 1); }

static int decode_jpeg(const bytes_t* file) {
  struct jpeg_decompress_struct cinfo;
  jpeg_errors_t errors;
  uint8_t* pixels = NULL;
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jpeg_fail;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return 0;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, file->data, (unsigned long)file->size);
  jpeg_read_header(&cinfo, TRUE);
  const int cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(&cinfo);
  const size_t stride = (size_t)cinfo.output_width * (size_t)cinfo.output_components;
  pixels = pixel_buffer(stride * cinfo.output_height);
  if (pixels == NULL) longjmp(errors.jump, 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = pixels + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return 1;
}

/* PNG ------------------------------------------------------------------------------------------ */

typedef struct {
  const bytes_t* file;
  size_t position;
} png_source_t;

static void png_read_bytes(png_structp png, png_bytep out, size_t length) {
  png_source_t* source = png_get_io_ptr(png);
  if (length > source->file->size - source->position) png_error(png, "truncated");
  memcpy(out, source->file->data + source->position, length);
  source->position += length;
}

static int decode_png(const bytes_t* file) {
  png_source_t source = {file, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png_create_info_struct(png);
  png_bytep* volatile rows = NULL;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, NULL);
    free(rows);
    return 0;
  }
  png_set_read_fn(png, &source, png_read_bytes);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, NULL, -1);
  png_read_info(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int depth = png_get_bit_depth(png, info);
  const int type = png_get_color_type(png, info);
  const int transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (depth == 16) png_set_scale_16(png);
  if (transparency || (type & PNG_COLOR_MASK_ALPHA) != 0) {
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
  } else if (type == PNG_COLOR_TYPE_GRAY) {
    png_set_expand_gray_1_2_4_to_8(png);
  } else if (type == PNG_COLOR_TYPE_RGB) {
    png_set_bgr(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const size_t stride = png_get_rowbytes(png, info);
  uint8_t* pixels = pixel_buffer(stride * height);
  rows = malloc(sizeof(png_bytep) * height);
  if (pixels == NULL || rows == NULL) png_error(png, "out of memory");
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels + stride * y;
  png_read_image(png, rows);
  png_destroy_read_struct(&png, &info, NULL);
  free(rows);
  return 1;
}

/* BMP ------------------------------------------------------------------------------------------ */

static uint32_t le32(const uint8_t* p) { return p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24; }

/* Uncompressed bitmaps only: the rows are copied, bottom row first in the file. */
static int decode_bmp(const bytes_t* file) {
  if (file->size < 54 || file->data[0] != 'B' || file->data[1] != 'M' || le32(file->data + 30) != 0) return 0;
  const uint32_t offset = le32(file->data + 10);
  const int32_t width = (int32_t)le32(file->data + 18);
  const int32_t signed_height = (int32_t)le32(file->data + 22);
  const uint32_t height = signed_height < 0 ? (uint32_t)-signed_height : (uint32_t)signed_height;
  const unsigned bits = file->data[28] | file->data[29] << 8;
  if (width <= 0 || bits == 0) return 0;
  const size_t stride = ((size_t)width * bits + 31) / 32 * 4;
  if (offset > file->size || stride * height > file->size - offset) return 0;
  uint8_t* pixels = pixel_buffer(stride * height);
  if (pixels == NULL) return 0;
  for (uint32_t y = 0; y < height; ++y) {
    const uint32_t stored = signed_height < 0 ? y : height - 1 - y;
    memcpy(pixels + stride * y, file->data + offset + stride * stored, stride);
  }
  return 1;
}

int main(void) {
  char path[4096];
  while (fgets(path, sizeof(path), stdin) != NULL) {
    path[strcspn(path, "\r\n")] = '\0';
    if (path[0] == '\0') continue;
    bytes_t file = {NULL, 0};
    int ok = read_file(path, &file);
    if (ok) {
      const char* dot = strrchr(path, '.');
      const char* ext = dot != NULL ? dot + 1 : "";
      if (strcmp(ext, "jpg") == 0 || strcmp(ext, "jpeg") == 0) {
        ok = decode_jpeg(&file);
      } else if (strcmp(ext, "png") == 0) {
        ok = decode_png(&file);
      } else if (strcmp(ext, "bmp") == 0) {
        ok = decode_bmp(&file);
      } else {
        ok = 0;
      }
    }
    free(file.data);
    if (!ok) {
      fprintf(stderr, "decode_floor: cannot decode %s\n", path);
      return 1;
    }
  }
  return 0;
}
