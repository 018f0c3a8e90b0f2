/*
 * Routes every message box through Show. Show first takes answers from a queue filled by
 * PrepareAnswer: while the queue holds one, the front answer is returned without showing anything,
 * and the box's text is recorded for AnsweredTexts. Only when the queue is empty does a modal
 * QMessageBox run. ResetPreparedAnswers empties both queues, so a test calls it between cases.
 */
#include "app/widgets/message_box.h"

#include <QApplication>

namespace plorvane {

namespace {

std::deque<QMessageBox::StandardButton>& PreparedAnswers() {
  static std::deque<QMessageBox::StandardButton> answers;
  return answers;
}

std::deque<QString>& Answered() {
  static std::deque<QString> texts;
  return texts;
}

}  // namespace

QMessageBox::StandardButton TMessageBox::Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                              const QString& text, QMessageBox::StandardButtons buttons) {
  // Answers are used in the order they were prepared. The icon, title and buttons are ignored
  // here, so an answer that is not among `buttons` is still returned as given.
  if (!PreparedAnswers().empty()) {
    const QMessageBox::StandardButton answer = PreparedAnswers().front();
    PreparedAnswers().pop_front();
    Answered().push_back(text);
    return answer;
  }
  QMessageBox box(icon, title, text, buttons, parent);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TMessageBox::Warning(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok);
}

void TMessageBox::PrepareAnswer(QMessageBox::StandardButton answer) { PreparedAnswers().push_back(answer); }

const std::deque<QString>& TMessageBox::AnsweredTexts() { return Answered(); }

void TMessageBox::ResetPreparedAnswers() {
  PreparedAnswers().clear();
  Answered().clear();
}

}  // namespace plorvane
