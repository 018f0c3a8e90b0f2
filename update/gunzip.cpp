/*
 * Decodes gzip data by parsing the header by hand and then letting zlib inflate the raw deflate
 * data that follows. TInput buffers the caller's source for both the byte-wise header reader and
 * the block-wise inflate loop, so bytes the header leaves in the buffer go on to zlib. GunzipFile
 * drives GunzipStream with stdio callbacks and renames its temporary output over the target only
 * after a complete decode.
 */
#include "update/gunzip.h"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/file_names.h"
#include "update/safe_file.h"

namespace plorvane::update {

namespace {

constexpr uint8_t kFlagHeaderCrc = 2;
constexpr uint8_t kFlagExtra = 4;
constexpr uint8_t kFlagName = 8;
constexpr uint8_t kFlagComment = 16;

// Hands out the source's bytes one at a time or in blocks, refilling one input buffer.
class TInput {
 public:
  // The source is held by reference and must outlive the object; GunzipStream keeps both within
  // one call.
  TInput(const TGunzipSource& source, size_t buffer_size) : FSource(source), FBuffer(buffer_size) {}

  uint8_t Byte() {
    if (FAt == FEnd && !Refill()) throw EGunzipError("The gzip body ends inside its header");
    return FBuffer[FAt++];
  }
  void Skip(size_t count) {
    for (size_t i = 0; i < count; ++i) Byte();
  }
  void SkipZeroTerminated() {
    while (Byte() != 0) {
    }
  }
  // The unread rest of the buffer, refilled when empty; empty at the end of the input.
  std::pair<uint8_t*, size_t> Pending() {
    if (FAt == FEnd) Refill();
    return {FBuffer.data() + FAt, FEnd - FAt};
  }
  void Consume(size_t count) { FAt += count; }

 private:
  bool Refill() {
    FAt = 0;
    FEnd = FSource(FBuffer.data(), FBuffer.size());
    // A source that reports more than it was asked for would put FEnd past the buffer, and Byte
    // and Pending would then read outside it.
    if (FEnd > FBuffer.size()) throw EGunzipError("The gzip source returned more bytes than asked for");
    return FEnd > 0;
  }

