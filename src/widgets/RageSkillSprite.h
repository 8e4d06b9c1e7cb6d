#pragma once

#include <cstdint>
#include <optional>

#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

class GameRageSkillInfo;

/// A rage skill's picture, in a frame that tells whether it is locked, unlocked or enhanced.
class RageSkillSprite : public TouchSprite {
public:
    static constexpr int kPriority = -31;

    CREATABLE(RageSkillSprite);
    /// Borrows the record. `create` gives null for none. `enhancedLook` shows the skill enhanced or
    /// not whatever the record says; without it the record decides.
    explicit RageSkillSprite(const GameRageSkillInfo* skill,
                             std::optional<bool> enhancedLook = std::nullopt)
        : TouchSprite(kPriority, false), skill_(skill), enhancedLook_(enhancedLook) {}
    bool init() override;

    std::uint16_t getRageSkillID() const;
    bool isHighLighted() const { return highlight_->isVisible(); }
    void setRageSkillSpriteHighLight(bool highlighted) { highlight_->setVisible(highlighted); }
    /// Follows the record's flags, and the look it was given.
    void updateRageSkillFrameBackgroundSpriteDisplayImage();
    void showRageSkillUnlockAnimation();
    void showRageSkillEnhancedParticleSystem();

private:
    const GameRageSkillInfo* skill_;
    std::optional<bool> enhancedLook_;
    WeakRef<Sprite> frame_;
    WeakRef<Node> highlight_;
};

} // namespace grumbleton
