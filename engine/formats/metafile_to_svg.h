#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace plorvane {

// Load the metafile libraries (once) before any drawing process starts; throw EInvalidGraphic
// naming the library when it cannot be loaded.
void LoadWindowsMetafileLibrary();
void LoadEnhancedMetafileLibrary();

// A Windows metafile (.wmf) drawn as SVG text of width x height pixels. The metafile's records
// have been checked to lie inside the data. The library runs on a memory budget and writes
// embedded pictures into the text. Throws EInvalidGraphic.
std::string WindowsMetafileToSvg(std::span<const uint8_t> data, int width, int height);

// An enhanced metafile (.emf) drawn as SVG text of width x height pixels. Throws EInvalidGraphic.
std::string EnhancedMetafileToSvg(std::span<const uint8_t> data, int width, int height);

}  // namespace plorvane
