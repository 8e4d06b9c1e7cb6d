/*
 * Shows a rage skill as the sprite's own picture, with a frame and a hidden highlight as children.
 * `init` and later changes go through the same update, which reads the borrowed record afresh, so
 * the record has to outlive the sprite.
 */
#include "widgets/RageSkillSprite.h"

#include "data/CardTable.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kHighlightZ = 2;
constexpr int kEffectZ = 255;

} // namespace

bool RageSkillSprite::init() {
    if (skill_ == nullptr) {
        return false;
    }
    frame_ = addNode(this, Sprite::create(), {}, {.scale = 0.93F});
    // Sets the picture that gives the sprite its size; only then is the centre right for frame and
    // highlight.
    updateRageSkillFrameBackgroundSpriteDisplayImage();
    frame_->setPosition(getContentCenter());
    highlight_ = addParticles(this, "Selected03.plist", getContentCenter(), kHighlightZ, 1.65F);
    highlight_->setVisible(false);
    return true;
}

std::uint16_t RageSkillSprite::getRageSkillID() const {
    return skill_->getRageSkillID();
}

void RageSkillSprite::updateRageSkillFrameBackgroundSpriteDisplayImage() {
    const bool enhanced = enhancedLook_.value_or(skill_->getRageSkillWhetherEnhancedFlag());
    setPicture(enhanced ? skill_->getRageSkillEnhancedImageName()
                        : skill_->getRageSkillNotEnhancedImageName());
    // The lock decides the frame before the look does: a locked skill given the enhanced look has
    // the enhanced picture in the locked frame.
    if (!skill_->getRageSkillWhetherUnlockFlag()) {
        frame_->setPicture("ui_frame_manual_rageskill_03.png");
    } else {
        frame_->setPicture(enhanced ? "ui_frame_manual_rageskill_02.png"
                                    : "ui_frame_manual_rageskill_01.png");
    }
}

void RageSkillSprite::showRageSkillUnlockAnimation() {
    burstParticles(this, "ui_particle_manual_broken.plist", getContentCenter(), kEffectZ, 1.35F);
}

void RageSkillSprite::showRageSkillEnhancedParticleSystem() {
    burstParticles(this, "particle_rageskill_upgrade_02.plist", getContentCenter(), kEffectZ)
        ->setScale(0.7F, 0.85F);
}

} // namespace grumbleton
