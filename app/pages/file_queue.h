#pragma once

#include <QString>
#include <cstdint>

class QTreeWidgetItem;

namespace plorvane {

// A row of the queue's list view: the path and its size.
QTreeWidgetItem* MakeQueueRow(const QString& path);

// The size of the file or folder at `path`, or -1 when nothing is there.
int64_t GetFileSizeBytes(const QString& path);

// "1.50 KB", "3.00 MB", "2.25 GB": two decimals with a point whatever the locale. A unit is
// used only when the value in it is strictly greater than 1, so 1 MiB shows as "1024.00 KB".
QString FormatFileSize(int64_t bytes);

}  // namespace plorvane
