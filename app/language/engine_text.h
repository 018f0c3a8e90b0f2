#pragma once

#include <QString>
#include <exception>

#include "common/message.h"

namespace plorvane {

// The language file's context of the messages of the engine and the update service: each is
// found there by its English pattern.
inline constexpr char kEngineTextContext[] = "plorvane::EngineText";

// A message of the engine or the update service in the interface language: its pattern and each
// of its messages among the arguments are translated, plain texts kept; a pattern without a
// translation stays English.
QString EngineText(const TMessage& message);
// The message of a failure in the interface language (an engine failure's own, any other's text).
QString EngineText(const std::exception& error);

// The engine's list of picture formats ("description (masks)|masks|...", with "All images" first
// when asked for) with each description in the interface language.
QString LocalizedGraphicFilter(bool includeAll);

}  // namespace plorvane
