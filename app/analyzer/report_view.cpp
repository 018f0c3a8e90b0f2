/*
 * Draws the engine's report through a QAbstractScrollArea, and translates only the lines that are
 * in view. The vertical scroll bar counts in lines, so its value is the index of the top line. The
 * horizontal scroll bar counts in pixels and takes its width from FWidestLine, which paintEvent
 * grows as longer lines come into view. The selection is the pair FAnchor/FEnd of line indexes.
 * Mouse presses, drags and SelectAll set it, and painting, SelectedText and Copy read it.
 * SetReport resets the selection, the width and both scroll positions together.
 */
#include "app/analyzer/report_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/analyzer/report_line_text.h"

namespace plorvane {

namespace {

// Pixels between the viewport's edge and the text. LineAt, UpdateScrollBars and painting all allow
// for it, so they must agree on the same value.
constexpr int kMargin = 4;

// A line as shown: in the interface language.
QString ShownLine(const TIconReportLines& report, size_t i) {
  // Nothing is cached: every paint, copy and Text call decodes and translates the line again.
  const std::string& line = report.Line(i);
  return ReportLineText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

}  // namespace

TReportView::TReportView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

// The old selection and width refer to the lines of the previous report, so they are cleared
// before the scroll ranges are computed for the new one.
void TReportView::SetReport(std::unique_ptr<TIconReportLines> report) {
  FReport = std::move(report);
  FWidestLine = 0;
  FAnchor = FEnd = -1;
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  UpdateScrollBars();
  viewport()->update();
}

// An index past the end gives an empty string rather than failing.
QString TReportView::Line(size_t i) const { return i < LineCount() ? ShownLine(*FReport, i) : QString(); }

QString TReportView::Lines(size_t first, size_t last) const {
  QString text;
  for (size_t i = first; i <= last && i < LineCount(); ++i) {
    if (i > first) text += QLatin1Char('\n');
    text += ShownLine(*FReport, i);
  }
  return text;
}

// LineCount() - 1 would wrap around on size_t for an empty report, so the zero case is handled
// first.
QString TReportView::Text() const { return LineCount() == 0 ? QString() : Lines(0, LineCount() - 1); }

// The anchor may lie below the end when the drag went upward, so the range is ordered with min and
// max.
QString TReportView::SelectedText() const {
  if (FAnchor < 0) return {};
  return Lines(static_cast<size_t>(std::min(FAnchor, FEnd)), static_cast<size_t>(std::max(FAnchor, FEnd)));
}

void TReportView::SelectAll() {
  if (LineCount() == 0) return;
  FAnchor = 0;
  FEnd = static_cast<int>(LineCount()) - 1;
  viewport()->update();
}

void TReportView::Copy() const {
  if (FAnchor >= 0) QApplication::clipboard()->setText(SelectedText());
}

// The vertical range and page step are set in rows, so the scroll value is directly the index of
// the first line drawn.
int TReportView::TopLine() const { return verticalScrollBar()->value(); }

// Searches the engine's raw UTF-8 text, not the translated lines, as a plain byte substring match.
int TReportView::FindLine(std::string_view part) const {
  for (size_t i = 0; i < LineCount(); ++i)
    if (std::string_view(FReport->Line(i)).find(part) != std::string_view::npos) return static_cast<int>(i);
  return -1;
}

void TReportView::CenterOn(int line) { verticalScrollBar()->setValue(line - verticalScrollBar()->pageStep() / 2); }

// At least 1, so that LineAt and UpdateScrollBars never divide by zero.
int TReportView::LineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

int TReportView::LineAt(int y) const {
  const int line = TopLine() + std::max(0, y - kMargin) / LineHeight();
  return std::clamp(line, 0, std::max(0, static_cast<int>(LineCount()) - 1));
}

// Only whole rows count toward the page. With 100 lines and 30 rows, the vertical range is 0..70,
// so the last line can reach the bottom of the view and no further.
void TReportView::UpdateScrollBars() {
  const int rows = std::max(1, (viewport()->height() - kMargin) / LineHeight());
  const int lines = static_cast<int>(LineCount());
  verticalScrollBar()->setRange(0, std::max(0, lines - rows));
  verticalScrollBar()->setPageStep(rows);
  verticalScrollBar()->setSingleStep(1);
  // A fixed-pitch font: the longest line is the widest.
  const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int width = 2 * kMargin + FWidestLine * charWidth;
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(charWidth);
}

// One extra row covers a partly visible row at the bottom. Widths are counted in QString
// characters, and the scroll bars are updated only when the widest line grows.
void TReportView::paintEvent(QPaintEvent* /*event*/) {
  const int count = static_cast<int>(LineCount());
  const int rows = viewport()->height() / LineHeight() + 1;
  int widest = FWidestLine;
  for (int line = TopLine(); line < count && line < TopLine() + rows; ++line)
    widest = std::max(widest, static_cast<int>(ShownLine(*FReport, static_cast<size_t>(line)).size()));
  if (widest > FWidestLine) {
    FWidestLine = widest;
    UpdateScrollBars();
  }
  QPainter painter(viewport());
  painter.setFont(font());
  const int height = LineHeight();
  const int ascent = fontMetrics().ascent();
  // The horizontal scroll value shifts every line left by that many pixels.
  const int x = kMargin - horizontalScrollBar()->value();
  const int first = std::min(FAnchor, FEnd);
  const int last = std::max(FAnchor, FEnd);
  // Drawing stops at the viewport's bottom edge or at the report's end, whichever comes first.
  for (int line = TopLine(), y = kMargin; line < count && y < viewport()->height(); ++line, y += height) {
    // Without a selection, first and last are both -1, so the anchor test alone decides.
    const bool selected = FAnchor >= 0 && line >= first && line <= last;
    if (selected) painter.fillRect(QRect(0, y, viewport()->width(), height), palette().highlight());
    painter.setPen(selected ? palette().highlightedText().color() : palette().text().color());
    painter.drawText(x, y + ascent, ShownLine(*FReport, static_cast<size_t>(line)));
  }
}

void TReportView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void TReportView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // A new font changes both the line height and the character width, so both ranges are
  // recomputed.
  if (event->type() == QEvent::FontChange) UpdateScrollBars();
  if (event->type() == QEvent::LanguageChange) {
    // The lines are shown in the new language: their widths are measured again as they come in sight.
    FWidestLine = 0;
    UpdateScrollBars();
    viewport()->update();
  }
}

// Shift keeps an existing anchor and moves only the end. Without Shift, or with no anchor yet,
// both ends go to the clicked line. Other buttons leave the selection as it is for the context
// menu.
void TReportView::mousePressEvent(QMouseEvent* event) {
  if (LineCount() == 0 || event->button() != Qt::LeftButton) return;
  const int line = LineAt(event->position().toPoint().y());
  if (!(event->modifiers() & Qt::ShiftModifier) || FAnchor < 0) FAnchor = line;
  FEnd = line;
  viewport()->update();
}

void TReportView::mouseMoveEvent(QMouseEvent* event) {
  // Only a drag that began with a left press extends the selection.
  if (FAnchor < 0 || !(event->buttons() & Qt::LeftButton)) return;
  const int y = event->position().toPoint().y();
  // Dragging past the top or the bottom scrolls.
  if (y < 0) verticalScrollBar()->setValue(TopLine() - 1);
  if (y > viewport()->height()) verticalScrollBar()->setValue(TopLine() + 1);
  // The clamped y makes LineAt pick the first or last visible row while the pointer is outside the
  // viewport.
  FEnd = LineAt(std::clamp(y, 0, viewport()->height()));
  viewport()->update();
}

// Ctrl+Home and Ctrl+End move only the view, not the selection. Other keys go to the base class,
// which scrolls.
void TReportView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    Copy();
  } else if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
  } else if (event->key() == Qt::Key_Home && (event->modifiers() & Qt::ControlModifier)) {
    verticalScrollBar()->setValue(0);
  } else if (event->key() == Qt::Key_End && (event->modifiers() & Qt::ControlModifier)) {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

void TReportView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction(tr("Copy"), QKeySequence::Copy);
  // Copy is greyed out without a selection, and Select All is greyed out for an empty report.
  copy->setEnabled(FAnchor >= 0);
  QAction* all = menu.addAction(tr("Select All"), QKeySequence::SelectAll);
  all->setEnabled(LineCount() > 0);
  QAction* chosen = menu.exec(event->globalPos());
  if (chosen == copy) Copy();
  if (chosen == all) SelectAll();
}

}  // namespace plorvane
