#include "app/analyzer/analyzer_page.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/main/application.h"
#include "app/widgets/message_box.h"
#include "icon_fixture.h"

using namespace plorvane;

class AnalyzerPageTest : public QObject {
  Q_OBJECT

  QTemporaryDir FFolder;

  QString Write(const QString& name, const std::vector<int>& sides, bool png256 = false) {
    const QString path = FFolder.filePath(name);
    if (!WriteSampleIcon(path, sides, png256)) qFatal("cannot write %s", qPrintable(path));
    return path;
  }

  static QString IndexText(const TIconAnalyzerPage& page) { return page.cxTextEdit1->text(); }

 private slots:
  void cleanup() { TMessageBox::ResetPreparedAnswers(); }

  void StartsEmpty() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    QCOMPARE(IndexText(page), QString("0"));
    QVERIFY(page.cxMemo1->toPlainText().isEmpty());
    QVERIFY(page.cxImage5->Picture().isNull());
    QVERIFY(page.cxMemo1->isReadOnly());
    QCOMPARE(page.cxMemo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(page.cxMemo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  void ThreeImagesStepThroughAndStopAtTheEnds() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("three.ico", {16, 32, 48}));
    QCOMPARE(IndexText(page), QString("1 / 3"));
    QCOMPARE(page.cxLabel11->text(), QString("(16 x 16 x 32 bit)"));
    page.JvBitmapButton5->click();  // previous on the first changes nothing
    QCOMPARE(IndexText(page), QString("1 / 3"));
    page.JvBitmapButton7->click();
    QCOMPARE(IndexText(page), QString("3 / 3"));
    QCOMPARE(page.cxTextEdit1->property("Tag").toInt(), 2);
    QCOMPARE(page.cxLabel11->text(), QString("(48 x 48 x 32 bit)"));
    page.JvBitmapButton6->click();  // next on the last changes nothing
    QCOMPARE(IndexText(page), QString("3 / 3"));
    page.JvBitmapButton5->click();
    QCOMPARE(IndexText(page), QString("2 / 3"));
    QCOMPARE(page.cxLabel11->text(), QString("(32 x 32 x 32 bit)"));
    QCOMPARE(page.cxImage5->Picture().size(), QSize(32, 32));
    QCOMPARE(page.cxImage4->Picture().size(), QSize(32, 32));
    page.JvBitmapButton4->click();
    QCOMPARE(IndexText(page), QString("1 / 3"));
  }

