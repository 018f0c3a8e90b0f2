// Alias/Wavefront pictures: generated fixtures of every channel layout, the public samples, and
// damaged files made by patching good ones.
#include <gtest/gtest.h>

#include <functional>

#include "engine/image_loader.h"
#include "reader_fixture_check.h"
#include "test_paths.h"

namespace plorvane::test {
namespace {

// Each generated fixture must decode to the exact pixels of its .rgba reference. The 8-bit grey
// file and the 16-bit .rpf file are both expected as pf24bit, and only the file with an alpha
// channel loads as pf32bit.
TEST(RlaReader, GeneratedFixturesDecodePixelForPixel) {
  const struct {
    const char* File;
    const char* Expected;
    TPixelFormat Format;
  } cases[] = {
      {"rla/rgb8.rla", "rla/rgb8.rgba", pf24bit},
      {"rla/rgba8.rla", "rla/rgba8.rgba", pf32bit},
      {"rla/rgb16.rpf", "rla/rgb16.rgba", pf24bit},
      {"rla/gray8.rla", "rla/gray8.rgba", pf24bit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(FixturePath(c.File));
    EXPECT_EQ(bitmap.PixelFormat(), c.Format);
    ExpectMatchesExpected(bitmap, FixturePath(c.Expected));
  }
}

TEST(RlaReader, PublicSamplesDecode) {
  PLORVANE_REQUIRE_SAMPLES();
  // The 8- and 16-bit colour channels of the same picture agree once scaled to 8 bits; the
  // 10-bit file is a different rendering.
  const struct {
    const char* File;
    TPixelFormat Format;
    uint32_t Checksum;
  } cases[] = {
      {"rla/ginsu_rgb_nc8.rla", pf24bit, 0x917dfea0},   {"rla/ginsu_rgb_nc16.rla", pf24bit, 0x917dfea0},
      {"rla/ginsu_rgba_nc8.rla", pf32bit, 0xd3073489},  {"rla/ginsu_a_nc8.rla", pf32bit, 0x72b3aaa0},
      {"rla/ginsu_rgba_nc10.rla", pf32bit, 0x2120b2fe}, {"rla/imgmake_rgba_nc8.rla", pf32bit, 0xd3073489},
  };
  // ginsu_rgba_nc8 and imgmake_rgba_nc8 share the checksum 0xd3073489, so both must decode to
  // identical pixels. ginsu_a_nc8, holding only alpha, still loads as pf32bit.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TBitmap bitmap = LoadBitmapFile(RealWorldPath(c.File));
    EXPECT_EQ(bitmap.Width(), 512);
    EXPECT_EQ(bitmap.Height(), 512);
    EXPECT_EQ(bitmap.PixelFormat(), c.Format);
    EXPECT_EQ(PixelChecksum(bitmap), c.Checksum);
  }
  // The scan lines are stored bottom first: the picture's top rows are black background.
  const TBitmap bitmap = LoadBitmapFile(RealWorldPath("rla/ginsu_rgba_nc8.rla"));
  // Pixel (0, 0) is the top-left of the decoded bitmap, so zero colour and zero alpha there show
  // that the bottom-first rows were flipped.
  EXPECT_EQ(bitmap.GetCanvasPixel(0, 0), 0x000000u);
  EXPECT_EQ(AlphaAt(bitmap, 0, 0), 0);
}

TEST(RlaReader, DamagedFilesFailWithAMessage) {
  const std::vector<uint8_t> good = ReadFileBytes(FixturePath("rla/rgb8.rla"));
  // Bytes 740 to 743 are read as a big-endian 32-bit value and used as the file offset of the
  // first scan line; the run-overrun case patches the byte two past it. Writing 0x7FFF over its
  // top two bytes, as the offset-past-file case does, moves the offset to at least 0x7FFF0000, far
  // beyond the file.
  const size_t firstLine = good[740] << 24 | good[741] << 16 | good[742] << 8 | good[743];
  const struct {
    const char* Name;
    std::function<void(std::vector<uint8_t>&)> Patch;
    const char* Message;
  } cases[] = {
      {"cut after the header", [](auto& b) { b.resize(760); }, "cut short"},
      {"cut inside the scan lines", [](auto& b) { b.resize(b.size() - 20); }, "end of file"},
      {"oversized window with little data",
       [](auto& b) {
         // Raising these two header fields describes a window much larger than the bytes that
         // follow, so the reader must stop with a cut-short message rather than read past the end.
         PutU16BE(b, 10, 30000);
         PutU16BE(b, 14, 4000);
       },
       "cut short"},
      {"window larger than the limits",
       [](auto& b) {
         // The cast stores -30000 as 35536 (0x8AD0); together with 30000 at offset 10 the window
         // must exceed the reader's size limit.
         PutU16BE(b, 8, static_cast<uint16_t>(-30000));
         PutU16BE(b, 10, 30000);
       },
       "large"},
      {"run overruns the line", [&](auto& b) { b[firstLine + 2] = 0x7F; }, "overruns"},
      {"scan-line offset past the file", [](auto& b) { PutU16BE(b, 740, 0x7FFF); }, "end of file"},
      {"unknown revision", [](auto& b) { PutU16BE(b, 26, 0x1234); }, "revision"},
      {"floating-point channels", [](auto& b) { PutU16BE(b, 18, 4); }, "floating-point"},
      {"32-bit channels", [](auto& b) { PutU16BE(b, 658, 32); }, "bits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every case patches its own copy of the good bytes, so patches never accumulate. The expected
    // text only needs to appear somewhere in the error, and the full error is printed on failure.
    std::vector<uint8_t> bytes = good;
    c.Patch(bytes);
    const std::string error = LoadErrorText(bytes, ".rla");
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

TEST(RlaReader, DamagedPublicSampleFailsWithAMessage) {
  PLORVANE_REQUIRE_SAMPLES();
  // This damaged sample only has to give some non-empty error text, not any particular wording.
  EXPECT_NE(LoadErrorText(ReadFileBytes(RealWorldPath("rla/crash2.rla")), ".rla"), "");
}

}  // namespace
}  // namespace plorvane::test
