#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plorvane::cli {

// The sources of a run in command-line order. With `recursive`, a folder given as a source stands
// for every picture of a supported kind below it, in name order (symbolic links to folders are not
// followed); `problem` is told of a folder below which nothing can be read or no picture was found.
// Without it a folder stays in the list (the converter skips it as a folder).
std::vector<std::string> ExpandSources(const std::vector<std::string>& given, bool recursive,
                                       const std::function<void(const std::string& folder, const std::string& reason)>& problem);

}  // namespace plorvane::cli
