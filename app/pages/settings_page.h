#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace plorvane {

class THintBox;

// The "Settings" page: the interface language, the automatic check for updates and how many
// pictures a run converts at once. Its tab-like
// "Icon Options" button asks for the icon options page.
class TSettingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit TSettingsPage(THintBox& hints, QWidget* parent = nullptr);

  QPushButton* iconOptionsTab;
  QPushButton* programOptionsTab;
  // The languages found at start, each item's data its language number.
  QComboBox* languageCombo;
  QCheckBox* autoUpdateCheck;
  // How many pictures a run converts at once; 0 stands for one per processor core.
  QSpinBox* jobsSpin;

 signals:
  void IconOptionsRequested();
  // The user picked a language from the list (a change made by the program is not reported).
  void LanguageChosen();
};

}  // namespace plorvane
