#pragma once

#include "data/HeroLevelTable.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {

/// A node of the talents panel. It is drawn from the entries of its talent and remembers the entry
/// to buy next, or the last one once all are bought.
class HeroTalentNode : public ZoomInOutButtonSprite {
public:
    using Unlock = GameSingleHeroSingleLevelUnlockInfo;

    static constexpr int kTag = 26;
    static constexpr int kPictureTag = 4131;

    CREATABLE(HeroTalentNode);
    HeroTalentNode(const Unlock& first, int priority)
        : ZoomInOutButtonSprite("ui_bg_manual_heroes_talents_01.png", priority, false, false),
          first_(first),
          next_(first) {}

    /// The entry that the node was made from, which names its talent.
    const Unlock& first() const { return first_; }
    void setFirst(const Unlock& entry) { first_ = entry; }
    const Unlock& next() const { return next_; }
    void setNext(const Unlock& entry) { next_ = entry; }
    int progress() const { return progress_; }
    int steps() const { return steps_; }
    void setProgress(int done, int steps) {
        progress_ = done;
        steps_ = steps;
    }
    bool isComplete() const { return progress_ >= steps_; }

private:
    Unlock first_;
    Unlock next_;
    int progress_ = 0;
    int steps_ = 1;
};

} // namespace grumbleton
