#pragma once

#include <stdexcept>
#include <utility>

#include "common/message.h"

namespace plorvane::update {

// A failure of the update service; the message is meant for the user. Its English text is
// what(); Message() keeps the pattern and arguments for a program that shows it in another
// language.
class EUpdateError : public std::runtime_error {
 public:
  explicit EUpdateError(TMessage message) : std::runtime_error(message.English()), FMessage(std::move(message)) {}
  template <typename... A>
  explicit EUpdateError(fmt::format_string<A...> pattern, A&&... args)
      : EUpdateError(TMessage::Format(pattern, std::forward<A>(args)...)) {}

  const TMessage& Message() const { return FMessage; }

 private:
  TMessage FMessage;
};

// The message of any failure: an update failure's own, any other's what() as plain text.
inline TMessage UpdateMessageOf(const std::exception& error) {
  if (const auto* update = dynamic_cast<const EUpdateError*>(&error)) return update->Message();
  return TMessage::Text(error.what());
}

}  // namespace plorvane::update
