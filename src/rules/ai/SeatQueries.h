#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

#include "rules/cards/CardTraits.h"
#include "rules/game/FunctionRef.h"
#include "rules/game/GamePlayer.h"

/// How a computer seat sees the table. Lists are in seat order unless said otherwise.
namespace grumbleton::ai {

enum class Relation { Friend = 0, Foe = 1, Neutral = 2 };

/// What `other` is to `me`, going by its true role or by the role it seems to have.
Relation IsPlayerToplayerAlly(const GamePlayer& me, const GamePlayer& other, bool useGuess = true);
bool isFriend(const GamePlayer& me, const GamePlayer& other);
bool isFoe(const GamePlayer& me, const GamePlayer& other);

/// The living seats of each hidden role.
struct Survivors {
    explicit Survivors(const LocalGame& game);

    int guards;
    int traitors;
    int intruders;
};

bool isTeamBattle(const GamePlayer& seat);
/// A traitor who is on its own, and not just the leader of a team.
bool isLoneTraitor(const GamePlayer& seat);
/// A lord with only guards and traitors left, who risks killing a guard with any heavy blow.
bool isLordAmongGuardsAndTraitors(const GamePlayer& seat);

/// The living friends, followed by the seat itself if asked for.
TableSeats getAiAlly(GamePlayer& seat, bool withSelf);
TableSeats getAiEnemy(const GamePlayer& seat);
/// The living friends and foes at once, without the seat itself, added to the two lists.
void getAiSides(const GamePlayer& seat, TableSeats& friends, TableSeats& foes);
/// The friends at one life; a lord counts at two as well.
TableSeats getAiOneLifeAlly(GamePlayer& seat, bool withSelf);
/// The friends at exactly one life.
int getAiOneLifeAllyCount(GamePlayer& seat, bool withSelf);
TableSeats getAiOneLifeEnemy(const GamePlayer& seat);
TableSeats getAiOtherPlayersExBoss(const GamePlayer& seat);
/// The living seats of the list that a seat with `viewerRole` takes for `role`.
SeatList getAiRoleForPlayerList(SeatList seats, GameRole role, GameRole viewerRole);
/// The other living seats, going round the table from the next one.
SeatList seatsAfter(const GamePlayer& seat);
/// Those of them that are foes, in that order.
TableSeats foesAfter(const GamePlayer& seat);

using SeatTest = FunctionRef<bool(GamePlayer&)>;
SeatList seatsWhere(SeatList seats, const SeatTest& test);

// These give null when no seat qualifies.

GamePlayer* firstSeatWhere(std::span<GamePlayer* const> seats, const SeatTest& test);
/// The last among equals.
GamePlayer* getAiTargetForMinLife(std::span<GamePlayer* const> seats);
/// The first among equals.
GamePlayer* getAiTargetForMaxLife(std::span<GamePlayer* const> seats);
/// The seat that most looks like an intruder, the last among equals.
GamePlayer* getAiTargetForRole(std::span<GamePlayer* const> seats);

struct ScoredSeat {
    GamePlayer* seat = nullptr;
    int score = 0;
};
using SeatScore = std::function<int(const GamePlayer&)>;
/// The first seat with the highest score above 0.
ScoredSeat bestScoredSeat(std::span<GamePlayer* const> seats, const SeatScore& score);
/// That seat, if its score, read as a percentage, survives a roll.
GamePlayer* rollForBestSeat(LocalGame& game, std::span<GamePlayer* const> seats,
                            const SeatScore& score);

int getRoleLoseHp(std::span<GamePlayer* const> seats);
/// What a hero's skill, first among the seat's, adds to its worth as a target.
struct Menace {
    std::string_view skill;
    int bonus;
};
inline constexpr Menace kMenaces[]{{"InspireSkill", 0}};
/// `getSkillMenaceTarget` where some skill has a bonus.
int menaceOfFirstSkill(const GamePlayer& seat);
/// What a seat's first skill adds to its worth as a target. Asked for every target ranked: with no
/// bonus in the table, there is nothing to look up, and no call.
inline int getSkillMenaceTarget(const GamePlayer& seat) {
    constexpr bool kAnyBonus =
        std::ranges::any_of(kMenaces, [](const Menace& menace) { return menace.bonus != 0; });
    return kAnyBonus ? menaceOfFirstSkill(seat) : 0;
}

// Hands.

// The hand's counts follow each card in and out, as the invariants check.

inline bool holds(const GamePlayer& seat, CARDDETAILTYPE kind) {
    return seat.getHandCardsCountforType(kind) > 0;
}
/// Bashes and Rage Bashes; Dodges and Senior Dodges.
inline int bashesOf(const GamePlayer& seat) {
    return seat.getHandCardsCountforType(BASH) + seat.getHandCardsCountforType(RAGEBASH);
}
inline int dodgesOf(const GamePlayer& seat) {
    return seat.getHandCardsCountforType(DODGE) + seat.getHandCardsCountforType(SENIORDODGE);
}
/// The first hand card of that kind, or null.
GameCard* firstHeld(const GamePlayer& seat, CARDDETAILTYPE kind);
/// Whether the seat holds a Bash and may still play one this turn.
bool isCanUseBash(const GamePlayer& seat);
bool hasEnhancedRageSkill(const GamePlayer& seat);

/// `points` when the condition holds, else 0.
constexpr int pointsIf(bool condition, int points) {
    return condition ? points : 0;
}

} // namespace grumbleton::ai
