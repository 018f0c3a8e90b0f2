/*
 * Opens the picture dialog unless a prepared answer is waiting, in which case the oldest one is
 * returned with no dialog shown. Answers are queued first in, first out in function-local statics
 * shared by all calls, together with a count of the answers used; ResetPreparedAnswers empties the
 * queue and zeroes the count.
 */
#include "app/pages/open_picture_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <deque>

namespace plorvane {

namespace {

std::deque<QStringList>& PreparedAnswers() {
  static std::deque<QStringList> answers;
  return answers;
}

int& Answered() {
  static int count = 0;
  return count;
}

}  // namespace

QStringList TOpenPictureDialog::Execute(QWidget* parent, const QString& filter) {
  if (!PreparedAnswers().empty()) {
    QStringList answer = PreparedAnswers().front();
    PreparedAnswers().pop_front();
    ++Answered();
    return answer;
  }
  QFileDialog dialog(parent, QCoreApplication::translate("plorvane::TOpenPictureDialog", "Open"), QString(), filter);
  dialog.setObjectName("OpenPictureDialog1");
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setSizeGripEnabled(true);
  // Cancel or closing the dialog gives an empty list, just like a prepared empty answer.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

void TOpenPictureDialog::PrepareAnswer(const QStringList& files) { PreparedAnswers().push_back(files); }

int TOpenPictureDialog::AnsweredCount() { return Answered(); }

void TOpenPictureDialog::ResetPreparedAnswers() {
  PreparedAnswers().clear();
  Answered() = 0;
}

}  // namespace plorvane
