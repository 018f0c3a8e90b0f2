#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphic.h"

namespace plorvane {

// One graphic class of the image-format registry: its name, description, extensions
// (lower case, in registration order) and factory. Each reader file defines one.
struct TReaderDescriptor {
  std::string_view ClassName;
  std::string_view Description;
  std::vector<std::string_view> Extensions;
  std::unique_ptr<TGraphic> (*Create)();
};

// Every registered class in the order of registration (engine/formats/reader_list.cpp).
const std::vector<const TReaderDescriptor*>& ReaderList();

// The class registered for an extension (without dot, any letter case), or nullptr.
const TReaderDescriptor* FindReader(std::string_view extension);

// Every registered extension, lower case, without dot, in registration order.
std::vector<std::string> SupportedExtensions();

// "|"-separated description and mask pairs, one pair per class in registration order; the mask
// is "*." + extension for each of the class's extensions in alphabetical order, joined by "; ",
// and the description is followed by " (" mask ")". With `includeAll` a first pair "All images"
// lists every extension.
std::string GraphicFilter(bool includeAll);

}  // namespace plorvane
