// The messages of the engine in German and in French: every message the engine can give has a
// text in both language files, and the reasons that damaged, hostile and sample files are
// skipped for come out in the interface language.
#include "app/language/engine_text.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "../test_paths.h"
#include "app/language/language.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_loader.h"

using namespace plorvane;

namespace {

const QString kLangFolder = QStringLiteral(PLORVANE_BINARY_DIR) + "/app/data/lang";

// The identities of the messages in the sources of `folders`: the literal patterns that follow
// one of `uses` (the names of failures, TMessage::Format, message constants).
QStringList MessageIdentities(std::initializer_list<const char*> folders, const QString& uses) {
  static const QString literal = QStringLiteral(R"("(?:[^"\\]|\\.)*")");
  const QRegularExpression use(QStringLiteral(R"((?:%1)\s*\(?\s*((?:%2\s*)+))").arg(uses, literal));
  static const QRegularExpression piece(literal);
  QStringList identities;
  for (const char* folder : folders) {
    QDirIterator files(QStringLiteral(PLORVANE_SOURCE_DIR) + "/" + folder, {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString source = QString::fromUtf8(file.readAll());
      for (auto match = use.globalMatch(source); match.hasNext();) {
        QString identity;
        for (auto part = piece.globalMatch(match.next().captured(1)); part.hasNext();) {
          const QString quoted = part.next().captured();
          identity += quoted.mid(1, quoted.size() - 2).replace(QStringLiteral("\\\""), QStringLiteral("\""));
        }
        if (!identities.contains(identity)) identities << identity;
      }
    }
  }
  return identities;
}

int FieldCount(const QString& pattern) {
  static const QRegularExpression field(QStringLiteral(R"((?<!\{)\{[^{}]*\})"));
  return static_cast<int>(pattern.count(field));
}

// The engine's: the patterns of its failures, of TMessage::Format and of its message constants.
QStringList EngineIdentities() {
  return MessageIdentities(
      {"engine", "tools"},
      QStringLiteral(R"(\bE[A-Z]\w*(?:Error|Graphic)|TMessage::Format|\bconst char\s*\*?\s*k\w+(?:\[\])?\s*=)"));
}

// The update service's: the patterns of its failures and of TMessage::Format (its constants are
// names of files and keys, not messages).
QStringList UpdateIdentities() {
  return MessageIdentities({"update"}, QStringLiteral(R"(\bEUpdateError|TMessage::Format)"));
}

// The identities of `identities` without a German or a French text with the same fields.
QStringList WithoutGermanOrFrench(const QStringList& identities) {
  QStringList missing;
  for (const char* name : {"plorvane_de.qm", "plorvane_fr.qm"}) {
    QTranslator language;
    if (!language.load(kLangFolder + "/" + name)) return {QStringLiteral("cannot load ") + name};
    for (const QString& identity : identities) {
      const QString text = language.translate(kEngineTextContext, identity.toUtf8().constData());
      if (text.isEmpty() || FieldCount(text) != FieldCount(identity))
        missing << QString(name) + ": " + identity + " -> " + text;
    }
  }
  return missing;
}

// Every message of the tree without a translation: its own pattern and those among its arguments.
QStringList Untranslated(const TMessage& message, const QTranslator& language) {
  if (message.IsText()) return {};
  QStringList missing;
  if (language.translate(kEngineTextContext, message.Pattern().c_str()).isEmpty())
    missing << QString::fromStdString(message.Pattern());
  for (const TMessage& argument : message.Arguments()) missing << Untranslated(argument, language);
  return missing;
}

// Why each file cannot be loaded, by its path.
QList<std::pair<QString, TMessage>> ReasonsOfFilesThatFail(const QString& folder) {
  QList<std::pair<QString, TMessage>> reasons;
  QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    std::unique_ptr<TGraphic> graphic;
    TMessage reason;
    try {
      if (LoadGraphicFile(path.toStdString(), graphic, reason)) continue;
    } catch (const std::exception& error) {
      reason = MessageOf(error);
    }
    reasons.append({path, reason});
  }
  return reasons;
}

}  // namespace

class EngineTextTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryMessageHasAGermanAndAFrenchText() {
    const QStringList identities = EngineIdentities();
    QVERIFY2(identities.size() > 150, qPrintable(QString::number(identities.size())));
    QVERIFY(identities.contains(QStringLiteral("Cannot write \"{}\": a folder has that name")));
    const QStringList missing = WithoutGermanOrFrench(identities);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
  }

  // The update service's messages reach the update page's log: each has a German and a French text.
  void EveryUpdateMessageHasAGermanAndAFrenchText() {
    const QStringList identities = UpdateIdentities();
    QVERIFY2(identities.size() > 20, qPrintable(identities.join('\n')));
    QVERIFY(identities.contains(QStringLiteral("The server answered {} for {}")));
    QVERIFY(identities.contains(QStringLiteral("update.inf was not read. {}")));
    const QStringList missing = WithoutGermanOrFrench(identities);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
  }

  // The format list of the open dialogs and of the folder form: each format's name in German and
  // in French, the masks untouched.
  void FormatNamesAreTranslated() {
    QStringList names{QStringLiteral("All images")};
    for (const TReaderDescriptor* reader : ReaderList())
      names << QString::fromUtf8(reader->Description.data(), static_cast<qsizetype>(reader->Description.size()));
    for (const char* name : {"plorvane_de.qm", "plorvane_fr.qm"}) {
      QTranslator language;
      QVERIFY(language.load(kLangFolder + "/" + name));
      QStringList missing;
      for (const QString& format : names)
        if (language.translate(kEngineTextContext, format.toUtf8().constData()).isEmpty()) missing << format;
      QVERIFY2(missing.isEmpty(), qPrintable(QString(name) + ":\n" + missing.join('\n')));
    }
    TLanguageManager::Instance().ScanForLangFiles(kLangFolder);
    TLanguageManager::Instance().Select(1031);
    const QStringList german = LocalizedGraphicFilter(true).split('|');
    const QStringList english = QString::fromStdString(GraphicFilter(true)).split('|');
    TLanguageManager::Instance().Select(-1);
    QCOMPARE(german.size(), english.size());
    QCOMPARE(german[0], QStringLiteral("Alle Bilder"));
    QCOMPARE(german[1], english[1]);
    QVERIFY2(german.contains(QStringLiteral("Windows-Icons (*.ico)")), qPrintable(german.join('|')));
  }

  void ShowsTheMessageInTheInterfaceLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << 1033 << "Icon image 1: Invalid Targa image: colour map type 1 with 0-bit entries";
    QTest::newRow("German") << 1031 << "Icon-Bild 1: Ungültiges Targa-Bild: Farbtabellentyp 1 mit 0-Bit-Einträgen";
    QTest::newRow("French") << 1036
                            << "Image d'icône 1 : Image Targa non valide : type de table de couleurs 1 avec des "
                               "entrées de 0 bits";
  }

