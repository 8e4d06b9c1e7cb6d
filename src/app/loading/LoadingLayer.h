#pragma once

#include <string>

#include "data/RunTimeFlags.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

class HeroCardInfo;

/// The screen behind which a scene loads: a plain picture, or a hero with his story and a tip. It
/// swallows every touch. The scene removes it.
class LoadingLayer : public DialogLayer {
public:
    static constexpr int kTag = 1000;

    CREATABLE(LoadingLayer);
    explicit LoadingLayer(LoadingLayerInitializeMaterial material);
    ~LoadingLayer() override;

    bool init() override;

    /// Replaces the turning ring by a prompt to touch the screen.
    void showClickScreenContinueLableWhenLoadingFinish();
    /// Called by the next touch, once.
    void registerLoadingLayerClickedResponseEventListener(NodeCallback callback) {
        onTouched_ = std::move(callback);
    }

    bool onTouchBegan(const Touch& touch) override;

private:
    void addHero(const HeroCardInfo& hero, std::uint16_t skinId);
    void addTip(int index);

    LoadingLayerInitializeMaterial material_;
    std::string heroSheet_;
    NodeCallback onTouched_;
    bool touched_ = false;
};

} // namespace grumbleton
