#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace plorvane {

// When a control's hint shows: on entering it (and the box is emptied on leaving it), or on every
// mouse move over it (for controls whose parts have hints of their own).
enum class THintRule { ClearOnLeave, SetOnMove };

// The hint box of the main window's side column: the controls of every page register their hints
// here, with the translation context of the class that made them, and the box shows the hint of
// the control under the mouse in the interface language.
class THintBox : public QObject {
  Q_OBJECT

 public:
  // `label` is the box; the hint box watches it (moving over it empties it).
  explicit THintBox(QLabel* label);

  // Gives `control` the hint `text` (an English source in the translation context `context`).
  // A later call for the same control replaces its hint.
  void Add(QWidget* control, const char* context, const char* text, THintRule rule);
  // Entering `area` (a panel around controls with hints) empties the box.
  void AddClearer(QWidget* area);
  // Puts `<P align="center">` + text + `</P>` into the box unless the text is the last one.
  void Show(const QString& text);
  // The hint a control shows, in the interface language ("" for none).
  QString HintOf(const QObject* control) const;
  // The text the box shows now (without its paragraph).
  const QString& LastText() const { return FLastText; }
  QLabel* Label() const { return FLabel; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct THint {
    const char* Context;
    const char* Text;
    THintRule Rule;
  };

  QLabel* FLabel;
  QString FLastText;
  QHash<QObject*, THint> FHints;
  QList<QObject*> FClearers;
};

}  // namespace plorvane
