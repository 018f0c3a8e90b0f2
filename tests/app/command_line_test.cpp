// The desktop program's command line: files named on it open in the window, and the default
// destination of an installed program.
#include "app/main/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "app/analyzer/analyzer_page.h"
#include "app/analyzer/report_view.h"
#include "app/main/command_line_files.h"
#include "app/main/main_window.h"
#include "app/pages/converter_factory.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/settings/default_destination.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app_test_support.h"

using namespace plorvane;

namespace {

// The extensions accepted as pictures or icons; a named file of any other kind, such as the
// README.txt row below, is listed among the files not opened.
const QStringList kExtensions{"ico", "png", "jpg", "bmp"};

// Builds an absolute fixture path from the source folder the build passes in, cleaned so that it
// compares equal to the cleaned paths FilesFromArguments returns, as the "path is cleaned" row
// needs.
QString Fixture(const QString& relative) {
  return QDir::cleanPath(QStringLiteral(PLORVANE_SOURCE_DIR "/tests/fixtures/") + relative);
}

// Shows a main window and delivers a WindowActivate event at once, so the form acts as the active
// window without waiting for the platform; the caller owns the form, which is destroyed when the
// test ends.
std::unique_ptr<TPlorvaneMainForm> OpenWindow() {
  auto form = std::make_unique<TPlorvaneMainForm>();
  form->show();
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(form.get(), &activate);
  return form;
}

}  // namespace

// The settings folder is taken in a member initializer, so it is set when QTEST_MAIN builds the
// test object, before the first test slot opens a window.
class CommandLineTest : public QObject {
  Q_OBJECT

  QTemporaryDir& FSettingsFolder = UseTemporarySettings();

 private slots:
  // Runs before each test: answers prepared for message boxes by an earlier test are dropped and
  // the settings file is deleted, so each window starts from default settings.
  void init() {
    TMessageBox::ResetPreparedAnswers();
    QFile::remove(SettingsFilePath(FSettingsFolder));
  }

