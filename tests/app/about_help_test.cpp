/*
 * Qt test cases for the about window, the help window and the menu, button and page actions that
 * open mail, web and folder addresses. Handlers for the mailto, http, https and file schemes are
 * routed to a TOpenedAddresses object, so each address the program opens is recorded and read back
 * through LastOpened instead of being launched. Before every case, init clears the recorded
 * addresses, the prepared message-box answers and the settings file, and resets the application
 * name, because the about title and mail subjects are built from it. Message boxes are answered in
 * advance with PrepareAnswer, and their texts are checked through AnsweredTexts.
 */
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <functional>

#include "app/about/about_window.h"
#include "app/help/help_window.h"
#include "app/help/web_addresses.h"
#include "app/main/main_window.h"
#include "app/pages/contact_page.h"
#include "app/pages/conversion_page.h"
#include "app/pages/icon_options_page.h"
#include "app/settings/settings_store.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app/widgets/shell_open.h"
#include "app_test_support.h"
#include "common/paths.h"

using namespace plorvane;

// Takes the addresses the program opens instead of the desktop.
class TOpenedAddresses : public QObject {
  Q_OBJECT

 public:
  // Addresses in the order they were opened; init empties the list before each case.
  QList<QUrl> Opened;

 public slots:
  // The slot must keep the name "Open", because setUrlHandler is given that method name as a
  // string and calls it by name.
  void Open(const QUrl& url) { Opened << url; }
};

class AboutHelpTest : public QObject {
  Q_OBJECT

  QTemporaryDir& FSettingsFolder = UseTemporarySettings();
  TOpenedAddresses FOpened;
  // cleanupTestCase removes this folder, because HelpOpensOnceAndIsRaisedAgain writes a help page
  // into it.
  QString FHelpFolder = QString::fromStdString(ProgramFolder()) + "docs";

  // Gives an empty string when nothing was opened, so a comparison fails cleanly instead of
  // reading past an empty list.
  QString LastOpened() const {
    return FOpened.Opened.isEmpty() ? QString() : FOpened.Opened.last().toString(QUrl::FullyEncoded);
  }

 private slots:
  void initTestCase() {
    // Installed once for the whole run; NothingToOpenWithIsSaid removes them and must install them
    // again at its end.
    for (const char* scheme : {"mailto", "http", "https", "file"})
      QDesktopServices::setUrlHandler(scheme, &FOpened, "Open");
  }
  void cleanupTestCase() { QDir(FHelpFolder).removeRecursively(); }
  void init() {
    FOpened.Opened.clear();
    TMessageBox::ResetPreparedAnswers();
    // Without the settings file, WebAddress falls back to the default addresses that several cases
    // expect.
    QFile::remove(SettingsFilePath(FSettingsFolder));
    // AboutWindowIsReusedWithTheCurrentTitle changes the name, and subjects and titles follow it,
    // so it is set back here.
    QApplication::setApplicationName("Plorvane Pro");
  }

  void MailAddresses() {
    // The subject is percent-encoded, so the space becomes %20.
    QCOMPARE(MailAddressWithSubject("support@brackwaterlabs.com", "Plorvane Pro"),
             QString("mailto:support@brackwaterlabs.com?subject=Plorvane%20Pro"));
    // Characters that would end the subject are written as escapes too.
    QCOMPARE(MailAddressWithSubject("a@b.c", "A & B?"), QString("mailto:a@b.c?subject=A%20%26%20B%3F"));
    // With the recording handler in place, opening succeeds and the address lands in Opened.
    QVERIFY(OpenSupportMail());
    QCOMPARE(LastOpened(), QString("mailto:support@brackwaterlabs.com?subject=Plorvane%20Pro"));
  }

  void AddressesAreSettings() {
    QCOMPARE(WebAddress(TWebAddress::MakerSite), QString("https://www.brackwaterlabs.com/"));
    {
      // The inner scope ends the QSettings object, so its values are written before WebAddress
      // reads them.
      QSettings settings(TSettingsStore::kOrganization, TSettingsStore::kApplication);
      settings.setValue("Addresses/MakerSite", "https://example.org/labs");
      // A value of only spaces is not used: the default support address is returned for it further
      // down.
      settings.setValue("Addresses/SupportMail", "  ");
    }
    QCOMPARE(WebAddress(TWebAddress::MakerSite), QString("https://example.org/labs"));
    // The product list path is appended to the overridden site after a slash, so ".../labs"
    // becomes ".../labs/index.php?...".
    QCOMPARE(ProductListAddress(), QString("https://example.org/labs/index.php?id=products&fto=index"));
    QCOMPARE(WebAddress(TWebAddress::SupportMail), QString("support@brackwaterlabs.com"));
  }

