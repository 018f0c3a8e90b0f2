// The "Contact Us" page in a window of its own.
#include "app/help/contact_window.h"

#include <QFile>

#include "app/language/retranslation.h"
#include "app/pages/contact_page.h"

namespace plorvane {

TContactWindow::TContactWindow(QWidget* owner) : QWidget(owner, Qt::Dialog) {
  setObjectName("ContactWindow");
  setAttribute(Qt::WA_StyledBackground, true);
  InstallRetranslation(this);
  BindText(this, "windowTitle", "plorvane::TContactPage", QT_TRANSLATE_NOOP("plorvane::TContactPage", "Contact Us"));
  QFile style(":/skin/style.qss");
  // The program's style sheet plus a white background for this window alone; when the resource
  // cannot be opened the window keeps the default style.
  if (style.open(QIODevice::ReadOnly))
    setStyleSheet(QString::fromUtf8(style.readAll()) + QStringLiteral("#ContactWindow { background: white; }"));
  Page = new TContactPage(this);
  resize(480, 300);
}

void TContactWindow::ShowOver(QWidget* owner) {
  // Centres only while hidden, so a window the user has moved stays where it is when asked for
  // again.
  if (!isVisible()) move(owner->geometry().center() - rect().center());
  show();
  raise();
  activateWindow();
}

}  // namespace plorvane
