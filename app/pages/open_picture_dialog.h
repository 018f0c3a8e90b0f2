#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace plorvane {

// The open-picture dialog: several files at once, no read-only box, resizable. A test prepares
// the answers beforehand, so that no test waits for a person: a prepared answer is taken instead
// of showing the dialog.
class TOpenPictureDialog {
 public:
  // The chosen files in the dialog's order; empty when the user cancelled.
  static QStringList Execute(QWidget* parent, const QString& filter);

  // The next Execute returns `files` (an empty list stands for Cancel).
  static void PrepareAnswer(const QStringList& files);
  // How many times Execute was answered from a prepared answer.
  static int AnsweredCount();
  static void ResetPreparedAnswers();
};

}  // namespace plorvane
