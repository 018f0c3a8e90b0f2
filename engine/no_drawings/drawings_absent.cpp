// The drawing readers of a build without the drawing libraries (the Windows build): SVG documents
// and metafiles are recognised by their readers, and reading one fails with a message that says
// why, as it does when a library is missing at run time.

#include "engine/errors.h"
#include "engine/formats/metafile_to_svg.h"
#include "engine/vector_source.h"

namespace plorvane {

namespace {

[[noreturn]] void Unavailable(std::string_view kind) {
  throw EInvalidGraphic("{} cannot be read: this build of Plorvane Pro has no drawing library", kind);
}

}  // namespace

TVectorLimits GetVectorLimits() { return {}; }

std::string CheckedSvgText(std::span<const uint8_t>, std::string_view kind) { Unavailable(kind); }

TVectorGraphic::TVectorGraphic() = default;
TVectorGraphic::~TVectorGraphic() = default;

void TVectorGraphic::LoadSvg(std::span<const uint8_t>, std::string_view kind, int, int) { Unavailable(kind); }

void TVectorGraphic::LoadDrawing(std::string_view kind, const std::function<std::string()>&, int, int) {
  Unavailable(kind);
}

bool TVectorGraphic::AssignTo(TBitmap&) const { Unavailable(FKind); }

TBitmap TVectorGraphic::DrawAt(int, int) const { Unavailable(FKind); }

void LoadWindowsMetafileLibrary() { Unavailable("Windows metafile"); }

void LoadEnhancedMetafileLibrary() { Unavailable("Enhanced metafile"); }

std::string WindowsMetafileToSvg(std::span<const uint8_t>, int, int) { Unavailable("Windows metafiles"); }

std::string EnhancedMetafileToSvg(std::span<const uint8_t>, int, int) { Unavailable("Enhanced metafiles"); }

}  // namespace plorvane
