// The interface language of the main window: the list on the "Settings" page and the choice.
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>

#include "app/language.h"
#include "app/main_window.h"
#include "app/settings_store.h"
#include "app/version_info.h"

namespace plorvane {

namespace {

constexpr const char* kLanguageIDName = "LanguageID";

QSettings OpenSettings() { return QSettings(TSettingsStore::kOrganization, TSettingsStore::kApplication); }

// The stored choice, or -1 when there is none or it is not a whole number.
int StoredLanguageID() {
  const QSettings settings = OpenSettings();
  bool ok = false;
  const int id = settings.value(kLanguageIDName).toString().trimmed().toInt(&ok);
  return ok ? id : -1;
}

}  // namespace

void TPlorvaneMainForm::SetupLanguages() {
  TLanguageManager& manager = TLanguageManager::Instance();
  manager.ScanForLangFiles(TLanguageManager::DefaultFolder());
  const QList<int> ids = manager.LanguageIDs();
  const TLanguageChoice choice = ChooseStartLanguage(StoredLanguageID(), LanguageIDOfLocale(QLocale::system()), ids);
  LangCombo->clear();
  for (const int id : ids) LangCombo->addItem(LanguageDisplayName(id), id);
  LangCombo->setCurrentIndex(choice.ComboIndex);
  manager.Select(choice.Selected);
}

void TPlorvaneMainForm::ApplyLanguageChoice() {
  const int index = std::max(0, LangCombo->currentIndex());
  const int id = LangCombo->itemData(index).toInt();
  TLanguageManager::Instance().Select(id);
  QSettings settings = OpenSettings();
  settings.setValue(kLanguageIDName, id);
  settings.sync();
  ShowPage(tsStartPage);
  ShowPage(tsSettings);
  cxLabel3->setText(QString::fromStdString(ProgramVersionText()));
  RefreshTranslatedTexts();
}

void TPlorvaneMainForm::RefreshTranslatedTexts() {
  // A translated caption may name the program by the placeholder "$AppName".
  PopupAbout->setText(PopupAbout->text().replace(
      QRegularExpression(QStringLiteral("\\$AppName"), QRegularExpression::CaseInsensitiveOption),
      QStringLiteral("Plorvane Pro")));
}

}  // namespace plorvane
