#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "common/message_error.h"

namespace plorvane {

// Base of every failure raised inside the engine; the message is meant for the user.
class EEngineError : public EMessageError {
 public:
  using EMessageError::EMessageError;
};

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
