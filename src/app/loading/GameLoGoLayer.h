#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// The splash of a cold start: the game's logo, then its maker's.
class GameLoGoLayer : public ColorLayer {
public:
    static constexpr float kSeconds = 6;

    CREATABLE(GameLoGoLayer);
    GameLoGoLayer();

    /// Called once, after `kSeconds`. The splash stays until its owner takes it away.
    void registerLoGoLayerExecuteCompleteDelegate(NodeCallback callback) {
        onComplete_ = std::move(callback);
    }

private:
    void addLogo(const char* picture, float startsAt, const char* sound);
    void onResponseLoGoLayerExecuteComplete() { onComplete_(this); }
    static void playEffectCallFun(const char* sound);

    NodeCallback onComplete_;
};

} // namespace grumbleton
