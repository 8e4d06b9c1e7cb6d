#pragma once

#include <cstdint>

#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

class GameRageSkillInfo;

/// A rage skill's picture, in a frame that tells whether it is locked, unlocked or enhanced.
class RageSkillSprite : public TouchSprite {
public:
    static constexpr int kPriority = -31;

    CREATABLE(RageSkillSprite);
    /// Borrows the record. `create` gives null for none.
    explicit RageSkillSprite(const GameRageSkillInfo* skill)
        : TouchSprite(kPriority, false), skill_(skill) {}
    bool init() override;

    std::uint16_t getRageSkillID() const;
    bool isHighLighted() const { return highlight_->isVisible(); }
    void setRageSkillSpriteHighLight(bool highlighted) { highlight_->setVisible(highlighted); }
    /// Follows the record's flags.
    void updateRageSkillFrameBackgroundSpriteDisplayImage();
    void showRageSkillUnlockAnimation();
    void showRageSkillEnhancedParticleSystem();

private:
    const GameRageSkillInfo* skill_;
    WeakRef<Sprite> frame_;
    WeakRef<Node> highlight_;
};

} // namespace grumbleton
