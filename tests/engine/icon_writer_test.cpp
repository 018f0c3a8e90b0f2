/*
 * Tests the icon writer by checking the bytes it produces (directory fields, bitmap-header words,
 * palette entries and row layout), then reading the output back through TDirectIcon and through
 * Python's Pillow. Helpers read little-endian words out of the stream, and WriteOne writes a
 * single image while failing the test on any warning. TTwoImages builds one three-image stream in
 * which two images share a mask, and several tests reuse it. The Pillow tests write the stream to
 * a temporary file and compare what a short script prints, so they need /usr/bin/python3 with
 * Pillow and are skipped on Windows.
 */
#include "engine/icon_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/direct_icon.h"
#include "engine/pixel_access.h"

namespace plorvane {
namespace {

// Reads the little-endian 16-bit value at the offset; U32At joins two of them, low word first,
// which is how the icon and bitmap header fields are stored.
uint32_t U16At(const std::vector<uint8_t>& s, size_t at) { return s[at] | (s[at + 1] << 8); }
uint32_t U32At(const std::vector<uint8_t>& s, size_t at) { return U16At(s, at) | (U16At(s, at + 2) << 16); }

std::vector<uint8_t> WriteOne(const TBitmap& color, const TBitmap& mask) {
  std::vector<uint8_t> stream;
  std::string warning;
  // Only the last message survives in warning, so an empty string after the call means the writer
  // reported nothing.
  WriteIconToStream(color, mask, stream, [&](const TMessage& m) { warning = m.English(); });
  EXPECT_EQ(warning, "");
  return stream;
}

// A temporary file that is removed at the end of the test.
class TTempFile {
 public:
  explicit TTempFile(const std::vector<uint8_t>& data) {
    // The process id and a per-process counter make each name unique, so several temporary files
    // in one test, or parallel test processes, do not overwrite each other.
    FPath = (std::filesystem::temp_directory_path() /
             ("icon_writer_test_" + std::to_string(::getpid()) + "_" + std::to_string(Counter()++) + ".ico"))
                .string();
    std::ofstream(FPath, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
  }
  ~TTempFile() { std::filesystem::remove(FPath); }
  const std::string& Path() const { return FPath; }

 private:
  // A function-local static shares one counter among all instances without a separate definition.
  static int& Counter() {
    static int n = 0;
    return n;
  }
  std::string FPath;
};

// Runs Debian's Python with Pillow over the icon and returns what the script prints.
std::string RunPillow(const std::string& path, const std::string& script) {
  // Script and path are each wrapped in single quotes for the shell, so neither may contain a
  // single quote, which is why the scripts use double quotes. Standard error is merged into the
  // output, so a Python traceback shows up in the failed comparison.
  const std::string command = "/usr/bin/python3 -c '" + script + "' '" + path + "' 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  // This text never equals an expected Pillow output, so a missing pipe fails the comparison.
  if (pipe == nullptr) return "popen failed";
  std::string out;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
  ::pclose(pipe);
  return out;
}

TEST(IconWriter, SizesOfOneImage) {
  struct Case {
    int w, h;
    TPixelFormat format;
    uint32_t sizeImage, palette, bytesInRes;
    uint8_t colorCount;
    uint16_t bitCount;
  };
  // Each BytesInRes is the 40-byte header, plus four bytes per palette entry, plus SizeImage.
  // SizeImage is the colour rows plus the 1-bit mask rows, each row padded to four bytes. For 16 x
  // 16 at 4 bits, 16 rows of 8 bytes and 16 rows of 4 bytes give 192, and 40 + 16 * 4 + 192 = 296.
  // For 255 x 255 at 32 bits, 255 * 1020 + 255 * 32 = 268260. A 256-colour palette puts 0 in the
  // one-byte colour count.
  const Case cases[] = {
      {16, 16, pf4bit, 192, 16, 296, 16, 4},         {16, 16, pf1bit, 128, 2, 176, 2, 1},
      {32, 32, pf8bit, 1152, 256, 2216, 0, 8},       {32, 32, pf32bit, 4224, 0, 4264, 0, 32},
      {48, 48, pf24bit, 7296, 0, 7336, 0, 24},       {100, 75, pf24bit, 23700, 0, 23740, 0, 24},
      {255, 255, pf32bit, 268260, 0, 268300, 0, 32}, {20, 3, pf16bit, 3 * 40 + 3 * 4, 0, 172, 0, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + PixelFormatName(c.format));
    const std::vector<uint8_t> s = WriteOne(TBitmap(c.w, c.h, c.format), TBitmap(c.w, c.h, pf1bit));
    // The stream is the 6-byte file header and one 16-byte directory entry, followed by the image
    // itself at offset 22.
    ASSERT_EQ(s.size(), 22 + c.bytesInRes);
    EXPECT_EQ(s[6], c.w);
    EXPECT_EQ(s[7], c.h);
    EXPECT_EQ(s[8], c.colorCount);
    EXPECT_EQ(U16At(s, 12), c.bitCount);
    EXPECT_EQ(U32At(s, 14), c.bytesInRes);
    // The bitmap header starts at offset 22; its word at 20 is SizeImage and its word at 32 is the
    // used-colour count.
    EXPECT_EQ(U32At(s, 22 + 20), c.sizeImage);
    EXPECT_EQ(U32At(s, 22 + 32), c.palette);
  }
}

TEST(IconWriter, SixteenColourIconIs318BytesWithExactHeaders) {
  TBitmap color(16, 16, pf4bit);
  color.ScanLine(15)[0] = 0xC0;  // bottom-left pixel index 12, written first
  color.ScanLine(0)[7] = 0x05;   // top-right pixel index 5, written last
  TBitmap mask(16, 16, pf1bit);
  mask.ScanLine(15)[0] = 0x80;
  const std::vector<uint8_t> s = WriteOne(color, mask);
  ASSERT_EQ(s.size(), 318u);
  const std::vector<uint8_t> head(s.begin(), s.begin() + 22);
  // Reserved 0, type 1 and count 1, then the entry: 16 x 16, 16 colours, planes 1, 4 bits, 296
  // bytes (40 + 1 * 256) and offset 22.
  const std::vector<uint8_t> expectedHead = {0, 0, 1, 0, 1, 0, 16, 16, 16, 0, 1, 0, 4, 0, 40, 1, 0, 0, 22, 0, 0, 0};
  EXPECT_EQ(head, expectedHead);
  // The height is 32, twice the image height, because colour and mask rows are stacked; 0x00040001
  // packs planes 1 in the low half and 4 bits in the high half.
  const uint32_t info[] = {40, 16, 32, 0x00040001, 0, 192, 0, 0, 16, 0};
  for (size_t k = 0; k < 10; ++k) EXPECT_EQ(U32At(s, 22 + 4 * k), info[k]) << "header word " << k;
  // Colour table: blue, green, red, flags of the 16 colours.
  const TPaletteEntry& red = color.Palette()[9];
  EXPECT_EQ(s[62 + 9 * 4], red.peBlue);
  EXPECT_EQ(s[62 + 9 * 4 + 2], red.peRed);
  EXPECT_EQ(s[62 + 9 * 4 + 3], 0);
  // Colour rows bottom first (8 bytes each), then mask rows bottom first (4 bytes each).
  EXPECT_EQ(s[126], 0xC0);
  // Pixels start at 126 = 62 + 16 * 4 and are stored bottom row first, so the top row begins at
  // 126 + 15 * 8.
  EXPECT_EQ(s[126 + 15 * 8 + 7], 0x05);
  // The mask follows at 126 + 128. Its first row is the bottom one, with the leftmost pixel in the
  // high bit, and 258 starts the row above it.
  EXPECT_EQ(s[254], 0x80);
  EXPECT_EQ(s[258], 0x00);
}

TEST(IconWriter, PaletteFlagsBytesAreWritten) {
  TBitmap color(1, 1, pf1bit);
  TPalette palette = MonochromePalette();
  // Byte 3 of each four-byte palette entry carries peFlags; entry 1 sits at 62 + 4, so its flags
  // are at 62 + 7.
  palette[1].peFlags = 7;
  color.SetPalette(palette);
  const std::vector<uint8_t> s = WriteOne(color, TBitmap(1, 1, pf1bit));
  EXPECT_EQ(s[62 + 3], 0);
  EXPECT_EQ(s[62 + 7], 7);
}

TEST(IconWriter, OddWidthRowsArePaddedWithZeros) {
  TBitmap color(100, 75, pf1bit);
  color.Fill(clWhite);
  TBitmap mask(100, 75, pf1bit);
  mask.Fill(clWhite);
  const std::vector<uint8_t> s = WriteOne(color, mask);
  // Pixel data starts after the 22-byte directory, the 40-byte header and a two-entry palette.
  const size_t bits = 22 + 40 + 8;
  // A 100-pixel 1-bit row needs 13 bytes, padded to 16; colour and mask both have 75 such rows.
  ASSERT_EQ(s.size(), bits + 75 * 16 + 75 * 16);
  // Rows 0 to 74 are colour and 75 to 149 are mask; both must carry the white pixels and the zero
  // padding.
  for (size_t row = 0; row < 150; ++row) {
    const size_t at = bits + row * 16;
    EXPECT_EQ(s[at], 0xFF);
    EXPECT_EQ(s[at + 11], 0xFF);
    // Only the high nibble is checked, because byte 12 holds pixels 96 to 99 and its low nibble
    // lies past the image.
    EXPECT_EQ(s[at + 12] & 0xF0, 0xF0) << "pixels 96-99";
    EXPECT_EQ(s[at + 13] | s[at + 14] | s[at + 15], 0) << "row " << row;
  }
}

TEST(IconWriter, SixteenBitImagesAreWrittenAsFiveFiveFive) {
  TBitmap color(1, 1, pf16bit);
  color.SetCanvasPixel(0, 0, RGBColor(255, 255, 0));
  const std::vector<uint8_t> s = WriteOne(color, TBitmap(1, 1, pf1bit));
  // In 5-5-5, red and green at full strength give 31 << 10 | 31 << 5 = 0x7FE0, with blue and the
  // top bit zero.
  EXPECT_EQ(U16At(s, 62), 0x7FE0u);
}

// Three colour images over two masks: the index list {0, 1, 0} gives Small24 the mask of Small, so
// the writer must repeat that mask in both images.
struct TTwoImages {
  TBitmap Small{16, 16, pf8bit};
  TBitmap Big{32, 32, pf32bit};
  TBitmap Small24{16, 16, pf24bit};
  TBitmap SmallMask{16, 16, pf1bit};
  TBitmap BigMask{32, 32, pf1bit};
  std::vector<uint8_t> Stream;

