#pragma once

#include <optional>
#include <vector>

#include "battle/BattleTypes.h"

// Reach and targets, as plain functions over what the table can see. The rules engine remains the
// authority; these only decide what the player is offered.

namespace grumbleton {

/// One living seat. An empty slot holds ANYCARD.
struct SeatView {
    int health = 0;
    int maxHealth = 0;
    int rage = 0;
    int maxRage = 0;
    int handCount = 0;
    CARDDETAILTYPE weapon = ANYCARD;
    CARDDETAILTYPE armour = ANYCARD;
    CARDDETAILTYPE offensiveHorse = ANYCARD;
    CARDDETAILTYPE defensiveHorse = ANYCARD;
    ArrayList<CARDDETAILTYPE> judgeKinds;
    ArrayList<SkillIDS> skills;
    SkillIDS rageSkill = kSkillNone;
    bool rageSkillOpen = false;
    bool rageSkillEnhanced = false;
    bool luckyLottery = false;
    bool russianRoulette = false;

    bool isWounded() const { return health < maxHealth; }
    bool hasOpenRageSkill(SkillIDS skill) const { return rageSkillOpen && rageSkill == skill; }
};

/// The living in turn order. Place 0 is the local seat.
using SeatViews = std::vector<SeatView>;

/// Why a seat cannot be aimed at. The numbers count the pairs of the language's target tips.
enum class TargetTip {
    OutOfRange = 1,
    EmperorDefence = 2,
    ImmuneToBlack = 3,
    OutOfTakeRange = 4,
    NothingToTake = 5,
    NoRage = 7,
    Alcoholism = 11,
    Hierophant = 12,
    HasLaxative = 13,
    NothingToSplash = 14,
    HasLuckyLottery = 16,
    NoCards = 19,
    FullHealth = 20,
    HasRussianRoulette = 21,
    FullRage = 22,
};

/// The seats that a skill can be aimed at.
enum class SpecialTargetType {
    Anyone,
    Others,
    OthersWithHandCards,
    InTakeReach,
    Wounded,
    BelowFullRage,
    OthersWithCards,
    InBashReach,
};

struct TargetVerdict {
    enum class Offer { Ignored, Selectable, Prohibited };

    Offer offer = Offer::Ignored;
    std::vector<TargetTip> tips;

    bool operator==(const TargetVerdict&) const = default;
};

/// One verdict per place.
using TargetScan = std::vector<TargetVerdict>;

/// What a weapon or a horse adds to a reach or a distance.
int getEquipmentAttribute(CARDDETAILTYPE kind);
bool isHasAnyCard(const SeatView& seat);
/// How many Bashes the seat may play in a turn.
int bashLimit(const SeatView& seat);

// From the local seat to a place

int countDistance(const SeatViews& seats, int place);
bool isCanBash(const SeatViews& seats, int place);
bool isCanPick(const SeatViews& seats, int place);

/// Nothing for a card that is played without a chosen target.
std::optional<TargetScan> scanCardTargets(const SeatViews& seats, CardId card, bool strengthened);
TargetScan scanSpecialTargets(const SeatViews& seats, SpecialTargetType type);

} // namespace grumbleton
