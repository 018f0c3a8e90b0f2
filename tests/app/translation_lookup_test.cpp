// Walks the program in German and in French (every page, window and dialog of the screenshot tour,
// a run with files that are skipped and fail, a file that is not an icon in the analyzer) and
// fails on any text the program asks for that its language file cannot answer: a message missing
// from the file, or asked for under a context the file does not hold.
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "app/analyzer/analyzer_page.h"
#include "app/language/language.h"
#include "app/main/main_window.h"
#include "app/main/screenshot_tour.h"
#include "app/pages/conversion_page.h"
#include "app/settings/settings_store.h"
#include "app/widgets/message_box.h"
#include "app_test_support.h"

using namespace plorvane;

namespace {

// Installed before any language, it stands last among the translators: every lookup that reaches
// it found no translation in the program's language file nor in Qt's own.
class TMissRecorder : public QTranslator {
 public:
  QSet<QString> Misses;

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
    const int language = TLanguageManager::Instance().Current();
    if (language == kBuiltInLanguageID || source == nullptr || *source == '\0') return {};
    const QString where = QString::fromUtf8(context);
    // Qt's own classes ask for their texts as well; Qt's language files answer those it has.
    static const QRegularExpression qtClass(QStringLiteral("^Q[A-Z]"));
    if (qtClass.match(where).hasMatch()) return {};
    QString entry = QStringLiteral("%1 [%2] %3").arg(language).arg(where, QString::fromUtf8(source));
    if (disambiguation != nullptr && *disambiguation != '\0') entry += QStringLiteral(" (%1)").arg(disambiguation);
    const_cast<TMissRecorder*>(this)->Misses.insert(entry);
    return {};
  }
};

}  // namespace

class TranslationLookupTest : public QObject {
  Q_OBJECT

  QTemporaryDir& FSettingsFolder = UseTemporarySettings();
  TMissRecorder FRecorder;

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Plorvane Pro");
    QCoreApplication::installTranslator(&FRecorder);
    TLanguageManager::Instance().ScanForLangFiles(QStringLiteral(PLORVANE_BINARY_DIR) + "/app/data/lang");
    QCOMPARE(TLanguageManager::Instance().LanguageIDs(), (QList<int>{1033, 1031, 1036}));
  }

  void EveryTextAskedForIsTranslated_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("German") << 1031;
    QTest::newRow("French") << 1036;
  }

  void EveryTextAskedForIsTranslated() {
    QFETCH(int, language);
    FRecorder.Misses.clear();
    TSettingsStore::StoreLanguageID(language);
    QTemporaryDir folder;
    TMessageBox::ResetPreparedAnswers();
    for (int i = 0; i < 20; ++i) TMessageBox::PrepareAnswer(QMessageBox::Ok);
    {
      TPlorvaneMainForm form;
      QCOMPARE(TLanguageManager::Instance().Current(), language);
      form.show();
      QEvent activate(QEvent::WindowActivate);
      QCoreApplication::sendEvent(&form, &activate);
      // A run with a file that is not a picture, one that is damaged and one that is missing.
      const QDir dir(folder.path());
      QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
      QFile damaged(dir.filePath("broken.png"));
      QVERIFY(damaged.open(QIODevice::WriteOnly));
      damaged.write("\x89PNG\r\n\x1a\nnot really");
      damaged.close();
      form.ConversionPage->RunConversion(
          {dir.filePath("notes.txt"), dir.filePath("broken.png"), dir.filePath("gone.bmp")});
      // A file that is not an icon, opened in the analyzer.
      form.IconAnalyzerPage->LoadIconForAnalysis(dir.filePath("broken.png"));
      QVERIFY(SaveScreenshots(form, dir.filePath("tour")));
      // The tour ends in English; the next language test starts from its own choice.
    }
    TMessageBox::ResetPreparedAnswers();
    QStringList misses = FRecorder.Misses.values();
    misses.sort();
    QVERIFY2(misses.isEmpty(), qPrintable("No translation for:\n" + misses.join('\n')));
  }
};

QTEST_MAIN(TranslationLookupTest)
#include "translation_lookup_test.moc"
