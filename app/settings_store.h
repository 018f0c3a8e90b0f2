#pragma once

#include <QString>
#include <optional>
#include <vector>

class QWidget;
class QSettings;

namespace plorvane {

// How one stored control state is read and written.
enum class TStoredKind { Boolean, Integer, Text };

// One stored control state: the value name is Component + "_" + Property; the control is the
// window's child object named Component, its state the Qt property QtProperty.
struct TStoredValue {
  const char* Component;
  const char* Property;
  const char* QtProperty;
  TStoredKind Kind;
  int Min = 0;
  int Max = 0;
};

// The option controls' states and the window placement, kept in the user's settings
// (organisation "BrackwaterLabs", application "PlorvanePro") under the group "Form2".
class TSettingsStore {
 public:
  static constexpr const char* kOrganization = "BrackwaterLabs";
  static constexpr const char* kApplication = "PlorvanePro";
  static constexpr const char* kGroup = "Form2";

  static const std::vector<TStoredValue>& StoredValues();

  // Applies every stored value that can be converted and is in range; anything else leaves its
  // control unchanged. Change signals of the controls are held back while values are applied.
  static void Restore(QWidget* form);
  // Writes every listed value and the window placement.
  static void Save(const QWidget* form);

  // "TRUE", "YES", "Y" and "FALSE", "NO", "N" in any letter case; anything else is not a Boolean.
  static std::optional<bool> ParseBoolean(const QString& text);
};

}  // namespace plorvane
