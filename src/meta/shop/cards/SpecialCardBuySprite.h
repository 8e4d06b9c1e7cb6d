#pragma once

#include "foundation/touch/TouchSprite.h"
#include "model/Card.h"

namespace grumbleton {

class CardSprite;
class SpecialCardConfigLayer;
class SpecialCardInfo;

/// One card on the special-card screen, with the number that the player holds. A card that he has
/// not looked at yet wears a badge until it is tapped.
class SpecialCardBuySprite : public TouchSprite {
public:
    static constexpr int kSelectionTag = 22;
    static constexpr int kCountTag = 100;
    static constexpr int kNewBadgeTag = 204;

    CREATABLE(SpecialCardBuySprite);
    /// `id` must be a special card's. The tile is a descendant of `screen`.
    SpecialCardBuySprite(SpecialCardConfigLayer* screen, CardId id, int priority);

    SpecialCardConfigLayer* getLy() const { return screen_; }
    CardSprite* getCard() const { return card_; }
    CardId getSpecifiedCardID() const { return id_; }
    SpecialCardInfo& record() const;

    void updateShowNumber();
    void cardLight(bool on);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch&) override {}
    void onTouchEnded(const Touch& touch) override;

private:
    void cancelNewFlag();

    SpecialCardConfigLayer* screen_;
    CardId id_;
    CardSprite* card_ = nullptr;
    Label* count_ = nullptr;
    WeakRef<Node> badge_;
};

} // namespace grumbleton
