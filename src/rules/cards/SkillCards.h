#pragma once

#include "rules/cards/GameCard.h"

namespace grumbleton {

// The virtual cards that stand for a skill's own action. Their sub-cards are what the skill spends.

/// The target heals one.
class InspireCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Swaps the given cards for as many from the target's hand, at random.
class TacticianCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
    bool isReallyEntityCard() const override { return false; }
};

/// Gives cards away; every second one in a turn heals the giver.
class TheElderCard final : public GameCard {
public:
    using GameCard::GameCard;
    void use(LocalGame& game, GamePlayer& user, const SeatList& targets) override;
    bool isReallyEntityCard() const override { return false; }
};

/// The target takes one damage.
class WeaponThrowCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Puts a piece of equipment on the target; the user draws two cards.
class EquipmentPocketCard final : public GameCard {
public:
    using GameCard::GameCard;
    void use(LocalGame& game, GamePlayer& user, const SeatList& targets) override;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// The user draws as many cards as it spent.
class TimeWarpCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Pays one rage to discard a card of the target.
class GasAttackCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
    bool isReallyEntityCard() const override { return false; }
};

/// The user takes one damage and draws two cards.
class GorehowlCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// The target gains two rage. Archeology and Lord of Terror both make this card.
class RageGiftCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

} // namespace grumbleton
