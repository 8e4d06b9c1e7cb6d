#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

class CardSprite;
enum class CantPlayTip;

/// Touching, dragging and dropping the hand cards. Every hand card hears every touch; the one
/// that is drawn on top under the finger becomes the focus card, and only its callbacks count.
class HandInput : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// Makes a card report its touches here.
    void adopt(CardSprite* card);
    /// Fans the hand out round the card.
    void cardTouched(CardSprite* card);
    /// Opens the focus card's description.
    void funcDoubleClickHandCard(Node* card);
    /// Makes every hand card touchable.
    void setCardTouchEnableFunc();

    bool isDragging() const;
    /// True while the dragged card lies on the window box.
    bool isDraggingOver(const Rect& box) const;
    /// The focus card is being moved by something other than the finger.
    void letGo();

private:
    void funcHandCardTouch(Node* card);
    /// Makes the top card at the point the focus card.
    void updateHandCardDrag(Point location);
    void funcHandCardDrag(Node* card);
    void updateHandCardMove();
    void funcHandCardRelease(Node* card);
    void releaseTempCard(CardSprite* card);
    void releaseHandCard(CardSprite& card);
    void endDrag();

    bool mayDrop(const CardSprite& card) const;
    CantPlayTip whyNot(const CardSprite& card) const;
};

} // namespace grumbleton
