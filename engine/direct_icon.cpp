/*
 * Loads a whole .ico file into memory and parses its 6-byte header, its 16-byte directory entries
 * and, where they lie inside the file, each entry's 40-byte bitmap information header into
 * TDirectIcon's fields. OpenIconFile or OpenIconData must run first: both reset every field and
 * call ReadHeaders, which fills FHeader, FDirEntries and FInfoHeaders and sets FPosition and
 * FHeadersEnd. The three report writers read only that parsed state and fStream, and
 * ReportLineCount must agree with the number of lines they append. ShowIconUserRoutine rebuilds
 * one entry, either through the PNG helpers or by reading its palette, colour rows and mask rows
 * directly, and moves FPosition to where that reading ended.
 */
#include "engine/direct_icon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/file_names.h"
#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/image_limits.h"
#include "engine/png_icon_entry.h"

namespace plorvane {

namespace {

// Four single bytes, two 16-bit words and two 32-bit values, matching the reads in ReadHeaders.
constexpr size_t kDirEntrySize = 16;
// The fields ReadHeaders reads, from biSize to biClrImportant; this only checks that they fit in
// the file and does not depend on biSize.
constexpr size_t kBitmapInfoHeaderSize = 40;

// Reads in 64 KiB chunks until fread returns 0; an empty file gives an empty vector.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::FILE* file = OpenFile(path, "rb");
  if (file == nullptr) throw EFileOpenError("Cannot open file \"{}\". {}", path, std::strerror(errno));
  std::vector<uint8_t> data;
  uint8_t buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) data.insert(data.end(), buffer, buffer + got);
  const bool failed = std::ferror(file) != 0;
  // errno is saved before fclose, which could change it, so the message names the read error.
  const int error = errno;
  std::fclose(file);
  if (failed) throw EFileOpenError("Cannot read file \"{}\". {}", path, std::strerror(error));
  return data;
}

// Both 15 and 16 map to pf15bit; any other count throws, and ShowIconUserRoutine adds the image
// number to that message.
TPixelFormat RebuiltFormat(uint16_t bitCount) {
  switch (bitCount) {
    case 1:
      return pf1bit;
    case 4:
      return pf4bit;
    case 8:
      return pf8bit;
    case 15:
    case 16:
      // Uncompressed 16-bit icon data is 5-5-5.
      return pf15bit;
    case 24:
      return pf24bit;
    case 32:
      return pf32bit;
    default:
      throw EInvalidGraphic("{} bits per pixel cannot be rebuilt", bitCount);
  }
}

// Reads `height` rows of `rowBytes` bytes each, bottom row first, each followed by padding to a
// multiple of 4 bytes. With `partial` a row that is not there ends the reading; otherwise the
// caller has checked that every row is there.
void ReadRows(TByteCursor& cursor, TBitmap& bitmap, size_t rowBytes, bool partial) {
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    // Only the mask is read with `partial`; rows it cannot fill keep whatever the new bitmap held.
    if (partial && cursor.Remaining() < rowBytes) return;
    const size_t rowStart = cursor.Position();
    std::memcpy(bitmap.ScanLine(y), cursor.Bytes(rowBytes).data(), rowBytes);
    // The row padded to 4 bytes: rowBytes 3 gives 4, 5 gives 8. The seek is clamped so a last row
    // without its padding does not move past the end.
    const size_t next = rowStart + ((rowBytes + 3) & ~size_t{3});
    cursor.Seek(std::min(next, cursor.Size()));
  }
}

// The data of a PNG entry: from its offset to the end of the file.
std::span<const uint8_t> PngEntryData(const std::vector<uint8_t>& data, int32_t offset) {
  return std::span<const uint8_t>(data).subspan(static_cast<size_t>(offset));
}

}  // namespace

bool IsIconHeader(const TIconHeader* header) {
  return header != nullptr && header->idReserved == 0 && header->idType == 1;
}

