#pragma once

#include <QWidget>

namespace plorvane {

class TqmxSmartUpdate;

// The main window's "Life Update" page. A program run from its own folder embeds the update
// panel here; a program installed by the system's packages says instead that its updates come
// through those packages.
class TUpdatePage : public QWidget {
  Q_OBJECT

 public:
  explicit TUpdatePage(QWidget* parent = nullptr);

  // Fills the page, once (later calls do nothing); with `autoCheck` the panel checks for an
  // update at once. Returns false when the program is installed: then nothing checks for
  // updates and the automatic check cannot be chosen.
  bool Start(bool autoCheck);

  // The update panel, or nullptr before Start and in an installed program.
  TqmxSmartUpdate* Panel() const { return FPanel; }

 signals:
  // An update is ready to install, or the user accepted the automatic one: the page wants to be shown.
  void ShowRequested();

 private:
  void ShowPackagedUpdateNote();

  TqmxSmartUpdate* FPanel = nullptr;
  bool FStarted = false;
  bool FInstalled = false;
};

}  // namespace plorvane
