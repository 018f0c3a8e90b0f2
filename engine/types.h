#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plorvane {

// 32-bit colour value: red in bits 0-7, green 8-15, blue 16-23, an extra byte in 24-31.
using TColor = uint32_t;

constexpr TColor RGBColor(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(c); }
constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>(c >> 8); }
constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>(c >> 16); }

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);

// Colour depth of an icon image.
enum TDstPixel : uint8_t { dpAsItIs = 0, dp1bit = 1, dp4bit = 2, dpGray = 3, dp8bit = 4, dp24bit = 5, dp32bit = 6 };

// A set of TDstPixel in one byte: bit n set means value n chosen.
using TDstPixels = uint8_t;
constexpr TDstPixels DepthBit(TDstPixel d) { return static_cast<TDstPixels>(1u << d); }
constexpr bool HasDepth(TDstPixels set, TDstPixel d) { return (set & DepthBit(d)) != 0; }

using TPixelFormatArray = std::vector<TDstPixel>;

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};
// cx == -1 stands for the source's own size ("As Is").
using TSizeArray = std::vector<TSize>;

enum TTransparencyMode : uint8_t {
  trFixedColor = 0,
  trAsIs = 1,
  trLeftTop = 2,
  trRightTop = 3,
  trLeftBottom = 4,
  trRightBottom = 5,
};

#pragma pack(push, 1)
struct TTransparency {
  uint8_t Mode = trLeftTop;
  TColor Color = clBlack;
};
#pragma pack(pop)
static_assert(sizeof(TTransparency) == 5);

enum TStretchFilter : uint8_t { sfBox, sfTriangle, sfHermite, sfBell, sfSpline, sfLanczos3, sfMitchell, sfNONE };

// Stages of the conversion progress callback.
enum TConvertStage : uint8_t {
  csFileStart = 0,
  csImageStart = 1,
  csImageDone = 2,
  csSaveImageStart = 3,
  csSaveImageDone = 4,
  csSaveIconStart = 5,
  csSaveIconDone = 6,
  csFileDone = 7,
};

using TConvertProgressEvent = std::function<void(const std::string& FileName, int FileIndex, int SizeIndex,
                                                 int DepthIndex, int FileCount, int SizeCount, int DepthCount,
                                                 uint8_t Stage)>;

}  // namespace plorvane
