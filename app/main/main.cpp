// The program entry of the desktop program.
#include <QApplication>
#include <QFont>
#include <QTimer>

#include "app/about/about_window.h"
#include "app/main/application.h"
#include "app/main/command_line.h"
#include "app/main/command_line_files.h"
#include "app/main/installation_check.h"
#include "app/main/main_window.h"
#include "app/main/screenshot_tour.h"
#include "app/update/update_hooks.h"
#include "app/wizard/icon_wizard.h"
#include "common/paths.h"
#include "update/update_agent.h"

namespace {

// "--screenshots DIR" or PLORVANE_SCREENSHOTS=DIR: save every page as a picture and quit.
QString ScreenshotFolder(const QStringList& arguments) {
  const qsizetype at = arguments.indexOf("--screenshots");
  if (at >= 0 && at + 1 < arguments.size()) return arguments[at + 1];
  return qEnvironmentVariable("PLORVANE_SCREENSHOTS");
}

}  // namespace

int main(int argc, char* argv[]) {
  // "--help" and "--version" are answered without a window (and without a display).
  if (const std::optional<int> status = plorvane::AnswerInformationSwitch(argc, argv)) return *status;
  plorvane::TPlorvaneApplication app(argc, argv);
  app.setProperty("HelpFile", QString::fromStdString(plorvane::DataFolder()) + "docs/help/index.html");
  // Built once, in the built-in language, before any window exists.
  plorvane::RightsLine();
  QFont font({"Tahoma", "DejaVu Sans"});
  font.setPixelSize(11);
  QApplication::setFont(font);

  // A downloaded update is installed before any window exists; it may start the program again.
  // An installed program is updated by the system's packages only.
  const bool updatesItself = !plorvane::RunsInstalled();
  plorvane::ConfigureUpdateHost();
  if (updatesItself) plorvane::update::UpdateStartHook();

  plorvane::TPlorvaneMainForm form;
  plorvane::SetUpdateMainWindow(&form);
  QApplication::setApplicationName("Plorvane Pro");

  if (QApplication::arguments().contains(QStringLiteral("--check-installation"))) return plorvane::CheckInstallation();
  const QString screenshots = ScreenshotFolder(QApplication::arguments());
  if (!screenshots.isEmpty()) {
    form.show();
    QApplication::processEvents();
    return plorvane::SaveScreenshots(form, screenshots) ? 0 : 1;
  }
  plorvane::ShowFirstWindow(form, QApplication::arguments());
  // Files named on the command line (as the file manager opens them) once the settings are restored.
  QTimer::singleShot(0, &form, [&form] { plorvane::OpenCommandLineFiles(form, QApplication::arguments()); });
  const int status = QApplication::exec();
  // The main window has closed: install an update when the user asked for a restart.
  if (updatesItself) plorvane::update::UpdateExitHook();
  return status;
}
