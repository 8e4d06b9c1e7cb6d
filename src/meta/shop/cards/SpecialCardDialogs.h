#pragma once

#include <cstdint>
#include <optional>

#include "widgets/PurchaseDialog.h"

namespace grumbleton {

class SpecialCardInfo;

/// The number of uses that stands for the free refill.
constexpr std::uint16_t kFreeRefill = 0;

/// In diamonds.
std::uint32_t priceOfUses(std::uint16_t count);

/// A dialog that lets the player choose how many to buy. Both callbacks are passed the dialog.
class SpecialCardDialog : public PurchaseDialog {
public:
    void registerGameSpecifiedCardBoughtButtonClickedEventDelegate(NodeCallback callback) {
        onBuy_ = std::move(callback);
    }
    /// For the close button and for a touch outside the panel.
    void registerGameSpecifiedCardPurchaseLayerCloseBtnClickedEndEventDelegate(
        NodeCallback callback) {
        onClose_ = std::move(callback);
    }

    /// The count of the button pressed last, which is also that button's tag.
    std::uint16_t getPlayerBoughtCountNumber() const { return count_; }

protected:
    SpecialCardDialog() : PurchaseDialog(kPopupPriority) {}

    Node* addFrame(std::string_view picture, Size size, float scale);
    ClickableButtonSprite* addOfferButton(std::uint16_t count,
                                          const ClickableButtonLabelStyle& style, float x,
                                          float lift);
    void addPricedButton(std::uint16_t count, std::uint32_t diamonds, float x, float lift);

private:
    void choose(Node* button);
    void onCloseButtonClicked();

    NodeCallback onBuy_;
    NodeCallback onClose_;
    std::uint16_t count_ = 0;
};

/// Sells one or ten of a special card.
class GameSpecifiedCardPurchaseLayer : public SpecialCardDialog {
public:
    CREATABLE(GameSpecifiedCardPurchaseLayer);
    explicit GameSpecifiedCardPurchaseLayer(const SpecialCardInfo& card);
};

/// Sells one or ten uses, and offers the free refill while that is to be had.
class GameSpecifiedCardUseTimesPurchaseLayer : public SpecialCardDialog {
public:
    CREATABLE(GameSpecifiedCardUseTimesPurchaseLayer);
    GameSpecifiedCardUseTimesPurchaseLayer();

    ClickableButtonSprite* getFreeGotSpecifiedCardUseTimeBtnSprite() const { return freeButton_; }

private:
    /// Returns where the line under its icon goes.
    Point addOfferPanel(float x);
    void updateSpecifiedCardUseTimesInfoBySystemTime();
    void updateCurrentFreeGotSpecifiedCardUseTimeBtnSpriteStatusInfo(std::optional<int> nextHour);

    ClickableButtonSprite* freeButton_ = nullptr;
    Label* freeStatus_ = nullptr;
};

} // namespace grumbleton
