#pragma once

#include "rules/game/RulesTypes.h"

namespace grumbleton {

class GameRandom;

/// A pile of cards, top card last.
class Deck {
public:
    const CardList& cards() const { return cards_; }
    int count() const { return countOf(cards_); }
    bool isEmpty() const { return cards_.empty(); }
    bool contains(const GameCard* card) const { return listContains(cards_, card); }
    GameCard* at(int index) const { return cards_.at(static_cast<std::size_t>(index)); }

    void add(GameCard* card) { cards_.push_back(card); }
    void reserve(std::size_t count) { cards_.reserve(count); }
    bool remove(const GameCard* card) { return eraseFirst(cards_, card); }
    /// Takes the top card; null when the pile is empty.
    GameCard* drawOneCard();
    /// Deals the whole of `other` onto this pile, which reverses its order.
    void addDeck(Deck& other);
    void washDeck(GameRandom& random);

private:
    CardList cards_;
};

} // namespace grumbleton
