#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <string>

#include "engine/types.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace plorvane {

class TClickImage;
class TColorButton;
class TDirectoryEdit;
class THintBox;
enum class THintRule;

// The "Icon Options" page: sizes, resampling, transparency, colour depths and the destination,
// with the rules that tie its controls together. It is the one place the options of a run are
// read from (`CollectSizes`, ..., and `CollectConverterOptions`); the wizard borrows its controls.
class TIconOptionsPage : public QWidget {
  Q_OBJECT

 public:
  explicit TIconOptionsPage(THintBox& hints, QWidget* parent = nullptr);

  // The icon options as the converter takes them.
  TSizeArray CollectSizes() const;
  TDstPixels CollectDepths() const;
  TTransparency GetTransparency() const;
  // The destination folder with a trailing delimiter, or "" for "beside each source".
  std::string GetDestinationDir() const;
  bool BesideSources() const;
  bool ShrinkToFit() const;
  bool ZoomToFit() const;
  TStretchFilter ResamplingFilter() const;
  // "Create separate Folders" is offered only with separate ico files.
  void EnableSeparateFolders();
  // Before a run: with neither output choice checked, "one ico file" is checked.
  void EnsureOutputChoice();
  // After the stored settings were restored: the aspect picture follows the stored link.
  void UpdateAspectPicture();
  // At the window's first activation: the corner pictures, the linked sizes and the enabled
  // custom size follow the restored values.
  void FollowRestoredValues();

  // The tab-like buttons at the top; "Program Options" asks for the settings page.
  QPushButton* iconOptionsTab;
  QPushButton* programOptionsTab;
  // Resolution.
  QCheckBox* sizeAsIsCheck;
  QCheckBox* size16Check;
  QCheckBox* size24Check;
  QCheckBox* size32Check;
  QCheckBox* size48Check;
  QCheckBox* size64Check;
  QCheckBox* size128Check;
  QCheckBox* size256Check;
  QCheckBox* customSizeCheck;
  QLabel* customWidthLabel;
  QLabel* customHeightLabel;
  QSpinBox* customWidthSpin;
  QSpinBox* customHeightSpin;
  // Its "Tag" is 0 while width and height are linked, 1 while they are free.
  TClickImage* aspectLinkImage;
  QLabel* filterLabel;
  QComboBox* filterCombo;
  QCheckBox* shrinkToFitCheck;
  QCheckBox* zoomToFitCheck;
  // Transparency.
  QRadioButton* transparencyAsIsRadio;
  QRadioButton* fixedColorRadio;
  TColorButton* transparencyColorButton;
  QRadioButton* byPixelRadio;
  // The four corner pictures; its "Tag" is the chosen corner (1 to 4).
  QWidget* cornerPanel;
  std::array<TClickImage*, 4> cornerImages;
  // Color depth.
  QCheckBox* depthAsIsCheck;
  QCheckBox* depth1BitCheck;
  QCheckBox* depth4BitCheck;
  QCheckBox* depthGrayCheck;
  QCheckBox* depth8BitCheck;
  QCheckBox* depth24BitCheck;
  QCheckBox* depth32BitCheck;
  // Beyond the classic layout: soft edges in 32-bit images and a true 256 x 256 PNG image.
  QCheckBox* keepSoftEdgesCheck;
  QCheckBox* png256Check;
  // Destination.
  QRadioButton* besideSourcesRadio;
  QRadioButton* destinationFolderRadio;
  TDirectoryEdit* destinationFolderEdit;
  QCheckBox* oneFileCheck;
  QCheckBox* separateFilesCheck;
  QCheckBox* separateFoldersCheck;
  QCheckBox* overwriteCheck;

 signals:
  void ProgramOptionsRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateResolution(QWidget* panel);
  void CreateTransparency(QWidget* panel);
  void CreateDepths(QWidget* panel);
  void CreateDestination(QWidget* panel);
  void CreateHints();
  void ConnectRules();
  void AddHint(QWidget* control, const char* text, THintRule rule);
  void OneFileClicked();
  void SeparateFilesClicked();
  void CustomSizeClicked();
  void SpinChanged(QSpinBox* changed, QSpinBox* other);
  void AspectPictureClicked();
  void CornerReleased(int corner);
  void RefreshCornerImages();
  // The hint of the 256x256 size tells whether it is written as 255 x 255 or as a PNG image.
  void UpdateSize256Hint();

  THintBox& FHints;
  QImage FCornerPictures;
  QPixmap FAspectLinked;
  QPixmap FAspectFree;
};

}  // namespace plorvane
