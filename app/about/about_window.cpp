// The about window.
#include "app/about/about_window.h"

#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include "app/help/help_window.h"
#include "app/help/web_addresses.h"
#include "app/language/retranslation.h"
#include "app/main/version_info.h"
#include "app/widgets/option_widgets.h"
#include "app/widgets/shell_open.h"
#include "tools/fade.h"
#include "tools/form_drag.h"

namespace plorvane {

namespace {

// The fixed window size; kWidth is also the right edge that PlaceTitle keeps the title inside.
constexpr int kWidth = 500;
constexpr int kHeight = 273;
// The left edge shared by the title and version labels; PlaceTitle moves the title back to it
// before checking for overflow.
constexpr int kTitleLeft = 78;
// The span RightsLine prints as "first–last".
constexpr int kFirstYear = 2024;
constexpr int kLastYear = 2026;

// No layout is used, so each label's geometry is an absolute position inside the fixed-size
// window.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

// An address beside its caption, shown as a link.
TClickImage* MakeLink(QWidget* parent, const char* name, int top) {
  // Every link shares x 165 and width 300 and only its top varies, so it sits on the same row as
  // its caption at x 30. The "link" dynamic property is there for the style sheet to select on.
  auto* link = new TClickImage(parent);
  link->setObjectName(name);
  link->setGeometry(165, top, 300, 20);
  link->setProperty("link", true);
  return link;
}

// The caption is bound under the form's class name, the same context the constructor takes from
// staticMetaObject, so all of the form's strings translate together.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setProperty("panelButton", true);
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(geometry);
  BindText(button, "text", "plorvane::TqmxAboutForm", caption);
  return button;
}

}  // namespace

// A function-local static: the string is built on the first call and the same reference is
// returned afterwards, so it is not rebuilt when the language changes.
const QString& RightsLine() {
  static const QString line = QStringLiteral("Copyright \u00A9 %1\u2013%2 %3")
                                  .arg(kFirstYear)
                                  .arg(kLastYear)
                                  .arg(QStringLiteral("Brackwater Labs"));
  return line;
}

