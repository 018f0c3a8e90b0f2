#include "app/update/update_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

#include "app/update/update_panel_logic.h"
#include "update/update_agent.h"

namespace plorvane {

namespace {

template <typename T>
T* Named(QWidget* parent, const char* name) {
  auto* widget = new T(parent);
  widget->setObjectName(name);
  return widget;
}

QLabel* RichLabel(QWidget* parent, const char* name) {
  auto* label = Named<QLabel>(parent, name);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  return label;
}

QGroupBox* Panel(QWidget* page, const char* name) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* panel = Named<QGroupBox>(page, name);
  panel->setProperty("updatePanel", true);
  layout->addWidget(panel);
  return panel;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout();
  row->addStretch(1);
  for (QPushButton* button : buttons) {
    button->setMinimumSize(130, 26);
    row->addWidget(button);
  }
  return row;
}

}  // namespace

TqmxSmartUpdate::TqmxSmartUpdate(QWidget* parent) : QWidget(parent) {
  setObjectName("qmxSmartUpdate");
  CreatePages();
  RetranslateUi();
  FLifeUpdate = std::make_unique<update::TqmxLifeUpdate>();
  FLifeUpdate->SetOnFetchProgress([this](update::TAsyncUrl&, uint32_t position, uint32_t maximum, bool& abort) {
    HandleProgress(position, maximum, abort);
  });
  FLifeUpdate->SetOnFetchError(
      [this](update::TAsyncUrl&, const std::string& message, uint8_t kind) { HandleError(message, kind); });
}

TqmxSmartUpdate::~TqmxSmartUpdate() {
  FLifeUpdate->SetCancelRequested(true);
  while (!FLifeUpdate->CheckFinished() || !FLifeUpdate->DownloadFinished()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  FLifeUpdate.reset();
}

void TqmxSmartUpdate::CreatePages() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 10, 14, 10);
  layout->setSpacing(6);
  Label4 = Named<QLabel>(this, "Label4");
  Label4->setProperty("heading", true);
  Label5 = Named<QLabel>(this, "Label5");
  Label5->setProperty("subheading", true);
  layout->addWidget(Label4);
  layout->addWidget(Label5);

  PageControl1 = Named<QTabWidget>(this, "PageControl1");
  PageControl1->tabBar()->hide();
  PageControl1->setDocumentMode(true);
  layout->addWidget(PageControl1, 1);

  auto* blank = Named<QWidget>(PageControl1, "tsBlank");
  const std::pair<QLabel**, const char*> hidden[] = {
      {&LConst_Info_CheckingForUpdates, "LConst_Info_CheckingForUpdates"},
      {&LConst_NewVersionFound, "LConst_NewVersionFound"},
      {&LConst_WishtoProceedUpdate, "LConst_WishtoProceedUpdate"},
      {&LConst_New_Version, "LConst_New_Version"},
      {&NO_UPDATES_AVAIL_HEADER, "NO_UPDATES_AVAIL_HEADER"},
      {&NO_UPDATES_AVAIL_MSG1, "NO_UPDATES_AVAIL_MSG1"},
      {&NO_UPDATES_AVAIL_MSG2, "NO_UPDATES_AVAIL_MSG2"},
      {&INPROGRESS_UPDATE_HEADER, "INPROGRESS_UPDATE_HEADER"},
      {&INPROGRESS_UPDATE_MSG2, "INPROGRESS_UPDATE_MSG2"},
      {&RESTART_UPDATE_HEADER, "RESTART_UPDATE_HEADER"},
      {&RESTART_UPDATE_MSG1, "RESTART_UPDATE_MSG1"},
      {&RESTART_UPDATE_MSG2, "RESTART_UPDATE_MSG2"},
      {&SUCCESS_UPDATE_HEADER, "SUCCESS_UPDATE_HEADER"},
      {&ERROR_UPDATE_HEADER, "ERROR_UPDATE_HEADER"},
      {&ERROR_UPDATE_MSG1, "ERROR_UPDATE_MSG1"},
      {&ERROR_UPDATE_MSG2, "ERROR_UPDATE_MSG2"},
      {&ERROR_UPDATE_MSG3, "ERROR_UPDATE_MSG3"},
      {&ERROR_UPDATE_MSG4, "ERROR_UPDATE_MSG4"},
      {&ERROR_IO_MSG1, "ERROR_IO_MSG1"},
      {&ERROR_IO_MSG2, "ERROR_IO_MSG2"},
      {&ERROR_DISK_MSG1, "ERROR_DISK_MSG1"},
      {&ERROR_VERIFY_MSG1, "ERROR_VERIFY_MSG1"},
      {&ERROR_REFUSED_MSG1, "ERROR_REFUSED_MSG1"},
      {&ERROR_SLOW_MSG1, "ERROR_SLOW_MSG1"},
      {&ERROR_SITE_MSG3, "ERROR_SITE_MSG3"},
  };
  for (const auto& [label, name] : hidden) {
    *label = Named<QLabel>(blank, name);
    (*label)->hide();
  }

  PageControl1->addTab(blank, "Blank");
  PageControl1->addTab(CreateStartPage(), "StartUpdate");
  PageControl1->addTab(CreateProgressPage(), "Progress");
  PageControl1->addTab(CreateDebugPage(), "Debug");
  PageControl1->addTab(CreateCustomPage(), "Custom");
  PageControl1->addTab(CreateRestartPage(), "Restart");
  PageControl1->addTab(CreateProxyPage(), "Proxy");
  PageControl1->setCurrentIndex(tsStartUpdate);
}

