#pragma once

#include <string>

#include "engine/types.h"

namespace plorvane {

class TIconOptionsPage;

// The options a conversion run hands to the converter, read from the icon options page's controls.
struct TConverterOptions {
  std::string DefPath;
  TDstPixels Depths = 0;
  TSizeArray Sizes;
  int SizeCount = 0;
  TTransparency Transparency;
  bool SeparateFiles = false;
  bool OneFile = false;
  bool Overwrite = false;
  bool ShrinkToFit = false;
  bool ZoomToFit = false;
  TStretchFilter Filter = sfNONE;
  bool SoftAlpha = false;
  bool Png256 = false;
};

TConverterOptions CollectConverterOptions(const TIconOptionsPage& page);

}  // namespace plorvane
