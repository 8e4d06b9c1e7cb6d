#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/HeroRecords.h"
#include "net/Asynchronous3V3Messages.h"
#include "server/store/Account.h"
#include "server/topics/threev3/Ladder.h"
#include "server/topics/threev3/ThreeV3Account.h"

namespace grumbleton {
class GameTables;
}

namespace grumbleton::server {

class Exchange;

bool isShielded(const ThreeV3Account& mode, std::int64_t now);
Asynchronous3V3PlayerGameInfo statisticsOf(const ThreeV3Account& mode);
/// The team with the levels and skins that its heroes have now.
std::vector<TeamHero> teamOf(const Account& account);
ArrayList<Game3V3ModeSingleHeroInfo> onWire(const GameTables& tables,
                                            const std::vector<TeamHero>& team);
/// Made anew each time, from the tables in use: it is a dozen teams.
std::vector<LadderTeam> ladderOf(const GameTables& tables);

/// Whom a fight is against, as the attacker sees them.
struct Opponent {
    std::uint16_t playerID = 0; ///< 0 for the ladder.
    std::uint8_t ladderIndex = 0;
    std::string nickName;
    std::uint16_t portraitID = 0;
    std::uint32_t lordshipPoints = 0;
    std::uint16_t credit = 0;
    std::vector<TeamHero> team;
    Asynchronous3V3PlayerGameInfo statistics;
};

Opponent opponentOf(const Account& account);
Opponent opponentOf(const std::vector<LadderTeam>& ladder, std::uint8_t index);

/// Another player whose team can be attacked now.
std::optional<Account> attackable(Exchange& exchange, PlayerId player);

/// The team of closest credit, other than the one just found and other than a rung of the ladder
/// that fields the searcher's own team. Players before the ladder, and lower ids first, when two
/// are as close. The store offers the nearest team above and below the
/// credit; one whose record turns out damaged is passed over, and the next asked for.
std::optional<Opponent> findOpponent(Exchange& exchange, const ThreeV3Account& mode);

} // namespace grumbleton::server
