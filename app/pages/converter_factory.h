#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/converter.h"

namespace plorvane {

class TPlorvaneMainForm;

// A converter for `Files` with the options the window's controls hold at this moment; the icon
// writer's warnings appear in a warning box over the window.
std::unique_ptr<TPlorvaneConverter> CreateConverter(TPlorvaneMainForm& form, std::vector<std::string> Files,
                                                    TConvertProgressEvent OnProgress);

}  // namespace plorvane
