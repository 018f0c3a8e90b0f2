#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <memory>
#include <string_view>

#include "engine/icon_report.h"

namespace plorvane {

// A read-only view of the analyzer's structure report in a fixed-pitch font. Only the lines in
// sight are written and drawn, so a report of millions of lines is shown at once. Whole lines are
// selected with the mouse (Shift extends) or Ctrl+A, and copied with Ctrl+C or the context menu.
class TReportView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TReportView(QWidget* parent);

  // Shows `report` (none: empty).
  void SetReport(std::unique_ptr<TIconReportLines> report);
  size_t LineCount() const { return FReport ? FReport->Count() : 0; }
  QString Line(size_t i) const;
  // The whole report, lines joined by line feeds.
  QString Text() const;
  // The selected lines as copied (empty without a selection).
  QString SelectedText() const;
  void SelectAll();
  void Copy() const;
  // The first line in sight.
  int TopLine() const;
  // The first line that holds `part`, or -1.
  int FindLine(std::string_view part) const;
  // Scrolls `line` to the middle of the view.
  void CenterOn(int line);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int LineHeight() const;
  int LineAt(int y) const;
  QString Lines(size_t first, size_t last) const;
  void UpdateScrollBars();

  std::unique_ptr<TIconReportLines> FReport;
  // The longest line drawn so far, in characters: the lines are written as they come in sight.
  int FWidestLine = 0;
  // The selected lines run from the anchor to the end line, either way round; -1: none.
  int FAnchor = -1;
  int FEnd = -1;
};

}  // namespace plorvane
