// The victory, defeat and star conditions of story tasks.

#include <numeric>

#include "rules/cards/GameCard.h"
#include "rules/game/GameStatData.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

// The values are matched against StoryCondition::id and have gaps, so a new entry needs its own
// explicit number and must not shift the others.
enum ConditionId {
    RoundLimit = 1,
    DeckWashes = 2,
    DrawPileSize = 3,
    DiscardPileSize = 4,
    DamageTaken = 6,
    SeatLife = 19,
    SeatRage = 20,
    HandSize = 21,
    SeatDie = 22,
    HeroSkillUses = 23,
    RageSkillUses = 24,
    EquipmentWorn = 25,
    Discards = 28,
    EquipmentUses = 29,
    DeathReason = 30,
    DeathSource = 31,
    RescueReason = 32,
    RescueSource = 33,
    RescueRounds = 40,
    Kills = 41,
    LordsKilled = 42,
    GuardsKilled = 43,
    TraitorsKilled = 44,
    IntrudersKilled = 45,
    RoleDie = 46,
    StrengthCards = 47,
    LargestDamage = 48,
    SeatStage = 49,
    HandCardsOfKind = 50,
    HandCardsOfSuit = 51,
    BossVictory = 52,
    BartenderVictory = 53,
};

bool isCondition(int comparison, int statistic, int target) {
    switch (comparison) {
    case ConditionEqual:
        return statistic == target;
    case ConditionAtLeast:
        return statistic >= target;
    case ConditionAtMost:
        return statistic <= target;
    case ConditionNotEqual:
        return statistic != target;
    // An unknown comparison never holds, whatever the numbers.
    default:
        return false;
    }
}

template <std::size_t Size>
int entryOrZero(const std::array<int, Size>& counts, int index) {
    // An index outside the array, negative ones included, counts as 0 instead of reading past its
    // ends.
    return index >= 0 && index < static_cast<int>(Size) ? counts[static_cast<std::size_t>(index)]
                                                        : 0;
}

/// What a condition on one seat looks at.
struct Subject {
    // Both references are borrowed, so a Subject must not outlive the call it is made for.
    const GamePlayer& seat;
    const SeatStatistics& counts;
    int selector; ///< The third parameter, where that is not the target.
};

int strengthCards(const Subject& subject) {
    const auto& counts = subject.counts.strengthCards;
    // Selector -1 adds up all kinds. With counts of 1, 0 and 2, it gives 3, while selector 2 gives
    // just the last 2.
    return subject.selector == -1 ? std::accumulate(counts.begin(), counts.end(), 0)
                                  : entryOrZero(counts, subject.selector);
}

int handCardsOfKind(const Subject& subject) {
    return countOf(subject.seat.getHandCardsIf([&](const GameCard& card) {
        // BASH stands for everything isBash accepts; other selectors match one exact card type.
        return subject.selector == BASH ? isBash(&card)
                                        : card.getCardDetailType() == subject.selector;
    }));
}

/// Selectors 0 to 3 are the suits, 4 is black and 5 is red.
int handCardsOfSuit(const Subject& subject) {
    constexpr int kBlack = 4;
    constexpr int kRed = 5;
    return countOf(subject.seat.getHandCardsIf([&](const GameCard& card) {
        if (subject.selector >= 0 && subject.selector < kBlack) {
            // Selectors count from 0 while the suits start at CardSuitDark, hence the shift. A
            // selector outside 0 to 5 matches no card, so the count is 0.
            return card.getCardSuit() == subject.selector + CardSuitDark;
        }
        return (subject.selector == kBlack && card.isBlack()) ||
               (subject.selector == kRed && card.isRed());
    }));
}

// Taking the member as a template argument turns each counter into a plain function, which fits
// the function pointer in SeatCondition. The templates below do the same for getters and roles.
template <auto Counter>
int counted(const Subject& subject) {
    return subject.counts.*Counter;
}

template <auto Getter>
int current(const Subject& subject) {
    return (subject.seat.*Getter)();
}

template <GameRole Role>
int killed(const Subject& subject) {
    return subject.counts.killsByRole[Role];
}

// Says which parameter holds the target. Rows that need the third as a selector take the target
// from the fourth; EqualsThird ignores the condition's comparison and tests for equality.
enum class Test { CompareWithThird, CompareWithFourth, EqualsThird };

struct SeatCondition {
    ConditionId id;
    Test test;
    int (*statistic)(const Subject&);
};

// Rows are found by ID, so their order is free. SeatDie and SeatStage have no row because
// holdsForSeat settles them before the lookup.
constexpr SeatCondition kSeatConditions[]{
    {DamageTaken, Test::CompareWithThird, counted<&SeatStatistics::damageTaken>},
    {SeatLife, Test::CompareWithThird, current<&GamePlayer::getCurrentHP>},
    {SeatRage, Test::CompareWithThird, current<&GamePlayer::getCurrentRage>},
    {HandSize, Test::CompareWithThird, current<&GamePlayer::getHandCardsCount>},
    {HeroSkillUses, Test::CompareWithFourth, counted<&SeatStatistics::heroSkillUses>},
    {RageSkillUses, Test::CompareWithThird, counted<&SeatStatistics::rageSkillUses>},
    {EquipmentWorn, Test::CompareWithThird,
     [](const Subject& subject) { return countOf(subject.seat.getEquipCards()); }},
    {Discards, Test::CompareWithThird, counted<&SeatStatistics::discards>},
    {EquipmentUses, Test::CompareWithFourth,
     [](const Subject& subject) {
         return entryOrZero(subject.counts.equipmentUses, subject.selector);
     }},
    {DeathReason, Test::EqualsThird, counted<&SeatStatistics::deathReason>},
    {DeathSource, Test::EqualsThird, counted<&SeatStatistics::deathSource>},
    {RescueReason, Test::EqualsThird, counted<&SeatStatistics::rescueReason>},
    {RescueSource, Test::EqualsThird, counted<&SeatStatistics::rescueSource>},
    {RescueRounds, Test::CompareWithThird, counted<&SeatStatistics::rescueRounds>},
    {Kills, Test::CompareWithThird, counted<&SeatStatistics::kills>},
    {LordsKilled, Test::CompareWithThird, killed<GameRoleLord>},
    {GuardsKilled, Test::CompareWithThird, killed<GameRoleGuard>},
    {TraitorsKilled, Test::CompareWithThird, killed<GameRoleTraitor>},
    {IntrudersKilled, Test::CompareWithThird, killed<GameRoleIntruder>},
    {StrengthCards, Test::CompareWithFourth, strengthCards},
    {LargestDamage, Test::CompareWithThird, counted<&SeatStatistics::largestDamageTaken>},
    {HandCardsOfKind, Test::CompareWithFourth, handCardsOfKind},
    {HandCardsOfSuit, Test::CompareWithFourth, handCardsOfSuit},
};

