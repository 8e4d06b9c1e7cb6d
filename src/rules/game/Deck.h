#pragma once

#include <span>

#include "rules/cards/GameCard.h"
#include "rules/game/RulesTypes.h"

namespace grumbleton {

class GameRandom;

/// A pile of cards, top card last.
class Deck {
public:
    /// Has the pile note on each card how often it holds it, so that `contains` needs no search:
    /// for a pile that is often asked, before it holds any card.
    void countOnCards() { counted_ = true; }

    const CardList& cards() const { return cards_; }
    int count() const { return countOf(cards_); }
    bool isEmpty() const { return cards_.empty(); }
    /// Inline for a pile that counts on its cards: the discard pile is asked at every discard.
    bool contains(const GameCard* card) const {
        if (counted_) {
            return card != nullptr && card->timesCounted_ > 0;
        }
        return listContains(cards_, card);
    }
    GameCard* at(int index) const { return cards_.at(static_cast<std::size_t>(index)); }

    void add(GameCard* card) {
        cards_.push_back(card);
        if (counted_) {
            count(card, 1);
        }
    }
    /// `add` for each card in turn, in one copy.
    void addAll(std::span<GameCard* const> cards) {
        cards_.insert(cards_.end(), cards.begin(), cards.end());
        if (counted_) {
            for (GameCard* card : cards) {
                count(card, 1);
            }
        }
    }
    void reserve(std::size_t count) { cards_.reserve(count); }
    bool remove(const GameCard* card);
    /// Takes the top card; null when the pile is empty.
    GameCard* drawOneCard() {
        if (cards_.empty()) {
            return nullptr;
        }
        GameCard* card = cards_.back();
        cards_.pop_back();
        if (counted_) {
            count(card, -1);
        }
        return card;
    }
    /// Empties the pile and `room`, and swaps their room.
    void swapRoom(CardList& room) {
        cards_.clear();
        room.clear();
        cards_.swap(room);
    }
    /// Deals the whole of `other` onto this pile, which reverses its order.
    void addDeck(Deck& other);
    void washDeck(GameRandom& random);

private:
    /// Null is passed over.
    static void count(GameCard* card, int change) {
        if (card != nullptr) {
            card->timesCounted_ = static_cast<std::uint8_t>(card->timesCounted_ + change);
        }
    }

    CardList cards_;
    bool counted_ = false;
};

} // namespace grumbleton