// Empty for an icon; with reserved word 0 the wrong type word is named, otherwise the message is
// generic.
std::string NotAnIconReason(const TIconHeader* header) {
  if (IsIconHeader(header)) return {};
  if (header != nullptr && header->idReserved == 0)
    return fmt::format("not an icon file (its type word is {}, an icon's is 1)", header->idType);
  return "not an icon file";
}

std::optional<uint64_t> BitmapLayoutSize(const TBitmapInfoHeader& h) {
  static constexpr uint16_t kBitCounts[] = {1, 4, 8, 16, 24, 32};
  // Example: 32 x 32 at 4 bits, biHeight 64, biSize 40, biClrUsed 0 gives 16 colours (64 bytes),
  // colour rows of 16 bytes and mask rows of 4, 32 x 20 = 640, so 744 in all.
  if (h.biSize < 0 || h.biWidth <= 0 || h.biHeight <= 0 || h.biHeight % 2 != 0 || h.biCompression != 0 ||
      std::find(std::begin(kBitCounts), std::end(kBitCounts), h.biBitCount) == std::end(kBitCounts))
    return std::nullopt;
  const uint64_t width = static_cast<uint64_t>(h.biWidth);
  const uint64_t rows = static_cast<uint64_t>(h.biHeight) / 2;
  // The table size is biClrUsed when that is not 0, otherwise 2^bits; above 8 bits there is no
  // table.
  const uint64_t colors =
      h.biBitCount > 8 ? 0 : (h.biClrUsed != 0 ? static_cast<uint32_t>(h.biClrUsed) : uint64_t{1} << h.biBitCount);
  const auto rowBytes = [width](uint64_t bits) { return (width * bits + 31) / 32 * 4; };
  return static_cast<uint64_t>(h.biSize) + colors * 4 + rows * (rowBytes(h.biBitCount) + rowBytes(1));
}

// Fields are cleared before the file is read, so a file that cannot be read leaves an empty icon
// that has only the new name.
void TDirectIcon::OpenIconFile(const std::string& FileName) {
  fFileName = FileName;
  FHeader.reset();
  FDirEntries.clear();
  FInfoHeaders.clear();
  fStream.clear();
  FPosition = FHeadersEnd = 0;
  OpenIconData(ReadWholeFile(FileName), FileName);
}

void TDirectIcon::OpenIconData(std::vector<uint8_t> Data, const std::string& FileName) {
  fFileName = FileName;
  FHeader.reset();
  FDirEntries.clear();
  FInfoHeaders.clear();
  fStream = std::move(Data);
  FPosition = FHeadersEnd = 0;
  ReadHeaders();
}

