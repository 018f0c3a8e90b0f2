/*
 * Dispatches on the first argument after the program name. help and --version print and return 0.
 * convert first keeps freed memory for the batch, then runs RunConvert. analyze and formats run
 * directly, and no command or an unknown one is a usage failure with status 2. The arguments after
 * the command go to it.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/heap_tuning.h"
#include "cli/usage.h"
#include "common/file_names.h"
#include "common/version_resource.h"

int main(int argc, char** argv) {
  using namespace plorvane::cli;
  const std::vector<std::string> program = plorvane::ProgramArguments(argc, argv);
  // Drops the program name, guarded so an empty list does not make begin() + 1 run past the end.
  const std::vector<std::string> args(program.begin() + (program.empty() ? 0 : 1), program.end());
  if (args.empty()) return UsageFailure("no command given");
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "-h" || command == "--help" || command == "help") {
    PrintHelp();
    return 0;
  }
  if (command == "--version") {
    fmt::print("plorvane-cli {}\n", plorvane::VersionText(plorvane::EmbeddedFileInfo()));
    return 0;
  }
  if (command == "convert") {
    KeepFreedMemoryForTheRun();
    return RunConvert(rest);
  }
  if (command == "analyze") return RunAnalyze(rest);
  if (command == "formats") return RunFormats();
  return UsageFailure("unknown command '" + command + "'");
}
