/*
 * Draws one hero slot of the tower and passes its taps on through stored callbacks. The picture
 * made in init stays for the slot's lifetime, while the life frame, lock, glow and buttons are
 * removed and rebuilt as the slot changes. The slot's buttons share one member, so showing a new
 * one takes the old one away. Layers are kept apart by z: fallen mark 1, life frame 2, lock 3,
 * then the buttons from 4 to 6.
 */
#include "modes/tower/GameVarezoSelfHeroSprite.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroLevelTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/tower/TowerRules.h"
#include "modes/tower/TowerTexts.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using Slot = GameVarezoSelfHeroSprite;

constexpr const char* kFramePicture = "u_devilstower_heroframe_02.png";
constexpr const char* kLockPicture = "u_devilstower_heroframe_03.png";
constexpr Color kLockColor{255, 0, 0};
constexpr float kLockTextWidth = 200;
constexpr float kLockTextHeight = 56;
constexpr float kLockTextMargin = 12; ///< Between the words and the slot's rim, on each side.
constexpr Point kFreeGlowScale{1.3F, 0.88F};

// The tower's texts.
constexpr std::size_t kLockedText = 6;
constexpr std::size_t kNextRunText = 39;

} // namespace

GameVarezoSelfHeroSprite::GameVarezoSelfHeroSprite(std::uint16_t heroID)
    : TouchSprite(kFramePicture, kPriority, true), heroID_(heroID) {}

bool GameVarezoSelfHeroSprite::init() {
    auto* picture = GraySprite::create(
        heroID_ != 0 ? heroPicture(heroID_, SkinPicture::Small) : std::string(kUnknownHeroPicture),
        0, false);
    picture->setScaleX(1.3F);
    picture->setScaleY(1.4F);
    picture_ = addNode(this, picture, getContentCenter() + Point{2, 2});
    // An empty slot still gets its picture, fully transparent, so that picture_ can be filled
    // later. It returns before the life display, which needs a hero.
    if (heroID_ == 0) {
        picture->setOpacity(0);
        return true;
    }
    updateCurrentGameVarezoSelfHeroSpriteBloodDisplay(
        playerInfo().getSingleGameVarezoHeroDetailInfo(heroID_).remainingLife);
    return true;
}

void GameVarezoSelfHeroSprite::registerGameVarezoSelfHeroSpriteClickResponseDelegate(
    NodeCallback choose, NodeCallback replace, NodeCallback tipLook) {
    // Register these before the slot's buttons can be tapped: the click handlers call choose_ and
    // replace_ without checking them.
    choose_ = std::move(choose);
    replace_ = std::move(replace);
    tipLook_ = std::move(tipLook);
}

void GameVarezoSelfHeroSprite::updateCurrentGameVarezoSelfHeroSpriteBloodDisplay(int life) {
    // The old frame and fallen mark go first, so repeated calls replace the display rather than
    // stack it.
    deleteCurrentHeroBloodDisplayWhenGameUseCurrentHero();
    const bool isStanding = life > 0;
    // A life of 0 or less greys the picture, and picks the other frame and the fallen mark below.
    picture_->setIsShowGray(!isStanding);
    lifeFrame_ = addSprite(
        this, isStanding ? "u_devilstower_heroframe_01.png" : "u_devilstower_heroframe_04.png",
        getContentCenter(), {.z = 2});
    if (!isStanding) {
        fallen_ = addSprite(this, "u_devilstower_heroframe_05.png", getContentCenter(), {.z = 1});
    }
    // The most comes from heroID_, so the slot must already hold the hero whose life is passed in.
    const int most =
        gameData().heroLevels().getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(heroID_);
    const auto text = static_cast<std::size_t>(towerLifeTextOf(life, most));
    addColorLabel(lifeFrame_.get(), formatText(towerTexts()[text], life, most),
                  {40, lifeFrame_->getHeight() / 2 - 25},
                  {.font = kFontAmount, .anchor = kAnchorLeft});
}

void GameVarezoSelfHeroSprite::deleteCurrentHeroBloodDisplayWhenGameUseCurrentHero() {
    removeAndForget(lifeFrame_);
    removeAndForget(fallen_);
}

void GameVarezoSelfHeroSprite::addLockFrame(const std::string& text, Point offset, Point anchor,
                                            float scale) {
    // Both lock texts use this one frame, so a second call replaces the words of the first.
    removeAndForget(lock_);
    lock_ = addSprite(this, kLockPicture, getContentCenter(), {.z = 3});
    // The words may fill the lock's width less a margin on each side: a lock 180 wide leaves 180 -
    // 2 * 12 = 156.
    addColorLabel(lock_.get(), text, Point{lock_->getWidth() / 2, 0} + offset,
                  {.scale = scale,
                   .color = kLockColor,
                   .anchor = anchor,
                   .width = kLockTextWidth,
                   .alignment = TextAlignment::Center,
                   .fitWidth = lock_->getWidth() - 2 * kLockTextMargin,
                   .fitHeight = kLockTextHeight});
}

void GameVarezoSelfHeroSprite::setGameVarezoSelfHeroLockSprite(bool locked, int required) {
    if (!locked) {
        // This also takes away the next-run notice, which is held in the same lock_.
        removeAndForget(lock_);
        return;
    }
    addLockFrame(formatText(towerTexts()[kLockedText], required), {5, 20}, kAnchorBottom, 1.5F);
}

