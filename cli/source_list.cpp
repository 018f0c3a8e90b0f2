/*
 * Expands folder sources when recursion is on: it walks each folder and keeps the regular files
 * whose extension names a registered reader. These are sorted and put in the folder's place, while
 * every other source is passed through unchanged.
 */
#include "cli/source_list.h"

#include <algorithm>
#include <filesystem>

#include "common/file_names.h"
#include "engine/formats/registry.h"

namespace plorvane::cli {

namespace {

namespace fs = std::filesystem;

bool IsSupportedPicture(const fs::path& path) {
  const std::string extension = path.extension().string();
  // The extension keeps its dot, which substr(1) drops. A name without an extension, or ending in
  // a bare ".", gives no match.
  return extension.size() > 1 && FindReader(std::string_view(extension).substr(1)) != nullptr;
}

}  // namespace

std::vector<std::string> ExpandSources(
    const std::vector<std::string>& given, bool recursive,
    const std::function<void(const std::string& folder, const std::string& reason)>& problem) {
  std::vector<std::string> sources;
  for (const std::string& source : given) {
    std::error_code code;
    if (!recursive || !fs::is_directory(PathFromUtf8(source), code)) {
      sources.push_back(source);
      continue;
    }
    std::vector<std::string> pictures;
    fs::recursive_directory_iterator walk(PathFromUtf8(source), fs::directory_options::skip_permission_denied, code);
    // Errors go into code instead of throwing. A read error ends the walk of this folder, but the
    // pictures found before it are still added after the problem is reported.
    for (; !code && walk != fs::recursive_directory_iterator(); walk.increment(code)) {
      // A separate code, so a failed type check only skips that entry and does not end the walk.
      std::error_code typeCode;
      if (walk->is_regular_file(typeCode) && IsSupportedPicture(walk->path()))
        pictures.push_back(Utf8FromPath(walk->path()));
    }
    if (code) {
      problem(source, code.message());
    } else if (pictures.empty()) {
      problem(source, "no picture of a supported kind below this folder");
    }
    // The sort compares the UTF-8 bytes, so upper-case names come before lower-case ones.
    std::sort(pictures.begin(), pictures.end());
    sources.insert(sources.end(), pictures.begin(), pictures.end());
  }
  return sources;
}

}  // namespace plorvane::cli
