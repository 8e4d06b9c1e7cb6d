#pragma once

#include "battle/panels/choices/CardSelectInterface.h"

namespace grumbleton {

/// The dealt hand, in which the player marks the cards to give up. Its cards lie beside it in
/// another parent, and go with it unless they have been handed over.
class StartHandPopup : public CardSelectInterface {
public:
    StartHandPopup(const CardIds& ids, Node* cardParent);

    /// Hands the cards over, without marks and untouchable, the ones that were kept first.
    ArrayList<Ref<CardSprite>> takeSelectedInitCards();

    void cleanup() override;

private:
    void onCardTapped(CardSprite* card) override;
    void showHint(std::string_view key);
};

} // namespace grumbleton
