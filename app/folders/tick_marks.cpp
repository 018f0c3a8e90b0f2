/*
 * Stores the folder view's check marks in a sorted map from path key to mark, holding only marks
 * that differ from what they inherit from the nearest marked folder above. Lookups walk upward
 * with ParentPath. The sorted order makes all marks below a folder one run that starts at its
 * prefix. Every change raises the generation so that gathered results can tell they are stale.
 */
#include "app/folders/tick_marks.h"

#include <QDir>

#include "app/folders/path_key.h"

namespace plorvane {

namespace {

QString KeyOf(const QString& path) { return PathKey(QDir::cleanPath(path)); }

// What every key below `key` begins with.
QString BelowPrefix(const QString& key) { return key.endsWith('/') ? key : key + '/'; }

}  // namespace

const TTickMarks::TMark* TTickMarks::NearestMark(const QString& Key) const {
  // Walks upward, e.g. "/a/b/c", "/a/b", "/a", "/", then stops at the empty parent of the root.
  for (QString at = Key; !at.isEmpty(); at = ParentPath(at)) {
    const auto found = FMarks.find(at);
    if (found != FMarks.end()) return &found->second;
  }
  return nullptr;
}

bool TTickMarks::HasMarksBelow(const QString& Key) const {
  const QString prefix = BelowPrefix(Key);
  const auto next = FMarks.lower_bound(prefix);
  return next != FMarks.end() && next->first.startsWith(prefix);
}

void TTickMarks::Set(const QString& Path, bool Ticked) {
  const QString key = KeyOf(Path);
  const QString prefix = BelowPrefix(key);
  auto below = FMarks.lower_bound(prefix);
  while (below != FMarks.end() && below->first.startsWith(prefix)) below = FMarks.erase(below);
  FMarks.erase(key);
  const TMark* above = NearestMark(key);
  const bool inherited = above != nullptr && above->Ticked;
  // Stored only where it differs from what is inherited, e.g. unticking "/a/b" with nothing ticked
  // above stores nothing, leaving the map empty.
  if (inherited != Ticked) FMarks.emplace(key, TMark{QDir::cleanPath(Path), Ticked});
  ++FGeneration;
}

bool TTickMarks::IsTicked(const QString& Path) const {
  const TMark* mark = NearestMark(KeyOf(Path));
  return mark != nullptr && mark->Ticked;
}

Qt::CheckState TTickMarks::Shown(const QString& Path) const {
  const QString key = KeyOf(Path);
  // Every mark differs from the state it inherits, so any mark below means a mixed selection.
  if (HasMarksBelow(key)) return Qt::PartiallyChecked;
  const TMark* mark = NearestMark(key);
  return mark != nullptr && mark->Ticked ? Qt::Checked : Qt::Unchecked;
}

QStringList TTickMarks::Roots() const {
  QStringList roots;
  for (const auto& [key, mark] : FMarks) {
    if (mark.Ticked) roots << mark.Path;
  }
  return roots;
}

void TTickMarks::Clear() {
  FMarks.clear();
  ++FGeneration;
}

}  // namespace plorvane
