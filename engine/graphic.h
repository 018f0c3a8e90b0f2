#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/bitmap.h"

namespace plorvane {

// What a reader may know about the data besides its bytes.
struct TReadContext {
  // Full path of the file being read; empty when the data comes from a stream.
  std::string FileName;
  // Called now and then while a large picture is decoded, so that the caller can keep a window
  // responsive; may be empty.
  std::function<void()> Yield;
  // The caller asks for the rows through TGraphic::DecodeRows before it reads them (in order, as
  // a resampling pass does), so that each row is used while it is still in the processor's cache;
  // a reader may then leave them undecoded at first.
  bool RowsOnDemand = false;
};

// A decoded picture of one of the registered graphic classes.
class TGraphic {
 public:
  virtual ~TGraphic() = default;

  // Decodes `data`; throws EInvalidGraphic (or another std::exception) with a clear message when
  // the data cannot be decoded.
  virtual void LoadFromBytes(std::span<const uint8_t> data, const TReadContext& context) = 0;
  // LoadFromBytes for data the graphic may keep (to decode rows later, see RowsOnDemand).
  virtual void LoadFromOwnedBytes(std::vector<uint8_t>&& data, const TReadContext& context) {
    LoadFromBytes(data, context);
  }
  // Makes sure that the first `rows` rows of the picture are decoded, also after MoveTo has handed
  // the picture over (the bitmap it went to must not change meanwhile). Throws EInvalidGraphic
  // when they cannot be, the rows not decoded then left black, and again at every later call.
  // Nothing to do for a picture decoded whole.
  virtual void DecodeRows(int /*rows*/) {}

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }

  // Hands the picture over to a bitmap; false when this kind of graphic cannot become one.
  virtual bool AssignTo(TBitmap& bitmap) const = 0;
  // AssignTo for a graphic that is no longer needed: the picture may be moved instead of copied,
  // leaving this graphic empty.
  virtual bool MoveTo(TBitmap& bitmap) { return AssignTo(bitmap); }
};

// The graphic classes that are bitmaps: a reader fills FBitmap in the pixel format that fits
// the file (palette formats with their palette, 32 bits when the file has alpha).
class TRasterGraphic : public TGraphic {
 public:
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
  const TBitmap& Bitmap() const { return FBitmap; }

 protected:
  TBitmap FBitmap;
};

}  // namespace plorvane
