#pragma once

#include <QStringList>
#include <atomic>

#include "app/folders/tick_marks.h"

namespace plorvane {

class TFolderTreeModel;

// What the folder view's ticks select, taken at one moment: the ticked paths where a selection
// starts (a folder, everything in and below it; a file, itself) and the marks, which tell the
// exceptions below them.
struct TTickSelection {
  QStringList Roots;
  TTickMarks Marks;
};

// The selection of the model's ticks. The shares below Network are left out until Network has
// been opened once.
TTickSelection TakeSelection(const TFolderTreeModel& Model);

// Every file the selection holds: the ticked files as they are (when they exist), and the files
// in and below the ticked folders that are ticked themselves and whose extension (without its
// dot, any letter case) is in `Extensions` (all files when `Extensions` is null). Sorted, each
// path once (names compared as the file system compares them). Setting `Cancel` stops the walks;
// the result is then incomplete. `Found` counts the files taken from the folders.
QStringList GatherFiles(const TTickSelection& Selection, const QStringList* Extensions,
                        const std::atomic<bool>* Cancel = nullptr, std::atomic<int>* Found = nullptr);

}  // namespace plorvane
