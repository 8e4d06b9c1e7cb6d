/*
 * Stacks a hero's picture, frame, name and marks into a card, and turns touches into callbacks.
 * `init` gives a bought hero a level plate, and any other a lock and a darkened look. Clicks are
 * taken by the picture, a child with its own touch handling, while drags are handled by the card
 * itself. The marks are kept as weak references, so that later updates can take them away or add
 * them again.
 */
#include "widgets/PvC3v3HeroCardSprite.h"

#include <cmath>

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

// The frame covers the edge of the picture, name and level lie over the frame, and lock, tick and
// sparkles lie over them all.
constexpr int kPictureZ = 2;
constexpr int kFrameZ = 3;
constexpr int kLevelZ = 4;
constexpr int kMarkZ = 15;
constexpr Color kDarkened{100, 100, 100};
/// The strip along the right edge of the window that belongs to the screen's own controls.
constexpr float kSideControlsWidth = 210;

} // namespace

PvC3v3HeroCardSprite::PvC3v3HeroCardSprite(HeroCardInfo* hero)
    : GameBtnSpriteEffect("ui_alpha_16.png", "", false, kPriority, true), hero_(hero) {}

bool PvC3v3HeroCardSprite::init() {
    if (hero_ == nullptr) {
        return false;
    }
    setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    setIsCanMove(true);

    frame_ = Sprite::create("ui__frame_manual_hero_smallframe.png");
    // The size has to be set before the first `getContentCenter`, since all parts are placed
    // around that centre.
    setContentSize(frame_->getContentSize());
    addChildAt(frame_.get(), getContentCenter(), kFrameZ);
    // Asked before the card, which swallows the touch.
    picture_ = GraySprite::create(skinPicture(hero_->getHeroDefaultSkinID(), SkinPicture::Card),
                                  kPriority - 1, false);
    addNode(this, picture_.get(), getContentCenter() + Point{0, 3},
            {.scale = 1.45F, .z = kPictureZ, .tag = kFaceTag});
    picture_->setOnClick({this, &PvC3v3HeroCardSprite::onPictureClicked});
    addLabel(this, hero_->getHeroShortName(), getContentCenter() + Point{0, 119},
             {.scale = 1.25F, .fitWidth = 170, .z = kLevelZ});

    if (hero_->getHeroBoughtStatus()) {
        addLevel();
    } else {
        lock_ = addSprite(this, "ui_icon_manual_lock.png", getContentCenter(),
                          {.scale = 2.5F, .z = kMarkZ});
        // Tints both frame and picture, so it can run only after the two exist.
        setDarkened(true);
    }
    return true;
}

void PvC3v3HeroCardSprite::addLevel() {
    const std::uint8_t level = hero_->getCurrentHeroPracticeLevel();
    const auto heroId = static_cast<std::uint16_t>(hero_->getHeroCardID());
    if (gameData().heroes().getSpecifiedGameHeroBottomFrameEnumValue(heroId, level) ==
        GameHeroBottomFrameEnumValue::Special) {
        frame_->setPicture("ui__frame_manual_hero_smallframe2.png");
    }
    const Point plate{getWidth() / 2 - 15, 85};
    addSprite(this, "ui_3v3_background_level.png", plate, {.scale = 1.89F, .z = kFrameZ});
    // Added empty and filled through its tag below, so that the first level and later ones are
    // formatted in the same place.
    addLabel(this, "", plate - Point{30, 0},
             {.font = kFontAmount, .scale = 1.3F, .z = kLevelZ, .tag = kLevelTag});
    updateHeroLevel(level);
}

// A card whose hero was not bought at `init` has no such label, and the call changes nothing.
void PvC3v3HeroCardSprite::updateHeroLevel(int level) {
    if (auto* label = getChildByTag<Label>(kLevelTag)) {
        label->setString(levelText(level));
    }
}

void PvC3v3HeroCardSprite::showCurrentSelectedParticleSystem(bool shown) {
    if (!shown) {
        // Showing the sparkles again while they run keeps the running ones; hiding forgets them,
        // so the next call starts new ones.
        removeAndForget(sparkles_);
    } else if (!sparkles_) {
        sparkles_ = addParticles(this, "particle_devilstower_heroselect.plist", getContentCenter(),
                                 kMarkZ, 2.65F);
    }
}

void PvC3v3HeroCardSprite::updateCurrentPvC3v3HeroCardSpriteDisplaySelectedStatus(bool selected) {
    setDarkened(selected);
    // The old tick goes in either case, so selecting a card twice still leaves one tick.
    removeAndForget(tick_);
    if (selected) {
        tick_ =
            addSprite(this, "ui_devilstower_hero_select.png", getContentCenter(), {.z = kMarkZ});
    }
}

void PvC3v3HeroCardSprite::updateCurrentPvC3v3HeroCardSpriteStatus() {
    removeAndForget(lock_);
    setDarkened(false);
}

void PvC3v3HeroCardSprite::setDarkened(bool darkened) {
    frame_->setColor(darkened ? kDarkened : kWhite);
    picture_->setColor(darkened ? kDarkened : kWhite);
}

void PvC3v3HeroCardSprite::onPictureClicked() {
    // In a window 1280 wide, a click counts only left of 1070. The count is raised first, so the
    // callback sees this click included.
    if (picture_->getCurrentClickedPointCoordinate().x < winWidth() - kSideControlsWidth) {
        ++SelectItemClickedTimes_;
        onPick_(this);
    }
}

bool PvC3v3HeroCardSprite::onTouchBegan(const Touch& touch) {
    // An earlier drag must not rule out a long press now.
    inMove_ = false;
    return GameBtnSpriteEffect::onTouchBegan(touch);
}

void PvC3v3HeroCardSprite::onTouchMoved(const Touch& touch) {
    // Repeated for each move outside the card, and the same move can still be reported as a drag
    // below.
    if (!containsTouchLocation(touch)) {
        movedOut_(this);
    }
    const Point step = touch.getDelta();
    // More than 1 in either direction makes a drag, so a step of 0.5, 3 is reported too, with 0.5
    // as its horizontal part. That part is stored before the callback, which reads it from the
    // card.
    if (canMove_ && (std::abs(step.x) > 1 || std::abs(step.y) > 1)) {
        inMove_ = true;
        deltaPointX_ = step.x;
        moved_(this);
    }
}

} // namespace grumbleton
