#pragma once

#include "rules/variants/GameVariants.h"

namespace grumbleton {

// The practice games. Their number of seats is the one passed to `startGame`.

/// A role game without rage skills or reserve cards.
template <LocalGameType Type>
class StandardPracticeGame final : public LocalGame {
public:
    using LocalGame::LocalGame;

    LocalGameType getGameType() const override { return Type; }

private:
    void initDrawDeck() override {
        // The same for every game, so listed once.
        static const DeckList deck = DeckList().initNewDrawDeck();
        piles().initAllEntityCard(deck);
    }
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

// The practice games need no line-up.

template <class Game, LocalGameType Type>
GameVariant practiceVariant(std::string_view name, int seatCount) {
    return {.name = name,
            .type = Type,
            .seatCount = seatCount,
            .make = [](GameEnvironment environment, const std::any&) -> std::unique_ptr<LocalGame> {
                return std::make_unique<Game>(std::move(environment));
            }};
}

template <LocalGameType Type>
GameVariant standardPracticeVariant(std::string_view name, int seatCount) {
    return practiceVariant<StandardPracticeGame<Type>, Type>(name, seatCount);
}

template <LocalGameType Type>
GameVariant ragePracticeVariant(std::string_view name, int seatCount) {
    return practiceVariant<RagePracticeGame<Type>, Type>(name, seatCount);
}

} // namespace grumbleton
