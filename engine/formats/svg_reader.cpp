// Scalable vector graphics (.svg) and their gzip-compressed form (.svgz), drawn at every size
// from the drawing itself.
#include <memory>

#include "engine/formats/registry.h"
#include "engine/vector_source.h"

namespace plorvane {

namespace {

class TSVGGraphic : public TVectorGraphic {
 public:
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override { LoadSvg(data, "SVG drawing"); }
};

std::unique_ptr<TGraphic> CreateSVGGraphic() { return std::make_unique<TSVGGraphic>(); }

}  // namespace

extern const TReaderDescriptor kSVGReader{
    "TSVGGraphic", "Scalable vector graphics", {"svg", "svgz"}, &CreateSVGGraphic};

}  // namespace plorvane
