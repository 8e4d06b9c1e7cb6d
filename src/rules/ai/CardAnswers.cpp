/*
 * Chooses the cards that a computer seat gives when the rules ask for an answer. The usual path is
 * to decide whether to answer at all, take the held card with the lowest keep weight or the first
 * of a kind, and then set its enhanced mark. `askForCard` and `askForSinglePeach` fall back on a
 * skill that turns another hand card into the wanted kind. The weighing and filtering are done by
 * the functions of `CardCondition`, whose rule for equal weights, that the last one wins, also
 * decides here.
 */
#include "rules/ai/CardAnswers.h"

#include "rules/ai/CardCondition.h"
#include "rules/ai/Enhancement.h"
#include "rules/ai/PlayRules.h"
#include "rules/ai/SkillCasts.h"
#include "rules/cards/EquipCard.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/game/SmallList.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton::ai {
namespace {

/// Room for a hand and the equipment, as most discards weigh them, without a trip to the heap.
constexpr std::size_t kUsualCandidates = 24;

/// A skill that turns a hand card into the card asked for.
struct CardSkill {
    // Compared with the skill's `objectName()`, so the two spellings must agree exactly.
    std::string_view skill;
    CARDDETAILTYPE makes;
    // When true, the skill serves only if the other player is the seat itself, as when a dying
    // player saves itself.
    bool forItselfOnly;
    // Lists the hand cards that the skill may use up; the lightest of them is taken.
    LentCards (*fuel)(const GamePlayer&);
};

LentCards heartsButBeer(const GamePlayer& seat) {
    return CardCondition()
        .gSuit({CardSuitHeart})
        .exceptType({BEER})
        .getPlayerCardFfromCondition(seat);
}

// Serves twice: as fuel for a skill, and as the cards that `askForDodges` picks from.
LentCards dodgeCards(const GamePlayer& seat) {
    return handCardsOf(seat, {DODGE, SENIORDODGE});
}

constexpr CardSkill kCardSkills[]{
    {"AwakenSkill", BEER, false, heartsButBeer},
    {"CarrotAndStickSkill", BEER, true, dodgeCards},
    {"ShortTemperSkill", BASH, false, shortTemperFuel},
};

// Goes through the seat's skills in their own order, and the first that fits and has fuel wins;
// one without fuel leaves the turn to the next. With no other player the card is aimed at the seat
// itself, but a skill marked `forItselfOnly` is then passed over, because null is not the seat.
GameCard* makeCardWithSkill(GamePlayer& seat, CARDDETAILTYPE kind, GamePlayer* other) {
    for (const GameSkill* skill : seat.getSkillList()) {
        const auto* row = std::ranges::find(kCardSkills, skill->objectName(), &CardSkill::skill);
        if (row == std::end(kCardSkills) || row->makes != kind ||
            (row->forItselfOnly && other != &seat)) {
            continue;
        }
        if (GameCard* fuel = GetAiMinWeightForCardList(seat, row->fuel(seat))) {
            return seat.makeSkillCard(skill->getSkillID(), {fuel},
                                      {other != nullptr ? other : &seat}, false);
        }
    }
    return nullptr;
}

GameCard* leastWantedOfKind(const GamePlayer& seat, CARDDETAILTYPE kind) {
    return leastWantedHeld(seat, kind);
}

// The mark is written in both cases, since a card may still carry one from an earlier question.
// Null passes through, so a search result can be handed in directly.
GameCard* marked(GameCard* card, bool enhanced) {
    if (card != nullptr) {
        card->setIsStrength(enhanced);
    }
    return card;
}

bool isAnyKind(const GameCard* card, CardCondition::Kinds kinds) {
    return card != nullptr && listContains(kinds, card->getCardDetailType());
}

/// An enhanced Dodge costs the attacker a card, so it needs an attacker with one worth taking.
bool wouldEnhanceDodge(const GamePlayer& seat, const CardQuestion& question) {
    const GamePlayer* from = question.from;
    if ((question.kind != DODGE && question.kind != SENIORDODGE) || from == nullptr ||
        isAnyKind(question.cause, {RAMPAGE, ARMWRESTLING})) {
        return false;
    }
    const bool worthDisarming = from->getHandCardsCount() > 0 ||
                                from->wears(EXPIREDCLOAKINGDEVICE) || from->wears(TRAY) ||
                                from->wears(TRASH);
    // The cheaper tests first: none of them changes anything.
    return canAffordEnhancement(question.kind, seat) && worthDisarming && isFoe(seat, *from);
}

bool wouldRescue(GamePlayer& saver, GamePlayer& dying) {
    if (&saver == &dying) {
        return true;
    }
    // Outside a team battle two cases refuse before the general rule is asked. One is a dying
    // player next in turn for whom the saver holds too few Beers; the other is anyone but the lord
    // dying when no intruder is left.
    if (!isTeamBattle(saver)) {
        const bool tooFewBeers =
            saver.getNextAlive() == &dying &&
            saver.getHandCardsCountforType(BEER) < std::abs(dying.getCurrentHP() + 1);
        const bool mayBeTheTraitor =
            dying.getRole() != GameRoleLord && Survivors(saver.getLocalGame()).intruders == 0;
        if (tooFewBeers || mayBeTheTraitor) {
            return false;
        }
    }
    return isCanPlayerToPlayerPlayCard(saver, dying, BEER);
}

GameCard* findBluffCard(const GamePlayer& seat) {
    GameCard* card = firstHeld(seat, BLUFF);
    if (seat.getRageSkillLevel(SkillHighPriestess) > 0) {
        // Walks down through the numeric values of the card kinds, so the order of that
        // enumeration decides which kinds can stand in for a Bluff and which is tried first.
        for (int kind = COMPANIONCUBE; card == nullptr && kind >= TRASH; --kind) {
            card = firstHeld(seat, static_cast<CARDDETAILTYPE>(kind));
        }
    }
    return card;
}

} // namespace

