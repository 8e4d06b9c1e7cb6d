/*
 * Removes single cards, merges piles and shuffles, keeping the tally on the cards in step with
 * piles that count.
 */
#include "rules/game/Deck.h"

#include "rules/cards/GameCard.h"
#include "rules/game/GameRandom.h"

namespace grumbleton {

bool Deck::remove(const GameCard* card) {
    if (!eraseFirst(cards_, card)) {
        return false;
    }
    if (counted_) {
        // The card erased is the one asked for, which the pile held.
        count(const_cast<GameCard*>(card), -1);
    }
    return true;
}

void Deck::addDeck(Deck& other) {
    // The tally sits on the card, so it changes only when exactly one of the two piles counts.
    if (counted_ != other.counted_) {
        for (GameCard* card : other.cards_) {
            count(card, counted_ ? 1 : -1);
        }
    }
    // Piles a, b, c with c on top land as c, b, a, leaving a on top.
    cards_.insert(cards_.end(), other.cards_.rbegin(), other.cards_.rend());
    other.cards_.clear();
}

void Deck::washDeck(GameRandom& random) {
    random.reseedFromClock();
    random.shuffle(cards_, count(), count());
}

} // namespace grumbleton
