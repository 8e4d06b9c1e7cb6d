#pragma once

#include "rules/game/TriggerEvent.h"

namespace grumbleton {

/// Turns a damage, a recovery, a judgement, a card's effect or a death into its fixed sequence of
/// events. The listeners, above all the standard rules, make the actual changes.
class Resolver {
public:
    explicit Resolver(LocalGame& game) : game_(game) {}

    /// Nothing happens to a dead target.
    void damage(DamageStruct damage);
    /// The heart of a damage: the life lost, any dying, and the rage gained.
    void applyDamage(GamePlayer& target, DamageStruct& damage);
    void loseHp(GamePlayer& seat, ChangesType cause, int amount);
    void loseRage(GamePlayer& seat, ChangesType cause, int amount);
    /// These fire nothing for a seat that is dead or at its maximum.
    void recoverHP(GamePlayer& seat, RecoverStruct recover);
    void recoverRage(GamePlayer& seat, RecoverStruct recover);

    enum class Property { Hp, MaxHp, Rage, MaxRage };
    void setPlayerProperty(GamePlayer& seat, Property property, int value);

    /// Turns a card for `judge.who` and fills in the result. False when the judgement did not take
    /// place, because a listener cancelled it or no card was left to turn.
    bool judge(JudgeStruct& judge);

    void enterDying(GamePlayer& seat, DamageStruct* damage);
    void killPlayer(GamePlayer& seat, DamageStruct* damage);

    /// Plays the Dodges given against a Bash and lets through what they do not stop.
    void bashResult(BashEffectStruct& bash, const CardList& dodges, int needed);
    /// A card's effect on one target. False when it was stopped or cancelled.
    bool cardEffect(GameCard& card, GamePlayer* from, GamePlayer& to);
    /// Whether the target is immune to the effect or cancels it with a Bluff.
    bool isCanceled(const CardEffectStruct& effect);
    /// Takes a delayed card that did not strike off a seat: a Roulette moves on, others are
    /// discarded.
    void buffCancel(GameCard& card, GamePlayer& seat);
    void useCard(CardUseStruct& use);

private:
    bool isPrevented(DamageStruct& damage);

    LocalGame& game_;
};

} // namespace grumbleton