  TTwoImages() {
    Small.SetCanvasPixel(3, 2, RGBColor(255, 0, 0));
    Small24.Fill(RGBColor(0, 0, 255));
    Big.Fill(RGBColor(0, 128, 0));
    TQuickPixel big(Big);
    for (int y = 0; y < 32; ++y) {
      // The left half is opaque green with alpha 0xFF and the right half is all zero; the mask
      // below marks the same right half.
      for (int x = 0; x < 32; ++x) big.SetPixel32(x, y, x < 16 ? 0xFF008000u : 0u);
    }
    TQuickPixel mask(BigMask);
    for (int y = 0; y < 32; ++y) {
      for (int x = 16; x < 32; ++x) mask.SetBit(x, y, true);
    }
    TQuickPixel small(SmallMask);
    small.SetBit(0, 0, true);
    std::string warning;
    WriteIconsToStream({&Small, &Big, &Small24}, {&SmallMask, &BigMask}, {0, 1, 0}, 3, Stream,
                       [&](const TMessage& m) { warning = m.English(); });
    EXPECT_EQ(warning, "");
  }
};

TEST(IconWriter, SeveralImagesFollowEachOtherAndCopySharedMasks) {
  const TTwoImages t;
  const std::vector<uint8_t>& s = t.Stream;
  EXPECT_EQ(U16At(s, 4), 3u);
  const uint32_t first = U32At(s, 6 + 8);
  // 1384 = 40-byte header + 256 * 4 palette + 16 * 16 pixel bytes + 16 * 4 mask bytes.
  EXPECT_EQ(first, 1384u);
  // Images follow the 6-byte header and three 16-byte entries, so the first starts at 54 and each
  // later offset adds the sizes of the images before it.
  EXPECT_EQ(U32At(s, 6 + 12), 54u);
  EXPECT_EQ(U32At(s, 22 + 12), 54u + first);
  EXPECT_EQ(U32At(s, 38 + 12), 54u + first + 4264u);
  ASSERT_EQ(s.size(), 54u + 1384u + 4264u + U32At(s, 38 + 8));
  // Both 16 x 16 images carry their own copy of the shared mask; its top row is written last.
  const size_t smallMaskTop = 54 + 40 + 1024 + 16 * 16 + 15 * 4;
  // A 24-bit row of 16 pixels takes 48 bytes, and there is no palette.
  const size_t small24MaskTop = U32At(s, 38 + 12) + 40 + 16 * 48 + 15 * 4;
  EXPECT_EQ(s[smallMaskTop], 0x80);
  EXPECT_EQ(s[small24MaskTop], 0x80);
  // The copied mask row is the last four bytes, so the 24-bit image is written last.
  EXPECT_EQ(s.size(), small24MaskTop + 4);
}

TEST(IconWriter, WrittenIconsReadBackWithTheAnalyzer) {
  const TTwoImages t;
  TDirectIcon icon;
  icon.OpenIconData(t.Stream);
  ASSERT_EQ(icon.Count(), 3);
  TBitmap color;
  TBitmap mask;
  // Each image decodes with its own pixel format and palette, and a set mask bit reads back as
  // white.
  icon.ShowIconUserRoutine(0, &color, &mask);
  EXPECT_EQ(color.PixelFormat(), pf8bit);
  EXPECT_EQ(color.Palette(), t.Small.Palette());
  EXPECT_EQ(color.GetCanvasPixel(3, 2), RGBColor(255, 0, 0));
  EXPECT_EQ(mask.GetCanvasPixel(0, 0), clWhite);
  EXPECT_EQ(mask.GetCanvasPixel(1, 0), clBlack);
  icon.ShowIconUserRoutine(1, &color, &mask);
  ASSERT_EQ(color.PixelFormat(), pf32bit);
  TQuickPixel big(color);
  // The opposite corners fall in the two halves: (0, 31) in the opaque green one and (31, 0) in
  // the zeroed one.
  EXPECT_EQ(big.GetPixel32(0, 31), 0xFF008000u);
  EXPECT_EQ(big.GetPixel32(31, 0), 0u);
  EXPECT_EQ(mask.GetCanvasPixel(31, 0), clWhite);
  icon.ShowIconUserRoutine(2, &color, &mask);
  EXPECT_EQ(color.GetCanvasPixel(5, 5), RGBColor(0, 0, 255));
}

TEST(IconWriter, WrittenIconsReadBackWithPillow) {
#ifdef _WIN32
  GTEST_SKIP() << "asks Debian's Python, which the Windows build cannot run";
#endif
  const TTwoImages t;
  const TTempFile file(t.Stream);
  const std::string script =
      "import sys\n"
      "from PIL import Image\n"
      "im = Image.open(sys.argv[1])\n"
      "print(im.format, sorted(im.info[\"sizes\"]))\n"
      "for size, points in (((16, 16), ((3, 2), (0, 0))), ((32, 32), ((0, 31), (31, 0)))):\n"
      "    image = im.ico.getimage(size).convert(\"RGBA\")\n"
      "    print(image.size, [image.getpixel(p) for p in points])\n";
  // Pillow gives alpha 0 where the mask bit is set: at (0, 0) of the blue image and across the
  // right half of the 32-bit one.
  const std::string out = RunPillow(file.Path(), script);
  // Pillow keeps one image per size, the last of equal size: the 24-bit blue one.
  EXPECT_EQ(out,
            "ICO [(16, 16), (32, 32)]\n"
            "(16, 16) [(0, 0, 255, 255), (0, 0, 255, 0)]\n"
            "(32, 32) [(0, 128, 0, 255), (0, 0, 0, 0)]\n");
}

TEST(IconWriter, OneBitOddWidthIconReadsBackWithPillow) {
#ifdef _WIN32
  GTEST_SKIP() << "asks Debian's Python, which the Windows build cannot run";
#endif
  TBitmap color(100, 75, pf1bit);
  // Pixel 99 is the last one before the row's padding bits, and (0, 74) lies in the bottom row,
  // which is written first.
  color.SetCanvasPixel(99, 0, clWhite);
  color.SetCanvasPixel(0, 74, clWhite);
  TBitmap mask(100, 75, pf1bit);
  const TTempFile file(WriteOne(color, mask));
  const std::string out = RunPillow(file.Path(),
                                    "import sys\n"
                                    "from PIL import Image\n"
                                    "im = Image.open(sys.argv[1]).convert(\"RGB\")\n"
                                    "print(im.size, [im.getpixel(p) for p in ((99, 0), (98, 0), (0, 74))])\n");
  EXPECT_EQ(out, "(100, 75) [(255, 255, 255), (0, 0, 0), (255, 255, 255)]\n");
}

TEST(IconWriter, FaultyListsAreReportedAndNothingIsWritten) {
  const TBitmap color(16, 16, pf24bit);
  const TBitmap mask(16, 16, pf1bit);
  const TBitmap wrongSize(8, 16, pf1bit);
  const TBitmap wrongFormat(16, 16, pf8bit);
  const TBitmap tooBig(257, 16, pf24bit);
  const TBitmap empty;
  struct Case {
    std::vector<const TBitmap*> colors, masks;
    std::vector<int> index;
    uint16_t count;
    std::string message;
  };
  // Each case breaks one rule of the lists: the count against the sizes of the colour and index
  // lists, an index outside the masks, a mask of another size or format, an image outside 1 to 256
  // pixels a side, or a missing colour bitmap.
  const Case cases[] = {
      {{&color}, {&mask}, {0}, 2, "Cannot write an icon of 2 images from 1 colour images and 1 mask indexes"},
      {{&color, &color}, {&mask}, {0}, 2, "Cannot write an icon of 2 images from 2 colour images and 1 mask indexes"},
      {{&color}, {&mask}, {1}, 1, "Icon image 0 names mask 1, but 1 masks are given"},
      {{&color}, {&mask}, {-1}, 1, "Icon image 0 names mask -1, but 1 masks are given"},
      {{&color}, {&wrongSize}, {0}, 1, "Icon image 0 is 16 x 16 pixels, but its mask is 8 x 16 pixels"},
      {{&color}, {&wrongFormat}, {0}, 1, "The mask of icon image 0 is not a 1-bit bitmap"},
      {{&tooBig}, {&mask}, {0}, 1, "Icon image 0 is 257 x 16 pixels; an icon image must be 1 to 256 pixels a side"},
      {{&empty}, {&mask}, {0}, 1, "Icon image 0 is 0 x 0 pixels; an icon image must be 1 to 256 pixels a side"},
      {{nullptr}, {&mask}, {0}, 1, "Icon image 0 has no colour bitmap"},
  };
  for (const Case& c : cases) {
    // The prefilled bytes show that a refused list empties the stream instead of leaving old
    // content.
    std::vector<uint8_t> stream = {1, 2, 3};
    std::string warning;
    WriteIconsToStream(c.colors, c.masks, c.index, c.count, stream, [&](const TMessage& m) { warning = m.English(); });
    EXPECT_EQ(warning, c.message);
    EXPECT_TRUE(stream.empty());
  }
  std::vector<uint8_t> stream;
  // With no callback, the failure still leaves the stream empty.
  WriteIconsToStream({&color}, {&wrongSize}, {0}, 1, stream, nullptr);
  EXPECT_TRUE(stream.empty());
}

TEST(IconWriter, ZeroImagesMakeAnEmptyDirectory) {
  std::vector<uint8_t> stream;
  WriteIconsToStream({}, {}, {}, 0, stream, nullptr);
  // Reserved 0, type 1 and a count of 0, with no directory entries after them.
  EXPECT_EQ(stream, (std::vector<uint8_t>{0, 0, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace plorvane
