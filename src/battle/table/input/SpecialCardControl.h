#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

/// The special-card button with its ring of uses, and the popup that it opens.
class SpecialCardControl : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// Null in networked games and once it has been removed.
    Node* button() const;
    /// For the story tasks that allow no special cards.
    void removeButton();
    void setExCardBtnEnable(bool on);

    const CardIds& getExCards() const { return heldCards_; }
    void setExCards(CardIds ids) { heldCards_ = std::move(ids); }
    /// The uses that the ring shows.
    int shownUses() const { return shownUses_; }
    bool wasUsedThisTurn() const;

    // For the shop.

    /// The server has granted the use: the chosen card joins the hand.
    void funcSepcifiedCardSelectInterface();
    /// Runs the ring to the player's remaining uses.
    void ExCardButtonChange();
    /// Refreshes the open popup after a purchase.
    void UpExCardSepcified();

private:
    CardIds heldCards_;
    int shownUses_ = 0;
};

} // namespace grumbleton
