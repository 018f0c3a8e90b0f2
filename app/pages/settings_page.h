#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace plorvane {

class THintBox;

// The "Settings" page: the interface language and the automatic check for updates. Its tab-like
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

 signals:
  void IconOptionsRequested();
  // The user picked a language from the list (a change made by the program is not reported).
  void LanguageChosen();
};

}  // namespace plorvane
