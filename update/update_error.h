#pragma once

#include "common/message_error.h"

namespace plorvane::update {

// A failure of the update service; the message is meant for the user (MessageOf gives it with
// its pattern and arguments).
class EUpdateError : public EMessageError {
 public:
  using EMessageError::EMessageError;
};

}  // namespace plorvane::update
