#pragma once

#include <string>
#include <vector>

namespace grumbleton {

class GameLayer;
class LocalGame;

/// Where what the table shows differs from the game: the deck, the local hand, each seat's
/// hero, life, hand count, HP, rage, equipment and judge cards, and banners that have outlived
/// their card. Empty when they agree.
std::vector<std::string> findMismatches(GameLayer& table, const LocalGame& game);

} // namespace grumbleton
