#include "tools/preview_builder.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

#include "engine/icon_writer.h"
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

  // Drawings are drawn at the thumbnail's size, never enlarged, on a transparent ground.
  void DrawingsArePreviewed_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("svg") << "svg/logo.svg";
    QTest::newRow("wmf") << "metafile/logo.wmf";
    QTest::newRow("emf") << "metafile/logo.emf";
  }
  void DrawingsArePreviewed() {
    QFETCH(QString, file);
    const QString path = QString(PLORVANE_SOURCE_DIR) + "/tests/fixtures/" + file;
    for (const auto& [box, side] : {std::pair{48, 48}, std::pair{200, 96}}) {
      const std::atomic<int> tag{3};
      TPreviewBuilder builder;
      const TOutcome outcome = Build(builder, tag, path, box, 3);
      QCOMPARE(outcome.Done, 1);
      QVERIFY(builder.Thumbnail() != nullptr);
      const QImage image = BitmapToImage(*builder.Thumbnail());
      QCOMPARE(image.size(), QSize(side, side));
      QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
    }
  }

  // Qt's own icon reader takes the true 256 x 256 PNG entry that the icon writer stores.
  void QtReadsAPng256Entry() {
    TBitmap color(256, 256, pf32bit);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        uint8_t* p = color.ScanLine(y) + 4 * x;
        p[0] = 200, p[1] = 100, p[2] = static_cast<uint8_t>(x), p[3] = y < 128 ? 255 : 0;
      }
    TBitmap mask(256, 256, pf1bit);
    std::vector<uint8_t> stream;
    WriteIconsToStream({&color}, {&mask}, {0}, 1, stream, {}, {true});
    const QString path = QDir(FFolder.path()).filePath("png256.ico");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(stream.data()), static_cast<qint64>(stream.size()));
    file.close();
    const QImage image(path);
    QCOMPARE(image.size(), QSize(256, 256));
    QCOMPARE(image.pixel(77, 10), qRgba(77, 100, 200, 255));
    QCOMPARE(qAlpha(image.pixel(77, 200)), 0);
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