// Qt::Window makes this a top-level window even though it has a parent, and FramelessWindowHint
// removes the system frame, which is why moving the window is left to TqmxFormDrag.
TqmxAboutForm::TqmxAboutForm(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("qmxAboutForm");
  setFixedSize(kWidth, kHeight);
  // The style sheet does not paint this widget's background; paintEvent draws the skin instead.
  setAttribute(Qt::WA_StyledBackground, false);
  InstallRetranslation(this);
  FBackground = QPixmap(":/skin/about_background.png");
  // MaskOutColor makes every black pixel of the mask image fall outside the window's shape. If the
  // resource is missing, the image is null and the window stays rectangular.
  const QImage shape = QImage(":/skin/about_mask.png").convertToFormat(QImage::Format_RGB32);
  if (!shape.isNull()) setMask(QBitmap::fromImage(shape.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)));
  // Copying the main window's palette matters to paintEvent, which fills with palette().window()
  // when the background image is missing.
  if (mainWindow != nullptr) setPalette(mainWindow->palette());

  logoImage = new TClickImage(this);
  logoImage->setObjectName("Image2");
  logoImage->setPixmap(QPixmap(":/skin/about_logo.png"));
  logoImage->setGeometry(18, 11, 48, 48);
  // Right alignment only matters until PlaceTitle shrinks the label to its text width.
  titleLabel = MakeLabel(this, "Label2", QRect(kTitleLeft, 10, 300, 30));
  titleLabel->setProperty("aboutTitle", true);
  titleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  versionLabel = MakeLabel(this, "Label1", QRect(kTitleLeft, 40, 300, 18));
  versionLabel->setProperty("aboutVersion", true);

  rightsLabel = MakeLabel(this, "Label3", QRect(30, 96, 440, 20));
  homepageCaption = MakeLabel(this, "Label4", QRect(30, 130, 130, 20));
  BindText(homepageCaption, "text", staticMetaObject.className(), QT_TR_NOOP("Homepage:"));
  homepageLink = MakeLink(this, "Label5", 130);
  mailCaption = MakeLabel(this, "Label6", QRect(30, 158, 130, 20));
  BindText(mailCaption, "text", staticMetaObject.className(), QT_TR_NOOP("Contact Email:"));
  mailLink = MakeLink(this, "Label7", 158);
  for (QLabel* label : {rightsLabel, homepageCaption, mailCaption}) label->setProperty("aboutText", true);

  homepageButton = MakeButton(this, "AdvGlowButton_WWW", QT_TR_NOOP("Visit Homepage"), QRect(14, 230, 128, 28));
  tellAFriendButton =
      MakeButton(this, "AdvGlowButton_TellAFriend", QT_TR_NOOP("Tell a Friend"), QRect(148, 230, 128, 28));
  helpButton = MakeButton(this, "AdvGlowButton_Help", QT_TR_NOOP("Help"), QRect(300, 230, 88, 28));
  // Replaces the pointing hand that MakeButton set.
  helpButton->setCursor(Qt::WhatsThisCursor);
  closeButton = MakeButton(this, "AdvGlowButton1", QT_TR_NOOP("Close"), QRect(396, 230, 88, 28));

  homepageMenu = new QMenu(this);
  homepageMenu->setObjectName("PopupMenu_www");
  // A menu's default action is shown emphasised; it opens the site through the same slot as the
  // link, logo and button.
  QAction* openSite = homepageMenu->addAction(QString(), this, &TqmxAboutForm::OpenWebSite);
  BindText(openSite, "text", staticMetaObject.className(), QT_TR_NOOP("Open in Browser"));
  homepageMenu->setDefaultAction(openSite);
  QAction* copySite =
      homepageMenu->addAction(QString(), this, [this] { QApplication::clipboard()->setText(FWebAddress); });
  BindText(copySite, "text", staticMetaObject.className(), QT_TR_NOOP("Copy"));

  mailMenu = new QMenu(this);
  mailMenu->setObjectName("PopupMenu_mail");
  QAction* contactForm =
      mailMenu->addAction(QString(), this, [] { OpenWithShell(WebAddress(TWebAddress::ContactForm)); });
  BindText(contactForm, "text", staticMetaObject.className(), QT_TR_NOOP("Open Contact Form in Browser"));
  mailMenu->setDefaultAction(contactForm);
  // The subject comes from the title label, which has text only once Open has run.
  QAction* createMail = mailMenu->addAction(QString(), this, [this] { OpenWithShell(SupportMailWithTitle()); });
  BindText(createMail, "text", staticMetaObject.className(), QT_TR_NOOP("Create Mail in Default Mail Client"));
  QAction* copyMail =
      mailMenu->addAction(QString(), this, [this] { QApplication::clipboard()->setText(FMailAddress); });
  BindText(copyMail, "text", staticMetaObject.className(), QT_TR_NOOP("Copy"));

  // Creation: the drag strip, the addresses.
  FormDrag = new TqmxFormDrag(this);
  FormDrag->SetMask(QImage(":/skin/about_drag_mask.png").convertToFormat(QImage::Format_RGB32));
  FormDrag->DragEnabled = true;
  // Centres the window on the main window: with the main window's centre at (800, 450) and this
  // rect's centre at (249, 136), the top-left goes to (551, 314).
  if (mainWindow != nullptr) move(mainWindow->geometry().center() - rect().center());
  FWebAddress = WebAddress(TWebAddress::MakerSite);
  FMailAddress = WebAddress(TWebAddress::SupportMail);
  homepageLink->setText(
      QString(FWebAddress)
          .remove(QRegularExpression(QStringLiteral("https?://"), QRegularExpression::CaseInsensitiveOption)));
  mailLink->setText(FMailAddress);
  // The event filter routes the links' context-menu events to eventFilter, which pops up their
  // menus.
  for (QLabel* label : {static_cast<QLabel*>(homepageLink), static_cast<QLabel*>(mailLink)}) {
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }

  connect(homepageLink, &TClickImage::Released, this, &TqmxAboutForm::OpenWebSite);
  connect(logoImage, &TClickImage::Released, this, &TqmxAboutForm::OpenWebSite);
  // A click on the mail address goes straight to OpenSupportMail; the mail menu offers the
  // alternatives.
  connect(mailLink, &TClickImage::Released, this, [] { OpenSupportMail(); });
  connect(homepageButton, &QPushButton::clicked, this, &TqmxAboutForm::OpenWebSite);
  connect(helpButton, &QPushButton::clicked, this,
          [] { OpenHelpFile(THelpWindow::tr("Plorvane Pro Help"), QStringLiteral("docs/help/index.html")); });
  connect(closeButton, &QPushButton::clicked, this, &TqmxAboutForm::CloseWindow);
  connect(tellAFriendButton, &QPushButton::clicked, this, [this] { OpenWithShell(TellAFriendMail()); });
}

