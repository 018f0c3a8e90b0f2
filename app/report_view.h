#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace plorvane {

// Lines of text in one buffer: a report of millions of lines costs no string per line.
class TReportText {
 public:
  void Append(std::string_view line);
  size_t Count() const { return FStarts.size(); }
  std::string_view Line(size_t i) const;
  // The most bytes in one line.
  size_t LongestLine() const { return FLongest; }

 private:
  std::string FText;
  std::vector<size_t> FStarts;
  size_t FLongest = 0;
};

// A read-only view of a long text report in a fixed-pitch font. Only the lines in sight are
// drawn, so a report of millions of lines is shown at once. Whole lines are selected with the
// mouse (Shift extends) or Ctrl+A, and copied with Ctrl+C or the context menu.
class TReportView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TReportView(QWidget* parent);

  void SetReport(TReportText report);
  const TReportText& Report() const { return FReport; }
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

  TReportText FReport;
  // The selected lines run from the anchor to the end line, either way round; -1: none.
  int FAnchor = -1;
  int FEnd = -1;
};

}  // namespace plorvane
