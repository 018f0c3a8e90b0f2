#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/types.h"

namespace plorvane::cli {

// A command line that cannot be used; the message is the one-line reason.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TConvertOptions {
  std::vector<std::string> Files;
  std::string OutputDir;
  TSizeArray Sizes{{256, 256}, {128, 128}, {64, 64}, {48, 48}, {32, 32}, {24, 24}, {16, 16}};
  TDstPixels Depths = DepthBit(dp32bit);
  TTransparency Transparency{trLeftTop, clBlack};
  TStretchFilter Filter = sfLanczos3;
  bool OneFile = true;
  bool Separate = false;
  bool Overwrite = true;
  bool ShrinkToFit = true;
  bool ZoomToFit = true;
  bool SizesGiven = false;  // --sizes was on the command line
  bool Recursive = false;
  bool SoftAlpha = false;
  bool Png256 = false;
  int Jobs = 0;  // 0: one per core
  bool Quiet = false;
  bool Help = false;
};

// Parses the arguments after "convert"; throws EUsageError with a one-line reason.
TConvertOptions ParseConvertOptions(const std::vector<std::string>& args);

TSizeArray ParseSizes(const std::string& list);
TDstPixels ParseDepths(const std::string& list);
TTransparency ParseTransparency(const std::string& mode);
TStretchFilter ParseFilter(const std::string& name);

// What the icon size limit makes of the given sizes, for a note on stderr: every size with a side
// above the limit and the size it is written as; empty when no size is changed.
std::string SizeLimitNote(const TSizeArray& sizes, bool png256);

}  // namespace plorvane::cli