TqmxAboutForm::~TqmxAboutForm() = default;

// The title is read from the application on each call, and PlaceTitle must run after the text is
// set because it sizes the label to that text. The version line is bound through BindTr so it is
// rebuilt in a new language; "Version: %s" with "1.2.3" becomes "Version: 1.2.3".
void TqmxAboutForm::Open(unsigned fadeDuration) {
  const QString title = QApplication::applicationName();
  setWindowTitle(title);
  titleLabel->setText(title);
  PlaceTitle();
  const QString version = QString::fromStdString(ProgramVersionText());
  BindTr(versionLabel, "version", [this, version] { versionLabel->setText(tr("Version: %s").replace("%s", version)); });
  FadeInForm(this, fadeDuration);
}

// The fade runs only for a visible window; hide() always runs, so a call on a hidden window just
// hides it again.
void TqmxAboutForm::CloseWindow() {
  if (isVisible()) FadeOutForm(this, 250);
  hide();
}

// The mail has no recipient; the subject and body name the application, and the body also carries
// the product page address.
QString TqmxAboutForm::TellAFriendMail() const {
  return MailAddressWithSubject(QString(), tr("Have a look at %1").arg(QApplication::applicationName()),
                                tr("Hello,\n\nI make my Windows icons with %1. You can find it here: %2")
                                    .arg(QApplication::applicationName(), WebAddress(TWebAddress::ProductPage)));
}

QString TqmxAboutForm::SupportMailWithTitle() const { return MailAddressWithSubject(FMailAddress, titleLabel->text()); }

void TqmxAboutForm::OpenWebSite() { OpenWithShell(FWebAddress); }

// For example, a text 460 pixels wide first spans x 78 to 537, which reaches past 500, so the
// label moves to x 35 and ends at 494.
void TqmxAboutForm::PlaceTitle() {
  // The title label fits its text; one that reaches past the right edge ends 5 pixels inside it.
  titleLabel->resize(titleLabel->sizeHint().width(), titleLabel->height());
  titleLabel->move(kTitleLeft, titleLabel->y());
  if (titleLabel->geometry().right() >= kWidth) titleLabel->move(kWidth - 5 - titleLabel->width(), titleLabel->y());
}

// Falls back to the palette's window colour when the skin image could not be loaded.
void TqmxAboutForm::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (FBackground.isNull())
    painter.fillRect(rect(), palette().window());
  else
    painter.drawPixmap(0, 0, FBackground);
}

// The title and rights line are refreshed on every show, before the base class handles the event.
void TqmxAboutForm::showEvent(QShowEvent* event) {
  PlaceTitle();
  rightsLabel->setText(RightsLine());
  QWidget::showEvent(event);
}

void TqmxAboutForm::keyReleaseEvent(QKeyEvent* event) {
  // Escape closes on release, through the same fade-and-hide as the Close button; other keys go to
  // the base class.
  if (event->key() == Qt::Key_Escape) {
    CloseWindow();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

bool TqmxAboutForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    // Only the two links have this filter installed; for anything else the menu is null and the
    // event passes through.
    QMenu* menu = watched == homepageLink ? homepageMenu : watched == mailLink ? mailMenu : nullptr;
    if (menu != nullptr) {
      // The menu opens at the event's global position, and returning true consumes the event.
      menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plorvane
