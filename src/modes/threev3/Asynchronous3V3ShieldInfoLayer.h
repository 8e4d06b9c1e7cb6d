#pragma once

#include <cstdint>

#include "widgets/PurchaseDialog.h"

namespace grumbleton {

/// The shields on sale for the 3v3 defence, in the order of the data file, one of them chosen:
/// the first at the start. Its buttons only call back, with the dialog; the creator buys and
/// closes it. It checks no balance.
class Asynchronous3V3ShieldInfoLayer : public PurchaseDialog {
public:
    static constexpr int kPriority = -20;
    static constexpr int kBuyButtonTag = 1002;

    static Asynchronous3V3ShieldInfoLayer* create() {
        return make<Asynchronous3V3ShieldInfoLayer>(kPriority);
    }
    explicit Asynchronous3V3ShieldInfoLayer(int priority) : PurchaseDialog(priority) {}

    /// `close` is for the close button and for a touch outside the panel.
    void registerAsynchronous3V3ShieldInfoLayerBtnClickedDelegate(NodeCallback buy,
                                                                  NodeCallback close) {
        onBuy_ = std::move(buy);
        onClose_ = std::move(close);
    }

    std::uint16_t getGameAsynchronous3V3ShildID() const { return chosen_; }
    /// Chooses that offer, as a click on it does, but silently.
    void setGameAsynchronous3V3ShildID(std::uint16_t shieldID);

private:
    bool onInitDialog() override;
    void onResponseShieldSpriteClickedEnd(Node* button);
    void onCloseButtonClicked() { report(onClose_); }

    std::uint16_t chosen_ = 0;
    WeakRef<Sprite> marker_;
    WeakRef<ClickableButtonSprite> buyButton_;
    NodeCallback onBuy_;
    NodeCallback onClose_;
};

} // namespace grumbleton
