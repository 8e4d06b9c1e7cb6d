#pragma once

#include <array>
#include <optional>

#include "rules/game/RulesTypes.h"

namespace grumbleton {

enum class GameOverType;

/// A story task's victory, defeat or star condition. The meaning of the parameters follows the id;
/// the first is nearly always a StatisticsCondition and the second a seat number.
struct StoryCondition {
    int id = 0;
    int first = 0;
    int second = 0;
    int third = 0;
    int fourth = 0;
};

/// How a statistic is compared with its target. Any other value never holds.
enum StatisticsCondition { ConditionEqual, ConditionAtLeast, ConditionAtMost, ConditionNotEqual };

/// What one seat has done and suffered.
struct SeatStatistics {
    static constexpr std::size_t kKindCount = ANYCARD;

    int damageTaken = 0;
    int largestDamageTaken = 0;
    int heroSkillUses = 0;
    int rageSkillUses = 0;
    int discards = 0;
    std::array<int, kKindCount> equipmentUses{}; ///< By card kind.
    std::array<int, 3> strengthCards{};          ///< By GameStatData::StrengthGroup.
    int deathReason = 0;                         ///< A card id.
    int deathSource = -1;                        ///< A seat number.
    int rescueReason = 0;
    int rescueSource = -1;
    int rescueRounds = 0;
    int kills = 0;
    std::array<int, GameRoleNone + 1> killsByRole{};
};

/// A game's counters, and the story conditions and scores that are worked out from them.
class GameStatData {
public:
    enum StrengthGroup { StrengthBash, StrengthDodge, StrengthDrink };

    explicit GameStatData(LocalGame& game) : game_(game) {}

    /// Rounds begun so far.
    int getTurnCount() const { return turnCount_; }
    int getDrawDeckWashCount() const { return washCount_; }
    const SeatStatistics& of(const GamePlayer& seat) const;

    void AddTurnCount() { ++turnCount_; }
    void AddDrawDeckWashCount() { ++washCount_; }
    void AddDamagedValueCount(const GamePlayer& seat, int amount) {
        at(seat).damageTaken += amount;
    }
    void setPlayerMaxDamagedValue(const GamePlayer& seat, int amount);
    void AddPlayerHeroAbilityCount(const GamePlayer& seat) { ++at(seat).heroSkillUses; }
    void AddPlayerRageAbilityCount(const GamePlayer& seat) { ++at(seat).rageSkillUses; }
    void AddPlayerDiscardCount(const GamePlayer& seat, int count) { at(seat).discards += count; }
    /// Nothing is counted without a card.
    void AddPlayerEquipCount(const GamePlayer& seat, const GameCard* equipment);
    void AddPlayerStrengthCardCount(const GamePlayer& seat, StrengthGroup group);
    void AddPlayerEnterAskforPeachCount(const GamePlayer& seat) { ++at(seat).rescueRounds; }
    void AddPlayerKilledPeopleCount(const GamePlayer& killer, const GamePlayer& victim);
    void setPlayerDeathReason(const GamePlayer& seat, const GameCard* card);
    void setPlayerDeathDamageSource(const GamePlayer& seat, const GamePlayer& source);
    void setPlayerAskForPeachReason(const GamePlayer& seat, const GameCard* card);
    void setPlayerAskForPeachDamageSource(const GamePlayer& seat, const GamePlayer& source);

    /// Conditions are tested in the order added. Ids that cannot end a task are ignored.
    void AddVictoryConditions(const StoryCondition& condition);
    void AddDefeatedConditions(const StoryCondition& condition);
    /// The task is lost when the human seat dies.
    void AddDefaultDefeatedConditions();
    /// The outcome of the first condition that holds; nothing while the task goes on.
    std::optional<GameOverType> RPGGameOverJudge() const;
    /// Tests a star condition. One with an unknown id or seat does not hold.
    bool getConditionIsTrue(const StoryCondition& condition) const;

    int getScoreForPVC(const GamePlayer& seat, GameOverType result);
    int getScoreFor1v1PVC(const GamePlayer& seat, GameOverType result);

private:
    struct Ending {
        StoryCondition condition;
        GameOverType outcome;
    };

    SeatStatistics& at(const GamePlayer& seat);
    int baseScore(const GamePlayer& seat, float luck);

    LocalGame& game_;
    int turnCount_ = 0;
    int washCount_ = 0;
    std::array<SeatStatistics, kMaxSeats> seats_{};
    std::vector<Ending> endings_;
};

} // namespace grumbleton
