// Which page of the update panel shows, and what it says: the outcome of a run, its failures by
// kind, and the pages as a run fills them for the screenshot tour.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTime>

#include "app/language/engine_text.h"
#include "app/update/update_dialog.h"
#include "app/update/update_panel_logic.h"
#include "update/update_agent.h"

namespace plorvane {

int TqmxSmartUpdate::CurrentPage() const { return stepPages->currentIndex(); }

// Fills the chosen page from the three strings and then switches to it; each page uses only the
// arguments it needs, the progress page for example ignores first.
void TqmxSmartUpdate::ShowPage(TPage page, const QString& caption, const QString& first, const QString& second) {
  switch (page) {
    case tsStartUpdate:
      // The update button stays disabled while a run is busy.
      updateNowButton->setEnabled(!FBusy);
      break;
    case tsProgress:
      cancelDownloadButton->setEnabled(true);
      progressPanel->setTitle(caption);
      // The versions line is written only once a new version is known; it reads, for example,
      // "Your Version: 1.2.3 build 4<br>New Version: …" right-aligned, with the new version
      // escaped so characters such as < or & show as text.
      if (!FLifeUpdate->NewVersion().empty()) {
        versionsLabel->setText("<p align=\"right\">" + yourVersionCaption->text() + " " + yourVersionLabel->text() +
                               "<br>" + newVersionCaptionText->text() + " " +
                               QString::fromStdString(FLifeUpdate->NewVersion()).toHtmlEscaped() + "</p>");
      }
      progressStatusLabel->setText(second);
      break;
    case tsDebug:
      logList->clear();
      // The list is rebuilt from FLog on every showing, so it holds exactly the lines logged so
      // far.
      logList->addItems(FLog);
      break;
    case tsCustom:
      messagePanel->setTitle(caption);
      messageLabel->setText(first + "<BR><BR>" + second);
      break;
    case tsRestart:
      restartPanel->setTitle(caption);
      restartMessageLabel->setText(first);
      restartQuestionLabel->setText(second);
      break;
    case tsProxy:
      ProxyChoiceClicked();
      break;
    case tsBlank:
      break;
  }
  stepPages->setCurrentIndex(page);
}

// Each Show method here stores the filling of its page in FFillShownPage and runs it once;
// RefreshTexts runs it again after a language change, so the page is rebuilt from the hidden
// labels' new texts.
void TqmxSmartUpdate::ShowConnectionFailure() {
  FFillShownPage = [this] {
    ShowPage(tsCustom, failureHeaderText->text(), connectionFailedText->text() + "<br>" + clickForDetailsText->text(),
             HomepageLink(checkConnectionAdviceText->text(), FHomepageURL, downloadPageLinkText->text()));
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowCannotWrite() {
  FFillShownPage = [this] {
    ShowPage(tsCustom, failureHeaderText->text(),
             administratorRequiredText->text() + "<br>" + clickForDetailsText->text(),
             HomepageLink(contactAdministratorAdviceText->text(), FHomepageURL, downloadPageLinkText->text()));
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowFailure() {
  QLabel* first = nullptr;
  // Maps the last error's kind to a message: a file that could not be created gets the
  // administrator message, four kinds get their own first line, and any other kind falls back to
  // the connection failure.
  switch (FLastErrorKind) {
    case update::fekCannotCreate:
      ShowCannotWrite();
      return;
    case update::fekCannotWrite:
      first = cannotSaveText;
      break;
    case update::fekRefused:
      first = addressRefusedText;
      break;
    case update::fekNotVerified:
      first = notVerifiedText;
      break;
    case update::fekTooSlow:
      first = tooSlowText;
      break;
    default:
      ShowConnectionFailure();
      return;
  }
  // The closure keeps the label, not its text, so a rerun picks up the translated text;
  // FLastErrorKind is read each time it runs, and only the too-slow kind gets the connection
  // advice, the others the website advice.
  FFillShownPage = [this, first] {
    QLabel* advice = FLastErrorKind == update::fekTooSlow ? checkConnectionAdviceText : websiteAdviceText;
    ShowPage(tsCustom, failureHeaderText->text(), first->text() + "<br>" + clickForDetailsText->text(),
             HomepageLink(advice->text(), FHomepageURL, downloadPageLinkText->text()));
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowNoUpdates() {
  FFillShownPage = [this] {
    ShowPage(tsCustom, noUpdatesHeaderText->text(), noUpdatesText->text(), latestVersionText->text());
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowProgressPage() {
  FFillShownPage = [this] { ShowPage(tsProgress, downloadHeaderText->text(), {}, downloadingText->text()); };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowRestartPage() {
  FFillShownPage = [this] {
    ShowPage(tsRestart, restartHeaderText->text(), restartNeededText->text(), restartConfirmText->text());
  };
  FFillShownPage();
}

// Sets up a page as a run would show it, with sample values, for the screenshot tour; the log
// always starts afresh with the checking line.
void TqmxSmartUpdate::ShowTourPage(TPage page) {
  FLog.clear();
  AddLog(checkingText->text());
  if (page == tsCustom || page == tsDebug) {
    // An error of the update service, in the interface language as a run shows it.
    AddLog(EngineText(TMessage::Format("The server answered {} for {}", "HTTP/1.1 404 Not Found",
                                       "https://www.brackwaterlabs.com/products/plorvane_pro/update/update.inf")));
    FLog << tr("Connection Error");
    ShowConnectionFailure();
    // For the debug page the failure message is filled first, then the log list is shown with its
    // second line selected and handled as if clicked.
    if (page == tsDebug) {
      ShowPage(tsDebug);
      logList->setCurrentRow(1);
      LogLineClicked();
    }
    return;
  }
  AddLog(tr("New Update Found."));
  switch (page) {
    case tsProgress:
      ShowProgressPage();
      // The sample versions line is written here because ShowPage writes it only when the agent
      // knows a new version.
      versionsLabel->setText("<p align=\"right\">" + yourVersionCaption->text() + " " + yourVersionLabel->text() +
                             "<br>" + newVersionCaptionText->text() + " 2.1.0.0</p>");
      progressBar->setRange(0, 100);
      progressBar->setValue(42);
      break;
    case tsRestart:
      ShowRestartPage();
      break;
    case tsProxy:
      useProxyRadio->setChecked(true);
      proxyServerEdit->setText("proxy.example.com");
      proxyPortEdit->setText("3128");
      proxyUserEdit->setText("walter");
      proxyPasswordEdit->setText("password");
      ShowPage(tsProxy);
      break;
    default:
      // No filler is kept for the remaining pages, so a language change does not bring back a page
      // shown earlier.
      FFillShownPage = nullptr;
      ShowPage(page);
      break;
  }
}

}  // namespace plorvane
