/*
 * Turns engine messages into interface-language text. A message is either plain text, returned as
 * is, or a pattern whose arguments are rendered recursively before the translated pattern is
 * filled with them. The picture-format filter gets the same translation, applied to its
 * description pieces only.
 */
#include "app/language/engine_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "engine/errors.h"
#include "engine/formats/registry.h"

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

QString LocalizedGraphicFilter(bool includeAll) {
  QStringList pieces = QString::fromStdString(GraphicFilter(includeAll)).split('|');
  // Every other piece is a description, followed by its masks in parentheses or not.
  for (qsizetype i = 0; i < pieces.size(); i += 2) {
    // For "PNG image (*.png)", the description is "PNG image"; only that prefix is replaced by its
    // translation, and the masks stay as they are. Stepping by 2 skips the mask pieces.
    const qsizetype masks = pieces[i].indexOf(QStringLiteral(" ("));
    const QString description = masks < 0 ? pieces[i] : pieces[i].left(masks);
    pieces[i].replace(0, description.size(),
                      QCoreApplication::translate(kEngineTextContext, description.toUtf8().constData()));
  }
  return pieces.join('|');
}

}  // namespace plorvane
