#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace plorvane {

// A file that could not be written; the message names the file and the reason.
class EFileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a name is claimed when an existing file must not be replaced.
enum class TNameClaim {
  // A hard link to the finished temporary file, which never replaces a name; where the file
  // system has no hard links (FAT, exFAT, some network shares) the exclusive create below.
  HardLinkFirst,
  // An exclusive create of the final name, which the finished temporary file then replaces.
  ExclusiveCreate,
};

// Writes `data` as the whole file `path`, or nothing: the bytes go to a temporary file in the
// same folder, which is then moved to `path`. With `replace` false an existing entry of that
// name (a file, a folder, a symbolic link, also a dangling one) is never replaced and the result
// is false; otherwise the result is true. Throws EFileWriteError when the file cannot be written.
bool WriteFileWhole(const std::string& path, std::span<const uint8_t> data, bool replace,
                    TNameClaim claim = TNameClaim::HardLinkFirst);

}  // namespace plorvane
