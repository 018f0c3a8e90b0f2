#include "engine/output_names.h"

#include <fmt/format.h>

#include "common/paths.h"

namespace plorvane {

std::string GetBaseName(const std::string& FileName, const std::string& DefPath) {
  if (DefPath.empty()) return ChangeFileExtToNone(FileName);
  return IncludeTrailingPathDelimiter(DefPath) + ChangeFileExtToNone(ExtractFileName(FileName));
}

std::string GetSizeDepthTag(int W, int H, TDstPixel d) {
  const char* tag = "";
  switch (d) {
    case dp1bit:
      tag = "2";
      break;
    case dp4bit:
      tag = "16";
      break;
    case dpGray:
      tag = "grayscale";
      break;
    case dp8bit:
      tag = "256";
      break;
    case dp24bit:
      tag = "24b";
      break;
    case dp32bit:
      tag = "32b";
      break;
    case dpAsItIs:
      break;
  }
  return fmt::format("{}x{}x{}", W, H, tag);
}

std::string MakeUniqueFileName(const std::string& Name, const std::function<bool(const std::string&)>& exists) {
  if (!exists(Name)) return Name;
  const std::string ext = ExtractFileExt(Name);
  const std::string stem = Name.substr(0, Name.size() - ext.size());
  for (unsigned n = 1;; ++n) {
    std::string candidate = fmt::format("{} ({}){}", stem, n, ext);
    if (!exists(candidate)) return candidate;
  }
}

}  // namespace plorvane
