#pragma once

#include <string>

#include "base/Property.h"
#include "battle/panels/choices/DoubleTap.h"
#include "battle/table/TableHost.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"

namespace grumbleton {

class CardSprite;
class EventDialogLayer;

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
    virtual void setLock(bool locked) { locked_ = locked; }
    PROPERTY(bool, GuideLockFlag)
    virtual bool getCurrentIsSpecifiedCardInterfaceLayerFlag() const { return false; }

    /// The last pick.
    CardId getCardId() const { return cardId_; }
    PickedCards getSelectedCards() const;
    /// Sends the picks made so far, once; then the cards take no more taps.
    void sendHandCard();
    bool isSent() const { return sent_; }
    /// Marks a shared card as taken.
    void CardSelect(CardSprite* card);
    /// As if the player had tapped a special card once.
    void focusSpecialCard(CardSprite* card);
    /// Refreshes the special cards after a purchase.
    virtual void UpExCardSepcified() {}

    /// All cards but those of another seat's hand.
    ArrayList<CardSprite*> getCardSelectIconList() const { return cards_; }
    ArrayList<CardSprite*> getCardBeenSelectList() const { return takenCards_; }
    ArrayList<CardSprite*> getHandCardSelectIconList() const { return handCards_; }

protected:
    static constexpr int kCardZ = 4;
    static constexpr int kCountdownZ = 1000;
    static constexpr const char* kRedSparkle = "ui_frame_cardsetting_selected_red.plist";
    static constexpr const char* kGoldSparkle = "ui_frame_rpg_cardsetting_selected.plist";

    /// `hintKey` names a game string.
    CardSelectInterface(int backdropAlpha, std::string_view hintKey);

    /// A tap on a card, which the card has already counted.
    virtual void onCardTapped(CardSprite* card) = 0;

    /// Makes a card answer taps with `onCardTapped`. The caller gives it a parent and a list.
    CardSprite* adoptCard(CardSprite* card);
    /// The same for a new card, which is scaled and placed as one of a row or two.
    CardSprite* createRowCard(CardId id, int index, int count, float singleRowY);
    ArrayList<CardSprite*> allCards() const;
    void setCardsTouchable(bool touchable);
    void addTitle(const std::string& title, float y);

    /// Replaces the panel below the cards by one about this card.
    void describe(const CardSprite& card);
    Node* showDescription(const std::string& title, Color titleColor,
                          const ArrayList<std::string>& lines, Color lineColor);

    /// Puts the named animation on the card, and the pick on the list.
    void mark(CardSprite* card, const std::string& animation, PickedCards::value_type pick);
    /// False when the card was not marked.
    bool unmark(CardSprite* card);
    int markCount() const { return marks_.count(); }

    ArrayList<CardSprite*> cards_;
    ArrayList<CardSprite*> handCards_;
    CardId cardId_ = 0;
    bool locked_ = true;
    WeakRef<EventDialogLayer> catcher_;
    WeakRef<ChoiceHint> hint_;
    FocusSparkle sparkle_;

    NodeCallback first_;
    NodeCallback second_;
    NodeCallback oneTap_;
    NodeCallback buy_;
    NodeCallback buyUses_;
    NodeCallback currency_;
    Callback<bool, bool> confirmable_;

private:
    struct Mark {
        const CardSprite* card;
        PickedCards::value_type pick;
    };

    void onCardReleased(Node* sender);

    ArrayList<CardSprite*> takenCards_;
    ArrayList<Mark> marks_;
    bool sent_ = false;
    WeakRef<Node> description_;
    WeakRef<Node> countdown_;
};

} // namespace grumbleton
