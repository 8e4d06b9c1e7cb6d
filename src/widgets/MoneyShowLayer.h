#pragma once

#include <vector>

#include "widgets/GameCurrencySprite.h"

namespace grumbleton {

/// A row of currency counters with one callback for their shop buttons.
class MoneyShowLayer : public Layer {
public:
    static constexpr int kDiamondTag = 65535;
    static constexpr int kGoldTag = 65534;
    static constexpr int kLordshipTag = 65533;

    CREATABLE(MoneyShowLayer);
    MoneyShowLayer() { setCascadeOpacityEnabled(true); }

    /// The usual row: diamonds and gold, with their shop buttons.
    static MoneyShowLayer* createWithBalances(bool roll, int priority, Point diamondsAt = {},
                                              Point goldAt = {});

    /// Counters without a position line up along the top of the screen, from the right.
    void addGameCurrencySprite(GameCurrencySprite* counter, bool showShopButton,
                               Point position = {});

    /// The counters follow the profile by themselves; these show a value at once.
    void updateDiamond(int diamonds) { showOn(kDiamondTag, diamonds); }
    void updateGold(int gold) { showOn(kGoldTag, gold); }
    void updateLoadPoint(int points) { showOn(kLordshipTag, points); }

    /// The callback is passed the shop button: see `GameCurrencySprite::kGoldButtonTag`.
    void registClickDelegate(NodeCallback callback) { onClick_ = std::move(callback); }
    void setAllGameCurrencySpriteIsCanTouch(bool touchable);

private:
    void showOn(int tag, int value);
    void onResponseEnterShopBtnClickedEnd(Node* button);

    NodeCallback onClick_;
    std::vector<WeakRef<GameCurrencySprite>> counters_;
};

} // namespace grumbleton
