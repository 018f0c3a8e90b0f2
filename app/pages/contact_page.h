#pragma once

#include <QWidget>

namespace plorvane {

class TClickImage;

// The "Contact Us" page: a mail picture that writes to support and a home picture that opens
// the maker's web site, each with its text.
class TContactPage : public QWidget {
  Q_OBJECT

 public:
  // Fills `page` (the main window's tsContactUs) with its controls.
  explicit TContactPage(QWidget* page);

  TClickImage* supportMailImage;
  TClickImage* websiteImage;
};

}  // namespace plorvane
