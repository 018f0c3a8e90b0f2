/*
 * Tests the icon reader TDirectIcon on icon files built in memory with WriteIconsToStream, on
 * fixtures and on public samples. Each test first opens data with OpenIconData or OpenIconFile,
 * which reads the directory and the bitmap headers, and only then asks for the three text reports
 * or rebuilds an image with ShowIconUserRoutine. Damaged files are made by patching single fields
 * at fixed offsets: the 6-byte header, then 16 bytes per directory entry, so a one-image file's
 * bitmap header starts at 22. The helpers turn a thrown EInvalidGraphic into its message, so whole
 * tables of cases compare one string each.
 */
#include "engine/direct_icon.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/errors.h"
#include "engine/icon_writer.h"
#include "engine/pixel_access.h"
#include "test_paths.h"

namespace plorvane {
namespace {

// Every colour image is paired with the single mask at index 0, and the image count is the number
// of colour bitmaps. Any message the writer reports fails the test.
std::vector<uint8_t> WriteIcon(const std::vector<const TBitmap*>& colors, const TBitmap& mask) {
  std::vector<uint8_t> stream;
  const std::vector<int> index(colors.size(), 0);
  WriteIconsToStream(colors, {&mask}, index, static_cast<uint16_t>(colors.size()), stream,
                     [](const TMessage& m) { ADD_FAILURE() << m; });
  return stream;
}

// Sizes used below: 40 header + 64 palette (16 x 4) + 128 colour bytes (16 rows of 8) + 64 mask
// bytes (16 rows of 4) = 296 in the resource. With the 22-byte prefix, the file is 318 bytes.
std::vector<uint8_t> SixteenColourIcon() {
  const TBitmap color(16, 16, pf4bit);
  return WriteIcon({&color}, TBitmap(16, 16, pf1bit));
}

// Writes `v` little-endian, as every multi-byte icon field is stored.
void PutU32(std::vector<uint8_t>& s, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) s[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

// Gives back the message of an EInvalidGraphic, or "(opened)" on success. Any other exception type
// passes through and fails the test.
std::string OpenFailure(const std::vector<uint8_t>& data, TDirectIcon& icon) {
  try {
    icon.OpenIconData(data);
  } catch (const EInvalidGraphic& e) {
    return e.what();
  }
  return "(opened)";
}

// Rebuilds image `w` into throwaway bitmaps and gives the EInvalidGraphic message, or "(rebuilt)".
std::string RebuildFailure(TDirectIcon& icon, uint16_t w) {
  TBitmap color;
  TBitmap mask;
  try {
    icon.ShowIconUserRoutine(w, &color, &mask);
  } catch (const EInvalidGraphic& e) {
    return e.what();
  }
  return "(rebuilt)";
}

TEST(DirectIcon, ReportsOfTheSixteenColourIcon) {
  TDirectIcon icon;
  icon.OpenIconData(SixteenColourIcon());
  ASSERT_EQ(icon.Count(), 1);
  std::vector<std::string> l;
  icon.WriteDirEntryToMemo(l, 0);
  icon.WriteBitMapInfoToMemo(l, 0);
  // Calculated 264 is 40 + 64 + (16*16*4)/8 + (16*16)/8. It is below 296 because each stored mask
  // row is padded to 4 bytes. Calculated Pos 286 is offset 22 + 264. Current File Pos 62 is 22 +
  // 40, the end of the bitmap header that opening read.
  icon.WriteCalcToMemo(l, 0);
  const std::vector<std::string> expected = {
      " ",
      "[Icon #0 DirEntry]",
      "Icon number   : 0",
      "Width         : 16",
      "Height        : 16",
      "Color Count   : 16",
      "Reserved      : 0",
      "Planes        : 1",
      "Bit Count     : 4",
      "Bytes in Res  : 296",
      "Image OffSet  : 22",
      " ",
      " ",
      "[Icon #0 BitMapInfo]",
      "Size           : 40",
      "Width          : 16",
      "Height x 2     : 32",
      "Planes         : 1",
      "Pixel Bit Count: 4",
      "Compression    : 0",
      "Size Image     : 192",
      "PPM x          : 0",
      "PPM y          : 0",
      "Colors used    : 16",
      "Important Clrs : 0",
      " ",
      " ",
      "[Icon #0 Calc]",
      "Bytes in Res  :  296",
      "Calculated    :  264",
      "Layout size   :  296, matches Bytes in Res",
      "No following Icon",
      "Calculated Pos :  286",
      "Current File Pos : 62",
      " ",
  };
  EXPECT_EQ(l, expected);
}

// The same file with three fields changed to top-bit values: the directory byte must print
// unsigned (255), and the header's 32-bit fields must print signed.
TEST(DirectIcon, ReportsPrintSignedAndUnsignedFieldsAsStored) {
  std::vector<uint8_t> data = SixteenColourIcon();
  data[6] = 0xFF;                      // bWidth
  PutU32(data, 22 + 4, 0xFFFFFFF0u);   // biWidth -16
  PutU32(data, 22 + 32, 0x80000000u);  // biClrUsed
  TDirectIcon icon;
  icon.OpenIconData(data);
  std::vector<std::string> l;
  icon.WriteDirEntryToMemo(l, 0);
  icon.WriteBitMapInfoToMemo(l, 0);
  icon.WriteCalcToMemo(l, 0);
  EXPECT_EQ(l[3], "Width         : 255");
  EXPECT_EQ(l[15], "Width          : -16");
  EXPECT_EQ(l[23], "Colors used    : -2147483648");
  // 40 + 64 + (255 * 16 * 4) / 8 + (255 * 16) / 8
  EXPECT_EQ(l[29], "Calculated    :  2654");
}

// With two entries, the header is 6 + 32 = 38 bytes, and image 0 spans 296 bytes, so the next
// image starts at 334. After opening, the position is 374 = 334 + 40, past the last bitmap header
// read.
TEST(DirectIcon, SizeCheckNamesTheNextImageAndThePositionFollowsTheReading) {
  const TBitmap a(16, 16, pf4bit);
  const TBitmap b(16, 16, pf32bit);
  TDirectIcon icon;
  icon.OpenIconData(WriteIcon({&a, &b}, TBitmap(16, 16, pf1bit)));
  std::vector<std::string> l;
  icon.WriteCalcToMemo(l, 0);
  EXPECT_EQ(l[5], "Pos Next Icon  :  334");
  EXPECT_EQ(l[7], "Current File Pos : 374");
  l.clear();
  icon.WriteCalcToMemo(l, 1);
  EXPECT_EQ(l[5], "No following Icon");
  // Rebuilding image 0 with no target bitmaps still reads it, leaving the position at its end,
  // 334.
  icon.ShowIconUserRoutine(0, nullptr, nullptr);
  EXPECT_EQ(icon.Position(), 334u);
  // Indexes outside 0..Count-1 throw EEngineError rather than falling back.
  EXPECT_THROW(icon.WriteDirEntryToMemo(l, 2), EEngineError);
  EXPECT_THROW(icon.WriteBitMapInfoToMemo(l, -1), EEngineError);
}

// A 100-pixel 1-bit row uses 13 bytes and is stored padded to 16. The colour and mask get
// different diagonals, so swapping them or misplacing rows would fail.
TEST(DirectIcon, RebuildsOddWidthRowsSkippingTheirPadding) {
  TBitmap color(100, 75, pf1bit);
  TQuickPixel q(color);
  for (int y = 0; y < 75; ++y) q.SetBit(y + 25, y, true);
  TBitmap mask(100, 75, pf1bit);
  TQuickPixel m(mask);
  for (int y = 0; y < 75; ++y) m.SetBit(99 - y, y, true);
  std::vector<uint8_t> data = WriteIcon({&color}, mask);
  // Padding bytes hold no pixels: fill them with noise.
  const size_t bits = 22 + 40 + 8;
  for (size_t row = 0; row < 150; ++row) {
    for (size_t k = 13; k < 16; ++k) data[bits + row * 16 + k] = 0xA5;
  }
  TDirectIcon icon;
  icon.OpenIconData(data);
  TBitmap rebuilt;
  TBitmap rebuiltMask;
  icon.ShowIconUserRoutine(0, &rebuilt, &rebuiltMask);
  ASSERT_EQ(rebuilt.PixelFormat(), pf1bit);
  ASSERT_EQ(rebuilt.Width(), 100);
  ASSERT_EQ(rebuilt.Height(), 75);
  TQuickPixel r(rebuilt);
  TQuickPixel rm(rebuiltMask);
  for (int y = 0; y < 75; ++y) {
    for (int x = 0; x < 100; ++x) {
      ASSERT_EQ(r.IsBitSet(x, y), x == y + 25) << x << "," << y;
      ASSERT_EQ(rm.IsBitSet(x, y), x == 99 - y) << x << "," << y;
    }
  }
  EXPECT_EQ(rebuiltMask.Palette(), MonochromePalette());
  // Rebuilding consumes the image up to the last byte of its mask.
  EXPECT_EQ(icon.Position(), data.size());
}

// Unlike the reports, the rebuild treats an index of Count or more as image 0. Index 5 of 3 gives
// the 1-bit image.
TEST(DirectIcon, AnIndexPastTheLastImageRebuildsImageZero) {
  const TBitmap a(8, 8, pf1bit);
  const TBitmap b(8, 8, pf24bit);
  const TBitmap c(8, 8, pf32bit);
  TDirectIcon icon;
  icon.OpenIconData(WriteIcon({&a, &b, &c}, TBitmap(8, 8, pf1bit)));
  ASSERT_EQ(icon.Count(), 3);
  TBitmap rebuilt;
  icon.ShowIconUserRoutine(2, &rebuilt, nullptr);
  EXPECT_EQ(rebuilt.PixelFormat(), pf32bit);
  icon.ShowIconUserRoutine(5, &rebuilt, nullptr);
  EXPECT_EQ(rebuilt.PixelFormat(), pf1bit);
}

// The palette entry's fourth byte (3) must survive, not be forced to 0 or 255.
TEST(DirectIcon, ColourTableFlagsAndCountsComeFromTheFile) {
  TBitmap color(2, 1, pf8bit);
  TPalette palette(256);
  palette[1] = {200, 100, 50, 3};
  color.SetPalette(palette);
  color.ScanLine(0)[1] = 1;
  std::vector<uint8_t> data = WriteIcon({&color}, TBitmap(2, 1, pf1bit));
  TDirectIcon icon;
  icon.OpenIconData(data);
  TBitmap rebuilt;
  icon.ShowIconUserRoutine(0, &rebuilt, nullptr);
  EXPECT_EQ(rebuilt.Palette()[1], palette[1]);
  EXPECT_EQ(rebuilt.GetCanvasPixel(1, 0), RGBColor(200, 100, 50));

  // biClrUsed 0 means 2^biBitCount entries; the same file read that way is identical.
  PutU32(data, 22 + 32, 0);
  // Reopening replaces the previous data, so one TDirectIcon serves both readings.
  icon.OpenIconData(data);
  TBitmap again;
  icon.ShowIconUserRoutine(0, &again, nullptr);
  EXPECT_EQ(again.Palette(), rebuilt.Palette());
}

// The stored 16-bit value 0x7C01 has red 31 and blue 1 in 5-5-5 order. Each channel is scaled to 8
// bits, so 31 gives 255 and 1 gives 8.
TEST(DirectIcon, SixteenBitImagesAreRebuiltAsFiveFiveFive) {
  TBitmap color(1, 1, pf15bit);
  color.ScanLine(0)[0] = 0x01;  // blue 1
  color.ScanLine(0)[1] = 0x7C;  // red 31
  TDirectIcon icon;
  icon.OpenIconData(WriteIcon({&color}, TBitmap(1, 1, pf1bit)));
  TBitmap rebuilt;
  icon.ShowIconUserRoutine(0, &rebuilt, nullptr);
  EXPECT_EQ(rebuilt.PixelFormat(), pf15bit);
  EXPECT_EQ(rebuilt.GetCanvasPixel(0, 0), RGBColor(255, 0, 8));
}

// Six bytes with a count of 0 open without error: a header but no entries. Only rebuilding
// refuses.
TEST(DirectIcon, EmptyDirectory) {
  TDirectIcon icon;
  EXPECT_EQ(icon.PIconHeader(), nullptr);
  icon.OpenIconData({0, 0, 1, 0, 0, 0});
  ASSERT_NE(icon.PIconHeader(), nullptr);
  EXPECT_EQ(icon.Count(), 0);
  EXPECT_TRUE(icon.PIconDirEntry().empty());
  EXPECT_EQ(RebuildFailure(icon, 0), "The icon holds no images");
}

// A damaged file fails with its first fault after reading all it can: the directory entries inside
// the file and every bitmap header inside the file, so that one bad entry hides none after it. An
// entry without its bitmap header says why in its report and when it is rebuilt.
TEST(DirectIcon, DamagedFilesFailWithTheFirstFaultAndKeepAllThatWasRead) {
  // `one` is the 318-byte single image. `two` holds two identical images, 38 + 2 x 296 = 630
  // bytes.
  const std::vector<uint8_t> one = SixteenColourIcon();
  const TBitmap a(16, 16, pf4bit);
  const std::vector<uint8_t> two = WriteIcon({&a, &a}, TBitmap(16, 16, pf1bit));
  auto withU32 = [](std::vector<uint8_t> data, size_t at, uint32_t value) {
    PutU32(data, at, value);
    return data;
  };
  auto withCount = [](std::vector<uint8_t> data, uint16_t count) {
    data[4] = static_cast<uint8_t>(count);
    data[5] = static_cast<uint8_t>(count >> 8);
    return data;
  };
  auto cut = [](const std::vector<uint8_t>& data, size_t size) {
    return std::vector<uint8_t>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size));
  };
  // Entries is how many directory entries were kept. HeadersRead tells, per entry, whether its
  // bitmap header was inside the file.
  const struct {
    const char* Name;
    std::vector<uint8_t> Data;
    std::string Message;
    bool Header;
    size_t Entries;
    std::vector<bool> HeadersRead;  // of the first entries read
  } cases[] = {
      {"header cut short",
       {0, 0, 1},
       "Unexpected end of file: 2 bytes needed at offset 2, but the file has 3",
       false,
       0,
       {}},
      {"65535 entries in 318 bytes: the entries inside the file are read",
       withCount(one, 65535),
       "Unexpected end of file: the icon directory of 65535 entries needs 1048560 bytes at offset 6, but the file "
       "has 318",
       true,
       19,
       {true}},
      {"second entry cut short",
       cut(two, 6 + 16 + 10),
       "Unexpected end of file: the icon directory of 2 entries needs 32 bytes at offset 6, but the file has 32",
       true,
       1,
       {false}},
      {"bitmap header cut short",
       withU32(one, 18, 300),
       "Icon image 0: its bitmap header at offset 300 needs 40 bytes, but the file has 318",
       true,
       1,
       {false}},
      {"second bitmap header missing",
       cut(two, 100),
       "Icon image 1: its bitmap header at offset 334 needs 40 bytes, but the file has 100",
       true,
       2,
       {true, false}},
      {"first entry outside the file, second whole",
       withU32(two, 18, 0x7FFFFFF0u),
       "Icon image 0: its bitmap header at offset 2147483632 needs 40 bytes, but the file has 630",
       true,
       2,
       {false, true}},
      {"negative offset",
       withU32(one, 18, 0x80000000u),
       "Icon image 0: it starts at offset -2147483648, outside the file",
       true,
       1,
       {false}},
  };
  // The entry and header lists must always have equal length, and a report for the index just past
  // them must throw.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDirectIcon icon;
    EXPECT_EQ(OpenFailure(c.Data, icon), c.Message);
    EXPECT_EQ(icon.PIconHeader() != nullptr, c.Header);
    ASSERT_EQ(icon.PIconDirEntry().size(), c.Entries);
    ASSERT_EQ(icon.BitMapInfoHeader().size(), c.Entries);
    std::vector<std::string> l;
    EXPECT_THROW(icon.WriteDirEntryToMemo(l, static_cast<int>(c.Entries)), EEngineError);
    for (size_t i = 0; i < c.HeadersRead.size(); ++i) {
      EXPECT_EQ(icon.BitMapInfoHeader()[i].has_value(), c.HeadersRead[i]) << i;
      l.clear();
      EXPECT_NO_THROW(icon.WriteDirEntryToMemo(l, static_cast<int>(i)));
      if (c.HeadersRead[i]) {
        // Only the case whose size equals the whole two-image file (630) has a second image to
        // draw. Patched one-image files are 318 bytes.
        if (c.Data.size() == two.size()) {  // the other image of a whole file is drawn
          EXPECT_EQ(RebuildFailure(icon, static_cast<uint16_t>(i)), "(rebuilt)");
        }
        continue;
      }
      // The reason, without the image's number that the report's heading gives.
      const std::string reason = RebuildFailure(icon, static_cast<uint16_t>(i));
      EXPECT_EQ(reason.rfind(fmt::format("Icon image {}: ", i), 0), 0u) << reason;
      l.clear();
      icon.WriteBitMapInfoToMemo(l, static_cast<int>(i));
      EXPECT_EQ(l, (std::vector<std::string>{" ", fmt::format("[Icon #{} BitMapInfo]", i),
                                             "Not read       : " + reason.substr(reason.find(": ") + 2), " "}));
      EXPECT_THROW(icon.WriteCalcToMemo(l, static_cast<uint16_t>(i)), EEngineError);
    }
  }
}

