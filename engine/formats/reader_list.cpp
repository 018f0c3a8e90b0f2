// The image-format registry's classes, in their order of registration. Each reader file defines
// its descriptor; adding a reader means adding its line here.
#include "engine/formats/registry.h"

namespace plorvane {

// Each declaration must match a descriptor defined with external linkage in its reader's file; a
// name missing there fails at link time, not at compile time.
extern const TReaderDescriptor kBitmapReader;
extern const TReaderDescriptor kIconReader;
extern const TReaderDescriptor kMetafileReader;
extern const TReaderDescriptor kJpegReader;
extern const TReaderDescriptor kTargaReader;
extern const TReaderDescriptor kTIFFReader;
extern const TReaderDescriptor kEPSReader;
extern const TReaderDescriptor kPCXReader;
extern const TReaderDescriptor kRLAReader;
extern const TReaderDescriptor kSGIReader;
extern const TReaderDescriptor kPSDReader;
extern const TReaderDescriptor kPPMReader;
extern const TReaderDescriptor kAutodeskReader;
extern const TReaderDescriptor kPCDReader;
extern const TReaderDescriptor kCUTReader;
extern const TReaderDescriptor kPSPReader;
extern const TReaderDescriptor kPngReader;
extern const TReaderDescriptor kSVGReader;

const std::vector<const TReaderDescriptor*>& ReaderList() {
  // The list holds only addresses, and its order is the order FindReader searches and
  // GraphicFilter lists classes, so a class placed earlier wins an extension that two classes
  // claim.
  static const std::vector<const TReaderDescriptor*> list = {
      &kBitmapReader,
      &kIconReader,
      &kMetafileReader,
      &kJpegReader,
      &kTargaReader,
      &kTIFFReader,
      &kEPSReader,
      &kPCXReader,
      &kRLAReader,
      &kSGIReader,
      &kPSDReader,
      &kPPMReader,
      &kAutodeskReader,
      &kPCDReader,
      &kCUTReader,
      &kPSPReader,
      &kPngReader,
      &kSVGReader,
  };
  // Built once, on the first call; every later call returns the same vector.
  return list;
}

}  // namespace plorvane
