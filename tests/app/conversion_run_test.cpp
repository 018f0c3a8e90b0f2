/*
 * Tests the main window's conversion run from queued pictures to written icons, and the helpers
 * its progress page rests on: elapsed-time text, tick differences, progress percentages, bar steps
 * and path shortening. Window tests open a queue window, point its destination at a temporary
 * folder, queue pictures and click Convert; they read the results right after the click, so the
 * click returns only once the run is over. The OnProgressProcessed hook lets a test look or act in
 * the middle of a run. Message boxes and picture dialogs take answers prepared beforehand, which
 * init clears together with the settings file before each test.
 */
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/pages/open_picture_dialog.h"
#include "app/pages/settings_page.h"
#include "app/run/run_progress.h"
#include "app/widgets/busy_animation.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app_test_support.h"
#include "engine/converter.h"
#include "engine/direct_icon.h"
#include "queue_test_support.h"
#include "tests/test_paths.h"

using namespace plorvane;
using namespace plorvane::test;

namespace {

// Names of the .ico files in a folder, sorted by name, so the written icons compare against a
// fixed list.
QStringList IconsIn(const QString& folder) { return QDir(folder).entryList({"*.ico"}, QDir::Files, QDir::Name); }

// Every file of a folder, sorted by name and without subfolders; used to show that a run left no
// other file, half-written or not.
QStringList AllFilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

}  // namespace

// Catches what the program asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Each URL handed to Open, in the order it came.
  QList<QUrl> Opened;

 public slots:
  // QDesktopServices::setUrlHandler calls this by its name, so it has to stay a slot named Open.
  void Open(const QUrl& url) { Opened << url; }
};

// Counts the paint events of a widget.
class PaintCounter : public QObject {
 public:
  int Paints = 0;
  // Counts paint events and lets every event through: returning false keeps the widget painting as
  // usual.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

class ConversionRunTest : public QObject {
  Q_OBJECT

 private:
  // Taken in a member initializer, so settings point at the temporary folder before any test slot
  // opens a window.
  QTemporaryDir& FSettingsFolder = UseTemporarySettings();

  // Opens the queue window with its destination folder text set; tests that then choose "beside
  // sources" override it.
  static std::unique_ptr<TPlorvaneMainForm> WindowWritingInto(const QString& folder) {
    auto form = OpenQueueWindow();
    form->IconOptionsPage->destinationFolderEdit->setText(folder);
    return form;
  }

 private slots:
  void initTestCase() { QuietOpacityWarnings(); }
  // Before each test: default settings again, and no answers left over for the picture dialog or
  // the message boxes.
  void init() {
    QFile::remove(SettingsFilePath(FSettingsFolder));
    TOpenPictureDialog::ResetPreparedAnswers();
    TMessageBox::ResetPreparedAnswers();
  }

  // The text is minutes, seconds and hundredths padded to three digits, with hours and "h " in
  // front only from one hour on: 3725.5 s is 1 h, 2 min, 5 s and 50 hundredths, hence "01h
  // 02:05:050"; 6000 s is 1 h and 40 min.
  void FormatElapsedTime_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0.0 << "00:00:000";
    QTest::newRow("hundredths take three digits") << 5.25 << "00:05:025";
    QTest::newRow("a minute and a second") << 61.0 << "01:01:000";
    QTest::newRow("hours in front") << 3725.5 << "01h 02:05:050";
    QTest::newRow("ten hours") << 36000.0 << "10h 00:00:000";
    QTest::newRow("minutes are not cut") << 6000.0 << "01h 40:00:000";
  }
  void FormatElapsedTime() {
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(plorvane::FormatElapsedTime(seconds), text);
  }

  // Ticks are unsigned 32-bit milliseconds: from 0xFFFFFF00 to 0x100 the counter wraps, and the
  // difference taken modulo 2^32 is 0x200, 512 ms, so 0.512 s; 62000 - 1000 ms is 61 s.
  void ElapsedTimeSurvivesATickWrap() {
    QCOMPARE(SecondsBetween(0xFFFFFF00u, 0x100u), 0.512);
    QCOMPARE(SecondsBetween(1000, 62000), 61.0);
  }

