/*
 * Path comparison rules by platform: exact keys on Linux and case-folded keys on Windows and
 * macOS, plus a display order and a parent-path helper.
 */
#include "app/folders/path_key.h"

namespace plorvane {

Qt::CaseSensitivity PathCase() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
  return Qt::CaseInsensitive;
#else
  return Qt::CaseSensitive;
#endif
}

QString PathKey(const QString& path) { return PathCase() == Qt::CaseSensitive ? path : path.toCaseFolded(); }

bool SamePath(const QString& a, const QString& b) { return a.compare(b, PathCase()) == 0; }

bool PathLess(const QString& a, const QString& b) {
  const int order = a.compare(b, Qt::CaseInsensitive);
  // Ties under the case-blind order fall back to exact comparison, so "a.jpg" and "A.jpg" always
  // sort the same way.
  return order != 0 ? order < 0 : a < b;
}

QString ParentPath(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0 || slash == path.size() - 1) return {};
  QString parent = path.left(slash);
  // Keeps the root's slash: "/a" gives "/", "C:/a" gives "C:/".
  if (parent.isEmpty() || parent.endsWith(':')) parent += '/';
  return parent;
}

}  // namespace plorvane
