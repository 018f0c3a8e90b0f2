#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;

namespace plorvane {

class TClickImage;
class TqmxFormDrag;

// The rights line of the about window, built once at program start in the built-in language.
const QString& RightsLine();

// The about window: a small borderless, skinned window with the program's title, version and
// rights line, the maker's web and mail addresses and buttons for the web site, help and a
// recommendation mail. Created once and then only hidden and shown.
class TqmxAboutForm : public QWidget {
  Q_OBJECT

 public:
  explicit TqmxAboutForm(QWidget* mainWindow);
  ~TqmxAboutForm() override;

  // Sets the title and version from the application and fades the window in.
  void Open(unsigned fadeDuration);
  // Fades a visible window out over 250 ms and hides it.
  void CloseWindow();
  // The recommendation mail of "Tell a Friend".
  QString TellAFriendMail() const;
  // "Create Mail in Default Mail Client": support mail with the title as its subject.
  QString SupportMailWithTitle() const;

  // The version and the title beside the logo.
  QLabel* versionLabel;
  QLabel* titleLabel;
  // The rights line, then the web and mail addresses, each with its caption.
  QLabel* rightsLabel;
  QLabel* homepageCaption;
  TClickImage* homepageLink;
  QLabel* mailCaption;
  TClickImage* mailLink;
  // The logo opens the web site, as the address does.
  TClickImage* logoImage;
  // The buttons along the foot, and the context menus of the two addresses.
  QPushButton* homepageButton;
  QPushButton* helpButton;
  QPushButton* closeButton;
  QPushButton* tellAFriendButton;
  QMenu* homepageMenu;
  QMenu* mailMenu;
  TqmxFormDrag* FormDrag = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenWebSite();
  void PlaceTitle();

  QPixmap FBackground;
  QString FWebAddress;
  QString FMailAddress;
};

}  // namespace plorvane
