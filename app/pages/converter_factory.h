#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/converter.h"

namespace plorvane {

class TPlorvaneMainForm;

// A converter for `Files` with the options the window's controls hold at this moment (the run
// that converts with it shows the icon writer's warnings).
std::unique_ptr<TPlorvaneConverter> CreateConverter(TPlorvaneMainForm& form, std::vector<std::string> Files,
                                                    TConvertProgressEvent OnProgress);

}  // namespace plorvane
