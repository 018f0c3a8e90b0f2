/*
 * Builds the update page on demand: Start decides once whether the page embeds the update panel
 * or, in an installed program, shows a note that updates come through the system's packages. The
 * panel's confirmations become yes/no message boxes, and its requests to be shown become the
 * page's ShowRequested signal.
 */
#include "app/update/update_page.h"

#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "app/language/retranslation.h"
#include "app/settings/settings_store.h"
#include "app/update/update_dialog.h"
#include "app/widgets/message_box.h"
#include "common/paths.h"

namespace plorvane {

TUpdatePage::TUpdatePage(QWidget* parent) : QWidget(parent) { setObjectName("tsLifeUpdate"); }

bool TUpdatePage::Start(bool autoCheck) {
  // Later calls change nothing and repeat the first call's answer: true exactly when the panel was
  // embedded.
  if (FStarted) return !FInstalled;
  FStarted = true;
  FInstalled = RunsInstalled();
  if (FInstalled) {
    ShowPackagedUpdateNote();
    return false;
  }
  // The panel stays hidden until it sits in the page's layout.
  FPanel = new TqmxSmartUpdate(this);
  FPanel->hide();
  // A confirmation is true only when the user answers Yes.
  FPanel->OnConfirm = [this](const QString& text) {
    return TMessageBox::Show(window(), QMessageBox::Question, tr("Plorvane Pro"), text,
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  const auto show = [this] { emit ShowRequested(); };
  // Both addresses are read from the program's settings and trimmed of surrounding blanks.
  FPanel->SetupUpdatePanel(this, 0, 0, TSettingsStore::ProgramSetting("Addresses/UpdateManifest").toString().trimmed(),
                           TSettingsStore::ProgramSetting("Addresses/ProductPage").toString().trimmed(), "Plorvane Pro",
                           autoCheck, show, nullptr, show, nullptr);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FPanel);
  FPanel->show();
  return true;
}

// An installed program is updated by the system's packages: the page says so instead of
// offering a check.
void TUpdatePage::ShowPackagedUpdateNote() {
  auto* note = new QLabel(this);
  note->setObjectName("PackagedUpdateNote");
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // QT_TRANSLATE_NOOP only marks the text for extraction in the "PackagedUpdate" context; it hands
  // the text on untranslated.
  BindText(note, "text", "PackagedUpdate",
           QT_TRANSLATE_NOOP("PackagedUpdate",
                             "<b>Updates come through your system's packages.</b><br><br>"
                             "Plorvane Pro was installed by your system's package manager, and the "
                             "system's software updates keep it up to date. The automatic check for "
                             "updates is off."));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addWidget(note);
  layout->addStretch(1);
}

}  // namespace plorvane
