#pragma once

#include <memory>

#include "rules/cards/GameCard.h"

namespace grumbleton {

/// Makes the card object of a kind or an id.
class GameCardCreater {
public:
    /// A virtual card of that kind; null for a kind that is not of the deck.
    static std::unique_ptr<GameCard> create(CARDDETAILTYPE kind, CARDSUIT suit, CARDNUM number);
    /// Null when the id names no kind of the deck.
    static std::unique_ptr<GameCard> createFromID(CardId id);
    static std::unique_ptr<GameCard> createPlaceholder();
};

} // namespace grumbleton
