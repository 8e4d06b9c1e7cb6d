#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// Covers the screen while the textures are reloaded, one a frame, after the graphics context has
/// been recreated. It adds itself to the running scene and removes itself when done.
class ReloadLayer : public ColorLayer {
public:
    CREATABLE(ReloadLayer);
    ReloadLayer() : ColorLayer(kBlack) {}

    bool init() override;

private:
    void updateReload();
    void showProgress();

    WeakRef<LabelTTF> progress_;
};

} // namespace grumbleton
