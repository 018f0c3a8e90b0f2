#include "app/language/engine_text.h"

#include <QCoreApplication>

#include "engine/errors.h"

namespace plorvane {

QString EngineText(const TMessage& message) {
  if (message.IsText()) return QString::fromStdString(message.Pattern());
  std::vector<std::string> arguments;
  arguments.reserve(message.Arguments().size());
  for (const TMessage& argument : message.Arguments()) arguments.push_back(EngineText(argument).toStdString());
  const QString pattern = QCoreApplication::translate(kEngineTextContext, message.Pattern().c_str());
  return QString::fromStdString(TMessage::Fill(pattern.toStdString(), arguments));
}

QString EngineText(const std::exception& error) { return EngineText(MessageOf(error)); }

}  // namespace plorvane
