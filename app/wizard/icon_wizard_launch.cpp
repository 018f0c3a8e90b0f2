// The main window's side of the icon wizard: creating it, opening it and getting ready for it.
#include "app/about/about_window.h"
#include "app/folders/images_from_folder_form.h"
#include "app/help/help_window.h"
#include "app/main/command_line.h"
#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/wizard/icon_wizard.h"
#include "tools/fade.h"

namespace plorvane {

namespace {

constexpr unsigned kFadeDuration = 500;

}  // namespace

TIconWizard* TPlorvaneMainForm::IconWizard() {
  if (FIconWizard != nullptr) return FIconWizard;
  FIconWizard = new TIconWizard(*this);
  connect(FIconWizard, &TIconWizard::HelpRequested, this,
          [] { OpenHelpFile(THelpWindow::tr("Plorvane Pro Help"), QStringLiteral("docs/help/index.html")); });
  // The about window and the folder dialog stay in front of the wizard, as of the main window.
  connect(FIconWizard, &TIconWizard::Activated, this, [this] {
    if (AboutForm != nullptr && AboutForm->isVisible()) AboutForm->raise();
    TImagesFromFolderForm* folderDialog = FileQueuePage->imagesFromFolderForm;
    if (folderDialog != nullptr && folderDialog->isVisible()) folderDialog->raise();
  });
  return FIconWizard;
}

void TPlorvaneMainForm::LaunchIconWizard(QAbstractButton* highlight) {
  // The wizard shows the run's own progress display; a run under way keeps it here.
  if (ConversionPage->RunInProgress()) return;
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
