// The help window.
#include "app/help/help_window.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/language/language.h"
#include "app/language/retranslation.h"
#include "app/widgets/message_box.h"
#include "common/paths.h"

namespace plorvane {

namespace {

// Holds the last help window opened; the QPointer turns null when that window is deleted.
QPointer<THelpWindow>& TheHelpWindow() {
  static QPointer<THelpWindow> window;
  return window;
}

QToolButton* MakeToolButton(QWidget* parent, const char* caption) {
  auto* button = new QToolButton(parent);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setProperty("panelButton", true);
  BindText(button, "text", "plorvane::THelpWindow", caption);
  return button;
}

}  // namespace

THelpWindow::THelpWindow(const QString& indexFile) : QWidget(nullptr, Qt::Window) {
  setObjectName("HelpWindow");
  // Deleted on close, which also empties the pointer held by TheHelpWindow.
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
  FFindResult = new QLabel(this);
  FFindResult->setObjectName("FindResult");
  FFindResult->setStyleSheet(QStringLiteral("color: #b3261e;"));
  bar->addWidget(FFindResult);
  bar->addWidget(FFind);
  layout->addLayout(bar);
  FBrowser = new QTextBrowser(this);
  FBrowser->setObjectName("HelpBrowser");
  FBrowser->setOpenExternalLinks(true);
  // Pictures are fitted to the page's width: a scroll bar that came and went would change it.
  FBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(FBrowser, 1);

  // Relative links and pictures in the help pages resolve against this file's folder.
  FBrowser->setSource(QUrl::fromLocalFile(indexFile));
  // Both start disabled because a fresh browser has no history; the two connections below enable
  // them as history grows.
  FBack->setEnabled(false);
  FForward->setEnabled(false);
  connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QWidget::setEnabled);
  connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QWidget::setEnabled);
  connect(FContents, &QToolButton::clicked, FBrowser, &QTextBrowser::home);
  connect(FBack, &QToolButton::clicked, FBrowser, &QTextBrowser::backward);
  connect(FForward, &QToolButton::clicked, FBrowser, &QTextBrowser::forward);
  connect(FFind, &QLineEdit::returnPressed, this, &THelpWindow::FindNext);
  // Editing the search text clears an old "Not found".
  connect(FFind, &QLineEdit::textChanged, FFindResult, &QLabel::clear);
  // Pictures wider than the page are drawn to its width, on every page and after every resize.
  connect(FBrowser, &QTextBrowser::sourceChanged, this, &THelpWindow::FitPictures);
  // Resizes of the viewport reach eventFilter, which fits the pictures again.
  FBrowser->viewport()->installEventFilter(this);
  // The first page needs fitting here: setSource ran before sourceChanged was connected.
  FitPictures();
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FBrowser->viewport() && event->type() == QEvent::Resize) FitPictures();
  return QWidget::eventFilter(watched, event);
}

void THelpWindow::FitPictures() {
  QTextDocument& document = *FBrowser->document();
  // Room left for pictures: the viewport less the document margin on both sides and 4 pixels, e.g.
  // 800 - 2*4 - 4 = 788.
  FitPicturesToWidth(document, FBrowser->viewport()->width() - 2 * static_cast<int>(document.documentMargin()) - 4);
}

