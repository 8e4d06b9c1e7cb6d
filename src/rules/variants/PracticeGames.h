#pragma once

#include "rules/game/LocalGame.h"

namespace grumbleton {

// The practice games. Their number of seats is the one passed to `startGame`.

/// A role game without rage skills or reserve cards.
template <LocalGameType Type>
class StandardPracticeGame final : public LocalGame {
public:
    using LocalGame::LocalGame;

    LocalGameType getGameType() const override { return Type; }

private:
    void initDrawDeck() override { piles().initAllEntityCard(DeckList().initNewDrawDeck()); }
    void selectRageSkill() override {}
};

template <LocalGameType Type>
class RagePracticeGame final : public LocalGame {
public:
    using LocalGame::LocalGame;

    LocalGameType getGameType() const override { return Type; }
};

using PVC5StandardGame = StandardPracticeGame<GameTypeFiveStandard>;
using PVC8StandardGame = StandardPracticeGame<GameTypeEightStandard>;
using PVC5RageGame = RagePracticeGame<GameTypeFiveRage>;
using PVC8RageGame = RagePracticeGame<GameTypeEightRage>;

} // namespace grumbleton
