#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayList.h"
#include "model/HeroRecords.h"
#include "model/SettlementRecords.h"
#include "model/StatisticsRecords.h"

namespace grumbleton {

/// One hero of a 3v3 line-up.
struct Game3V3ModeSingleHeroInfo {
    std::uint16_t heroID = 0; ///< 0 for an empty slot.
    std::uint8_t level = 0;
    std::uint16_t skinID = 0;
    std::uint16_t rageSkillID = 0; ///< 0 for none.
    bool rageSkillEnhanced = false;
    std::uint8_t slot = 0; ///< 1 left, 2 middle, 3 right.
    std::uint8_t maxLife = 0;
    std::uint8_t initialMaxRage = 0;
    GameHeroBottomFrameEnumValue bottomFrame{};

    bool operator==(const Game3V3ModeSingleHeroInfo&) const = default;
};

/// A player's 3v3 page on the profile panel.
struct Asynchronous3V3ModeGamePlayerInfo {
    Asynchronous3V3PlayerGameInfo statistics;
    ArrayList<Game3V3ModeSingleHeroInfo> lineUp;
};

/// The local player's state in the mode.
struct Game3V3ModeSelfPlayerInfo {
    std::uint8_t searchCounter = 0;
    bool royalShield = false; ///< The running shield was bought.
    std::uint32_t shieldSeconds = 0;
    std::uint32_t seasonHours = 0; ///< Left until the season ends.
    ArrayList<Game3V3ModeSingleHeroInfo> lineUp;
    Asynchronous3V3PlayerGameInfo statistics;
    PlayerEnergyInfo energy;
};

/// The opponent that a search found.
struct Game3V3ModeCounterpartPlayerInfo {
    std::string nickName;
    std::uint16_t portraitID = 0;
    std::uint32_t lordshipPoints = 0;
    std::uint8_t lordshipLevel = 0;
    ArrayList<Game3V3ModeSingleHeroInfo> lineUp;
    Asynchronous3V3PlayerGameInfo statistics;
};

/// One past fight.
struct Game3V3ModeSinglFightRecordInfo {
    static constexpr std::uint8_t kDefence = 1; ///< The only kind that offers revenge.
    static constexpr std::uint8_t kAttack = 3;
    static constexpr std::uint8_t kRevengeOpen = 0;

    std::uint8_t kind = 0;
    std::uint16_t playerID = 0; ///< This and the next three describe the other player.
    std::string nickName;
    std::uint16_t portraitID = 0;
    ArrayList<Game3V3ModeSingleHeroInfo> lineUp;
    std::int16_t creditChange = 0;
    std::uint8_t revengeState = kRevengeOpen; ///< 1 or 2: no longer possible.
    std::uint32_t ageSeconds = 0;
};

/// What a fight earned. The rewards have no event bonus.
struct Game3V3ModeGameOverServerResultInfo {
    std::int16_t ownCreditChange = 0;
    std::uint16_t ownCredit = 0;
    std::int16_t opponentCreditChange = 0;
    std::uint16_t opponentCredit = 0;
    ArrayList<GameSingleHeroGotExpInfo> heroResults;
    GameRewardAssembleInfo experience;
    GameRewardAssembleInfo gold;
    GameRewardAssembleInfo diamonds;
    LordshipProgress lordship;
};

} // namespace grumbleton
