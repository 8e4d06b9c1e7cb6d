#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprites/SpriteFrame.h"

namespace grumbleton::engine {

/// Frames shown one after another by the `animate` action.
class Animation : public Object {
public:
    /// Null frames are skipped.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    static Animation* createWithNames(const std::vector<std::string>& names, float delayPerUnit);
    explicit Animation(float delayPerUnit) : delayPerUnit_(delayPerUnit) {}

    /// The frame shows for `delayUnits` times the delay per unit.
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    int getFrameCount() const { return static_cast<int>(frames_.size()); }
    /// The frame showing at a fraction of the duration; null when there are none.
    SpriteFrame* frameAt(float progress) const;

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDuration() const { return totalUnits_ * delayPerUnit_; }

    /// Off by default: the sprite keeps the last frame.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

private:
    struct Step {
        Ref<SpriteFrame> frame;
        float startUnits;
    };

    std::vector<Step> frames_;
    float totalUnits_ = 0;
    float delayPerUnit_;
    bool restoreOriginalFrame_ = false;
};

class AnimationCache {
public:
    static AnimationCache& shared();

    /// Replaces an animation of the same name.
    void addAnimation(Animation* animation, std::string_view name);
    /// Null when there is none; the caller decides whether that is a miss.
    Animation* animationByName(std::string_view name) const;
    void removeAnimationByName(std::string_view name);
    void removeAllAnimations() { animations_.clear(); }

private:
    std::map<std::string, Ref<Animation>, std::less<>> animations_;
};

} // namespace grumbleton::engine