// A 16x16 24-bit image has 768 colour bytes, since 48-byte rows need no padding, followed by 64
// mask bytes.
TEST(DirectIcon, MissingRowsFailTheColourButOnlyEndTheMask) {
  TBitmap color(16, 16, pf24bit);
  color.Fill(RGBColor(1, 2, 3));
  TBitmap mask(16, 16, pf1bit);
  mask.Fill(clWhite);
  const std::vector<uint8_t> whole = WriteIcon({&color}, mask);
  const size_t maskStart = whole.size() - 16 * 4;

  TDirectIcon icon;
  // Keeping 5 whole mask rows plus one stray byte: rows are stored bottom-up, so only y 15..11 get
  // their set bits, and the partial row is ignored.
  icon.OpenIconData(std::vector<uint8_t>(whole.begin(), whole.begin() + maskStart + 5 * 4 + 1));
  TBitmap rebuilt;
  TBitmap rebuiltMask;
  icon.ShowIconUserRoutine(0, &rebuilt, &rebuiltMask);
  EXPECT_EQ(rebuilt.GetCanvasPixel(0, 0), RGBColor(1, 2, 3));
  TQuickPixel m(rebuiltMask);
  for (int y = 0; y < 16; ++y) EXPECT_EQ(m.IsBitSet(0, y), y >= 11) << "row " << y;

  // One byte short of the colour data (767 of 768) is a failure, unlike a short mask.
  icon.OpenIconData(std::vector<uint8_t>(whole.begin(), whole.begin() + maskStart - 1));
  EXPECT_EQ(RebuildFailure(icon, 0), "Icon image 0: its 16 x 16 pixels at 24 bits need 768 bytes, but only 767 remain");

  std::vector<uint8_t> bad = whole;
  PutU32(bad, 22 + 4, 0);  // biWidth 0
  icon.OpenIconData(bad);
  EXPECT_EQ(RebuildFailure(icon, 0), "Icon image 0: Invalid image size 0 x 16: the image has no pixels");

  bad = whole;
  bad[22 + 14] = 2;  // biBitCount 2
  icon.OpenIconData(bad);
  EXPECT_EQ(RebuildFailure(icon, 0), "Icon image 0: 2 bits per pixel cannot be rebuilt");

  bad = whole;
  bad[22 + 14] = 8;
  // 1000 entries x 4 = 4000 bytes, while 894 - 62 = 832 remain after the bitmap header. 894 is 22
  // + 40 + 768 + 64.
  PutU32(bad, 22 + 32, 1000);
  icon.OpenIconData(bad);
  EXPECT_EQ(RebuildFailure(icon, 0),
            "Icon image 0: its colour table of 1000 entries needs 4000 bytes, but only 832 remain");

  bad = whole;
  // The bits' start, 22 + 0x7FFFFFFF = 2147483669, is reported in full, so the sum does not wrap.
  PutU32(bad, 22, 0x7FFFFFFF);  // biSize
  icon.OpenIconData(bad);
  EXPECT_EQ(RebuildFailure(icon, 0),
            "Icon image 0: its bits would start at offset 2147483669, outside the file "
            "(894 bytes)");
}

