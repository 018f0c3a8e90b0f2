// The update panel's texts: set in the chosen language, with the program's name, version and the
// button caption filled in.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/update/update_dialog.h"
#include "app/update/update_panel_logic.h"
#include "update/update_agent.h"

namespace plorvane {

// Writes every text in the current language, the hidden message labels included. Texts with
// $AppName or $Caption still hold the placeholder afterwards, so ApplyTexts must follow, as
// RefreshTexts does.
void TqmxSmartUpdate::RetranslateUi() {
  titleLabel->setText(tr("$AppName Updates"));
  subtitleLabel->setText(tr("Download the latest updates!"));
  checkingText->setText(tr("Checking For Updates..."));
  newVersionFoundText->setText(tr("New Version Found."));
  proceedQuestionText->setText(tr("Do you wish to proceed with automatic Update?"));
  newVersionCaptionText->setText(tr("New Version:"));
  noUpdatesHeaderText->setText(tr("No Updates available"));
  noUpdatesText->setText(tr("There are no new updates available."));
  latestVersionText->setText(tr("You have the latest version."));
  downloadHeaderText->setText(tr("Step 1 / 2: Download in Progress..."));
  downloadingText->setText(tr("Downloading Updates. Please wait..."));
  restartHeaderText->setText(tr("Step 2 / 2: Application Restart"));
  restartNeededText->setText(tr("This application needs to be restarted to apply the updates."));
  restartConfirmText->setText(tr("Confirm to restart now."));
  successHeaderText->setText(tr("Update Successful"));
  failureHeaderText->setText(tr("Update Failed"));
  connectionFailedText->setText(tr("Connection to server failed"));
  clickForDetailsText->setText(tr("Click below for details."));
  checkConnectionAdviceText->setText(
      tr("Please check your internet connection or go to our website to download the newest version of this "
         "software."));
  downloadPageLinkText->setText(tr("Click here to visit Download Page"));
  administratorRequiredText->setText(tr("Administrator Account required to proceed."));
  contactAdministratorAdviceText->setText(
      tr("Please contact administrator or go to our website to download the newest version of this software."));
  cannotSaveText->setText(tr("The update could not be saved: the disk is full or cannot be written."));
  notVerifiedText->setText(tr("The update could not be verified and was discarded."));
  addressRefusedText->setText(tr("The server's address or its redirect to another address was refused."));
  tooSlowText->setText(tr("The server sent the update too slowly or stopped sending it."));
  websiteAdviceText->setText(tr("Please go to our website to download the newest version of this software."));
  startPanel->setTitle(tr("Download the Latest $AppName Updates"));
  yourVersionCaption->setText(tr("Your Version:"));
  startHintLabel->setText(tr("Press the \"$Caption\" Button below to begin."));
  updateNowButton->setText(tr("Update Now"));
  overallProgressLabel->setText(tr("Overall Progress..."));
  cancelDownloadButton->setText(tr("Cancel"));
  detailsPanel->setTitle(tr("Download Details"));
  detailsBackButton->setText(tr("Back"));
  // The "#details" anchor is never opened as an address; the label's linkActivated signal calls
  // ShowDetailsClicked.
  showDetailsLink->setText("<a href=\"#details\">" + tr("Show Details") + "</a>");
  messageProxyButton->setText(tr("Proxy Settings"));
  messageBackButton->setText(tr("Back"));
  restartButton->setText(tr("Restart Program"));
  discardUpdateButton->setText(tr("Cancel"));
  proxyPanel->setTitle(tr("Proxy Settings"));
  directConnectionRadio->setText(tr("Use direct connection"));
  useProxyRadio->setText(tr("Use proxy settings"));
  proxyServerLabel->setText(tr("Proxy Server :"));
  proxyPortLabel->setText(tr("Port :"));
  proxyUserLabel->setText(tr("Proxy User ID :"));
  proxyPasswordLabel->setText(tr("Proxy Password :"));
  saveProxyButton->setText(tr("Save and continue"));
  cancelProxyButton->setText(tr("Cancel"));
}

// Fills in what tr cannot: the program's name, the button caption and the running version.
void TqmxSmartUpdate::ApplyTexts() {
  // The debug page's proxy button gets no text of its own in RetranslateUi; it copies the message
  // page's.
  detailsProxyButton->setText(messageProxyButton->text());
  titleLabel->setText(ReplacePlaceholder(titleLabel->text(), "$AppName", FAppName));
  startPanel->setTitle(ReplacePlaceholder(startPanel->title(), "$AppName", FAppName));
  // The '&' marking the button's shortcut letter is removed from a copy of its text, so a caption
  // like "&Update Now" appears in the hint as "Update Now".
  startHintLabel->setText(ReplacePlaceholder(startHintLabel->text(), "$Caption", updateNowButton->text().remove('&')));
  const update::TVersionParts v = update::ReadFileVersion(update::RunningProgramFile());
  // The first four version parts are formatted so that, for example, parts 2, 1, 0 and 7 give
  // "2.1.0 build 7".
  yourVersionLabel->setText(QString("%1.%2.%3 build %4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
}

void TqmxSmartUpdate::RefreshTexts() {
  // New texts first, then placeholders, then the shown message rebuilt in the new language.
  RetranslateUi();
  ApplyTexts();
  // The filled pages get their texts in the new language; the shown page stays.
  const int shown = CurrentPage();
  // When no filler is stored, for example after the tour's default case, nothing is rebuilt.
  if (FFillShownPage) FFillShownPage();
  stepPages->setCurrentIndex(shown);
}

void TqmxSmartUpdate::changeEvent(QEvent* event) {
  // Qt sends LanguageChange to every widget when a translator is installed or removed; the base
  // class still receives the event.
  if (event->type() == QEvent::LanguageChange) RefreshTexts();
  QWidget::changeEvent(event);
}

}  // namespace plorvane
