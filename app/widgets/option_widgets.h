#pragma once

#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include "engine/types.h"

namespace plorvane {

// A folder edit with a browse button that opens the folder dialog.
class TDirectoryEdit : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  explicit TDirectoryEdit(QWidget* parent = nullptr);
  QString text() const { return FEdit->text(); }
  void setText(const QString& text) { FEdit->setText(text); }
  QLineEdit* Edit() const { return FEdit; }
  QToolButton* BrowseButton() const { return FBrowse; }

 private:
  void Browse();

  QLineEdit* FEdit;
  QToolButton* FBrowse;
};

// A button showing a colour swatch; clicking it opens the colour dialog.
class TColorButton : public QToolButton {
  Q_OBJECT

 public:
  explicit TColorButton(QWidget* parent = nullptr);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);

 signals:
  void ColorChanged();

 private:
  void ChooseColor();

  TColor FColor = clBlack;
};

// A picture that reports presses and releases of the left mouse button.
class TClickImage : public QLabel {
  Q_OBJECT

 public:
  explicit TClickImage(QWidget* parent = nullptr);

 signals:
  void Pressed();
  void Released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// Small factories for the option pages' controls; each control carries its designer name.
// Captions are English sources that follow the interface language, translated in `context` (the
// class that made the control); a rich label's in the main window's context.
inline constexpr const char* kMainFormContext = "plorvane::TPlorvaneMainForm";
QCheckBox* MakeCheckBox(QWidget* parent, const char* context, const char* name, const char* caption, bool checked);
QRadioButton* MakeRadioButton(QWidget* parent, const char* context, const char* name, const char* caption,
                              bool checked);
// A captioned group whose inner panel (named `panelName`) holds the controls.
QWidget* MakeGroup(QWidget* parent, const char* context, QGridLayout* grid, int row, int column, int columnSpan,
                   const char* caption, const char* panelName);
QPushButton* MakeTabButton(QWidget* parent, const char* context, const char* name, const char* caption);
QLabel* MakeRichLabel(QWidget* parent, const char* html);
// A rich-text label whose text the caller sets (and translates) itself.
QLabel* MakeRichLabel(QWidget* parent, const QString& html);
// A glyph button of a skinned window's title strip (minimise, close), 26 x 26 at (left, top).
QToolButton* MakeTopButton(QWidget* parent, const char* name, const QString& glyph, int left, int top);

}  // namespace plorvane