  // The value is the share h = 100 / files times the file index, plus progress inside that file:
  // images take 80 % of h and the icon files written the rest. In the first group "image start" at
  // size 1, depth 1 is the fourth image with three done, 3 x 20 = 60; "image done" there gives 4 x
  // 20 = 80.
  void ProgressValue_data() {
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("sizes");
    QTest::addColumn<int>("depths");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("oneFile");
    QTest::addColumn<double>("value");
    // One file, 2 sizes x 2 depths, both outputs: 4 images share 80 (t = 20), m = 5 icon files
    // share 20 (v = 4).
    QTest::newRow("file start") << 0 << 0 << 0 << 0 << 1 << 2 << 2 << true << true << 0.0;
    QTest::newRow("image start") << 1 << 0 << 1 << 1 << 1 << 2 << 2 << true << true << 60.0;
    QTest::newRow("image done") << 2 << 0 << 1 << 1 << 1 << 2 << 2 << true << true << 80.0;
    QTest::newRow("separate file start") << 3 << 0 << 1 << 0 << 1 << 2 << 2 << true << true << 84.0;
    QTest::newRow("separate file done") << 4 << 0 << 1 << 0 << 1 << 2 << 2 << true << true << 88.0;
    QTest::newRow("one file start") << 5 << 0 << 0 << 0 << 1 << 2 << 2 << true << true << 96.0;
    QTest::newRow("one file done") << 6 << 0 << 0 << 0 << 1 << 2 << 2 << true << true << 100.0;
    // Four files of the defaults (7 sizes, 1 depth, one file): h = 25, t = 20 / 7, v = 5.
    QTest::newRow("second file starts") << 0 << 1 << 0 << 0 << 4 << 7 << 1 << false << true << 25.0;
    // File 1 starts at 25; "image done" for size 2 means three of seven images finished, each
    // worth 20 / 7, so 25 + 60 / 7.
    QTest::newRow("image step is by images") << 2 << 1 << 2 << 0 << 4 << 7 << 1 << false << true << 25 + 60.0 / 7;
    QTest::newRow("last image done") << 2 << 1 << 6 << 0 << 4 << 7 << 1 << false << true << 45.0;
    QTest::newRow("icon written") << 6 << 1 << 0 << 0 << 4 << 7 << 1 << false << true << 50.0;
    QTest::newRow("file done") << 7 << 3 << 0 << 0 << 4 << 7 << 1 << false << true << 100.0;
    // With neither output chosen, image steps leave the value at the start of the file.
    QTest::newRow("no output files") << 2 << 1 << 3 << 0 << 4 << 7 << 1 << false << false << 25.0;
    // A stage the function does not know gives 1, whatever the file.
    QTest::newRow("unknown stage") << 9 << 2 << 0 << 0 << 4 << 7 << 1 << false << true << 1.0;
  }
  // Aggregate initialization is positional, so the list must follow the order of TProgressReport's
  // members; the stage is narrowed to uint8_t, and the tolerance allows for fractions such as 60 /
  // 7.
  void ProgressValue() {
    QFETCH(int, stage);
    TProgressReport report;
    QFETCH(int, file);
    QFETCH(int, size);
    QFETCH(int, depth);
    QFETCH(int, files);
    QFETCH(int, sizes);
    QFETCH(int, depths);
    QFETCH(bool, separate);
    QFETCH(bool, oneFile);
    QFETCH(double, value);
    report = {file, size, depth, files, sizes, depths, static_cast<uint8_t>(stage), separate, oneFile};
    QVERIFY(qAbs(plorvane::ProgressValue(report) - value) < 1e-9);
  }

  // The new position is the value cut to a whole number, never below the current one and never
  // above 100: 60.7 gives 60, not 61; 40.9 and 1.0 keep 50 and 30; 130 gives 100.
  void BarNeverMovesBackAndStopsAt100() {
    QCOMPARE(NextBarPosition(50, 40.9), 50);
    QCOMPARE(NextBarPosition(50, 60.7), 60);
    QCOMPARE(NextBarPosition(90, 130.0), 100);
    QCOMPARE(NextBarPosition(30, 1.0), 30);
  }

