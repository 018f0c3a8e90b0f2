#include "app/language/language.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "app/main/main_window.h"
#include "app/pages/settings_page.h"
#include "app/settings/settings_store.h"
#include "app_test_support.h"

using namespace plorvane;

namespace {

QString BuiltLanguageFolder() { return QStringLiteral(PLORVANE_BINARY_DIR) + "/app/data/lang"; }
QString FixtureLanguageFolder() { return QCoreApplication::applicationDirPath() + "/lang_fixtures"; }

}  // namespace

// Runs with a German system language (set before the application starts, see main()).
class LanguageTest : public QObject {
  Q_OBJECT

  QTemporaryDir& FSettingsFolder = UseTemporarySettings();
  QString FProgramLanguages = QCoreApplication::applicationDirPath() + "/data/lang";

  // The choice is kept beside the window's other values; `name` "LanguageID" is where earlier
  // versions kept it.
  void StoreLanguageID(const QVariant& value, const QString& name = "Form2/LanguageID") {
    QSettings settings(TSettingsStore::kOrganization, TSettingsStore::kApplication);
    if (value.isValid())
      settings.setValue(name, value);
    else
      settings.remove(name);
    settings.sync();
  }

  QVariant StoredLanguageID(const QString& name = "Form2/LanguageID") {
    const QSettings settings(TSettingsStore::kOrganization, TSettingsStore::kApplication);
    return settings.value(name);
  }

 private slots:
  void initTestCase() {
    // The program's language files beside this test program, as they are beside the program.
    QDir().mkpath(FProgramLanguages);
    for (const QString& name : QDir(BuiltLanguageFolder()).entryList({"*.qm"})) {
      QFile::remove(FProgramLanguages + "/" + name);
      QVERIFY(QFile::copy(BuiltLanguageFolder() + "/" + name, FProgramLanguages + "/" + name));
    }
  }
  void cleanupTestCase() { QDir(FProgramLanguages).removeRecursively(); }
  void init() { QFile::remove(SettingsFilePath(FSettingsFolder)); }

  void StartChoiceTable() {
    const QList<int> known{1033, 1031, 1036};
    struct TCase {
      int Stored;
      int System;
      int Selected;
      int Index;
    };
    const TCase cases[] = {
        {-1, 1031, 1031, 1},                           // nothing stored: the system language when a file exists
        {-1, 1049, -1, 0},                             // nothing stored, no file for the system language
        {-1, -1, -1, 0},                               // the system language has no identifier
        {1036, 1031, 1036, 2}, {1033, 1031, 1033, 0},  // the built-in language stored beats the system language
        {1040, 1031, -1, 0},                           // stored without a file: the built-in language
    };
    for (const TCase& c : cases) {
      const TLanguageChoice choice = ChooseStartLanguage(c.Stored, c.System, known);
      QCOMPARE(choice.Selected, c.Selected);
      QCOMPARE(choice.ComboIndex, c.Index);
    }
    QCOMPARE(LanguageIDOfLocale(QLocale(QLocale::German, QLocale::Austria)), 3079);
    QCOMPARE(LanguageIDOfLocale(QLocale(QLocale::German, QLocale::Luxembourg)), 1031);
    QCOMPARE(LanguageIDOfLocale(QLocale(QLocale::French, QLocale::Senegal)), 1036);
    QCOMPARE(LanguageDisplayName(1031), QString("Deutsch"));
    QCOMPARE(LanguageDisplayName(1036), QString("Français"));
    QCOMPARE(LanguageDisplayName(4242), QString("4242"));
  }

  // Only files that declare a usable identifier are offered, each language once.
  void LanguageFilesOffered() {
    QTemporaryDir folder;
    for (const QString& name : QDir(FixtureLanguageFolder()).entryList({"*.qm"}))
      QVERIFY(QFile::copy(FixtureLanguageFolder() + "/" + name, folder.filePath(name)));
    QVERIFY(QFile::copy(BuiltLanguageFolder() + "/plorvane_fr.qm", folder.filePath("plorvane_fr.qm")));
    QFile whole(BuiltLanguageFolder() + "/plorvane_de.qm");
    QFile truncated(folder.filePath("truncated.qm"));
    QVERIFY(whole.open(QIODevice::ReadOnly) && truncated.open(QIODevice::WriteOnly));
    truncated.write(whole.read(whole.size() / 3));
    truncated.close();
    QFile(folder.filePath("not_a_language.qm")).open(QIODevice::WriteOnly);

    TLanguageManager manager;
    manager.ScanForLangFiles(folder.path());
    manager.ScanForLangFiles(folder.filePath("missing"));
    // langid_zero.qm declares 0 and is left out; second_german.qm (1031) comes first by name.
    QCOMPARE(manager.LanguageIDs(), (QList<int>{1033, 1036, 1031, 9999}));
  }

