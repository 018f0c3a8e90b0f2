#include "app/update/update_hooks.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include "app/settings/settings_store.h"
#include "app/widgets/message_box.h"
#include "update/update_agent.h"

namespace plorvane {

namespace {

QPointer<QWidget>& MainWindow() {
  static QPointer<QWidget> window;
  return window;
}

// Runs `work` on the main thread and waits for it; on the main thread itself it runs at once.
void RunOnMainThread(const std::function<void()>& work) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() == app->thread()) {
    work();
    return;
  }
  QMetaObject::invokeMethod(app, work, Qt::BlockingQueuedConnection);
}

}  // namespace

void ConfigureUpdateHost() {
  update::TUpdateHost& host = update::UpdateHost();
  host.Synchronize = RunOnMainThread;
  host.ProcessMessages = [] { QCoreApplication::processEvents(); };
  host.Terminating = [] { return QCoreApplication::closingDown(); };
  host.CloseMainWindow = [] {
    if (QWidget* window = MainWindow()) window->close();
  };
  host.StartProgram = [](const std::string& program, const std::string& folder) {
    return QProcess::startDetached(QString::fromStdString(program), {}, QString::fromStdString(folder));
  };
  host.ShowMessage = [](const update::TUpdateMessage& message) {
    // The texts are translated in the context "plorvane::UpdateHooks"; the values (a release,
    // a file, the system's reason) are shown as they are.
    QString text = QCoreApplication::translate("plorvane::UpdateHooks", message.Text);
    for (const std::string& argument : message.Arguments) text = text.arg(QString::fromStdString(argument));
    TMessageBox::Warning(MainWindow(), text);
  };
  host.PublicKey = TSettingsStore::ProgramSetting("Update/PublicKey").toString().trimmed().toStdString();
  host.AllowPlainHttp = TSettingsStore::ProgramSetting("Update/AllowPlainHttp").toBool();
  host.CACertificatesFile = TSettingsStore::ProgramSetting("Update/CACertificates").toString().trimmed().toStdString();
}

void SetUpdateMainWindow(QWidget* window) { MainWindow() = window; }

}  // namespace plorvane