QWidget* TqmxSmartUpdate::CreateStartPage() {
  auto* page = Named<QWidget>(PageControl1, "tsStartUpdate");
  AdvPanel7 = Panel(page, "AdvPanel7");
  auto* layout = new QVBoxLayout(AdvPanel7);
  layout->setContentsMargins(14, 18, 14, 12);
  layout->setSpacing(10);
  auto* version = new QHBoxLayout();
  version->setSpacing(20);
  Label1 = Named<QLabel>(AdvPanel7, "Label1");
  Label16 = Named<QLabel>(AdvPanel7, "Label16");
  Label16->setProperty("emphasis", true);
  version->addWidget(Label1);
  version->addWidget(Label16);
  version->addStretch(1);
  layout->addLayout(version);
  Label10 = Named<QLabel>(AdvPanel7, "Label10");
  Label10->setWordWrap(true);
  layout->addWidget(Label10);
  layout->addStretch(1);
  UPDATENOW_Button = Named<QPushButton>(AdvPanel7, "UPDATENOW_Button");
  UPDATENOW_Button->setProperty("accent", true);
  layout->addLayout(ButtonRow({UPDATENOW_Button}));
  connect(UPDATENOW_Button, &QPushButton::clicked, this, &TqmxSmartUpdate::UPDATENOW_ButtonClick);
  return page;
}

QWidget* TqmxSmartUpdate::CreateProgressPage() {
  auto* page = Named<QWidget>(PageControl1, "tsProgress");
  AdvPanel5 = Panel(page, "AdvPanel5");
  auto* layout = new QVBoxLayout(AdvPanel5);
  layout->setContentsMargins(14, 18, 14, 12);
  layout->setSpacing(8);
  HTMLabel3 = RichLabel(AdvPanel5, "HTMLabel3");
  layout->addWidget(HTMLabel3);
  Label19 = Named<QLabel>(AdvPanel5, "Label19");
  layout->addWidget(Label19);
  Label18 = Named<QLabel>(AdvPanel5, "Label18");
  layout->addWidget(Label18);
  WebUpdateProgressBar = Named<QProgressBar>(AdvPanel5, "WebUpdateProgressBar");
  WebUpdateProgressBar->setRange(0, 100);
  WebUpdateProgressBar->setTextVisible(false);
  layout->addWidget(WebUpdateProgressBar);
  layout->addStretch(1);
  UpdateProgressCancel = Named<QPushButton>(AdvPanel5, "UpdateProgressCancel");
  layout->addLayout(ButtonRow({UpdateProgressCancel}));
  connect(UpdateProgressCancel, &QPushButton::clicked, this, &TqmxSmartUpdate::UpdateProgressCancelClick);
  return page;
}

