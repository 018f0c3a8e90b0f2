#pragma once

#include <QString>
#include <QStringList>
#include <map>

namespace plorvane {

// The check marks of the folder view, kept by path: a file has one state wherever the tree shows
// it (below Documents and below Computer alike), and files and folders that are not listed yet,
// or that the tree does not show at all, have theirs too. A tick on a folder selects everything
// in and below it, files that appear there later included; a mark below a ticked folder makes an
// exception, and a mark below that an exception to the exception.
class TTickMarks {
 public:
  // Ticks or unticks `Path` with everything below it.
  void Set(const QString& Path, bool Ticked);
  // Whether `Path` is selected: the mark of the nearest marked path at or above it, else not.
  bool IsTicked(const QString& Path) const;
  // The check mark to show on `Path`: checked or unchecked as IsTicked says, mixed when a path
  // below it is marked otherwise.
  Qt::CheckState Shown(const QString& Path) const;
  // The ticked paths whose folder above is not ticked: where everything selected is found.
  QStringList Roots() const;
  void Clear();
  bool IsEmpty() const { return FMarks.empty(); }
  // Counts every change, so that a result computed from the marks can tell it is out of date.
  quint64 Generation() const { return FGeneration; }

 private:
  struct TMark {
    QString Path;
    bool Ticked;
  };
  // By the path's key (PathKey of the cleaned path); no mark repeats the state it inherits.
  std::map<QString, TMark> FMarks;
  quint64 FGeneration = 0;

  const TMark* NearestMark(const QString& Key) const;
  bool HasMarksBelow(const QString& Key) const;
};

}  // namespace plorvane
