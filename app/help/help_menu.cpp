// The "About && Help" menu of the main window and the windows it opens.
#include <QAction>
#include <QMenu>

#include "app/about/about_window.h"
#include "app/help/contact_window.h"
#include "app/help/help_window.h"
#include "app/help/web_addresses.h"
#include "app/main/main_window.h"
#include "app/widgets/shell_open.h"
#include "app/wizard/icon_wizard.h"

namespace plorvane {

void TPlorvaneMainForm::CreateHelpMenu() {
  helpMenu = new QMenu(this);
  helpMenu->setObjectName("JvPopupMenu1");
  // Each action starts with an empty caption and hands `caption`, marked but left untranslated by
  // QT_TR_NOOP, to TrText.
  auto add = [this](const char* caption) {
    QAction* action = helpMenu->addAction(QString());
    TrText(action, caption);
    return action;
  };
  quickStartAction = add(QT_TR_NOOP("Quick Start Guide"));
  helpMenu->addSeparator();
  supportAction = add(QT_TR_NOOP("Support"));
  contactUsAction = add(QT_TR_NOOP("Contact Us"));
  webSiteAction = add(QT_TR_NOOP("Brackwater Web Site"));
  helpMenu->addSeparator();
  aboutAction = add(QT_TR_NOOP("About"));

  connect(quickStartAction, &QAction::triggered, this,
          [] { OpenHelpFile(THelpWindow::tr("Plorvane Pro Help"), QStringLiteral("docs/help/index.html")); });
  connect(supportAction, &QAction::triggered, this, [] { OpenSupportMail(); });
  connect(contactUsAction, &QAction::triggered, this, &TPlorvaneMainForm::ShowContactPage);
  connect(webSiteAction, &QAction::triggered, this, [] { OpenWithShell(WebAddress(TWebAddress::MakerSite)); });
  connect(aboutAction, &QAction::triggered, this, &TPlorvaneMainForm::ShowAboutWindow);
}

void TPlorvaneMainForm::ShowContactPage() {
  // Behind the wizard this window is hidden: the page comes in a window of its own over the wizard.
  if (FIconWizard != nullptr && FIconWizard->isVisible()) {
    // Made once with the wizard as its Qt parent and reused on later calls.
    if (ContactWindow == nullptr) ContactWindow = new TContactWindow(FIconWizard);
    ContactWindow->ShowOver(FIconWizard);
    return;
  }
  ShowPage(contactSheet);
  // Passing null leaves no side button highlighted while the Contact page is shown.
  HighlightSideButton(nullptr);
}

void TPlorvaneMainForm::ShowAboutWindow() {
  // Created on first use and kept for later ones.
  if (AboutForm == nullptr) AboutForm = new TqmxAboutForm(this);
  AboutForm->Open(500);
}

void TPlorvaneMainForm::CloseSecondaryWindows() {
  if (AboutForm != nullptr) AboutForm->CloseWindow();
  if (ContactWindow != nullptr) ContactWindow->close();
  // OpenHelpWindow answers null once the help window has closed, because the window deletes itself
  // on close and is held by a QPointer.
  if (THelpWindow* help = OpenHelpWindow()) help->close();
}

}  // namespace plorvane
