#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "server/topics/threev3/ThreeV3Account.h"

namespace grumbleton {
class GameTables;
}

namespace grumbleton::server {

/// A team that the server makes itself, so that a search finds someone on a server with few
/// players. The ladder spreads them over the whole range of credit.
struct LadderTeam {
    std::string nickName;
    std::uint16_t portraitID = 0;
    std::uint16_t credit = 0;
    std::vector<TeamHero> team;
};

/// The same for every start of the server with the same tables.
std::vector<LadderTeam> makeLadder(const GameTables& tables);

/// Whether the rung fields the very heroes of the team, in whatever slots. Such a rung never
/// fights that team, whether it is found by the team's search or attacks it.
bool fieldsTeam(const LadderTeam& rung, std::span<const TeamHero> team);

} // namespace grumbleton::server
