#pragma once

#include <functional>
#include <string>

#include "support/battle/TouchPlayer.h"

namespace grumbleton {

/// A newcomer at a guided table. He knows no script: he touches to continue when told to, touches
/// where the finger points and drags as it shows. Only where nothing is shown does he choose.
class GuideFollower {
public:
    GuideFollower(Harness& stage, std::uint32_t seed) : stage_(stage), player_(stage, seed) {
        player_.setOpensSpecialCards(false);
    }

    /// Looks at the table for a moment, then makes at most one gesture.
    void act(GameLayer& table);

    /// Called just before each gesture that follows the guide.
    void setWatcher(std::function<void()> watcher) { watcher_ = std::move(watcher); }
    /// The gestures that he had to choose by himself.
    int unguidedMoves() const { return unguidedMoves_; }

private:
    bool followGuide(GameLayer& table);
    void followFinger(WeakRef<Node> finger);

    Harness& stage_;
    TouchPlayer player_;
    std::function<void()> watcher_ = [] {};
    int unguidedMoves_ = 0;
};

} // namespace grumbleton