// Every record is kept only once it was read whole. The directory is read as far as the file
// holds it, and then every entry's bitmap header that lies inside the file, each on its own: a
// damaged entry does not hide the ones after it. The first fault found is thrown at the end.
void TDirectIcon::ReadHeaders() {
  // Anything thrown while reading the 6-byte header leaves FHeader null, records how far the
  // cursor got, and is rethrown without any directory being read.
  TByteCursor cursor(fStream);
  try {
    TIconHeader header;
    header.idReserved = cursor.U16LE();
    header.idType = cursor.U16LE();
    header.idCount = cursor.U16LE();
    FHeader = std::make_unique<TIconHeader>(header);
  } catch (...) {
    FPosition = FHeadersEnd = cursor.Position();
    throw;
  }
  const uint16_t count = FHeader->idCount;
  std::optional<EInvalidGraphic> fault;
  // Capped by the bytes present, so a large idCount in a short file does not reserve room for
  // entries that cannot be there.
  FDirEntries.reserve(std::min<size_t>(count, cursor.Remaining() / kDirEntrySize));
  for (size_t i = 0; i < count; ++i) {
    // A short directory keeps the entries read so far; the fault is thrown only after the bitmap
    // headers are read.
    if (cursor.Remaining() < kDirEntrySize) {
      fault.emplace(TMessage::Format(
          "Unexpected end of file: the icon directory of {} entries needs {} bytes at offset 6, but the file has {}",
          count, count * kDirEntrySize, cursor.Size()));
      break;
    }
    TIconDirEntry e;
    e.bWidth = cursor.U8();
    e.bHeight = cursor.U8();
    e.bColorCount = cursor.U8();
    e.bReserved = cursor.U8();
    e.wPlanes = cursor.U16LE();
    e.wBitCount = cursor.U16LE();
    e.dwBytesInRes = cursor.I32LE();
    e.dwImageOffset = cursor.I32LE();
    FDirEntries.push_back(e);
  }
  FPosition = cursor.Position();
  // One slot per entry actually read, which can be fewer than idCount.
  FInfoHeaders.assign(FDirEntries.size(), std::nullopt);
  for (size_t i = 0; i < FDirEntries.size(); ++i) {
    const int32_t offset = FDirEntries[i].dwImageOffset;
    // The offset is compared with the size before subtracting, so the subtraction cannot wrap.
    if (offset < 0 || static_cast<size_t>(offset) > fStream.size() ||
        fStream.size() - static_cast<size_t>(offset) < kBitmapInfoHeaderSize) {
      // Only the first fault is kept; later bad entries are skipped silently.
      if (!fault) fault.emplace(TMessage::Format("Icon image {}: {}", i, BitmapHeaderFault(i)));
      continue;
    }
    cursor.Seek(static_cast<size_t>(offset));
    TBitmapInfoHeader h;
    h.biSize = cursor.I32LE();
    h.biWidth = cursor.I32LE();
    h.biHeight = cursor.I32LE();
    h.biPlanes = cursor.U16LE();
    h.biBitCount = cursor.U16LE();
    h.biCompression = cursor.I32LE();
    h.biSizeImage = cursor.I32LE();
    h.biXPelsPerMeter = cursor.I32LE();
    h.biYPelsPerMeter = cursor.I32LE();
    h.biClrUsed = cursor.I32LE();
    h.biClrImportant = cursor.I32LE();
    FInfoHeaders[i] = h;
    // Offsets may come in any order, so this is the end of the last header read, not necessarily
    // the furthest one.
    FPosition = cursor.Position();
  }
  FHeadersEnd = FPosition;
  // All parsed state is stored before the throw, so callers can still report on what was read.
  if (fault) throw *fault;
}

TMessage TDirectIcon::BitmapHeaderFault(size_t i) const {
  const int32_t offset = FDirEntries[i].dwImageOffset;
  if (offset < 0) return TMessage::Format("it starts at offset {}, outside the file", offset);
  return TMessage::Format("its bitmap header at offset {} needs {} bytes, but the file has {}", offset,
                          kBitmapInfoHeaderSize, fStream.size());
}

// Only checks that the directory entry exists; CheckEntry also needs the bitmap header.
void TDirectIcon::CheckDirEntry(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= FDirEntries.size()) {
    throw EEngineError("The icon has no image {}", i);
  }
}

void TDirectIcon::CheckEntry(int i) const {
  CheckDirEntry(i);
  if (!FInfoHeaders[static_cast<size_t>(i)]) {
    throw EEngineError("The bitmap header of icon image {} was not read", i);
  }
}

// Appends 12 lines, which ReportLineCount counts as `directory`.
void TDirectIcon::WriteDirEntryToMemo(std::vector<std::string>& l, int i) const {
  CheckDirEntry(i);
  const TIconDirEntry& e = FDirEntries[static_cast<size_t>(i)];
  l.emplace_back(" ");
  l.push_back(fmt::format("[Icon #{} DirEntry]", i));
  l.push_back(fmt::format("Icon number   : {}", i));
  l.push_back(fmt::format("Width         : {}", e.bWidth));
  l.push_back(fmt::format("Height        : {}", e.bHeight));
  l.push_back(fmt::format("Color Count   : {}", e.bColorCount));
  l.push_back(fmt::format("Reserved      : {}", e.bReserved));
  l.push_back(fmt::format("Planes        : {}", e.wPlanes));
  l.push_back(fmt::format("Bit Count     : {}", e.wBitCount));
  l.push_back(fmt::format("Bytes in Res  : {}", e.dwBytesInRes));
  l.push_back(fmt::format("Image OffSet  : {}", e.dwImageOffset));
  l.emplace_back(" ");
}

