// The update panel's life and its run: creation, setup, the check and the download as the update
// agent reports them, and the run's log.
#include "app/update/update_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>

#include "app/language/engine_text.h"
#include "app/update/update_panel_logic.h"
#include "update/update_agent.h"

namespace plorvane {

// The agent's fetch progress and error events go to HandleProgress and HandleError for the check
// and the download alike.
TqmxSmartUpdate::TqmxSmartUpdate(QWidget* parent) : QWidget(parent) {
  setObjectName("qmxSmartUpdate");
  CreatePages();
  RetranslateUi();
  FLifeUpdate = std::make_unique<update::TqmxLifeUpdate>();
  FLifeUpdate->SetOnFetchProgress([this](update::TAsyncUrl&, uint32_t position, uint32_t maximum, bool& abort) {
    HandleProgress(position, maximum, abort);
  });
  FLifeUpdate->SetOnFetchError(
      [this](update::TAsyncUrl&, const TMessage& message, uint8_t kind) { HandleError(message, kind); });
}

TqmxSmartUpdate::~TqmxSmartUpdate() {
  // Waits until both the check and the download report finished, handling events for up to 20 ms
  // at a time, so their callbacks into this panel run before the agent is released.
  FLifeUpdate->SetCancelRequested(true);
  while (!FLifeUpdate->CheckFinished() || !FLifeUpdate->DownloadFinished()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  FLifeUpdate.reset();
}

void TqmxSmartUpdate::SetupUpdatePanel(QWidget* host, int left, int top, const QString& manifest_url,
                                       const QString& homepage_url, const QString& app_name, bool auto_check,
                                       TCallback on_update_ready, TCallback on_download_starting,
                                       TCallback on_auto_update_accepted, TCallback on_auto_update_ready) {
  FManifestURL = manifest_url;
  FHomepageURL = homepage_url;
  FAppName = app_name;
  FRestartClicked = false;
  FAutoMode = false;
  FUpdateFound = false;
  ApplyTexts();
  setParent(host);
  // Both -1 fills the host's rect, and a null host leaves the size unchanged; any other pair only
  // moves the panel, so (-1, 10) moves it to x = -1.
  if (left == -1 && top == -1) {
    if (host != nullptr) setGeometry(host->rect());
  } else {
    move(left, top);
  }
  FOnUpdateReady = std::move(on_update_ready);
  FOnDownloadStarting = std::move(on_download_starting);
  FOnAutoUpdateAccepted = std::move(on_auto_update_accepted);
  FOnAutoUpdateReady = std::move(on_auto_update_ready);
  // An automatic check is already running when the start page is shown.
  FLifeUpdate->PrepareCheck();
  if (auto_check) {
    FAutoMode = true;
    BeginCheck();
  }
  ShowPage(tsStartUpdate);
}

void TqmxSmartUpdate::AddLog(const QString& text) {
  // Each entry reads "[time] text", with the time taken from LogClock in the locale's long format.
  FLog << "[" + QLocale().toString(LogClock(), QLocale::LongFormat) + "] " + text;
}

bool TqmxSmartUpdate::Terminating() const {
  // The hook is optional; without one the panel never counts as terminating. While it is, the
  // handlers return early and leave the widgets alone.
  return update::UpdateHost().Terminating && update::UpdateHost().Terminating();
}

// Range 0..0 makes the bar a busy indicator; the shown log list and FLog are both cleared, and the
// agent's cancel flag is reset so a cancel left from an earlier run cannot stop this one.
void TqmxSmartUpdate::BeginCheck() {
  FCancelled = false;
  FPercent = 0;
  progressBar->setRange(0, 0);
  progressBar->setValue(0);
  logList->clear();
  FErrorCount = 0;
  FLastErrorKind = 0;
  QDir::setCurrent(QString::fromStdString(update::AppFolder()));
  FBusy = true;
  FLog.clear();
  AddLog(checkingText->text());
  FLifeUpdate->SetCancelRequested(false);
  FLifeUpdate->StartCheck(FManifestURL.toStdString(), [this](update::TqmxLifeUpdate&, bool found,
                                                             const std::string& url) { HandleCheckDone(found, url); });
}

// When an update is found, the download starts at once. Otherwise an automatic run quietly returns
// to the start page, any fetch error leads to the failure page, and a clean check shows the
// no-updates page.
void TqmxSmartUpdate::HandleCheckDone(bool found, const std::string& url) {
  if (Terminating()) return;
  FUpdateFound = found;
  if (found) {
    AddLog(tr("New Update Found."));
    FDownloadURL = url;
    BeginDownload();
    return;
  }
  FDownloadURL.clear();
  FBusy = false;
  if (FAutoMode) {
    ShowPage(tsStartUpdate);
  } else if (FErrorCount > 0) {
    FLog << tr("Connection Error");
    ShowFailure();
  } else {
    AddLog(noUpdatesHeaderText->text());
    ShowNoUpdates();
  }
}

void TqmxSmartUpdate::BeginDownload() {
  if (!FUpdateFound) return;
  // In automatic mode OnConfirm decides; a missing callback or a No ends the run and enables
  // "Update Now" again.
  if (FAutoMode) {
    const QString question = newVersionFoundText->text() + "\r\n\r\n" + proceedQuestionText->text();
    if (!OnConfirm || !OnConfirm(question)) {
      FBusy = false;
      FAutoMode = false;
      updateNowButton->setEnabled(true);
      return;
    }
    if (FOnAutoUpdateAccepted) FOnAutoUpdateAccepted();
  }
  if (FOnDownloadStarting) FOnDownloadStarting();
  // CancelDownloadClicked takes the same lock, so its cancel request cannot land in the middle of
  // these steps.
  std::lock_guard lock(FStartLock);
  // The bar starts again for the archive, not at the check's last percentage.
  FPercent = 0;
  progressBar->setRange(0, 0);
  ShowProgressPage();
  FLifeUpdate->StartDownload(FDownloadURL, [this](update::TqmxLifeUpdate&, bool ready) { HandleDownloadDone(ready); });
  AddLog(downloadHeaderText->text());
}

void TqmxSmartUpdate::HandleProgress(uint32_t position, uint32_t maximum, bool& abort) {
  // Abort is set before the Terminating check, so a fetch is still told to stop during shutdown;
  // the request is consumed here and kept in FCancelled for HandleDownloadDone.
  abort = FLifeUpdate->CancelRequested();
  if (abort) {
    FCancelled = true;
    FLifeUpdate->SetCancelRequested(false);
  }
  if (Terminating()) return;
  FPercent = ProgressPercent(position, maximum);
  // When ProgressIsMarquee holds for the percentage, the bar goes back to busy; otherwise it shows
  // the percentage out of 100.
  if (ProgressIsMarquee(FPercent)) {
    progressBar->setRange(0, 0);
  } else {
    progressBar->setRange(0, 100);
    progressBar->setValue(FPercent);
  }
}

void TqmxSmartUpdate::HandleError(const TMessage& message, uint8_t kind) {
  // Errors are only logged and counted here; the page shown later depends on FErrorCount and
  // FLastErrorKind.
  if (Terminating()) return;
  AddLog(EngineText(message));
  ++FErrorCount;
  FLastErrorKind = kind;
}

void TqmxSmartUpdate::HandleDownloadDone(bool ready) {
  if (Terminating()) return;
  // A cancel that came after the last progress event stopped the run as well.
  const bool cancelled = FCancelled || FLifeUpdate->CancelRequested();
  FLifeUpdate->SetCancelRequested(false);
  // Only a finished download that was not cancelled reaches the restart page; any other outcome
  // discards what was fetched.
  if (ready && !cancelled) {
    ShowRestartPage();
    ReportSuccess();
    return;
  }
  FBusy = false;
  FLifeUpdate->DiscardDownload();
  // FFillShownPage is cleared, so a later language switch does not refill a page from this run.
  if (cancelled || FAutoMode) {
    FFillShownPage = nullptr;
    ShowPage(tsStartUpdate);
  } else {
    ShowFailure();
  }
}

void TqmxSmartUpdate::ReportSuccess() {
  // The automatic-run callback runs first, then the general FOnUpdateReady, with FAutoMode already
  // cleared.
  if (FAutoMode) {
    FAutoMode = false;
    if (FOnAutoUpdateReady) FOnAutoUpdateReady();
  }
  if (FOnUpdateReady) FOnUpdateReady();
  FBusy = false;
  AddLog(successHeaderText->text());
}

}  // namespace plorvane
