#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/message.h"

namespace plorvane {

// What became of one source of a conversion run. A source is converted only when every icon file
// it should give was written.
enum class TSourceOutcome : uint8_t { Converted, Skipped, Failed };

struct TSourceResult {
  std::string FileName;
  TSourceOutcome Outcome = TSourceOutcome::Converted;
  TMessage Reason;  // why it was skipped or failed; empty for a converted source
  int IconFilesWritten = 0;
  bool Reached = true;  // false: the run stopped at an earlier error first (counted as failed)
};

// The counts of a run, shown by the desktop program and the command line alike.
struct TConversionSummary {
  int Converted = 0;
  int Skipped = 0;
  int Failed = 0;
  int IconFilesWritten = 0;
  int NotReached = 0;  // of the failed
  // The skipped and failed sources with their reasons, in list order.
  std::vector<TSourceResult> NotConverted;
};

TConversionSummary Summarize(const std::vector<TSourceResult>& results);

}  // namespace plorvane