  // With one job the run's bar is the bar of file after file; with several, each file moves its own
  // share, a file finished (also one skipped without a step) fills its share and counts once.
  void RunProgressSumsTheShareOfEveryFile() {
    // Serial case: after every step the run's percent equals ProgressValue for the same report,
    // and each Finished raises the finished count by one.
    TRunProgress serial(3, false, true);
    for (int file = 0; file < 3; ++file) {
      for (const auto& [size, stage] : std::initializer_list<std::pair<int, uint8_t>>{
               {0, csFileStart}, {0, csImageDone}, {1, csImageDone}, {0, csSaveIconDone}}) {
        serial.Step(file, size, 0, 2, 1, stage);
        const TProgressReport report{file, size, 0, 3, 2, 1, stage, false, true};
        QVERIFY(qAbs(serial.Percent() - plorvane::ProgressValue(report)) < 1e-9);
      }
      serial.Finished(file);
      QCOMPARE(serial.FinishedFiles(), file + 1);
    }
    QCOMPARE(serial.Percent(), 100.0);

    // Four files share the bar equally: file 0 at 80, file 1 at 0, file 2 finished at 100 and file
    // 3 at 0 average to 45.
    TRunProgress parallel(4, true, false);
    parallel.Step(0, 0, 0, 1, 1, csImageDone);  // 80 of file 0
    parallel.Step(1, 0, 0, 1, 1, csFileStart);
    parallel.Finished(2);  // skipped before any step
    QCOMPARE(parallel.Percent(), (80.0 + 0 + 100) / 4);
    // csImageStart at size 0 would put file 0 back to 0; the share already reached is kept. The
    // second Finished for file 2 is not counted again.
    parallel.Step(0, 0, 0, 1, 1, csImageStart);  // a report that arrives late moves nothing back
    parallel.Finished(2);
    QCOMPARE(parallel.Percent(), 45.0);
    QCOMPARE(parallel.FinishedFiles(), 1);
    // A file index outside the run is ignored.
    parallel.Finished(7);  // no such file
    QCOMPARE(parallel.FinishedFiles(), 1);
  }

