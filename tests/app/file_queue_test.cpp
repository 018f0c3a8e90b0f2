/*
 * Tests the file queue page of the main window. The first tests cover the size texts of
 * FormatFileSize in English, under a German locale and with the French language file. The rest
 * drive the queue through its buttons, actions, Delete key, drops and pop-up menu. Each test opens
 * a fresh window with OpenQueueWindow and compares Files() with the captions of queueList, so the
 * queue and its rows must agree in content and order. Preview tests write real pictures into
 * FPictures, select a row, and wait with ShowFinishedPreview or QTRY before reading previewImage,
 * because the picture arrives later rather than during the selection call.
 */
#include "app/pages/file_queue.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

#include "app/folders/path_key.h"
#include "app/main/main_window.h"
#include "app/pages/open_picture_dialog.h"
#include "app_test_support.h"
#include "queue_test_support.h"
#include "tools/preview_builder.h"

using namespace plorvane;
using namespace plorvane::test;

namespace {

// Column 0 of each top-level row, top to bottom. Tests compare it with Files() to check that the
// rows follow the queue's order.
QStringList RowCaptions(const QTreeWidget* list) {
  QStringList captions;
  for (int i = 0; i < list->topLevelItemCount(); ++i) captions << list->topLevelItem(i)->text(0);
  return captions;
}

// Makes `row` current through the list widget, as a click would, so the page reacts to the change
// of current row as it does in use.
void SelectRow(TPlorvaneMainForm& form, int row) {
  form.FileQueuePage->queueList->setCurrentItem(form.FileQueuePage->queueList->topLevelItem(row));
}

// Only a key release is sent, with no press before it; the tests expect the queue to act on the
// release of Delete.
void ReleaseDelete(QWidget* target) {
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace

class FileQueueTest : public QObject {
  Q_OBJECT

 private:
  // Initialised when the test object is built, so UseTemporarySettings runs before any slot opens
  // a window.
  QTemporaryDir& FSettingsFolder = UseTemporarySettings();
  // Shared by all tests of the object, so each test writes pictures under names no other test
  // uses.
  QTemporaryDir FPictures;

 private slots:
  // Runs once, before the first test.
  void initTestCase() { QuietOpacityWarnings(); }
  // Runs before every test, so answers prepared for the open dialog in one test never reach the
  // next.
  void init() { TOpenPictureDialog::ResetPreparedAnswers(); }

  void FormatFileSize_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // 1536 / 1024 = 1.5, written with two decimals in KB.
    QTest::newRow("1536 bytes") << qint64(1536) << "1.50 KB";
    // The unit goes up only above 1024 of the lower one: 1048576 bytes is exactly 1024 KB and
    // stays in KB.
    QTest::newRow("1 MiB stays in KB") << qint64(1048576) << "1024.00 KB";
    QTest::newRow("1.5 MiB") << qint64(1572864) << "1.50 MB";
    QTest::newRow("1 GiB stays in MB") << qint64(1073741824) << "1024.00 MB";
    QTest::newRow("3 GiB") << qint64(3) * 1073741824 << "3.00 GB";
    QTest::newRow("empty file") << qint64(0) << "0.00 KB";
    // -1 is the size given for a path with no file; -1 / 1024 rounds to -0.00.
    QTest::newRow("nothing on disk") << qint64(-1) << "-0.00 KB";
  }
  void FormatFileSize() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(plorvane::FormatFileSize(bytes), text);
  }

  void FormatFileSizeUsesAPointWhateverTheLocale() {
    const QLocale previous;
    // German writes a comma as its decimal separator. The old locale is restored before QCOMPARE,
    // because a failing QCOMPARE returns at once and would leave it German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = plorvane::FormatFileSize(1536);
    QLocale::setDefault(previous);
    QCOMPARE(text, QString("1.50 KB"));
  }

