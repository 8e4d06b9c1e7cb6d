#pragma once

#include "battle/panels/choices/CardSelectInterface.h"

namespace grumbleton {

class ClickableButtonSprite;
class GamePlayExplainLayer;
class GameSpecifiedCardUseTimesSprite;
class MoneyShowLayer;
class SpecialCardInfo;

/// The player's special cards, with what is left of each and the ways to buy more. `getCardId` is
/// also the card that the buy button is for.
class SpecialCardPopup : public CardSelectInterface {
public:
    /// With `mayExplain`, a player who has never seen special cards is told about them first.
    explicit SpecialCardPopup(bool mayExplain);

    bool getCurrentIsSpecifiedCardInterfaceLayerFlag() const override { return true; }
    void UpExCardSepcified() override;

    MoneyShowLayer* getMoneyBtn() const;
    GameSpecifiedCardUseTimesSprite* getSpecifiedCardUseTimesSprite() const;

private:
    void addCounters();
    void addCard(const SpecialCardInfo& record, int count);
    void showCounts();
    void explain();

    void onCardTapped(CardSprite* card) override;
    void addBuyButton(Node* panel, const SpecialCardInfo& record);
    void choiceExCard(const SpecialCardInfo& record);
    void closeExCard();
    void showNoUsesLeft();

    WeakRef<MoneyShowLayer> currencyBar_;
    WeakRef<GameSpecifiedCardUseTimesSprite> usesCounter_;
    WeakRef<ClickableButtonSprite> buyButton_;
    WeakRef<GamePlayExplainLayer> explanation_;
    WeakRef<Node> noUsesNotice_;
};

} // namespace grumbleton
