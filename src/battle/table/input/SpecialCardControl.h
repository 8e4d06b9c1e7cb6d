#pragma once

#include "battle/table/TableComponent.h"
#include "battle/table/input/SpecialCardPools.h"

namespace grumbleton {

class CardSelectInterface;
class TouchSprite;

/// The special-card button with its ring of uses, and the popup that it opens.
class SpecialCardControl : public TableComponent {
public:
    /// The settings key that is set once the player has been shown the button.
    static constexpr const char* kIntroducedKey = "GuildPlayerUseSpecifiedCard";

    using TableComponent::TableComponent;

    void createButton();
    /// Null in networked games and once it has been removed.
    Node* button() const;
    /// For the story tasks that allow no special cards.
    void removeButton();
    /// Whether the button can come on at all.
    bool isAvailable() const;
    void setExCardBtnEnable(bool on);
    /// Removes the popup, if it is open, because its prompt has ended.
    void closePopup();

    const CardIds& getExCards() const { return heldCards_; }
    void setExCards(CardIds ids) { heldCards_ = std::move(ids); }
    /// The uses that the ring shows.
    int shownUses() const { return shownUses_; }
    bool wasUsedThisTurn() const;

    // For the shop.

    /// The server has granted the use: the card joins the hand. Nothing happens when the
    /// prompt has ended meanwhile.
    void funcSepcifiedCardSelectInterface(CardId chosen);
    /// Runs the ring to the player's remaining uses.
    void ExCardButtonChange();
    /// Refreshes the open popup after a purchase.
    void UpExCardSepcified();

private:
    CardSelectInterface* popup() const;
    void createRing(Point position);
    void ExCardButtonChange(int uses);
    void setExCardBtnCanTouch();
    void exCardInterface();
    void guideToThirdCard(CardSelectInterface& popup);
    void cancleExCard();
    void funcExCardSelectInterface();

    WeakRef<TouchSprite> button_;
    WeakRef<TouchSprite> cover_; ///< Explains the button while that is off.
    WeakRef<ProgressTimer> ring_;
    WeakRef<Node> fullSparkle_;
    SpecialCardPools pools_;
    CardIds heldCards_;
    int shownUses_ = 0;
};

} // namespace grumbleton
