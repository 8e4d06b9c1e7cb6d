/*
 * Decides which of its active skills a computer seat casts in its turn, and what it pays and aims
 * at. castableSkills pairs the skills a seat has with their rows in kRoutines, and each row's
 * routine returns a SkillCast, or nothing to hold back. Most routines pick a target, gather cards
 * they can do without and leave the final checks to spend. Lookup by id goes through an array
 * built once from the name table. Some routines roll, and two record evidence of the seat's side,
 * so asking one is not free of effects.
 */
#include "rules/ai/SkillCasts.h"

#include "rules/ai/CardCondition.h"
#include "rules/ai/Enhancement.h"
#include "rules/ai/PlayRules.h"
#include "rules/ai/TrustAI.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton::ai {
namespace {

using Decision = std::optional<SkillCast>;
using enum TargetRanking::TraitorReach;

/// The evidence that healing or supplying a seat gives of the giver's side.
constexpr int kFavourPoints = 5;

/// Spends the `count` least wanted of `cards`; nothing without a target or with too few cards.
Decision spend(GamePlayer& seat, const CardList& cards, int count, GamePlayer* target) {
    // Callers rely on both tests: they pass on whatever target and cards they found, even null or
    // an empty list.
    if (target == nullptr || countOf(cards) < count) {
        return std::nullopt;
    }
    SkillCast cast{.targets = {target}};
    leastWanted(seat, cards, count, cast.cards);
    return cast;
}

// For skills that cost no cards. A null target means no cast.
Decision castFreely(GamePlayer* target) {
    return target != nullptr ? Decision({.targets = {target}}) : std::nullopt;
}

/// The same as `spend` for an area attack, if the seat would play that card now.
Decision attackEverybody(GamePlayer& seat, const CardList& cards, int count, CARDDETAILTYPE kind) {
    // The seat itself stands in as target, since spend refuses null. Queen of the Swarm and
    // Rampager replace it through aimedAtOthers; Reaper and Earthshaker leave it.
    return queryAiPlayNoTargetCard(seat, kind) ? spend(seat, cards, count, &seat) : std::nullopt;
}

Decision aimedAtOthers(GamePlayer& seat, Decision cast) {
    // The test lets a refusal pass through unchanged.
    if (cast) {
        cast->targets = seat.getLocalGame().getOtherPlayers(seat);
    }
    return cast;
}

// Whether to enhance depends on the chosen target, so it is settled after spend. By then there is
// exactly one target, which front() relies on.
Decision bashWith(GamePlayer& seat, const CardList& cards, int count,
                  const TargetRanking& ranking) {
    Decision cast =
        spend(seat, cards, count, ranking.getAiTargetForAiPlayer(seat, BASH, FirstOnly));
    if (cast) {
        cast->enhanced =
            IsStrengthToTargets(seat, *cast->targets.front()) && isCanEnhancement(BASH, seat);
    }
    return cast;
}

LentCards dodgeCardsOf(const GamePlayer& seat) {
    return handCardsOf(seat, {DODGE, SENIORDODGE});
}

// The kinds in kept are held back, whatever their suit.
LentCards cardsOfSuit(const GamePlayer& seat, CARDSUIT suit, CardCondition::Kinds kept) {
    return CardCondition().gSuit({suit}).exceptType(kept).getPlayerCardFfromCondition(seat);
}

LentCards blackCards(const GamePlayer& seat, CardCondition::Kinds kept) {
    return CardCondition()
        .gColour(CardColourBlack)
        .exceptType(kept)
        .getPlayerCardFfromCondition(seat);
}

// Draws anew at each call, so a routine should compare one result and not call this twice for one
// decision.
int roll(const GamePlayer& seat) {
    return seat.getLocalGame().random().percent();
}

// Attacks.

Decision AiUseRecklessSkill(GamePlayer& seat, const TargetRanking& ranking) {
    const LentCards cards = blackCards(seat, {BEER, BASH, RAGEBASH, ARMWRESTLING, BUYONEGETONE,
                                              LUCKYLOTTERY, RELEASETHEHOUNDS, RAMPAGE, TRASH});
    return bashWith(seat, cards, 2, ranking);
}

Decision AiUseShortTemperSkill(GamePlayer& seat, const TargetRanking& ranking) {
    // Used when the hand holds no Bash of either kind, so that no other card is wasted in place of
    // a real one.
    return bashesOf(seat) == 0 ? bashWith(seat, shortTemperFuel(seat), 1, ranking) : std::nullopt;
}

Decision AiUseWeaponThrowSkill(GamePlayer& seat, const TargetRanking& ranking) {
    const LentCards cards = CardCondition()
                                .equipmentOnly()
                                .exceptType({TRASH, EXPIREDCLOAKINGDEVICE})
                                .getPlayerCardFfromCondition(seat);
    return spend(seat, cards, 1, ranking.getAiTargetForAiPlayer());
}

Decision AiUseCarrotAndStickSkill(GamePlayer& seat, const TargetRanking& ranking) {
    if (!isCanUseBash(seat) || seat.hasFlag(seatflag::kStimpack)) {
        return std::nullopt;
    }
    // The victim is looked up just to see that a Bash would have a worthwhile target; the cast
    // itself is aimed at the seat, and costs a Dodge.
    const GamePlayer* victim = ranking.getAiTargetForAiPlayer(seat, BASH, FirstTwo);
    if (victim == nullptr || victim->wears(HARDENEDSHIELD)) {
        return std::nullopt;
    }
    return spend(seat, dodgeCardsOf(seat), 1, &seat);
}

Decision AiUseQueenOfTheSwarmSkill(GamePlayer& seat, const TargetRanking&) {
    // Earlier use counts against the skill only for a seat that also has Heart of the Swarm.
    const bool spent =
        seat.hasSkill("HeartoftheSwarmSkill") && seat.getSkillHistory("QueenOfTheSwarmSkill") > 0;
    // The hand must be larger than the life: with 3 lives, 3 cards are too few and 4 will do.
    if (spent || seat.getCurrentHP() >= seat.getHandCardsCount()) {
        return std::nullopt;
    }
    const LentCards cards = blackCards(seat, {BEER, BUYONEGETONE, RELEASETHEHOUNDS, RAMPAGE});
    return aimedAtOthers(seat, attackEverybody(seat, cards, 2, RELEASETHEHOUNDS));
}

Decision AiUseRampagerSkill(GamePlayer& seat, const TargetRanking&) {
    // Both cards must share a suit, so the condition is asked for cards of one suit rather than
    // for all that fit.
    const LentCards cards = CardCondition()
                                .exceptType({BEER, BUYONEGETONE, RAMPAGE, RELEASETHEHOUNDS, TRASH,
                                             EXPIREDCLOAKINGDEVICE})
                                .getPlayerCardsOfOneSuit(seat);
    return aimedAtOthers(seat, attackEverybody(seat, cards, 2, RELEASETHEHOUNDS));
}

Decision AiUseReaperSkill(GamePlayer& seat, const TargetRanking&) {
    const LentCards cards =
        handCardsOf(seat, {RUMMAGING, BEERFOREVERYONE, SPLASHASHTRAY, PICKPOCKET, ARMWRESTLING,
                           RELEASETHEHOUNDS, RAMPAGE, BLUFF, ROB, ENRAGE, SOOTHE});
    return attackEverybody(seat, cards, 1, RELEASETHEHOUNDS);
}

Decision AiUseEarthshakerSkill(GamePlayer& seat, const TargetRanking&) {
    const LentCards cards = handCardsOf(seat, {BASH, RAGEBASH});
    // Three Bashes are needed although two are paid, which leaves one in hand.
    return cards.size() >= 3 ? attackEverybody(seat, cards, 2, RAMPAGE) : std::nullopt;
}

// Hindering a foe.

Decision AiUseTacticianSkill(GamePlayer& seat, const TargetRanking&) {
    const SeatList foes = seatsWhere(
        getAiEnemy(seat), [](const GamePlayer& foe) { return foe.getHandCardsCount() > 1; });
    GamePlayer* target = rollForBestSeat(seat.getLocalGame(), foes, [&](const GamePlayer& foe) {
        // The number of candidate foes lowers every score. A lord with 4 cards has a worth of 5;
        // with 2 candidates that gives 50 + 5 * 3 = 65.
        const int worth = foe.getHandCardsCount() + pointsIf(foe.getRole() == GameRoleLord, 1);
        return 50 + 5 * (worth - countOf(foes)) + getSkillMenaceTarget(foe);
    });
    const LentCards cards =
        handCardsExcept(seat, {BEER, PICKPOCKET, BASH, RAGEBASH, DODGE, SENIORDODGE, STIMPACK});
    // One card more than the current rage, but no more than there are: rage 2 with 5 cards gives
    // 3. Without cards the count is still 1, so that spend refuses instead of casting for nothing.
    const int count = std::max(1, std::min(seat.getCurrentRage() + 1, countOf(cards)));
    return spend(seat, cards, count, target);
}

Decision AiUseSeaforiumChargeSkill(GamePlayer& seat, const TargetRanking& ranking) {
    // Each card in hand adds 30 to the chance: 60 with two cards, 120 with four.
    if (roll(seat) > 30 * seat.getHandCardsCount()) {
        return std::nullopt;
    }
    return spend(seat, cardsOfSuit(seat, CardSuitClub, {BEER, TRASH, EXPIREDCLOAKINGDEVICE}), 1,
                 ranking.getAiTargetForAiPlayer(seat, SPLASHASHTRAY, FirstOnly));
}

Decision AiUseAlcoholismSkill(GamePlayer& seat, const TargetRanking& ranking) {
    return spend(seat, cardsOfSuit(seat, CardSuitHeart, {BEER}), 1,
                 ranking.getAiTargetForAiPlayer(seat, LAXATIVE, FirstTwo));
}

Decision AiUseGasAttackSkill(GamePlayer& seat, const TargetRanking& ranking) {
    // The rage is spent only when a card is picked, and a stranger's Laxative never is: aiming at
    // a seat with nothing else would be repeated for ever.
    return castFreely(ranking.findTarget(seat, FirstTwo, [&](GamePlayer& target) {
        // Counts all the target's cards, not just the hand. A friend left with nothing but a
        // Laxative still qualifies.
        const bool onlyLaxative =
            target.getAllCardsCount() == 1 && target.containsSameBuff(LAXATIVE);
        return isCanPlayerToPlayerPlayCard(seat, target, SPLASHASHTRAY) &&
               (!onlyLaxative || isFriend(seat, target));
    }));
}

// Helping a friend.

LentCards inspireCost(const GamePlayer& seat, LentCards spare) {
    constexpr int kCost = 2;
    LentCards cost;
    // Dodges are paid first when there are at least as many as lives, plain ones before Senior
    // ones, and cut to the price of two.
    if (dodgesOf(seat) >= seat.getCurrentHP()) {
        cost = seat.getHandCardsforType(DODGE);
        std::ranges::copy(seat.getHandCardsforType(SENIORDODGE), std::back_inserter(cost));
        cost.resize(std::min<std::size_t>(cost.size(), kCost));
    }
    // Cards already chosen must leave the spare ones, or the same card could be paid twice. With
    // one Dodge chosen, leastWanted adds one more. The caller has made sure that there were two
    // spare cards to begin with.
    std::erase_if(spare, [&](GameCard* card) { return listContains(cost, card); });
    LentCards least;
    leastWanted(seat, spare, kCost - countOf(cost), least);
    std::ranges::copy(least, std::back_inserter(cost));
    return cost;
}

Decision AiUseInspireSkill(GamePlayer& seat, const TargetRanking&) {
    LentCards spare = handCardsExcept(seat, {BEER});
    // The list contains the seat itself, so the search cannot give null. Among equals the last
    // wins, which here is the seat.
    GamePlayer& weakest =
        isLoneTraitor(seat) ? seat : *getAiTargetForMinLife(getAiAlly(seat, true));
    if (spare.size() < 2 || !weakest.isWounded()) {
        return std::nullopt;
    }
    // With 4 cards in hand and a friend who has lost 2 lives, the chance is 12 + 20 + 4 = 36. At
    // one life there is no need for luck.
    const int chance = weakest.getCurrentHP() == 1
                           ? 100
                           : 3 * seat.getHandCardsCount() + 10 * weakest.getLostHP() + 4;
    if (chance < roll(seat)) {
        return std::nullopt;
    }
    // Comes after the roll, so that a skill not cast leaves no evidence.
    TrustAI::setPlayerIdentityIntegral(seat, weakest, kFavourPoints, AttackType::Friendly);
    return SkillCast{inspireCost(seat, std::move(spare)), {&weakest}};
}

/// What the Elder would give that friend; empty when the friend's skills suggest nothing.
CardList elderGiftFor(const GamePlayer& seat, const GamePlayer& ally) {
    const auto unequipped = [](const GameCard& card) {
        return card.getCardType() != CardTypeEquipment;
    };
    // The order is the priority: the first rule that applies and yields any card decides. The
    // first one looks at the giver alone, so it holds for every friend. All the card lists are
    // built before any rule is tested.
    const std::pair<bool, CardList> rules[]{
        {!seat.wears(TRASH) && seat.hasSkill("DarkAssassinSkill"),
         handCardsExcept(seat, {BASH, RAGEBASH})},
        {ally.hasSkill("AwakenSkill"), seat.getHandCardsforColour(CardColourRed)},
        {ally.hasSkill("SeaforiumChargeSkill"), seat.getHandCardsforSuit(CardSuitClub)},
        {ally.hasSkill("PresenceofMindSkill"),
         handCardsExcept(seat,
                         {SPLASHASHTRAY, PICKPOCKET, ARMWRESTLING, RUMMAGING, RELEASETHEHOUNDS,
                          BUYONEGETONE, RAMPAGE, BEERFOREVERYONE, ROB, ENRAGE, SOOTHE})},
        {ally.hasSkill("SalvageSkill") || ally.hasSkill("WeaponThrowSkill") ||
             ally.hasSkill("EquipmentPocketSkill"),
         seat.getHandCardsIf(unequipped)},
    };
    for (const auto& [applies, cards] : rules) {
        if (applies && !cards.empty()) {
            return cards;
        }
    }
    return {};
}

/// The friend to supply and the cards that would do; no cards when there is nobody.
SkillCast elderOffer(GamePlayer& seat) {
    // A friend close to death comes first, provided the giver has 2 lives itself. If nothing but
    // Dodges is in hand, the offer has no cards and the caller gives up; other friends are not
    // tried.
    const SeatList needy = getAiOneLifeAlly(seat, false);
    if (!needy.empty() && seat.getCurrentHP() >= 2) {
        return {handCardsExcept(seat, {DODGE, SENIORDODGE}), {needy.front()}};
    }
    const SeatList friends = getAiAlly(seat, false);
    for (GamePlayer* ally : friends) {
        if (CardList gift = elderGiftFor(seat, *ally); !gift.empty()) {
            return {std::move(gift), {ally}};
        }
    }
    // Must precede the random pick, which needs at least one friend. This last resort offers the
    // whole hand as a choice, Dodges included.
    if (friends.empty() || seat.getHandCardsCount() < 2) {
        return {};
    }
    return {CardList(seat.getAllHandCards()), {seat.getLocalGame().random().pick(friends)}};
}

bool elderWouldSupply(const GamePlayer& seat, const GamePlayer& recipient) {
    if (seat.getRole() == GameRoleTraitor) {
        // The roll is made only when the recipient is the lord. Lone traitors are turned away by
        // AiUseTheElderSkill, so this branch serves traitors in a team battle.
        return (recipient.getRole() != GameRoleLord || roll(seat) < 26) &&
               !recipient.containsSameBuff(LAXATIVE);
    }
    // Both must be intruders, or neither: a guard may supply the lord, an intruder may not.
    return !recipient.containsSameBuff(LAXATIVE) &&
           (seat.getRole() == GameRoleIntruder) == (recipient.getRole() == GameRoleIntruder);
}

Decision AiUseTheElderSkill(GamePlayer& seat, const TargetRanking&) {
    if (seat.getCurrentHP() >= seat.getHandCardsCount() || isLoneTraitor(seat)) {
        return std::nullopt;
    }
    SkillCast offer = elderOffer(seat);
    // The cards are tested first because an empty offer has no target, and front() would then have
    // nothing to return.
    if (offer.cards.empty() || !elderWouldSupply(seat, *offer.targets.front())) {
        return std::nullopt;
    }
    TrustAI::setPlayerIdentityIntegral(seat, *offer.targets.front(), kFavourPoints,
                                       AttackType::Friendly);
    // The offer lists every card that would do, and one is given: the first.
    offer.cards.resize(1);
    return offer;
}

// A weapon or armour may go if the seat already wears one of that sort. An expired Cloaking Device
// may also go when the seat or a friend is at one life.
bool canSpareEquipment(GamePlayer& seat, const GameCard& card) {
    switch (card.getCardSubType()) {
    case CardSubTypeWeapon:
        return seat.getWeapon() != nullptr;
    case CardSubTypeArmour:
        return seat.getArmor() != nullptr ||
               (isKind(&card, EXPIREDCLOAKINGDEVICE) && getAiOneLifeAllyCount(seat, true) > 0);
    default:
        return true;
    }
}

Decision AiUseEquipmentPocketSkill(GamePlayer& seat, const TargetRanking&) {
    const auto emptySlots = [](const GamePlayer& owner) {
        return pointsIf(owner.getWeapon() == nullptr, 1) + pointsIf(owner.getArmor() == nullptr, 1);
    };
    GamePlayer* target =
        rollForBestSeat(seat.getLocalGame(), getAiAlly(seat, false), [&](const GamePlayer& ally) {
            // A friend with the Salvage skill and one empty slot scores 95, without the skill 70.
            // Each empty slot of the seat's own takes off 20, since it could use the card itself.
            return 85 + pointsIf(ally.getRole() == GameRoleLord, 10) + 10 * emptySlots(ally) -
                   20 * emptySlots(seat) - pointsIf(!ally.hasSkill("SalvageSkill"), 25);
        });
    Decision cast = spend(seat, seat.getHandCardsforBaseType(CardTypeEquipment), 1, target);
    // The card is known only after spend has picked it. If that one cannot be spared, no other is
    // tried.
    return cast && canSpareEquipment(seat, *cast->cards.front()) ? std::move(cast) : std::nullopt;
}

// Helping itself.

Decision AiUseGorehowlSkill(GamePlayer& seat, const TargetRanking&) {
    const bool healthy = !seat.isWounded();
    // A wounded seat casts just at one life with a Stimpack in hand. An unhurt one does so with a
    // Beer, or on a roll: 3 cards in hand need a result below 75.
    const bool affordable = (healthy && holds(seat, BEER)) ||
                            (seat.getCurrentHP() == 1 && holds(seat, STIMPACK)) ||
                            (healthy && roll(seat) < 25 * seat.getHandCardsCount());
    return affordable ? castFreely(&seat) : std::nullopt;
}

Decision AiUseArcheologySkill(GamePlayer& seat, const TargetRanking&) {
    const bool needsRage = seat.getMaxRage() > 0 && seat.getCurrentRage() <= 1;
    // With a Beer in hand, being unhurt decides and Bashes do not count; without one, a Bash is
    // required.
    const bool hasUseForRage = holds(seat, BEER) ? !seat.isWounded() : bashesOf(seat) > 0;
    if (holds(seat, BUYONEGETONE) || seat.getCurrentHP() <= 1 || !needsRage || !hasUseForRage) {
        return std::nullopt;
    }
    const SeatList victims = seatsWhere(getAiEnemy(seat), [&](GamePlayer& foe) {
        return isCanPlayerToPlayerPlayCard(seat, foe, BASH, CardColourBlack) &&
               !foe.wears(HARDENEDSHIELD);
    });
    const auto score = [&](const GamePlayer& foe) {
        // A foe scores 50, or 60 when the seat has no rage; an empty hand adds 100. The victim
        // serves only to settle whether to cast, and the cast is aimed at the seat.
        return 50 + pointsIf(seat.getCurrentRage() == 0, 10) +
               pointsIf(foe.getHandCardsCount() == 0, 100);
    };
    return rollForBestSeat(seat.getLocalGame(), victims, score) ? castFreely(&seat) : std::nullopt;
}

Decision AiUseAwakenSkill(GamePlayer& seat, const TargetRanking&) {
    const LentCards cards = cardsOfSuit(seat, CardSuitHeart, {BEER, BUYONEGETONE});
    return seat.isWounded() ? spend(seat, cards, 1, &seat) : std::nullopt;
}

Decision AiUseGreedIsGoodSkill(GamePlayer& seat, const TargetRanking&) {
    const LentCards cards = handCardsExcept(seat, {BEER});
    if (cards.empty() || !queryAiPlayNoTargetCard(seat, RUMMAGING)) {
        return std::nullopt;
    }
    // Built by hand because this skill takes no target, and spend would refuse a null one.
    SkillCast cast;
    leastWanted(seat, cards, 1, cast.cards);
    return cast;
}

LentCards timeWarpDiscards(GamePlayer& seat) {
    // The cases run from the most generous to the narrowest. With 4 lives, 3 cards pass here as 3
    // - 4 = -1, while 2 cards go on to the tests below.
    if (seat.getHandCardsCount() - seat.getCurrentHP() >= -1) {
        return handCardsExcept(seat, {BEER, STIMPACK});
    }
    if (getAiOneLifeAllyCount(seat, true) > 0) {
        return handCardsExcept(seat, {BEER, STIMPACK, DODGE, SENIORDODGE, TRASH});
    }
    if (dodgesOf(seat) >= 3) {
        return dodgeCardsOf(seat);
    }
    // What remains are spare copies: cards in hand of a kind that the seat already wears.
    LentCards worn;
    for (GameCard* card : seat.getAllHandCards()) {
        if (seat.wears(card->getCardDetailType())) {
            worn.push_back(card);
        }
    }
    return worn;
}

Decision AiUseTimeWarpSkill(GamePlayer& seat, const TargetRanking&) {
    // Held back until the flag says that nothing is left to play, as the discards might otherwise
    // have been used.
    if (!seat.hasFlag(seatflag::kNothingToPlay)) {
        return std::nullopt;
    }
    LentCards cards = timeWarpDiscards(seat);
    return cards.size() >= 2 ? Decision({std::move(cards), {&seat}}) : std::nullopt;
}

Decision AiUseLordofTerrorSkill(GamePlayer& seat, const TargetRanking&) {
    // Needs room for at least 2 more rage, and a second Dodge that stays in hand.
    if (dodgesOf(seat) < 2 || seat.getMaxRage() - seat.getCurrentRage() <= 1) {
        return std::nullopt;
    }
    return spend(seat, dodgeCardsOf(seat), 1, &seat);
}

constexpr bool kOncePerTurn = true;
constexpr bool kAnyTime = false;

// The one list of castable skills; both ways of looking a skill up lead to these rows. They last
// for the whole run, so pointers to them may be kept.
constexpr SkillRoutine kRoutines[]{
    {"InspireSkill", kAnyTime, AiUseInspireSkill},
    {"RecklessSkill", kAnyTime, AiUseRecklessSkill},
    {"GorehowlSkill", kAnyTime, AiUseGorehowlSkill},
    {"ArcheologySkill", kOncePerTurn, AiUseArcheologySkill},
    {"QueenOfTheSwarmSkill", kAnyTime, AiUseQueenOfTheSwarmSkill},
    {"TacticianSkill", kOncePerTurn, AiUseTacticianSkill},
    {"AwakenSkill", kAnyTime, AiUseAwakenSkill},
    {"GreedIsGoodSkill", kOncePerTurn, AiUseGreedIsGoodSkill},
    {"TheElderSkill", kAnyTime, AiUseTheElderSkill},
    {"SeaforiumChargeSkill", kAnyTime, AiUseSeaforiumChargeSkill},
    {"RampagerSkill", kOncePerTurn, AiUseRampagerSkill},
    {"AlcoholismSkill", kAnyTime, AiUseAlcoholismSkill},
    {"ShortTemperSkill", kAnyTime, AiUseShortTemperSkill},
    {"WeaponThrowSkill", kOncePerTurn, AiUseWeaponThrowSkill},
    {"EquipmentPocketSkill", kOncePerTurn, AiUseEquipmentPocketSkill},
    {"TimeWarpSkill", kOncePerTurn, AiUseTimeWarpSkill},
    {"CarrotAndStickSkill", kAnyTime, AiUseCarrotAndStickSkill},
    {"GasAttackSkill", kAnyTime, AiUseGasAttackSkill},
    {"LordofTerrorSkill", kAnyTime, AiUseLordofTerrorSkill},
    {"ReaperSkill", kOncePerTurn, AiUseReaperSkill},
    {"EarthshakerSkill", kOncePerTurn, AiUseEarthshakerSkill},
};

} // namespace

