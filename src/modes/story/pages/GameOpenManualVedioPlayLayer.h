#pragma once

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// Offers the teaching video before the demonstration game. Its owner closes it.
class GameOpenManualVedioPlayLayer : public DialogLayer {
public:
    CREATABLE(GameOpenManualVedioPlayLayer);
    GameOpenManualVedioPlayLayer();
    bool init() override;

    /// Passed the video button, whose user data is a YouTobeVideoConfigInfo.
    void registerInstructionalVideoPlayBtnClickedDelegate(NodeCallback callback) {
        play_ = std::move(callback);
    }
    /// Passed the layer.
    void registerBtnClickedEndEventDelegate(NodeCallback callback) { close_ = std::move(callback); }

private:
    void onResponseVedioPlayButtonClickedEnd(Node* button) { play_(button); }
    void closeCurrentLayerFromParent() { close_(this); }

    NodeCallback play_;
    NodeCallback close_;
};

} // namespace grumbleton
