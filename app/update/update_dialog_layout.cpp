// The update panel's controls: the header and one page for each step of a run.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/update/update_dialog.h"

namespace plorvane {

namespace {

// Every control of the panel is made through here: the new T is owned by parent, so Qt deletes it
// with its parent, and it carries name as its object name, which style sheets and lookups by name
// can match.
template <typename T>
T* Named(QWidget* parent, const char* name) {
  auto* widget = new T(parent);
  widget->setObjectName(name);
  return widget;
}

// Forces rich text rather than Qt's guess from the content, so the HTML the pages write into these
// labels (breaks, paragraphs, links) is always rendered, and long lines wrap.
QLabel* RichLabel(QWidget* parent, const char* name) {
  auto* label = Named<QLabel>(parent, name);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  return label;
}

// Gives page a margin-free vertical layout holding a single group box that fills it, and returns
// that box for the caller to give its own layout; because a layout is set on page here, the page
// must not have one yet. The dynamic property "updatePanel" lets a style sheet pick out these
// boxes.
QGroupBox* Panel(QWidget* page, const char* name) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* panel = Named<QGroupBox>(page, name);
  panel->setProperty("updatePanel", true);
  layout->addWidget(panel);
  return panel;
}

// The leading stretch pushes the buttons to the right edge, in the order given, each at least 130
// by 26 pixels. The row has no parent; the layout it is added to with addLayout takes it over.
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

// Builds the header and the stack of step pages and creates every member control, so it must run
// before RetranslateUi, ApplyTexts and ShowPage, which use these pointers.
void TqmxSmartUpdate::CreatePages() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 10, 14, 10);
  layout->setSpacing(6);
  titleLabel = Named<QLabel>(this, "Label4");
  titleLabel->setProperty("heading", true);
  subtitleLabel = Named<QLabel>(this, "Label5");
  subtitleLabel->setProperty("subheading", true);
  layout->addWidget(titleLabel);
  layout->addWidget(subtitleLabel);

  stepPages = Named<QTabWidget>(this, "PageControl1");
  // With the tab bar hidden the user cannot pick a page; only code switches pages through
  // setCurrentIndex, so the tab titles below are never seen.
  stepPages->tabBar()->hide();
  stepPages->setDocumentMode(true);
  // Stretch factor 1 gives all extra height to the pages, leaving the two header lines at their
  // natural size.
  layout->addWidget(stepPages, 1);

  // The blank page parents the hidden labels below, which only hold translated strings:
  // RetranslateUi writes their texts and the page fillers read them back with text(), so a message
  // built later is in the current language.
  auto* blank = Named<QWidget>(stepPages, "tsBlank");
  const std::pair<QLabel**, const char*> hidden[] = {
      {&checkingText, "LConst_Info_CheckingForUpdates"},
      {&newVersionFoundText, "LConst_NewVersionFound"},
      {&proceedQuestionText, "LConst_WishtoProceedUpdate"},
      {&newVersionCaptionText, "LConst_New_Version"},
      {&noUpdatesHeaderText, "NO_UPDATES_AVAIL_HEADER"},
      {&noUpdatesText, "NO_UPDATES_AVAIL_MSG1"},
      {&latestVersionText, "NO_UPDATES_AVAIL_MSG2"},
      {&downloadHeaderText, "INPROGRESS_UPDATE_HEADER"},
      {&downloadingText, "INPROGRESS_UPDATE_MSG2"},
      {&restartHeaderText, "RESTART_UPDATE_HEADER"},
      {&restartNeededText, "RESTART_UPDATE_MSG1"},
      {&restartConfirmText, "RESTART_UPDATE_MSG2"},
      {&successHeaderText, "SUCCESS_UPDATE_HEADER"},
      {&failureHeaderText, "ERROR_UPDATE_HEADER"},
      {&connectionFailedText, "ERROR_UPDATE_MSG1"},
      {&clickForDetailsText, "ERROR_UPDATE_MSG2"},
      {&checkConnectionAdviceText, "ERROR_UPDATE_MSG3"},
      {&downloadPageLinkText, "ERROR_UPDATE_MSG4"},
      {&administratorRequiredText, "ERROR_IO_MSG1"},
      {&contactAdministratorAdviceText, "ERROR_IO_MSG2"},
      {&cannotSaveText, "ERROR_DISK_MSG1"},
      {&notVerifiedText, "ERROR_VERIFY_MSG1"},
      {&addressRefusedText, "ERROR_REFUSED_MSG1"},
      {&tooSlowText, "ERROR_SLOW_MSG1"},
      {&websiteAdviceText, "ERROR_SITE_MSG3"},
  };
  // Each member is created from its entry and hidden at once, so none of these labels is drawn,
  // even while the blank page shows.
  for (const auto& [label, name] : hidden) {
    *label = Named<QLabel>(blank, name);
    (*label)->hide();
  }

  // ShowPage passes a TPage value straight to setCurrentIndex, so the order of these addTab calls
  // must match the order of the TPage values; inserting a page elsewhere would shift every later
  // one.
  stepPages->addTab(blank, "Blank");
  stepPages->addTab(CreateStartPage(), "StartUpdate");
  stepPages->addTab(CreateProgressPage(), "Progress");
  stepPages->addTab(CreateDebugPage(), "Debug");
  stepPages->addTab(CreateCustomPage(), "Custom");
  stepPages->addTab(CreateRestartPage(), "Restart");
  stepPages->addTab(CreateProxyPage(), "Proxy");
  stepPages->setCurrentIndex(tsStartUpdate);
}