  void ShowsTheMessageInTheInterfaceLanguage() {
    QFETCH(int, language);
    QFETCH(QString, expected);
    TLanguageManager::Instance().ScanForLangFiles(kLangFolder);
    TLanguageManager::Instance().Select(language);
    const TMessage nested = TMessage::Format(
        "Icon image {}: {}", 1, TMessage::Format("Invalid Targa image: colour map type {} with {}-bit entries", 1, 0));
    QCOMPARE(EngineText(nested), expected);
    // A pattern the language file does not know stays English, its arguments filled in.
    QCOMPARE(EngineText(TMessage::Format("No such message {}", 7)), QStringLiteral("No such message 7"));
    TLanguageManager::Instance().Select(-1);
  }

  // The damaged and hostile files of the reader tests, the fuzzers' findings and the public samples.
  void ReasonsOfDamagedAndSampleFilesAreTranslated() {
    QList<std::pair<QString, TMessage>> reasons =
        ReasonsOfFilesThatFail(QStringLiteral(PLORVANE_SOURCE_DIR) + "/tests/fixtures");
    reasons << ReasonsOfFilesThatFail(QStringLiteral(PLORVANE_SOURCE_DIR) + "/fuzz");
    const QString samples = QString::fromStdString(test::SamplesFolder());
    if (QDir(samples).exists()) reasons << ReasonsOfFilesThatFail(samples);
    QVERIFY2(reasons.size() > 30, qPrintable(QString::number(reasons.size())));
    for (const char* name : {"plorvane_de.qm", "plorvane_fr.qm"}) {
      QTranslator language;
      QVERIFY(language.load(kLangFolder + "/" + name));
      QStringList missing;
      for (const auto& [path, reason] : reasons)
        for (const QString& pattern : Untranslated(reason, language)) missing << path + ": " + pattern;
      QVERIFY2(missing.isEmpty(), qPrintable(QString(name) + ":\n" + missing.join('\n')));
    }
  }
};

QTEST_MAIN(EngineTextTest)
#include "engine_text_test.moc"
