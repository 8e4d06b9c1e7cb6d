#pragma once

#include <optional>

#include "battle/table/TableComponent.h"

namespace grumbleton {

class CardSelectInterface;

/// The popups in which the local player takes a card: another seat's, or one of a Rummaging.
class CardChoices : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// Picks `count` cards from the areas that are set. Without `shownHand` the hand is face down.
    /// The popup comes once the judgements still being shown are over.
    void displayCardSelectInterface(int seat, bool equipment, bool judge, bool hand, int count,
                                    const CardIds& shownHand);
    void displayCardSelectInterface(const CardIds& sharedCards);
    /// It is this seat's turn to take a shared card.
    void playerSelectAG(int seat);

    /// The open choice popup if it is one of cards, else null.
    CardSelectInterface* cardPopup() const;
    /// Removes it, if there is one.
    void closeCardPopup();
    /// Takes it off the table, so that the player can answer a prompt with a hand card. It comes
    /// back with the next turn to pick.
    void setAside();

private:
    struct SeatPick {
        int seat;
        bool equipment;
        bool judge;
        bool hand;
        int count;
        CardIds shownHand;
    };

    void offerWhenShown();
    void offerSeatCards(int seat, bool equipment, bool judge, bool hand, int count,
                        const CardIds& shownHand);
    void present(CardSelectInterface* popup, int z, int tag, float delay);
    void funcCardSelectInterface();
    void funcAGSelectInterface();
    void funcCardOneSelectInterface();

    Ref<Node> setAside_;
    std::optional<SeatPick> waiting_;
};

} // namespace grumbleton
