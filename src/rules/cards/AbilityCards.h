#pragma once

#include "rules/cards/GameCard.h"

namespace grumbleton {

// Cards played on one seat. The special-card twins share these classes and always act enhanced.

/// Discards a card of the target. Enhanced, one more for each point of life it is ahead.
class SplashAshtrayCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Takes a card from the target. Enhanced, its hand is shown first.
class PickpocketCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// The two answer each other with Bashes until one cannot. Enhanced, the winner heals.
class ArmWrestlingCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// The user draws two cards; the twin, three.
class BuyOneGetOneCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// The target hands over a card or takes a damage.
class RobCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// The target gains three rage.
class EnrageCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// The target loses two rage. Enhanced, it loses all and the user draws that many cards.
class SootheCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

} // namespace grumbleton
