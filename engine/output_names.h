#pragma once

#include <functional>
#include <string>

#include "engine/types.h"

namespace plorvane {

// The output folder (with a delimiter appended unless it ends in one) followed by the file's name
// without folder and last extension; with no output folder, the full path without its last extension.
std::string GetBaseName(const std::string& FileName, const std::string& DefPath);

// W "x" H "x" and the depth tag: "2", "16", "grayscale", "256", "24b" or "32b" (32x32x256).
std::string GetSizeDepthTag(int W, int H, TDstPixel d);

// The first of Name, then Name-without-extension + " (" n ")" + extension for n = 1, 2, ... for
// which `exists` is false.
std::string MakeUniqueFileName(const std::string& Name, const std::function<bool(const std::string&)>& exists);

}  // namespace plorvane
