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

// Writes `data` as the whole file `path`, or nothing: the bytes go to a temporary file in the
// same folder, which is then moved to `path`. With `replace` false an existing file is never
// replaced and the result is false; otherwise the result is true. Throws EFileWriteError when
// the file cannot be written.
bool WriteFileWhole(const std::string& path, std::span<const uint8_t> data, bool replace);

}  // namespace plorvane
