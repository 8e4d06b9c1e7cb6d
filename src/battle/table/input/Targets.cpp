/*
 * Works out which seats the local player is offered as targets, for a card or for a skill, from
 * the seat views alone and without changing them. Both scans return one verdict per place, so an
 * index in the result is also a place in the input. The verdicts for cards and for skills share
 * the reach tests, which measure from place 0, so the list of seats must not be empty when those
 * run. A refusal has two forms: a prohibited seat can carry tips that say why, while an ignored
 * one carries none.
 */
#include "battle/table/input/Targets.h"

#include <algorithm>

namespace grumbleton {
namespace {

using Offer = TargetVerdict::Offer;

// All conditions of a list are worked out before `unless` looks at the first, so none may rely on
// an earlier one having been false.
struct Objection {
    bool holds;
    TargetTip tip;
};

/// Selectable, or prohibited with the tip of every objection that holds.
TargetVerdict unless(std::initializer_list<Objection> objections) {
    TargetVerdict verdict{Offer::Selectable, {}};
    for (const Objection& objection : objections) {
        if (objection.holds) {
            verdict.offer = Offer::Prohibited;
            verdict.tips.push_back(objection.tip);
        }
    }
    return verdict;
}

// Unlike `unless`, a condition that fails gives Ignored and no tip: the seat is passed over
// without a reason.
TargetVerdict selectableIf(bool condition) {
    return {condition ? Offer::Selectable : Offer::Ignored, {}};
}

bool repelsCurses(const SeatView& seat) {
    return seat.rageSkill == SkillHierophant && seat.rageSkillEnhanced;
}

bool takesFromAnywhere(const SeatView& seat) {
    return seat.hasOpenRageSkill(SkillMagician) && seat.rage >= (seat.rageSkillEnhanced ? 1 : 2);
}

bool needsTarget(CARDDETAILTYPE kind, bool strengthened) {
    if (kind == RUMMAGING || kind == BEERFOREVERYONE || kind == RUSSIANROULETTE) {
        return strengthened;
    }
    // A range test over the enumerators, so their order matters: a kind added between
    // CHEATCARD_ENRAGE and CHEATCARD_SOOTHE will ask for a target unless it is excluded here as
    // CHEATCARD_BUYONEGETONE is.
    const bool special =
        kind >= CHEATCARD_ENRAGE && kind <= CHEATCARD_SOOTHE && kind != CHEATCARD_BUYONEGETONE;
    return special || isTargetCard(Card(Card::makeID(CardTypeBasic, kind, CardSuitNone, 0)));
}

bool mayAimAtSelf(CARDDETAILTYPE kind) {
    return kind == RUMMAGING || kind == BEERFOREVERYONE || kind == ENRAGE ||
           kind == CHEATCARD_ENRAGE || kind == LUCKYLOTTERY;
}

TargetVerdict rouletteVerdict(const SeatView& seat) {
    const bool holdsOne = seat.judgeKinds.contains(RUSSIANROULETTE);
    TargetVerdict verdict =
        unless({{holdsOne && seat.russianRoulette, TargetTip::HasRussianRoulette},
                {repelsCurses(seat), TargetTip::Hierophant}});
    // A seat with the kind among its judge kinds but without the russianRoulette flag may meet no
    // objection above; it is still prohibited, then without a tip.
    if (holdsOne) {
        verdict.offer = Offer::Prohibited;
    }
    return verdict;
}

TargetVerdict cardVerdict(const SeatViews& seats, int place, Card card, bool strengthened) {
    const SeatView& seat = seats[place];
    const CARDDETAILTYPE kind = card.getCardDetailType();
    switch (kind) {
    case BASH:
    case RAGEBASH:
        return unless(
            {{!isCanBash(seats, place), TargetTip::OutOfRange},
             {seat.skills.contains(SkillInscrutable) && card.isBlack(), TargetTip::ImmuneToBlack}});
    case SPLASHASHTRAY:
    case CHEATCARD_SPLASHASHTRAY:
        return unless({{!isHasAnyCard(seat), TargetTip::NothingToSplash}});
    case PICKPOCKET:
    case CHEATCARD_PICKPOCKET: {
        // Strengthening, the CHEATCARD kind and the local seat's Magician skill each lift the
        // limit on distance, but the seat must still have something to take.
        const bool inReach = strengthened || kind == CHEATCARD_PICKPOCKET ||
                             takesFromAnywhere(seats.front()) || isCanPick(seats, place);
        return unless({{!inReach, TargetTip::OutOfTakeRange},
                       {!isHasAnyCard(seat), TargetTip::NothingToTake}});
    }
    case ENRAGE:
    case CHEATCARD_ENRAGE:
        return selectableIf(seat.rage < seat.maxRage);
    case SOOTHE:
    case CHEATCARD_SOOTHE:
        return unless({{seat.rage < 1, TargetTip::NoRage}});
    case LAXATIVE:
        return unless({{seat.judgeKinds.contains(LAXATIVE), TargetTip::HasLaxative},
                       {seat.skills.contains(SkillAlcoholism), TargetTip::Alcoholism},
                       {repelsCurses(seat), TargetTip::Hierophant}});
    case RUSSIANROULETTE:
        return rouletteVerdict(seat);
    case LUCKYLOTTERY:
        return unless({{seat.luckyLottery, TargetTip::HasLuckyLottery}});
    default:
        return selectableIf(true);
    }
}

TargetVerdict specialVerdict(const SeatViews& seats, int place, SpecialTargetType type) {
    using enum SpecialTargetType;
    const SeatView& seat = seats[place];
    // For every type but these three the local seat gets the default verdict, which is Ignored.
    if (place == 0 && type != Anyone && type != Wounded && type != BelowFullRage) {
        return {};
    }
    switch (type) {
    case Anyone:
    case Others:
        return selectableIf(true);
    case OthersWithHandCards:
        return unless({{seat.handCount < 1, TargetTip::NoCards}});
    case InTakeReach:
        return unless({{!isCanPick(seats, place), TargetTip::OutOfRange},
                       {seat.rageSkill == SkillEmperor && seat.handCount < 1 && seat.rage > 1,
                        TargetTip::EmperorDefence}});
    case Wounded:
        return unless({{!seat.isWounded(), TargetTip::FullHealth}});
    case BelowFullRage:
        return unless({{seat.rage >= seat.maxRage, TargetTip::FullRage}});
    case OthersWithCards:
        return unless({{seat.handCount < 1 && seat.weapon == ANYCARD && seat.armour == ANYCARD &&
                            seat.judgeKinds.empty(),
                        TargetTip::NoCards}});
    case InBashReach:
        return unless({{!isCanBash(seats, place), TargetTip::OutOfRange}});
    }
    return {};
}

/// The distance as the horses of both seats make it.
int riddenDistance(const SeatViews& seats, int place) {
    // The target's defensive horse lengthens the way and the local seat's offensive horse shortens
    // it. Of 5 seats, place 3 is 2 away; an offensive horse worth 1 makes that 1, which isCanPick
    // accepts.
    return countDistance(seats, place) + getEquipmentAttribute(seats[place].defensiveHorse) -
           getEquipmentAttribute(seats.front().offensiveHorse);
}

} // namespace

int getEquipmentAttribute(CARDDETAILTYPE kind) {
    switch (kind) {
    case BARSTOOL:
    case POOLCUE:
    case DART:
        return 3;
    case TRAY:
        return 2;
    case BARMANSHANKER:
    case CRUISER:
    case VULTURE:
        return 1;
    default:
        return 0;
    }
}

bool isHasAnyCard(const SeatView& seat) {
    return seat.handCount > 0 || !seat.judgeKinds.empty() || seat.weapon != ANYCARD ||
           seat.armour != ANYCARD || seat.offensiveHorse != ANYCARD ||
           seat.defensiveHorse != ANYCARD;
}

// The bonuses add up: SkillDarkAssassin with TRASH as the weapon gives 3 + 2 = 5, and a seat with
// none of them gets 1.
int bashLimit(const SeatView& seat) {
    int limit = seat.skills.contains(SkillDarkAssassin) ? 3 : 1;
    limit += seat.skills.contains(SkillRPGDarkAssassin) ? 2 : 0;
    limit += seat.hasOpenRageSkill(SkillStrength) && seat.rageSkillEnhanced ? 1 : 0;
    return limit + (seat.weapon == TRASH ? 2 : 0);
}

int countDistance(const SeatViews& seats, int place) {
    if (seats.front().skills.contains(SkillRPGInvalidDistance)) {
        return 1;
    }
    // The shorter way round the table: of 5 seats, place 4 is min(4, 1) = 1 away.
    return std::min(place, static_cast<int>(seats.size()) - place);
}

bool isCanBash(const SeatViews& seats, int place) {
    // An empty weapon slot adds 0 and leaves a reach of 1; a BARSTOOL makes it 1 + 3 = 4.
    return riddenDistance(seats, place) <= 1 + getEquipmentAttribute(seats.front().weapon);
}

bool isCanPick(const SeatViews& seats, int place) {
    return riddenDistance(seats, place) <= 1;
}

std::optional<TargetScan> scanCardTargets(const SeatViews& seats, CardId card, bool strengthened) {
    const CARDDETAILTYPE kind = detailTypeById(card);
    if (!needsTarget(kind, strengthened)) {
        return std::nullopt;
    }
    TargetScan scan(seats.size());
    // When the card cannot be aimed at oneself, place 0 keeps its default Ignored verdict, so the
    // indices still match the places.
    for (int place = mayAimAtSelf(kind) ? 0 : 1; place < std::ssize(seats); ++place) {
        scan[place] = cardVerdict(seats, place, Card(card), strengthened);
    }
    return scan;
}

TargetScan scanSpecialTargets(const SeatViews& seats, SpecialTargetType type) {
    TargetScan scan;
    for (int place = 0; place < std::ssize(seats); ++place) {
        scan.push_back(specialVerdict(seats, place, type));
    }
    return scan;
}

} // namespace grumbleton