// A one-entry directory whose 48-byte image starts with the PNG signature and an IHDR chunk
// header. The chunk data is all zeros, so it is damaged.
TEST(DirectIcon, ADamagedPngEntryIsReportedAndFailsCleanly) {
  std::vector<uint8_t> data = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 32, 0, 48, 0, 0, 0, 22, 0, 0, 0};
  const uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  data.insert(data.end(), std::begin(png), std::end(png));
  data.resize(22 + 48, 0);
  TDirectIcon icon;
  icon.OpenIconData(data);
  // Read as a bitmap header, biSize takes the first four signature bytes, little-endian.
  // IsPngEntry still recognises the entry, and the report switches to its PNG heading.
  EXPECT_EQ(icon.BitMapInfoHeader()[0]->biSize, 0x474E5089);
  EXPECT_TRUE(icon.IsPngEntry(0));
  std::vector<std::string> l;
  icon.WriteBitMapInfoToMemo(l, 0);
  EXPECT_EQ(l, (std::vector<std::string>{" ", "[Icon #0 PNG image]", "PNG header     : damaged", " "}));
  EXPECT_EQ(RebuildFailure(icon, 0).rfind("Icon image 0: ", 0), 0u);
}

TEST(DirectIcon, OpensFilesFromDisk) {
  TDirectIcon icon;
  // A missing file throws EFileOpenError, not EInvalidGraphic. FileName keeps the path exactly as
  // given.
  EXPECT_THROW(icon.OpenIconFile("/nonexistent/missing.ico"), EFileOpenError);
  icon.OpenIconFile(test::FixturePath("ico/pal1.ico"));
  EXPECT_EQ(icon.FileName(), test::FixturePath("ico/pal1.ico"));
  ASSERT_EQ(icon.Count(), 1);
  TBitmap color;
  icon.ShowIconUserRoutine(0, &color, nullptr);
  EXPECT_EQ(color.PixelFormat(), pf1bit);
  EXPECT_EQ(color.Width(), 8);
}

