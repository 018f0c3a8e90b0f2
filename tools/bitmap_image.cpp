/*
 * Converts engine bitmaps into Qt images and puts pictures with alpha over a checkerboard for
 * preview. BitmapToImage chooses its path with HasAnyAlpha: a 32-bit bitmap with some nonzero
 * alpha is copied byte by byte with its alpha, and anything else is read pixel by pixel as opaque
 * colour. OnCheckerboard takes such an image and paints it over the squares.
 */
#include "tools/bitmap_image.h"

#include <QPainter>

namespace plorvane {

bool HasAnyAlpha(const TBitmap& bitmap) {
  if (bitmap.PixelFormat() != pf32bit) return false;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uint8_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Each pixel is four bytes with alpha at offset 3, and the scan stops at the first nonzero
      // alpha.
      if (row[4 * x + 3] != 0) return true;
    }
  }
  return false;
}

QImage BitmapToImage(const TBitmap& bitmap) {
  if (bitmap.Empty()) return QImage();
  if (HasAnyAlpha(bitmap)) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height(); ++y) {
      const uint8_t* row = bitmap.ScanLine(y);
      auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < bitmap.Width(); ++x)
        target[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
    }
    return image;
  }
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor color = bitmap.GetCanvasPixel(x, y);
      // TColor holds red in its low byte, then green, then blue: 0x00302010 gives red 0x10, green
      // 0x20, blue 0x30.
      target[x] = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
  }
  return image;
}

QImage OnCheckerboard(const QImage& picture) {
  if (picture.isNull() || !picture.hasAlphaChannel()) return picture;
  constexpr int kSquare = 8;
  QImage result(picture.size(), QImage::Format_RGB32);
  QPainter painter(&result);
  for (int y = 0; y < result.height(); y += kSquare) {
    for (int x = 0; x < result.width(); x += kSquare) {
      // The squares alternate: the one at x 8, y 0 gives 1, which is odd, so it is dark, while the
      // one at x 8, y 8 is light.
      const bool light = (x / kSquare + y / kSquare) % 2 == 0;
      painter.fillRect(x, y, kSquare, kSquare, light ? QColor(255, 255, 255) : QColor(221, 226, 234));
    }
  }
  painter.drawImage(0, 0, picture);
  return result;
}

}  // namespace plorvane