  // French writes octets; the number keeps its point.
  void FormatFileSizeInFrench() {
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(PLORVANE_BINARY_DIR) + "/app/data/lang/plorvane_fr.qm"));
    // Installed only around the three calls and removed before the comparison, so a failure leaves
    // no French translator on the application.
    QCoreApplication::installTranslator(&french);
    const QStringList texts{plorvane::FormatFileSize(1536), plorvane::FormatFileSize(1572864),
                            plorvane::FormatFileSize(qint64(3) * 1073741824)};
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(texts, QStringList({"1.50 Ko", "1.50 Mo", "3.00 Go"}));
  }

  // The same file twice leaves one row; a name in another letter case is another file where the
  // file system tells them apart.
  void TheSameFileTwiceLeavesOneRow() {
    auto form = OpenQueueWindow();
    const QString path = WritePicture(QDir(FPictures.path()), "Case.png", 8, 8);
    QVERIFY(form->FileQueuePage->AddFileToQueue(path));
    QVERIFY(!form->FileQueuePage->AddFileToQueue(path));
    // The upper-case path is a second file only where PathCase reports a case-sensitive file
    // system. There it adds a row, which the next lines remove again by selecting the last row.
    QCOMPARE(form->FileQueuePage->AddFileToQueue(path.toUpper()), plorvane::PathCase() == Qt::CaseSensitive);
    form->FileQueuePage->queueList->setCurrentItem(
        form->FileQueuePage->queueList->topLevelItem(form->FileQueuePage->queueList->topLevelItemCount() - 1));
    form->FileQueuePage->RemoveSelectedFiles();
    // After the removal, both kinds of file system leave the one original path.
    QCOMPARE(form->FileQueuePage->Files(), QStringList{path});
    QCOMPARE(RowCaptions(form->FileQueuePage->queueList), QStringList{path});
    // Column 1 holds the size text of the file on disk.
    QCOMPARE(form->FileQueuePage->queueList->topLevelItem(0)->text(1),
             plorvane::FormatFileSize(QFileInfo(path).size()));
  }

  void PickingFiveWithTwoQueuedAddsThreeInTheDialogsOrder() {
    auto form = OpenQueueWindow();
    // None of the five files is written; the queue accepts paths without reading them.
    QStringList picked;
    for (const char* name : {"e.png", "b.png", "d.png", "a.png", "c.png"})
      picked << QDir(FPictures.path()).filePath(name);
    // a.png then b.png are queued first, against the dialog's order.
    form->FileQueuePage->AddFileToQueue(picked[3]);
    form->FileQueuePage->AddFileToQueue(picked[1]);
    TOpenPictureDialog::PrepareAnswer(picked);
    form->FileQueuePage->addImagesButton->click();
    QCOMPARE(TOpenPictureDialog::AnsweredCount(), 1);
    // The already queued a and b keep their places and are not added twice; e, d, c follow in the
    // order the dialog answered them.
    const QStringList expected = {picked[3], picked[1], picked[0], picked[2], picked[4]};
    QCOMPARE(form->FileQueuePage->Files(), expected);
    QCOMPARE(RowCaptions(form->FileQueuePage->queueList), expected);
    // c.png does not exist, so its size is -1 and shows as -0.00 KB.
    QCOMPARE(form->FileQueuePage->queueList->topLevelItem(4)->text(1), QString("-0.00 KB"));

    // An empty answer adds nothing to the queue.
    TOpenPictureDialog::PrepareAnswer({});
    form->FileQueuePage->addImagesAction->trigger();
    QCOMPARE(form->FileQueuePage->Files(), expected);
  }

  void DeleteKeyRemovesTheSelectedRowOnly() {
    auto form = OpenQueueWindow();
    for (const char* name : {"/x/one.png", "/x/two.png", "/x/three.png"}) form->FileQueuePage->AddFileToQueue(name);
    // With no row selected, Delete removes nothing.
    ReleaseDelete(form->FileQueuePage->queueList);
    QCOMPARE(form->FileQueuePage->Files().size(), 3);

    SelectRow(*form, 1);
    ReleaseDelete(form->FileQueuePage->queueList);
    QCOMPARE(form->FileQueuePage->Files(), QStringList({"/x/one.png", "/x/three.png"}));
    QCOMPARE(RowCaptions(form->FileQueuePage->queueList), form->FileQueuePage->Files());

    // The pop-up entry does nothing on the thumb view page.
    SelectRow(*form, 0);
    // With the thumb sheet showing, the Delete Image action leaves the queue alone; back on the
    // list sheet it removes the selected row.
    form->FileQueuePage->queueViews->setCurrentWidget(form->FileQueuePage->thumbSheet);
    form->FileQueuePage->deleteImageAction->trigger();
    QCOMPARE(form->FileQueuePage->Files().size(), 2);
    form->FileQueuePage->queueViews->setCurrentWidget(form->FileQueuePage->listSheet);
    form->FileQueuePage->deleteImageAction->trigger();
    QCOMPARE(form->FileQueuePage->Files(), QStringList{"/x/three.png"});
  }

  // Exactly the selected rows go, wherever they stand: deleting a row moves the selection to a
  // neighbour, which must stay.
  void RemovingTakesExactlyTheSelectedRows_data() {
    // Indices 0 to 3 stand for a, b, c and d.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("first") << QList<int>{0} << QStringList{"b", "c", "d"};
    QTest::newRow("middle") << QList<int>{2} << QStringList{"a", "b", "d"};
    QTest::newRow("last") << QList<int>{3} << QStringList{"a", "b", "c"};
    QTest::newRow("several") << QList<int>{0, 2, 3} << QStringList{"b"};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3} << QStringList{};
  }
  void RemovingTakesExactlyTheSelectedRows() {
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, kept);
    QStringList expected;
    for (const QString& name : kept) expected << "/q/" + name + ".png";
    auto form = OpenQueueWindow();
    // By the button and by the Delete key alike.
    for (int way = 0; way < 2; ++way) {
      form->FileQueuePage->ClearQueue();
      for (const char* name : {"/q/a.png", "/q/b.png", "/q/c.png", "/q/d.png"})
        form->FileQueuePage->AddFileToQueue(name);
      // The first index becomes the current row; the loop then adds the others to the selection
      // without moving the current row.
      SelectRow(*form, selected.first());
      for (int row : selected) form->FileQueuePage->queueList->topLevelItem(row)->setSelected(true);
      if (way == 0)
        form->FileQueuePage->removeSelectedButton->click();
      else
        ReleaseDelete(form->FileQueuePage->queueList);
      // Removing one row shifts the selection to a neighbour, which must not be removed with it.
      QCOMPARE(form->FileQueuePage->Files(), expected);
      QCOMPARE(RowCaptions(form->FileQueuePage->queueList), expected);
      // The removed files can be queued again.
      for (int row : selected) QVERIFY(form->FileQueuePage->AddFileToQueue(QString("/q/%1.png").arg(QChar('a' + row))));
    }
  }

  void PreviewIsEmptiedWhenItsFileLeavesTheQueue() {
    auto form = OpenQueueWindow();
    const QString first = WritePicture(QDir(FPictures.path()), "leaving.png", 10, 10);
    const QString second = WritePicture(QDir(FPictures.path()), "staying.png", 12, 12);
    form->FileQueuePage->AddFileToQueue(first);
    SelectRow(*form, 0);
    // Waits until the preview of row 0 is finished, so the clear below has a picture to empty.
    ShowFinishedPreview(*form);
    QVERIFY(!form->FileQueuePage->previewImage->pixmap().isNull());
    form->FileQueuePage->clearListButton->click();
    ShowFinishedPreview(*form);
    QVERIFY(form->FileQueuePage->previewImage->pixmap().isNull());
    QVERIFY(form->FileQueuePage->previewImage->text().isEmpty());

    // Removing the shown file empties the picture too; queued again, it is shown again.
    form->FileQueuePage->AddFileToQueue(first);
    form->FileQueuePage->AddFileToQueue(second);
    SelectRow(*form, 0);
    ShowFinishedPreview(*form);
    // Only row 0, the shown file, stays selected for the removal.
    form->FileQueuePage->queueList->clearSelection();
    form->FileQueuePage->queueList->topLevelItem(0)->setSelected(true);
    form->FileQueuePage->removeSelectedButton->click();
    ShowFinishedPreview(*form);
    QCOMPARE(form->FileQueuePage->Files(), QStringList{second});
    // Empty, or the picture of the row the selection moved to; never the removed file's.
    QVERIFY(form->FileQueuePage->previewImage->pixmap().size() != QSize(10, 10));
    form->FileQueuePage->AddFileToQueue(first);
    // Queued again behind second, first is now row 1.
    SelectRow(*form, 1);
    ShowFinishedPreview(*form);
    QCOMPARE(form->FileQueuePage->previewImage->pixmap().size(), QSize(10, 10));
  }

  void ClearListEmptiesBothHalves() {
    auto form = OpenQueueWindow();
    // Clearing an empty list must not fail.
    form->FileQueuePage->clearListButton->click();
    QCOMPARE(form->FileQueuePage->queueList->topLevelItemCount(), 0);
    form->FileQueuePage->AddFileToQueue("/x/a.png");
    form->FileQueuePage->AddFileToQueue("/x/b.png");
    form->FileQueuePage->clearListAction->trigger();
    QVERIFY(form->FileQueuePage->Files().isEmpty());
    QCOMPARE(form->FileQueuePage->queueList->topLevelItemCount(), 0);
  }

  void DroppedFolderAndNonImageFileAreQueued() {
    auto form = OpenQueueWindow();
    const QString folder = FPictures.path();
    const QString text = QDir(folder).filePath("notes.txt");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder), QUrl::fromLocalFile(text)});
    // The drag enter is sent first, as in a real drag, to the viewport, which is where an item
    // view receives drops.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->FileQueuePage->queueList->viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->FileQueuePage->queueList->viewport(), &drop);
    // Neither the folder nor the text file is filtered out, and both keep the order of the URLs.
    QCOMPARE(form->FileQueuePage->Files(), QStringList({folder, text}));
    // "not a picture" is 13 bytes; 13 / 1024 = 0.0127, shown as 0.01 KB.
    QCOMPARE(form->FileQueuePage->queueList->topLevelItem(1)->text(1), QString("0.01 KB"));
  }

  void PopUpMenuEntriesInOrder() {
    auto form = OpenQueueWindow();
    QStringList shown;
    for (const QAction* action : form->FileQueuePage->queueMenu->actions()) {
      // Hidden entries are skipped, and each separator is written as "-".
      if (action->isVisible()) shown << (action->isSeparator() ? QString("-") : action->text());
    }
    QCOMPARE(shown, QStringList({"&Add Image(s)", "Add Images from &Folder", "&Delete Image", "&Clear List", "-",
                                 "View", "-", "Start Plorvane Convertion"}));
  }

  void PreviewOfASmallImageIsShownAtItsOwnSize() {
    auto form = OpenQueueWindow();
    // The box starts visible and larger than 40 pixels each way, so a 30x20 picture fits without
    // scaling.
    QVERIFY(form->FileQueuePage->PreviewVisible());
    QVERIFY(form->FileQueuePage->previewImage->width() > 40 && form->FileQueuePage->previewImage->height() > 40);
    form->FileQueuePage->AddFileToQueue(WritePicture(QDir(FPictures.path()), "small.png", 30, 20));
    SelectRow(*form, 0);
    ShowFinishedPreview(*form);
    QCOMPARE(form->FileQueuePage->previewImage->pixmap().size(), QSize(30, 20));
  }

  void LargePictureIsFittedIntoTheBoxAndShownByTheTimer() {
    auto form = OpenQueueWindow();
    const QSize box = form->FileQueuePage->previewImage->size();
    form->FileQueuePage->AddFileToQueue(
        WritePicture(QDir(FPictures.path()), "wide.png", box.width() * 4, box.height()));
    SelectRow(*form, 0);
    // Waits with QTRY instead of ShowFinishedPreview, since the fitted picture is put in place by
    // a timer.
    QTRY_COMPARE_WITH_TIMEOUT(form->FileQueuePage->previewImage->pixmap().size(), QSize(box.width(), box.height() / 4),
                              kThreadWaitMs);
  }

  void SelectingTheSameFileAgainStartsNoBuilder() {
    auto form = OpenQueueWindow();
    form->FileQueuePage->AddFileToQueue(WritePicture(QDir(FPictures.path()), "again.png", 10, 10));
    form->FileQueuePage->AddFileToQueue(WritePicture(QDir(FPictures.path()), "other.png", 12, 12));
    SelectRow(*form, 0);
    // Both values are read after the first selection; selecting the same row again must change
    // neither.
    const int requests = form->FileQueuePage->PreviewRequestCount();
    const TPreviewBuilder* builder = form->FileQueuePage->CurrentPreviewBuilder();
    form->FileQueuePage->queueList->clearSelection();
    SelectRow(*form, 0);
    QCOMPARE(form->FileQueuePage->PreviewRequestCount(), requests);
    QCOMPARE(form->FileQueuePage->CurrentPreviewBuilder(), builder);
    SelectRow(*form, 1);
    QCOMPARE(form->FileQueuePage->PreviewRequestCount(), requests + 1);
  }

  void HiddenPreviewStartsNoBuilders() {
    auto form = OpenQueueWindow();
    form->FileQueuePage->SetPreviewVisible(false);
    QVERIFY(form->FileQueuePage->previewImage->isHidden());
    // With the preview hidden, the panel shrinks to 20 pixels high.
    QCOMPARE(form->FileQueuePage->previewPanel->height(), 20);
    form->FileQueuePage->AddFileToQueue(WritePicture(QDir(FPictures.path()), "hidden.png", 10, 10));
    SelectRow(*form, 0);
    // Selecting while the preview is hidden requests no preview at all.
    QCOMPARE(form->FileQueuePage->PreviewRequestCount(), 0);
    form->FileQueuePage->SetPreviewVisible(true);
    form->FileQueuePage->AddFileToQueue(WritePicture(QDir(FPictures.path()), "shown.png", 11, 10));
    SelectRow(*form, 1);
    ShowFinishedPreview(*form);
    QCOMPARE(form->FileQueuePage->previewImage->pixmap().size(), QSize(11, 10));
  }

  void SecondSelectionWhileTheFirstLoadsShowsOnlyTheSecond() {
    auto form = OpenQueueWindow();
    // A 20-megapixel photograph takes a while to load; the next row is selected at once.
    QImage big(5000, 4000, QImage::Format_RGB32);
    big.fill(qRgb(200, 30, 30));
    const QString bigPath = QDir(FPictures.path()).filePath("big.jpg");
    QVERIFY(big.save(bigPath, "JPEG", 80));
    form->FileQueuePage->AddFileToQueue(bigPath);
    form->FileQueuePage->AddFileToQueue(WritePicture(QDir(FPictures.path()), "next.png", 16, 9));
    SelectRow(*form, 0);
    SelectRow(*form, 1);
    QTRY_COMPARE_WITH_TIMEOUT(form->FileQueuePage->previewImage->pixmap().size(), QSize(16, 9), kThreadWaitMs);
    // After the small picture appears, the test waits for any remaining work and checks again, so
    // a late result for big.jpg cannot replace it.
    ShowFinishedPreview(*form);
    QCOMPARE(form->FileQueuePage->previewImage->pixmap().size(), QSize(16, 9));
  }

  void TransparentPartsShowOnALightCheckerboard() {
    auto form = OpenQueueWindow();
    const QSize box = form->FileQueuePage->previewImage->size();
    // Left half transparent (its hidden colour black), right half opaque red; one picture fits the
    // box, the other is shrunk to it.
    for (const QSize size : {QSize(40, 20), QSize(box.width() * 2, box.height())}) {
      QImage picture(size, QImage::Format_ARGB32);
      for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
          picture.setPixel(x, y, x < size.width() / 2 ? qRgba(0, 0, 0, 0) : qRgba(220, 20, 20, 255));
      }
      const QString path = QDir(FPictures.path()).filePath(QString("half-%1.png").arg(size.width()));
      QVERIFY(picture.save(path));
      form->FileQueuePage->AddFileToQueue(path);
      SelectRow(*form, form->FileQueuePage->queueList->topLevelItemCount() - 1);
      ShowFinishedPreview(*form);
      const QImage shown = form->FileQueuePage->previewImage->pixmap().toImage();
      QVERIFY(!shown.isNull());
      // The two colours of the light checkerboard that must show behind the transparent half.
      const QSet<QRgb> checker = {qRgb(255, 255, 255), qRgb(221, 226, 234)};
      QSet<QRgb> seen;
      for (int y = 0; y < shown.height(); ++y) {
        // Scans the left half less one column, leaving out pixels blended by scaling at the border
        // with red; the alpha byte is forced to 255 before comparing.
        for (int x = 0; x < shown.width() / 2 - 1; ++x) seen.insert(shown.pixel(x, y) | 0xFF000000);
      }
      // Exactly the two checker colours and nothing else: the hidden black of the transparent
      // pixels must not show.
      QCOMPARE(seen, checker);
      // The right edge keeps the opaque red unchanged.
      QCOMPARE(shown.pixel(shown.width() - 1, shown.height() / 2) | 0xFF000000, qRgb(220, 20, 20));
    }
  }

  void PictureThatCannotBeDrawnSaysWhy() {
    auto form = OpenQueueWindow();
    const QString shown = WritePicture(QDir(FPictures.path()), "shown-first.png", 10, 10);
    const QString vanished = WritePicture(QDir(FPictures.path()), "vanished.png", 10, 10);
    const QString notImage = QDir(FPictures.path()).filePath("fake.png");
    QFile fake(notImage);
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("this is no picture at all");
    fake.close();
    for (const QString& path : {shown, vanished, notImage}) form->FileQueuePage->AddFileToQueue(path);
    // Deleted after queuing, so row 1 holds a path whose file is gone.
    QVERIFY(QFile::remove(vanished));
    // Row 0 is shown before each failing row, so a null pixmap afterwards proves the failure also
    // cleared the earlier picture.
    for (int row : {1, 2}) {
      SelectRow(*form, 0);
      ShowFinishedPreview(*form);
      QVERIFY(!form->FileQueuePage->previewImage->pixmap().isNull());
      SelectRow(*form, row);
      ShowFinishedPreview(*form);
      QVERIFY(form->FileQueuePage->previewImage->pixmap().isNull());
      // The reason follows "No preview: ": a missing file for row 1, and for row 2 a PNG name
      // without a PNG signature.
      QCOMPARE(form->FileQueuePage->previewImage->text(),
               row == 1 ? QString("No preview: File do not exist")
                        : QString("No preview: Not a PNG file: the PNG signature is missing"));
    }
  }
};

// Creates the application object that the windows and events of these tests need, then runs the
// slots.
QTEST_MAIN(FileQueueTest)
#include "file_queue_test.moc"
