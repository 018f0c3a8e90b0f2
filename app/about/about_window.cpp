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

constexpr int kWidth = 500;
constexpr int kHeight = 273;
constexpr int kTitleLeft = 78;
constexpr int kFirstYear = 2024;
constexpr int kLastYear = 2026;

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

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

const QString& RightsLine() {
  static const QString line = QStringLiteral("Copyright \u00A9 %1\u2013%2 %3")
                                  .arg(kFirstYear)
                                  .arg(kLastYear)
                                  .arg(QStringLiteral("Brackwater Labs"));
  return line;
}

TqmxAboutForm::TqmxAboutForm(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("qmxAboutForm");
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_StyledBackground, false);
  InstallRetranslation(this);
  FBackground = QPixmap(":/skin/about_background.png");
  const QImage shape = QImage(":/skin/about_mask.png").convertToFormat(QImage::Format_RGB32);
  if (!shape.isNull()) setMask(QBitmap::fromImage(shape.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)));
  if (mainWindow != nullptr) setPalette(mainWindow->palette());

  Image2 = new TClickImage(this);
  Image2->setObjectName("Image2");
  Image2->setPixmap(QPixmap(":/skin/about_logo.png"));
  Image2->setGeometry(18, 11, 48, 48);
  Label2 = MakeLabel(this, "Label2", QRect(kTitleLeft, 10, 300, 30));
  Label2->setProperty("aboutTitle", true);
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1 = MakeLabel(this, "Label1", QRect(kTitleLeft, 40, 300, 18));
  Label1->setProperty("aboutVersion", true);

  Label3 = MakeLabel(this, "Label3", QRect(30, 96, 440, 20));
  Label4 = MakeLabel(this, "Label4", QRect(30, 130, 130, 20));
  BindText(Label4, "text", staticMetaObject.className(), QT_TR_NOOP("Homepage:"));
  Label5 = new TClickImage(this);
  Label5->setObjectName("Label5");
  Label5->setGeometry(165, 130, 300, 20);
  Label5->setProperty("link", true);
  Label6 = MakeLabel(this, "Label6", QRect(30, 158, 130, 20));
  BindText(Label6, "text", staticMetaObject.className(), QT_TR_NOOP("Contact Email:"));
  Label7 = new TClickImage(this);
  Label7->setObjectName("Label7");
  Label7->setGeometry(165, 158, 300, 20);
  Label7->setProperty("link", true);
  for (QLabel* label : {Label3, Label4, Label6}) label->setProperty("aboutText", true);

  AdvGlowButton_WWW = MakeButton(this, "AdvGlowButton_WWW", QT_TR_NOOP("Visit Homepage"), QRect(14, 230, 128, 28));
  AdvGlowButton_TellAFriend =
      MakeButton(this, "AdvGlowButton_TellAFriend", QT_TR_NOOP("Tell a Friend"), QRect(148, 230, 128, 28));
  AdvGlowButton_Help = MakeButton(this, "AdvGlowButton_Help", QT_TR_NOOP("Help"), QRect(300, 230, 88, 28));
  AdvGlowButton_Help->setCursor(Qt::WhatsThisCursor);
  AdvGlowButton1 = MakeButton(this, "AdvGlowButton1", QT_TR_NOOP("Close"), QRect(396, 230, 88, 28));

  PopupMenu_www = new QMenu(this);
  PopupMenu_www->setObjectName("PopupMenu_www");
  QAction* openSite = PopupMenu_www->addAction(QString(), this, &TqmxAboutForm::OpenWebSite);
  BindText(openSite, "text", staticMetaObject.className(), QT_TR_NOOP("Open in Browser"));
  PopupMenu_www->setDefaultAction(openSite);
  QAction* copySite =
      PopupMenu_www->addAction(QString(), this, [this] { QApplication::clipboard()->setText(FWebAddress); });
  BindText(copySite, "text", staticMetaObject.className(), QT_TR_NOOP("Copy"));

  PopupMenu_mail = new QMenu(this);
  PopupMenu_mail->setObjectName("PopupMenu_mail");
  QAction* contactForm =
      PopupMenu_mail->addAction(QString(), this, [] { OpenWithShell(WebAddress(TWebAddress::ContactForm)); });
  BindText(contactForm, "text", staticMetaObject.className(), QT_TR_NOOP("Open Contact Form in Browser"));
  PopupMenu_mail->setDefaultAction(contactForm);
  QAction* createMail = PopupMenu_mail->addAction(QString(), this, [this] { OpenWithShell(SupportMailWithTitle()); });
  BindText(createMail, "text", staticMetaObject.className(), QT_TR_NOOP("Create Mail in Default Mail Client"));
  QAction* copyMail =
      PopupMenu_mail->addAction(QString(), this, [this] { QApplication::clipboard()->setText(FMailAddress); });
  BindText(copyMail, "text", staticMetaObject.className(), QT_TR_NOOP("Copy"));

  // Creation: the drag strip, the addresses.
  FormDrag = new TqmxFormDrag(this);
  FormDrag->SetMask(QImage(":/skin/about_drag_mask.png").convertToFormat(QImage::Format_RGB32));
  FormDrag->DragEnabled = true;
  if (mainWindow != nullptr) move(mainWindow->geometry().center() - rect().center());
  FWebAddress = WebAddress(TWebAddress::MakerSite);
  FMailAddress = WebAddress(TWebAddress::SupportMail);
  Label5->setText(
      QString(FWebAddress)
          .remove(QRegularExpression(QStringLiteral("https?://"), QRegularExpression::CaseInsensitiveOption)));
  Label7->setText(FMailAddress);
  for (QLabel* label : {static_cast<QLabel*>(Label5), static_cast<QLabel*>(Label7)}) {
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }

  connect(Label5, &TClickImage::Released, this, &TqmxAboutForm::OpenWebSite);
  connect(Image2, &TClickImage::Released, this, &TqmxAboutForm::OpenWebSite);
  connect(Label7, &TClickImage::Released, this, [] { OpenSupportMail(); });
  connect(AdvGlowButton_WWW, &QPushButton::clicked, this, &TqmxAboutForm::OpenWebSite);
  connect(AdvGlowButton_Help, &QPushButton::clicked, this,
          [] { OpenHelpFile(THelpWindow::tr("Plorvane Pro Help"), QStringLiteral("docs/help/index.html")); });
  connect(AdvGlowButton1, &QPushButton::clicked, this, &TqmxAboutForm::CloseWindow);
  connect(AdvGlowButton_TellAFriend, &QPushButton::clicked, this, [this] { OpenWithShell(TellAFriendMail()); });
}

