/*
 * Walks through the chain with one timer at a time, where each step starts a movement and books
 * the next step.
 */
#pragma once

#include <vector>

#include "app/comic/ComicScript.h"

namespace grumbleton {

/// Plays a chain of movements on an armature, after a delay, and then removes itself.
class ArmatureMultAnimateLayer : public Layer {
public:
    CREATABLE(ArmatureMultAnimateLayer);
    ArmatureMultAnimateLayer(std::vector<ComicMovement> chain, Armature* armature, float delay)
        : chain_(std::move(chain)), armature_(armature) {
        runAfter(delay, {this, &ArmatureMultAnimateLayer::PlayMultAnimate});
    }

private:
    void PlayMultAnimate() {
        // The armature belongs to another parent and may be gone before the chain ends; the layer
        // then just removes itself.
        if (armature_ && next_ < chain_.size()) {
            const ComicMovement& movement = chain_[next_++];
            armature_->play(movement.name, movement.loops ? Looping::Forever : Looping::Once);
            // The last movement's seconds are not waited for: the layer goes as soon as that
            // movement has started, and the armature plays on.
            if (next_ < chain_.size()) {
                runAfter(movement.seconds, {this, &ArmatureMultAnimateLayer::PlayMultAnimate});
                return;
            }
        }
        removeFromParent();
    }

    std::vector<ComicMovement> chain_;
    WeakRef<Armature> armature_;
    std::size_t next_ = 0;
};

} // namespace grumbleton
