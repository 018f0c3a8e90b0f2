/*
 * Converts UTF-8 names to and from std::filesystem paths by way of u8string, and deletes a file by
 * its UTF-8 name, reporting failure as false.
 */
#include "common/file_names.h"

namespace plorvane {

std::filesystem::path PathFromUtf8(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool RemoveNamedFile(const std::string& name) {
  std::error_code error;
  return std::filesystem::remove(PathFromUtf8(name), error);
}

}  // namespace plorvane
