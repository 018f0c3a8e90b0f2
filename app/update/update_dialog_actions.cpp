// What the update panel's buttons, links and keys do, and the proxy entries they save.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/update/update_dialog.h"
#include "app/update/update_panel_logic.h"
#include "update/update_agent.h"

namespace plorvane {

void TqmxSmartUpdate::UpdateNowClicked() {
  // As a manual run, a found update downloads without asking OnConfirm, and a failed check shows
  // the failure page.
  FAutoMode = false;
  updateNowButton->setEnabled(false);
  BeginCheck();
}

void TqmxSmartUpdate::CancelDownloadClicked() {
  {
    // Under FStartLock, so this waits while BeginDownload is starting a download; HandleProgress
    // then reads the agent's flag and aborts the fetch.
    std::lock_guard lock(FStartLock);
    FLifeUpdate->SetCancelRequested(true);
    FBusy = false;
  }
  cancelDownloadButton->setEnabled(false);
}

void TqmxSmartUpdate::RestartClicked() {
  // One restart request per setup; SetupUpdatePanel clears FRestartClicked.
  if (FRestartClicked) return;
  FRestartClicked = true;
  restartButton->setEnabled(false);
  FLifeUpdate->RequestRestart();
}

void TqmxSmartUpdate::DiscardUpdateClicked() {
  FLifeUpdate->DiscardDownload();
  ShowPage(tsStartUpdate);
}

void TqmxSmartUpdate::BackClicked() { ShowPage(tsStartUpdate); }

void TqmxSmartUpdate::ShowDetailsClicked() { ShowPage(tsDebug); }

void TqmxSmartUpdate::ProxySettingsClicked() {
  proxyErrorLabel->hide();
  ShowPage(tsProxy);
}

void TqmxSmartUpdate::SaveProxyClicked() {
  if (SaveProxySettings()) ShowPage(tsStartUpdate);
}

void TqmxSmartUpdate::CancelProxyClicked() { ShowPage(tsStartUpdate); }

void TqmxSmartUpdate::ProxyChoiceClicked() {
  const bool proxy = useProxyRadio->isChecked();
  // The proxy fields are enabled only when the proxy is chosen, and the checked choice is shown
  // bold.
  for (QWidget* widget :
       std::initializer_list<QWidget*>{proxyServerLabel, proxyPortLabel, proxyUserLabel, proxyPasswordLabel,
                                       proxyServerEdit, proxyPortEdit, proxyUserEdit, proxyPasswordEdit}) {
    widget->setEnabled(proxy);
  }
  for (QRadioButton* button : {directConnectionRadio, useProxyRadio}) {
    QFont font = button->font();
    font.setBold(button->isChecked());
    button->setFont(font);
  }
}

void TqmxSmartUpdate::LogLineClicked() {
  // No current item leaves the line edit as it was.
  if (QListWidgetItem* item = logList->currentItem()) {
    logLineEdit->setText(item->text());
    logLineEdit->setCursorPosition(0);
  }
}

bool TqmxSmartUpdate::eventFilter(QObject* watched, QEvent* event) {
  // On any object this filter watches, Return, Enter and Escape act as Save and Cancel of the
  // proxy page when released, and the key event is consumed.
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      SaveProxyClicked();
      return true;
    }
    if (key == Qt::Key_Escape) {
      CancelProxyClicked();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool TqmxSmartUpdate::SaveProxySettings() {
  // Starts from the agent's current data, so a direct connection only changes UseProxy and keeps
  // the stored server, port and user.
  update::TProxyData proxy = FLifeUpdate->ProxyData();
  proxy.UseProxy = useProxyRadio->isChecked();
  if (proxy.UseProxy) {
    const int64_t port = ReadProxyPort(proxyPortEdit->text());
    // A problem with the entries is shown and nothing is saved; the server is trimmed, while the
    // user and password are kept as typed.
    if (const auto problem = ProxyEntryProblem(proxyServerEdit->text(), port)) {
      proxyErrorLabel->setText(*problem);
      proxyErrorLabel->show();
      return false;
    }
    proxy.ProxyServer = proxyServerEdit->text().trimmed().toStdString();
    proxy.ProxyUser = proxyUserEdit->text().toStdString();
    proxy.ProxyPassword = proxyPasswordEdit->text().toStdString();
    proxy.ProxyPort = static_cast<int32_t>(port);
  }
  proxyErrorLabel->hide();
  FLifeUpdate->SetProxy(proxy);
  return true;
}

}  // namespace plorvane