// The start page: the running version beside its caption, a hint, and the update button held at
// the bottom by the stretch. All texts arrive later from RetranslateUi and ApplyTexts.
QWidget* TqmxSmartUpdate::CreateStartPage() {
  auto* page = Named<QWidget>(stepPages, "tsStartUpdate");
  startPanel = Panel(page, "AdvPanel7");
  auto* layout = new QVBoxLayout(startPanel);
  layout->setContentsMargins(14, 18, 14, 12);
  layout->setSpacing(10);
  auto* version = new QHBoxLayout();
  version->setSpacing(20);
  yourVersionCaption = Named<QLabel>(startPanel, "Label1");
  yourVersionLabel = Named<QLabel>(startPanel, "Label16");
  // Dynamic properties such as "emphasis" and "accent" carry no behaviour in this code; they let a
  // style sheet single these widgets out.
  yourVersionLabel->setProperty("emphasis", true);
  version->addWidget(yourVersionCaption);
  version->addWidget(yourVersionLabel);
  version->addStretch(1);
  layout->addLayout(version);
  startHintLabel = Named<QLabel>(startPanel, "Label10");
  startHintLabel->setWordWrap(true);
  layout->addWidget(startHintLabel);
  layout->addStretch(1);
  updateNowButton = Named<QPushButton>(startPanel, "UPDATENOW_Button");
  updateNowButton->setProperty("accent", true);
  layout->addLayout(ButtonRow({updateNowButton}));
  connect(updateNowButton, &QPushButton::clicked, this, &TqmxSmartUpdate::UpdateNowClicked);
  return page;
}

// The download page. The versions label is rich text because ShowPage writes an HTML paragraph
// into it.
QWidget* TqmxSmartUpdate::CreateProgressPage() {
  auto* page = Named<QWidget>(stepPages, "tsProgress");
  progressPanel = Panel(page, "AdvPanel5");
  auto* layout = new QVBoxLayout(progressPanel);
  layout->setContentsMargins(14, 18, 14, 12);
  layout->setSpacing(8);
  versionsLabel = RichLabel(progressPanel, "HTMLabel3");
  layout->addWidget(versionsLabel);
  progressStatusLabel = Named<QLabel>(progressPanel, "Label19");
  layout->addWidget(progressStatusLabel);
  overallProgressLabel = Named<QLabel>(progressPanel, "Label18");
  layout->addWidget(overallProgressLabel);
  progressBar = Named<QProgressBar>(progressPanel, "WebUpdateProgressBar");
  // A fixed range of 0 to 100 makes the bar's value a percentage, and the bar draws no text of its
  // own.
  progressBar->setRange(0, 100);
  progressBar->setTextVisible(false);
  layout->addWidget(progressBar);
  layout->addStretch(1);
  cancelDownloadButton = Named<QPushButton>(progressPanel, "UpdateProgressCancel");
  layout->addLayout(ButtonRow({cancelDownloadButton}));
  connect(cancelDownloadButton, &QPushButton::clicked, this, &TqmxSmartUpdate::CancelDownloadClicked);
  return page;
}