// Each sample must open, produce all three reports for every entry, and rebuild exactly the listed
// number of images.
TEST(DirectIcon, RealWorldIconsOpenOrFailCleanly) {
  PLORVANE_REQUIRE_SAMPLES();
  // oiio.ico and pillow.ico each hold one PNG-compressed image, rebuilt from its PNG data;
  // hopper_unexpected.ico's directory
  // claims 32 rows that its data does not hold; decompression_bomb.ico claims 65535 columns.
  struct Case {
    const char* name;
    int rebuilt;  // images rebuilt without failure
  };
  const Case cases[] = {
      {"ARROW1.ICO", 0},  {"black_and_white.ico", 1}, {"decompression_bomb.ico", 0},
      {"graphic.ico", 6}, {"hopper_256x256.ico", 1},  {"hopper_unexpected.ico", 0},
      {"oiio.ico", 10},   {"pillow.ico", 5},          {"python.ico", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDirectIcon icon;
    ASSERT_NO_THROW(icon.OpenIconFile(test::RealWorldPath(std::string("ico/") + c.name)));
    std::vector<std::string> l;
    int rebuilt = 0;
    for (uint16_t i = 0; i < icon.Count(); ++i) {
      icon.WriteDirEntryToMemo(l, i);
      icon.WriteBitMapInfoToMemo(l, i);
      icon.WriteCalcToMemo(l, i);
      TBitmap color;
      TBitmap mask;
      // Only EInvalidGraphic with an "Icon image " prefix counts as a clean failure. Any other
      // exception escapes and fails the test.
      try {
        icon.ShowIconUserRoutine(i, &color, &mask);
        // A rebuilt colour bitmap and its mask must agree in width.
        EXPECT_EQ(color.Width(), mask.Width());
        ++rebuilt;
      } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Icon image ", 0), 0u) << e.what();
      }
    }
    EXPECT_EQ(rebuilt, c.rebuilt);
  }
}

}  // namespace
}  // namespace plorvane