QWidget* TqmxSmartUpdate::CreateDebugPage() {
  auto* page = Named<QWidget>(PageControl1, "tsDebug");
  AdvPanel6 = Panel(page, "AdvPanel6");
  auto* layout = new QVBoxLayout(AdvPanel6);
  layout->setContentsMargins(14, 18, 14, 12);
  ErrorListBox = Named<QListWidget>(AdvPanel6, "ErrorListBox");
  layout->addWidget(ErrorListBox, 1);
  AdvEdit1 = Named<QLineEdit>(AdvPanel6, "AdvEdit1");
  AdvEdit1->setReadOnly(true);
  layout->addWidget(AdvEdit1);
  ProxySettingsGlowButton6 = Named<QPushButton>(AdvPanel6, "ProxySettingsGlowButton6");
  AdvGlowButton5 = Named<QPushButton>(AdvPanel6, "AdvGlowButton5");
  layout->addLayout(ButtonRow({ProxySettingsGlowButton6, AdvGlowButton5}));
  connect(ErrorListBox, &QListWidget::itemClicked, this, &TqmxSmartUpdate::ErrorListBox2Click);
  connect(ProxySettingsGlowButton6, &QPushButton::clicked, this, &TqmxSmartUpdate::ProxySettingsGlowButton5Click);
  connect(AdvGlowButton5, &QPushButton::clicked, this, &TqmxSmartUpdate::AdvGlowButton12Click);
  return page;
}

QWidget* TqmxSmartUpdate::CreateCustomPage() {
  auto* page = Named<QWidget>(PageControl1, "tsCustom");
  AdvPanel10 = Panel(page, "AdvPanel10");
  auto* layout = new QVBoxLayout(AdvPanel10);
  layout->setContentsMargins(14, 18, 14, 12);
  PageCustomMsgHtmLabel = RichLabel(AdvPanel10, "PageCustomMsgHtmLabel");
  PageCustomMsgHtmLabel->setOpenExternalLinks(true);
  PageCustomMsgHtmLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(PageCustomMsgHtmLabel);
  JvLinkLabel2 = RichLabel(AdvPanel10, "JvLinkLabel2");
  layout->addWidget(JvLinkLabel2);
  layout->addStretch(1);
  ProxySettingsGlowButton5 = Named<QPushButton>(AdvPanel10, "ProxySettingsGlowButton5");
  AdvGlowButton12 = Named<QPushButton>(AdvPanel10, "AdvGlowButton12");
  layout->addLayout(ButtonRow({ProxySettingsGlowButton5, AdvGlowButton12}));
  connect(JvLinkLabel2, &QLabel::linkActivated, this, &TqmxSmartUpdate::JvLinkLabel2Click);
  connect(ProxySettingsGlowButton5, &QPushButton::clicked, this, &TqmxSmartUpdate::ProxySettingsGlowButton5Click);
  connect(AdvGlowButton12, &QPushButton::clicked, this, &TqmxSmartUpdate::AdvGlowButton12Click);
  return page;
}

QWidget* TqmxSmartUpdate::CreateRestartPage() {
  auto* page = Named<QWidget>(PageControl1, "tsRestart");
  AdvPanel8 = Panel(page, "AdvPanel8");
  auto* layout = new QVBoxLayout(AdvPanel8);
  layout->setContentsMargins(14, 18, 14, 12);
  layout->setSpacing(8);
  LabelUpdateRestartMsg1 = Named<QLabel>(AdvPanel8, "LabelUpdateRestartMsg1");
  LabelUpdateRestartMsg1->setWordWrap(true);
  LabelUpdateRestartMsg2 = Named<QLabel>(AdvPanel8, "LabelUpdateRestartMsg2");
  LabelUpdateRestartMsg2->setWordWrap(true);
  layout->addWidget(LabelUpdateRestartMsg1);
  layout->addWidget(LabelUpdateRestartMsg2);
  layout->addStretch(1);
  UpdateRestartButton = Named<QPushButton>(AdvPanel8, "UpdateRestartButton");
  UpdateRestartButton->setProperty("accent", true);
  AdvGlowButton6 = Named<QPushButton>(AdvPanel8, "AdvGlowButton6");
  layout->addLayout(ButtonRow({UpdateRestartButton, AdvGlowButton6}));
  connect(UpdateRestartButton, &QPushButton::clicked, this, &TqmxSmartUpdate::UpdateRestartButtonClick);
  connect(AdvGlowButton6, &QPushButton::clicked, this, &TqmxSmartUpdate::AdvGlowButton6Click);
  return page;
}

