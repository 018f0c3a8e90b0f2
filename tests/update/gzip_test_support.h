/*
 * Builds gzip input for tests by hand. RawDeflate compresses with zlib into a bare deflate stream.
 * GzipMember puts that stream between a header, which carries the optional fields a TGzipHeader
 * asks for, and a trailer holding the CRC-32 and length of the uncompressed data.
 */
#pragma once

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace plorvane::update::test {

// Raw deflate data of `data` (no zlib header).
inline std::string RawDeflate(const std::string& data) {
  z_stream stream{};
  // A negative window size makes zlib write bare deflate data, without its own header and
  // checksum, which is what a gzip member needs.
  if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // deflateBound gives the most output this input can produce, so the single Z_FINISH call can
  // always finish; afterwards the string is cut to total_out.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

struct TGzipHeader {
  std::string extra;    // FEXTRA when not empty
  std::string name;     // FNAME when not empty
  std::string comment;  // FCOMMENT when not empty
  bool header_crc = false;
};

// One gzip member with the header fields asked for and a CRC-32 and length trailer.
inline std::string GzipMember(const std::string& data, const TGzipHeader& header = {}) {
  std::string out = {'\x1F', '\x8B', '\x08', '\0', '\0', '\0', '\0', '\0', '\0', '\x03'};
  uint8_t flags = 0;
  if (!header.extra.empty()) {
    flags |= 4;
    out += static_cast<char>(header.extra.size() & 0xFF);
    out += static_cast<char>(header.extra.size() >> 8);
    out += header.extra;
  }
  if (!header.name.empty()) {
    flags |= 8;
    // The name and the comment each end in a zero byte, so neither may contain one itself.
    out += header.name + '\0';
  }
  if (!header.comment.empty()) {
    flags |= 16;
    out += header.comment + '\0';
  }
  if (header.header_crc) {
    flags |= 2;
    out += "\x12\x34";
  }
  // The flag byte at index 3 is written last, once every optional field has been added.
  out[3] = static_cast<char>(flags);
  out += RawDeflate(data);
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  for (int i = 0; i < 4; ++i) out += static_cast<char>((crc >> (8 * i)) & 0xFF);
  // The length is written low byte first, and only its low four bytes are kept: the 12 bytes of
  // "decoded text" become 0C 00 00 00.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((data.size() >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace plorvane::update::test
