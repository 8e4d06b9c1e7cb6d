#pragma once

#include "rules/cards/GameCard.h"

namespace grumbleton {

// Cards that go round the table.

/// Lays out a card for each living seat to pick from. Enhanced, two more, and the chosen seat
/// picks first and keeps what is left.
class RummagingCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onUse(LocalGame& game, CardUseStruct& use) override;
    void use(LocalGame& game, GamePlayer& user, const SeatList& targets) override;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Heals every seat by one. Enhanced, the chosen seat heals two and the others gain two rage.
class BeerForEveryOneCard final : public GameCard {
public:
    using GameCard::GameCard;
    void onUse(LocalGame& game, CardUseStruct& use) override;
    void use(LocalGame& game, GamePlayer& user, const SeatList& targets) override;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// An attack on every other living seat, in turn from the user.
class AOECard : public GameCard {
public:
    using GameCard::GameCard;
    void onUse(LocalGame& game, CardUseStruct& use) override;
    void use(LocalGame& game, GamePlayer& user, const SeatList& targets) override;

protected:
    /// Spares the targets not yet reached.
    void stopEarly() { stopped_ = true; }

private:
    // Set again at the start of each use, so that the next game finds it as it was left.
    bool stopped_ = false;
};

/// Each target gives a Bash or takes a damage. Enhanced, the first to fail takes two and ends it.
class ReleaseTheHoundsCard final : public AOECard {
public:
    using AOECard::AOECard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Each target gives a Dodge or takes a damage. Enhanced, it must discard two cards instead.
class RampageCard final : public AOECard {
public:
    using AOECard::AOECard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
};

/// Shows a card given in answer to `opponent` and discards it.
void spendAnswer(LocalGame& game, GameCard& answer, GamePlayer& seat, GamePlayer& opponent);

} // namespace grumbleton
