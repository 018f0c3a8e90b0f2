#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class QObject;
class QSettings;

namespace plorvane {

class TPlorvaneMainForm;

// How one stored control state is read and written.
enum class TStoredKind { Boolean, Integer, Text };

// One stored control state, bound to the control itself: the value name is Component + "_" +
// Property (Component is also the control's object name), the state the control's Qt property
// QtProperty.
struct TStoredValue {
  const char* Component;
  const char* Property;
  const char* QtProperty;
  TStoredKind Kind;
  QObject* Control;
  int Min = 0;
  int Max = 0;
};

// A program setting that is no control state: its stored name and its built-in default.
struct TProgramSetting {
  const char* Name;
  QVariant Default;
};

// The option controls' states and the window placement, kept in the user's settings
// (organisation "BrackwaterLabs", application "PlorvanePro") under the group "Form2".
class TSettingsStore {
 public:
  static constexpr const char* kOrganization = "BrackwaterLabs";
  static constexpr const char* kApplication = "PlorvanePro";
  static constexpr const char* kGroup = "Form2";

  // The stored option controls of the main window, each value name with its own control.
  static std::vector<TStoredValue> StoredValues(const TPlorvaneMainForm& form);

  // Applies every stored value that can be converted and is in range; anything else leaves its
  // control unchanged. Change signals of the controls are held back while values are applied.
  static void Restore(TPlorvaneMainForm& form);
  // Writes every listed value and the window placement.
  static void Save(const TPlorvaneMainForm& form);

  // The stored "LanguageID" (in the group beside the control states), or -1 when there is none or
  // it is no whole number. A value left at the settings' root by earlier versions is moved into
  // the group the first time it is read.
  static int StoredLanguageID();
  static void StoreLanguageID(int id);

  // The program settings: addresses and the update service's trust ("Update/PublicKey", an
  // Ed25519 key in hex replacing the built-in one; "Update/AllowPlainHttp"; "Update/CACertificates",
  // a file of PEM certificates trusted for https besides the system's, for example a company
  // proxy's own certificate authority).
  static const std::vector<TProgramSetting>& ProgramSettings();
  // The stored value of a listed program setting, or its default when none is stored.
  static QVariant ProgramSetting(const char* name);

  // "TRUE", "YES", "Y" and "FALSE", "NO", "N" in any letter case; anything else is not a Boolean.
  static std::optional<bool> ParseBoolean(const QString& text);
};

}  // namespace plorvane