GameCard* askForCardForRobCard(const GamePlayer& seat) {
    GameCard* card = leastWantedHeldIf(
        seat, [](const GameCard& held) { return held.getCardDetailType() != BEER; });
    // A Stimpack as the lightest card declines the whole question; the next heavier card is not
    // tried.
    return isKind(card, STIMPACK) ? nullptr : marked(card, false);
}

GameCard* askForCard(GamePlayer& seat, const CardQuestion& question) {
    GameCard* card = leastWantedOfKind(seat, question.kind);
    // A Bash may also be answered with a Rage Bash, and both are tried before a skill uses up some
    // other card.
    if (card == nullptr && question.kind == BASH) {
        card = leastWantedOfKind(seat, RAGEBASH);
    }
    if (card == nullptr) {
        card = makeCardWithSkill(seat, question.kind, question.from);
    }
    // For any kind but the two Dodges `wouldEnhanceDodge` is false, so the mark is cleared.
    return card != nullptr ? marked(card, wouldEnhanceDodge(seat, question)) : nullptr;
}

CardList askForDodges(GamePlayer& seat, const CardQuestion& question) {
    // Plain Dodges go first; a Senior Dodge leads only when the seat has no plain one.
    GameCard* first = leastWantedOfKind(seat, holds(seat, DODGE) ? DODGE : SENIORDODGE);
    if (first == nullptr || (question.kind != DODGE && question.kind != SENIORDODGE)) {
        return {};
    }
    // Whose side the attacker is on matters only to a seat that can enhance its Dodge.
    const bool canEnhance = canAffordEnhancement(first->getCardDetailType(), seat);
    // The attacker is looked at only when the seat can enhance, and must not be null then.
    const bool friendly = canEnhance && isFriend(seat, *question.from);
    if (question.count == 1) {
        return {marked(first, canEnhance && !friendly)};
    }
    // One enhanced Dodge stands for the several that are asked for. Against a friend it is used
    // only when the count reaches the seat's health: with two asked, a seat at 2 health gives one
    // enhanced Dodge, while one at 3 gives plain ones.
    if (canEnhance && (!friendly || question.count >= seat.getCurrentHP())) {
        return {marked(first, true)};
    }
    const CardList dodges = leastWanted(seat, dodgeCards(seat), question.count);
    for (GameCard* dodge : dodges) {
        dodge->setIsStrength(false);
    }
    return dodges;
}

