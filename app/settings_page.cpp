// The "Settings" page: program options and the destination folder.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "app/option_widgets.h"
#include "common/paths.h"

namespace plorvane {

// Builds the settings page: a tab row with "Icon Options" and "Program Options", the "Application
// Settings" group holding the language list (only English is added here) and the update check box,
// their hints, and the radio group of the tab-like buttons. AdvGlowButton23 and AdvGlowButton24
// are used as they stand, so they must already be set when this runs.
void TPlorvaneMainForm::CreateSettingsPage() {
  auto* page = tsSettings;
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(10, 8, 10, 8);
  grid->setVerticalSpacing(4);
  auto* tabs = new QHBoxLayout();
  tabs->setSpacing(4);
  AdvGlowButton20 = MakeTabButton(page, "AdvGlowButton20", "Icon Options");
  AdvGlowButton21 = MakeTabButton(page, "AdvGlowButton21", "Program Options");
  // "Program Options" starts checked because this page shows the program options.
  AdvGlowButton21->setChecked(true);
  tabs->addWidget(AdvGlowButton20);
  tabs->addWidget(AdvGlowButton21);
  tabs->addStretch(1);
  grid->addLayout(tabs, 0, 0);

  QWidget* panel = MakeGroup(page, grid, 1, 0, 1, "Application Settings", "JvPanel5");
  panel->installEventFilter(this);
  FHintClearers << panel;
  auto* form = new QGridLayout(panel);
  form->setContentsMargins(0, 4, 0, 4);
  form->setVerticalSpacing(8);
  form->addWidget(new QLabel("Interface Language", panel), 0, 0);
  LangCombo = new QComboBox(panel);
  LangCombo->setObjectName("LangCombo");
  LangCombo->addItem("English");
  form->addWidget(LangCombo, 0, 1);
  cxCheckBox9 = MakeCheckBox(panel, "cxCheckBox9", "Automatically check for Updates.", false);
  form->addWidget(cxCheckBox9, 1, 0, 1, 2);
  form->setColumnStretch(1, 1);
  AddHint(cxCheckBox9, "The Application will automatically check for Updates on launch.", THintRule::ClearOnLeave);
  AddHint(AdvGlowButton20, "Resolution, transparency, color depth and destination of your <b>Icons</b>.",
          THintRule::SetOnMove);
  AddHint(AdvGlowButton21, "Interface language and automatic <b>Updates</b>.", THintRule::SetOnMove);
  // Row 2 takes all spare height, so the tabs and the group stay at the top of the page.
  grid->setRowStretch(2, 1);

  // The four tab-like buttons form one radio group.
  auto* group = new QButtonGroup(this);
  // A QButtonGroup is exclusive by default, so checking one of these four unchecks the other
  // three.
  for (QPushButton* button : {AdvGlowButton23, AdvGlowButton24, AdvGlowButton20, AdvGlowButton21})
    group->addButton(button);
  // AdvGlowButton24 opens this page and passes the check to AdvGlowButton21, which unchecks
  // AdvGlowButton24 itself in the exclusive group.
  connect(AdvGlowButton24, &QPushButton::clicked, this, [this] {
    ShowPage(tsSettings);
    AdvGlowButton21->setChecked(true);
  });
  // AdvGlowButton20 works the same way in the other direction: it opens tsIconOptions and passes
  // the check to AdvGlowButton23.
  connect(AdvGlowButton20, &QPushButton::clicked, this, [this] {
    ShowPage(tsIconOptions);
    AdvGlowButton23->setChecked(true);
    HighlightSideButton(nullptr);
  });
}

}  // namespace plorvane
