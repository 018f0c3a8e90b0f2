// The "Life Update" page: the host of the update panel.
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/language/retranslation.h"
#include "app/main/main_window.h"
#include "app/pages/settings_page.h"
#include "app/settings/settings_store.h"
#include "app/update/update_dialog.h"
#include "app/widgets/message_box.h"
#include "common/paths.h"

namespace plorvane {

namespace {

// An installed program is updated by the system's packages: the page says so instead of
// offering a check, and the automatic check is off.
void ShowPackagedUpdateNote(QWidget* page, QCheckBox* autoCheck) {
  auto* note = new QLabel(page);
  note->setObjectName("PackagedUpdateNote");
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  BindText(note, "text", "PackagedUpdate",
           QT_TRANSLATE_NOOP("PackagedUpdate",
                             "<b>Updates come through your system's packages.</b><br><br>"
                             "Plorvane Pro was installed by your system's package manager, and the "
                             "system's software updates keep it up to date. The automatic check for "
                             "updates is off."));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addWidget(note);
  layout->addStretch(1);
  autoCheck->setChecked(false);
  autoCheck->setEnabled(false);
}

}  // namespace

void TPlorvaneMainForm::CreateUpdatePanel() {
  if (qmxSmartUpdate != nullptr || tsLifeUpdate->findChild<QLabel*>("PackagedUpdateNote") != nullptr) return;
  if (RunsInstalled()) {
    ShowPackagedUpdateNote(tsLifeUpdate, SettingsPage->autoUpdateCheck);
    return;
  }
  qmxSmartUpdate = new TqmxSmartUpdate(this);
  qmxSmartUpdate->hide();
  qmxSmartUpdate->OnConfirm = [this](const QString& text) {
    return TMessageBox::Show(this, QMessageBox::Question, tr("Plorvane Pro"), text,
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  qmxSmartUpdate->SetupUpdatePanel(
      tsLifeUpdate, 0, 0, TSettingsStore::ProgramSetting("Addresses/UpdateManifest").toString().trimmed(),
      TSettingsStore::ProgramSetting("Addresses/ProductPage").toString().trimmed(), "Plorvane Pro",
      SettingsPage->autoUpdateCheck->isChecked(), [this] { ShowUpdatePage(); }, nullptr, [this] { ShowUpdatePage(); },
      nullptr);
  auto* layout = new QVBoxLayout(tsLifeUpdate);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(qmxSmartUpdate);
  qmxSmartUpdate->show();
}

void TPlorvaneMainForm::ShowUpdatePage() {
  ShowPage(tsLifeUpdate);
  HighlightSideButton(AdvGlowButton5);
}

}  // namespace plorvane