  // Each row gives the full argument list with the program name first, the one file expected as
  // the icon, the pictures to queue and the absolute names not opened. The rows show that the
  // first icon wins and later icons are queued, a repeated name is kept once, a file: address
  // becomes a local path, and the name right after --screenshots is not opened at all.
  void SortsArgumentsIntoFiles_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("notOpened");
    const QString multi = Fixture("ico/multi.ico");
    const QString pal1 = Fixture("ico/pal1.ico");
    const QString png = Fixture("png/gray8.png");
    const QString missing = Fixture("png/missing.png");
    const QString text = Fixture("ico/README.txt");
    QTest::newRow("nothing") << QStringList{"plorvane"} << QString() << QStringList() << QStringList();
    QTest::newRow("wizard switch only") << QStringList{"plorvane", "-W"} << QString() << QStringList() << QStringList();
    QTest::newRow("icon and picture") << QStringList{"plorvane", png, multi} << multi << QStringList{png}
                                      << QStringList();
    QTest::newRow("second icon is queued")
        << QStringList{"plorvane", multi, pal1} << multi << QStringList{pal1} << QStringList();
    QTest::newRow("same picture twice") << QStringList{"plorvane", png, png} << QString() << QStringList{png}
                                        << QStringList();
    QTest::newRow("switches are no files") << QStringList{"plorvane", "-w", "--screenshots", png, "--unknown", multi}
                                           << multi << QStringList() << QStringList();
    // After "--", "-w" is a file name, made absolute against the current folder; no such file
    // exists, so it is listed as not opened.
    QTest::newRow("after -- a dash is a name") << QStringList{"plorvane", "--", "-w"} << QString() << QStringList()
                                               << QStringList{QDir::cleanPath(QDir::current().absoluteFilePath("-w"))};
    QTest::newRow("file address") << QStringList{"plorvane", QUrl::fromLocalFile(png).toString()} << QString()
                                  << QStringList{png} << QStringList();
    QTest::newRow("missing, unreadable kind, folder")
        << QStringList{"plorvane", missing, text, Fixture("png")} << QString() << QStringList()
        << QStringList{missing, text, Fixture("png")};
    QTest::newRow("path is cleaned") << QStringList{"plorvane", Fixture("ico/../ico/multi.ico")} << multi
                                     << QStringList() << QStringList();
  }

  void SortsArgumentsIntoFiles() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, icon);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, notOpened);
    const TCommandLineFiles files = FilesFromArguments(arguments, kExtensions);
    QCOMPARE(files.Icon, icon);
    QCOMPARE(files.Pictures, pictures);
    QCOMPARE(files.NotOpened, notOpened);
  }

  void RelativeNamesAreMadeAbsolute() {
    const QString previous = QDir::currentPath();
    // The current folder is restored before the comparisons, so a failing comparison does not
    // leave later tests resolving names against the fixture folder.
    QDir::setCurrent(Fixture("ico"));
    const TCommandLineFiles files = FilesFromArguments({"plorvane", "MULTI.ICO", "./pal1.ico"}, kExtensions);
    QDir::setCurrent(previous);
    // A name differing in case only is another file here.
    QCOMPARE(files.NotOpened, QStringList{Fixture("ico/MULTI.ICO")});
    // "./pal1.ico" is resolved against the current folder and cleaned into the fixture path, so it
    // becomes the icon.
    QCOMPARE(files.Icon, Fixture("ico/pal1.ico"));
  }

  void IconOpensInTheAnalyzerAndPicturesAreQueued() {
    auto form = OpenWindow();
    // The picture is named before the icon, yet the icon goes to the analyzer and only the picture
    // reaches the queue; no message box appears because every file opened.
    OpenCommandLineFiles(*form, {"plorvane", Fixture("png/gray8.png"), Fixture("ico/multi.ico")});
    QCOMPARE(form->pages->currentWidget(), form->analyzerSheet);
    QVERIFY(form->IconAnalyzerPage->reportView->Text().contains("Icons in file"));
    QCOMPARE(form->FileQueuePage->Files(), QStringList{Fixture("png/gray8.png")});
    QVERIFY(TMessageBox::AnsweredTexts().empty());
    form->close();
  }

  void PicturesAloneShowTheQueue() {
    auto form = OpenWindow();
    OpenCommandLineFiles(*form, {"plorvane", Fixture("png/gray8.png"), Fixture("png/gray4.png")});
    QCOMPARE(form->pages->currentWidget(), form->FileQueuePage);
    QCOMPARE(form->FileQueuePage->Files().size(), 2);
    QVERIFY(form->IconAnalyzerPage->reportView->Text().isEmpty());
    form->close();
  }

  void FilesNotOpenedAreNamedInOneBox() {
    auto form = OpenWindow();
    TMessageBox::PrepareAnswer(QMessageBox::Ok);
    // A file that is not an icon leaves the analyzer as it was; the picture is still queued.
    QTemporaryDir folder;
    const QString notAnIcon = folder.filePath("notes.ico");
    QFile notes(notAnIcon);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("plain text, not an icon\n");
    notes.close();
    // The fake icon passes the extension check and fails only when the analyzer reads it; the box
    // text must hold the missing name and the fake icon's name followed by ": ".
    OpenCommandLineFiles(*form, {"plorvane", notAnIcon, Fixture("png/missing.png"), Fixture("png/gray8.png")});
    QCOMPARE(TMessageBox::AnsweredTexts().size(), size_t(1));
    const QString text = TMessageBox::AnsweredTexts().front();
    QVERIFY2(text.contains(Fixture("png/missing.png")), qPrintable(text));
    QVERIFY2(text.contains(notAnIcon + ": "), qPrintable(text));
    QVERIFY(form->IconAnalyzerPage->reportView->Text().isEmpty());
    QCOMPARE(form->FileQueuePage->Files(), QStringList{Fixture("png/gray8.png")});
    form->close();
  }

  void InstalledProgramWritesIntoTheUsersIconsFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Expected: an "Icons/" folder, with its trailing slash, under the user's pictures folder, or
    // under the home folder when no pictures location is known.
    const QString expected = QDir(pictures.isEmpty() ? QDir::homePath() : pictures).filePath("Icons") + "/";
    const bool existedBefore = QFileInfo::exists(expected);
    QCOMPARE(DefaultDestinationDir(true), expected);
    // Made when first used, not when the window opens.
    QCOMPARE(QFileInfo::exists(expected), existedBefore);
    // A program run from its build folder keeps its own "Output/".
    QCOMPARE(DefaultDestinationDir(false), QString::fromStdString(ProgramFolder()) + "Output/");
  }

  // HOME points at a temporary folder, so the user icons folder resolves inside it and no real
  // home folder is touched. Only when the destination is the user icons folder does
  // CreateConverter make the missing folder.
  void TheUsersIconsFolderIsMadeWhenARunStarts() {
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const QString icons = UserIconsFolder();
    QVERIFY2(icons.startsWith(home.path()), qPrintable(icons));
    auto form = OpenWindow();
    form->IconOptionsPage->destinationFolderRadio->setChecked(true);
    // Any other missing folder is not made: the run reports it.
    const QString other = QDir(home.path()).filePath("other/icons");
    form->IconOptionsPage->destinationFolderEdit->setText(other);
    CreateConverter(*form->IconOptionsPage, {}, nullptr);
    QVERIFY(!QFileInfo::exists(other));
    form->IconOptionsPage->destinationFolderEdit->setText(icons);
    QVERIFY(!QFileInfo::exists(icons));
    CreateConverter(*form->IconOptionsPage, {}, nullptr);
    QVERIFY(QFileInfo(icons).isDir());
    form->close();
    qputenv("HOME", previousHome);
  }

  void HelpAndVersionNeedNoWindow() {
    QVERIFY(CommandLineUsage().startsWith("Usage: plorvane [-w] [FILE]..."));
    // Mutable char arrays are used because AnswerInformationSwitch takes argc and a char* array in
    // the form main receives.
    char program[] = "plorvane";
    char file[] = "a.png";
    char help[] = "--help";
    char version[] = "--version";
    char separator[] = "--";
    char* none[] = {program, file};
    // Without an information switch there is no value, and --help after "--" counts as a file
    // name; --version after a file name still gives 0.
    QVERIFY(!AnswerInformationSwitch(2, none).has_value());
    char* afterSeparator[] = {program, separator, help};
    QVERIFY(!AnswerInformationSwitch(3, afterSeparator).has_value());
    char* asked[] = {program, file, version};
    QCOMPARE(AnswerInformationSwitch(3, asked), std::optional<int>(0));
  }
};

// QTEST_MAIN creates the application and runs each private slot in turn; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
