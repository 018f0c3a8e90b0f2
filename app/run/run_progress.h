#pragma once

#include <cstdint>
#include <vector>

namespace plorvane {

// The progress of a run whose sources are converted several at once: every source has its own
// share of the bar, moved by its steps as in a run of that one file, and the bar shows the sum.
// With one job this is the same bar as file after file.
class TRunProgress {
 public:
  TRunProgress(int fileCount, bool separateFiles, bool oneFile);

  // One step of a source, as the converter reports it.
  void Step(int fileIndex, int sizeIndex, int depthIndex, int sizeCount, int depthCount, uint8_t stage);
  // The source's outcome is settled (converted, skipped or failed): its whole share, one more
  // file finished. A source is counted once.
  void Finished(int fileIndex);

  // Per cent of the run, 0 to 100.
  double Percent() const;
  int FinishedFiles() const { return FFinishedFiles; }

 private:
  void SetShare(int fileIndex, double share);

  int FFileCount;
  bool FSeparateFiles;
  bool FOneFile;
  std::vector<double> FShares;  // per source, 0 to 100; never moves back
  std::vector<bool> FFinished;
  double FSum = 0;
  int FFinishedFiles = 0;
};

}  // namespace plorvane
