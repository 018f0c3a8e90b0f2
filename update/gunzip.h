#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace plorvane::update {

// A gzip body that cannot be decoded: a wrong header, a corrupt deflate stream, a body that
// ends early or decodes to more bytes than allowed.
class EGunzipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Up to `count` bytes into `buffer`; 0 at the end of the input. May throw.
using TGunzipSource = std::function<size_t(void* buffer, size_t count)>;
// Takes `count` bytes of decoded output. May throw.
using TGunzipTarget = std::function<void(const void* data, size_t count)>;

inline constexpr size_t kGunzipMinBufferSize = 2048;
inline constexpr size_t kGunzipBufferSize = 32768;
// The default bound of a decoded body.
inline constexpr uint64_t kDefaultMaxDecodedSize = uint64_t{1} << 30;

// Decodes one gzip member: the 10-byte header (magic 1F 8B, method 8) and its optional extra
// field, file name, comment and header check, then the raw deflate data until its end, written
// to `target` buffer by buffer. The trailer is not checked. `buffer_size` (at least 2048) is the
// size of the input and output buffers; more than `max_output` decoded bytes fail the decoding.
void GunzipStream(const TGunzipSource& source, const TGunzipTarget& target, size_t buffer_size,
                  uint64_t max_output = kDefaultMaxDecodedSize);

// Decodes the gzip file `source` into `target`, whole or not at all: the output goes to a
// temporary file beside `target`, which replaces `target` only when the decoding succeeded.
void GunzipFile(const std::string& source, const std::string& target, uint64_t max_output = kDefaultMaxDecodedSize);

}  // namespace plorvane::update
