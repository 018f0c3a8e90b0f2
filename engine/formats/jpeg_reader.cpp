// JPEG images (.jfif, .jpg, .jpe, .jpeg) through libjpeg: baseline, progressive, grayscale, RGB,
// CMYK and YCCK, all decoded to 24 bits. libjpeg reports errors through error_exit, which here
// long-jumps back into the small function that called the library; those functions hold no C++
// objects. The library's warnings are dropped, except that a premature end of the data counts as
// an error (the library would fill the missing part with gray).
#include <fmt/format.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// jpeglib.h needs size_t and FILE declared first, and jerror.h needs jpeglib.h.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

// A progressive file may hold any number of scans; more than this is taken as hostile.
constexpr int kMaxScans = 1000;

struct TJpegErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void FailWith(j_common_ptr cinfo, const char* message) {
  auto* manager = reinterpret_cast<TJpegErrorManager*>(cinfo->err);
  std::snprintf(manager->Message, sizeof(manager->Message), "%s", message);
  std::longjmp(manager->Jump, 1);
}

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<TJpegErrorManager*>(cinfo->err);
  cinfo->err->format_message(cinfo, manager->Message);
  std::longjmp(manager->Jump, 1);
}

void JpegEmitMessage(j_common_ptr cinfo, int level) {
  if (level == -1 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
    FailWith(cinfo, "the file is truncated (premature end of the JPEG data)");
  }
}

void JpegOutputMessage(j_common_ptr) {}

void JpegProgress(j_common_ptr cinfo) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (decompress->input_scan_number > kMaxScans) FailWith(cinfo, "the file holds too many scans");
}

bool CreateDecompress(j_decompress_ptr cinfo, TJpegErrorManager* manager) {
  if (setjmp(manager->Jump)) return false;
  jpeg_create_decompress(cinfo);
  return true;
}

bool ReadHeader(j_decompress_ptr cinfo, TJpegErrorManager* manager, const uint8_t* data, size_t size) {
  if (setjmp(manager->Jump)) return false;
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(cinfo, TRUE);
  const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_calc_output_dimensions(cinfo);
  return true;
}

uint8_t MulDiv255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Ink values to blue, green, red. Files with an Adobe marker store the inks inverted.
void CmykRowToBgr(const uint8_t* cmyk, uint8_t* bgr, unsigned width, bool inverted) {
  for (unsigned x = 0; x < width; ++x) {
    unsigned c = cmyk[x * 4], m = cmyk[x * 4 + 1], y = cmyk[x * 4 + 2], k = cmyk[x * 4 + 3];
    if (!inverted) {
      c = 255 - c;
      m = 255 - m;
      y = 255 - y;
      k = 255 - k;
    }
    bgr[x * 3] = MulDiv255(y, k);
    bgr[x * 3 + 1] = MulDiv255(m, k);
    bgr[x * 3 + 2] = MulDiv255(c, k);
  }
}

// Rows decoded between two offers to the caller's yield function (which paces itself).
constexpr JDIMENSION kRowsPerYield = 16;

bool StartDecompress(j_decompress_ptr cinfo, TJpegErrorManager* manager) {
  if (setjmp(manager->Jump)) return false;
  jpeg_start_decompress(cinfo);
  const bool cmyk = cinfo->out_color_space == JCS_CMYK;
  if (cinfo->output_components != (cmyk ? 4 : 3)) FailWith(reinterpret_cast<j_common_ptr>(cinfo), "unexpected layout");
  return true;
}

// Decodes the rows up to `end` (at most the height) into `pixels`; after the last row, finishes
// the decompression.
bool ReadRows(j_decompress_ptr cinfo, TJpegErrorManager* manager, uint8_t* pixels, size_t stride, uint8_t* cmykRow,
              JDIMENSION end, const std::function<void()>& yield) {
  if (setjmp(manager->Jump)) return false;
  const bool cmyk = cinfo->out_color_space == JCS_CMYK;
  while (cinfo->output_scanline < end) {
    uint8_t* target = pixels + static_cast<size_t>(cinfo->output_scanline) * stride;
    JSAMPROW row = cmyk ? cmykRow : target;
    jpeg_read_scanlines(cinfo, &row, 1);
    if (cmyk) CmykRowToBgr(cmykRow, target, cinfo->output_width, cinfo->saw_Adobe_marker != 0);
    const size_t used = static_cast<size_t>(cinfo->output_width) * 3;
    std::memset(target + used, 0, stride - used);
    if (yield && cinfo->output_scanline % kRowsPerYield == 0) yield();
  }
  if (cinfo->output_scanline == cinfo->output_height) jpeg_finish_decompress(cinfo);
  return true;
}

class TJpegDecompress {
 public:
  TJpegDecompress() {
    std::memset(&FInfo, 0, sizeof(FInfo));
    std::memset(&FProgress, 0, sizeof(FProgress));
    FInfo.err = jpeg_std_error(&FErrors.Base);
    FErrors.Base.error_exit = JpegErrorExit;
    FErrors.Base.emit_message = JpegEmitMessage;
    FErrors.Base.output_message = JpegOutputMessage;
    FErrors.Message[0] = '\0';
    if (!CreateDecompress(&FInfo, &FErrors)) Fail();
    FCreated = true;
    FProgress.progress_monitor = JpegProgress;
    FInfo.progress = &FProgress;
  }
  ~TJpegDecompress() {
    if (FCreated) jpeg_destroy_decompress(&FInfo);
  }
  TJpegDecompress(const TJpegDecompress&) = delete;
  TJpegDecompress& operator=(const TJpegDecompress&) = delete;