  void FirstStartFollowsTheSystemLanguageWithoutStoring() {
    TPlorvaneMainForm form;
    QCOMPARE(form.convertButton->text(), QString("Umwandeln"));
    QCOMPARE(form.SettingsPage->languageCombo->currentText(), QString("Deutsch"));
    QCOMPARE(form.SettingsPage->languageCombo->count(), 3);
    QVERIFY(!StoredLanguageID().isValid());

    // Picking the built-in language stores its identifier and turns the window English.
    form.SettingsPage->languageCombo->setCurrentIndex(0);
    form.ApplyLanguageChoice();
    QCOMPARE(StoredLanguageID().toInt(), 1033);
    QCOMPARE(form.convertButton->text(), QString("Convert"));
    QCOMPARE(form.pages->currentWidget(), form.SettingsPage);

    form.SettingsPage->languageCombo->setCurrentIndex(form.SettingsPage->languageCombo->findText("Français"));
    form.ApplyLanguageChoice();
    QCOMPARE(StoredLanguageID().toInt(), 1036);
    QVERIFY(!StoredLanguageID("LanguageID").isValid());
    QCOMPARE(form.convertButton->text(), QString("Convertir"));
    QCOMPARE(form.aboutAction->text(), QString("À propos de Plorvane Pro"));
    QCOMPARE(form.HintOf(form.convertButton), QString("Cliquez ici pour <b>convertir</b> les images choisies."));
    TLanguageManager::Instance().Select(-1);
  }

  void StoredValues() {
    struct TCase {
      QVariant Stored;
      QString Convert;
      int Index;
    };
    const TCase cases[] = {
        {1036, "Convertir", 2},     {1040, "Convert", 0},  // no file for it: the built-in language
        {"abc", "Umwandeln", 1},                           // not a number: as if nothing were stored
        {"1036.5", "Umwandeln", 1},                        // not a whole number
        {1033, "Convert", 0},
    };
    for (const TCase& c : cases) {
      StoreLanguageID(c.Stored);
      TPlorvaneMainForm form;
      QCOMPARE(form.convertButton->text(), c.Convert);
      QCOMPARE(form.SettingsPage->languageCombo->currentIndex(), c.Index);
      TLanguageManager::Instance().Select(-1);
    }
  }

  // A choice stored at the old place (the settings' root) is used and moved into the group once;
  // one stored in the group wins over an old one.
  void ChoiceLeftAtTheOldPlaceIsMovedOnce() {
    StoreLanguageID(1036, "LanguageID");
    {
      TPlorvaneMainForm form;
      QCOMPARE(form.convertButton->text(), QString("Convertir"));
      TLanguageManager::Instance().Select(-1);
    }
    QCOMPARE(StoredLanguageID().toInt(), 1036);
    QVERIFY(!StoredLanguageID("LanguageID").isValid());
    {
      TPlorvaneMainForm form;
      QCOMPARE(form.convertButton->text(), QString("Convertir"));
      TLanguageManager::Instance().Select(-1);
    }

    StoreLanguageID(1031, "LanguageID");
    StoreLanguageID(1033);
    TPlorvaneMainForm form;
    QCOMPARE(form.convertButton->text(), QString("Convert"));
    QCOMPARE(StoredLanguageID().toInt(), 1033);
    QVERIFY(!StoredLanguageID("LanguageID").isValid());
    TLanguageManager::Instance().Select(-1);
  }
};

int main(int argc, char** argv) {
  qputenv("LC_ALL", "de_DE.UTF-8");
  qputenv("LANG", "de_DE.UTF-8");
  qputenv("LANGUAGE", "de");
  QApplication app(argc, argv);
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
