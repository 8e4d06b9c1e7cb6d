/*
 * Carries a delayed card from the hand to its judgement. Using the card lifts it out of the user's
 * hand and lays it on the target as a buff; its later effect asks the resolver for a judgement,
 * with judgeResult as the test for the turned card, and calls takeEffect when the result is good.
 * The base throws the card away afterwards, while RussianRouletteCard goes on through buffCancel
 * until it strikes. SkillJudgeCard supplies only a test and leaves takeEffect empty.
 */
#include "rules/cards/SpecialCard.h"

#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

/// In the order of SkillJudgeCard::Kind.
constexpr std::array<CardTraits, 4> kJudgeCardTraits{{
    {.name = "ExpiredCloakingDeviceJudgeCard"},
    {.name = "ProphetSkillJudgeCard"},
    {.name = "ResurrectSkillJudgeCard"},
    {.name = "LightningEnchantedCard"},
}};

} // namespace

// A real card does not simply keep the chosen seat. The search starts from the first target, or
// from the user when there is none, and its result becomes the only target. A virtual card keeps
// its targets as given.
void SpecialCard::onUse(LocalGame& game, CardUseStruct& use) {
    if (!isVirtualCard()) {
        GamePlayer* first = use.to.empty() ? use.from : use.to.front();
        use.to = {first->GetNextAllowSameBuff(getCardDetailType())};
    }
    GameCard::onUse(game, use);
}

void SpecialCard::use(LocalGame&, GamePlayer& user, const SeatList& targets) {
    bool lifted = false;
    for (const GameCard* card : realCardsOf(this)) {
        // Only cards that really leave the hand count. If none does, no buff is laid, so the same
        // card cannot lie in two places.
        lifted |= user.removeHandCard(card);
    }
    if (lifted) {
        targets.front()->addOneBuff(this);
    }
}

void SpecialCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    JudgeStruct judge{.who = effect.to, .reason = this};
    if (!game.resolver().judge(judge)) {
        // With no result to show, the table has to be told separately that the card went.
        if (listContains(effect.to->getBuffList(), this)) {
            game.piles().throwAndShow({this}, *effect.to);
        }
        return;
    }
    // Good means that the card takes hold, not that the seat is lucky: a club turned for
    // LaxativeCard is good and costs the seat a phase.
    if (judge.good) {
        takeEffect(game, *effect.to);
    }
    game.piles().throwCard(this, *effect.to);
}

bool LaxativeCard::judgeResult(const GameCard& turned) const {
    return turned.getCardSuit() != CardSuitHeart;
}

void LaxativeCard::takeEffect(LocalGame&, GamePlayer& seat) {
    seat.clearHistory();
    seat.skip(getIsStrength() ? GamePhaseDraw : GamePhasePlay);
}

void RussianRouletteCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    GamePlayer& seat = *effect.to;
    // An enhanced Hierophant passes the card on before any card is turned, so the seat runs no
    // risk.
    if (seat.getRageSkillLevel(SkillHierophant) == GameSkill::kEnhanced) {
        game.getGameStatData().AddPlayerRageAbilityCount(seat);
        game.broadcaster().broadcastPlayerCastedAbility(seat, *seat.getRageSkill(), {}, {&seat});
        game.resolver().buffCancel(*this, seat);
        return;
    }
    JudgeStruct judge{.who = &seat, .reason = this};
    if (!game.resolver().judge(judge)) {
        return;
    }
    if (!judge.good) {
        game.resolver().buffCancel(*this, seat);
    } else if (seat.removeOneBuff(this)) {
        // The card is off the seat and out of play before the damage is dealt, so whatever the
        // damage sets off no longer finds it among the buffs. If the buff was already gone,
        // nothing strikes.
        game.piles().pile(CardPiles::Pile::OutOfPlay).add(this);
        takeEffect(game, seat);
    }
}

bool RussianRouletteCard::judgeResult(const GameCard& turned) const {
    // Both ends count: a dark 2 or 9 strikes, a dark 10 does not.
    return turned.getCardSuit() == CardSuitDark && turned.getCardNum() >= 2 &&
           turned.getCardNum() <= 9;
}

void RussianRouletteCard::takeEffect(LocalGame& game, GamePlayer& seat) {
    hurt(game, nullptr, seat, 3);
}

bool LuckyLotteryCard::judgeResult(const GameCard& turned) const {
    return turned.getCardSuit() != CardSuitDark;
}

void LuckyLotteryCard::takeEffect(LocalGame&, GamePlayer& seat) {
    seat.drawCards(3);
}

// The kind is used as an index into the traits table, so enum and table must change together; at()
// throws for a kind beyond the table.
SkillJudgeCard::SkillJudgeCard(Kind kind, SkillId skill)
    : SpecialCard(kJudgeCardTraits.at(kind), CardSuitHeart, CardNumAce), kind_(kind) {
    setAbilityID(skill);
}

bool SkillJudgeCard::judgeResult(const GameCard& turned) const {
    return kind_ == LightningEnchanted ? turned.getCardSuit() != CardSuitHeart : turned.isRed();
}

} // namespace grumbleton
