#pragma once

#include <cstdint>
#include <string>

#include "common/version_resource.h"
#include "update/manifest.h"

namespace plorvane::test {

// The bytes of a program file carrying a fixed-file-info record of the given release among other
// bytes. Built at run time, so that the test program itself holds no second record.
inline std::string ProgramFileBytes(const update::TVersionParts& v) {
  volatile uint32_t zero = 0;
  const uint32_t words[13] = {kFixedFileInfoSignature + zero,
                              kFixedFileInfoStrucVersion,
                              uint32_t{v[0]} << 16 | v[1],
                              uint32_t{v[2]} << 16 | v[3],
                              0,
                              0,
                              0x3F,
                              0,
                              0x40004,
                              1,
                              0,
                              0,
                              0};
  std::string bytes =
      "\x7F"
      "ELF and some code";
  for (const uint32_t word : words) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((word >> (8 * i)) & 0xFF);
  }
  return bytes + "more code";
}

}  // namespace plorvane::test
