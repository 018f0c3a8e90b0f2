#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextDocument;
class QTextBrowser;
class QToolButton;

namespace plorvane {

// The help window: the HTML help pages in a text browser with contents, back, forward and find.
class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(const QString& indexFile);
  QTextBrowser* Browser() const { return FBrowser; }
  // Finds the next occurrence of the find box's text, from the top again after the last one;
  // when there is none, the find box says so.
  bool FindNext();
  QLabel* FindResult() const { return FFindResult; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitPictures();

  QTextBrowser* FBrowser;
  QToolButton* FContents;
  QToolButton* FBack;
  QToolButton* FForward;
  QLineEdit* FFind;
  QLabel* FFindResult;
};

// Makes every picture of `document` at most `width` pixels wide (keeping its proportions); a
// narrower picture keeps its own size.
void FitPicturesToWidth(QTextDocument& document, int width);

// The help page `path` in the interface language: for German "docs/help/de/index.html" in place of
// "docs/help/index.html", when that page exists; otherwise `path` itself.
QString LocalizedHelpFile(const QString& path);

// Shows the help in the interface language: a top-level window with exactly `title` is restored, maximised and brought
// to the top; otherwise the help window opens on the program folder's `file`. A missing file is reported in a message
// box.
void OpenHelpFile(const QString& title, const QString& file);

// The help window, if one is open.
THelpWindow* OpenHelpWindow();

}  // namespace plorvane
