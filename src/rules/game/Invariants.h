#pragma once

#include <optional>
#include <string>

namespace grumbleton {

class LocalGame;

/// Describes the first thing that is wrong with the state of a game, for tests and the simulator.
/// Whenever an event fires, each real card is in exactly one place, nobody has more life or rage
/// than its maximum or negative rage, and no dead seat holds a skill.
std::optional<std::string> findViolation(const LocalGame& game);

} // namespace grumbleton
