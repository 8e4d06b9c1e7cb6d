#pragma once

#include <cstdint>

#include "foundation/Engine.h"

namespace grumbleton {

class GraySprite;
class HeroSkinInfo;
class ExLabelBMFont;

/// The small tile of one skin: its picture on a frame, its name on a plate, a highlight for the
/// skin in use and a lock frame while the skin is not owned. A touch only reports the tile.
class HeroCardSkinSprite : public Sprite {
public:
    static constexpr int kPictureTag = 1003;
    static constexpr int kHighlightTag = 1001;
    static constexpr int kPicturePriority = -134;

    CREATABLE(HeroCardSkinSprite);
    /// Borrows the record; `create` gives null for none.
    explicit HeroCardSkinSprite(HeroSkinInfo* skin) : skin_(skin) {}
    bool init() override;

    void registerHeroSkinButtonClicked(NodeCallback callback) { onClick_ = std::move(callback); }
    HeroSkinInfo* getHeroCardSkinInfo() const { return skin_; }

    /// Orange for the skin in use, which depends on the hero record alone; blue for another owned
    /// skin, grey for one not owned.
    void updateHeroSkinNameLabelByHeroSkinStatus(std::uint16_t heroId);
    void setDefaultSkinFlagDisplay(bool visible);
    void setCurrentSpriteGrayWhenHeroNotBought(bool grey);
    void setCurrentSpriteOpacity(int opacity);
    bool getCurrentHeroSkinSpriteWetherScaleFlag() const { return scaleFlag_; }
    void setCurrentHeroSkinSpriteWetherScaleFlag(bool flag) { scaleFlag_ = flag; }

    GraySprite* picture() const { return picture_.get(); }
    bool isLocked() const { return lockFrame_ && lockFrame_->isVisible(); }

    /// The purchase: a sound, sparks, the lock frame shakes and breaks.
    void playUnlockAnimationWithHeroCardSkinSprite();
    void playParticleSystemWithWithHeroCardSkinSprite();

private:
    void OnHeroSkinButtonClickedEnd();

    HeroSkinInfo* skin_;
    NodeCallback onClick_;
    WeakRef<GraySprite> picture_;
    WeakRef<ExLabelBMFont> name_;
    WeakRef<Sprite> namePlate_;
    WeakRef<Sprite> lockFrame_;
    bool scaleFlag_ = false;
};

/// Moves a lock from where it stands by the small shake that precedes its breaking.
Action lockShake(Point from);

} // namespace grumbleton