QWidget* TqmxSmartUpdate::CreateProxyPage() {
  auto* page = Named<QWidget>(PageControl1, "tsProxy");
  AdvPanel9 = Panel(page, "AdvPanel9");
  auto* layout = new QVBoxLayout(AdvPanel9);
  layout->setContentsMargins(14, 18, 14, 12);
  layout->setSpacing(6);
  RadioButton1 = Named<QRadioButton>(AdvPanel9, "RadioButton1");
  RadioButton2 = Named<QRadioButton>(AdvPanel9, "RadioButton2");
  RadioButton1->setChecked(true);
  layout->addWidget(RadioButton1);
  layout->addWidget(RadioButton2);
  auto* grid = new QGridLayout();
  grid->setContentsMargins(22, 0, 0, 0);
  grid->setHorizontalSpacing(10);
  ProxyServerLabel = Named<QLabel>(AdvPanel9, "ProxyServerLabel");
  ProxyPortLabel = Named<QLabel>(AdvPanel9, "ProxyPortLabel");
  ProxyUserLabel = Named<QLabel>(AdvPanel9, "ProxyUserLabel");
  ProxyPswdLabel = Named<QLabel>(AdvPanel9, "ProxyPswdLabel");
  ProxyServerEdit = Named<QLineEdit>(AdvPanel9, "ProxyServerEdit");
  ProxyPortEdit = Named<QLineEdit>(AdvPanel9, "ProxyPortEdit");
  ProxyPortEdit->setMaximumWidth(80);
  ProxyUserEdit = Named<QLineEdit>(AdvPanel9, "ProxyUserEdit");
  ProxyPswdEdit = Named<QLineEdit>(AdvPanel9, "ProxyPswdEdit");
  ProxyPswdEdit->setEchoMode(QLineEdit::Password);
  grid->setVerticalSpacing(6);
  grid->addWidget(ProxyServerLabel, 0, 0);
  grid->addWidget(ProxyServerEdit, 0, 1);
  grid->addWidget(ProxyPortLabel, 1, 0);
  grid->addWidget(ProxyPortEdit, 1, 1, Qt::AlignLeft);
  grid->addWidget(ProxyUserLabel, 2, 0);
  grid->addWidget(ProxyUserEdit, 2, 1);
  grid->addWidget(ProxyPswdLabel, 3, 0);
  grid->addWidget(ProxyPswdEdit, 3, 1);
  // The fields take the width the labels leave (the labels are longer in some languages).
  for (QLineEdit* edit : {ProxyServerEdit, ProxyUserEdit, ProxyPswdEdit}) edit->setMinimumWidth(140);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  ProxyErrorLabel = Named<QLabel>(AdvPanel9, "ProxyErrorLabel");
  ProxyErrorLabel->setProperty("error", true);
  ProxyErrorLabel->setWordWrap(true);
  ProxyErrorLabel->hide();
  layout->addWidget(ProxyErrorLabel);
  layout->addStretch(1);
  AdvGlowButton11 = Named<QPushButton>(AdvPanel9, "AdvGlowButton11");
  AdvGlowButton11->setProperty("accent", true);
  AdvGlowButton9 = Named<QPushButton>(AdvPanel9, "AdvGlowButton9");
  layout->addLayout(ButtonRow({AdvGlowButton11, AdvGlowButton9}));
  for (QWidget* widget : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, ProxyServerEdit, ProxyPortEdit,
                                                         ProxyUserEdit, ProxyPswdEdit}) {
    widget->installEventFilter(this);
  }
  connect(RadioButton1, &QRadioButton::clicked, this, &TqmxSmartUpdate::RadioButton2Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TqmxSmartUpdate::RadioButton2Click);
  connect(AdvGlowButton11, &QPushButton::clicked, this, &TqmxSmartUpdate::AdvGlowButton11Click);
  connect(AdvGlowButton9, &QPushButton::clicked, this, &TqmxSmartUpdate::AdvGlowButton9Click);
  RadioButton2Click();
  return page;
}

