#pragma once

#include <cstdint>

#include "model/ShopRecords.h"
#include "widgets/PurchaseDialog.h"

namespace grumbleton {

/// Sells energy by the point: one, or all that are missing. No mode uses it at present, as they all
/// refill at a flat price (EnergyPurchase.h). Every callback is passed the dialog.
class GameEnergyPurchaseLayer : public PurchaseDialog {
public:
    enum class Offer { None = 0, Single = 1, All = 2 };

    CREATABLE(GameEnergyPurchaseLayer);
    /// With no points missing it has only an OK button, the quick enter.
    explicit GameEnergyPurchaseLayer(std::uint32_t missingPoints);

    void registerGameEnergyBoughtButtonClickedEventDelegate(NodeCallback callback) {
        onBuy_ = std::move(callback);
    }
    void registerGameEnergyQuickEnterButtonClickedEventDelegate(NodeCallback callback) {
        onQuickEnter_ = std::move(callback);
    }
    /// For the close button and for a touch outside the panel.
    void registerGameEnergyPurchaseLayerCloseBtnClickedEndEventDelegate(NodeCallback callback) {
        onClose_ = std::move(callback);
    }

    // What the last buy button was for.

    PlayerBoughtType getPlayerBoughtType() const {
        return offer_ == Offer::None ? PlayerBoughtType::None : PlayerBoughtType::Energy;
    }
    Offer getBuyEnneryButtonType() const { return offer_; }
    std::uint32_t getPlayerBoughtCountNumber() const { return pointsOf(offer_); }

private:
    std::uint32_t pointsOf(Offer offer) const { return offer == Offer::Single ? 1 : missing_; }
    void addOffer(Offer offer, float x);
    void answer(const NodeCallback& callback);

    std::uint32_t missing_;
    Offer offer_ = Offer::None;
    NodeCallback onBuy_;
    NodeCallback onQuickEnter_;
    NodeCallback onClose_;
};

} // namespace grumbleton
