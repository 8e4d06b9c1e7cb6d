#pragma once

#include <cstdint>
#include <string>

#include "model/ShopRecords.h"
#include "widgets/PurchaseDialog.h"

namespace grumbleton {

class ShopPurchaseItemInfo;

/// Asks whether to buy something. Both callbacks are passed the dialog. Whether the player can pay
/// is the creator's concern.
class ConfirmBuylayer : public PurchaseDialog {
public:
    static constexpr int kGoldButtonTag = 1001;
    /// The diamond button of a hero or a skin, and the only button of a shop item.
    static constexpr int kBuyButtonTag = 1002;

    /// A hero, or a skin when there is no gold price. A price of 0 is not offered, unless both are.
    static ConfirmBuylayer* create(const std::string& name, std::uint32_t diamondPrice,
                                   std::uint32_t goldPrice);
    /// Null for no item.
    static ConfirmBuylayer* create(const ShopPurchaseItemInfo* item);
    explicit ConfirmBuylayer(int priority) : PurchaseDialog(priority) {}

    void registerHeroConfirmBuyButtonClickedDelegate(NodeCallback callback) {
        onConfirm_ = std::move(callback);
    }
    /// For the close button and for a touch outside the panel.
    void registerConfirmBuylayerCloseBtnClickedEndEventDelegate(NodeCallback callback) {
        onClose_ = std::move(callback);
    }

    /// What the last confirmation was for.
    PlayerBoughtType getPlayerBoughtType() const { return boughtType_; }

private:
    Node* addFrame();
    void askAboutHero(const std::string& name, std::uint32_t diamondPrice, std::uint32_t goldPrice);
    void askAboutItem(const ShopPurchaseItemInfo& item);
    void addHeroPrice(std::uint32_t price, PlayerBoughtType type, float x);
    void confirm(PlayerBoughtType type);
    void onCloseButtonClicked() { report(onClose_); }

    NodeCallback onConfirm_;
    NodeCallback onClose_;
    PlayerBoughtType boughtType_ = PlayerBoughtType::None;
};

} // namespace grumbleton
