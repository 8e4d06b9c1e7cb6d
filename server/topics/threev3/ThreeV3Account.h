#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Asynchronous3V3Records.h"
#include "model/StatisticsRecords.h"

namespace grumbleton::server {

class Document;

/// A hero of a stored 3v3 team, as the fight records remember it.
struct TeamHero {
    std::uint16_t heroID = 0;
    std::uint8_t slot = 0; ///< 1 to 3.
    std::uint16_t rageSkillID = 0;
    bool rageSkillEnhanced = false;
    std::uint8_t level = 1;
    std::uint16_t skinID = 0;
};

/// One fight, as one of its two players keeps it.
struct FightRecord {
    static constexpr std::uint8_t kDefence = 1;
    static constexpr std::uint8_t kAttack = 3;
    static constexpr std::uint8_t kRevengeOpen = 0;
    static constexpr std::uint8_t kRevengeTaken = 1;

    std::uint8_t kind = kDefence;
    std::uint16_t playerID = 0; ///< The other player; 0 for a team of the ladder.
    std::string nickName;
    std::uint16_t portraitID = 0;
    std::vector<TeamHero> team; ///< The other player's.
    std::int16_t creditChange = 0;
    std::uint8_t revengeState = kRevengeOpen;
    std::int64_t at = 0; ///< Seconds since 1970.
};

/// The fight that a search has prepared: found, then started, then settled. A settled fight keeps
/// its settlement, so that a result that is sent again is told the same and pays nothing.
struct PreparedFight {
    enum class Stage : std::uint8_t { None = 0, Found = 1, Started = 2, Settled = 3 };

    Stage stage = Stage::None;
    std::uint32_t number = 0;   ///< Counts the fights of the account.
    std::uint16_t playerID = 0; ///< The defender; 0 for a team of the ladder.
    std::uint8_t ladderIndex = 0;
    std::uint16_t credit = 0; ///< The defender's, when found.
    bool isRevenge = false;
    /// Found, and the client has not been heard from since on the connection of the answer.
    bool isUnconfirmed = false;
    std::int64_t startedAt = 0;
    Game3V3ModeGameOverServerResultInfo settlement; ///< Without the lordship, which is read anew.
};

/// The 3v3 part of the account.
struct ThreeV3Account {
    std::uint16_t credit = 0;
    std::vector<TeamHero> team; ///< Three heroes, or none before the first save.
    std::int64_t shieldEndsAt = 0;
    bool royalShield = false; ///< The running shield was bought.
    Asynchronous3V3PlayerGameInfo statistics;
    std::uint32_t season = 0; ///< Whose season counters `statistics` holds.
    std::uint8_t searchesToday = 0;
    std::int64_t searchDay = 0;
    std::vector<FightRecord> records; ///< Newest last.
    bool hasNewFightRecord = false;
    PreparedFight fight;
    /// When the ladder attacks the team next; 0 before the first team.
    std::int64_t nextLadderAttackAt = 0;
};

void describe(Document& field, TeamHero& hero);
void describe(Document& field, FightRecord& record);
void describe(Document& field, Game3V3ModeGameOverServerResultInfo& settlement);
void describe(Document& field, PreparedFight& fight);
void describe(Document& field, Asynchronous3V3PlayerGameInfo& statistics);
void describe(Document& field, ThreeV3Account& account);

} // namespace grumbleton::server
