/*
 * Turns per-source converter steps into one bar. Each source has a share from 0 to 100 that only
 * grows, and a running sum of the shares gives the bar. Step asks ProgressValue where the step
 * stands in a run of that one file alone. Finished sets the source's full share and counts the
 * source once. Percent divides the sum by the file count.
 */
#include "app/run/run_progress.h"

#include <algorithm>

#include "app/pages/conversion_page.h"

namespace plorvane {

TRunProgress::TRunProgress(int fileCount, bool separateFiles, bool oneFile)
    : FFileCount(std::max(fileCount, 0)),
      FSeparateFiles(separateFiles),
      FOneFile(oneFile),
      FShares(static_cast<size_t>(FFileCount), 0.0),
      FFinished(static_cast<size_t>(FFileCount), false) {}

void TRunProgress::Step(int fileIndex, int sizeIndex, int depthIndex, int sizeCount, int depthCount, uint8_t stage) {
  // The step's place within its own file: the bar of a run of that file alone.
  TProgressReport report;
  // FileIndex 0 and FileCount 1 make ProgressValue measure the step within its own file, not
  // within the whole run.
  report.FileIndex = 0;
  report.SizeIndex = sizeIndex;
  report.DepthIndex = depthIndex;
  report.FileCount = 1;
  report.SizeCount = sizeCount;
  report.DepthCount = depthCount;
  report.Stage = stage;
  report.SeparateFiles = FSeparateFiles;
  report.OneFile = FOneFile;
  SetShare(fileIndex, std::clamp(ProgressValue(report), 0.0, 100.0));
}

void TRunProgress::Finished(int fileIndex) {
  // An index outside the sources is ignored, both here and in SetShare.
  if (fileIndex < 0 || fileIndex >= FFileCount) return;
  SetShare(fileIndex, 100.0);
  // A second Finished for the same source still tops up its share but is not counted again.
  if (FFinished[static_cast<size_t>(fileIndex)]) return;
  FFinished[static_cast<size_t>(fileIndex)] = true;
  ++FFinishedFiles;
}

// For example, three sources at 100, 50 and 0 sum to 150, and 150 / 3 gives 50 per cent. A run of
// no files reports 0.
double TRunProgress::Percent() const { return FFileCount > 0 ? std::min(FSum / FFileCount, 100.0) : 0.0; }

void TRunProgress::SetShare(int fileIndex, double share) {
  if (fileIndex < 0 || fileIndex >= FFileCount) return;
  double& current = FShares[static_cast<size_t>(fileIndex)];
  // A lower share is dropped, so the bar never moves back. The sum moves by the difference only.
  if (share <= current) return;
  FSum += share - current;
  current = share;
}

}  // namespace plorvane
