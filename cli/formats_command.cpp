/*
 * Prints one line per registered reader, with its description left-aligned in 48 columns and then
 * its extensions joined by commas; it always returns 0.
 */
#include <fmt/format.h>

#include "cli/commands.h"
#include "engine/formats/registry.h"

namespace plorvane::cli {

int RunFormats() {
  for (const TReaderDescriptor* reader : ReaderList()) {
    std::string extensions;
    for (std::string_view ext : reader->Extensions) {
      if (!extensions.empty()) extensions += ", ";
      extensions += ext;
    }
    fmt::print("{:<48} {}\n", reader->Description, extensions);
  }
  return 0;
}

}  // namespace plorvane::cli
