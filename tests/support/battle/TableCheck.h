#pragma once

#include <string>
#include <vector>

namespace grumbleton {

class GameLayer;
class LocalGame;

/// Where what the table shows differs from the game: the local hand, and each seat's hero, life,
/// hand count, HP, rage, equipment and judge cards. Empty when they agree.
std::vector<std::string> findMismatches(GameLayer& table, const LocalGame& game);

} // namespace grumbleton
