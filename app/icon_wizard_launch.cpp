// The main window's side of the icon wizard: creating it, opening it and getting ready for it.
#include "app/command_line.h"
#include "app/icon_wizard.h"
#include "app/main_window.h"
#include "tools/fade.h"

namespace plorvane {

namespace {

constexpr unsigned kFadeDuration = 500;

}  // namespace

TIconWizard* TPlorvaneMainForm::IconWizard() {
  if (FIconWizard == nullptr) FIconWizard = new TIconWizard(*this);
  return FIconWizard;
}

void TPlorvaneMainForm::LaunchIconWizard(QAbstractButton* highlight) {
  // The wizard shows the run's own progress display; a run under way keeps it here.
  if (FRunInProgress) return;
  FadeOutForm(this, kFadeDuration);
  TIconWizard* wizard = IconWizard();
  if (highlight != nullptr) HighlightSideButton(highlight);
  FadeInForm(wizard, kFadeDuration);
}

void TPlorvaneMainForm::PrepareForWizard() {
  RestoreSettingsOnce();
  FormActivate();
}

void ShowFirstWindow(TPlorvaneMainForm& form, const QStringList& arguments) {
  if (HasWizardSwitch(arguments))
    FadeInForm(form.IconWizard(), kFadeDuration);
  else
    FadeInForm(&form, 750);
}

}  // namespace plorvane
