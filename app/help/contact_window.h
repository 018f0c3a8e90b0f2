#pragma once

#include <QWidget>

namespace plorvane {

class TContactPage;

// The "Contact Us" page in a window of its own, over the window it was asked from: the wizard
// hides the main window that holds the page.
class TContactWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TContactWindow(QWidget* owner);

  // Shows the window over `owner` (centred on it) and brings it to the front.
  void ShowOver(QWidget* owner);

  TContactPage* Page;
};

}  // namespace plorvane