bool TDirectIcon::IsPngEntry(int i) const {
  CheckDirEntry(i);
  return IsPngIconData(fStream, FDirEntries[static_cast<size_t>(i)].dwImageOffset);
}

std::optional<TPngEntryInfo> TDirectIcon::PngInfo(int i) const {
  if (!IsPngEntry(i)) return std::nullopt;
  return ReadPngEntryInfo(PngEntryData(fStream, FDirEntries[static_cast<size_t>(i)].dwImageOffset));
}

// Appends 8 lines with a readable PNG header and 4 without one, the `png` and `missing` counts of
// ReportLineCount.
void TDirectIcon::WritePngInfoToMemo(std::vector<std::string>& l, int i) const {
  const auto info = ReadPngEntryInfo(PngEntryData(fStream, FDirEntries[static_cast<size_t>(i)].dwImageOffset));
  l.emplace_back(" ");
  l.push_back(fmt::format("[Icon #{} PNG image]", i));
  if (!info) {
    l.emplace_back("PNG header     : damaged");
  } else {
    l.push_back(fmt::format("Width          : {}", info->Width));
    l.push_back(fmt::format("Height         : {}", info->Height));
    l.push_back(fmt::format("Bit Depth      : {}", info->BitDepth));
    l.push_back(fmt::format("Color Type     : {}", PngColorTypeName(info->ColorType)));
    l.push_back(fmt::format("Pixel Bit Count: {}", PngBitsPerPixel(info->ColorType, info->BitDepth)));
  }
  l.emplace_back(" ");
}

// A missing header gives 4 lines and is checked before the PNG test, which reads at the entry's
// offset; a bitmap header gives 14 lines.
void TDirectIcon::WriteBitMapInfoToMemo(std::vector<std::string>& l, int i) const {
  CheckDirEntry(i);
  if (!FInfoHeaders[static_cast<size_t>(i)]) {
    l.emplace_back(" ");
    l.push_back(fmt::format("[Icon #{} BitMapInfo]", i));
    l.push_back(fmt::format("Not read       : {}", BitmapHeaderFault(static_cast<size_t>(i))));
    l.emplace_back(" ");
    return;
  }
  if (IsPngEntry(i)) {
    WritePngInfoToMemo(l, i);
    return;
  }
  const TBitmapInfoHeader& h = *FInfoHeaders[static_cast<size_t>(i)];
  l.emplace_back(" ");
  l.push_back(fmt::format("[Icon #{} BitMapInfo]", i));
  l.push_back(fmt::format("Size           : {}", h.biSize));
  l.push_back(fmt::format("Width          : {}", h.biWidth));
  l.push_back(fmt::format("Height x 2     : {}", h.biHeight));
  l.push_back(fmt::format("Planes         : {}", h.biPlanes));
  l.push_back(fmt::format("Pixel Bit Count: {}", h.biBitCount));
  l.push_back(fmt::format("Compression    : {}", h.biCompression));
  l.push_back(fmt::format("Size Image     : {}", h.biSizeImage));
  l.push_back(fmt::format("PPM x          : {}", h.biXPelsPerMeter));
  l.push_back(fmt::format("PPM y          : {}", h.biYPelsPerMeter));
  l.push_back(fmt::format("Colors used    : {}", h.biClrUsed));
  l.push_back(fmt::format("Important Clrs : {}", h.biClrImportant));
  l.emplace_back(" ");
}

// These counts must be kept in step with the lines the three writers append; the size check adds
// 9.
size_t TDirectIcon::ReportLineCount(int i) const {
  CheckDirEntry(i);
  constexpr size_t directory = 12;
  constexpr size_t missing = 4;
  constexpr size_t png = 8;
  constexpr size_t bitmap = 14;
  constexpr size_t calc = 9;
  // Without a bitmap header WriteCalcToMemo throws, so no size-check lines are counted.
  if (!FInfoHeaders[static_cast<size_t>(i)]) return directory + missing;
  if (!IsPngEntry(i)) return directory + bitmap + calc;
  return directory + (PngInfo(i) ? png : missing) + calc;
}

