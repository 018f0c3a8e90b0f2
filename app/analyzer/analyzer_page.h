#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "engine/direct_icon.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace plorvane {

// A 120 x 120 picture of the analyzer: a smaller image is shown at a whole-number zoom without
// smoothing, on a checkerboard where it is transparent; its context menu copies or saves it.
class TAnalyzerPicture : public QWidget {
  Q_OBJECT

 public:
  explicit TAnalyzerPicture(QWidget* parent);
  const QImage& Picture() const { return FPicture; }
  void SetPicture(const QImage& picture);
  // The zoom the picture is drawn at (1 for an image of 120 pixels or more a side).
  int Zoom() const;
  // Saves as PNG, or BMP when the name ends in ".bmp"; false when it could not be written.
  bool SaveTo(const QString& path) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QImage FPicture;
};

// The "Icon Analyzer" page: loads one .ico, writes its structure report and shows each image
// with its mask, one at a time.
class TIconAnalyzerPage : public QWidget {
  Q_OBJECT

 public:
  // Fills `page` (the main window's tsIconAnalyzer) with its controls.
  explicit TIconAnalyzerPage(QWidget* page);

  // "&Load Icon": the open dialog with the icon filter, then LoadIconForAnalysis.
  void LoadIconClicked();
  // Loads an .ico file; a file the loader rejects leaves the page as it was and raises the
  // loader's error. Any other extension is ignored.
  void LoadIconForAnalysis(const QString& path);
  void ShowAnalyzedImage(int index);

  const TDirectIcon* AnalyzedIcon() const { return FAnalyzedIcon.get(); }

  QPushButton* AdvGlowButton19;
  TAnalyzerPicture* cxImage5;
  TAnalyzerPicture* cxImage4;
  QLabel* cxLabel9;
  QLabel* cxLabel10;
  QToolButton* JvBitmapButton4;
  QToolButton* JvBitmapButton5;
  QToolButton* JvBitmapButton6;
  QToolButton* JvBitmapButton7;
  QLineEdit* cxTextEdit1;
  QLabel* cxLabel11;
  QLabel* Label24;
  QPlainTextEdit* cxMemo1;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  int Tag() const;

  std::unique_ptr<TDirectIcon> FAnalyzedIcon;
};

}  // namespace plorvane
