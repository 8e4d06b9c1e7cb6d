#pragma once

#include <memory>
#include <vector>

#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "model/Card.h"

namespace grumbleton {

class CardSprite;
class ClickableButtonSprite;
class GamePlayExplainLayer;
class GameSpecifiedCardUseTimesSprite;
class MoneyShowLayer;
class SpecialCardBuySprite;
class SpecialCardInfo;

/// The special-card screen: every card in a row, and the selected one large, with its texts and
/// its price. Its owner sells, and removes it.
class SpecialCardConfigLayer : public CommonDisplayrLayer {
public:
    static constexpr int kTextTag = 15;
    static constexpr int kBuyButtonTag = 102;
    static constexpr int kBuyPlateTag = 103;
    static constexpr int kExplanationTag = 2323;

    CREATABLE(SpecialCardConfigLayer);
    /// `buy` is passed the selected tile; `money` the shop button of one of the counters.
    SpecialCardConfigLayer(NodeCallback buy, NodeCallback money);

    void registerSpecifiedCardConfigLayerReturnBtnClickDelegate(NodeCallback callback) {
        onReturn_ = std::move(callback);
    }

    MoneyShowLayer* getMoneyBtn() const { return currencyBar_; }
    GameSpecifiedCardUseTimesSprite* getSpecifiedCardUseTimesSprite() const { return usesCounter_; }
    /// Null for an id that is no special card's.
    SpecialCardBuySprite* getSpecifiedCardByID(CardId id) const;
    /// The selected card; 0 when there are none.
    CardId getLastCardId() const;

    /// Selects the tile.
    void touchLogic(SpecialCardBuySprite& tile);
    /// Celebrates a purchase.
    void buyEXSucceed(CardId id);
    void showGamePlayExplainLayerWithSpecialCardConfigLayer();

private:
    void addTiles();
    void addCounters(const NodeCallback& money);
    void addButtons();
    void createCardText(const SpecialCardInfo& card);
    void showPrice(const SpecialCardInfo& card);
    void buyEX();
    void funcOnClickedOK() { onReturn_(this); }
    void handleGamePlayExplainLayerClickedCloseEvent();

    NodeCallback onBuy_;
    NodeCallback onReturn_;
    std::vector<SpecialCardBuySprite*> tiles_;
    SpecialCardBuySprite* selected_ = nullptr;
    CardSprite* largeCard_ = nullptr;
    MoneyShowLayer* currencyBar_ = nullptr;
    GameSpecifiedCardUseTimesSprite* usesCounter_ = nullptr;
    Node* buyPlate_ = nullptr;
    ClickableButtonSprite* buyButton_ = nullptr;
    WeakRef<Node> text_;
    WeakRef<GamePlayExplainLayer> explanation_;
    std::shared_ptr<void> subscription_;
};

} // namespace grumbleton
