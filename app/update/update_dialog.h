#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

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

  update::TqmxLifeUpdate& LifeUpdate() { return *FLifeUpdate; }
  const QStringList& Log() const { return FLog; }
  bool Busy() const { return FBusy; }
  bool AutoMode() const { return FAutoMode; }
  int Percent() const { return FPercent; }
  int CurrentPage() const;

  // Header.
  QLabel* Label4;
  QLabel* Label5;
  QTabWidget* PageControl1;
  // Hidden message texts.
  QLabel* LConst_Info_CheckingForUpdates;
  QLabel* LConst_NewVersionFound;
  QLabel* LConst_WishtoProceedUpdate;
  QLabel* LConst_New_Version;
  QLabel* NO_UPDATES_AVAIL_HEADER;
  QLabel* NO_UPDATES_AVAIL_MSG1;
  QLabel* NO_UPDATES_AVAIL_MSG2;
  QLabel* INPROGRESS_UPDATE_HEADER;
  QLabel* INPROGRESS_UPDATE_MSG2;
  QLabel* RESTART_UPDATE_HEADER;
  QLabel* RESTART_UPDATE_MSG1;
  QLabel* RESTART_UPDATE_MSG2;
  QLabel* SUCCESS_UPDATE_HEADER;
  QLabel* ERROR_UPDATE_HEADER;
  QLabel* ERROR_UPDATE_MSG1;
  QLabel* ERROR_UPDATE_MSG2;
  QLabel* ERROR_UPDATE_MSG3;
  QLabel* ERROR_UPDATE_MSG4;
  QLabel* ERROR_IO_MSG1;
  QLabel* ERROR_IO_MSG2;
  QLabel* ERROR_DISK_MSG1;
  QLabel* ERROR_VERIFY_MSG1;
  QLabel* ERROR_REFUSED_MSG1;
  QLabel* ERROR_SLOW_MSG1;
  QLabel* ERROR_SITE_MSG3;
  // Start page.
  QGroupBox* AdvPanel7;
  QLabel* Label1;
  QLabel* Label16;
  QLabel* Label10;
  QPushButton* UPDATENOW_Button;
  // Progress page.
  QGroupBox* AdvPanel5;
  QLabel* Label19;
  QLabel* Label18;
  QProgressBar* WebUpdateProgressBar;
  QLabel* HTMLabel3;
  QPushButton* UpdateProgressCancel;
  // Debug page.
  QGroupBox* AdvPanel6;
  QListWidget* ErrorListBox;
  QLineEdit* AdvEdit1;
  QPushButton* ProxySettingsGlowButton6;
  QPushButton* AdvGlowButton5;
  // Custom page.
  QGroupBox* AdvPanel10;
  QLabel* PageCustomMsgHtmLabel;
  QLabel* JvLinkLabel2;
  QPushButton* ProxySettingsGlowButton5;
  QPushButton* AdvGlowButton12;
  // Restart page.
  QGroupBox* AdvPanel8;
  QLabel* LabelUpdateRestartMsg1;
  QLabel* LabelUpdateRestartMsg2;
  QPushButton* UpdateRestartButton;
  QPushButton* AdvGlowButton6;
  // Proxy page.
  QGroupBox* AdvPanel9;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QLabel* ProxyServerLabel;
  QLabel* ProxyPortLabel;
  QLabel* ProxyUserLabel;
  QLabel* ProxyPswdLabel;
  QLineEdit* ProxyServerEdit;
  QLineEdit* ProxyPortEdit;
  QLineEdit* ProxyUserEdit;
  QLineEdit* ProxyPswdEdit;
  QLabel* ProxyErrorLabel;
  QPushButton* AdvGlowButton11;
  QPushButton* AdvGlowButton9;

  // Handlers, named as the controls bind them.
  void UPDATENOW_ButtonClick();
  void UpdateProgressCancelClick();
  void UpdateRestartButtonClick();
  void AdvGlowButton6Click();
  void AdvGlowButton12Click();
  void JvLinkLabel2Click();
  void ProxySettingsGlowButton5Click();
  void AdvGlowButton11Click();
  void AdvGlowButton9Click();
  void RadioButton2Click();
  void ErrorListBox2Click();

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
  void HandleError(const std::string& message, uint8_t kind);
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
