// Feeds arbitrary bytes to the reader registered for PLORVANE_FUZZ_EXTENSION and, when it
// accepts them, turns the graphic into a bitmap as the converter would.
#include <algorithm>
#include <sstream>
#include <string>

#include "engine/drawing_child.h"
#include "engine/errors.h"
#include "engine/image_loader.h"
#include "engine/vector_source.h"

// Drawings are read in process here: the sanitizers and the coverage counters see only this
// process, and a fault in a drawing library is a finding to keep out by our own checks.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plorvane::TDrawingChildLimits limits = plorvane::GetDrawingChildLimits();
  limits.Enabled = false;
  plorvane::SetDrawingChildLimits(limits);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
  std::unique_ptr<plorvane::TGraphic> graphic;
  plorvane::TMessage errorText;
  if (plorvane::LoadGraphicFromStream(stream, "." PLORVANE_FUZZ_EXTENSION, graphic, errorText)) {
    plorvane::TBitmap bitmap;
    // A drawing is drawn at an icon's size at most: drawn at its own size (up to 4096 x 4096
    // pixels) it takes the sanitized build longer than an input may.
    const auto* drawing = dynamic_cast<const plorvane::TVectorGraphic*>(graphic.get());
    try {
      if (drawing != nullptr) {
        bitmap = drawing->DrawAt(std::min(drawing->Width(), 256), std::min(drawing->Height(), 256));
      } else {
        plorvane::GraphicToBitmap(graphic.get(), bitmap);
      }
    } catch (const plorvane::EInvalidGraphic&) {
    }
  }
  return 0;
}
