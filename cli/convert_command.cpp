/*
 * Runs the convert command. It parses the options, expands the sources and makes the output folder
 * when a file is to be converted. It then hands everything to TPlorvaneConverter, whose skip,
 * warning and rename callbacks all print through one TProgressLine, so workers never interleave
 * their lines. After Execute it prints the summary and picks the exit status: 2 for wrong usage; 3
 * for an output folder that cannot be made or an exception out of Execute; 1 when any source or
 * folder was skipped or failed; 0 otherwise.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "cli/commands.h"
#include "cli/convert_options.h"
#include "cli/source_list.h"
#include "cli/usage.h"
#include "common/file_names.h"
#include "common/paths.h"
#include "engine/converter.h"

namespace plorvane::cli {

namespace {

// The progress display on stderr, shared by the worker threads.
class TProgressLine {
 public:
  // When shown is false, Started and Clear print nothing, but Say still prints its line.
  TProgressLine(bool shown, size_t total) : FShown(shown), FTotal(total) {}

  // Counts one more started file and redraws the bar, both under the lock.
  void Started(const std::string& file) {
    const std::lock_guard guard(FLock);
    ++FStarted;
    Draw(file);
  }
  // Prints a whole line above the progress display.
  void Say(const std::string& line) {
    const std::lock_guard guard(FLock);
    Clear();
    fmt::print(stderr, "{}\n", line);
  }
  // Clear takes no lock itself: Say calls it while holding the lock, and RunConvert calls it after
  // Execute. The 90 blanks cover a drawn line of 74 characters plus its counters, which fits
  // counters of up to 16 characters.
  void Clear() {
    if (FShown) fmt::print(stderr, "\r{:<90}\r", "");
  }

 private:
  void Draw(const std::string& current) {
    if (!FShown) return;
    constexpr size_t kBarWidth = 30;
    // filled is FStarted * 30 / FTotal: 7 of 20 started gives 210 / 20 = 10 '#' and 20 '.'. An
    // FTotal of zero draws a full bar instead of dividing by zero.
    const size_t filled = FTotal == 0 ? kBarWidth : FStarted * kBarWidth / FTotal;
    std::string name = ExtractFileName(current);
    // A name over 40 characters keeps its first 18 and last 19 around "...", exactly 40, so it
    // never overruns its padded field.
    if (name.size() > 40) name = name.substr(0, 18) + "..." + name.substr(name.size() - 19);
    fmt::print(stderr, "\r[{}{}] {}/{} {:<40}", std::string(filled, '#'), std::string(kBarWidth - filled, '.'),
               FStarted, FTotal, name);
    // The drawn line ends without a newline, so it is flushed to show at once.
    std::fflush(stderr);
  }

  std::mutex FLock;
  bool FShown;
  size_t FTotal;
  size_t FStarted = 0;
};

// The output folder, made with its parents when missing; an empty text when it is there.
std::string PrepareOutputFolder(const std::string& folder) {
  // Errors go into code instead of throwing. An existing folder is no error, and a path that
  // exists as a file is caught by is_directory.
  std::error_code code;
  std::filesystem::create_directories(PathFromUtf8(folder), code);
  if (code) return code.message();
  if (!std::filesystem::is_directory(PathFromUtf8(folder), code)) return "it is not a folder";
  return {};
}

}  // namespace

int RunConvert(const std::vector<std::string>& args) {
  // Taken first, so the reported time includes option parsing, source expansion and folder
  // creation.
  const auto started = std::chrono::steady_clock::now();
  TConvertOptions options;
  try {
    options = ParseConvertOptions(args);
  } catch (const EUsageError& error) {
    return UsageFailure(error.what());
  }
  if (options.Help) {
    PrintConvertHelp();
    return 0;
  }
  // The default sizes' 256 is the usual largest icon, not worth a note.
  const std::string sizeNote = options.SizesGiven ? SizeLimitNote(options.Sizes, options.Png256) : std::string();
  if (!sizeNote.empty()) fmt::print(stderr, "plorvane-cli: note: {}\n", sizeNote);

  // Counts the folders ExpandSources could not read or found without pictures; they count as
  // skipped in the summary and in the exit status.
  size_t folderProblems = 0;
  const std::vector<std::string> sources =
      ExpandSources(options.Files, options.Recursive, [&](const std::string& folder, const std::string& reason) {
        fmt::print(stderr, "skipped {}: {}\n", folder, reason);
        ++folderProblems;
      });
  // The output folder is made only for a run that has a file to convert.
  if (!options.OutputDir.empty() && std::any_of(sources.begin(), sources.end(), FileExists)) {
    const std::string problem = PrepareOutputFolder(options.OutputDir);
    if (!problem.empty()) {
      fmt::print(stderr, "plorvane-cli: cannot create output folder '{}': {}\n", options.OutputDir, problem);
      return 3;
    }
  }

  // The bar is drawn only when stderr is a terminal and --quiet is off, so redirected stderr gets
  // only whole lines.
  TProgressLine progress(!options.Quiet && ::isatty(STDERR_FILENO) == 1, sources.size());
  TPlorvaneConverter converter(
      sources,
      [&](const std::string& name, int, int, int, int, int, int, uint8_t stage) {
        // Only the csFileStart stage moves the bar; the other progress values are ignored.
        if (stage == csFileStart) progress.Started(name);
      },
      options.OutputDir, options.Depths, options.Sizes, static_cast<int>(options.Sizes.size()), options.Transparency,
      options.Separate, options.OneFile, options.Overwrite, options.ShrinkToFit, options.ZoomToFit, options.Filter);
  // hardware_concurrency may answer 0 when it cannot tell, hence the floor of one job.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  converter.SetJobs(options.Jobs > 0 ? options.Jobs : static_cast<int>(cores));
  converter.SetSoftAlpha(options.SoftAlpha);
  converter.SetPng256(options.Png256);
  // Atomic because skips may be reported from several threads. exchange lets exactly one of them
  // print the -r hint, once per run.
  std::atomic<bool> folderHint{false};
  converter.SetOnSkip([&](const std::string& name, const TMessage& reason) {
    progress.Say(fmt::format("skipped {}: {}", name, reason.English()));
    if (reason.Pattern() == "is a folder" && !folderHint.exchange(true)) {
      progress.Say("plorvane-cli: -r (--recursive) converts the pictures below a folder");
    }
  });
  converter.SetOnWarning([&](const std::string& name, const TMessage& message) {
    progress.Say(fmt::format("warning: {}: {}", name, message.English()));
  });
  converter.SetOnRename([&](const std::string& name, const std::string& wanted, const std::string& written,
                            TPlorvaneConverter::TRenameReason reason) {
    const char* why = reason == TPlorvaneConverter::TRenameReason::SourceOfRun ? "is a source of this run and is kept"
                                                                               : "was written earlier in this run";
    progress.Say(fmt::format("note: {}: {} {}; writing {}", name, wanted, why, written));
  });

  bool runFailed = false;
  // An exception out of Execute ends the run. Its source is found by matching each failed result's
  // English reason against the exception message; when none matches, the error is printed without
  // a file name.
  try {
    converter.Execute();
  } catch (const std::exception& error) {
    runFailed = true;
    std::string failedSource;
    for (const TSourceResult& result : converter.Results()) {
      if (result.Outcome == TSourceOutcome::Failed && result.Reason.English() == error.what()) {
        failedSource = result.FileName;
        break;
      }
    }
    progress.Say(failedSource.empty() ? fmt::format("error: {}", error.what())
                                      : fmt::format("error: {}: {}", failedSource, error.what()));
  }
  // Clears the bar so the summary line starts on an empty line.
  progress.Clear();

  const TConversionSummary summary = converter.Summary();
  if (summary.NotReached > 0) {
    fmt::print(stderr, "plorvane-cli: the run stopped: {} more source(s) not converted\n", summary.NotReached);
  }
  if (!options.Quiet) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print(stderr, "{} converted, {} skipped, {} failed, {} icon file(s) written in {:.2f} s\n", summary.Converted,
               summary.Skipped + folderProblems, summary.Failed, summary.IconFilesWritten, seconds);
  }
  // A failed run gives 3 even when other sources were skipped; otherwise any skip, failure or
  // folder problem gives 1.
  if (runFailed) return 3;
  return summary.Skipped + summary.Failed + folderProblems > 0 ? 1 : 0;
}

}  // namespace plorvane::cli
