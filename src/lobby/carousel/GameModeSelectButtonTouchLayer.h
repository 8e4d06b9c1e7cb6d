/*
 * Filters touches by where they begin: one that starts on the middle band of the window is passed
 * to the registered callbacks, and one that starts above or below it is refused.
 * registEventListener supplies those callbacks, so it belongs before the first touch.
 */
#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// Reports the touches that begin between the lobby's top and bottom bars, and lets them by.
class GameModeSelectButtonTouchLayer : public Layer {
public:
    using TouchCallback = Callback<const Touch&>;

    static constexpr int kPriority = 2;

    CREATABLE(GameModeSelectButtonTouchLayer);
    GameModeSelectButtonTouchLayer() { enableTouch(kPriority, false); }

    void registEventListener(TouchCallback began, TouchCallback moved, TouchCallback ended) {
        began_ = std::move(began);
        moved_ = std::move(moved);
        ended_ = std::move(ended);
    }

    bool onTouchBegan(const Touch& touch) override {
        const float y = touch.getLocation().y;
        // The limits themselves count as inside: in a window 640 high, touches at 100 and at 540
        // are both reported.
        if (y < kBarHeight || y > winHeight() - kBarHeight) {
            return false;
        }
        began_(touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { moved_(touch); }
    void onTouchEnded(const Touch& touch) override { ended_(touch); }

private:
    static constexpr float kBarHeight = 100;

    TouchCallback began_;
    TouchCallback moved_;
    TouchCallback ended_;
};

} // namespace grumbleton
