#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

/// A strip that follows the finger downwards and clicks when it is let go far enough down.
class TrustCancelButton : public TouchSprite {
public:
    static constexpr float kCancelDistance = 80;

    CREATABLE(TrustCancelButton);
    using TouchSprite::TouchSprite;

    /// The strip follows the finger only at or below this height.
    void setOriginalPosition(Point position) { originalPosition_ = position; }

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    static constexpr int kSpringAction = 1;

    Point originalPosition_;
};

/// Blocks the table during auto-play, with a strip that the player drags down to take over again.
/// Its owner places it at (0, -160), sets the strip's click callback and opens it.
class TrustCancelLayer : public DialogLayer {
public:
    CREATABLE(TrustCancelLayer);
    TrustCancelLayer();
    bool init() override;

    void openCancelTrustLayer();
    TrustCancelButton* getTrustCancelBtn() const { return strip_; }

private:
    WeakRef<TrustCancelButton> strip_;
};

} // namespace grumbleton
