#pragma once

#include <QString>

namespace plorvane {

// The platform's rule for letter case in paths: names that differ only in letter case are
// different files on Linux and the same file on Windows and macOS.
Qt::CaseSensitivity PathCase();

// The form of `path` under which the file system tells files apart: the path itself where letter
// case counts, its case-folded form where it does not. Two paths name one file when their keys
// are equal.
QString PathKey(const QString& path);

// Whether `a` and `b` name the same file by the rule above.
bool SamePath(const QString& a, const QString& b);

// An order of paths for lists shown to the user: letter case ignored first, then the paths
// themselves, so that names differing only in case stand together in a fixed order.
bool PathLess(const QString& a, const QString& b);

// The folder above a cleaned path or key ("/a" for "/a/b", "/" for "/a", "C:/" for "C:/a"),
// empty above a root.
QString ParentPath(const QString& path);

}  // namespace plorvane