  void PngEntryShowsItsOwnSizeAndKeepsItsAlpha() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("png256.ico", {16, 256}, true));
    page.JvBitmapButton7->click();
    QCOMPARE(page.cxLabel11->text(), QString("(256 x 256 x 32 bit PNG)"));
    const QImage picture = page.cxImage5->Picture();
    QCOMPARE(picture.size(), QSize(256, 256));
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 128);
    QCOMPARE(qAlpha(picture.pixel(0, 1)), 255);
    QVERIFY(page.cxMemo1->toPlainText().contains("[Icon #1 PNG image]"));
    page.JvBitmapButton4->click();
    QCOMPARE(page.cxLabel11->text(), QString("(16 x 16 x 32 bit)"));
  }

  void ReportHasOneBlockPerImage() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("report.ico", {16, 24, 32, 48}));
    const QStringList lines = page.cxMemo1->toPlainText().split('\n');
    QCOMPARE(lines.mid(0, 7), QStringList({"Icons in file : 4", "", "[ICON HEADER]", "idReserved : 0", "idType : 1",
                                           "idCount : 4", ""}));
    for (int i = 0; i < 4; ++i) {
      const qsizetype at = lines.indexOf(QString("** ICON #%1").arg(i));
      QVERIFY2(at > 0, qPrintable(QString("block %1").arg(i)));
      QCOMPARE(lines[at - 1], QString(26, '*'));
      QCOMPARE(lines[at + 1], QString(26, '*'));
    }
    QCOMPARE(lines.filter(QRegularExpression("^\\*\\* ICON #")).size(), 4);
  }

  void ExtensionRules() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    const QString upper = Write("UPPER.ICO", {16});
    page.LoadIconForAnalysis(upper);
    QCOMPARE(IndexText(page), QString("1 / 1"));
    // Any other extension is ignored without a message.
    const QString other = FFolder.filePath("three.png");
    QFile::copy(upper, other);
    page.LoadIconForAnalysis(Write("two.ico", {16, 32}));
    page.LoadIconForAnalysis(other);
    QCOMPARE(IndexText(page), QString("1 / 2"));
  }

  void SmallImagesAreZoomedByWholeSteps() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("zoom.ico", {16, 48, 256}));
    QCOMPARE(page.cxImage5->Zoom(), 7);
    page.ShowAnalyzedImage(1);
    QCOMPARE(page.cxImage5->Zoom(), 2);
    page.ShowAnalyzedImage(2);
    QCOMPARE(page.cxImage5->Zoom(), 1);
  }

  void PicturesSaveAsPngOrBmp() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("save.ico", {32}));
    QVERIFY(page.cxImage5->SaveTo(FFolder.filePath("color.png")));
    QVERIFY(page.cxImage4->SaveTo(FFolder.filePath("mask.BMP")));
    QFile png(FFolder.filePath("color.png"));
    QFile bmp(FFolder.filePath("mask.BMP"));
    QVERIFY(png.open(QIODevice::ReadOnly) && bmp.open(QIODevice::ReadOnly));
    QCOMPARE(png.read(4), QByteArray("\x89PNG"));
    QCOMPARE(bmp.read(2), QByteArray("BM"));
    QCOMPARE(QImage(FFolder.filePath("color.png")).size(), QSize(32, 32));
  }

  // A damaged file raises the loader's error (the application's error box shows it) and the page
  // keeps the icon it showed.
  void DamagedFileKeepsThePageAndShowsTheError() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("good.ico", {16, 32, 48}));
    page.ShowAnalyzedImage(1);
    const QString report = page.cxMemo1->toPlainText();

    QFile damaged(FFolder.filePath("damaged.ico"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("\0\0\2\0\3\0", 6) + QByteArray(10, 'x'));  // type 2, cut short
    damaged.close();
    QFile truncated(FFolder.filePath("truncated.ico"));
    QFile::copy(FFolder.filePath("good.ico"), FFolder.filePath("whole.ico"));
    QFile whole(FFolder.filePath("whole.ico"));
    QVERIFY(whole.open(QIODevice::ReadOnly) && truncated.open(QIODevice::WriteOnly));
    truncated.write(whole.read(whole.size() / 2));
    truncated.close();

    for (const QString& name : {QString("damaged.ico"), QString("truncated.ico")}) {
      QVERIFY_THROWS_EXCEPTION(std::exception, page.LoadIconForAnalysis(FFolder.filePath(name)));
      QCOMPARE(IndexText(page), QString("2 / 3"));
      QCOMPARE(page.cxMemo1->toPlainText(), report);
      QCOMPARE(page.cxImage5->Picture().size(), QSize(32, 32));
    }
  }

  // An exception that escapes any event handler is shown in the program's message box with its
  // message, and the object goes on handling events.
  void EscapedExceptionIsShownAndTheWindowStaysUsable() {
    struct TThrowing : QObject {
      int Handled = 0;
      bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        if (++Handled == 1) throw std::runtime_error("The icon holds no images");
        return true;
      }
    } receiver;
    TMessageBox::PrepareAnswer(QMessageBox::Ok);
    QEvent first(QEvent::User);
    QCOMPARE(QApplication::sendEvent(&receiver, &first), false);
    QCOMPARE(TMessageBox::AnsweredTexts(), std::deque<QString>{"The icon holds no images"});
    QEvent second(QEvent::User);
    QCOMPARE(QApplication::sendEvent(&receiver, &second), true);
    QCOMPARE(receiver.Handled, 2);
    QCOMPARE(TMessageBox::AnsweredTexts().size(), size_t{1});
  }
};

int main(int argc, char** argv) {
  TPlorvaneApplication app(argc, argv);
  AnalyzerPageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "analyzer_page_test.moc"