  j_decompress_ptr Info() { return &FInfo; }
  TJpegErrorManager* Errors() { return &FErrors; }
  [[noreturn]] void Fail() const { throw EInvalidGraphic("Cannot read JPEG image: {}", FErrors.Message); }

 private:
  jpeg_decompress_struct FInfo;
  TJpegErrorManager FErrors;
  jpeg_progress_mgr FProgress;
  bool FCreated = false;
};

// Reads the header and starts the decompression of `data` (kept by the caller until the last row
// is decoded): the picture, its rows not yet decoded.
TBitmap StartJpeg(TJpegDecompress& decompress, std::span<const uint8_t> data, std::vector<uint8_t>& cmykRow) {
  if (data.empty()) throw EInvalidGraphic("Cannot read JPEG image: the file is empty");
  if (!ReadHeader(decompress.Info(), decompress.Errors(), data.data(), data.size())) decompress.Fail();
  const j_decompress_ptr info = decompress.Info();
  CheckImageSize(info->output_width, info->output_height);
  // Every row is written whole when it is decoded, its padding included.
  TBitmap bitmap(static_cast<int>(info->output_width), static_cast<int>(info->output_height), pf24bit,
                 TBitmap::TUnfilled{});
  cmykRow.resize(CheckedMul(info->output_width, 4));
  if (!StartDecompress(info, decompress.Errors())) decompress.Fail();
  return bitmap;
}

TBitmap DecodeJpeg(std::span<const uint8_t> data, const std::function<void()>& yield) {
  TJpegDecompress decompress;
  std::vector<uint8_t> cmykRow;
  TBitmap bitmap = StartJpeg(decompress, data, cmykRow);
  if (!ReadRows(decompress.Info(), decompress.Errors(), bitmap.ScanLine(0), bitmap.Stride(), cmykRow.data(),
                decompress.Info()->output_height, yield)) {
    decompress.Fail();
  }
  return bitmap;
}

// A picture whose rows are decoded as they are asked for: the file's bytes and the library's
// state are kept until the last row is decoded.
struct TPendingRows {
  std::vector<uint8_t> Data;
  TJpegDecompress Decompress;
  std::vector<uint8_t> CmykRow;
  uint8_t* Pixels = nullptr;
  size_t Stride = 0;
  std::function<void()> Yield;
  bool Failed = false;
};

// Not a bitmap class: it holds the decoded picture and hands it over on assignment.
class TJPEGImage : public TGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext& context) override {
    FBitmap = DecodeJpeg(data, context.Yield);
  }
  void LoadFromOwnedBytes(std::vector<uint8_t>&& data, const TReadContext& context) override {
    if (!context.RowsOnDemand) {
      LoadFromBytes(data, context);
      return;
    }
    auto pending = std::make_unique<TPendingRows>();
    pending->Data = std::move(data);
    FBitmap = StartJpeg(pending->Decompress, pending->Data, pending->CmykRow);
    pending->Pixels = FBitmap.ScanLine(0);
    pending->Stride = FBitmap.Stride();
    pending->Yield = context.Yield;
    FPending = std::move(pending);
  }
  void DecodeRows(int rows) override {
    if (!FPending) return;
    TPendingRows& pending = *FPending;
    const j_decompress_ptr info = pending.Decompress.Info();
    if (pending.Failed) pending.Decompress.Fail();
    const auto end = static_cast<JDIMENSION>(std::clamp(rows, 0, static_cast<int>(info->output_height)));
    if (end <= info->output_scanline) return;
    if (!ReadRows(info, pending.Decompress.Errors(), pending.Pixels, pending.Stride, pending.CmykRow.data(), end,
                  pending.Yield)) {
      pending.Failed = true;
      const size_t done = info->output_scanline;
      std::memset(pending.Pixels + done * pending.Stride, 0, (info->output_height - done) * pending.Stride);
      pending.Decompress.Fail();
    }
    // Every row decoded: the file's bytes and the library's state are no longer needed.
    if (info->output_scanline == info->output_height) FPending.reset();
  }
  int Width() const override { return FBitmap.Width(); }
  int Height() const override { return FBitmap.Height(); }
  bool AssignTo(TBitmap& bitmap) const override {
    bitmap = FBitmap;
    return true;
  }
  bool MoveTo(TBitmap& bitmap) override {
    bitmap = std::exchange(FBitmap, TBitmap());
    return true;
  }

 private:
  TBitmap FBitmap;
  std::unique_ptr<TPendingRows> FPending;
};

std::unique_ptr<TGraphic> CreateJpegImage() { return std::make_unique<TJPEGImage>(); }

}  // namespace

extern const TReaderDescriptor kJpegReader{
    "TJPEGImage", "JPEG images", {"jfif", "jpg", "jpe", "jpeg"}, &CreateJpegImage};

}  // namespace plorvane
