/*
 * Routes every event through QApplication::notify inside a try block, so an exception thrown by
 * any handler ends as a critical message box over the active window instead of ending the program.
 */
#include "app/main/application.h"

#include <exception>

#include "app/language/engine_text.h"
#include "app/widgets/message_box.h"

namespace plorvane {

TPlorvaneApplication::TPlorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TPlorvaneApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowEscapedError(EngineText(error));
  } catch (...) {
    ShowEscapedError(tr("An unknown error occurred."));
  }
  // Reached only after an exception was caught; the event then counts as not handled.
  return false;
}

void TPlorvaneApplication::ShowEscapedError(const QString& message) {
  TMessageBox::Show(QApplication::activeWindow(), QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok);
}

}  // namespace plorvane
