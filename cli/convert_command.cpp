#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "cli/commands.h"
#include "cli/convert_options.h"
#include "cli/usage.h"
#include "common/paths.h"
#include "engine/converter.h"

namespace plorvane::cli {

namespace {

// Shared by the worker threads: the next source to take, the counters and stderr.
struct TRunState {
  std::mutex Lock;
  std::atomic<size_t> NextFile{0};
  size_t FilesDone = 0;
  size_t Skipped = 0;
  size_t Failed = 0;
  bool ShowProgress = false;
};

void DrawProgress(TRunState& state, size_t total, const std::string& current) {
  if (!state.ShowProgress) return;
  constexpr int kBarWidth = 30;
  const int filled = total == 0 ? kBarWidth : static_cast<int>(state.FilesDone * kBarWidth / total);
  std::string name = ExtractFileName(current);
  if (name.size() > 40) name = name.substr(0, 18) + "..." + name.substr(name.size() - 19);
  fmt::print(stderr, "\r[{}{}] {}/{} {:<40}", std::string(static_cast<size_t>(filled), '#'),
             std::string(static_cast<size_t>(kBarWidth - filled), '.'), state.FilesDone, total, name);
  std::fflush(stderr);
}

void ClearProgress(const TRunState& state) {
  if (state.ShowProgress) fmt::print(stderr, "\r{:<90}\r", "");
}

void ConvertOne(const TConvertOptions& options, const std::string& file, size_t total, TRunState& state) {
  TPlorvaneConverter converter(
      {file},
      [&](const std::string& name, int, int, int, int, int, int, uint8_t stage) {
        if (stage != csFileStart) return;
        const std::lock_guard guard(state.Lock);
        DrawProgress(state, total, name);
      },
      options.OutputDir, options.Depths, options.Sizes, static_cast<int>(options.Sizes.size()), options.Transparency,
      options.Separate, options.OneFile, options.Overwrite, options.ShrinkToFit, options.ZoomToFit, options.Filter);
  converter.SetSoftAlpha(options.SoftAlpha);
  converter.SetPng256(options.Png256);
  converter.SetOnWarning([&](const std::string& message) {
    const std::lock_guard guard(state.Lock);
    ClearProgress(state);
    fmt::print(stderr, "warning: {}\n", message);
  });
  converter.SetOnSkip([&](const std::string& name, const std::string& reason) {
    const std::lock_guard guard(state.Lock);
    ClearProgress(state);
    fmt::print(stderr, "skipped {}: {}\n", name, reason);
    ++state.Skipped;
  });
  try {
    converter.Execute();
  } catch (const std::exception& error) {
    const std::lock_guard guard(state.Lock);
    ClearProgress(state);
    fmt::print(stderr, "error: {}: {}\n", file, error.what());
    ++state.Failed;
  }
  const std::lock_guard guard(state.Lock);
  ++state.FilesDone;
  DrawProgress(state, total, file);
}

}  // namespace

int RunConvert(const std::vector<std::string>& args) {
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
  if (!options.OutputDir.empty() && !DirectoryExists(options.OutputDir)) {
    fmt::print(stderr, "plorvane-cli: output folder '{}' does not exist\n", options.OutputDir);
    return 3;
  }

  TRunState state;
  state.ShowProgress = !options.Quiet && ::isatty(STDERR_FILENO) == 1;
  const size_t total = options.Files.size();
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t jobs = std::min<size_t>(total, options.Jobs > 0 ? static_cast<size_t>(options.Jobs) : cores);

  const auto worker = [&] {
    for (size_t i = state.NextFile++; i < total; i = state.NextFile++) {
      ConvertOne(options, options.Files[i], total, state);
    }
  };
  std::vector<std::thread> threads;
  for (size_t j = 1; j < jobs; ++j) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
  ClearProgress(state);

  if (state.Failed > 0) return 3;
  return state.Skipped > 0 ? 1 : 0;
}

}  // namespace plorvane::cli
