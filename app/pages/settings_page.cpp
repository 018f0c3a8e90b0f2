// The "Settings" page: program options.
#include "app/pages/settings_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/language/retranslation.h"
#include "app/main/hint_box.h"
#include "app/run/conversion_run.h"
#include "app/widgets/option_widgets.h"

namespace plorvane {

namespace {

// This is the translation context given to every bound text and hint on the page. It is the
// class's qualified name, the same context that tr() uses in this Q_OBJECT class.
const char* const kContext = "plorvane::TSettingsPage";

}  // namespace

TSettingsPage::TSettingsPage(THintBox& hints, QWidget* parent) : QWidget(parent) {
  setObjectName("tsSettings");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(10, 8, 10, 8);
  grid->setVerticalSpacing(4);
  auto* tabs = new QHBoxLayout();
  tabs->setSpacing(4);
  iconOptionsTab = MakeTabButton(this, kContext, "AdvGlowButton20", QT_TR_NOOP("Icon Options"));
  programOptionsTab = MakeTabButton(this, kContext, "AdvGlowButton21", QT_TR_NOOP("Program Options"));
  // The "Program Options" button starts checked because this page holds those options. The "Icon
  // Options" button only re-emits its click as IconOptionsRequested.
  programOptionsTab->setChecked(true);
  tabs->addWidget(iconOptionsTab);
  tabs->addWidget(programOptionsTab);
  tabs->addStretch(1);
  grid->addLayout(tabs, 0, 0);

  QWidget* panel = MakeGroup(this, kContext, grid, 1, 0, 1, QT_TR_NOOP("Application Settings"), "JvPanel5");
  hints.AddClearer(panel);
  auto* form = new QGridLayout(panel);
  form->setContentsMargins(0, 4, 0, 4);
  form->setVerticalSpacing(8);
  auto* languageLabel = new QLabel(panel);
  BindText(languageLabel, "text", kContext, QT_TR_NOOP("Interface Language"));
  form->addWidget(languageLabel, 0, 0);
  languageCombo = new QComboBox(panel);
  languageCombo->setObjectName("LangCombo");
  hints.Add(languageCombo, kContext, QT_TR_NOOP("Select your preferred Language."), THintRule::ClearOnLeave);
  // QComboBox::activated fires only on a user's choice. A setCurrentIndex call from the program
  // therefore emits no LanguageChosen.
  connect(languageCombo, &QComboBox::activated, this, &TSettingsPage::LanguageChosen);
  form->addWidget(languageCombo, 0, 1);
  autoUpdateCheck = MakeCheckBox(panel, kContext, "cxCheckBox9", QT_TR_NOOP("Automatically check for Updates."), false);
  form->addWidget(autoUpdateCheck, 1, 0, 1, 2);
  // How many pictures a run converts at once; the lowest value stands for one per core.
  auto* jobsLabel = new QLabel(panel);
  BindText(jobsLabel, "text", kContext, QT_TR_NOOP("Pictures converted at once"));
  form->addWidget(jobsLabel, 2, 0);
  jobsSpin = new QSpinBox(panel);
  jobsSpin->setObjectName("SpinEditJobs");
  // The range's minimum, 0, shows the special value text instead of a number. The spin box starts
  // there, so "all cores" is the default.
  jobsSpin->setRange(0, 256);
  jobsSpin->setValue(0);
  // The special text is set in a callback bound under "allCores" rather than once. It names the
  // count from TConversionRun::CoreCount(), for example "All cores (8)" where eight hardware
  // threads are reported.
  BindTr(jobsSpin, "allCores",
         [this] { jobsSpin->setSpecialValueText(tr("All cores (%1)").arg(TConversionRun::CoreCount())); });
  hints.Add(jobsSpin, kContext,
            QT_TR_NOOP("How many pictures are converted at the same time: all cores is the fastest."),
            THintRule::ClearOnLeave);
  form->addWidget(jobsSpin, 2, 1);
  // Column 1 takes the spare width, so the combo box and the spin box stretch while the labels
  // keep their size.
  form->setColumnStretch(1, 1);
  hints.Add(autoUpdateCheck, kContext, QT_TR_NOOP("The Application will automatically check for Updates on launch."),
            THintRule::ClearOnLeave);
  // The two tab buttons use THintRule::SetOnMove, while the controls inside the panel use
  // THintRule::ClearOnLeave.
  hints.Add(iconOptionsTab, kContext,
            QT_TR_NOOP("Resolution, transparency, color depth and destination of your <b>Icons</b>."),
            THintRule::SetOnMove);
  hints.Add(programOptionsTab, kContext, QT_TR_NOOP("Interface language and automatic <b>Updates</b>."),
            THintRule::SetOnMove);
  // Row 2 of the outer grid, below the group, takes the spare height, which keeps the tabs and the
  // group at the top.
  grid->setRowStretch(2, 1);
  connect(iconOptionsTab, &QPushButton::clicked, this, &TSettingsPage::IconOptionsRequested);
}

}  // namespace plorvane
