#pragma once

#include <QStringList>
#include <optional>

class QWidget;

namespace plorvane {

class TFolderTreeModel;
class TTickMarks;

// Gathers the files of a supported kind that the model's ticks select (GatherFiles) on a thread
// of its own while the window stays live. Past a moment a count with a Stop button is shown,
// modal to the whole program, over `DialogParent`. When the ticks change meanwhile it gathers
// again, so the answer is what the ticks select when it returns; a call made by an event handled
// meanwhile runs beside it. Answers nothing when the user stopped it.
std::optional<QStringList> GatherTickedFiles(const TFolderTreeModel& Model, const QStringList& Extensions,
                                             QWidget* DialogParent);

// The queue once the folder view's ticks are taken in: the queued files whose tick was taken away
// leave, the others keep their places (also those the view does not show); then the gathered
// files that are ticked, of a kind in `Supported` (extensions in lower case) and not queued yet
// follow in their order.
QStringList MergeTicksIntoQueue(const QStringList& Queue, const TTickMarks& Marks, const QStringList& Gathered,
                                const QStringList& Supported);

}  // namespace plorvane