void TqmxSmartUpdate::RetranslateUi() {
  Label4->setText(tr("$AppName Updates"));
  Label5->setText(tr("Download the latest updates!"));
  LConst_Info_CheckingForUpdates->setText(tr("Checking For Updates..."));
  LConst_NewVersionFound->setText(tr("New Version Found."));
  LConst_WishtoProceedUpdate->setText(tr("Do you wish to proceed with automatic Update?"));
  LConst_New_Version->setText(tr("New Version:"));
  NO_UPDATES_AVAIL_HEADER->setText(tr("No Updates available"));
  NO_UPDATES_AVAIL_MSG1->setText(tr("There are no new updates available."));
  NO_UPDATES_AVAIL_MSG2->setText(tr("You have the latest version."));
  INPROGRESS_UPDATE_HEADER->setText(tr("Step 1 / 2: Download in Progress..."));
  INPROGRESS_UPDATE_MSG2->setText(tr("Downloading Updates. Please wait..."));
  RESTART_UPDATE_HEADER->setText(tr("Step 2 / 2: Application Restart"));
  RESTART_UPDATE_MSG1->setText(tr("This application needs to be restarted to apply the updates."));
  RESTART_UPDATE_MSG2->setText(tr("Confirm to restart now."));
  SUCCESS_UPDATE_HEADER->setText(tr("Update Successful"));
  ERROR_UPDATE_HEADER->setText(tr("Update Failed"));
  ERROR_UPDATE_MSG1->setText(tr("Connection to server failed"));
  ERROR_UPDATE_MSG2->setText(tr("Click below for details."));
  ERROR_UPDATE_MSG3->setText(
      tr("Please check your internet connection or go to our website to download the newest version of this "
         "software."));
  ERROR_UPDATE_MSG4->setText(tr("Click here to visit Download Page"));
  ERROR_IO_MSG1->setText(tr("Administrator Account required to proceed."));
  ERROR_IO_MSG2->setText(
      tr("Please contact administrator or go to our website to download the newest version of this software."));
  ERROR_DISK_MSG1->setText(tr("The update could not be saved: the disk is full or cannot be written."));
  ERROR_VERIFY_MSG1->setText(tr("The update could not be verified and was discarded."));
  ERROR_REFUSED_MSG1->setText(tr("The server's address or its redirect to another address was refused."));
  ERROR_SLOW_MSG1->setText(tr("The server sent the update too slowly or stopped sending it."));
  ERROR_SITE_MSG3->setText(tr("Please go to our website to download the newest version of this software."));
  AdvPanel7->setTitle(tr("Download the Latest $AppName Updates"));
  Label1->setText(tr("Your Version:"));
  Label10->setText(tr("Press the \"$Caption\" Button below to begin."));
  UPDATENOW_Button->setText(tr("Update Now"));
  Label18->setText(tr("Overall Progress..."));
  UpdateProgressCancel->setText(tr("Cancel"));
  AdvPanel6->setTitle(tr("Download Details"));
  AdvGlowButton5->setText(tr("Back"));
  JvLinkLabel2->setText("<a href=\"#details\">" + tr("Show Details") + "</a>");
  ProxySettingsGlowButton5->setText(tr("Proxy Settings"));
  AdvGlowButton12->setText(tr("Back"));
  UpdateRestartButton->setText(tr("Restart Program"));
  AdvGlowButton6->setText(tr("Cancel"));
  AdvPanel9->setTitle(tr("Proxy Settings"));
  RadioButton1->setText(tr("Use direct connection"));
  RadioButton2->setText(tr("Use proxy settings"));
  ProxyServerLabel->setText(tr("Proxy Server :"));
  ProxyPortLabel->setText(tr("Port :"));
  ProxyUserLabel->setText(tr("Proxy User ID :"));
  ProxyPswdLabel->setText(tr("Proxy Password :"));
  AdvGlowButton11->setText(tr("Save and continue"));
  AdvGlowButton9->setText(tr("Cancel"));
}

