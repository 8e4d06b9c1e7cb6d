/*
 * Runs damage, healing, judgement, dying, Bash and card effects as ordered events fired through
 * the game's trigger, where a true return means that a listener stopped the step. Most methods
 * build a small record, hand its address to each event in turn and go on with what the listeners
 * left in it, so the order of the events is part of the rules. Methods also feed each other:
 * applyDamage goes through loseHp and recoverRage, bashResult plays each Dodge through useCard,
 * and a stopped judgement or a cancelled delayed card ends in buffCancel.
 */
#include "rules/game/Resolver.h"

#include "rules/ai/TrustAI.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

using enum TriggerEvent;

constexpr float kJudgePause = 0.4f;

/// Being hurt by these cards shows that the seat lacked the answer to them.
void noteMissingAnswer(GamePlayer& target, const GameCard* card) {
    if (isKind(card, ARMWRESTLING) || isKind(card, RELEASETHEHOUNDS)) {
        target.addFlag(seatflag::kKnownNoBash);
    } else if (isBash(card) || isKind(card, RAMPAGE)) {
        target.addFlag(seatflag::kKnownNoDodge);
    }
}

/// A step of a damage that a listener stopped, fired only where there is a seat to fire it for.
[[gnu::always_inline]] inline bool stoppedFor(LocalGame& game, TriggerEvent event, GamePlayer* seat,
                                              DamageStruct& damage) {
    // The null test comes first, so a missing seat counts as not stopping the damage and the event
    // is not fired.
    return seat != nullptr && game.trigger(event, seat, &damage);
}

// Whether the target gains rage from this damage. Cards other than a Bash give it unless givesRage
// is off or Gorehowl made the card; a Bash must pass two further tests, one on the target's skill
// and one on the source's equipment.
bool enragesTarget(const DamageStruct& damage) {
    if (!damage.givesRage || isMadeBySkill(damage.card, SkillGorehowl)) {
        return false;
    }
    if (!isBash(damage.card)) {
        return true;
    }
    // At this skill level a target with 0 rage still gains from a Bash, while one with 1 or more
    // does not.
    const bool unmoved = damage.to->getRageSkillLevel(SkillHangedMan) == GameSkill::kEnhanced &&
                         damage.to->getCurrentRage() > 0;
    return !unmoved && (damage.from == nullptr || !damage.from->wears(BARMANSHANKER));
}

} // namespace

bool Resolver::isPrevented(DamageStruct& damage) {
    // Each event of the source or the target is fired only where there is one, read afresh, as a
    // listener may change them. In one expression, each test inline: most of these events are only
    // counted.
    return stoppedFor(game_, DamageProposedBySource, damage.from, damage) ||
           stoppedFor(game_, DamageProposedToTarget, damage.to, damage) ||
           stoppedFor(game_, DamageConfirmedBySource, damage.from, damage) ||
           stoppedFor(game_, DamageConfirmedForTarget, damage.to, damage) ||
           stoppedFor(game_, DamageAboutToApply, damage.to, damage);
}

// The record is taken by value, so what listeners change in it reaches the later steps but not the
// caller. The target is held from the start, and the steps after isPrevented go to that seat.
void Resolver::damage(DamageStruct damage) {
    GamePlayer* target = damage.to;
    if (target == nullptr || target->isDead()) {
        return;
    }
    if (!isPrevented(damage)) {
        game_.trigger(DamageApplying, target, &damage);
        if (damage.from != nullptr) {
            game_.trigger(DamageDealt, damage.from, &damage);
        }
        // The events before this one may already have killed the target, in which case
        // DamageSuffered is left out and only the end of the game is tested.
        if (target->isAlive()) {
            game_.trigger(DamageSuffered, target, &damage);
        }
        if (target->isDead()) {
            game_.trigger(GameOverCheck, target, &damage);
        }
    }
    // Fired for a prevented damage too, so a listener cannot take it as proof that life was lost.
    game_.trigger(DamageFinished, target, &damage);
    if (game_.playedType() == GameTypeStory) {
        game_.trigger(GameOverCheck, target, &damage);
    }
}

