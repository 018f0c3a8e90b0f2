#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>

namespace plorvane {

// Called for every file the walk finds: its full name, modification time and size.
using TWalkFileHandler = std::function<void(const QString& FileName, const QDateTime& Modified, int64_t Size)>;

// Walks `StartFolder` breadth first: all files of a folder come before those of its subfolders,
// which are visited level by level in the order the file system lists them. `Mask` is "*.*" for
// every file or "*.ext" for one extension (letter case ignored). With `Recurse` the folders below
// are walked as well; a folder reached a second time (through a symbolic link) is not walked
// again, and a folder that cannot be read is skipped. File names that the program cannot name
// (not valid in the file system's encoding) are skipped. Setting `Cancel` stops the walk at the
// next file. Returns false when it was cancelled.
bool WalkFolder(const QString& StartFolder, const QString& Mask, bool Recurse, const TWalkFileHandler& Handler,
                const std::atomic<bool>* Cancel = nullptr);

// The same walk over every file, giving only the full names (it looks at no file's details).
bool WalkFolderNames(const QString& StartFolder, bool Recurse, const std::function<void(const QString&)>& Handler,
                     const std::atomic<bool>* Cancel = nullptr);

// The same walk, appending to `List` each file's name relative to `StartFolder` ("a.png",
// "sub/b.png").
bool WalkFolder(QStringList& List, const QString& StartFolder, const QString& Mask, bool Recurse,
                const std::atomic<bool>* Cancel = nullptr);

}  // namespace plorvane
