#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Property.h"
#include "foundation/Engine.h"

namespace grumbleton {

class NumCountDownLabel;
class TouchSprite;

inline constexpr const char* kGoldIcon = "ui_icon_softcurrencybig.png";
inline constexpr const char* kDiamondIcon = "ui_icon_hardcurrencybig.png";

/// One of the player's balances, with a shop button. The icon decides which: gold, diamonds, or
/// else lordship points. It follows the profile by itself, a frame later. Holding it explains the
/// currency.
class GameCurrencySprite : public Sprite {
public:
    enum class Currency { Gold, Diamonds, Lordship };

    static constexpr int kNumberTag = 110;
    /// The tags of the shop buttons, by which a callback can tell the currency.
    static constexpr int kGoldButtonTag = 2323;
    static constexpr int kDiamondButtonTag = 4131;

    CREATABLE(GameCurrencySprite);
    /// With `roll` the number counts towards each new value. The shop button takes `priority` - 1.
    GameCurrencySprite(std::string imageName, bool roll, int priority);
    bool init() override;

    /// While the result lives, no counter follows the profile: a reward is still on its way to it.
    [[nodiscard]] static std::shared_ptr<void> holdAll();

    PROPERTY(std::string, GameCurrencyImageName)
    Currency getCurrency() const;

    /// Shows the value at once. A rise is announced.
    void updateCurrentCurrencyValueNumber(std::uint32_t value);
    void showGameCurrencyValueChangeAnimition(std::uint32_t increase);

    /// The callback is passed the button.
    void registEnterShopBtnClickedEndDelegate(NodeCallback callback) {
        onShop_ = std::move(callback);
    }
    /// These two leave the button of a lordship counter as it is.
    void setEnterShopBtnSpriteVisite(bool visible);
    void setShopButtonTouchable(bool touchable);

    void onExit() override;

private:
    std::uint32_t balance() const;
    void followProfile();
    void showValue();
    void addShopButton();
    TouchSprite* shopButton() const;
    void onResponseEnterShopBtnClickedEnd(Node* button) { onShop_(button); }
    void onResponseCurrencyBackgroundSpriteClickedBegin();
    void onResponseCurrencyBackgroundSpriteClickedEnd();

    bool roll_;
    int priority_;
    std::uint32_t value_ = 0;
    NodeCallback onShop_;
    WeakRef<Node> tip_;
    std::shared_ptr<void> subscription_;
};

} // namespace grumbleton
