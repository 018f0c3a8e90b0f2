#pragma once

#include <QFile>
#include <QString>
#include <vector>

#include "engine/bitmap.h"
#include "engine/icon_writer.h"

// Writes an icon with one 32-bit image per side length: a diagonal stripe on a transparent
// ground (the mask is set where the image is transparent). Sides of 256 are stored as PNG when
// `png256`; their first row is half transparent.
inline bool WriteSampleIcon(const QString& path, const std::vector<int>& sides, bool png256 = false) {
  std::vector<plorvane::TBitmap> colors;
  std::vector<plorvane::TBitmap> masks;
  colors.reserve(sides.size());
  masks.reserve(sides.size());
  for (const int side : sides) {
    colors.emplace_back(side, side, plorvane::pf32bit);
    masks.emplace_back(side, side, plorvane::pf1bit);
    for (int y = 0; y < side; ++y) {
      uint8_t* color = colors.back().ScanLine(y);
      uint8_t* mask = masks.back().ScanLine(y);
      for (int x = 0; x < side; ++x) {
        const bool opaque = std::abs(x - y) < side / 4;
        color[x * 4 + 0] = opaque ? 200 : 0;
        color[x * 4 + 1] = opaque ? 90 : 0;
        color[x * 4 + 2] = opaque ? 40 : 0;
        color[x * 4 + 3] = opaque ? 255 : 0;
        if (png256 && side == 256 && y == 0) color[x * 4 + 3] = 128;
        if (!opaque) mask[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  std::vector<const plorvane::TBitmap*> colorList;
  std::vector<const plorvane::TBitmap*> maskList;
  std::vector<int> maskIndex;
  std::vector<bool> pngImages;
  for (size_t i = 0; i < sides.size(); ++i) {
    pngImages.push_back(png256 && sides[i] == 256);
    colorList.push_back(&colors[i]);
    maskList.push_back(&masks[i]);
    maskIndex.push_back(static_cast<int>(i));
  }
  std::vector<uint8_t> bytes;
  plorvane::WriteIconsToStream(colorList, maskList, maskIndex, static_cast<uint16_t>(sides.size()), bytes, {},
                               pngImages);
  QFile file(path);
  return !bytes.empty() && file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size());
}
