#pragma once

#include <string>

#include "rules/game/TriggerEvent.h"

namespace grumbleton {

class TelegramBase;

// Lines for the simulator's log. Both give the empty text for what is not worth a line.

std::string narrate(const LocalGame& game, const GameEvent& event);
/// Covers what only the messages tell: the skills shown and the tutorial's steps.
std::string narrate(const TelegramBase& message);

std::string_view roleName(GameRole role);

} // namespace grumbleton
