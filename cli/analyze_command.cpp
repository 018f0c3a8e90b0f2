/*
 * Runs the analyze command. It reads its arguments, opens one icon file, prints the structure
 * report to stdout and, with --extract, writes each image's colour picture and mask as PNG files.
 * A file that throws EInvalidGraphic while opening is still reported, with its damage printed
 * first on stderr. Nothing is extracted from such a file, and a folder this run made for it is
 * removed again. The exit status is 0 on success, 1 for a missing, unreadable, non-icon or damaged
 * file, 2 for wrong usage, and 3 when the extract folder cannot be made.
 */
#include <fmt/format.h>

#include <filesystem>

#include "cli/commands.h"
#include "cli/usage.h"
#include "common/file_names.h"
#include "common/paths.h"
#include "engine/direct_icon.h"
#include "engine/errors.h"
#include "engine/icon_report.h"
#include "engine/png_writer.h"

namespace plorvane::cli {

namespace {

// Rebuilds every image and writes its colour picture and mask as PNG files into `folder`;
// false when any image could not be rebuilt or written (each failure is named on stderr).
bool ExtractImages(TDirectIcon& icon, const std::string& folder) {
  // The base is the file name without folder or extension, so image 2 of /a/b/app.ico is written
  // as app_2_color.png and app_2_mask.png inside the folder.
  const std::string base = ChangeFileExtToNone(ExtractFileName(icon.FileName()));
  bool allWritten = true;
  for (uint16_t i = 0; i < icon.Count(); ++i) {
    // Each image is tried on its own, so one that fails to rebuild or save is reported and the
    // loop goes on with the next.
    try {
      TBitmap color;
      TBitmap mask;
      icon.ShowIconUserRoutine(i, &color, &mask);
      const std::string prefix = IncludeTrailingPathDelimiter(folder) + fmt::format("{}_{}", base, i);
      SavePngFile(color, prefix + "_color.png");
      SavePngFile(mask, prefix + "_mask.png");
      fmt::print("wrote {}_color.png and {}_mask.png\n", prefix, prefix);
    } catch (const std::exception& error) {
      fmt::print(stderr, "image {}: {}\n", i, error.what());
      allWritten = false;
    }
  }
  return allWritten;
}

}  // namespace

int RunAnalyze(const std::vector<std::string>& args) {
  std::string file;
  std::string extractFolder;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--extract") {
      // This is checked before ++i, so a trailing --extract with nothing after it is a usage error
      // and not a read past the end.
      if (i + 1 >= args.size()) return UsageFailure("option --extract needs a folder");
      extractFolder = args[++i];
    } else if (args[i] == "-h" || args[i] == "--help") {
      PrintHelp();
      return 0;
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      return UsageFailure("unknown option '" + args[i] + "'");
    } else if (file.empty()) {
      file = args[i];
    } else {
      return UsageFailure("analyze takes one icon file");
    }
  }
  if (file.empty()) return UsageFailure("no icon file given");
  if (!FileExists(file)) {
    fmt::print(stderr, "plorvane-cli: {}: File do not exist\n", file);
    return 1;
  }
  TDirectIcon icon;
  std::string damage;
  // EInvalidGraphic means the file was read but is damaged; its message is kept so the report can
  // still be printed. Any other exception ends the command with status 1.
  try {
    icon.OpenIconFile(file);
  } catch (const EInvalidGraphic& error) {
    damage = error.what();
  } catch (const std::exception& error) {
    fmt::print(stderr, "plorvane-cli: {}: {}\n", file, error.what());
    return 1;
  }
  // This check runs even after damage, so a file that is not an icon at all gets its reason
  // instead of a report.
  if (!IsIconHeader(icon.PIconHeader())) {
    fmt::print(stderr, "plorvane-cli: {}: {}\n", file, NotAnIconReason(icon.PIconHeader()));
    return 1;
  }
  // The folder is made before anything is printed, so that a report is never followed by a
  // folder that cannot be written.
  bool madeFolder = false;
  if (!extractFolder.empty()) {
    std::error_code code;
    // create_directories returns true only when it made the folder, and that value decides the
    // later clean-up. An existing folder gives false without an error.
    madeFolder = std::filesystem::create_directories(PathFromUtf8(extractFolder), code);
    // is_directory catches a path that exists as a file. Its call overwrites the error code of the
    // first call.
    if (code || !std::filesystem::is_directory(PathFromUtf8(extractFolder), code)) {
      fmt::print(stderr, "plorvane-cli: cannot create folder '{}': {}\n", extractFolder,
                 code ? code.message() : "it is not a folder");
      return 3;
    }
  }

  bool damaged = !damage.empty();
  if (damaged) fmt::print(stderr, "plorvane-cli: {}: {}\n", file, damage);
  try {
    const TIconReportLines report(icon);
    for (size_t i = 0; i < report.Count(); ++i) fmt::print("{}\n", report.Line(i));
  } catch (const std::exception& error) {
    fmt::print(stderr, "plorvane-cli: {}: {}\n", file, error.what());
    damaged = true;
  }
  if (!damaged && !extractFolder.empty()) {
    damaged = !ExtractImages(icon, extractFolder);
  } else if (madeFolder) {
    std::error_code code;
    std::filesystem::remove(PathFromUtf8(extractFolder), code);  // only while it is still empty
  }
  return damaged ? 1 : 0;
}

}  // namespace plorvane::cli
