#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace plorvane {

// Windows language identifiers (LANGID) of the languages the program knows by name.
inline constexpr int kBuiltInLanguageID = 1033;

// The locale of an identifier, or none for an identifier the program has no name for.
std::optional<QLocale> LocaleOfLanguageID(int id);
// The identifier of a locale's language (1031 for every German, 1036 for every French locale),
// or -1 when the program has none for it.
int LanguageIDOfLocale(const QLocale& locale);
// The name a person picks the language by: its own name, or the identifier's number.
QString LanguageDisplayName(int id);

// The decision made at start: which identifier to select and which entry the list shows.
struct TLanguageChoice {
  int Selected;  // -1 keeps the built-in language
  int ComboIndex;
};
// `stored` is the stored "LanguageID" (-1 when missing), `system` the system's language,
// `known` the identifiers of the languages offered, the built-in one first.
TLanguageChoice ChooseStartLanguage(int stored, int system, const QList<int>& known);

// The interface languages: the built-in one and the language files found in a folder. Selecting
// a language installs its translations and Qt's own for its standard dialogs; Qt then tells every
// window to translate itself (see retranslation.h).
class TLanguageManager {
 public:
  struct TLanguageFile {
    int ID;
    QString Path;
  };

  TLanguageManager();
  ~TLanguageManager();

  // Registers every "*.qm" directly in `folder` whose "LANGID" is a non-zero identifier other than
  // the built-in one; a damaged file or a second file for the same language is left out.
  void ScanForLangFiles(const QString& folder);
  // The identifiers offered, the built-in language first.
  QList<int> LanguageIDs() const;
  bool Knows(int id) const;
  // Installs the language's translations; an unknown identifier (or -1) selects the built-in one.
  void Select(int id);
  int Current() const { return FCurrent; }

  // The program's one manager.
  static TLanguageManager& Instance();
  // The folder of the language files: "data/lang" in the program folder.
  static QString DefaultFolder();

 private:
  void RemoveTranslators();

  std::vector<TLanguageFile> FFiles;
  std::unique_ptr<QTranslator> FProgram;
  std::unique_ptr<QTranslator> FQtBase;
  int FCurrent = kBuiltInLanguageID;
};

}  // namespace plorvane
