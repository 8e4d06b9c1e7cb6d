#pragma once

#include <memory>
#include <optional>

#include "foundation/Engine.h"

namespace grumbleton {

class ColorLabelBMFont;

/// The recovery hour that the local player waits for; nothing while his free refill is to be had.
std::optional<int> awaitedFreeRefillHour();

/// How often the player may still play special cards, with a button to buy more uses. It follows
/// the profile and the hour of the free refill by itself.
class GameSpecifiedCardUseTimesSprite : public Sprite {
public:
    CREATABLE(GameSpecifiedCardUseTimesSprite);
    explicit GameSpecifiedCardUseTimesSprite(int priority);

    /// Is passed the buy button, a child of the counter.
    void registerSpecifiedCardUseTimesBtnClickedEndDelegate(NodeCallback callback) {
        buy_ = std::move(callback);
    }

    /// Reads the uses from the profile again. With `showGain` it celebrates a purchase of `gain`.
    void updateCurrentCurrencyValueNumber(bool showGain, unsigned gain);
    ColorLabelBMFont* getCurrencyValueLable() const { return count_; }
    /// Marks the button while a free refill is to be had.
    void showCanFreeGotSpecifiedCardUseTimesSprite(bool free);
    void showGameSpecifiedCardUseTimesNoEnoughAnimation();

private:
    void followProfile();
    void updateSpecifiedCardUseTimesInfoBySystemTime();
    void showTip();
    void hideTip();
    void onBuyClicked(Node* button);
    void showGameSpecifiedCardUseTimesPurchaseSucceedParticle();

    ColorLabelBMFont* count_ = nullptr;
    Node* buyButton_ = nullptr;
    WeakRef<Node> freeMark_;
    WeakRef<Node> tip_;
    NodeCallback buy_;
    int shownUses_ = 0;
    std::shared_ptr<void> subscription_;
};

} // namespace grumbleton
