#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "engine/direct_icon.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace plorvane {

class TReportView;

// A 120 x 120 picture of the analyzer: a smaller image is shown at a whole-number zoom without
// smoothing, on a checkerboard where it is transparent; its context menu copies or saves it.
class TAnalyzerPicture : public QWidget {
  Q_OBJECT

 public:
  explicit TAnalyzerPicture(QWidget* parent);
  const QImage& Picture() const { return FPicture; }
  void SetPicture(const QImage& picture);
  // Shows `message` in place of a picture (an image that cannot be drawn says why).
  void SetMessage(const QString& message);
  const QString& Message() const { return FMessage; }
  // Where "Save as..." opens and the name it offers, without an extension.
  void SetSaveName(const QString& folder, const QString& baseName);
  // The "Save as..." dialog: in the save folder, offering the save name with the extension of the
  // chosen type, which a name typed without an extension is given too.
  std::unique_ptr<QFileDialog> CreateSaveDialog();
  // The zoom the picture is drawn at (1 for an image of 120 pixels or more a side).
  int Zoom() const;
  // Saves as PNG, or BMP when the name ends in ".bmp"; false when it could not be written.
  bool SaveTo(const QString& path) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QImage FPicture;
  QString FMessage;
  QString FSaveFolder;
  QString FSaveName;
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
  // Loads an .ico file: its structure report covers every entry read, also of a damaged file,
  // which is said above the report; an image is drawn only when it is shown. A file that cannot be
  // read or is not an icon (its header's reserved word is not 0 or its type not 1) leaves the page
  // as it was and raises an error with the reason. Any other extension is ignored.
  void LoadIconForAnalysis(const QString& path);
  void ShowAnalyzedImage(int index);

  const TDirectIcon* AnalyzedIcon() const { return FAnalyzedIcon.get(); }

  QPushButton* loadIconButton;
  // The image shown and its mask, with their captions.
  TAnalyzerPicture* previewPicture;
  TAnalyzerPicture* transparencyPicture;
  QLabel* previewCaption;
  QLabel* transparencyCaption;
  // The steps through the images, the number of the one shown ("2 / 5") and its size.
  QToolButton* firstImageButton;
  QToolButton* previousImageButton;
  QToolButton* nextImageButton;
  QToolButton* lastImageButton;
  QLineEdit* imageNumberEdit;
  QLabel* imageSizeLabel;
  // The caption above the structure report.
  QLabel* structureCaption;
  // What is wrong with a damaged file; hidden for a sound one.
  QLabel* damageLabel;
  TReportView* reportView;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int Tag() const;
  // "(width x height x bits bit)" of image `index` as its header gives it; empty when not read.
  QString SizeText(int index) const;

  std::unique_ptr<TDirectIcon> FAnalyzedIcon;
};

}  // namespace plorvane