const SkillRoutine* findSkillRoutine(std::string_view skill) {
    const auto* row = std::ranges::find(kRoutines, skill, &SkillRoutine::skill);
    return row != std::end(kRoutines) ? row : nullptr;
}

namespace {

using RoutinesById = std::array<const SkillRoutine*, kSkillCount>;

/// Apart, so that a lookup by id, asked for every skill of a seat at each play, saves no
/// registers for it.
[[gnu::noinline]] RoutinesById routinesById() {
    // Starts as all null, so an id for which no skill is made, or whose skill has no routine,
    // reads as having none. Each skill is created just to learn its name.
    RoutinesById routines{};
    for (SkillId id = 0; id < kSkillCount; ++id) {
        if (const std::unique_ptr<GameSkill> made = GameSkill::createSkillFromID(id)) {
            routines[id] = findSkillRoutine(made->objectName());
        }
    }
    return routines;
}

// For skills whose id falls outside the array.
[[gnu::noinline]] const SkillRoutine* routineByName(const GameSkill& skill) {
    return findSkillRoutine(skill.objectName());
}

const RoutinesById& routinesByIdOnce() {
    // Built at the first call and never changed afterwards, which is why references to it can be
    // held.
    static const RoutinesById byId = routinesById();
    return byId;
}

} // namespace

