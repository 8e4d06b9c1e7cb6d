#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "model/GameEnums.h"
#include "model/HeroRecords.h"

namespace grumbleton {

/// A player's place on the lordship ladder.
struct LordshipProgress {
    std::uint8_t level = 0;
    std::uint32_t points = 0;
    std::uint32_t levelMaxPoints = 0; ///< The points that complete the current level.

    bool operator==(const LordshipProgress&) const = default;
};

/// A reward of one kind (experience, gold or diamonds), split by where it comes from.
struct GameRewardAssembleInfo {
    std::uint16_t base = 0;
    std::uint16_t lordshipBonus = 0;
    std::uint16_t boostBonus = 0;
    std::uint16_t eventBonus = 0; ///< Not every result carries it.

    int total() const { return base + lordshipBonus + boostBonus + eventBonus; }
    bool operator==(const GameRewardAssembleInfo&) const = default;
};

/// The energy of a mode that charges for its games.
struct PlayerEnergyInfo {
    std::uint8_t remainingEnergy = 0;
    std::uint8_t maxEnergy = 0;
    std::uint32_t secondsToNextPoint = 0;

    bool operator==(const PlayerEnergyInfo&) const = default;
};

/// Which mode's energy is meant.
enum class GameEnergyModeType { None = 0, Tower = 1, Asynchronous3V3 = 2, Practice = 3 };

/// How often a special card was used in a game.
struct ClientSpecialConsumeCardInfo {
    std::uint16_t specialCardID = 0;
    std::uint8_t uses = 0;
};

/// One line of a reward list.
struct RewardAmountInfo {
    std::uint8_t kind = 0;
    std::uint16_t amount = 0;
};

/// One seat's line in the settlement of a networked game.
struct SinglePlayerGamePVPModeWinOrLoseInfo {
    static constexpr std::uint8_t kFled = 0;
    static constexpr std::uint8_t kLost = 1;
    static constexpr std::uint8_t kWon = 2;

    std::uint16_t playerID = 0;
    std::uint8_t result = kFled;
    std::uint32_t rank = 0; ///< Standard-mode rank after the game; 0 in a 1v1 settlement.
    std::int32_t score = 0; ///< The change of standard-mode score in this game; 0 in a 1v1 one.
    ArrayList<RewardAmountInfo> goldRewards;
    ArrayList<RewardAmountInfo> otherRewards; ///< Experience: shown on the board, not credited.
    ArrayList<RewardAmountInfo> diamondRewards;
};

/// The settlement of a player who left a multi-player game after dying.
struct PlayerDeadQuitGameSetleAccountInfo {
    std::uint32_t gold = 0;     ///< The new balance, not a gain.
    std::uint32_t diamonds = 0; ///< Likewise.
    std::uint32_t rank = 0;
    std::int32_t score = 0;
    LordshipProgress lordship;
    ArrayList<GameSingleHeroGotExpInfo> heroResults;
};

/// The state of a run in the 1v1 rank mode.
struct ServerPVP1V1RankModeCurrentLatestInfo {
    static constexpr std::uint8_t kNoTicket = 1;
    static constexpr std::uint8_t kLostGame = 1;

    std::uint8_t status = 0; ///< With kNoTicket, only the next two fields are filled.
    std::uint16_t ticketPrice = 0;
    std::uint16_t spareValue = 0;
    std::uint8_t lives = 0;
    std::uint8_t victories = 0;
    ArrayList<RewardAmountInfo> victoryRewards;
    std::uint8_t streak = 0;
    ArrayList<RewardAmountInfo> streakRewards;
    ArrayList<std::uint8_t> results; ///< One per game of the run; see kLostGame.
};

/// The outcome of one game in the 1v1 rank mode.
struct ServerPVP1V1RankModeGameOverInfo {
    std::uint8_t result = 0; ///< 1 when won.
    std::uint8_t livesLeft = 0;
    std::uint8_t spareByteA = 0;
    std::uint8_t spareByteB = 0;
    ArrayList<std::uint8_t> spareValues;
};

/// How a computer player's game ended.
struct AIPlayerSettlementInfo {
    std::uint16_t heroID = 0;
    GameRole role{};
    bool won = false;
};

} // namespace grumbleton
