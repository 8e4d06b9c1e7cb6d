#pragma once

#include <string>

namespace grumbleton {
class LocalGame;
}

namespace grumbleton::server {

/// One line of what the rules let a seat see of its table: the draw pile's count, each seat's
/// hero, life, hand count, equipment and cards laid for judgement, and the seat's own hand.
/// Card ids are sorted, so that the order in which they came does not count. Game thread, or
/// after the game has ended.
///
///     deck 52; 0:9 hp 3 hand 4 equip [] judge []; 1:5 dead hp 0 hand 0 equip [] judge []; own
///     [...]
std::string describeSeatView(const LocalGame& game, int seat);

} // namespace grumbleton::server
