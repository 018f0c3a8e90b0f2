// Kodak Photo CD image packs (.pcd): the Base resolution (768 x 512) lies at a fixed place in the
// file, as pairs of luma lines followed by one line each of the two chroma components at half
// the resolution in both directions, in Photo YCC. The rotation attribute turns it upright.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

constexpr size_t kSignatureOffset = 0x800;
constexpr std::string_view kSignature = "PCD_";
constexpr size_t kRotationOffset = 0xE02;
constexpr size_t kBaseImageOffset = 0x30000;
constexpr int kBaseWidth = 768;
constexpr int kBaseHeight = 512;
constexpr size_t kBaseImageBytes = size_t{kBaseWidth} * kBaseHeight * 3 / 2;

uint8_t ClampToByte(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// Photo YCC to red, green, blue with the published matrix, clamped to 0..255.
void PhotoYccToRgb(uint8_t luma, uint8_t chroma1, uint8_t chroma2, uint8_t* bgr) {
  const double y = 1.3584 * luma;
  const double c1 = 2.2179 * (chroma1 - 156.0);
  const double c2 = 1.8215 * (chroma2 - 137.0);
  bgr[2] = ClampToByte(y + c2);
  bgr[1] = ClampToByte(y - 0.194 * c1 - 0.509 * c2);
  bgr[0] = ClampToByte(y + c1);
}

// The landscape picture turned by `rotation` quarter turns counter-clockwise.
TBitmap Rotate(const TBitmap& source, int rotation) {
  if (rotation == 0) return source;
  const int w = source.Width();
  const int h = source.Height();
  const bool quarter = rotation % 2 == 1;
  TBitmap target(quarter ? h : w, quarter ? w : h, pf24bit);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = source.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      int tx = x;
      int ty = y;
      if (rotation == 1) {
        tx = y;
        ty = w - 1 - x;
      } else if (rotation == 2) {
        tx = w - 1 - x;
        ty = h - 1 - y;
      } else {
        tx = h - 1 - y;
        ty = x;
      }
      std::copy_n(row + 3 * x, 3, target.ScanLine(ty) + 3 * tx);
    }
  }
  return target;
}

class TPCDGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    if (data.size() < kSignatureOffset + kSignature.size() ||
        std::string_view(reinterpret_cast<const char*>(data.data()) + kSignatureOffset, kSignature.size()) !=
            kSignature) {
      throw EInvalidGraphic("Not a Kodak Photo CD image: the \"PCD_\" mark at offset 0x800 is missing");
    }
    cursor.Seek(kRotationOffset);
    const int rotation = cursor.U8() & 3;
    if (data.size() < kBaseImageOffset + kBaseImageBytes) {
      throw EInvalidGraphic("Kodak Photo CD image is cut short: the Base image needs {} bytes, the file has {}",
                            kBaseImageOffset + kBaseImageBytes, data.size());
    }
    CheckImageSize(kBaseWidth, kBaseHeight);
    cursor.Seek(kBaseImageOffset);
    TBitmap landscape(kBaseWidth, kBaseHeight, pf24bit);
    for (int y = 0; y < kBaseHeight; y += 2) {
      const std::span<const uint8_t> luma1 = cursor.Bytes(kBaseWidth);
      const std::span<const uint8_t> luma2 = cursor.Bytes(kBaseWidth);
      const std::span<const uint8_t> chroma1 = cursor.Bytes(kBaseWidth / 2);
      const std::span<const uint8_t> chroma2 = cursor.Bytes(kBaseWidth / 2);
      for (int x = 0; x < kBaseWidth; ++x) {
        const size_t c = static_cast<size_t>(x) / 2;
        PhotoYccToRgb(luma1[x], chroma1[c], chroma2[c], landscape.ScanLine(y) + 3 * x);
        PhotoYccToRgb(luma2[x], chroma1[c], chroma2[c], landscape.ScanLine(y + 1) + 3 * x);
      }
    }
    FBitmap = Rotate(landscape, rotation);
  }
};

std::unique_ptr<TGraphic> CreatePCDGraphic() { return std::make_unique<TPCDGraphic>(); }

}  // namespace

extern const TReaderDescriptor kPCDReader{"TPCDGraphic", "Kodak Photo-CD images", {"pcd"}, &CreatePCDGraphic};

}  // namespace plorvane