void Resolver::applyDamage(GamePlayer& target, DamageStruct& damage) {
    game_.getGameStatData().AddDamagedValueCount(target, damage.amount);
    game_.getGameStatData().setPlayerMaxDamagedValue(target, damage.amount);
    noteMissingAnswer(target, damage.card);
    loseHp(target, ChangeByDamage, damage.amount);

    // Read after the life is lost, so only a hero change made during DamageTaken counts. Such a
    // change ends the work here, and the new hero gets no rage for the old one's wound.
    const HeroId hero = target.getHeroID();
    if (game_.trigger(DamageTaken, &target, &damage) || target.getHeroID() != hero) {
        return;
    }
    if (enragesTarget(damage)) {
        // The amount is read after the listeners have run: a damage still at 2 asks for 2 rage.
        // recoverRage drops the request if the seat has died or its rage is full.
        recoverRage(target, {.amount = damage.amount, .who = &target});
    }
}

void Resolver::loseHp(GamePlayer& seat, ChangesType cause, int amount) {
    PropertyChanges change{amount, cause};
    game_.trigger(HpLosing, &seat, &change);
}

void Resolver::loseRage(GamePlayer& seat, ChangesType cause, int amount) {
    PropertyChanges change{amount, cause};
    game_.trigger(RageLosing, &seat, &change);
}

void Resolver::recoverHP(GamePlayer& seat, RecoverStruct recover) {
    if (seat.isAlive() && seat.isWounded()) {
        game_.trigger(HpRecovering, &seat, &recover);
    }
}

void Resolver::recoverRage(GamePlayer& seat, RecoverStruct recover) {
    if (seat.isAlive() && !seat.isRageFull()) {
        game_.trigger(RageRecovering, &seat, &recover);
    }
}

// The value is stored before the event fires, so listeners already see it on the seat, and their
// return value cannot undo it.
void Resolver::setPlayerProperty(GamePlayer& seat, Property property, int value) {
    IntGameObject record{value};
    switch (property) {
    case Property::Hp:
        seat.setHP(value);
        game_.trigger(HpSet, &seat, &record);
        break;
    case Property::MaxHp:
        seat.setMaxHP(value);
        game_.trigger(MaxHpSet, &seat, &record);
        break;
    case Property::Rage:
        seat.setRage(value);
        game_.trigger(RageSet, &seat, &record);
        break;
    case Property::MaxRage:
        seat.setMaxRage(value);
        game_.trigger(MaxRageSet, &seat, &record);
        break;
    }
}

bool Resolver::judge(JudgeStruct& judge) {
    // A listener that stops the start cancels the judgement, and the card that called for it is
    // then taken off the seat. judge.reason must therefore be set whenever a stop is possible.
    if (game_.trigger(JudgeStarting, judge.who, &judge)) {
        buffCancel(*judge.reason, *judge.who);
        return false;
    }
    if (judge.card == nullptr) {
        return false;
    }
    game_.wait(kJudgePause);
    // The first stop ends the round, so the seats after it get no chance to alter the result.
    for (GamePlayer* seat : game_.getPlayersFrom(*judge.who)) {
        if (game_.trigger(JudgeRetouch, seat, &judge)) {
            break;
        }
    }
    game_.trigger(JudgeResult, judge.who, &judge);
    game_.trigger(JudgeDone, judge.who, &judge);
    game_.wait(kJudgePause);
    return true;
}

void Resolver::enterDying(GamePlayer& seat, DamageStruct* damage) {
    GameStatData& statistics = game_.getGameStatData();
    const GamePlayer* source = damage != nullptr ? damage->from : nullptr;
    statistics.setPlayerAskForPeachReason(seat, damage != nullptr ? damage->card : nullptr);
    // Without a source, the dying seat is recorded as its own.
    statistics.setPlayerAskForPeachDamageSource(seat, source != nullptr ? *source : seat);
    statistics.AddPlayerEnterAskforPeachCount(seat);
    seat.addFlag(seatflag::kDying);
    seat.addFlag(seatflag::kOnceDying);
    DyingStruct dying{&seat, damage};
    game_.trigger(Dying, &seat, &dying);
}

