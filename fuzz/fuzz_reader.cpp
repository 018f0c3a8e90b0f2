// Feeds arbitrary bytes to the reader registered for PLORVANE_FUZZ_EXTENSION and, when it
// accepts them, turns the graphic into a bitmap as the converter would.
#include <sstream>
#include <string>

#include "engine/drawing_child.h"
#include "engine/image_loader.h"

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
  std::string errorText;
  if (plorvane::LoadGraphicFromStream(stream, "." PLORVANE_FUZZ_EXTENSION, graphic, errorText)) {
    plorvane::TBitmap bitmap;
    plorvane::GraphicToBitmap(graphic.get(), bitmap);
  }
  return 0;
}
