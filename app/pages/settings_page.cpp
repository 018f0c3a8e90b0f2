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

#include "app/main/main_window.h"
#include "app/widgets/option_widgets.h"
#include "common/paths.h"

namespace plorvane {

void TPlorvaneMainForm::CreateSettingsPage() {
  auto* page = tsSettings;
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(10, 8, 10, 8);
  grid->setVerticalSpacing(4);
  auto* tabs = new QHBoxLayout();
  tabs->setSpacing(4);
  AdvGlowButton20 = MakeTabButton(page, "AdvGlowButton20", QT_TR_NOOP("Icon Options"));
  AdvGlowButton21 = MakeTabButton(page, "AdvGlowButton21", QT_TR_NOOP("Program Options"));
  AdvGlowButton21->setChecked(true);
  tabs->addWidget(AdvGlowButton20);
  tabs->addWidget(AdvGlowButton21);
  tabs->addStretch(1);
  grid->addLayout(tabs, 0, 0);

  QWidget* panel = MakeGroup(page, grid, 1, 0, 1, QT_TR_NOOP("Application Settings"), "JvPanel5");
  panel->installEventFilter(this);
  FHintClearers << panel;
  auto* form = new QGridLayout(panel);
  form->setContentsMargins(0, 4, 0, 4);
  form->setVerticalSpacing(8);
  auto* languageLabel = new QLabel(panel);
  TrText(languageLabel, QT_TR_NOOP("Interface Language"));
  form->addWidget(languageLabel, 0, 0);
  LangCombo = new QComboBox(panel);
  LangCombo->setObjectName("LangCombo");
  AddHint(LangCombo, QT_TR_NOOP("Select your preferred Language."), THintRule::ClearOnLeave);
  // A pick from the list (not a change made by the program) switches the language.
  connect(LangCombo, &QComboBox::activated, this, [this] { ApplyLanguageChoice(); });
  form->addWidget(LangCombo, 0, 1);
  cxCheckBox9 = MakeCheckBox(panel, "cxCheckBox9", QT_TR_NOOP("Automatically check for Updates."), false);
  form->addWidget(cxCheckBox9, 1, 0, 1, 2);
  form->setColumnStretch(1, 1);
  AddHint(cxCheckBox9, QT_TR_NOOP("The Application will automatically check for Updates on launch."),
          THintRule::ClearOnLeave);
  AddHint(AdvGlowButton20, QT_TR_NOOP("Resolution, transparency, color depth and destination of your <b>Icons</b>."),
          THintRule::SetOnMove);
  AddHint(AdvGlowButton21, QT_TR_NOOP("Interface language and automatic <b>Updates</b>."), THintRule::SetOnMove);
  grid->setRowStretch(2, 1);

  // The four tab-like buttons form one radio group.
  auto* group = new QButtonGroup(this);
  for (QPushButton* button : {AdvGlowButton23, AdvGlowButton24, AdvGlowButton20, AdvGlowButton21})
    group->addButton(button);
  connect(AdvGlowButton24, &QPushButton::clicked, this, [this] {
    ShowPage(tsSettings);
    AdvGlowButton21->setChecked(true);
  });
  connect(AdvGlowButton20, &QPushButton::clicked, this, [this] {
    ShowPage(tsIconOptions);
    AdvGlowButton23->setChecked(true);
    HighlightSideButton(nullptr);
  });
}

}  // namespace plorvane
