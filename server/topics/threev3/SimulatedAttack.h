#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {
class GameTables;
}

namespace grumbleton::server {

/// Plays an attack on a stored team on the rules engine, with the computer at every seat, as the
/// device plays a fight. True when the attackers win. The same seed plays the same game.
bool playAttack(const GameTables& tables, const ArrayList<Game3V3ModeSingleHeroInfo>& attackers,
                const ArrayList<Game3V3ModeSingleHeroInfo>& defenders, std::uint32_t seed);

} // namespace grumbleton::server