TqmxAboutForm::~TqmxAboutForm() = default;

void TqmxAboutForm::Open(unsigned fadeDuration) {
  const QString title = QApplication::applicationName();
  setWindowTitle(title);
  Label2->setText(title);
  PlaceTitle();
  const QString version = QString::fromStdString(ProgramVersionText());
  BindTr(Label1, "version", [this, version] { Label1->setText(tr("Version: %s").replace("%s", version)); });
  FadeInForm(this, fadeDuration);
}

void TqmxAboutForm::CloseWindow() {
  if (isVisible()) FadeOutForm(this, 250);
  hide();
}

QString TqmxAboutForm::TellAFriendMail() const {
  return MailAddressWithSubject(QString(), tr("Have a look at %1").arg(QApplication::applicationName()),
                                tr("Hello,\n\nI make my Windows icons with %1. You can find it here: %2")
                                    .arg(QApplication::applicationName(), WebAddress(TWebAddress::ProductPage)));
}

QString TqmxAboutForm::SupportMailWithTitle() const { return MailAddressWithSubject(FMailAddress, Label2->text()); }

void TqmxAboutForm::OpenWebSite() { OpenWithShell(FWebAddress); }

void TqmxAboutForm::PlaceTitle() {
  // The title label fits its text; one that reaches past the right edge ends 5 pixels inside it.
  Label2->resize(Label2->sizeHint().width(), Label2->height());
  Label2->move(kTitleLeft, Label2->y());
  if (Label2->geometry().right() >= kWidth) Label2->move(kWidth - 5 - Label2->width(), Label2->y());
}

void TqmxAboutForm::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (FBackground.isNull())
    painter.fillRect(rect(), palette().window());
  else
    painter.drawPixmap(0, 0, FBackground);
}

void TqmxAboutForm::showEvent(QShowEvent* event) {
  PlaceTitle();
  Label3->setText(RightsLine());
  QWidget::showEvent(event);
}

void TqmxAboutForm::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CloseWindow();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

bool TqmxAboutForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    QMenu* menu = watched == Label5 ? PopupMenu_www : watched == Label7 ? PopupMenu_mail : nullptr;
    if (menu != nullptr) {
      menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plorvane
