#pragma once

#include "rules/cards/GameCard.h"

namespace grumbleton {

/// The attack, and the Rage Bash that hits for two. The standard rules ask for the Dodges.
class BashCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Stops one point of a Bash. Enhanced, it also knocks a card from the attacker.
class DodgeCard : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// A Dodge that stops a whole Bash and costs the attacker one rage.
class SeniorDodgeCard final : public DodgeCard {
public:
    using DodgeCard::DodgeCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Heals one. Enhanced, the drinker first draws two cards.
class BeerCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Strengthens the next Bash, or heals a dying seat. Enhanced, the user draws two cards.
class StimpackCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// What an enhanced Dodge earns: the dodger discards one of the attacker's cards.
void disarmAttacker(LocalGame& game, GamePlayer& dodger, GamePlayer& attacker,
                    std::string_view reason);

} // namespace grumbleton
