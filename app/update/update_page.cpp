// The "Life Update" page: the host of the update panel.
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/main/main_window.h"
#include "app/settings/settings_store.h"
#include "app/update/update_dialog.h"
#include "app/widgets/message_box.h"

namespace plorvane {

void TPlorvaneMainForm::CreateUpdatePanel() {
  if (qmxSmartUpdate != nullptr) return;
  qmxSmartUpdate = new TqmxSmartUpdate(this);
  qmxSmartUpdate->hide();
  qmxSmartUpdate->OnConfirm = [this](const QString& text) {
    return TMessageBox::Show(this, QMessageBox::Question, tr("Plorvane Pro"), text,
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  qmxSmartUpdate->SetupUpdatePanel(
      tsLifeUpdate, 0, 0, TSettingsStore::ProgramSetting("Addresses/UpdateManifest").toString().trimmed(),
      TSettingsStore::ProgramSetting("Addresses/ProductPage").toString().trimmed(), "Plorvane Pro",
      cxCheckBox9->isChecked(), [this] { ShowUpdatePage(); }, nullptr, [this] { ShowUpdatePage(); }, nullptr);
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
