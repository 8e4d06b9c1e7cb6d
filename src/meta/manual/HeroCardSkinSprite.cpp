/*
 * Builds the tile of one skin and keeps its look in step with whether the skin is owned and in
 * use. init lays out the children once and keeps weak references to them; the setters then only
 * recolour, fade or show those children, so they need an init that succeeded. The name's status
 * colour and the highlight are left to the caller after init. For a purchase the lock frame shakes
 * first, and the end of that action hides it and throws the fragments.
 */
#include "meta/manual/HeroCardSkinSprite.h"

#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/TouchSprite.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr Color kInUseColor{254, 150, 1};
constexpr Color kOwnedColor{33, 159, 223};
constexpr Color kNotOwnedColor{202, 202, 202};
constexpr int kLockZ = 254;
/// The name stands in front of the lock and the highlight, which would hide its ends.
constexpr int kNameZ = kLockZ + 1;
constexpr float kNameMargin = 8;
constexpr int kEffectZ = 2;

} // namespace

// Each target is measured from the same starting point, so the offsets do not add up: from (100,
// 50) the lock goes to (99, 51), (100.8, 49.2) and (99.3, 50.3), and rests at (100, 49.9) after
// 0.36 seconds.
Action lockShake(Point from) {
    return sequence(moveTo(0.12F, from + Point{-1, 1}), moveTo(0.075F, from + Point{0.8F, -0.8F}),
                    moveTo(0.075F, from + Point{-0.7F, 0.3F}),
                    moveTo(0.09F, from + Point{0, -0.1F}));
}

bool HeroCardSkinSprite::init() {
    if (skin_ == nullptr) {
        return false;
    }
    setPicture("ui_frame_1v1selected_herosmall_bg.png");
    auto* picture =
        GraySprite::create(skinPictureName(skin_->getHeroSkinImageName(), SkinPicture::Small),
                           kPicturePriority, false);
    picture->setOnClick({this, [this] { OnHeroSkinButtonClickedEnd(); }});
    picture->setIsShowGray(!skin_->getHeroSkinBoughtStatus());
    picture_ = addChildAt(picture, getContentCenter(), 0, kPictureTag);

    const Point middle = picture->getContentCenter();
    // The name plate is a sibling of the picture, not its child, so the picture's lower left
    // corner is worked out in the tile's space. With a picture at (60, 70) and a middle of (50,
    // 50), the corner is (10, 20) and the plate stands at (60, 30).
    const Point pictureOrigin = picture->getPosition() - Point{middle.x, middle.y};
    Sprite* plate = addSprite(this, "ui_frame_1v1selected_herosmall_namebg.png",
                              pictureOrigin + Point{middle.x, 10}, {.z = kNameZ});
    plate->setCascadeOpacityEnabled(true);
    namePlate_ = plate;
    name_ = addLabel(plate, skin_->getHeroSkinName(), plate->getContentCenter(),
                     {.scale = 0.8F, .fitWidth = plate->getWidth() - kNameMargin});
    addSprite(picture, "ui_frame_1v1selected_herosmall_bg_light.png", middle,
              {.tag = kHighlightTag})
        ->setVisible(false);
    lockFrame_ = addSprite(this, "ui_manual_heroskin_framebg_02.png", {},
                           {.anchor = kAnchorBottomLeft, .z = kLockZ});
    // The frame is made for an owned skin too, only hidden, so that the opacity setter can use it
    // without a test.
    lockFrame_->setVisible(!skin_->getHeroSkinBoughtStatus());
    return true;
}

void HeroCardSkinSprite::OnHeroSkinButtonClickedEnd() {
    if (onClick_) {
        onClick_(this);
    }
}

void HeroCardSkinSprite::updateHeroSkinNameLabelByHeroSkinStatus(std::uint16_t heroId) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    // A hero id missing from the table falls through to the two ownership colours.
    if (hero != nullptr && hero->getHeroDefaultSkinID() == skin_->getHeroSkinID()) {
        name_->setColor(kInUseColor);
    } else {
        name_->setColor(skin_->getHeroSkinBoughtStatus() ? kOwnedColor : kNotOwnedColor);
    }
}

void HeroCardSkinSprite::setDefaultSkinFlagDisplay(bool visible) {
    if (Node* highlight = picture_->getChildByTag(kHighlightTag)) {
        highlight->setVisible(visible);
    }
}

void HeroCardSkinSprite::setCurrentSpriteGrayWhenHeroNotBought(bool grey) {
    picture_->setIsShowGray(grey);
}

void HeroCardSkinSprite::setCurrentSpriteOpacity(int opacity) {
    picture_->setOpacity(opacity);
    if (Node* highlight = picture_->getChildByTag(kHighlightTag)) {
        highlight->setOpacity(opacity);
    }
    lockFrame_->setOpacity(opacity);
    // The name needs no call of its own, because init lets the plate pass its opacity on.
    namePlate_->setOpacity(opacity);
}

void HeroCardSkinSprite::playUnlockAnimationWithHeroCardSkinSprite() {
    playSound(sounds::kUnlock);
    burstParticles(this, "ui_particle_manual_skinbuy.plist", getContentCenter(), kEffectZ)
        ->setScale(0.75F, 0.4F);
    lockFrame_->runAction(
        sequence(lockShake(lockFrame_->getPosition()),
                 call({this, [this] { playParticleSystemWithWithHeroCardSkinSprite(); }})));
}

void HeroCardSkinSprite::playParticleSystemWithWithHeroCardSkinSprite() {
    lockFrame_->setVisible(false);
    // The frame is anchored by its lower left corner at the tile's origin, so half its size is its
    // middle.
    const Size lock = lockFrame_->getContentSize();
    burstParticles(this, "ui_particle_manual_broken.plist",
                   {lock.width / 2 + 5, lock.height / 2 + 5}, kEffectZ, 0.5F);
}

} // namespace grumbleton