QWidget* TqmxSmartUpdate::CreateDebugPage() {
  auto* page = Named<QWidget>(stepPages, "tsDebug");
  detailsPanel = Panel(page, "AdvPanel6");
  auto* layout = new QVBoxLayout(detailsPanel);
  layout->setContentsMargins(14, 18, 14, 12);
  // The log list takes all spare height with stretch 1; the read-only line under it cannot be
  // edited by the user but its text can still be selected and copied.
  logList = Named<QListWidget>(detailsPanel, "ErrorListBox");
  layout->addWidget(logList, 1);
  logLineEdit = Named<QLineEdit>(detailsPanel, "AdvEdit1");
  logLineEdit->setReadOnly(true);
  layout->addWidget(logLineEdit);
  detailsProxyButton = Named<QPushButton>(detailsPanel, "ProxySettingsGlowButton6");
  detailsBackButton = Named<QPushButton>(detailsPanel, "AdvGlowButton5");
  layout->addLayout(ButtonRow({detailsProxyButton, detailsBackButton}));
  connect(logList, &QListWidget::itemClicked, this, &TqmxSmartUpdate::LogLineClicked);
  connect(detailsProxyButton, &QPushButton::clicked, this, &TqmxSmartUpdate::ProxySettingsClicked);
  connect(detailsBackButton, &QPushButton::clicked, this, &TqmxSmartUpdate::BackClicked);
  return page;
}

// The message page used for failures and for "no updates": ShowPage puts its caption in the box
// title and both lines into the message label.
QWidget* TqmxSmartUpdate::CreateCustomPage() {
  auto* page = Named<QWidget>(stepPages, "tsCustom");
  messagePanel = Panel(page, "AdvPanel10");
  auto* layout = new QVBoxLayout(messagePanel);
  layout->setContentsMargins(14, 18, 14, 12);
  messageLabel = RichLabel(messagePanel, "PageCustomMsgHtmLabel");
  // Links in the message, such as the one HomepageLink builds, are opened by Qt through the
  // desktop's default handler instead of raising linkActivated.
  messageLabel->setOpenExternalLinks(true);
  messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(messageLabel);
  // This label leaves openExternalLinks off, so clicking its "#details" anchor emits
  // linkActivated, which calls ShowDetailsClicked instead of opening an address.
  showDetailsLink = RichLabel(messagePanel, "JvLinkLabel2");
  layout->addWidget(showDetailsLink);
  layout->addStretch(1);
  messageProxyButton = Named<QPushButton>(messagePanel, "ProxySettingsGlowButton5");
  messageBackButton = Named<QPushButton>(messagePanel, "AdvGlowButton12");
  layout->addLayout(ButtonRow({messageProxyButton, messageBackButton}));
  connect(showDetailsLink, &QLabel::linkActivated, this, &TqmxSmartUpdate::ShowDetailsClicked);
  connect(messageProxyButton, &QPushButton::clicked, this, &TqmxSmartUpdate::ProxySettingsClicked);
  connect(messageBackButton, &QPushButton::clicked, this, &TqmxSmartUpdate::BackClicked);
  return page;
}

// The restart page: ShowPage fills its title and both message lines; the accented restart button
// sits left of the discard button.
QWidget* TqmxSmartUpdate::CreateRestartPage() {
  auto* page = Named<QWidget>(stepPages, "tsRestart");
  restartPanel = Panel(page, "AdvPanel8");
  auto* layout = new QVBoxLayout(restartPanel);
  layout->setContentsMargins(14, 18, 14, 12);
  layout->setSpacing(8);
  restartMessageLabel = Named<QLabel>(restartPanel, "LabelUpdateRestartMsg1");
  restartMessageLabel->setWordWrap(true);
  restartQuestionLabel = Named<QLabel>(restartPanel, "LabelUpdateRestartMsg2");
  restartQuestionLabel->setWordWrap(true);
  layout->addWidget(restartMessageLabel);
  layout->addWidget(restartQuestionLabel);
  layout->addStretch(1);
  restartButton = Named<QPushButton>(restartPanel, "UpdateRestartButton");
  restartButton->setProperty("accent", true);
  discardUpdateButton = Named<QPushButton>(restartPanel, "AdvGlowButton6");
  layout->addLayout(ButtonRow({restartButton, discardUpdateButton}));
  connect(restartButton, &QPushButton::clicked, this, &TqmxSmartUpdate::RestartClicked);
  connect(discardUpdateButton, &QPushButton::clicked, this, &TqmxSmartUpdate::DiscardUpdateClicked);
  return page;
}