  // The first folder and as many trailing parts as fit are kept, and the middle becomes "...". At
  // width 30, "/home/.../holiday/beach.png" is 27 characters and adding "/pictures" would make 36;
  // at 16, "/home/.../beach.png" is 19, so only "/.../beach.png" (14) fits. When no folder form
  // fits, characters are cut around the dots: "/a_ve" + "..." + ".png" is 12.
  void ShortenPathInMiddle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("fits") << "/a/b/c.png" << 10 << "/a/b/c.png";
    QTest::newRow("folders left out") << "/home/user/pictures/holiday/beach.png" << 30 << "/home/.../holiday/beach.png";
    QTest::newRow("windows separators") << "C:\\Users\\me\\Pictures\\Trip\\a.bmp" << 23
                                        << "C:\\Users\\...\\Trip\\a.bmp";
    QTest::newRow("only the ends") << "/home/user/pictures/beach.png" << 16 << "/.../beach.png";
    QTest::newRow("characters when folders are not enough")
        << "/a_very_long_folder_name/another_long_file_name.png" << 12 << "/a_ve....png";
  }
  void ShortenPathInMiddle() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(QString, text);
    // The width is measured by the function passed in; counting characters here makes widths plain
    // numbers, and each result must fit within the width.
    const auto length = [](const QString& candidate) { return static_cast<int>(candidate.size()); };
    const QString shortened = plorvane::ShortenPathInMiddle(path, width, length);
    QCOMPARE(shortened, text);
    QVERIFY(shortened.size() <= width);
  }

  // The whole road as a person takes it: three pictures of different formats queued, "Convert"
  // with the default options, and the written icons read back by the analyzer.
  void ThreeFixturesConvertWithTheDefaults() {
    QTemporaryDir output;
    auto form = WindowWritingInto(output.path());
    const QString samples = QStringLiteral(PLORVANE_SOURCE_DIR "/samples/");
    const QStringList sources = {samples + "stripes.bmp", samples + "logo.png", samples + "landscape.jpg"};
    for (const QString& source : sources) QVERIFY(form->FileQueuePage->AddFileToQueue(source));
    // The bar values seen at each processed progress report, checked below to show that the bar
    // never moved back.
    QList<int> positions;
    form->ConversionPage->OnProgressProcessed = [&] { positions << form->ConversionPage->progressBar->value(); };
    // The results button appears only once a run has been made.
    QVERIFY(form->resultsButton->isHidden());
    form->convertButton->click();

    QCOMPARE(form->pages->currentWidget(), form->ConversionPage);
    QCOMPARE(form->ConversionPage->progressBar->value(), 100);
    QCOMPARE(form->ConversionPage->sourceFilesValue->text(), QString("3"));
    QCOMPARE(form->ConversionPage->processedFilesValue->text(), QString("3"));
    QCOMPARE(form->ConversionPage->convertedCount->text(), QString("3"));
    QCOMPARE(form->ConversionPage->convertedCaption->text(), QString("file(s) converted"));
    // The caption sits 5 pixels right of the count: geometry().right() is the count's last pixel
    // column, hence the + 1.
    QCOMPARE(form->ConversionPage->convertedCaption->x(),
             form->ConversionPage->convertedCount->geometry().right() + 1 + 5);
    QVERIFY(form->ConversionPage->finishedLabel->isVisible() && form->ConversionPage->outputFolderHint->isVisible() &&
            form->ConversionPage->openFolderButton->isVisible());
    QVERIFY(form->ConversionPage->besideSourcesHint->isHidden() &&
            form->ConversionPage->currentFileCaption->isHidden() && form->ConversionPage->currentFileValue->isHidden());
    QVERIFY(form->resultsButton->isVisible() && form->resultsButton->isChecked());
    // At the end the animation stays shown but no longer turns.
    QVERIFY(form->ConversionPage->busyAnimation->isVisible() && !form->ConversionPage->busyAnimation->Animating());
    for (qsizetype i = 1; i < positions.size(); ++i) QVERIFY(positions[i] >= positions[i - 1]);
    // The queue keeps its files after the run.
    QCOMPARE(form->FileQueuePage->Files(), sources);

    const QStringList icons = IconsIn(output.path());
    // Each icon takes its source's base name.
    QCOMPARE(icons, QStringList({"landscape.ico", "logo.ico", "stripes.ico"}));
    for (const QString& icon : icons) {
      TDirectIcon analyzer;
      analyzer.OpenIconFile(QDir(output.path()).filePath(icon).toStdString());
      // The defaults give seven 32-bit images, largest first: 255 wide at the front, 16 at the
      // back.
      QCOMPARE(int(analyzer.Count()), 7);
      for (const TIconDirEntry& entry : analyzer.PIconDirEntry()) QCOMPARE(int(entry.wBitCount), 32);
      QCOMPARE(int(analyzer.PIconDirEntry().front().bWidth), 255);  // no icon image is larger than 255
      QCOMPARE(int(analyzer.PIconDirEntry().back().bWidth), 16);
    }

    UrlCatcher catcher;
    // File URLs go to the catcher, so the clicks open no file manager; the button and the link
    // each ask once for the output folder, hence two equal URLs.
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    form->ConversionPage->openFolderButton->click();
    // "Click here to open this directory." is a link to it.
    QCOMPARE(form->ConversionPage->openFolderLink->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(form->ConversionPage->openFolderLink, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.Opened, QList<QUrl>(2, QUrl::fromLocalFile(output.path())));
  }

  // Stopped, the animation is drawn again at rest: the last turning picture would look busy.
  void AnimationIsDrawnAgainWhenItStops() {
    // The widget is shown and turned for a while so that frames have been drawn before it stops.
    TBusyAnimation animation;
    animation.resize(56, 56);
    animation.show();
    animation.Start();
    QTest::qWait(250);
    PaintCounter counter;
    // The filter goes in only now, so only paints after Stop are counted; processEvents delivers
    // the pending paint events.
    animation.installEventFilter(&counter);
    animation.Stop();
    QCoreApplication::processEvents();
    QVERIFY(!animation.Animating());
    QVERIFY(counter.Paints > 0);
  }

  // An icon converted beside itself is kept byte for byte: the new icon takes the next name.
  void ASourceIconBesideItselfIsKept() {
    // The fixture is copied into a temporary folder so that converting beside it writes there, and
    // the copy's bytes are compared before and after the run.
    QTemporaryDir folder;
    auto form = OpenQueueWindow();
    form->IconOptionsPage->besideSourcesRadio->setChecked(true);
    const QString icon = QDir(folder.path()).filePath("app.ico");
    QVERIFY(QFile::copy(QString::fromStdString(FixturePath("ico/multi.ico")), icon));
    const auto bytes = [](const QString& path) {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray original = bytes(icon);
    QVERIFY(!original.isEmpty());
    QVERIFY(form->FileQueuePage->AddFileToQueue(icon));
    form->convertButton->click();
    QCOMPARE(bytes(icon), original);
    // The new icon takes "app (1).ico", the next free name.
    QCOMPARE(IconsIn(folder.path()), QStringList({"app (1).ico", "app.ico"}));
    QCOMPARE(form->ConversionPage->convertedCount->text(), QString("1"));
  }

  // An empty answer from the picture dialog acts as Cancel: the window stays on the queue page,
  // yet "View results" is shown and checked.
  void EmptyQueueOpensThePickerAndCancelStillShowsViewResults() {
    auto form = OpenQueueWindow();
    TOpenPictureDialog::PrepareAnswer({});
    form->convertButton->click();
    QCOMPARE(TOpenPictureDialog::AnsweredCount(), 1);
    QVERIFY(form->resultsButton->isVisible());
    QVERIFY(form->resultsButton->isChecked());
    QCOMPARE(form->pages->currentWidget(), form->FileQueuePage);
  }

  void QuickConvertRunsOnPickedFilesWithoutQueueingThem() {
    QTemporaryDir folder;
    auto form = WindowWritingInto(folder.path());
    // Beside sources overrides the destination folder set by WindowWritingInto, so the icon lands
    // next to the picked file.
    form->IconOptionsPage->besideSourcesRadio->setChecked(true);
    const QString picked = WritePicture(QDir(folder.path()), "picked.png", 40, 30);
    TOpenPictureDialog::PrepareAnswer({picked});
    // The action opens the picture dialog; the picked file is converted without entering the
    // queue.
    form->FileQueuePage->startConversionAction->trigger();
    QVERIFY(form->FileQueuePage->Files().isEmpty());
    QCOMPARE(IconsIn(folder.path()), QStringList{"picked.ico"});
    // Beside the sources: the source-folder hint, and no button to open a folder.
    QVERIFY(form->ConversionPage->besideSourcesHint->isVisible() &&
            form->ConversionPage->chooseFolderHint->isVisible());
    QVERIFY(form->ConversionPage->outputFolderHint->isHidden() && form->ConversionPage->openFolderLink->isHidden() &&
            form->ConversionPage->openFolderButton->isHidden());
  }

  void NoSecondRunWhileOneIsUnderWay() {
    QTemporaryDir output;
    auto form = WindowWritingInto(output.path());
    for (const char* name : {"one.png", "two.png"})
      form->FileQueuePage->AddFileToQueue(WritePicture(QDir(output.path()), name, 20, 20));
    bool checked = false;
    // Checked on the first progress report only: while a run is under way the convert controls are
    // disabled, and calling ConvertOrPick or QuickConvert directly opens no picture dialog.
    form->ConversionPage->OnProgressProcessed = [&] {
      if (checked) return;
      checked = true;
      QVERIFY(!form->convertButton->isEnabled());
      QVERIFY(!form->FileQueuePage->startConversionAction->isEnabled());
      QVERIFY(!form->FileQueuePage->quickConvertButton->isEnabled());
      QVERIFY(form->ConversionPage->RunInProgress());
      form->ConvertOrPick(nullptr);
      form->QuickConvert();
      QCOMPARE(TOpenPictureDialog::AnsweredCount(), 0);
    };
    form->convertButton->click();
    QVERIFY(checked);
    // After the run the controls are enabled again and both queued pictures were converted.
    QVERIFY(form->convertButton->isEnabled() && form->FileQueuePage->startConversionAction->isEnabled());
    QCOMPARE(IconsIn(output.path()), QStringList({"one.ico", "two.ico"}));
  }

  // Cancel and closing during a run with two jobs: every job stops, the sources not converted are
  // skipped with the reason, and only whole icons of converted sources are left.
  void CancelOrCloseStopsEveryJob_data() {
    QTest::addColumn<bool>("close");
    QTest::newRow("Cancel") << false;
    QTest::newRow("closing the window") << true;
  }
  // Twelve 900 x 700 pictures with two jobs keep the run going long enough to stop it at its first
  // progress report.
  void CancelOrCloseStopsEveryJob() {
    QFETCH(bool, close);
    QTemporaryDir folder;
    const QDir sources(folder.path());
    QVERIFY(sources.mkpath("out"));
    auto form = WindowWritingInto(sources.filePath("out"));
    form->SettingsPage->jobsSpin->setValue(2);
    constexpr int kSources = 12;
    for (int i = 0; i < kSources; ++i)
      QVERIFY(form->FileQueuePage->AddFileToQueue(WritePicture(sources, QString("picture%1.png").arg(i), 900, 700)));
    bool stopped = false;
    form->ConversionPage->OnProgressProcessed = [&] {
      if (stopped) return;
      stopped = true;
      QVERIFY(form->ConversionPage->cancelButton->isVisible());
      if (close) {
        form->close();
        QVERIFY(form->isHidden());
      } else {
        form->ConversionPage->cancelButton->click();
      }
    };
    form->convertButton->click();
    QVERIFY(stopped);
    QVERIFY(!form->ConversionPage->RunInProgress());
    QVERIFY(form->ConversionPage->cancelButton->isHidden());
    // The close asked for during the run happened when its jobs had stopped.
    QCOMPARE(form->isVisible(), !close);
    // Closing writes the settings file, deleted in init, so its existence shows that the close
    // went through.
    if (close) QVERIFY(QFile::exists(SettingsFilePath(FSettingsFolder)));
    const int converted = form->ConversionPage->convertedCount->text().toInt();
    QVERIFY2(converted < kSources, "the run was stopped long before twelve large pictures were converted");
    // Every source is either converted or skipped by the stop, none failed, and each skip gives
    // the run-stopped reason.
    QCOMPARE(form->ConversionPage->RunSummary.Converted + form->ConversionPage->RunSummary.Skipped, kSources);
    QCOMPARE(form->ConversionPage->RunSummary.Failed, 0);
    for (const TSourceResult& result : form->ConversionPage->RunSummary.NotConverted)
      QCOMPARE(QString::fromStdString(result.Reason.English()), QString(TPlorvaneConverter::kRunStoppedReason));
    QCOMPARE(form->ConversionPage->notConvertedLabel->text(),
             QString("Not converted: %1 skipped.").arg(kSources - converted));
    // Nothing half-written: the icons of the converted sources, each whole, and no other file.
    const QStringList written = AllFilesIn(sources.filePath("out"));
    // As many files as conversions, each one a whole icon with the seven default images.
    QCOMPARE(written.size(), converted);
    for (const QString& icon : written) {
      QVERIFY(icon.endsWith(".ico"));
      TDirectIcon analyzer;
      analyzer.OpenIconFile(QDir(sources.filePath("out")).filePath(icon).toStdString());
      QCOMPARE(int(analyzer.Count()), 7);
    }
  }

  // Two jobs give the files, bytes, counts and reasons of one: sources of one name take numbered
  // names in queue order, skipped files and an icon that cannot be written are told alike.
  void TwoJobsGiveWhatOneGives_data() {
    QTest::addColumn<QStringList>("queue");  // picture names; "text:" a file that is no picture, "gone:" deleted
    QTest::addColumn<QString>("blocked");    // an icon name taken by a folder in the output
    QTest::newRow("sources of one name") << QStringList{"sub1/logo.png", "logo.bmp", "sub2/logo.png", "logo.jpg"}
                                         << QString();
    QTest::newRow("skipped files") << QStringList{"a.png", "text:b.png", "c.png", "gone:d.png", "e.png", "text:f.wmf"}
                                   << QString();
    QTest::newRow("an icon that cannot be written")
        << QStringList{"first.png", "second.png", "third.png", "sub/second.png"} << QString("second.ico");
  }
  void TwoJobsGiveWhatOneGives() {
    QFETCH(QStringList, queue);
    QFETCH(QString, blocked);
    QTemporaryDir folder;
    const QDir root(folder.path());
    struct TOutcome {
      QMap<QString, QByteArray> Files;
      QString Converted, NotConverted, Processed;
      QStringList Details;
    };
    TOutcome one;
    TOutcome two;
    // One run per job count, each with its own sources and output folders, so both runs start from
    // identical inputs.
    const auto runWith = [&](int jobs) {
      const QDir sources(root.filePath(QString("sources%1").arg(jobs)));
      QVERIFY(sources.mkpath("."));
      const QString output = root.filePath(QString("out%1").arg(jobs));
      QVERIFY(QDir().mkpath(output));
      // A folder named like an icon blocks writing that icon.
      if (!blocked.isEmpty()) QVERIFY(QDir(output).mkpath(blocked));
      auto form = WindowWritingInto(output);
      form->IconOptionsPage->overwriteCheck->setChecked(
          true);  // overwriting: a folder of an icon's name fails its source
      form->SettingsPage->jobsSpin->setValue(jobs);
      // Each entry's picture is 30 pixels larger than the one before, starting at 20 x 27, so
      // every source gives different bytes; the size also advances for text and deleted entries.
      int size = 20;
      for (const QString& entry : queue) {
        // The name after the last colon, without any "text:" or "gone:" prefix; a name with a
        // folder first creates that folder.
        const QString name = entry.section(':', -1);
        QVERIFY(sources.mkpath(QFileInfo(name).path()));
        const QString path = sources.filePath(name);
        if (entry.startsWith("text:")) {
          QFile text(path);
          QVERIFY(text.open(QIODevice::WriteOnly));
          text.write("Not a picture.");
        } else {
          QImage picture(size, size + 7, QImage::Format_RGB32);
          picture.fill(qRgb(size, 255 - size, 90));
          QVERIFY(picture.save(path));
        }
        size += 30;
        QVERIFY(form->FileQueuePage->AddFileToQueue(path));
        // Queued first and deleted afterwards, so the file is missing only when the run reaches
        // it.
        if (entry.startsWith("gone:")) QVERIFY(QFile::remove(path));
      }
      // Ok answers a warning box the run may show, such as for the blocked icon.
      TMessageBox::PrepareAnswer(QMessageBox::Ok);
      form->convertButton->click();
      TOutcome& outcome = jobs == 1 ? one : two;
      for (const QString& name : AllFilesIn(output)) {
        QFile file(QDir(output).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        outcome.Files[name] = file.readAll();
      }
      outcome.Converted = form->ConversionPage->convertedCount->text();
      outcome.NotConverted = form->ConversionPage->notConvertedLabel->text();
      outcome.Processed = form->ConversionPage->processedFilesValue->text();
      for (int i = 0; i < form->ConversionPage->detailsList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = form->ConversionPage->detailsList->topLevelItem(i);
        // The output folders of the two runs differ, so their path is replaced by "OUT" before the
        // detail lines are compared.
        outcome.Details << item->text(0) + "|" + item->text(1) + "|" +
                               item->text(2).replace(QDir(output).absolutePath(), "OUT");
      }
    };
    runWith(1);
    runWith(2);
    QVERIFY(!one.Files.isEmpty());
    QCOMPARE(two.Files.keys(), one.Files.keys());
    // Each file must match byte for byte; on a mismatch its name is printed.
    for (const QString& name : one.Files.keys()) QVERIFY2(two.Files[name] == one.Files[name], qPrintable(name));
    QCOMPARE(two.Converted, one.Converted);
    QCOMPARE(two.NotConverted, one.NotConverted);
    QCOMPARE(two.Processed, one.Processed);
    QCOMPARE(two.Details, one.Details);
  }

  // The runs whose results were once told wrong: the page counts converted files only, names how
  // many were skipped or failed, lists each with its reason, and ends with the bar at 100 and the
  // animation standing still.
  void RunResultsTellWhatHappened_data() {
    // Each row: the run to build, the converted count text, the not-converted line, detail lines
    // as "name|status|reason" where the reason need only begin the shown text, and the number of
    // message boxes shown.
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QString>("notConverted");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<int>("warnings");
    QTest::newRow("two text files named .wmf and .png among seven")
        << "seven"
        << "5"
        << "Not converted: 2 skipped."
        << QStringList{"drawing.wmf|Skipped|Not a Windows metafile", "letter.png|Skipped|Not a PNG file"} << 0;
    QTest::newRow("an output folder that cannot be written")
        << "unwritable"
        << "0"
        << "Not converted: 2 failed."
        << QStringList{"first.png|Failed|Cannot create file",
                       "second.png|Failed|Not converted: the run stopped at an earlier error"}
        << 1;
    QTest::newRow("three files deleted before the run")
        << "deleted"
        << "0"
        << "Not converted: 3 skipped."
        << QStringList{"one.png|Skipped|File do not exist", "two.png|Skipped|File do not exist",
                       "three.png|Skipped|File do not exist"}
        << 0;
  }
  void RunResultsTellWhatHappened() {
    QFETCH(QString, run);
    QFETCH(QString, converted);
    QFETCH(QString, notConverted);
    QFETCH(QStringList, details);
    QFETCH(int, warnings);
    QTemporaryDir folder;
    const QDir sources(folder.path());
    // For "unwritable" the destination is two levels of missing folders; it is never made, so the
    // first source cannot be written and the run stops there.
    const QString output = run == "unwritable" ? sources.filePath("missing/deeper") : sources.filePath("out");
    QVERIFY(sources.mkpath("out"));
    auto form = WindowWritingInto(output);
    // Two text files carry picture extensions, .wmf and .png; the details list them in queue
    // order.
    if (run == "seven") {
      QFile letter(sources.filePath("letter.png"));
      QVERIFY(letter.open(QIODevice::WriteOnly));
      letter.write("Dear reader, this is not a picture.");
      letter.close();
      QFile metafile(sources.filePath("drawing.wmf"));
      QVERIFY(metafile.open(QIODevice::WriteOnly));
      metafile.write("Not a drawing either.");
      metafile.close();
      const QStringList queue = {WritePicture(sources, "a.png", 24, 24),
                                 WritePicture(sources, "b.png", 24, 24),
                                 metafile.fileName(),
                                 WritePicture(sources, "c.png", 24, 24),
                                 WritePicture(sources, "d.png", 24, 24),
                                 WritePicture(sources, "e.png", 24, 24),
                                 letter.fileName()};
      for (const QString& path : queue) QVERIFY(form->FileQueuePage->AddFileToQueue(path));
    } else {
      const QStringList names =
          run == "unwritable" ? QStringList{"first.png", "second.png"} : QStringList{"one.png", "two.png", "three.png"};
      for (const QString& name : names) form->FileQueuePage->AddFileToQueue(WritePicture(sources, name, 24, 24));
      if (run == "deleted") {
        // Deleted after queueing, so each source is missing when the run starts.
        for (const QString& name : names) QVERIFY(QFile::remove(sources.filePath(name)));
      }
    }
    TMessageBox::PrepareAnswer(QMessageBox::Ok);
    bool animatingDuringTheRun = false;
    // Keeps the state seen at the last report, which must show the animation turning during the
    // run.
    form->ConversionPage->OnProgressProcessed = [&] {
      animatingDuringTheRun = form->ConversionPage->busyAnimation->Animating();
    };
    form->convertButton->click();

    QVERIFY(animatingDuringTheRun);
    QCOMPARE(form->ConversionPage->convertedCount->text(), converted);
    QCOMPARE(form->ConversionPage->convertedCaption->text(), QString("file(s) converted"));
    QCOMPARE(form->ConversionPage->progressBar->value(), 100);
    QVERIFY(form->ConversionPage->busyAnimation->isVisible() && !form->ConversionPage->busyAnimation->Animating());
    QCOMPARE(int(TMessageBox::AnsweredTexts().size()), warnings);
    QVERIFY(form->ConversionPage->notConvertedLabel->isVisible());
    QCOMPARE(form->ConversionPage->notConvertedLabel->text(), notConverted);
    QVERIFY(form->ConversionPage->detailsButton->isVisible() && form->ConversionPage->detailsList->isHidden());
    // The output-folder hint is laid out below the not-converted line.
    QVERIFY(form->ConversionPage->outputFolderHint->y() > form->ConversionPage->notConvertedLabel->y());
    // The details button toggles the list and its own text.
    form->ConversionPage->detailsButton->click();
    QVERIFY(form->ConversionPage->detailsList->isVisible());
    QCOMPARE(form->ConversionPage->detailsButton->text(), QString("Hide details"));
    QCOMPARE(form->ConversionPage->detailsList->topLevelItemCount(), int(details.size()));
    for (int i = 0; i < details.size(); ++i) {
      const QStringList expected = details[i].split('|');
      const QTreeWidgetItem* item = form->ConversionPage->detailsList->topLevelItem(i);
      QCOMPARE(item->text(0), expected[0]);
      QCOMPARE(item->text(1), expected[1]);
      QVERIFY2(item->text(2).startsWith(expected[2]), qPrintable(item->text(2)));
    }
    form->ConversionPage->detailsButton->click();
    QVERIFY(form->ConversionPage->detailsList->isHidden());
    QVERIFY(form->convertButton->isEnabled());
    if (run == "unwritable") {
      // Nothing was written: the missing folder was not created and the top folder holds only the
      // two sources.
      QVERIFY(!QDir(sources.filePath("missing")).exists());
      QCOMPARE(AllFilesIn(folder.path()), QStringList({"first.png", "second.png"}));
    } else if (run == "seven") {
      QCOMPARE(IconsIn(output).size(), 5);
    }
  }

  // With everything converted there is no not-converted line and no details.
  void AllConvertedShowsNoLineOfSkippedFiles() {
    QTemporaryDir output;
    auto form = WindowWritingInto(output.path());
    form->FileQueuePage->AddFileToQueue(WritePicture(QDir(output.path()), "fine.png", 20, 20));
    form->convertButton->click();
    QCOMPARE(form->ConversionPage->convertedCount->text(), QString("1"));
    QVERIFY(form->ConversionPage->notConvertedLabel->isHidden() && form->ConversionPage->detailsButton->isHidden());
    QVERIFY(form->ConversionPage->detailsList->isHidden());
  }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed for the
// Q_OBJECT classes declared in this file.
QTEST_MAIN(ConversionRunTest)
#include "conversion_run_test.moc"
