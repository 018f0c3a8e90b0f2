// Encapsulated PostScript images (eps): the picture is the TIFF preview of a DOS EPS binary file.
// The binary header (little-endian) gives start and length of the PostScript, WMF and TIFF
// sections; the PostScript itself is not rendered.
#include <fmt/format.h>

#include <memory>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/formats/tiff_decoding.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

constexpr uint32_t kDosEpsMagic = 0xC6D3D0C5;  // C5 D0 D3 C6 read little-endian
constexpr const char* kNoPreview = "The EPS file has no preview image: only EPS files with a TIFF preview can be read";

struct TEpsSection {
  uint32_t Start = 0;
  uint32_t Length = 0;
};

// Checks that a section lies inside the file; `name` names it in the message.
void CheckSection(const TEpsSection& section, size_t fileSize, const char* name) {
  if (section.Length == 0) return;
  if (CheckedAdd(section.Start, section.Length) > fileSize) {
    throw EInvalidGraphic("Invalid EPS file: the {} section (offset {}, {} bytes) lies outside the file ({} bytes)",
                          name, section.Start, section.Length, fileSize);
  }
}

class TEPSGraphic : public TRasterGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override {
    TByteCursor cursor(data);
    if (data.size() < 4 || cursor.U32LE() != kDosEpsMagic) throw EInvalidGraphic(kNoPreview);
    TEpsSection postScript{cursor.U32LE(), cursor.U32LE()};
    TEpsSection metafile{cursor.U32LE(), cursor.U32LE()};
    TEpsSection tiff{cursor.U32LE(), cursor.U32LE()};
    CheckSection(postScript, data.size(), "PostScript");
    CheckSection(metafile, data.size(), "WMF preview");
    CheckSection(tiff, data.size(), "TIFF preview");
    if (tiff.Length == 0) throw EInvalidGraphic(kNoPreview);
    try {
      DecodeTIFF(data.subspan(tiff.Start, tiff.Length), FBitmap);
    } catch (const EInvalidGraphic& error) {
      throw EInvalidGraphic("Invalid EPS preview: {}", error.Message());
    }
  }
};

std::unique_ptr<TGraphic> Create() { return std::make_unique<TEPSGraphic>(); }

}  // namespace

extern const TReaderDescriptor kEPSReader;
const TReaderDescriptor kEPSReader{"TEPSGraphic", "Encapsulated Postscript images", {"eps"}, &Create};

}  // namespace plorvane