void FitPicturesToWidth(QTextDocument& document, int width) {
  struct TPicture {
    int Position;
    int Length;
    QTextImageFormat Format;
    int Indent;  // the margins of its paragraph
  };
  // The page's own margins (the body's) and a little room for a picture's border.
  const QTextFrameFormat page = document.rootFrame()->frameFormat();
  // The body's margins, padding and border plus 4, e.g. margins 8 and 8 with no padding or border:
  // 16 + 0 + 4 = 20.
  const int pageMargins =
      static_cast<int>(page.leftMargin() + page.rightMargin() + 2 * (page.padding() + page.border())) + 4;
  // Pictures are collected first and resized afterwards, because setting a format alters the
  // fragments the loops are walking.
  std::vector<TPicture> pictures;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().isImageFormat())
        pictures.push_back({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat(),
                            static_cast<int>(block.blockFormat().leftMargin() + block.blockFormat().rightMargin() +
                                             block.blockFormat().textIndent())});
    }
  }
  for (TPicture& picture : pictures) {
    // The picture's source name looked up among the resources the document has already loaded.
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(picture.Format.name()));
    QSize natural;
    if (resource.canConvert<QImage>()) natural = resource.value<QImage>().size();
    if (natural.isEmpty() && resource.canConvert<QPixmap>()) natural = resource.value<QPixmap>().size();
    // A picture not drawn yet is held as the bytes of its file.
    if (natural.isEmpty() && resource.typeId() == QMetaType::QByteArray)
      natural = QImage::fromData(resource.toByteArray()).size();
    if (natural.isEmpty()) continue;
    // Never wider than the picture itself and never below 1: with width 788, page margins 20 and
    // no indent, a 1200-wide picture gets min(1200, 768) = 768, while a 300-wide one stays 300.
    const int shown = std::max(1, std::min(natural.width(), width - pageMargins - picture.Indent));
    // Pictures already at that width are skipped, so repeated resize events leave the document
    // untouched.
    if (picture.Format.width() == shown) continue;
    picture.Format.setWidth(shown);
    // Height follows the same ratio: a 1200×900 picture shown 768 wide gets 768*900/1200 = 576.
    picture.Format.setHeight(static_cast<double>(natural.height()) * shown / natural.width());
    QTextCursor cursor(&document);
    cursor.setPosition(picture.Position);
    cursor.setPosition(picture.Position + picture.Length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(picture.Format);
  }
}

bool THelpWindow::FindNext() {
  const QString text = FFind->text();
  FFindResult->clear();
  if (text.isEmpty()) return false;
  // Searches forward from the cursor; on failure it starts once more from the top, so the search
  // wraps around.
  if (FBrowser->find(text)) return true;
  FBrowser->moveCursor(QTextCursor::Start);
  if (FBrowser->find(text)) return true;
  FFindResult->setText(tr("Not found"));
  return false;
}

THelpWindow* OpenHelpWindow() { return TheHelpWindow(); }

QString LocalizedHelpFile(const QString& path) {
  const int language = TLanguageManager::Instance().Current();
  const auto locale = LocaleOfLanguageID(language);
  // The built-in language, or a language with no known locale, uses the file as given.
  if (language == kBuiltInLanguageID || !locale) return path;
  const QFileInfo file(path);
  // Looks in a subfolder named by the locale's language code beside the file, e.g.
  // docs/help/de/index.html for de_DE.
  const QString translated = file.dir().filePath(locale->name().section('_', 0, 0) + "/" + file.fileName());
  // Falls back to the untranslated file when that page does not exist.
  return QFileInfo(translated).isFile() ? translated : path;
}

void OpenHelpFile(const QString& title, const QString& file) {
  // An open help window is found by its title; showNormal brings it back from minimized before it
  // is maximized and raised.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == title) {
      window->showNormal();
      window->showMaximized();
      window->raise();
      window->activateWindow();
      return;
    }
  }
  // `file` is appended directly, so DataFolder must end with a separator.
  const QString path = LocalizedHelpFile(QString::fromStdString(DataFolder()) + file);
  if (!QFileInfo(path).isFile()) {
    // Names the folder of the untranslated file, since LocalizedHelpFile returns that path
    // whenever no translation exists.
    TMessageBox::Warning(QApplication::activeWindow(),
                         THelpWindow::tr("The help could not be found. It belongs in the folder %1.")
                             .arg(QFileInfo(path).absolutePath()));
    return;
  }
  auto* window = new THelpWindow(path);
  // Recorded so that OpenHelpWindow, and through it CloseSecondaryWindows, can reach the window
  // later.
  TheHelpWindow() = window;
  window->show();
}

}  // namespace plorvane
