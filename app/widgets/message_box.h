#pragma once

#include <QMessageBox>
#include <QString>
#include <deque>

namespace plorvane {

// Every message box of the program goes through here, so that a test can answer boxes before
// they appear: a prepared answer is taken instead of showing the box.
class TMessageBox {
 public:
  static QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                          const QString& text, QMessageBox::StandardButtons buttons);
  static void Warning(QWidget* parent, const QString& text);

  static void PrepareAnswer(QMessageBox::StandardButton answer);
  // The texts of the boxes answered from prepared answers, oldest first.
  static const std::deque<QString>& AnsweredTexts();
  static void ResetPreparedAnswers();
};

}  // namespace plorvane
