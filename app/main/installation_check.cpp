/*
 * Prints one line for each item it checks. A missing German or French language file, or a help
 * index that is missing or has no title, makes the exit status 1.
 */
#include "app/main/installation_check.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextStream>
#include <utility>

#include "app/help/help_window.h"
#include "app/language/language.h"
#include "common/paths.h"

namespace plorvane {

int CheckInstallation() {
  QTextStream out(stdout);
  bool complete = true;
  out << "data folder: " << QString::fromStdString(DataFolder()) << '\n';
  TLanguageManager& languages = TLanguageManager::Instance();
  const QString folder = TLanguageManager::DefaultFolder();
  // Each language is selected in turn so that translate returns its text; a language the manager
  // does not know is reported and skipped.
  for (const auto& [id, name] : {std::pair{1031, "German"}, std::pair{1036, "French"}}) {
    if (!languages.Knows(id)) {
      out << name << ": no language file in " << folder << '\n';
      complete = false;
      continue;
    }
    languages.Select(id);
    // A text of the main window, as the language file gives it.
    out << name << ": \"" << QCoreApplication::translate("plorvane::TPlorvaneMainForm", "Life Update") << "\" from "
        << folder << '\n';
  }
  // Done after the loop so the last tested language does not stay selected.
  languages.Select(-1);

  const QString index = QString::fromStdString(DataFolder()) + QStringLiteral("docs/help/index.html");
  const THelpWindow help(index);
  const QString title = help.Browser()->documentTitle();
  // Both checks are needed: a help file that exists but yields an empty document title still
  // counts as missing.
  if (QFileInfo(index).isFile() && !title.isEmpty()) {
    out << "help: " << index << " (\"" << title << "\")\n";
  } else {
    out << "help: missing, looked for " << index << '\n';
    complete = false;
  }
  return complete ? 0 : 1;
}

}  // namespace plorvane
