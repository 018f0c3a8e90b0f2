#pragma once

#include <string>
#include <vector>

namespace plorvane::cli {

// Each returns the program's exit status.
int RunConvert(const std::vector<std::string>& args);
int RunAnalyze(const std::vector<std::string>& args);
int RunFormats();

}  // namespace plorvane::cli
