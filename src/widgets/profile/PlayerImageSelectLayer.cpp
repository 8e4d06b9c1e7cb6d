/*
 * Lays portraits out in four by four grids on pages that stand side by side, and turns touches on
 * them into calls to the owner. The layer builds a sprite for each record that is to be displayed,
 * tags it with the record's id and finds the current one again by that tag. Pressing a locked
 * portrait calls hint_, and a short tap on an unlocked one calls chosen_. current_ is the portrait
 * in use and picked_ the one that awaits an answer: the owner then makes the pick current or moves
 * the highlight back to current_.
 */
#include "widgets/profile/PlayerImageSelectLayer.h"

#include "data/PortraitTable.h"
#include "foundation/Build.h"
#include "widgets/profile/ProfileParts.h"

namespace grumbleton {
namespace {

constexpr int kPortraitPriority = -10;
constexpr int kSelectionTag = 112;
constexpr int kNewMarkTag = 114;
constexpr int kLockTag = 115;
constexpr int kPictureTag = 117;
constexpr int kFlashTag = 118;
constexpr int kDimOpacity = 140;
constexpr int kColumns = 4;
constexpr int kPortraitsPerPage = 16;
constexpr int kHintZ = 255;
constexpr float kPictureScale = 0.5F;
constexpr float kLongestTap = 10;
constexpr const char* kSeenFrame = "ui_frame_portrait_unlock.png";
constexpr const char* kUnseenFrame = "ui_frame_portrait_unlocked.png";

} // namespace

// A record gives one of three looks. Once its animation flag is set, the picture is bright and has
// no lock. Without the flag it is dim and under a lock, and the exclamation mark shows only if the
// portrait is already unlocked. The lock is therefore still there for the unlock animation to take
// away.
PlayerPortraitSprite::PlayerPortraitSprite(const PortraitInfo& portrait)
    : GraySprite(portrait.getIsPlayAnimationFlag() ? kSeenFrame : kUnseenFrame, kPortraitPriority,
                 false),
      portrait_(portrait) {
    setTag(portrait.getPortraitID());
    setClickNearStartOnly(false);
    const Point center = getContentCenter();
    Sprite* picture = addSprite(this, portrait.getImagePath(), center + Point{2, -2},
                                {.scale = kPictureScale, .tag = kPictureTag});
    addSprite(this, "ui_frame_portrait_select.png", center, {.z = 14, .tag = kSelectionTag})
        ->setVisible(false);
    if (!portrait.getIsPlayAnimationFlag()) {
        picture->setOpacity(kDimOpacity);
        addSprite(this, "ui_icon_push_exclamation.png", {0.1F * getWidth(), 0.9F * getHeight()},
                  {.z = 15, .tag = kNewMarkTag})
            ->setVisible(portrait.getUnClock());
        addSprite(this, "ui_frame_portrait_locked.png", center, {.z = 14, .tag = kLockTag});
    }
}

void PlayerPortraitSprite::setHightFrameIsVisibel(bool visible) {
    getChildByTag(kSelectionTag)->setVisible(visible);
}

void PlayerPortraitSprite::setNewPortraitFlagVisibel(bool visible) {
    // The mark exists only on sprites that were built before their animation flag was set, hence
    // the null check.
    if (Node* mark = getChildByTag(kNewMarkTag)) {
        mark->setVisible(visible);
    }
}

// The lock slides for 0.2 s, fades for 0.2 s and removes itself. From 0.2 s to 0.5 s the new frame
// fades in while a copy of the old one fades out over it. The callback comes at 0.5 s, a little
// before the picture is back at its normal scale at 0.6 s.
void PlayerPortraitSprite::portraitSpritePlayAnimition() {
    playSound(sounds::kUnlock);
    if (Node* lock = getChildByTag(kLockTag)) {
        lock->runAction(sequence(moveBy(0.2F, {-12, -12}), fadeOut(0.2F), removeSelf()));
    }
    Node* picture = getChildByTag(kPictureTag);
    picture->setOpacity(255);
    picture->runAction(sequence(delay(0.2F), scaleTo(0.2F, 0.6F), scaleTo(0.2F, kPictureScale)));

    // The sprite itself becomes the new frame and starts invisible; the flash added below keeps
    // the old frame in view meanwhile.
    setPicture(kSeenFrame);
    setOpacity(0);
    runAction(sequence(delay(0.2F), fadeIn(0.3F),
                       call(this, &PlayerPortraitSprite::afterPlayAnimitionCallBack)));
    Sprite* flash = addSprite(this, kUnseenFrame, getContentCenter(), {.z = 1, .tag = kFlashTag});
    flash->setOpacity(kDimOpacity);
    flash->runAction(sequence(delay(0.2F), fadeTo(0.3F, 0)));
}

void PlayerPortraitSprite::deleteLockSpriteCallBack() {
    removeChildByTag(kLockTag);
}

void PlayerPortraitSprite::afterPlayAnimitionCallBack() {
    removeChildByTag(kFlashTag);
    setIsCanTouch(true);
}

void PlayerPortraitSprite::setIsShowGray(bool gray) {
    setColor(gray ? Color{115, 115, 115} : kWhite);
}

PlayerImageSelectLayer::PlayerImageSelectLayer(const Portraits& portraits, int currentPortraitId) {
    updateScreenDisplayOnPlayerImageSelectLayer(portraits, currentPortraitId);
}

Size PlayerImageSelectLayer::getViewSize() const {
    return pictureSize(kProfilePagePicture);
}

void PlayerImageSelectLayer::updateScreenDisplayOnPlayerImageSelectLayer(const Portraits& portraits,
                                                                         int currentPortraitId) {
    // Everything is rebuilt, page backgrounds included, so sprite pointers from before this call
    // must not be kept.
    removeAllChildren();
    sprites_.clear();
    for (const PortraitInfo* portrait : portraits) {
        if (portrait->getPortraitWhetherDisplayFlag() == 1) {
            // The place is the number of portraits added so far, so records that are not displayed
            // leave no gap in the grid.
            addPortrait(*portrait, static_cast<int>(sprites_.size()));
        }
    }

    const Size view = getViewSize();
    // Rounds up: 16 portraits give (16 + 15) / 16 = 1 page, 17 give 2, and none give 0.
    pageCount_ = (static_cast<int>(sprites_.size()) + kPortraitsPerPage - 1) / kPortraitsPerPage;
    for (int page = 0; page < pageCount_; ++page) {
        addSprite(this, kProfilePagePicture, view.center() + Point{page * view.width + 15, 0})
            ->setScaleX(0.95F);
    }
    setContentSize({pageCount_ * view.width, view.height});

    // Null when the current portrait is not among the displayed ones; then nothing is highlighted.
    current_ = getChildByTag<PlayerPortraitSprite>(currentPortraitId);
    if (current_) {
        current_->setHightFrameIsVisibel(true);
        // The portrait in use never shows a lock, even if its unlock animation has not been
        // played.
        current_->deleteLockSpriteCallBack();
    }
}

// Fills a page row by row from the top left. Place 21, for example, is slot 5 on page 1, so column
// 1 and row 1, and its index on the page is 6.
void PlayerImageSelectLayer::addPortrait(const PortraitInfo& portrait, int place) {
    auto* sprite = PlayerPortraitSprite::create(portrait);
    const int page = place / kPortraitsPerPage;
    const int slot = place % kPortraitsPerPage;
    const int column = slot % kColumns;
    const int row = slot / kColumns;
    const Size size = sprite->getContentSize();
    const Size view = getViewSize();
    sprite->setCurrentPlayerPortraitSpriteIndex(slot + 1);
    sprite->setOnBegan({this, [this, sprite] { onPortraitClickedBegin(sprite); }});
    sprite->setOnClick({this, [this, sprite] { onPortraitClickedEnd(sprite); }});
    const Point position{(column + 1) * size.width + 13 * column + 4 + page * view.width,
                         view.height + 9 - size.height - row * (size.height + 10)};
    sprites_.emplace_back(addChildAt(sprite, position, 1));
}

void PlayerImageSelectLayer::onPortraitClickedBegin(PlayerPortraitSprite* sprite) {
    if (!sprite->getPortrait().getUnClock()) {
        hint_(sprite);
    }
}

void PlayerImageSelectLayer::onPortraitClickedEnd(PlayerPortraitSprite* sprite) {
    // Comes before the early return, so that the hint also goes when the portrait is locked or the
    // finger was dragged.
    removeAndForget(hintFrame_);
    const PortraitInfo& portrait = sprite->getPortrait();
    if (sprite == current_ || !portrait.getUnClock() ||
        sprite->getMovedDistanceValue() >= kLongestTap) {
        return;
    }
    // Only a portrait whose animation flag is set becomes the pick here. For one still under its
    // lock, picked_ and the highlight stay as they were and the owner is merely told.
    if (portrait.getIsPlayAnimationFlag()) {
        picked_ = sprite;
        highlightOnly(sprite);
    }
    chosen_(sprite);
    playSound(sounds::kSelection);
}

void PlayerImageSelectLayer::highlightOnly(const PlayerPortraitSprite* chosen) {
    // A null argument matches no sprite, so it clears the highlight everywhere.
    for (PlayerPortraitSprite* sprite : sprites_) {
        sprite->setHightFrameIsVisibel(sprite == chosen);
    }
}

void PlayerImageSelectLayer::replaceCurrentSettedPortraitWhenSetPortraitSucceed() {
    current_ = picked_;
    playSound(sounds::kSelection);
}

void PlayerImageSelectLayer::showCurrentClockPortraitTipOnPlayerImageSelectLayer(
    std::string_view text) {
    // At most one hint stands at a time: a new one replaces the old.
    removeAndForget(hintFrame_);
    if (!hintParent_) {
        return;
    }
    const Size window = winSize();
    hintFrame_ = addPanel(hintParent_, "ui_frame_portrait_tips.png",
                          {0.29F * window.width, 0.08F * window.height},
                          {window.width / 2, 0.78F * window.height}, {.z = kHintZ});
    hintFrame_->allowLayout(engine::LayoutLicence::Overlap,
                            "the locked portrait's hint stands over the tabs for a moment");
    addLabel(hintFrame_, text, hintFrame_->getContentCenter() + Point{3, 0},
             {.font = kFontBody,
              .scale = 6.0F / 7,
              .width = 0.22F * window.width,
              .alignment = TextAlignment::Center,
              .fitHeight = hintFrame_->getHeight() - 8});
}

} // namespace grumbleton