const SkillRoutine* findSkillRoutine(const GameSkill& skill) {
    const SkillId id = skill.getSkillID();
    // The bound must be tested before indexing, as ids at or above kSkillCount have no slot.
    return id < kSkillCount ? routinesByIdOnce()[id] : routineByName(skill);
}

// Adds to the list without clearing it, in the order of the seat's skills. It stores pointers to
// the skills, so the result must not outlive them.
void castableSkills(std::span<GameSkill* const> skills, CastableSkills& into) {
    // Asked for at every play, over every skill of the seat, most of which have no routine.
    static const RoutinesById& byId = routinesByIdOnce();
    for (const GameSkill* skill : skills) {
        const SkillId id = skill->getSkillID();
        if (const SkillRoutine* routine = id < kSkillCount ? byId[id] : routineByName(*skill)) {
            into.push_back({skill, routine});
        }
    }
}

// Dodges are not held back, so a seat without a Bash may give one up for the attack.
LentCards shortTemperFuel(const GamePlayer& seat) {
    return handCardsExcept(seat, {BEER, BASH, RAGEBASH, ARMWRESTLING, BUYONEGETONE, LUCKYLOTTERY,
                                  RELEASETHEHOUNDS, RAMPAGE, STIMPACK});
}

} // namespace grumbleton::ai
