/*
 * Checks that FindFixedFileInfo scans a file's raw bytes for a fixed-file-info record and returns
 * it only when the whole record is there, and that VersionText turns its version words into text.
 * The helpers build records by hand from little-endian words, so each test decides exactly where
 * the record sits. The last test reads the running test program itself and compares the record
 * found there with EmbeddedFileInfo.
 */
#include "app/main/version_info.h"

#include <QTemporaryDir>
#include <QTest>
#include <fstream>

using namespace plorvane;

namespace {

std::string WriteFile(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
  const std::string path = dir.filePath(name).toStdString();
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Lays v out little-endian: 0x00020003 gives the bytes 03 00 02 00.
std::string Word(uint32_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

std::string Record(uint32_t ms, uint32_t ls) {
  // Thirteen words in all, 52 bytes: signature, structure version, the two file-version words and
  // nine zero words.
  std::string r = Word(kFixedFileInfoSignature) + Word(kFixedFileInfoStrucVersion) + Word(ms) + Word(ls);
  for (int i = 4; i < 13; ++i) r += Word(0);
  return r;
}

}  // namespace

class VersionInfoTest : public QObject {
  Q_OBJECT

 private slots:
  void FindsTheRecordAnywhereInTheFile() {
    QTemporaryDir dir;
    // A lone signature before the record is not taken for it; the record spans a 64 KiB boundary.
    const std::string filler(65536 - 20, 'x');
    const std::string path = WriteFile(
        dir, "program", "MZ" + Word(kFixedFileInfoSignature) + "zz" + filler + Record(0x00020003, 0x00000009));
    const auto info = FindFixedFileInfo(path);
    QVERIFY(info.has_value());
    // The expected text splits each word into 16-bit halves: 0x00020003 gives 2.3, and 0x00000009
    // gives 0 and build 9.
    QCOMPARE(VersionText(*info), std::string("2.3.0 build 9"));
  }

  void NoWholeRecordMeansNoVersion() {
    QTemporaryDir dir;
    QVERIFY(!FindFixedFileInfo(WriteFile(dir, "empty", "")).has_value());
    // Only the first 40 of the record's 52 bytes are written, after three stray bytes.
    QVERIFY(!FindFixedFileInfo(WriteFile(dir, "cut", "abc" + Record(0x10002, 3).substr(0, 40))).has_value());
    QVERIFY(!FindFixedFileInfo(dir.filePath("missing").toStdString()).has_value());
  }

  void TheProgramCarriesItsOwnRecord() {
    const auto info = FindFixedFileInfo(QCoreApplication::applicationFilePath().toStdString());
    QVERIFY(info.has_value());
    QCOMPARE(info->dwFileVersionMS, EmbeddedFileInfo().dwFileVersionMS);
    QCOMPARE(info->dwFileVersionLS, EmbeddedFileInfo().dwFileVersionLS);
  }
};

QTEST_MAIN(VersionInfoTest)
#include "version_info_test.moc"
