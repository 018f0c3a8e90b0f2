#include "tools/preview_builder.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

#include "tools/bitmap_image.h"

using namespace plorvane;

namespace {

struct TOutcome {
  int Done = 0;
  int Failed = 0;
};

// Runs one builder to its end for a box and reports which handler it called.
TOutcome Build(TPreviewBuilder& builder, const std::atomic<int>& tag, const QString& path, int box, int id) {
  TOutcome outcome;
  builder.Prepare(
      &tag, path.toStdString(), [&outcome](TPreviewBuilder&) { ++outcome.Failed; },
      [&outcome](TPreviewBuilder&) { ++outcome.Done; }, box, box, id);
  builder.Start();
  builder.WaitFor();
  return outcome;
}

}  // namespace

class PreviewBuilderTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir FFolder;

  QString Picture(const char* name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(10, 120, 230));
    const QString path = QDir(FFolder.path()).filePath(name);
    image.save(path);
    return path;
  }

 private slots:
  void FittedSizes_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("thumbnail");
    QTest::newRow("smaller than the box keeps its size") << 40 << 30 << QSize(40, 30);
    QTest::newRow("exactly the box") << 100 << 100 << QSize(100, 100);
    QTest::newRow("wider and lower: width factor alone") << 400 << 60 << QSize(100, 15);
    QTest::newRow("one pixel high stays one pixel") << 1000 << 1 << QSize(100, 1);
    QTest::newRow("tall") << 50 << 500 << QSize(10, 100);
  }
  void FittedSizes() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, thumbnail);
    const std::atomic<int> tag{7};
    TPreviewBuilder builder;
    const TOutcome outcome = Build(builder, tag, Picture("fit.png", width, height), 100, 7);
    QCOMPARE(outcome.Done, 1);
    QCOMPARE(outcome.Failed, 0);
    QVERIFY(builder.Ready());
    QVERIFY(builder.Thumbnail() != nullptr);
    QCOMPARE(QSize(builder.Thumbnail()->Width(), builder.Thumbnail()->Height()), thumbnail);
    QCOMPARE(BitmapToImage(*builder.Thumbnail()).pixel(0, 0), qRgb(10, 120, 230));
  }

  void MissingOrUnreadableFileCallsOnFail() {
    const QString fake = QDir(FFolder.path()).filePath("fake.png");
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    for (const QString& path : {QDir(FFolder.path()).filePath("gone.png"), fake}) {
      const std::atomic<int> tag{1};
      TPreviewBuilder builder;
      const TOutcome outcome = Build(builder, tag, path, 100, 1);
      QCOMPARE(outcome.Failed, 1);
      QCOMPARE(outcome.Done, 0);
      QVERIFY(!builder.Ready());
      QVERIFY(builder.Thumbnail() == nullptr);
    }
  }

  void StaleBuilderCallsNothing() {
    const std::atomic<int> tag{5};
    TPreviewBuilder builder;
    const TOutcome outcome = Build(builder, tag, Picture("stale.png", 300, 300), 100, 4);
    QCOMPARE(outcome.Done + outcome.Failed, 0);
    QVERIFY(!builder.Ready());
    QVERIFY(builder.Thumbnail() == nullptr);
  }

  void AlphaOnlyWhereTheBitmapHasAny() {
    TBitmap plain(2, 1, pf32bit);
    QCOMPARE(qAlpha(BitmapToImage(plain).pixel(0, 0)), 255);
    TBitmap withAlpha(2, 1, pf32bit);
    withAlpha.ScanLine(0)[3] = 255;
    const QImage image = BitmapToImage(withAlpha);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(image.pixel(1, 0)), 0);
    QVERIFY(BitmapToImage(TBitmap()).isNull());
  }
};

QTEST_MAIN(PreviewBuilderTest)
#include "preview_builder_test.moc"