void TqmxSmartUpdate::ApplyTexts() {
  ProxySettingsGlowButton6->setText(ProxySettingsGlowButton5->text());
  Label4->setText(ReplacePlaceholder(Label4->text(), "$AppName", FAppName));
  AdvPanel7->setTitle(ReplacePlaceholder(AdvPanel7->title(), "$AppName", FAppName));
  Label10->setText(ReplacePlaceholder(Label10->text(), "$Caption", UPDATENOW_Button->text().remove('&')));
  const update::TVersionParts v = update::ReadFileVersion(update::RunningProgramFile());
  Label16->setText(QString("%1.%2.%3 build %4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
}

void TqmxSmartUpdate::RefreshTexts() {
  RetranslateUi();
  ApplyTexts();
  // The filled pages get their texts in the new language; the shown page stays.
  const int shown = CurrentPage();
  if (FFillShownPage) FFillShownPage();
  PageControl1->setCurrentIndex(shown);
}

void TqmxSmartUpdate::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RefreshTexts();
  QWidget::changeEvent(event);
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
  if (left == -1 && top == -1) {
    if (host != nullptr) setGeometry(host->rect());
  } else {
    move(left, top);
  }
  FOnUpdateReady = std::move(on_update_ready);
  FOnDownloadStarting = std::move(on_download_starting);
  FOnAutoUpdateAccepted = std::move(on_auto_update_accepted);
  FOnAutoUpdateReady = std::move(on_auto_update_ready);
  FLifeUpdate->PrepareCheck();
  if (auto_check) {
    FAutoMode = true;
    BeginCheck();
  }
  ShowPage(tsStartUpdate);
}

int TqmxSmartUpdate::CurrentPage() const { return PageControl1->currentIndex(); }

void TqmxSmartUpdate::ShowPage(TPage page, const QString& caption, const QString& first, const QString& second) {
  switch (page) {
    case tsStartUpdate:
      UPDATENOW_Button->setEnabled(!FBusy);
      break;
    case tsProgress:
      UpdateProgressCancel->setEnabled(true);
      AdvPanel5->setTitle(caption);
      if (!FLifeUpdate->NewVersion().empty()) {
        HTMLabel3->setText("<p align=\"right\">" + Label1->text() + " " + Label16->text() + "<br>" +
                           LConst_New_Version->text() + " " +
                           QString::fromStdString(FLifeUpdate->NewVersion()).toHtmlEscaped() + "</p>");
      }
      Label19->setText(second);
      break;
    case tsDebug:
      ErrorListBox->clear();
      ErrorListBox->addItems(FLog);
      break;
    case tsCustom:
      AdvPanel10->setTitle(caption);
      PageCustomMsgHtmLabel->setText(first + "<BR><BR>" + second);
      break;
    case tsRestart:
      AdvPanel8->setTitle(caption);
      LabelUpdateRestartMsg1->setText(first);
      LabelUpdateRestartMsg2->setText(second);
      break;
    case tsProxy:
      RadioButton2Click();
      break;
    case tsBlank:
      break;
  }
  PageControl1->setCurrentIndex(page);
}

void TqmxSmartUpdate::ShowConnectionFailure() {
  FFillShownPage = [this] {
    ShowPage(tsCustom, ERROR_UPDATE_HEADER->text(), ERROR_UPDATE_MSG1->text() + "<br>" + ERROR_UPDATE_MSG2->text(),
             HomepageLink(ERROR_UPDATE_MSG3->text(), FHomepageURL, ERROR_UPDATE_MSG4->text()));
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowCannotWrite() {
  FFillShownPage = [this] {
    ShowPage(tsCustom, ERROR_UPDATE_HEADER->text(), ERROR_IO_MSG1->text() + "<br>" + ERROR_UPDATE_MSG2->text(),
             HomepageLink(ERROR_IO_MSG2->text(), FHomepageURL, ERROR_UPDATE_MSG4->text()));
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowFailure() {
  QLabel* first = nullptr;
  switch (FLastErrorKind) {
    case update::fekCannotCreate:
      ShowCannotWrite();
      return;
    case update::fekCannotWrite:
      first = ERROR_DISK_MSG1;
      break;
    case update::fekRefused:
      first = ERROR_REFUSED_MSG1;
      break;
    case update::fekNotVerified:
      first = ERROR_VERIFY_MSG1;
      break;
    case update::fekTooSlow:
      first = ERROR_SLOW_MSG1;
      break;
    default:
      ShowConnectionFailure();
      return;
  }
  FFillShownPage = [this, first] {
    QLabel* advice = FLastErrorKind == update::fekTooSlow ? ERROR_UPDATE_MSG3 : ERROR_SITE_MSG3;
    ShowPage(tsCustom, ERROR_UPDATE_HEADER->text(), first->text() + "<br>" + ERROR_UPDATE_MSG2->text(),
             HomepageLink(advice->text(), FHomepageURL, ERROR_UPDATE_MSG4->text()));
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowNoUpdates() {
  FFillShownPage = [this] {
    ShowPage(tsCustom, NO_UPDATES_AVAIL_HEADER->text(), NO_UPDATES_AVAIL_MSG1->text(), NO_UPDATES_AVAIL_MSG2->text());
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowProgressPage() {
  FFillShownPage = [this] {
    ShowPage(tsProgress, INPROGRESS_UPDATE_HEADER->text(), {}, INPROGRESS_UPDATE_MSG2->text());
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowRestartPage() {
  FFillShownPage = [this] {
    ShowPage(tsRestart, RESTART_UPDATE_HEADER->text(), RESTART_UPDATE_MSG1->text(), RESTART_UPDATE_MSG2->text());
  };
  FFillShownPage();
}

void TqmxSmartUpdate::ShowTourPage(TPage page) {
  FLog.clear();
  AddLog(LConst_Info_CheckingForUpdates->text());
  if (page == tsCustom || page == tsDebug) {
    AddLog("Failed to connect to www.brackwaterlabs.com port 443 after 2013 ms: Connection refused");
    FLog << tr("Connection Error");
    ShowConnectionFailure();
    if (page == tsDebug) {
      ShowPage(tsDebug);
      ErrorListBox->setCurrentRow(1);
      ErrorListBox2Click();
    }
    return;
  }
  AddLog(tr("New Update Found."));
  switch (page) {
    case tsProgress:
      ShowProgressPage();
      HTMLabel3->setText("<p align=\"right\">" + Label1->text() + " " + Label16->text() + "<br>" +
                         LConst_New_Version->text() + " 2.1.0.0</p>");
      WebUpdateProgressBar->setRange(0, 100);
      WebUpdateProgressBar->setValue(42);
      break;
    case tsRestart:
      ShowRestartPage();
      break;
    case tsProxy:
      RadioButton2->setChecked(true);
      ProxyServerEdit->setText("proxy.example.com");
      ProxyPortEdit->setText("3128");
      ProxyUserEdit->setText("walter");
      ProxyPswdEdit->setText("password");
      ShowPage(tsProxy);
      break;
    default:
      FFillShownPage = nullptr;
      ShowPage(page);
      break;
  }
}

void TqmxSmartUpdate::AddLog(const QString& text) {
  FLog << "[" + QLocale().toString(QTime::currentTime(), QLocale::LongFormat) + "] " + text;
}

bool TqmxSmartUpdate::Terminating() const {
  return update::UpdateHost().Terminating && update::UpdateHost().Terminating();
}

void TqmxSmartUpdate::UPDATENOW_ButtonClick() {
  FAutoMode = false;
  UPDATENOW_Button->setEnabled(false);
  BeginCheck();
}

void TqmxSmartUpdate::UpdateProgressCancelClick() {
  {
    std::lock_guard lock(FStartLock);
    FLifeUpdate->SetCancelRequested(true);
    FBusy = false;
  }
  UpdateProgressCancel->setEnabled(false);
}

void TqmxSmartUpdate::UpdateRestartButtonClick() {
  if (FRestartClicked) return;
  FRestartClicked = true;
  UpdateRestartButton->setEnabled(false);
  FLifeUpdate->RequestRestart();
}

void TqmxSmartUpdate::AdvGlowButton6Click() {
  FLifeUpdate->DiscardDownload();
  ShowPage(tsStartUpdate);
}

void TqmxSmartUpdate::AdvGlowButton12Click() { ShowPage(tsStartUpdate); }

void TqmxSmartUpdate::JvLinkLabel2Click() { ShowPage(tsDebug); }

void TqmxSmartUpdate::ProxySettingsGlowButton5Click() {
  ProxyErrorLabel->hide();
  ShowPage(tsProxy);
}

void TqmxSmartUpdate::AdvGlowButton11Click() {
  if (SaveProxySettings()) ShowPage(tsStartUpdate);
}

void TqmxSmartUpdate::AdvGlowButton9Click() { ShowPage(tsStartUpdate); }

void TqmxSmartUpdate::RadioButton2Click() {
  const bool proxy = RadioButton2->isChecked();
  for (QWidget* widget :
       std::initializer_list<QWidget*>{ProxyServerLabel, ProxyPortLabel, ProxyUserLabel, ProxyPswdLabel,
                                       ProxyServerEdit, ProxyPortEdit, ProxyUserEdit, ProxyPswdEdit}) {
    widget->setEnabled(proxy);
  }
  for (QRadioButton* button : {RadioButton1, RadioButton2}) {
    QFont font = button->font();
    font.setBold(button->isChecked());
    button->setFont(font);
  }
}

void TqmxSmartUpdate::ErrorListBox2Click() {
  if (QListWidgetItem* item = ErrorListBox->currentItem()) {
    AdvEdit1->setText(item->text());
    AdvEdit1->setCursorPosition(0);
  }
}

bool TqmxSmartUpdate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      AdvGlowButton11Click();
      return true;
    }
    if (key == Qt::Key_Escape) {
      AdvGlowButton9Click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool TqmxSmartUpdate::SaveProxySettings() {
  update::TProxyData proxy = FLifeUpdate->ProxyData();
  proxy.UseProxy = RadioButton2->isChecked();
  if (proxy.UseProxy) {
    const int64_t port = ReadProxyPort(ProxyPortEdit->text());
    if (const auto problem = ProxyEntryProblem(ProxyServerEdit->text(), port)) {
      ProxyErrorLabel->setText(*problem);
      ProxyErrorLabel->show();
      return false;
    }
    proxy.ProxyServer = ProxyServerEdit->text().trimmed().toStdString();
    proxy.ProxyUser = ProxyUserEdit->text().toStdString();
    proxy.ProxyPassword = ProxyPswdEdit->text().toStdString();
    proxy.ProxyPort = static_cast<int32_t>(port);
  }
  ProxyErrorLabel->hide();
  FLifeUpdate->SetProxy(proxy);
  return true;
}

void TqmxSmartUpdate::BeginCheck() {
  FCancelled = false;
  FPercent = 0;
  WebUpdateProgressBar->setRange(0, 0);
  WebUpdateProgressBar->setValue(0);
  ErrorListBox->clear();
  FErrorCount = 0;
  FLastErrorKind = 0;
  QDir::setCurrent(QString::fromStdString(update::AppFolder()));
  FBusy = true;
  FLog.clear();
  AddLog(LConst_Info_CheckingForUpdates->text());
  FLifeUpdate->SetCancelRequested(false);
  FLifeUpdate->StartCheck(FManifestURL.toStdString(), [this](update::TqmxLifeUpdate&, bool found,
                                                             const std::string& url) { HandleCheckDone(found, url); });
}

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
    AddLog(NO_UPDATES_AVAIL_HEADER->text());
    ShowNoUpdates();
  }
}

void TqmxSmartUpdate::BeginDownload() {
  if (!FUpdateFound) return;
  if (FAutoMode) {
    const QString question = LConst_NewVersionFound->text() + "\r\n\r\n" + LConst_WishtoProceedUpdate->text();
    if (!OnConfirm || !OnConfirm(question)) {
      FBusy = false;
      FAutoMode = false;
      UPDATENOW_Button->setEnabled(true);
      return;
    }
    if (FOnAutoUpdateAccepted) FOnAutoUpdateAccepted();
  }
  if (FOnDownloadStarting) FOnDownloadStarting();
  std::lock_guard lock(FStartLock);
  // The bar starts again for the archive, not at the check's last percentage.
  FPercent = 0;
  WebUpdateProgressBar->setRange(0, 0);
  ShowProgressPage();
  FLifeUpdate->StartDownload(FDownloadURL, [this](update::TqmxLifeUpdate&, bool ready) { HandleDownloadDone(ready); });
  AddLog(INPROGRESS_UPDATE_HEADER->text());
}

void TqmxSmartUpdate::HandleProgress(uint32_t position, uint32_t maximum, bool& abort) {
  abort = FLifeUpdate->CancelRequested();
  if (abort) {
    FCancelled = true;
    FLifeUpdate->SetCancelRequested(false);
  }
  if (Terminating()) return;
  FPercent = ProgressPercent(position, maximum);
  if (ProgressIsMarquee(FPercent)) {
    WebUpdateProgressBar->setRange(0, 0);
  } else {
    WebUpdateProgressBar->setRange(0, 100);
    WebUpdateProgressBar->setValue(FPercent);
  }
}

void TqmxSmartUpdate::HandleError(const std::string& message, uint8_t kind) {
  if (Terminating()) return;
  AddLog(QString::fromStdString(message));
  ++FErrorCount;
  FLastErrorKind = kind;
}

void TqmxSmartUpdate::HandleDownloadDone(bool ready) {
  if (Terminating()) return;
  // A cancel that came after the last progress event stopped the run as well.
  const bool cancelled = FCancelled || FLifeUpdate->CancelRequested();
  FLifeUpdate->SetCancelRequested(false);
  if (ready && !cancelled) {
    ShowRestartPage();
    ReportSuccess();
    return;
  }
  FBusy = false;
  FLifeUpdate->DiscardDownload();
  if (cancelled || FAutoMode) {
    FFillShownPage = nullptr;
    ShowPage(tsStartUpdate);
  } else {
    ShowFailure();
  }
}

void TqmxSmartUpdate::ReportSuccess() {
  if (FAutoMode) {
    FAutoMode = false;
    if (FOnAutoUpdateReady) FOnAutoUpdateReady();
  }
  if (FOnUpdateReady) FOnUpdateReady();
  FBusy = false;
  AddLog(SUCCESS_UPDATE_HEADER->text());
}

}  // namespace plorvane
