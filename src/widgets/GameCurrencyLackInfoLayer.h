#pragma once

#include "base/Property.h"
#include "data/ModePrices.h"
#include "widgets/PurchaseDialog.h"

namespace grumbleton {

/// Says that diamonds, or else gold, are short, and offers the way to the shop.
class GameCurrencyLackInfoLayer : public PurchaseDialog {
public:
    CREATABLE(GameCurrencyLackInfoLayer);
    GameCurrencyLackInfoLayer(SingleRewardInfo price, int priority)
        : PurchaseDialog(priority), PurchasePriceInfo_(price) {}

    PROPERTY(SingleRewardInfo, PurchasePriceInfo)

    /// Both are passed the dialog; `ok` at most once.
    void registerGameCurrencyLackInfoLayerBtnClickedDelegate(NodeCallback ok, NodeCallback close);
    /// Whether a touch outside the panel counts as closing. On at first.
    void setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(bool closes);

protected:
    bool onInitDialog() override;

private:
    void onClickedOKButtonEnd();
    void onResponseGameCurrencyLackInfoLayerCloseButtonClicked();

    NodeCallback onOk_;
    NodeCallback onClose_;
    WeakRef<ClickableButtonSprite> okButton_;
};

} // namespace grumbleton
