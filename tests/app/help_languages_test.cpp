// The help in German and in French: every English page has its translation with the same pictures
// (taken from the program in that language) and links, and the help opens in the interface language.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "app/help/help_window.h"
#include "app/language/language.h"

using namespace plorvane;

namespace {

const QString kHelp = QStringLiteral(PLORVANE_SOURCE_DIR) + "/docs/help";

// The pictures and the pages a help page refers to, in order.
QStringList References(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("(missing)")};
  static const QRegularExpression reference(QStringLiteral(R"#((?:src|href)="([^"#]+))#"));
  QStringList found;
  for (auto match = reference.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
    found << match.next().captured(1);
  return found;
}

}  // namespace

class HelpLanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryPageIsTranslatedWithItsPictures() {
    const QStringList pages = QDir(kHelp).entryList({"*.html"}, QDir::Files);
    QVERIFY(pages.size() >= 6);
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("fr")}) {
      for (const QString& page : pages) {
        const QString translated = kHelp + "/" + language + "/" + page;
        QVERIFY2(QFile::exists(translated), qPrintable(translated));
        QCOMPARE(References(translated), References(kHelp + "/" + page));
        for (const QString& reference : References(translated))
          QVERIFY2(QFile::exists(kHelp + "/" + language + "/" + reference), qPrintable(language + "/" + reference));
      }
    }
  }

  void OpensInTheInterfaceLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << 1033 << kHelp + "/index.html";
    QTest::newRow("German") << 1031 << kHelp + "/de/index.html";
    QTest::newRow("French") << 1036 << kHelp + "/fr/index.html";
  }

  void OpensInTheInterfaceLanguage() {
    QFETCH(int, language);
    QFETCH(QString, expected);
    TLanguageManager::Instance().ScanForLangFiles(QStringLiteral(PLORVANE_BINARY_DIR) + "/app/data/lang");
    TLanguageManager::Instance().Select(language);
    QCOMPARE(LocalizedHelpFile(kHelp + "/index.html"), expected);
    // A page the language does not have is shown in English.
    QCOMPARE(LocalizedHelpFile(kHelp + "/no-such-page.html"), kHelp + "/no-such-page.html");
    TLanguageManager::Instance().Select(-1);
  }
};

QTEST_MAIN(HelpLanguagesTest)
#include "help_languages_test.moc"
