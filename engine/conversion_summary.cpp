/*
 * Totals per-source results into run counts and a list of the sources not converted.
 */
#include "engine/conversion_summary.h"

namespace plorvane {

TConversionSummary Summarize(const std::vector<TSourceResult>& results) {
  TConversionSummary summary;
  for (const TSourceResult& result : results) {
    summary.IconFilesWritten += result.IconFilesWritten;
    if (!result.Reached) ++summary.NotReached;
    switch (result.Outcome) {
      case TSourceOutcome::Converted:
        ++summary.Converted;
        // The continue bypasses the push_back, so only skipped and failed results enter
        // NotConverted, in input order.
        continue;
      case TSourceOutcome::Skipped:
        ++summary.Skipped;
        break;
      case TSourceOutcome::Failed:
        ++summary.Failed;
        break;
    }
    summary.NotConverted.push_back(result);
  }
  return summary;
}

}  // namespace plorvane
