// The image-format registry's classes, in their order of registration. Each reader file defines
// its descriptor; adding a reader means adding its line here.
#include "engine/formats/registry.h"

namespace plorvane {

extern const TReaderDescriptor kBitmapReader;
extern const TReaderDescriptor kIconReader;
extern const TReaderDescriptor kJpegReader;
extern const TReaderDescriptor kTargaReader;
extern const TReaderDescriptor kTIFFReader;
extern const TReaderDescriptor kEPSReader;
extern const TReaderDescriptor kPCXReader;
extern const TReaderDescriptor kSGIReader;
extern const TReaderDescriptor kPSDReader;
extern const TReaderDescriptor kPPMReader;
extern const TReaderDescriptor kPngReader;

const std::vector<const TReaderDescriptor*>& ReaderList() {
  static const std::vector<const TReaderDescriptor*> list = {
      &kBitmapReader,
      &kIconReader,
      &kJpegReader,
      &kTargaReader,
      &kTIFFReader,
      &kEPSReader,
      &kPCXReader,
      &kSGIReader,
      &kPSDReader,
      &kPPMReader,
      &kPngReader,
  };
  return list;
}

}  // namespace plorvane
