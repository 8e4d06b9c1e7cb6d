#pragma once

#include "battle/panels/choices/CardSelectInterface.h"

namespace grumbleton {

/// The dealt hand, in which the player marks the cards to give up. Its cards lie beside it in
/// another parent, and go with it unless they have been handed over.
class StartHandPopup : public CardSelectInterface {
public:
    StartHandPopup(const CardIds& ids, Node* cardParent);

    struct InitialCard {
        CardSprite* picture;
        bool givenUp;
    };

    /// Hands the cards over in their order, without marks and untouchable.
    ArrayList<InitialCard> takeSelectedInitCards();

    void cleanup() override;

private:
    void onCardTapped(CardSprite* card) override;
    void showHint(std::string_view key);
};

} // namespace grumbleton