// The proxy page: two choices of connection, then server, port, user and password in a two-column
// grid, a hidden error line, and save and cancel buttons.
QWidget* TqmxSmartUpdate::CreateProxyPage() {
  auto* page = Named<QWidget>(stepPages, "tsProxy");
  proxyPanel = Panel(page, "AdvPanel9");
  auto* layout = new QVBoxLayout(proxyPanel);
  layout->setContentsMargins(14, 18, 14, 12);
  layout->setSpacing(6);
  directConnectionRadio = Named<QRadioButton>(proxyPanel, "RadioButton1");
  useProxyRadio = Named<QRadioButton>(proxyPanel, "RadioButton2");
  // Radio buttons with the same parent are exclusive by default, so checking the direct connection
  // leaves the proxy choice unchecked.
  directConnectionRadio->setChecked(true);
  layout->addWidget(directConnectionRadio);
  layout->addWidget(useProxyRadio);
  auto* grid = new QGridLayout();
  grid->setContentsMargins(22, 0, 0, 0);
  grid->setHorizontalSpacing(10);
  proxyServerLabel = Named<QLabel>(proxyPanel, "ProxyServerLabel");
  proxyPortLabel = Named<QLabel>(proxyPanel, "ProxyPortLabel");
  proxyUserLabel = Named<QLabel>(proxyPanel, "ProxyUserLabel");
  proxyPasswordLabel = Named<QLabel>(proxyPanel, "ProxyPswdLabel");
  proxyServerEdit = Named<QLineEdit>(proxyPanel, "ProxyServerEdit");
  proxyPortEdit = Named<QLineEdit>(proxyPanel, "ProxyPortEdit");
  proxyPortEdit->setMaximumWidth(80);
  proxyUserEdit = Named<QLineEdit>(proxyPanel, "ProxyUserEdit");
  proxyPasswordEdit = Named<QLineEdit>(proxyPanel, "ProxyPswdEdit");
  proxyPasswordEdit->setEchoMode(QLineEdit::Password);
  grid->setVerticalSpacing(6);
  grid->addWidget(proxyServerLabel, 0, 0);
  grid->addWidget(proxyServerEdit, 0, 1);
  grid->addWidget(proxyPortLabel, 1, 0);
  // The port field stays at most 80 pixels wide and sits at the left of its cell instead of
  // stretching.
  grid->addWidget(proxyPortEdit, 1, 1, Qt::AlignLeft);
  grid->addWidget(proxyUserLabel, 2, 0);
  grid->addWidget(proxyUserEdit, 2, 1);
  grid->addWidget(proxyPasswordLabel, 3, 0);
  grid->addWidget(proxyPasswordEdit, 3, 1);
  // The fields take the width the labels leave (the labels are longer in some languages).
  for (QLineEdit* edit : {proxyServerEdit, proxyUserEdit, proxyPasswordEdit}) edit->setMinimumWidth(140);
  // Column 1 takes all extra width, so the fields grow and the labels keep their natural width.
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  proxyErrorLabel = Named<QLabel>(proxyPanel, "ProxyErrorLabel");
  proxyErrorLabel->setProperty("error", true);
  proxyErrorLabel->setWordWrap(true);
  // The error line starts hidden and takes no room in the layout until it is shown.
  proxyErrorLabel->hide();
  layout->addWidget(proxyErrorLabel);
  layout->addStretch(1);
  saveProxyButton = Named<QPushButton>(proxyPanel, "AdvGlowButton11");
  saveProxyButton->setProperty("accent", true);
  cancelProxyButton = Named<QPushButton>(proxyPanel, "AdvGlowButton9");
  layout->addLayout(ButtonRow({saveProxyButton, cancelProxyButton}));
  // Events of these six controls pass first through this object's eventFilter.
  for (QWidget* widget : std::initializer_list<QWidget*>{directConnectionRadio, useProxyRadio, proxyServerEdit,
                                                         proxyPortEdit, proxyUserEdit, proxyPasswordEdit}) {
    widget->installEventFilter(this);
  }
  connect(directConnectionRadio, &QRadioButton::clicked, this, &TqmxSmartUpdate::ProxyChoiceClicked);
  connect(useProxyRadio, &QRadioButton::clicked, this, &TqmxSmartUpdate::ProxyChoiceClicked);
  connect(saveProxyButton, &QPushButton::clicked, this, &TqmxSmartUpdate::SaveProxyClicked);
  connect(cancelProxyButton, &QPushButton::clicked, this, &TqmxSmartUpdate::CancelProxyClicked);
  // Runs the choice handler once, as a click would, so the page starts in the state that handler
  // gives the default direct connection.
  ProxyChoiceClicked();
  return page;
}

}  // namespace plorvane
