#pragma once

#include <stdexcept>
#include <utility>

#include "common/message.h"

namespace plorvane {

// Base of the failures whose message is meant for the user. Its English text is what();
// Message() keeps the pattern and arguments for a program that shows it in another language.
class EMessageError : public std::runtime_error {
 public:
  explicit EMessageError(TMessage message) : std::runtime_error(message.English()), FMessage(std::move(message)) {}
  template <typename... A>
  explicit EMessageError(fmt::format_string<A...> pattern, A&&... args)
      : EMessageError(TMessage::Format(pattern, std::forward<A>(args)...)) {}

  const TMessage& Message() const { return FMessage; }

 private:
  TMessage FMessage;
};

// The message of any failure: a message failure's own, any other's what() as plain text.
inline TMessage MessageOf(const std::exception& error) {
  if (const auto* failure = dynamic_cast<const EMessageError*>(&error)) return failure->Message();
  return TMessage::Text(error.what());
}

}  // namespace plorvane
