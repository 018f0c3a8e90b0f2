#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace plorvane {

// "mm:ss:hhh", with "HHh " in front when there are hours: minutes and seconds padded to two
// digits, the hundredths of a second padded to three (5.25 s give "00:05:025").
QString FormatElapsedTime(double seconds);

// Where one progress report puts the bar, in per cent of the run.
struct TProgressReport {
  int FileIndex = 0;
  int SizeIndex = 0;
  int DepthIndex = 0;
  int FileCount = 0;
  int SizeCount = 0;
  int DepthCount = 0;
  uint8_t Stage = 0;
  bool SeparateFiles = false;
  bool OneFile = false;
};
// A file's share is split into 80 % for making its images (an equal step per image) and 20 % for
// writing its icon files (an equal step per file); any unknown stage gives 1.
double ProgressValue(const TProgressReport& report);

// The bar's next position: the value truncated, never below the present position, at most 100.
int NextBarPosition(int position, double value);

// `path` as it fits into `width`: whole when it fits; otherwise folders are left out from the
// middle (replaced by "..."), and when even the first folder, "..." and the file name do not fit,
// characters are left out from the middle. `measure` gives the width of a text.
QString ShortenPathInMiddle(const QString& path, int width, const std::function<int(const QString&)>& measure);

// The line under the count of converted files, naming how many were skipped and how many failed;
// empty when none were.
QString NotConvertedText(int skipped, int failed);

// The system's millisecond tick count, wrapping at 2^32.
uint32_t TickCount();
// Seconds between two tick counts, across one wrap of the counter.
double SecondsBetween(uint32_t start, uint32_t now);

}  // namespace plorvane