bool holdsForSeat(const LocalGame& game, const StoryCondition& condition) {
    const GamePlayer* seat = game.findPlayerAsSeatNum(condition.second);
    // Without such a seat no condition holds, not even one that asks for "not equal" or "at most".
    if (seat == nullptr) {
        return false;
    }
    if (condition.id == SeatDie) {
        // Here the first parameter is no comparison: 0 asks whether the seat is dead, anything
        // else whether it is alive.
        return seat->isDead() == (condition.first == 0);
    }
    if (condition.id == SeatStage) {
        // Turn count and phase must both match exactly; the first parameter plays no part.
        return game.getGameStatData().getTurnCount() == condition.third &&
               seat->getPhase() == condition.fourth;
    }
    const auto* row = std::ranges::find(kSeatConditions, condition.id, &SeatCondition::id);
    if (row == std::end(kSeatConditions)) {
        return false;
    }
    // For HandCardsOfSuit with ConditionAtLeast, third 5 and fourth 2, the statistic counts red
    // hand cards and the condition holds from two upwards.
    const int value = row->statistic({*seat, game.getGameStatData().of(*seat), condition.third});
    return isCondition(row->test == Test::EqualsThird ? ConditionEqual : condition.first, value,
                       row->test == Test::CompareWithFourth ? condition.fourth : condition.third);
}

bool isAnyAlive(const LocalGame& game, std::initializer_list<GameRole> roles) {
    return std::ranges::any_of(roles,
                               [&](GameRole role) { return game.aliveRolePlayerCount(role) > 0; });
}

// Only the kinds listed here can end a task. Others answer false, even where getConditionIsTrue
// would find that they hold.
bool endsTask(const LocalGame& game, const StoryCondition& condition) {
    switch (condition.id) {
    case RoundLimit:
    case SeatLife:
    case RoleDie:
    case SeatStage:
        return game.getGameStatData().getConditionIsTrue(condition);
    case SeatDie:
        // Only the seat number is passed on, so the condition's own first parameter makes no
        // difference to the ending.
        return holdsForSeat(game, {.id = SeatDie, .second = condition.second});
    case BossVictory:
        // Looks at who is left alive and at none of the condition's parameters, as does the case
        // below.
        return !isAnyAlive(game, {GameRoleTraitor, GameRoleIntruder});
    case BartenderVictory:
        return !isAnyAlive(game, {GameRoleLord, GameRoleGuard, GameRoleIntruder});
    default:
        return false;
    }
}

} // namespace

void GameStatData::AddVictoryConditions(const StoryCondition& condition) {
    endings_.push_back({condition, GameOverType::Won});
}

void GameStatData::AddDefeatedConditions(const StoryCondition& condition) {
    endings_.push_back({condition, GameOverType::Lost});
}

void GameStatData::AddDefaultDefeatedConditions() {
    // Without a human player no default defeat is added.
    if (const GamePlayer* human = game_.getPlayerNotAI()) {
        AddDefeatedConditions({.id = SeatDie, .second = human->getSeatNum()});
    }
}

std::optional<GameOverType> GameStatData::RPGGameOverJudge() const {
    // The first ending that holds decides. If a victory and a defeat hold at once, the one added
    // earlier wins, so the order of the Add calls matters.
    for (const Ending& ending : endings_) {
        if (endsTask(game_, ending.condition)) {
            return ending.outcome;
        }
    }
    return std::nullopt;
}

// The parameters shift with the kind: game-wide numbers have their target in the second, RoleDie
// has the role there and the target in the third, and seat conditions have the seat number there.
bool GameStatData::getConditionIsTrue(const StoryCondition& condition) const {
    switch (condition.id) {
    case RoundLimit:
        return isCondition(condition.first, turnCount_, condition.second);
    case DeckWashes:
        return isCondition(condition.first, washCount_, condition.second);
    case DrawPileSize:
        return isCondition(condition.first, game_.piles().getDrawCardHeapCount(), condition.second);
    case DiscardPileSize:
        return isCondition(condition.first, game_.piles().getDiscardHeapCount(), condition.second);
    case RoleDie:
        // Compares how many of the role are still alive, not how many have died: ConditionEqual
        // with a third of 0 holds once none is left.
        return isCondition(condition.first,
                           game_.aliveRolePlayerCount(static_cast<GameRole>(condition.second)),
                           condition.third);
    default:
        return holdsForSeat(game_, condition);
    }
}

} // namespace grumbleton
