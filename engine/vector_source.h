#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/bitmap.h"
#include "engine/drawing_child.h"
#include "engine/graphic.h"

namespace plorvane {

// Limits on drawings, checked on the bytes before any drawing library sees them.
struct TVectorLimits {
  size_t MaxTextBytes = size_t{32} << 20;  // an SVG's text, also after inflating an SVGZ
  int MaxNesting = 256;                    // elements inside elements
  size_t MaxElements = 200000;
  int64_t MaxDrawnPixels = int64_t{1} << 24;  // one drawing: 4096 x 4096 pixels
};
TVectorLimits GetVectorLimits();

// A picture held as a drawing (SVG, or a metafile turned into SVG) that is drawn at whatever size
// is asked: each icon size is drawn from the vector itself instead of being resampled. Its own
// size is its frame at 96 pixels per inch.
class TVectorGraphic : public TGraphic {
 public:
  TVectorGraphic();
  ~TVectorGraphic() override;

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  // Draws the picture at its own size.
  bool AssignTo(TBitmap& bitmap) const override;

  // The drawing fitted into width x height (keeping its proportions, centred), as a 32-bit bitmap
  // with straight alpha on a transparent ground. Throws EInvalidGraphic.
  TBitmap DrawAt(int width, int height) const;

 protected:
  // Takes SVG text (or gzip-compressed SVG), checks it and prepares the drawing; the own size is
  // naturalWidth x naturalHeight, or the drawing's own when they are 0. `kind` names the file kind
  // in messages. Throws EInvalidGraphic.
  void LoadSvg(std::span<const uint8_t> data, std::string_view kind, int naturalWidth = 0, int naturalHeight = 0);
  // Reads the drawing whose checked SVG text `checkedSvg` makes (it may call a drawing library),
  // in a drawing process of its own where the system offers one (drawing_child.h). Throws
  // EInvalidGraphic.
  void LoadDrawing(std::string_view kind, const std::function<std::string()>& checkedSvg, int naturalWidth,
                   int naturalHeight);

 private:
  std::shared_ptr<TDrawing> FDrawing;
  std::string FKind;
  int FWidth = 0;
  int FHeight = 0;
};

// The text of an SVG or SVGZ file, inflated when it is gzip-compressed, checked against the limits:
// no entity declarations, nesting and element count within bounds, and no reference to anything
// outside the document (only "#fragment" and "data:" references). Throws EInvalidGraphic.
std::string CheckedSvgText(std::span<const uint8_t> data, std::string_view kind);

}  // namespace plorvane
