#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/converter.h"

namespace plorvane {

class TIconOptionsPage;

// A converter for `Files` with the options the icon options page holds at this moment (the run
// that converts with it shows the icon writer's warnings).
std::unique_ptr<TPlorvaneConverter> CreateConverter(const TIconOptionsPage& page, std::vector<std::string> Files,
                                                    TConvertProgressEvent OnProgress);

}  // namespace plorvane
