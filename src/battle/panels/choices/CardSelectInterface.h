#pragma once

#include <string>

#include "base/Property.h"
#include "battle/table/TableHost.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"

namespace grumbleton {

class CardSprite;

/// The popup in which the local player picks cards, each by tapping it twice. It only calls back,
/// with itself, and is removed by its owner. Titles and captions may hold colour tags.
class CardSelectInterface : public CommonDisplayrLayer {
public:
    /// The start hand, to mark what is given up. The cards become children of `cardParent`.
    static CardSelectInterface* createInit(const CardIds& ids, Node* cardParent);
    /// Cards laid open for all. It starts locked.
    static CardSelectInterface* create(const std::string& title, const CardIds& ids);
    /// Another seat's cards. With no `shownHand` the hand lies face down.
    static CardSelectInterface* create(const std::string& title, int handCount,
                                       const CardIds& equipment, const CardIds& judgeCards,
                                       int countToPick, const CardIds& shownHand);
    /// The player's special cards.
    static CardSelectInterface* createSpecial(bool mayExplain);

    /// `first`: another seat's cards are picked, or the special cards are closed. `second`: a
    /// shared or a special card is picked. `oneTap`: any first tap.
    void registTouchEventListener(NodeCallback first, NodeCallback second, NodeCallback oneTap);
    /// `currency` is passed the counter that was tapped.
    void registSpecifiedCardTouchEventListener(NodeCallback buy, NodeCallback buyUses,
                                               NodeCallback currency);
    /// Told whether the picks so far could be confirmed, and whether they are final.
    void setOnConfirmable(Callback<bool, bool> callback);

    /// Replaces the countdown. The caption may be empty; 0 seconds or less is no limit.
    void createProgressBar(int seconds, const std::string& caption);
    void setLock(bool locked);
    PROPERTY(bool, GuideLockFlag)
    bool getCurrentIsSpecifiedCardInterfaceLayerFlag() const;

    /// The last pick.
    CardId getCardId() const;
    PickedCards getSelectedCards() const;
    /// Sends the picks made so far.
    void sendHandCard();
    /// Marks a shared card as taken.
    void CardSelect(CardSprite* card);
    /// As if the player had tapped a special card once.
    void focusSpecialCard(CardSprite* card);
    void UpExCardSepcified();

    ArrayList<CardSprite*> getCardSelectIconList() const;
    ArrayList<CardSprite*> getCardBeenSelectList() const;
    ArrayList<CardSprite*> getHandCardSelectIconList() const;
};

} // namespace grumbleton
