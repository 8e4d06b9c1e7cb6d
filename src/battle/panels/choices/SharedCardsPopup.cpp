/*
 * Lays the given cards in a row at half the window's height and lets the player take one with two
 * taps. Cards can be looked at while the popup is locked, but a second tap then chooses nothing. A
 * choice locks the popup again before `second_` is called, and `setLock(false)` opens it for
 * another.
 */
#include "battle/panels/choices/CardSelectInterface.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

/// Cards laid open, of which each seat in turn takes one.
class SharedCardsPopup : public CardSelectInterface {
public:
    SharedCardsPopup(const std::string& title, const CardIds& ids)
        : CardSelectInterface(120, "UiString_apzsBxEMSy") {
        constexpr Color kWaiting{50, 50, 50};
        for (const CardId id : ids) {
            CardSprite* card = createRowCard(id, cards_.count(), ids.count(), winHeight() / 2);
            card->setColor(kWaiting);
            cards_.add(addChild(card, kCardZ));
        }
        addTitle(title, ids.count() < 5 ? 530 : 690);
    }

    void setLock(bool locked) override {
        locked_ = locked;
        if (!locked) {
            for (CardSprite* card : cards_) {
                // Cards already taken stay untouchable. Locking leaves this setting alone.
                card->setIsCanTouch(!getCardBeenSelectList().contains(card));
            }
        }
    }

private:
    void onCardTapped(CardSprite* card) override {
        if (!isSecondTap(cards_, card)) {
            hint_->popIn();
            sparkle_.moveTo(card, kRedSparkle, kCardZ, card->getScale() * 1.25F);
            describe(*card);
            return;
        }
        sparkle_.remove();
        // Done even when locked, so that choosing this card later takes two fresh taps.
        card->setSelectItemClickedTimes(0);
        hint_->fadeAway();
        if (!locked_) {
            setCardsTouchable(false);
            locked_ = true;
            // The id must be stored first, as the callback receives only the popup.
            cardId_ = card->getCardId();
            second_(this);
        }
    }
};

} // namespace

CardSelectInterface* CardSelectInterface::create(const std::string& title, const CardIds& ids) {
    return make<SharedCardsPopup>(title, ids);
}

} // namespace grumbleton
