// The help window.
#include "app/help_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/message_box.h"
#include "app/retranslation.h"
#include "common/paths.h"

namespace plorvane {

namespace {

// A function-local static QPointer that sets itself to null when the window is deleted, so
// OpenHelpWindow returns null after the window has closed.
QPointer<THelpWindow>& TheHelpWindow() {
  static QPointer<THelpWindow> window;
  return window;
}

QToolButton* MakeToolButton(QWidget* parent, const char* caption) {
  auto* button = new QToolButton(parent);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setProperty("panelButton", true);
  // Captions are translated in THelpWindow's context and bound, so they change with the interface
  // language.
  BindText(button, "text", "plorvane::THelpWindow", caption);
  return button;
}

}  // namespace

// A null parent with Qt::Window makes this a top-level window. WA_DeleteOnClose deletes it when it
// is closed, and that deletion also clears TheHelpWindow's pointer.
THelpWindow::THelpWindow(const QString& indexFile) : QWidget(nullptr, Qt::Window) {
  setObjectName("HelpWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  resize(820, 620);
  InstallRetranslation(this);
  BindText(this, "windowTitle", staticMetaObject.className(), QT_TR_NOOP("Plorvane Pro Help"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* bar = new QHBoxLayout();
  FContents = MakeToolButton(this, QT_TR_NOOP("Contents"));
  FBack = MakeToolButton(this, QT_TR_NOOP("Back"));
  FForward = MakeToolButton(this, QT_TR_NOOP("Forward"));
  FFind = new QLineEdit(this);
  FFind->setObjectName("FindText");
  FFind->setClearButtonEnabled(true);
  BindText(FFind, "placeholderText", staticMetaObject.className(), QT_TR_NOOP("Find in this page"));
  for (QWidget* control : std::initializer_list<QWidget*>{FContents, FBack, FForward}) bar->addWidget(control);
  bar->addStretch(1);
  bar->addWidget(FFind);
  layout->addLayout(bar);
  FBrowser = new QTextBrowser(this);
  FBrowser->setObjectName("HelpBrowser");
  FBrowser->setOpenExternalLinks(true);
  layout->addWidget(FBrowser, 1);

  // The first page is loaded before the history signals are connected, so both buttons are
  // disabled by hand rather than left to those signals.
  FBrowser->setSource(QUrl::fromLocalFile(indexFile));
  FBack->setEnabled(false);
  FForward->setEnabled(false);
  connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QWidget::setEnabled);
  connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QWidget::setEnabled);
  // home() goes back to the first source, the index page passed to the constructor.
  connect(FContents, &QToolButton::clicked, FBrowser, &QTextBrowser::home);
  connect(FBack, &QToolButton::clicked, FBrowser, &QTextBrowser::backward);
  connect(FForward, &QToolButton::clicked, FBrowser, &QTextBrowser::forward);
  connect(FFind, &QLineEdit::returnPressed, this, &THelpWindow::FindNext);
}

// QTextBrowser::find searches forward from the cursor. When that fails, the cursor moves to the
// start for one more search, so the search wraps around. The result is false for empty text or
// when there is no match anywhere in the page.
bool THelpWindow::FindNext() {
  const QString text = FFind->text();
  if (text.isEmpty()) return false;
  if (FBrowser->find(text)) return true;
  FBrowser->moveCursor(QTextCursor::Start);
  return FBrowser->find(text);
}

THelpWindow* OpenHelpWindow() { return TheHelpWindow(); }

// An open window is recognised only by being visible with exactly this title. showNormal comes
// before showMaximized so that a minimised window also comes back maximised.
void OpenHelpFile(const QString& title, const QString& file) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == title) {
      window->showNormal();
      window->showMaximized();
      window->raise();
      window->activateWindow();
      return;
    }
  }
  // The file is appended to DataFolder's text as it is, with no separator added here.
  const QString path = QString::fromStdString(DataFolder()) + file;
  // A missing file shows a warning naming the folder it was looked for in, and no window opens.
  if (!QFileInfo(path).isFile()) {
    TMessageBox::Warning(QApplication::activeWindow(),
                         THelpWindow::tr("The help could not be found. It belongs in the folder %1.")
                             .arg(QFileInfo(path).absolutePath()));
    return;
  }
  auto* window = new THelpWindow(path);
  // The new window replaces the remembered one. An older help window with another title stays
  // open, but OpenHelpWindow no longer returns it.
  TheHelpWindow() = window;
  window->show();
}

}  // namespace plorvane
