// The image-format registry's classes, in their order of registration. Each reader file defines
// its descriptor; adding a reader means adding its line here.
#include "engine/formats/registry.h"

namespace plorvane {

const std::vector<const TReaderDescriptor*>& ReaderList() {
  static const std::vector<const TReaderDescriptor*> list = {
  };
  return list;
}

}  // namespace plorvane
