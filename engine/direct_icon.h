#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/message.h"
#include "engine/bitmap.h"
#include "engine/png_icon_entry.h"

namespace plorvane {

// The records of an .ico file as stored (all little-endian).
struct TIconHeader {
  uint16_t idReserved = 0;
  uint16_t idType = 0;
  uint16_t idCount = 0;
};

struct TIconDirEntry {
  uint8_t bWidth = 0;
  uint8_t bHeight = 0;
  uint8_t bColorCount = 0;
  uint8_t bReserved = 0;
  uint16_t wPlanes = 0;
  uint16_t wBitCount = 0;
  int32_t dwBytesInRes = 0;
  int32_t dwImageOffset = 0;
};

struct TBitmapInfoHeader {
  int32_t biSize = 0;
  int32_t biWidth = 0;
  int32_t biHeight = 0;
  uint16_t biPlanes = 0;
  uint16_t biBitCount = 0;
  int32_t biCompression = 0;
  int32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  int32_t biClrUsed = 0;
  int32_t biClrImportant = 0;
};

// Whether `header` (none for a file shorter than a header) is an icon's: reserved word 0, type 1.
bool IsIconHeader(const TIconHeader* header);
// Why a file with this header is not an icon, in English ("not an icon file ..."); empty for an icon.
std::string NotAnIconReason(const TIconHeader* header);

// The bytes an uncompressed icon image with this bitmap header takes as stored: the header, the
// colour table, and the colour and mask rows each padded to 4 bytes (biHeight counts both halves).
// Nothing when the header gives no such layout (no pixels, an odd height, compression, an unknown
// bit count).
std::optional<uint64_t> BitmapLayoutSize(const TBitmapInfoHeader& h);

// An .ico file held in memory with its header, directory and the bitmap information header of
// every image exactly as stored; gives three text reports per image and rebuilds any image as
// a colour bitmap and a mask. The file itself is never changed.
//
// A damaged file makes OpenIconFile throw EInvalidGraphic with its first fault, after reading all
// it can: the header, the directory entries inside the file, and the bitmap header of every entry
// whose header lies inside the file (the others have none).
class TDirectIcon {
 public:
  // Loads the whole file and reads its headers. EFileOpenError when the file cannot be read.
  void OpenIconFile(const std::string& FileName);
  // The same for a file already in memory (`FileName` is only remembered).
  void OpenIconData(std::vector<uint8_t> Data, const std::string& FileName = {});

  const std::string& FileName() const { return fFileName; }
  // The header, or none before a file is opened.
  const TIconHeader* PIconHeader() const { return FHeader.get(); }
  // idCount of the header (0 before a file is opened).
  uint16_t Count() const { return FHeader ? FHeader->idCount : 0; }
  const std::vector<TIconDirEntry>& PIconDirEntry() const { return FDirEntries; }
  // One per directory entry read; none for an entry whose bitmap header lies outside the file.
  const std::vector<std::optional<TBitmapInfoHeader>>& BitMapInfoHeader() const { return FInfoHeaders; }
  // The reading position in the file: after the last header read, or where the last rebuild ended.
  uint64_t Position() const { return FPosition; }
  // The position after the last header read when the file was opened.
  uint64_t HeadersEnd() const { return FHeadersEnd; }

  // Whether image i is stored PNG-compressed (its data starts with the PNG signature).
  bool IsPngEntry(int i) const;
  // The PNG header of image i; nothing when the image is not PNG-compressed or its header is damaged.
  std::optional<TPngEntryInfo> PngInfo(int i) const;

  // Append the directory report, the bitmap-header report and the size check of image i.
  // For a PNG-compressed image the bitmap-header report gives the PNG's width, height, bit depth
  // and colour type, and the size check compares with the PNG's own length. The size check
  // keeps the unpadded "Calculated" size, adds whether "Bytes in Res" matches the layout, and
  // gives the reading position after the headers (HeadersEnd), so that a report written after
  // an image was rebuilt reads the same.
  // An image whose directory entry was not read throws EEngineError; so does the size check of an
  // image whose bitmap header was not read, and its bitmap-header report says why it was not.
  void WriteDirEntryToMemo(std::vector<std::string>& l, int i) const;
  void WriteBitMapInfoToMemo(std::vector<std::string>& l, int i) const;
  void WriteCalcToMemo(std::vector<std::string>& l, uint16_t i) const;
  // How many lines the three reports of image i append together (the size check only when its
  // bitmap header was read).
  size_t ReportLineCount(int i) const;

  // Rebuilds image w (image 0 when w is not below idCount) into either output that is given.
  // An image whose headers were not read (with the reason), or a failure in the colour table or the colour rows,
  // throws EInvalidGraphic; the mask ends where its rows end. A PNG-compressed image gives a 32-bit
  // picture with its alpha and a mask derived from the alpha (transparent below 128).
  void ShowIconUserRoutine(uint16_t w, TBitmap* oXORBitmap, TBitmap* oANDBitmap);

 private:
  void ReadHeaders();
  void CheckDirEntry(int i) const;
  void CheckEntry(int i) const;
  void WritePngInfoToMemo(std::vector<std::string>& l, int i) const;
  // Why entry i's bitmap header was not read.
  TMessage BitmapHeaderFault(size_t i) const;

  std::string fFileName;
  std::vector<uint8_t> fStream;
  std::unique_ptr<TIconHeader> FHeader;
  std::vector<TIconDirEntry> FDirEntries;
  std::vector<std::optional<TBitmapInfoHeader>> FInfoHeaders;
  uint64_t FPosition = 0;
  uint64_t FHeadersEnd = 0;
};

}  // namespace plorvane
