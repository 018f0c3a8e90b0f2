/*
 * Keeps a table from watched controls to their untranslated hints and, as an event filter on each
 * control, shows a hint in the label on enter or mouse move. It empties the label on leave, over
 * clearer areas, and on moves over the label itself. Translation happens only when a hint is
 * shown, so hints follow the current interface language.
 */
#include "app/main/hint_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "app/main/main_window.h"

namespace plorvane {

THintBox::THintBox(QLabel* label) : QObject(label), FLabel(label) {
  FLabel->setMouseTracking(true);
  FLabel->installEventFilter(this);
}

void THintBox::Add(QWidget* control, const char* context, const char* text, THintRule rule) {
  FHints.insert(control, THint{context, text, rule});
  // The tooltip is emptied so that the hint appears only in the box.
  control->setToolTip(QString());
  if (rule == THintRule::SetOnMove) control->setMouseTracking(true);
  control->installEventFilter(this);
}

void THintBox::AddClearer(QWidget* area) {
  FClearers << area;
  area->installEventFilter(this);
}

void THintBox::Show(const QString& text) {
  // Skipping an unchanged text avoids refitting the font on every mouse move.
  if (text == FLastText) return;
  FLastText = text;
  const QString html =
      text.isEmpty() ? QString() : QStringLiteral("<P align=\"center\">") + text + QStringLiteral("</P>");
  // The font shrinks from the parent's font until the centred paragraph fits the label's size.
  FLabel->setFont(HintFontToFit(html, FLabel->parentWidget()->font(), FLabel->size()));
  FLabel->setText(html);
}

QString THintBox::HintOf(const QObject* control) const {
  const auto hint = FHints.constFind(const_cast<QObject*>(control));
  return hint == FHints.constEnd() ? QString() : QCoreApplication::translate(hint->Context, hint->Text);
}

bool THintBox::eventFilter(QObject* watched, QEvent* event) {
  const auto hint = FHints.constFind(watched);
  const bool known = hint != FHints.constEnd();
  switch (event->type()) {
    case QEvent::Enter:
      if (known && hint->Rule == THintRule::ClearOnLeave) Show(HintOf(watched));
      if (FClearers.contains(watched)) Show(QString());
      break;
    case QEvent::MouseMove:
      if (known && hint->Rule == THintRule::SetOnMove) Show(HintOf(watched));
      if (watched == FLabel) Show(QString());
      break;
    case QEvent::Leave:
      if (known && hint->Rule == THintRule::ClearOnLeave) Show(QString());
      break;
    default:
      break;
  }
  // Returns the base class's answer, so the events still reach the watched control after the hint
  // is handled.
  return QObject::eventFilter(watched, event);
}

}  // namespace plorvane
