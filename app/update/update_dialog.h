#pragma once

#include <QStringList>
#include <QTime>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "common/message.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace plorvane {

namespace update {
class TqmxLifeUpdate;
class TAsyncUrl;
}  // namespace update

// The user's side of the update service, embedded in the main window's "Life Update" page: it
// starts checks, shows their outcome, runs the download with a progress bar and Cancel, offers
// the restart that installs, keeps a time-stamped log and takes proxy settings. The work is done
// by its update agent and the fetch threads; the panel only reacts to their events.
class TqmxSmartUpdate : public QWidget {
  Q_OBJECT

 public:
  using TCallback = std::function<void()>;
  // Asks a Yes/No question; true for Yes.
  using TConfirm = std::function<bool(const QString& text)>;

  // The pages in index order.
  enum TPage { tsBlank = 0, tsStartUpdate, tsProgress, tsDebug, tsCustom, tsRestart, tsProxy };

  explicit TqmxSmartUpdate(QWidget* parent = nullptr);
  // Asks running fetches to stop and waits, processing events, until they have finished.
  ~TqmxSmartUpdate() override;

  // Called once after creation. Left and Top both -1: the panel fills the host.
  void SetupUpdatePanel(QWidget* host, int left, int top, const QString& manifest_url, const QString& homepage_url,
                        const QString& app_name, bool auto_check, TCallback on_update_ready,
                        TCallback on_download_starting, TCallback on_auto_update_accepted,
                        TCallback on_auto_update_ready);
  // After a language switch: every text again, with its placeholders filled.
  void RefreshTexts();

  // Shows a page as a run fills it (a found release, a log with an error, progress at 42 %),
  // for the screenshot tour.
  void ShowTourPage(TPage page);

  // The question of the automatic run; without one the answer is No.
  TConfirm OnConfirm;
  // The clock of the log's time stamps (the screenshot tour stops it).
  std::function<QTime()> LogClock = [] { return QTime::currentTime(); };

  update::TqmxLifeUpdate& LifeUpdate() { return *FLifeUpdate; }
  const QStringList& Log() const { return FLog; }
  bool Busy() const { return FBusy; }
  bool AutoMode() const { return FAutoMode; }
  int Percent() const { return FPercent; }
  int CurrentPage() const;

  // The controls; each one's object name is its name in the window's design.
  // Header.
  QLabel* titleLabel;
  QLabel* subtitleLabel;
  QTabWidget* stepPages;
  // Hidden message texts, the sources of the pages' and the log's texts.
  QLabel* checkingText;
  QLabel* newVersionFoundText;
  QLabel* proceedQuestionText;
  QLabel* newVersionCaptionText;
  QLabel* noUpdatesHeaderText;
  QLabel* noUpdatesText;
  QLabel* latestVersionText;
  QLabel* downloadHeaderText;
  QLabel* downloadingText;
  QLabel* restartHeaderText;
  QLabel* restartNeededText;
  QLabel* restartConfirmText;
  QLabel* successHeaderText;
  QLabel* failureHeaderText;
  QLabel* connectionFailedText;
  QLabel* clickForDetailsText;
  QLabel* checkConnectionAdviceText;
  QLabel* downloadPageLinkText;
  QLabel* administratorRequiredText;
  QLabel* contactAdministratorAdviceText;
  QLabel* cannotSaveText;
  QLabel* notVerifiedText;
  QLabel* addressRefusedText;
  QLabel* tooSlowText;
  QLabel* websiteAdviceText;
  // Start page.
  QGroupBox* startPanel;
  QLabel* yourVersionCaption;
  QLabel* yourVersionLabel;
  QLabel* startHintLabel;
  QPushButton* updateNowButton;
  // Progress page.
  QGroupBox* progressPanel;
  QLabel* progressStatusLabel;
  QLabel* overallProgressLabel;
  QProgressBar* progressBar;
  QLabel* versionsLabel;
  QPushButton* cancelDownloadButton;
  // Details page: the run's log.
  QGroupBox* detailsPanel;
  QListWidget* logList;
  QLineEdit* logLineEdit;
  QPushButton* detailsProxyButton;
  QPushButton* detailsBackButton;
  // Message page: the outcome of a check and the failures.
  QGroupBox* messagePanel;
  QLabel* messageLabel;
  QLabel* showDetailsLink;
  QPushButton* messageProxyButton;
  QPushButton* messageBackButton;
  // Restart page.
  QGroupBox* restartPanel;
  QLabel* restartMessageLabel;
  QLabel* restartQuestionLabel;
  QPushButton* restartButton;
  QPushButton* discardUpdateButton;
  // Proxy page.
  QGroupBox* proxyPanel;
  QRadioButton* directConnectionRadio;
  QRadioButton* useProxyRadio;
  QLabel* proxyServerLabel;
  QLabel* proxyPortLabel;
  QLabel* proxyUserLabel;
  QLabel* proxyPasswordLabel;
  QLineEdit* proxyServerEdit;
  QLineEdit* proxyPortEdit;
  QLineEdit* proxyUserEdit;
  QLineEdit* proxyPasswordEdit;
  QLabel* proxyErrorLabel;
  QPushButton* saveProxyButton;
  QPushButton* cancelProxyButton;

  // What the buttons, the link and the log list do.
  void UpdateNowClicked();
  void CancelDownloadClicked();
  void RestartClicked();
  void DiscardUpdateClicked();
  void BackClicked();
  void ShowDetailsClicked();
  void ProxySettingsClicked();
  void SaveProxyClicked();
  void CancelProxyClicked();
  void ProxyChoiceClicked();
  void LogLineClicked();

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreatePages();
  QWidget* CreateStartPage();
  QWidget* CreateProgressPage();
  QWidget* CreateDebugPage();
  QWidget* CreateCustomPage();
  QWidget* CreateRestartPage();
  QWidget* CreateProxyPage();
  void RetranslateUi();
  void ApplyTexts();
  void ShowPage(TPage page, const QString& caption = {}, const QString& first = {}, const QString& second = {});
  void ShowConnectionFailure();
  void ShowCannotWrite();
  // The failure page for the kind of the last fetch error: each says what failed.
  void ShowFailure();
  void ShowNoUpdates();
  void ShowProgressPage();
  void ShowRestartPage();
  void AddLog(const QString& text);
  bool Terminating() const;
  bool SaveProxySettings();

  void BeginCheck();
  void HandleCheckDone(bool found, const std::string& url);
  void BeginDownload();
  void HandleProgress(uint32_t position, uint32_t maximum, bool& abort);
  void HandleError(const TMessage& message, uint8_t kind);
  void HandleDownloadDone(bool ready);
  void ReportSuccess();

  QString FAppName;
  QString FManifestURL;
  QString FHomepageURL;
  std::string FDownloadURL;
  QStringList FLog;
  uint8_t FLastErrorKind = 0;
  bool FCancelled = false;
  bool FRestartClicked = false;
  bool FBusy = false;
  bool FAutoMode = false;
  bool FUpdateFound = false;
  int FErrorCount = 0;
  int FPercent = 0;
  std::unique_ptr<update::TqmxLifeUpdate> FLifeUpdate;
  TCallback FOnUpdateReady;
  TCallback FOnDownloadStarting;
  std::mutex FStartLock;
  TCallback FOnAutoUpdateAccepted;
  TCallback FOnAutoUpdateReady;
  // Fills the shown page's texts again after a language switch.
  std::function<void()> FFillShownPage;
};

}  // namespace plorvane
