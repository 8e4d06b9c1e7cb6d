/*
 * Builds frame sequences and keeps them by name. Each frame is stored with the total of delay
 * units before it, so finding the frame for a progress is a binary search over the starts. Times
 * stay in units, so a change of the delay per unit leaves each frame's share of the duration as it
 * was.
 */
#include "engine/sprites/Animation.h"

#include <algorithm>

#include "engine/sprites/SpriteFrameCache.h"

namespace grumbleton::engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    auto* animation = make<Animation>(delayPerUnit);
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    return animation;
}

Animation* Animation::createWithNames(const std::vector<std::string>& names, float delayPerUnit) {
    auto* animation = make<Animation>(delayPerUnit);
    for (const std::string& name : names) {
        animation->addSpriteFrame(spriteFrame(name));
    }
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (frame != nullptr) {
        // The start is read before this frame's delay is added: delays of 1, 2 and 1 give starts
        // 0, 1 and 3 and a total of 4.
        frames_.push_back({frame, totalUnits_});
        totalUnits_ += delayUnits;
    }
}

SpriteFrame* Animation::frameAt(float progress) const {
    // A frame that is due exactly now must not be lost to rounding.
    constexpr float kSlackUnits = 0.001f;
    const float units = std::max(0.0f, progress) * totalUnits_ + kSlackUnits;
    // The frame before the first one that starts later is showing. With starts 0, 1 and 3,
    // progress 0.5 gives 2.001 units and the frame from 1.
    const auto next = std::ranges::upper_bound(frames_, units, {}, &Step::startUnits);
    return next != frames_.begin() ? std::prev(next)->frame.get() : nullptr;
}

AnimationCache& AnimationCache::shared() {
    return *Singleton<AnimationCache>::getInstance();
}

void AnimationCache::addAnimation(Animation* animation, std::string_view name) {
    animations_[std::string(name)] = animation;
}

Animation* AnimationCache::animationByName(std::string_view name) const {
    const auto found = animations_.find(name);
    return found != animations_.end() ? found->second.get() : nullptr;
}

void AnimationCache::removeAnimationByName(std::string_view name) {
    animations_.erase(std::string(name));
}

} // namespace grumbleton::engine
