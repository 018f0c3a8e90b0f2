// The interface language of the main window: the list on the "Settings" page and the choice.
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>

#include "app/language/language.h"
#include "app/main/main_window.h"
#include "app/main/version_info.h"
#include "app/pages/settings_page.h"
#include "app/settings/settings_store.h"

namespace plorvane {

// The combo is filled in the same order as ids, so ComboIndex points at the chosen entry. Each
// item also carries its identifier as data, which ApplyLanguageChoice reads back.
void TPlorvaneMainForm::SetupLanguages() {
  TLanguageManager& manager = TLanguageManager::Instance();
  manager.ScanForLangFiles(TLanguageManager::DefaultFolder());
  const QList<int> ids = manager.LanguageIDs();
  const TLanguageChoice choice =
      ChooseStartLanguage(TSettingsStore::StoredLanguageID(), LanguageIDOfLocale(QLocale::system()), ids);
  SettingsPage->languageCombo->clear();
  for (const int id : ids) SettingsPage->languageCombo->addItem(LanguageDisplayName(id), id);
  SettingsPage->languageCombo->setCurrentIndex(choice.ComboIndex);
  manager.Select(choice.Selected);
}

void TPlorvaneMainForm::ApplyLanguageChoice() {
  // A combo with no current entry reports -1; clamping to 0 then picks the first entry, the
  // built-in language.
  const int index = std::max(0, SettingsPage->languageCombo->currentIndex());
  const int id = SettingsPage->languageCombo->itemData(index).toInt();
  TLanguageManager::Instance().Select(id);
  // Storing the identifier lets the next start's ChooseStartLanguage find it.
  TSettingsStore::StoreLanguageID(id);
  ShowPage(startPage);
  ShowPage(SettingsPage);
  // The version label is set by code rather than through a binding, so it is set again after the
  // switch.
  versionLabel->setText(QString::fromStdString(ProgramVersionText()));
  RefreshTranslatedTexts();
}

// The replacement works on the action's current text, so it only has an effect after Select has
// applied the new translations.
void TPlorvaneMainForm::RefreshTranslatedTexts() {
  // A translated caption may name the program by the placeholder "$AppName".
  aboutAction->setText(aboutAction->text().replace(
      QRegularExpression(QStringLiteral("\\$AppName"), QRegularExpression::CaseInsensitiveOption),
      QStringLiteral("Plorvane Pro")));
}

}  // namespace plorvane
