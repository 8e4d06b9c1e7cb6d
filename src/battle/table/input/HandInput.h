#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

class CardSprite;

/// Touching, dragging and dropping the hand cards.
class HandInput : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// Fans the hand out round the card.
    void cardTouched(CardSprite* card);
    /// Makes every hand card touchable.
    void setCardTouchEnableFunc();
};

} // namespace grumbleton
