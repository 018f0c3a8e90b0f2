// Walks every window in German and in French and fails on any visible text still equal to its
// English source; then back in English, every text must be the English one again.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/about/about_window.h"
#include "app/help/help_window.h"
#include "app/language/language.h"
#include "app/main/main_window.h"
#include "app/pages/settings_page.h"
#include "app_test_support.h"

using namespace plorvane;

namespace {

using TTexts = QMap<QString, QString>;

QString Key(const QObject* object, const QString& what) {
  QStringList path;
  for (const QObject* o = object; o != nullptr; o = o->parent())
    path.prepend(o->objectName().isEmpty() ? QString(o->metaObject()->className()) : o->objectName());
  return path.join('/') + QStringLiteral("#%1#").arg(quintptr(object), 0, 16) + what;
}

// Every text a person can see in `window` and below it, by a key that names where it is.
TTexts CollectTexts(QWidget* window, const TPlorvaneMainForm* form) {
  TTexts texts;
  QList<QObject*> objects = window->findChildren<QObject*>();
  objects.prepend(window);
  for (QObject* object : objects) {
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      if (widget->isWindow()) texts[Key(widget, "title")] = widget->windowTitle();
      texts[Key(widget, "tip")] = widget->toolTip();
      if (form != nullptr) texts[Key(widget, "hint")] = form->HintOf(widget);
    }
    if (auto* label = qobject_cast<QLabel*>(object)) texts[Key(object, "text")] = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object)) texts[Key(object, "text")] = button->text();
    if (auto* group = qobject_cast<QGroupBox*>(object)) texts[Key(object, "title")] = group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(object)) texts[Key(object, "placeholder")] = edit->placeholderText();
    if (auto* action = qobject_cast<QAction*>(object)) texts[Key(object, "text")] = action->text();
    // Tab captions are seen only where the tab bar is shown.
    if (auto* tabs = qobject_cast<QTabWidget*>(object); tabs != nullptr && !tabs->tabBar()->isHidden())
      for (int i = 0; i < tabs->count(); ++i) texts[Key(object, QString("tab%1").arg(i))] = tabs->tabText(i);
    if (auto* tree = qobject_cast<QTreeWidget*>(object))
      for (int i = 0; i < tree->columnCount(); ++i)
        texts[Key(object, QString("column%1").arg(i))] = tree->headerItem()->text(i);
    if (auto* combo = qobject_cast<QComboBox*>(object); combo != nullptr && combo->objectName() != "LangCombo")
      for (int i = 0; i < combo->count(); ++i) texts[Key(object, QString("item%1").arg(i))] = combo->itemText(i);
  }
  return texts;
}

// Texts that are the same in every language: names, numbers, addresses.
bool LanguageFree(const QString& text) {
  static const QRegularExpression noWords(
      QStringLiteral("^[^A-Za-z]*$|^[\\d\\s]+x[\\d\\s]+$|^(Plorvane v)?\\d+\\.\\d+\\.\\d+ build \\d+$"));
  static const QStringList names{"Plorvane Pro", "Box",    "Triangle", "Hermite",
                                 "Bell",         "Spline", "Lanczos3", "Mitchell"};
  return noWords.match(text).hasMatch() || names.contains(text) || text.contains('@') ||
         text.contains(QStringLiteral("www.")) || text.startsWith(QStringLiteral("Copyright"));
}

}  // namespace

class TranslationWalkTest : public QObject {
  Q_OBJECT

  QTemporaryDir& FSettingsFolder = UseTemporarySettings();

  // The windows of the program, all open at once.
  struct TWindows {
    std::unique_ptr<TPlorvaneMainForm> Form = std::make_unique<TPlorvaneMainForm>();
    THelpWindow* Help = nullptr;
    TWindows() {
      Form->show();
      QEvent activate(QEvent::WindowActivate);
      QCoreApplication::sendEvent(Form.get(), &activate);
      Form->ShowAboutWindow();
      Help = new THelpWindow(QStringLiteral(PLORVANE_SOURCE_DIR) + "/docs/help/index.html");
      Help->show();
    }
    ~TWindows() { delete Help; }
    TTexts Texts() const {
      TTexts texts = CollectTexts(Form.get(), Form.get());
      texts.insert(CollectTexts(Help, nullptr));
      return texts;
    }
  };

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Plorvane Pro");
    TLanguageManager::Instance().ScanForLangFiles(QStringLiteral(PLORVANE_BINARY_DIR) + "/app/data/lang");
    QCOMPARE(TLanguageManager::Instance().LanguageIDs(), (QList<int>{1033, 1031, 1036}));
  }

  void EveryTextIsTranslated_data() {
    QTest::addColumn<int>("language");
    // Words that the language writes as English does.
    QTest::addColumn<QStringList>("same");
    QTest::newRow("German") << 1031 << QStringList{"Support", "&Updates"};
    QTest::newRow("French") << 1036 << QStringList{"Port :"};
  }

  void EveryTextIsTranslated() {
    QFETCH(int, language);
    QFETCH(QStringList, same);
    TLanguageManager::Instance().Select(-1);
    TWindows windows;
    const TTexts english = windows.Texts();
    QVERIFY(english.size() > 300);
    const int index = windows.Form->SettingsPage->languageCombo->findData(language);
    QVERIFY(index > 0);
    windows.Form->SettingsPage->languageCombo->setCurrentIndex(index);
    windows.Form->ApplyLanguageChoice();
    const TTexts translated = windows.Texts();

    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
      const QString& source = it.value();
      if (source.isEmpty() || LanguageFree(source) || same.contains(source)) continue;
      if (source.startsWith(QStringLiteral("Version: ")) && language == 1031) continue;
      if (translated.value(it.key()) == source) untranslated << it.key() + " = " + source;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));

    // Back to English: no text stays in the other language.
    windows.Form->SettingsPage->languageCombo->setCurrentIndex(0);
    windows.Form->ApplyLanguageChoice();
    const TTexts back = windows.Texts();
    QStringList changed;
    for (auto it = english.cbegin(); it != english.cend(); ++it)
      if (back.value(it.key()) != it.value()) changed << it.key() + " = " + back.value(it.key());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join('\n')));
  }
};

QTEST_MAIN(TranslationWalkTest)
#include "translation_walk_test.moc"
