#pragma once

#include <string>

#include "foundation/dialogs/CommonDisplayrLayer.h"

namespace grumbleton {

class SpecialCardConfigLayer;
class ZoomInOutPlusLabelButtonSprite;

/// The special-card button of a mode dialog: a full-screen layer, to be added at the window's
/// origin, over which the special-card screen opens. While the feature is locked it only explains
/// what opens it. `ShopFlow::connect` makes the screen sell.
class GameSpecifiedCardBtnInfoLayer : public CommonDisplayrLayer {
public:
    static constexpr const char* kPicture = "ui_button_rpg_cardall.png";

    CREATABLE(GameSpecifiedCardBtnInfoLayer);
    GameSpecifiedCardBtnInfoLayer(Point position, int priority, std::string picture, float scale);

    /// `money` is passed the shop button of a counter, `buy` the selected tile.
    void registerGameSpecifiedCardBtnInfoLayerClickResponseDelegate(NodeCallback money,
                                                                    NodeCallback buy);
    /// For a dialog that shows how many special cards the player holds.
    void setOnScreenClosed(Callback<> callback) { onScreenClosed_ = std::move(callback); }

    /// Null while none is open.
    SpecialCardConfigLayer* getCurrentSpecialCardConfigLayer() const;
    ZoomInOutPlusLabelButtonSprite* getSpecifiedCardInfoLookOverBtnSprite() const;

private:
    void chainUp();
    void showLockTip();
    void hideLockTip();
    void updateBadge();
    void openScreen();
    void revealScreen(Node* curtain);
    void leaveScreen();
    void exitSpecialCardConfigLayerPlayAnimitionCallBack(Node* curtain);

    WeakRef<ZoomInOutPlusLabelButtonSprite> button_;
    WeakRef<SpecialCardConfigLayer> screen_;
    WeakRef<Node> lockTip_;
    NodeCallback onMoney_;
    NodeCallback onBuy_;
    Callback<> onScreenClosed_;
};

} // namespace grumbleton
