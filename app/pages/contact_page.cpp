// The "Contact Us" page.
#include "app/pages/contact_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/help/web_addresses.h"
#include "app/language/retranslation.h"
#include "app/widgets/option_widgets.h"
#include "app/widgets/shell_open.h"

namespace plorvane {

namespace {

// Translation context shared by every text that MakeText and MakePicture hand to BindText.
constexpr const char* kContext = "plorvane::TContactPage";

// Creates a word-wrapped label owned by `parent`. Its "text" property goes to BindText with
// `source` under this page's context, so the label shows the text in the current language.
QLabel* MakeText(QWidget* parent, const char* source) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  BindText(label, "text", kContext, source);
  return label;
}

// The pixmap comes from the ":/skin/" resource prefix followed by `glyph`. The picture is fixed at
// 48×48, and its tooltip is bound through BindText like the page's texts.
TClickImage* MakePicture(QWidget* parent, const char* name, const char* glyph, const char* hint) {
  auto* picture = new TClickImage(parent);
  picture->setObjectName(name);
  picture->setPixmap(QPixmap(QStringLiteral(":/skin/") + QLatin1String(glyph)));
  picture->setFixedSize(48, 48);
  BindText(picture, "toolTip", kContext, hint);
  return picture;
}

}  // namespace

// The layout built on `page` has no margins and holds only this widget, so the page fills `page`
// edge to edge.
TContactPage::TContactPage(QWidget* page) : QWidget(page) {
  setObjectName("ContactPage");
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(this);

  // Column 0 holds the pictures and column 1 their texts. The heading (row 0) and the introduction
  // (row 1) span both columns.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(20, 14, 20, 14);
  layout->setHorizontalSpacing(14);
  layout->setVerticalSpacing(14);
  auto* heading = MakeText(this, QT_TR_NOOP("Contact Us"));
  heading->setProperty("heading", true);
  layout->addWidget(heading, 0, 0, 1, 2);
  layout->addWidget(MakeText(this, QT_TR_NOOP("Whether you have any problems with our software or want to submit "
                                              "feedback, Please contact us ")),
                    1, 0, 1, 2);
  supportMailImage = MakePicture(this, "cxImage1", "contact_mail.png", QT_TR_NOOP("Write to support"));
  layout->addWidget(supportMailImage, 2, 0, Qt::AlignTop);
  layout->addWidget(
      MakeText(this, QT_TR_NOOP("We are here for you, feel free to contact us with any issues or comments.")), 2, 1);
  websiteImage = MakePicture(this, "cxImage2", "contact_home.png", QT_TR_NOOP("Open the Brackwater Labs web site"));
  layout->addWidget(websiteImage, 3, 0, Qt::AlignTop);
  layout->addWidget(MakeText(this, QT_TR_NOOP("Visit our homepage and see what other products we have for you.")), 3,
                    1);
  // Column 1 takes all spare width. The empty row 4 takes all spare height, which keeps rows 0–3
  // at the top.
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(4, 1);

  // The connections use `this` as context, so a Released signal after the page is destroyed calls
  // nothing.
  connect(supportMailImage, &TClickImage::Released, this, [] { OpenSupportMail(); });
  connect(websiteImage, &TClickImage::Released, this, [] { OpenWithShell(WebAddress(TWebAddress::MakerSite)); });
}

}  // namespace plorvane
