#pragma once

#include <QApplication>

namespace plorvane {

// The program's application object. An exception that escapes any event handler of any window
// is shown in the program's message box with its message; the event counts as not handled and
// the window stays usable.
class TPlorvaneApplication : public QApplication {
  Q_OBJECT

 public:
  TPlorvaneApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the default error box for an exception that escaped a handler.
  static void ShowEscapedError(const QString& message);
};

}  // namespace plorvane
