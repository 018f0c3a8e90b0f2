#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "common/message.h"

namespace plorvane {

// Base of every failure raised inside the engine; the message is meant for the user. Its English
// text is what(); Message() keeps the pattern and arguments for a program that shows it in
// another language.
class EEngineError : public std::runtime_error {
 public:
  explicit EEngineError(TMessage message) : std::runtime_error(message.English()), FMessage(std::move(message)) {}
  template <typename... A>
  explicit EEngineError(fmt::format_string<A...> pattern, A&&... args)
      : EEngineError(TMessage::Format(pattern, std::forward<A>(args)...)) {}

  const TMessage& Message() const { return FMessage; }

 private:
  TMessage FMessage;
};

// The message of any failure: an engine failure's own, any other's what() as plain text.
inline TMessage MessageOf(const std::exception& error) {
  if (const auto* engine = dynamic_cast<const EEngineError*>(&error)) return engine->Message();
  return TMessage::Text(error.what());
}

// A source file that cannot be decoded (damaged, truncated, unsupported variant, too large).
class EInvalidGraphic : public EEngineError {
 public:
  using EEngineError::EEngineError;
};

// Pixel access on a bitmap whose pixel format does not allow it.
class EQuickPixelError : public EEngineError {
 public:
  using EEngineError::EEngineError;
};

// A bitmap operation that cannot be carried out (size overflow, unsupported format).
class EBitmapError : public EEngineError {
 public:
  using EEngineError::EEngineError;
};

// A file that exists but cannot be opened (no access, locked).
class EFileOpenError : public EEngineError {
 public:
  using EEngineError::EEngineError;
};

}  // namespace plorvane