  const TGunzipSource& FSource;
  std::vector<uint8_t> FBuffer;
  size_t FAt = 0;
  size_t FEnd = 0;
};

void ReadHeader(TInput& input) {
  std::array<uint8_t, 10> header{};
  for (uint8_t& b : header) b = input.Byte();
  if (header[0] != 0x1F || header[1] != 0x8B) throw EGunzipError("The body is not gzip data (wrong magic bytes)");
  if (header[2] != 8)
    throw EGunzipError(fmt::format("The gzip body uses the unknown compression method {}", header[2]));
  const uint8_t flags = header[3];
  if (flags & kFlagExtra) {
    const size_t length = input.Byte();
    // The extra field length is little-endian: bytes 0x10 then 0x01 give 0x110, so 272 bytes are
    // skipped.
    input.Skip(length | (size_t{input.Byte()} << 8));
  }
  if (flags & kFlagName) input.SkipZeroTerminated();
  if (flags & kFlagComment) input.SkipZeroTerminated();
  if (flags & kFlagHeaderCrc) input.Skip(2);
}

std::string ZlibError(int code, const z_stream& stream) {
  const char* text = stream.msg != nullptr ? stream.msg : zError(code);
  return fmt::format("zLib decompression error {}: {}", code, text);
}

struct TInflateEnd {
  void operator()(z_stream* stream) const { inflateEnd(stream); }
};

}  // namespace

void GunzipStream(const TGunzipSource& source, const TGunzipTarget& target, size_t buffer_size, uint64_t max_output) {
  if (buffer_size < kGunzipMinBufferSize) {
    throw std::invalid_argument(fmt::format("The gzip buffer must hold at least {} bytes", kGunzipMinBufferSize));
  }
  TInput input(source, buffer_size);
  ReadHeader(input);

  z_stream stream{};
  // Negative window bits make zlib expect raw deflate data with no wrapper, because ReadHeader has
  // already consumed the gzip header.
  const int init = inflateInit2(&stream, -MAX_WBITS);
  if (init != Z_OK) throw EGunzipError(ZlibError(init, stream));
  // Created only after a successful init, so inflateEnd runs on every later exit, including
  // throws.
  const std::unique_ptr<z_stream, TInflateEnd> guard(&stream);

  std::vector<uint8_t> output(buffer_size);
  uint64_t written = 0;
  for (;;) {
    auto [data, available] = input.Pending();
    // Input that runs out before Z_STREAM_END means the body was cut short.
    if (available == 0) throw EGunzipError(ZlibError(Z_BUF_ERROR, stream) + " (the body ends early)");
    stream.next_in = data;
    stream.avail_in = static_cast<uInt>(available);
    int result = Z_OK;
    // Z_BUF_ERROR only means no progress was possible with the current buffers and is not fatal.
    // The loop repeats while inflate fills the whole output buffer, since more output may then be
    // pending.
    do {
      stream.next_out = output.data();
      stream.avail_out = static_cast<uInt>(output.size());
      result = inflate(&stream, Z_NO_FLUSH);
      if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
        throw EGunzipError(ZlibError(result, stream));
      }
      const size_t produced = output.size() - stream.avail_out;
      written += produced;
      // The bound is checked before the chunk reaches the target: with a bound of 1000 and 900
      // bytes written, a 200-byte chunk throws and is never delivered.
      if (written > max_output) {
        throw EGunzipError(fmt::format("The gzip body decodes to more than {} bytes", max_output));
      }
      if (produced > 0) target(output.data(), produced);
    } while (result != Z_STREAM_END && stream.avail_out == 0);
    // Only the bytes inflate took are consumed; the rest stays for the next pass, and after the
    // stream ends the trailer is left unread.
    input.Consume(available - stream.avail_in);
    if (result == Z_STREAM_END) return;
  }
}

void GunzipFile(const std::string& source, const std::string& target, uint64_t max_output) {
  struct TCloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  const std::unique_ptr<std::FILE, TCloseFile> in(OpenFile(source, "rb"));
  if (!in) throw EGunzipError(fmt::format("Cannot open {}: {}", source, std::strerror(errno)));
  const std::string temporary = target + ".gz.tmp";
  std::unique_ptr<std::FILE, TCloseFile> out;
  try {
    out.reset(CreateExclusiveStream(temporary));
  } catch (const std::exception& e) {
    throw EGunzipError(e.what());
  }
  try {
    GunzipStream(
        [&](void* buffer, size_t count) {
          const size_t got = std::fread(buffer, 1, count, in.get());
          // A short read without a stream error is the end of the file, and a count of 0 ends the
          // input.
          if (got < count && std::ferror(in.get())) throw EGunzipError(fmt::format("Cannot read {}", source));
          return got;
        },
        [&](const void* data, size_t count) {
          if (std::fwrite(data, 1, count, out.get()) != count) {
            throw EGunzipError(fmt::format("Cannot write {}: {}", temporary, std::strerror(errno)));
          }
        },
        kGunzipBufferSize, max_output);
    // Released before closing, so the guard does not close the stream a second time; a close
    // failure can mean that buffered output was lost.
    if (std::fclose(out.release()) != 0) throw EGunzipError(fmt::format("Cannot write {}", temporary));
    std::filesystem::rename(PathFromUtf8(temporary), PathFromUtf8(target));
  } catch (...) {
    // The temporary file is closed before it is removed, and removal errors are ignored so that
    // the original exception propagates.
    out.reset();
    std::error_code ignored;
    std::filesystem::remove(PathFromUtf8(temporary), ignored);
    throw;
  }
}

}  // namespace plorvane::update
