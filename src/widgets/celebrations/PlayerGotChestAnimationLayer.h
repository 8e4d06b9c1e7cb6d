#pragma once

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// A chest that shakes until the screen is touched, gives up its reward and closes by itself.
class PlayerGotChestAnimationLayer : public DialogLayer {
public:
    static constexpr unsigned kChestCount = 10;

    CREATABLE(PlayerGotChestAnimationLayer);
    /// Chests are numbered from 0; a number beyond the last stands for the last.
    explicit PlayerGotChestAnimationLayer(unsigned chestNumber);

    /// Called with the layer just before it removes itself.
    void registerPlayerGotChestAnimationAfterActionDelegate(NodeCallback callback) {
        onClosed_ = std::move(callback);
    }

    void playAnimiateWhenCloseCurrentLayer() override { closeOnce({}); }
    bool onTouchBegan(const Touch& touch) override;

protected:
    bool onInitDialog() override;
    void removeThisLayerWhenClickCloseButtonCallBack() override;

private:
    void addRays(int z);
    void open();
    void raiseReward(Point place);

    unsigned chestNumber_;
    bool opened_ = false;
    NodeCallback onClosed_;
};

} // namespace grumbleton
