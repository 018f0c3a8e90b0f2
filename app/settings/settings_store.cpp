/*
 * Saves and restores the main window's options with QSettings under kOrganization and
 * kApplication, inside the group kGroup. StoredValues is the one table that ties each stored name
 * to a control's Qt property, its kind and, for integers, a range. Restore reads each value
 * strictly and skips anything that is missing or cannot be parsed. Save writes booleans as TRUE or
 * FALSE and integers as decimal text, followed by the window's placement keys. The language id
 * lives in the group and is moved there once from the root.
 */
#include "app/settings/settings_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>
#include <cmath>

#include "app/help/web_addresses.h"
#include "app/main/main_window.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/pages/settings_page.h"
#include "app/widgets/option_widgets.h"
#include "update/update_agent.h"

namespace plorvane {

namespace {

constexpr const char* kLanguageIDName = "LanguageID";
// These are the two values that SavePlacement writes to ShowCmd.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;

// Every call opens a new QSettings object on the same store.
QSettings OpenSettings() { return QSettings(TSettingsStore::kOrganization, TSettingsStore::kApplication); }

QString ValueName(const TStoredValue& value) {
  // For example, "CheckBox1" with "Checked" gives the key "CheckBox1_Checked".
  return QString::fromLatin1(value.Component) + "_" + QString::fromLatin1(value.Property);
}

// A stored text, also when the settings file split it at its commas into a list.
QString StoredText(const QVariant& stored) {
  // The list is joined back, so a stored "10,20,810,620" reads as one text again.
  if (stored.typeId() == QMetaType::QStringList) return stored.toStringList().join(",");
  return stored.toString();
}

std::optional<int> ParseInteger(const QString& text, int min, int max) {
  bool ok = false;
  // The text is parsed as a double and then truncated, so "12.7" gives 12 and "1e2" gives 100.
  // Infinite or not-a-number values are rejected, and so is 300 for a 0 to 256 range.
  const double number = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  const double truncated = std::trunc(number);
  if (truncated < min || truncated > max) return std::nullopt;
  return static_cast<int>(truncated);
}

std::optional<QRect> ParseRect(const QString& text) {
  const QStringList parts = text.split(',');
  if (parts.size() != 4) return std::nullopt;
  int numbers[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    numbers[i] = parts[i].trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  // The stored right and bottom are exclusive. For example, "10,20,810,620" gives corners (10,20)
  // and (809,619), which is 800×600.
  return QRect(QPoint(numbers[0], numbers[1]), QPoint(numbers[2] - 1, numbers[3] - 1));
}

QString FormatRect(int a, int b, int c, int d) { return QString::asprintf("%d,%d,%d,%d", a, b, c, d); }

void RestorePlacement(QWidget* form, QSettings& settings) {
  const auto normal = ParseRect(StoredText(settings.value("NormPos")));
  // A missing, malformed or empty rectangle leaves the window where it is.
  if (!normal || normal->width() <= 0 || normal->height() <= 0) return;
  // Only the position is restored; the window keeps its current size.
  const QRect placed(normal->topLeft(), form->size());
  // A position on a screen that is no longer there would put the window out of reach.
  for (const QScreen* screen : QGuiApplication::screens()) {
    // The window moves only when the rectangle overlaps some screen's available area.
    if (screen->availableGeometry().intersects(placed)) {
      form->move(placed.topLeft());
      return;
    }
  }
}

void SavePlacement(const QWidget* form, QSettings& settings) {
  // When the window is minimized or maximized, its normal geometry is stored so that a restore
  // gets the normal size back.
  const QRect normal = form->isMinimized() || form->isMaximized() ? form->normalGeometry() : form->geometry();
  settings.setValue("FormVersion", 0);
  settings.setValue("ShowCmd", form->isMinimized() ? kShowMinimized : kShowNormal);
  settings.setValue("Flags", 0);
  settings.setValue("PixelsPerInch", form->logicalDpiY());
  // MinMaxPos is always four -1 values, and FormVersion and Flags are always 0.
  settings.setValue("MinMaxPos", FormatRect(-1, -1, -1, -1));
  // Right and bottom are written as left + width and top + height, the exclusive form that
  // ParseRect undoes with -1.
  settings.setValue("NormPos", FormatRect(normal.left(), normal.top(), normal.left() + normal.width(),
                                          normal.top() + normal.height()));
}

}  // namespace

std::vector<TStoredValue> TSettingsStore::StoredValues(const TPlorvaneMainForm& f) {
  using K = TStoredKind;
  // The table is built anew on each call from the form's current controls. Restore and Save both
  // go through it in this order.
  return {
      {"CheckBox1", "Checked", "checked", K::Boolean, f.IconOptionsPage->sizeAsIsCheck},
      {"CheckBox10", "Checked", "checked", K::Boolean, f.IconOptionsPage->shrinkToFitCheck},
      {"CheckBox11", "Checked", "checked", K::Boolean, f.IconOptionsPage->zoomToFitCheck},
      {"CheckBox2", "Checked", "checked", K::Boolean, f.IconOptionsPage->size16Check},
      {"CheckBox3", "Checked", "checked", K::Boolean, f.IconOptionsPage->size24Check},
      {"CheckBox4", "Checked", "checked", K::Boolean, f.IconOptionsPage->size32Check},
      {"CheckBox5", "Checked", "checked", K::Boolean, f.IconOptionsPage->size48Check},
      {"CheckBox6", "Checked", "checked", K::Boolean, f.IconOptionsPage->size64Check},
      {"CheckBox7", "Checked", "checked", K::Boolean, f.IconOptionsPage->customSizeCheck},
      {"CheckBox8", "Checked", "checked", K::Boolean, f.IconOptionsPage->separateFilesCheck},
      {"CheckBox9", "Checked", "checked", K::Boolean, f.IconOptionsPage->overwriteCheck},
      {"cxCheckBox1", "Checked", "checked", K::Boolean, f.IconOptionsPage->depthAsIsCheck},
      {"cxCheckBox2", "Checked", "checked", K::Boolean, f.IconOptionsPage->depth1BitCheck},
      {"cxCheckBox3", "Checked", "checked", K::Boolean, f.IconOptionsPage->depth8BitCheck},
      {"cxCheckBox4", "Checked", "checked", K::Boolean, f.IconOptionsPage->oneFileCheck},
      {"cxCheckBox5", "Checked", "checked", K::Boolean, f.IconOptionsPage->depth24BitCheck},
      {"cxCheckBox6", "Checked", "checked", K::Boolean, f.IconOptionsPage->depth32BitCheck},
      {"cxCheckBox7", "Checked", "checked", K::Boolean, f.IconOptionsPage->depth4BitCheck},
      {"cxCheckBox8", "Checked", "checked", K::Boolean, f.IconOptionsPage->depthGrayCheck},
      {"cxCheckBox10", "Checked", "checked", K::Boolean, f.IconOptionsPage->size128Check},
      {"cxCheckBox11", "Checked", "checked", K::Boolean, f.IconOptionsPage->size256Check},
      {"RadioButton1", "Checked", "checked", K::Boolean, f.IconOptionsPage->besideSourcesRadio},
      {"RadioButton2", "Checked", "checked", K::Boolean, f.IconOptionsPage->destinationFolderRadio},
      {"RadioButton3", "Checked", "checked", K::Boolean, f.IconOptionsPage->transparencyAsIsRadio},
      {"RadioButton4", "Checked", "checked", K::Boolean, f.IconOptionsPage->fixedColorRadio},
      {"RadioButton5", "Checked", "checked", K::Boolean, f.IconOptionsPage->byPixelRadio},
      {"AdvGlowButton12", "Down", "checked", K::Boolean, f.FileQueuePage->previewButton},
      {"JvSpinEdit1", "Value", "value", K::Integer, f.IconOptionsPage->customWidthSpin, 0, 255},
      {"JvSpinEdit2", "Value", "value", K::Integer, f.IconOptionsPage->customHeightSpin, 0, 255},
      {"cxComboBox1", "ItemIndex", "currentIndex", K::Integer, f.IconOptionsPage->filterCombo, -1, 7},
      {"JvDirectoryEdit1", "Text", "text", K::Text, f.IconOptionsPage->destinationFolderEdit},
      {"JvImage1", "Tag", "Tag", K::Integer, f.IconOptionsPage->aspectLinkImage, 0, 1},
      {"Panel1", "Tag", "Tag", K::Integer, f.IconOptionsPage->cornerPanel, 1, 4},
      {"cxCheckBox9", "Checked", "checked", K::Boolean, f.SettingsPage->autoUpdateCheck},
      {"CheckBoxSoftAlpha", "Checked", "checked", K::Boolean, f.IconOptionsPage->keepSoftEdgesCheck},
      {"CheckBoxPng256", "Checked", "checked", K::Boolean, f.IconOptionsPage->png256Check},
      {"SpinEditJobs", "Value", "value", K::Integer, f.SettingsPage->jobsSpin, 0, 256},
  };
}

const std::vector<TProgramSetting>& TSettingsStore::ProgramSettings() {
  // The table is built once, on the first call.
  static const std::vector<TProgramSetting> settings = {
      {"Addresses/SupportMail", DefaultWebAddress(TWebAddress::SupportMail)},
      {"Addresses/MakerSite", DefaultWebAddress(TWebAddress::MakerSite)},
      {"Addresses/ProductPage", DefaultWebAddress(TWebAddress::ProductPage)},
      {"Addresses/ContactForm", DefaultWebAddress(TWebAddress::ContactForm)},
      {"Addresses/UpdateManifest", DefaultWebAddress(TWebAddress::UpdateManifest)},
      {"Update/PublicKey", QString()},
      {"Update/AllowPlainHttp", false},
      {"Update/CACertificates", QString()},
  };
  return settings;
}

QVariant TSettingsStore::ProgramSetting(const char* name) {
  for (const TProgramSetting& setting : ProgramSettings()) {
    // Names are compared by content. The stored value wins over the default, and an unknown name
    // gives an invalid QVariant.
    if (qstrcmp(setting.Name, name) == 0) return OpenSettings().value(setting.Name, setting.Default);
  }
  return {};
}

std::optional<bool> TSettingsStore::ParseBoolean(const QString& text) {
  // The match ignores case and surrounding spaces. Any other text gives no value, and Restore
  // skips it.
  const QString upper = text.trimmed().toUpper();
  if (upper == "TRUE" || upper == "YES" || upper == "Y") return true;
  if (upper == "FALSE" || upper == "NO" || upper == "N") return false;
  return std::nullopt;
}

void TSettingsStore::Restore(TPlorvaneMainForm& form) {
  QSettings settings = OpenSettings();
  settings.beginGroup(kGroup);
  for (const TStoredValue& value : StoredValues(form)) {
    QObject* control = value.Control;
    const QVariant stored = settings.value(ValueName(value));
    // A key that is missing leaves the control's current value in place.
    if (!stored.isValid()) continue;
    const QString text = StoredText(stored);
    QVariant converted;
    switch (value.Kind) {
      case TStoredKind::Boolean:
        if (const auto flag = ParseBoolean(text)) converted = *flag;
        break;
      case TStoredKind::Integer:
        if (const auto number = ParseInteger(text, value.Min, value.Max)) converted = *number;
        break;
      case TStoredKind::Text:
        converted = text;
        break;
    }
    // A value that cannot be parsed also leaves the control as it is.
    if (!converted.isValid()) continue;
    // Signals are blocked, so restoring a property emits none of the control's change signals.
    const QSignalBlocker blocker(control);
    control->setProperty(value.QtProperty, converted);
  }
  // The placement keys are read inside the same group in which Save writes them.
  RestorePlacement(&form, settings);
  settings.endGroup();
}

void TSettingsStore::Save(const TPlorvaneMainForm& form) {
  QSettings settings = OpenSettings();
  settings.beginGroup(kGroup);
  for (const TStoredValue& value : StoredValues(form)) {
    // The value is read through the Qt property named in the table, not through a typed getter.
    const QVariant state = value.Control->property(value.QtProperty);
    switch (value.Kind) {
      case TStoredKind::Boolean:
        settings.setValue(ValueName(value), state.toBool() ? "TRUE" : "FALSE");
        break;
      case TStoredKind::Integer:
        settings.setValue(ValueName(value), QString::number(state.toInt()));
        break;
      case TStoredKind::Text:
        settings.setValue(ValueName(value), state.toString());
        break;
    }
  }
  SavePlacement(&form, settings);
  settings.endGroup();
  // sync() writes the store at once.
  settings.sync();
}

int TSettingsStore::StoredLanguageID() {
  QSettings settings = OpenSettings();
  const QString name = QStringLiteral("%1/%2").arg(QLatin1String(kGroup), QLatin1String(kLanguageIDName));
  // Earlier versions kept the choice at the root; it is moved once, a value in the group winning.
  if (settings.contains(kLanguageIDName)) {
    // The root value is copied only when the group has none, so a value already in the group wins.
    // The root copy is removed either way.
    if (!settings.contains(name)) settings.setValue(name, settings.value(kLanguageIDName));
    settings.remove(kLanguageIDName);
    settings.sync();
  }
  bool ok = false;
  const int id = StoredText(settings.value(name)).trimmed().toInt(&ok);
  // A missing or non-integer value gives -1.
  return ok ? id : -1;
}

void TSettingsStore::StoreLanguageID(int id) {
  QSettings settings = OpenSettings();
  settings.beginGroup(kGroup);
  settings.setValue(kLanguageIDName, id);
  settings.endGroup();
  // After endGroup, this removes any leftover copy at the root.
  settings.remove(kLanguageIDName);
  settings.sync();
}

}  // namespace plorvane