void TDirectIcon::WriteCalcToMemo(std::vector<std::string>& l, uint16_t i) const {
  CheckEntry(i);
  const TIconDirEntry& e = FDirEntries[i];
  const TBitmapInfoHeader& h = *FInfoHeaders[i];
  // The size as the directory describes it: no row padding, only the directory's colour count.
  // 32-bit unsigned arithmetic, wrapping like the stored fields.
  const uint32_t area = uint32_t{e.bWidth} * uint32_t{e.bHeight};
  // Example: a 32 x 32 entry, 16 colours, 4 bits, biSize 40: 40 + 64 + 512 + 128 = 744, equal to
  // the layout size because these rows need no padding.
  uint32_t calculated = static_cast<uint32_t>(h.biSize) + 4u * e.bColorCount + area * h.biBitCount / 8u + area / 8u;
  std::optional<uint64_t> layout = BitmapLayoutSize(h);
  if (IsPngEntry(i)) {
    // A PNG entry's size is the PNG's own length, up to the end of its last chunk.
    const auto info = ReadPngEntryInfo(PngEntryData(fStream, e.dwImageOffset));
    calculated = info ? static_cast<uint32_t>(info->DataLength) : 0;
    layout = info && info->DataLength > 0 ? std::optional<uint64_t>(info->DataLength) : std::nullopt;
  }
  l.emplace_back(" ");
  l.push_back(fmt::format("[Icon #{} Calc]", i));
  l.push_back(fmt::format("Bytes in Res  :  {}", e.dwBytesInRes));
  l.push_back(fmt::format("Calculated    :  {}", calculated));
  if (!layout) {
    l.emplace_back("Layout size   :  unknown, the image's header gives no valid layout");
  } else {
    // A negative dwBytesInRes never matches.
    const bool matches = e.dwBytesInRes >= 0 && *layout == static_cast<uint64_t>(e.dwBytesInRes);
    l.push_back(fmt::format("Layout size   :  {}, {} Bytes in Res", *layout, matches ? "matches" : "does not match"));
  }
  // The next entry must exist both by idCount and among the entries read.
  if (size_t{i} + 1 >= Count() || size_t{i} + 1 >= FDirEntries.size()) {
    l.emplace_back("No following Icon");
  } else {
    l.push_back(fmt::format("Pos Next Icon  :  {}", FDirEntries[size_t{i} + 1].dwImageOffset));
  }
  // The sum wraps in 32 bits like the stored fields.
  l.push_back(fmt::format("Calculated Pos :  {}", calculated + static_cast<uint32_t>(e.dwImageOffset)));
  // FHeadersEnd rather than FPosition, so a rebuild made earlier does not change this report.
  l.push_back(fmt::format("Current File Pos : {}", FHeadersEnd));
  l.emplace_back(" ");
}

