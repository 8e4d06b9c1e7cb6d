#include "rules/game/Deck.h"

#include "rules/game/GameRandom.h"

namespace grumbleton {

GameCard* Deck::drawOneCard() {
    if (cards_.empty()) {
        return nullptr;
    }
    GameCard* card = cards_.back();
    cards_.pop_back();
    return card;
}

void Deck::addDeck(Deck& other) {
    cards_.insert(cards_.end(), other.cards_.rbegin(), other.cards_.rend());
    other.cards_.clear();
}

void Deck::washDeck(GameRandom& random) {
    random.reseedFromClock();
    random.shuffle(cards_, count(), count());
}

} // namespace grumbleton
