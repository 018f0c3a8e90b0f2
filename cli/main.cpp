#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/formats/registry.h"

namespace {

int ListFormats() {
  for (const plorvane::TReaderDescriptor* reader : plorvane::ReaderList()) {
    std::string extensions;
    for (std::string_view ext : reader->Extensions) {
      if (!extensions.empty()) extensions += ", ";
      extensions += ext;
    }
    fmt::print("{:<18} {:<50} {}\n", reader->ClassName, reader->Description, extensions);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "formats") return ListFormats();
  fmt::print(stderr, "plorvane-cli: unknown command; see plorvane-cli --help\n");
  return 2;
}