void TDirectIcon::ShowIconUserRoutine(uint16_t w, TBitmap* oXORBitmap, TBitmap* oANDBitmap) {
  if (Count() == 0) throw EInvalidGraphic("The icon holds no images");
  // Any w at or above idCount falls back to image 0.
  const size_t a = w < Count() ? w : 0;
  // After a damaged file only the images whose headers were read can be rebuilt.
  if (a >= FDirEntries.size()) throw EInvalidGraphic("Icon image {}: its directory entry was not read", a);
  if (!FInfoHeaders[a]) throw EInvalidGraphic("Icon image {}: {}", a, BitmapHeaderFault(a));
  const TIconDirEntry& entry = FDirEntries[a];
  const TBitmapInfoHeader& info = *FInfoHeaders[a];
  if (IsPngIconData(fStream, entry.dwImageOffset)) {
    TBitmap color;
    TBitmap mask;
    try {
      DecodePngIconEntry(PngEntryData(fStream, entry.dwImageOffset), color, mask);
    } catch (const EInvalidGraphic& e) {
      throw EInvalidGraphic("Icon image {}: {}", a, e.Message());
    }
    const auto png = ReadPngEntryInfo(PngEntryData(fStream, entry.dwImageOffset));
    // The position after the PNG's data, or the entry's offset itself when its PNG header cannot
    // be read.
    FPosition = static_cast<uint64_t>(entry.dwImageOffset) + (png ? png->DataLength : 0);
    if (oXORBitmap != nullptr) *oXORBitmap = std::move(color);
    if (oANDBitmap != nullptr) *oANDBitmap = std::move(mask);
    return;
  }
  TByteCursor cursor(fStream);
  try {
    // Computed in 64 bits so a large or negative biSize cannot wrap before the range check.
    const int64_t start = int64_t{entry.dwImageOffset} + info.biSize;
    if (entry.dwImageOffset < 0 || start < 0 || static_cast<uint64_t>(start) > fStream.size()) {
      throw EInvalidGraphic("its bits would start at offset {}, outside the file ({} bytes)", start, fStream.size());
    }
    const TPixelFormat format = RebuiltFormat(info.biBitCount);
    cursor.Seek(static_cast<size_t>(start));

    TPalette palette;
    if (info.biBitCount <= 8) {
      const size_t colors = info.biClrUsed != 0 ? static_cast<uint32_t>(info.biClrUsed) : size_t{1} << info.biBitCount;
      // The multiplication is checked so a huge biClrUsed does not wrap into a small byte count.
      if (CheckedMul(colors, 4) > cursor.Remaining()) {
        throw EInvalidGraphic("its colour table of {} entries needs {} bytes, but only {} remain", colors, colors * 4,
                              cursor.Remaining());
      }
      // Entries beyond 2^bits are read and dropped so the cursor still passes the whole table.
      const size_t kept = std::min(colors, size_t{1} << info.biBitCount);
      for (size_t c = 0; c < colors; ++c) {
        TPaletteEntry p;
        p.peBlue = cursor.U8();
        p.peGreen = cursor.U8();
        p.peRed = cursor.U8();
        p.peFlags = cursor.U8();
        if (c < kept) palette.push_back(p);
      }
    }

    const int width = info.biWidth;
    // The height comes from the directory entry (0 meaning 256), not from biHeight; the width
    // comes from the bitmap header.
    const int height = entry.bHeight == 0 ? 256 : entry.bHeight;
    CheckImageSize(width, height);
    const size_t rowBytes = (static_cast<size_t>(width) * info.biBitCount + 7) / 8;
    // The last row needs no padding. Example: width 10 at 8 bits gives rowBytes 10, padded 12; for
    // height 10, 9 x 12 + 10 = 118 bytes.
    const size_t needed = (static_cast<size_t>(height) - 1) * ((rowBytes + 3) & ~size_t{3}) + rowBytes;
    if (needed > cursor.Remaining()) {
      throw EInvalidGraphic("its {} x {} pixels at {} bits need {} bytes, but only {} remain", width, height,
                            info.biBitCount, needed, cursor.Remaining());
    }
    TBitmap color(width, height, format);
    if (!palette.empty()) color.SetPalette(palette);
    // The check above guarantees every colour row is there, so no partial read is needed.
    ReadRows(cursor, color, rowBytes, false);

    TBitmap mask(width, height, pf1bit);
    mask.SetMonochrome(true);
    // One bit per pixel; the mask may be cut short without failing the rebuild.
    ReadRows(cursor, mask, (static_cast<size_t>(width) + 7) / 8, true);

    FPosition = cursor.Position();
    if (oXORBitmap != nullptr) *oXORBitmap = std::move(color);
    if (oANDBitmap != nullptr) *oANDBitmap = std::move(mask);
  } catch (const EInvalidGraphic& e) {
    // FPosition records where reading stopped before the error is rethrown with the image number.
    FPosition = cursor.Position();
    throw EInvalidGraphic("Icon image {}: {}", a, e.Message());
  }
}

}  // namespace plorvane
