/*
 * Maps language identifiers to locales through a fixed table, picks the start language, and
 * manages the translators of the selected language. TLanguageManager collects language files with
 * ScanForLangFiles and offers their identifiers after the built-in one. Select swaps the program's
 * and Qt's translators and the default locale, then delivers the posted LanguageChange events at
 * once, which the windows' retranslation depends on.
 */
#include "app/language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/paths.h"

namespace plorvane {

namespace {

// One row of the table: an identifier and the language and territory of its locale.
struct TKnownLanguage {
  int ID;
  QLocale::Language Language;
  QLocale::Territory Territory;
};

// The primary identifier of each language comes first: it is the one a locale of that language maps to.
constexpr TKnownLanguage kKnownLanguages[] = {
    {1033, QLocale::English, QLocale::UnitedStates}, {1031, QLocale::German, QLocale::Germany},
    {1036, QLocale::French, QLocale::France},        {1034, QLocale::Spanish, QLocale::Spain},
    {1040, QLocale::Italian, QLocale::Italy},        {1043, QLocale::Dutch, QLocale::Netherlands},
    {1046, QLocale::Portuguese, QLocale::Brazil},    {1045, QLocale::Polish, QLocale::Poland},
    {1049, QLocale::Russian, QLocale::Russia},       {1053, QLocale::Swedish, QLocale::Sweden},
    {1030, QLocale::Danish, QLocale::Denmark},       {1044, QLocale::NorwegianBokmal, QLocale::Norway},
    {1035, QLocale::Finnish, QLocale::Finland},      {1029, QLocale::Czech, QLocale::CzechRepublic},
    {1038, QLocale::Hungarian, QLocale::Hungary},    {1055, QLocale::Turkish, QLocale::Turkey},
    {1041, QLocale::Japanese, QLocale::Japan},       {2052, QLocale::Chinese, QLocale::China},
    {3079, QLocale::German, QLocale::Austria},       {2055, QLocale::German, QLocale::Switzerland},
    {3084, QLocale::French, QLocale::Canada},        {2060, QLocale::French, QLocale::Belgium},
    {4108, QLocale::French, QLocale::Switzerland},   {2057, QLocale::English, QLocale::UnitedKingdom},
};

// The identifier a language file declares, or 0.
int DeclaredLanguageID(const QTranslator& translator) {
  bool ok = false;
  // A file without this entry gives an empty translation, so toInt fails and the result is 0;
  // values outside 1 to 65535 also give 0.
  const int id = translator.translate("Language", "LANGID").trimmed().toInt(&ok);
  return ok && id > 0 && id <= 0xFFFF ? id : 0;
}

}  // namespace

std::optional<QLocale> LocaleOfLanguageID(int id) {
  for (const TKnownLanguage& known : kKnownLanguages)
    if (known.ID == id) return QLocale(known.Language, known.Territory);
  return std::nullopt;
}

// There are two passes: an exact language and territory match first, then the first row of the
// same language. German in Luxembourg has no exact row, so the second pass returns 1031, because
// Germany's row comes before Austria's and Switzerland's.
int LanguageIDOfLocale(const QLocale& locale) {
  for (const TKnownLanguage& known : kKnownLanguages)
    if (known.Language == locale.language() && known.Territory == locale.territory()) return known.ID;
  for (const TKnownLanguage& known : kKnownLanguages)
    if (known.Language == locale.language()) return known.ID;
  return -1;
}

QString LanguageDisplayName(int id) {
  const auto locale = LocaleOfLanguageID(id);
  if (!locale) return QString::number(id);
  // The built-in language is always shown as "English" rather than its locale's native name. The
  // first letter is capitalised, so "français" becomes "Français". An empty name or an unknown
  // identifier shows the number instead.
  QString name = id == kBuiltInLanguageID ? QStringLiteral("English") : locale->nativeLanguageName();
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name.isEmpty() ? QString::number(id) : name;
}

// Only a missing stored value (-1) lets the system language in. A stored identifier that is no
// longer offered selects the built-in language rather than the system's. With stored -1, system
// 1031 and known {1033, 1031}, the result is Selected 1031 and ComboIndex 1. With stored 1036 not
// offered, it is Selected -1 and ComboIndex 0, the built-in entry.
TLanguageChoice ChooseStartLanguage(int stored, int system, const QList<int>& known) {
  TLanguageChoice choice{-1, 0};
  if (stored == -1) {
    if (known.contains(system)) choice.Selected = system;
  } else {
    choice.Selected = known.contains(stored) ? stored : -1;
  }
  if (choice.Selected != -1) choice.ComboIndex = static_cast<int>(known.indexOf(choice.Selected));
  return choice;
}

TLanguageManager::TLanguageManager() = default;

TLanguageManager::~TLanguageManager() {
  // The static instance can be destroyed after the application object is gone; translators are
  // removed only while that object still exists.
  if (QCoreApplication::instance() != nullptr) RemoveTranslators();
}

TLanguageManager& TLanguageManager::Instance() {
  static TLanguageManager manager;
  return manager;
}

QString TLanguageManager::DefaultFolder() { return QString::fromStdString(DataFolder()) + QStringLiteral("data/lang"); }

void TLanguageManager::ScanForLangFiles(const QString& folder) {
  const QDir dir(folder);
  // Files are read in name order, so of two files declaring the same identifier, the first by name
  // wins. The temporary translator only reads the identifier; Select loads the file again from its
  // path.
  for (const QString& name : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
    QTranslator translator;
    const QString path = dir.filePath(name);
    if (!translator.load(path)) continue;
    const int id = DeclaredLanguageID(translator);
    if (id == 0 || id == kBuiltInLanguageID || Knows(id)) continue;
    FFiles.push_back({id, path});
  }
}

QList<int> TLanguageManager::LanguageIDs() const {
  QList<int> ids{kBuiltInLanguageID};
  for (const TLanguageFile& file : FFiles) ids << file.ID;
  return ids;
}

bool TLanguageManager::Knows(int id) const {
  if (id == kBuiltInLanguageID) return true;
  for (const TLanguageFile& file : FFiles)
    if (file.ID == id) return true;
  return false;
}

void TLanguageManager::RemoveTranslators() {
  for (auto* translator : {FProgram.get(), FQtBase.get()})
    if (translator != nullptr) QCoreApplication::removeTranslator(translator);
  FProgram.reset();
  FQtBase.reset();
}

void TLanguageManager::Select(int id) {
  const TLanguageFile* chosen = nullptr;
  for (const TLanguageFile& file : FFiles)
    if (file.ID == id) chosen = &file;
  const int next = chosen != nullptr ? id : kBuiltInLanguageID;
  // Nothing is done when this language is already current and its translator state matches: a
  // program translator for a file language, none for the built-in one.
  if (next == FCurrent && (chosen == nullptr) == (FProgram == nullptr)) return;
  RemoveTranslators();
  FCurrent = next;
  if (chosen != nullptr) {
    FProgram = std::make_unique<QTranslator>();
    // A file that no longer loads falls back to the built-in language, so FCurrent never names a
    // language whose translations are not installed.
    if (FProgram->load(chosen->Path)) {
      QCoreApplication::installTranslator(FProgram.get());
    } else {
      FProgram.reset();
      FCurrent = kBuiltInLanguageID;
    }
  }
  // Qt's own translations are loaded only for a known non-built-in locale. An identifier without a
  // table row keeps the program's translations but sets the default locale to US English.
  if (const auto locale = LocaleOfLanguageID(FCurrent); locale && FCurrent != kBuiltInLanguageID) {
    QLocale::setDefault(*locale);
    FQtBase = std::make_unique<QTranslator>();
    // QTranslator looks for names like "qtbase_de_DE" and then shorter fallbacks in Qt's
    // translations folder. If none loads, Qt's standard dialogs stay untranslated.
    if (FQtBase->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(FQtBase.get());
    else
      FQtBase.reset();
  } else {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  // The windows are told through posted events; deliver them now so that every text has changed on return.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace plorvane