void GameVarezoSelfHeroSprite::createNextChallengeBecomeEffectiveLabel() {
    // The sprite created here is only measured. The offset counts from the lock's lower edge, so
    // half the height less 20 puts the words a little below the middle.
    addLockFrame(towerTexts()[kNextRunText],
                 {5, Sprite::create(kLockPicture)->getHeight() / 2 - 20}, kAnchorCenter, 1.25F);
}

void GameVarezoSelfHeroSprite::showHeroCanSelectStatusParticleSystem() {
    // Clearing first lets this be called again without a second glow or a second pair of buttons.
    clearCurrentHeroSlotCanSelectHeroStatusSprite();
    ParticleSystem* glow = addParticles(this, "particle_devilstower_heroselect2.plist",
                                        getContentCenter() + Point{4, 2}, 1);
    // The outline drawn round the slot's frame.
    glow->setScaleX(kFreeGlowScale.x);
    glow->setScaleY(kFreeGlowScale.y);
    canSelect_ = glow;

    // An invisible button with the frame's own picture makes the whole slot tappable, not just the
    // add icon above it. Both lead to the same handler.
    auto* area = ZoomInOutButtonSprite::create(kFramePicture, kButtonPriority, true, true);
    area->setScaleFactor(1);
    area->setOpacity(0);
    area->setOnClick([this](Node*) { onResponseChooseBtnClicked(); });
    slotButton_ = addNode(this, area, getContentCenter(), {.z = 4});

    auto* add = ZoomInOutButtonSprite::create("u_button_devilstower_heroadd.png", kButtonPriority,
                                              true, true);
    add->setScaleFactor(1);
    add->setOnClick([this](Node*) { onResponseChooseBtnClicked(); });
    addIcon_ = addNode(this, add, getContentCenter(), {.z = 5});
}

void GameVarezoSelfHeroSprite::clearCurrentHeroSlotCanSelectHeroStatusSprite() {
    removeAndForget(canSelect_);
    // slotButton_ may by now be the button from updateReplaceGameVarezoSelfHeroBtnSprite, which
    // then goes too.
    removeAndForget(slotButton_);
    removeAndForget(addIcon_);
}

void GameVarezoSelfHeroSprite::updateReplaceGameVarezoSelfHeroBtnSprite(bool choose) {
    // The slot-wide button and the add icon give way to the corner button. The glow in canSelect_
    // is left alone.
    removeAndForget(slotButton_);
    removeAndForget(addIcon_);
    auto* button = ZoomInOutButtonSprite::create(
        choose ? "u_button_devilstower_herocha.png" : "u_button_devilstower_herosubtract.png",
        kButtonPriority, true, true);
    if (choose) {
        button->setOnClick([this](Node*) { onResponseChooseBtnClicked(); });
    } else {
        button->setOnClick([this](Node*) { onResponseReplaceBtnClicked(); });
    }
    // Half the button's size in from the right and lower edges sets it flush in the corner: in a
    // slot 200 wide, a button 40 wide is centred at x = 180.
    const Size size = button->getContentSize();
    slotButton_ = addNode(this, button, {getWidth() - size.width / 2, size.height / 2}, {.z = 6});
}

void GameVarezoSelfHeroSprite::showPlayerCurrentSelectHeroImageSprite(std::uint16_t heroID) {
    // Set before anything else, so that getCurrentSelectHeroID and a later life update refer to
    // the new hero. The life frame itself is not touched here.
    heroID_ = heroID;
    if (heroID == 0) {
        picture_->setPicture(kUnknownHeroPicture);
        // Hidden rather than removed, so the same picture can be shown again when a hero is put
        // in.
        picture_->setOpacity(0);
        removeAndForget(slotButton_);
        removeAndForget(addIcon_);
        return;
    }
    ParticleSystem* flash =
        burstParticles(this, "ui_particle_manual_skinbuy.plist", getContentCenter(), 7);
    flash->setScaleY(0.6F);
    picture_->setPicture(heroPicture(heroID, SkinPicture::Small));
    picture_->setOpacity(255);
    // A filled slot offers to give its hero back, which also drops the buttons for choosing one.
    updateReplaceGameVarezoSelfHeroBtnSprite(false);
}

void GameVarezoSelfHeroSprite::onResponseChooseBtnClicked() {
    playSound("SFX_General_Selection.mp3");
    choose_(this);
}

void GameVarezoSelfHeroSprite::onResponseReplaceBtnClicked() {
    playSound("SFX_General_Selection.mp3");
    replace_(this);
}

void GameVarezoSelfHeroSprite::onTouchEnded(const Touch& touch) {
    endPoint_ = touch.getLocation();
    // A touch that was not pressed on this slot, or that ends while touch is off, stops here and
    // leaves the long press as it is.
    if (!pressed_ || !canTouch_) {
        return;
    }
    cancelLongPress();
    // With the flag set, the click is sent even when the finger lifts outside the slot. With it
    // off, the touch must end inside.
    if (getMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag() || containsTouchLocation(touch)) {
        click_(this);
    }
}

} // namespace grumbleton
