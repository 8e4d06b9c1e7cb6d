#pragma once

#include <memory>
#include <memory_resource>

#include "rules/cards/GameCard.h"

namespace grumbleton {

/// Makes the card object of a kind or an id.
class GameCardCreater {
public:
    /// A virtual card of that kind; null for a kind that is not of the deck.
    static std::unique_ptr<GameCard> create(CARDDETAILTYPE kind, CARDSUIT suit, CARDNUM number);
    /// The same, made in `arena` as `createFromID` makes a card there.
    static GameCard* create(CARDDETAILTYPE kind, CARDSUIT suit, CARDNUM number,
                            std::pmr::memory_resource* arena);
    /// Null when the id names no kind of the deck.
    static std::unique_ptr<GameCard> createFromID(CardId id);
    /// The same, made in `arena` (on the heap when it is null); whoever holds the arena destroys
    /// the card, without freeing it, before the arena goes.
    static GameCard* createFromID(CardId id, std::pmr::memory_resource* arena);
    static std::unique_ptr<GameCard> createPlaceholder();
    /// The same, made in `arena` as `createFromID` makes a card there.
    static GameCard* createPlaceholder(std::pmr::memory_resource* arena);
};

} // namespace grumbleton
