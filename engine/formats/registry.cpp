/*
 * Answers queries over ReaderList(): the descriptor for an extension, the flat list of every
 * extension, and a "|"-separated filter string built from descriptions and sorted masks. Each
 * function walks the list in registration order, which sets both lookup priority and filter order.
 */
#include "engine/formats/registry.h"

#include <algorithm>

#include "common/strings.h"

namespace plorvane {

const TReaderDescriptor* FindReader(std::string_view extension) {
  for (const TReaderDescriptor* reader : ReaderList()) {
    for (std::string_view ext : reader->Extensions) {
      // The first match in list order wins.
      if (EqualsIgnoreCase(ext, extension)) return reader;
    }
  }
  return nullptr;
}

std::vector<std::string> SupportedExtensions() {
  std::vector<std::string> extensions;
  for (const TReaderDescriptor* reader : ReaderList()) {
    for (std::string_view ext : reader->Extensions) extensions.emplace_back(ext);
  }
  return extensions;
}

// Takes a copy so that sorting leaves the caller's order alone; {"tif", "fax"} gives "*.fax;
// *.tif".
static std::string MaskText(std::vector<std::string> extensions) {
  std::sort(extensions.begin(), extensions.end());
  std::string mask;
  for (const std::string& ext : extensions) {
    if (!mask.empty()) mask += "; ";
    mask += "*." + ext;
  }
  return mask;
}

std::string GraphicFilter(bool includeAll) {
  std::string filter;
  if (includeAll) {
    const std::string all = MaskText(SupportedExtensions());
    filter = "All images|" + all;
  }
  for (const TReaderDescriptor* reader : ReaderList()) {
    const std::string mask = MaskText({reader->Extensions.begin(), reader->Extensions.end()});
    if (!filter.empty()) filter += '|';
    filter += std::string(reader->Description) + " (" + mask + ")|" + mask;
  }
  return filter;
}

}  // namespace plorvane