GameCard* askForSinglePeach(GamePlayer& saver, GamePlayer& dying) {
    if (!wouldRescue(saver, dying)) {
        return nullptr;
    }
    GameCard* card = firstHeld(saver, BEER);
    if (card == nullptr && &saver == &dying) {
        // The Stimpack is considered only for the saver's own rescue.
        card = firstHeld(saver, STIMPACK);
    }
    return card != nullptr ? marked(card, canAffordEnhancement(BEER, saver))
                           : makeCardWithSkill(saver, BEER, &dying);
}

GameCard* askForBluff(const GameCard& card, GamePlayer& target, const GamePlayer* user) {
    // A friend's use of these two cards is let through; without a known user there is no favour.
    // The cards in the next list are let through whoever played them.
    const bool favour =
        isAnyKind(&card, {SPLASHASHTRAY, PICKPOCKET}) && user != nullptr && isFriend(target, *user);
    if (favour ||
        isAnyKind(&card, {RUSSIANROULETTE, RUMMAGING, BEERFOREVERYONE, ENRAGE, LUCKYLOTTERY})) {
        return nullptr;
    }
    GameCard* bluff = findBluffCard(target);
    return bluff != nullptr ? marked(bluff, !isAnyKind(&card, {RELEASETHEHOUNDS, RAMPAGE}) &&
                                                canAffordEnhancement(BLUFF, target))
                            : nullptr;
}

namespace {

/// `leastWanted` in the answers' room, which the asker hands back. Apart, so that the walks of
/// the candidates stay inline.
[[gnu::noinline]] CardList leastWantedInAnswerRoom(const GamePlayer& seat,
                                                   std::span<GameCard* const> cards, int count) {
    // `leastWanted` counts the cards already in the list towards the number asked for, so the room
    // has to be empty at this point.
    CardList taken = answerRoom();
    leastWanted(seat, cards, count, taken);
    return taken;
}

} // namespace

CardList askForDiscard(const GamePlayer& seat, const DiscardQuestion& question) {
    // Only hand cards count for this test, even where equipment may be given.
    if (question.needFull && seat.getHandCardsCount() < question.count) {
        return {};
    }
    // The hand, then the equipment slots in their order, in room on the stack.
    SmallList<GameCard*, kUsualCandidates> candidates(seat.getAllHandCards());
    // Equipment comes after the hand, and among equal weights the last candidate is taken, so at a
    // tie a worn card goes before one in hand.
    if (question.withEquipment) {
        for (int slot = 0; slot < kEquipSlotCount; ++slot) {
            if (GameCard* worn = seat.getEquipment(static_cast<EquipSlot>(slot))) {
                candidates.push_back(worn);
            }
        }
    }
    CardList discards = leastWantedInAnswerRoom(seat, candidates.view(), question.count);
    const bool mayRefuse =
        question.reason == DiscardReasonLightning || question.reason == DiscardReasonRampage;
    const auto isDrink = [](const GameCard* card) { return isAnyKind(card, {BEER, STIMPACK}); };
    // One drink among the chosen cards declines the whole answer; no other card is put in its
    // place. For other reasons a drink may be discarded.
    if (mayRefuse && std::ranges::any_of(discards, isDrink)) {
        discards.clear();
    }
    return discards;
}

} // namespace grumbleton::ai