  void HelpOpensOnceAndIsRaisedAgain() {
    // One Ok answers the message that the missing help page raises; the docs folder does not exist
    // yet.
    TMessageBox::PrepareAnswer(QMessageBox::Ok);
    OpenHelpFile("Plorvane Pro Help", "docs/help/index.html");
    QCOMPARE(TMessageBox::AnsweredTexts().size(), size_t{1});
    QVERIFY(TMessageBox::AnsweredTexts().front().contains("docs/help"));
    // After the failed open no help window exists.
    QVERIFY(OpenHelpWindow() == nullptr);

    // The page is now written where the quick start action looks for it.
    QDir().mkpath(FHelpFolder + "/help");
    QFile page(FHelpFolder + "/help/index.html");
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Quick start</h1><p>Select images, then convert.</p></body></html>");
    page.close();
    TPlorvaneMainForm form;
    form.quickStartAction->trigger();
    THelpWindow* help = OpenHelpWindow();
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->windowTitle(), QString("Plorvane Pro Help"));
    QVERIFY(help->Browser()->toPlainText().contains("Select images"));
    QVERIFY(!help->isMaximized());
    // A second trigger reuses the open window and maximizes it, and the count over top-level
    // widgets below confirms that only one exists.
    form.quickStartAction->trigger();
    QCOMPARE(OpenHelpWindow(), help);
    QVERIFY(help->isMaximized());
    int helpWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) helpWindows += qobject_cast<THelpWindow*>(window) ? 1 : 0;
    QCOMPARE(helpWindows, 1);
    help->close();
  }

  // With nothing on the desktop to open an address, a folder or a mail, a message box says so.
  void NothingToOpenWithIsSaid() {
    // The recording handlers are removed, and each case below expects exactly one message box
    // saying that nothing could open the target.
    for (const char* scheme : {"mailto", "http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
    QTemporaryDir folder;
    const QString missing = QDir(folder.path()).filePath("gone");
    TPlorvaneMainForm form;
    form.ShowAboutWindow();
    // Each case pairs an action with its exact message; the tell-a-friend text names no address,
    // and a missing folder is reported as not existing instead of as having no program.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { form.supportAction->trigger(); },
         "No mail program is set up on this computer. Please write to support@brackwaterlabs.com."},
        {[&] { form.webSiteAction->trigger(); },
         "No web browser is set up on this computer. Please open https://www.brackwaterlabs.com/ yourself."},
        {[&] { emit form.ContactPage->supportMailImage->Released(); },
         "No mail program is set up on this computer. Please write to support@brackwaterlabs.com."},
        {[&] { form.AboutForm->tellAFriendButton->click(); }, "No mail program is set up on this computer."},
        {[&] {
           form.IconOptionsPage->destinationFolderEdit->setText(folder.path());
           form.ConversionPage->openFolderButton->click();
         },
         "No program on this computer opens " + QDir::toNativeSeparators(folder.path()) + "."},
        {[&] {
           form.IconOptionsPage->destinationFolderEdit->setText(missing);
           form.ConversionPage->openFolderButton->click();
         },
         QDir::toNativeSeparators(missing) + " cannot be opened: it does not exist."},
    };
    for (const auto& [act, said] : cases) {
      // Answers are reset for every case, so AnsweredTexts holds only that case's message.
      TMessageBox::ResetPreparedAnswers();
      TMessageBox::PrepareAnswer(QMessageBox::Ok);
      act();
      QCOMPARE(TMessageBox::AnsweredTexts().size(), size_t{1});
      QCOMPARE(TMessageBox::AnsweredTexts().front(), said);
    }
    for (const char* scheme : {"mailto", "http", "https", "file"})
      QDesktopServices::setUrlHandler(scheme, &FOpened, "Open");
    // With a handler nothing is said.
    TMessageBox::ResetPreparedAnswers();
    // With the handlers back, the folder opens as a file URL and no box is shown.
    form.IconOptionsPage->destinationFolderEdit->setText(folder.path());
    form.ConversionPage->openFolderButton->click();
    QCOMPARE(LastOpened(), QUrl::fromLocalFile(folder.path()).toString(QUrl::FullyEncoded));
    QVERIFY(TMessageBox::AnsweredTexts().empty());
    // Closes the about window that ShowAboutWindow opened above.
    form.AboutForm->CloseWindow();
  }

  // Pictures wider than the help window are drawn to its width; "Find" says when nothing is found.
  void HelpPicturesFitAndFindSaysWhenNothingIsFound() {
    QTemporaryDir folder;
    // 1600 pixels is wider than the 820-pixel window, so this picture must be scaled down; the
    // small one keeps its 120.
    QImage wide(1600, 200, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    QDir(folder.path()).mkdir("images");
    QVERIFY(wide.save(QDir(folder.path()).filePath("images/wide.png")));
    QImage small(120, 40, QImage::Format_RGB32);
    small.fill(Qt::darkRed);
    QVERIFY(small.save(QDir(folder.path()).filePath("small.png")));
    QFile page(QDir(folder.path()).filePath("index.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The stylesheet limits images to 100% width and gives the body a margin, which is why the
    // wide picture ends up narrower than the viewport.
    page.write(
        "<html><head><style>body{margin:1em auto}img{max-width:100%;border:1px solid #ccd}</style></head>"
        "<body><p>Select images.</p>"
        "<p><img src=\"images/wide.png\" alt=\"wide\"></p><img src=\"small.png\"></body></html>");
    page.close();
    THelpWindow help(page.fileName());
    help.resize(820, 620);
    help.show();
    // Lets layout run so the image formats carry their drawn widths.
    QCoreApplication::processEvents();
    // Collects the drawn width of every image fragment in document order: the wide picture first,
    // then the small one.
    const auto pictureWidths = [&help] {
      QList<int> widths;
      for (QTextBlock block = help.Browser()->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
          if (it.fragment().charFormat().isImageFormat())
            widths << qRound(it.fragment().charFormat().toImageFormat().width());
      return widths;
    };
    const int room = help.Browser()->viewport()->width();
    QCOMPARE(pictureWidths().size(), 2);
    // Drawn inside the page's margins, narrower than the window.
    QVERIFY2(pictureWidths()[0] > room / 2 && pictureWidths()[0] <= room - 16,
             qPrintable(QString("%1 in %2").arg(pictureWidths()[0]).arg(room)));
    QCOMPARE(pictureWidths()[1], 120);
    // At 1800 pixels the wide picture fits, so it returns to its own 1600.
    help.resize(1800, 620);
    QCoreApplication::processEvents();
    QCOMPARE(pictureWidths(), (QList<int>{1600, 120}));

    auto* find = help.findChild<QLineEdit*>("FindText");
    find->setText("nowhere at all");
    // A search with no match returns false and shows "Not found"; the next successful search
    // clears the label.
    QVERIFY(!help.FindNext());
    QCOMPARE(help.FindResult()->text(), QString("Not found"));
    find->setText("Select");
    QVERIFY(help.FindNext());
    QVERIFY(help.FindResult()->text().isEmpty());
  }

  void MenuEntriesAct() {
    TPlorvaneMainForm form;
    form.supportAction->trigger();
    QCOMPARE(LastOpened(), QString("mailto:support@brackwaterlabs.com?subject=Plorvane%20Pro"));
    form.webSiteAction->trigger();
    QCOMPARE(LastOpened(), QString("https://www.brackwaterlabs.com/"));
    form.contactUsAction->trigger();
    QCOMPARE(form.pages->currentWidget(), form.contactSheet);
    QStringList entries;
    // Separators are listed as "-", so their positions are checked too.
    for (QAction* action : form.helpMenu->actions()) entries << (action->isSeparator() ? "-" : action->text());
    QCOMPARE(entries,
             (QStringList{"Quick Start Guide", "-", "Support", "Contact Us", "Brackwater Web Site", "-", "About"}));
  }

  void AboutWindowIsReusedWithTheCurrentTitle() {
    TPlorvaneMainForm form;
    form.aboutAction->trigger();
    TqmxAboutForm* about = form.AboutForm;
    QVERIFY(about != nullptr && about->isVisible());
    // The about window has a fixed size of 500 x 273.
    QCOMPARE(about->size(), QSize(500, 273));
    QCOMPARE(about->titleLabel->text(), QString("Plorvane Pro"));
    QVERIFY(about->versionLabel->text().startsWith("Version: "));
    QCOMPARE(about->rightsLabel->text(), RightsLine());
    QCOMPARE(about->homepageLink->text(), QString("www.brackwaterlabs.com/"));
    QCOMPARE(about->mailLink->text(), QString("support@brackwaterlabs.com"));
    // Escape only hides the window; ShowAboutWindow later shows the same object again.
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());

    // A long title: its right end 5 pixels inside the window's edge.
    QApplication::setApplicationName("Plorvane Pro Professional Edition for Icon Makers");
    form.ShowAboutWindow();
    QCOMPARE(form.AboutForm, about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->titleLabel->text(), QApplication::applicationName());
    // QRect::right() is left + width - 1, so adding 1 gives the right edge; 495 is 5 pixels inside
    // the 500-pixel width.
    QCOMPARE(about->titleLabel->geometry().right() + 1, 495);

    // The mail entry and the recommendation.
    about->mailMenu->actions().at(1)->trigger();
    // The mail entry's subject follows the new, longer application name.
    QCOMPARE(
        LastOpened(),
        QString(
            "mailto:support@brackwaterlabs.com?subject=Plorvane%20Pro%20Professional%20Edition%20for%20Icon%20Makers"));
    // Entry 0 opens the maker's contact page, not a mail.
    about->mailMenu->actions().at(0)->trigger();
    QCOMPARE(LastOpened(), QString("https://www.brackwaterlabs.com/index.php?id=contact"));
    about->tellAFriendButton->click();
    QVERIFY(LastOpened().startsWith("mailto:?subject=Have%20a%20look%20at%20Plorvane"));
    // The address is decoded first, because the product page link is percent-encoded inside the
    // mail.
    QVERIFY2(QUrl::fromPercentEncoding(LastOpened().toUtf8())
                 .contains("https://www.brackwaterlabs.com/products/plorvane_pro/"),
             qPrintable(LastOpened()));
    // The close button hides the window like Escape does.
    about->closeButton->click();
    QVERIFY(!about->isVisible());
  }
};

// QTEST_MAIN creates the application object and runs every private slot as a test case.
QTEST_MAIN(AboutHelpTest)
#include "about_help_test.moc"