void Resolver::killPlayer(GamePlayer& seat, DamageStruct* damage) {
    GameStatData& statistics = game_.getGameStatData();
    // Done before anything fires, so that Death listeners find the seat dead and, after
    // detachAllSkills, without its skills.
    seat.setAlive(false);
    statistics.setPlayerDeathReason(seat, damage != nullptr ? damage->card : nullptr);
    if (damage != nullptr && damage->from != nullptr) {
        damage->from->addVictim(seat);
        statistics.setPlayerAskForPeachDamageSource(seat, *damage->from);
        statistics.setPlayerDeathDamageSource(seat, *damage->from);
        statistics.AddPlayerKilledPeopleCount(*damage->from, seat);
    }
    seat.detachAllSkills();
    game_.trigger(Death, &seat, damage);
    if (game_.getStoryTaskID() == LocalGame::kOpeningTask) {
        game_.wait(0.8f);
    }
}

// With no Dodge the whole Bash hits, with count set to needed. Otherwise the first Dodge decides
// for all: if it is enhanced or a SENIORDODGE, nothing gets through. One plain Dodge against
// needed 2 leaves count at 2 - 1 = 1, so BashHit follows BashDodged.
void Resolver::bashResult(BashEffectStruct& bash, const CardList& dodges, int needed) {
    if (dodges.empty()) {
        bash.count = needed;
        game_.trigger(BashHit, bash.from, &bash);
        return;
    }
    const bool enhanced = dodges.front()->getIsStrength();
    GamePlayer* bashing = bash.from;
    game_.broadcaster().broadcastPlayerPlayedCard(*bash.to, dodges, {&bashing, 1}, enhanced);
    KeptList<SeatList, CardUseStruct> targets;
    for (GameCard* dodge : dodges) {
        dodge->setIsStrength(enhanced);
        targets.assign(1, bash.from);
        // Not broadcast again, since the Dodges were shown together above. The target list is lent
        // to each use and swapped back, which keeps its room for the next Dodge.
        CardUseStruct use{
            .card = dodge, .from = bash.to, .to = std::move(targets), .broadcast = false};
        useCard(use);
        targets.swap(use.to);
        game_.trigger(CardLeftSeat, bash.to);
    }
    game_.trigger(BashDodged, bash.from, &bash);
    const bool stopsAll = enhanced || isKind(dodges.front(), SENIORDODGE);
    if (!stopsAll && countOf(dodges) < needed) {
        bash.count = needed - countOf(dodges);
        game_.wait(0.5f);
        game_.trigger(BashHit, bash.from, &bash);
    }
}

bool Resolver::cardEffect(GameCard& card, GamePlayer* from, GamePlayer& to) {
    CardEffectStruct effect{&card, from, &to};
    // A dead target ends this before any event. An effect without a source skips the source's
    // event and is put to the target alone.
    if (to.isDead() || (from != nullptr && game_.trigger(CardEffectBySource, from, &effect))) {
        return false;
    }
    return !game_.trigger(CardEffectOnTarget, &to, &effect);
}

bool Resolver::isCanceled(const CardEffectStruct& effect) {
    GameCard& card = *effect.card;
    // Immunity is tested before anyone is asked, so no Bluff is spent on a black Bash that would
    // fail anyway.
    if (effect.from != nullptr && isBash(&card) && card.isBlack() &&
        effect.to->hasSkill("InscrutableSkill")) {
        return true;
    }
    if (!card.isCancelable()) {
        return false;
    }
    if (!game_.asker().askForBluff(effect, card.getBluffCause())) {
        return false;
    }
    if (card.getCardSubType() == CardSubTypeDelayed) {
        buffCancel(card, *effect.to);
    }
    return true;
}

void Resolver::buffCancel(GameCard& card, GamePlayer& seat) {
    // An enhanced Bluff has already taken the card into the hand.
    if (!listContains(seat.getBuffList(), &card)) {
        return;
    }
    // A Roulette stays in play: it leaves this seat before it is added to another, so it is not
    // listed on both.
    if (card.getCardDetailType() == RUSSIANROULETTE) {
        seat.removeOneBuff(&card);
        seat.getNextAlive()->GetNextAllowSameBuff(RUSSIANROULETTE)->addOneBuff(&card);
    } else {
        game_.piles().throwCard(&card, seat);
    }
}

// The use is passed on by reference, and callers read it afterwards: playPhase looks at its first
// target and bashResult takes its list back. A use with targets must have a source, as both are
// dereferenced here.
void Resolver::useCard(CardUseStruct& use) {
    if (!use.to.empty()) {
        game_.getTrustAi().addTargetTendency(*use.from, *use.to.front());
    }
    use.card->onUse(game_, use);
}

} // namespace grumbleton
