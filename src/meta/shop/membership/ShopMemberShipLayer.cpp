/*
 * Builds the shop's VIP board and turns its privilege pages. Two levels are kept apart: the board
 * and its bar read the player's own level from playerInfo(), while shownLevel_ picks the page and
 * the lit dot, so turning pages leaves the board alone. init() starts the shown level at the
 * player's and builds everything in one pass. After that the arrows replace the page, and
 * updateCurrentVIPValueProgressBar() redraws the board. The page and both tips are weak
 * references, removed before a new one takes their place or when a hold ends.
 */
#include "meta/shop/membership/ShopMemberShipLayer.h"

#include <fmt/format.h>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "meta/shop/ShopBoard.h"
#include "meta/shop/membership/VipPrivilegePage.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

enum VipText { kToNextLevel = 6, kTopLevel = 7 };
constexpr int kBarTipText = 19;
constexpr Color kLevelColor{255, 255, 0};
constexpr int kArrowZ = 31;
constexpr int kDotZ = 255;
constexpr int kBarNumberZ = 15;
constexpr float kBarSeconds = 0.5F;
// How far the page's middle lies below the layer's middle.
constexpr float kPageDrop = 122;
constexpr const char* kDotOn = "ui_frame_label_point_a.png";
constexpr const char* kDotOff = "ui_frame_label_point_b.png";

const std::string& vipText(int index) {
    return languageText().getGameGamePlayerVIPLevelTextInfo()[index];
}

} // namespace

bool ShopMemberShipLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // A player without a VIP level still gets a page to read: level 0 opens page 1, while the
    // board goes on showing VIP0.
    shownLevel_ = playerInfo().getPlayerCurrentVIPGradeValue();
    if (shownLevel_ == 0) {
        shownLevel_ = 1;
    }
    updateShopMemberShipLayer();
    return true;
}

// Levels count from 1, so the number of records also serves as the highest level, for the
// top-level test, the arrows' wrap and the dots.
int ShopMemberShipLayer::levelCount() const {
    return static_cast<int>(
        gameData().standing().getGamePlayerVIPLevelPrivilegeDescriptionInfo().size());
}

// The board comes first because the bar hangs on plank_ and writes its labels on levelPlate_. The
// page and the dots both read pageLevel(), which init() has set by then.
void ShopMemberShipLayer::updateShopMemberShipLayer() {
    addBoard();
    addBar();
    addArrows();
    showSpecifiedVIPLevelPrivilegeInfo();
    addDots();
}

void ShopMemberShipLayer::addBoard() {
    plank_ = addSprite(this, "ui_background_ messageboard_01.png", {});
    hangShopBoard(plank_);
    addSprite(plank_, "ui_background_ messageboard_02.png", plank_->getContentCenter());
    // The plate's scale passes on to its children, which matters for the labels that
    // updateCurrentVIPValueProgressBar() puts on it.
    levelPlate_ = addSprite(plank_, "ui_vip_level_00.png", plank_->getContentCenter() + Point{0, 5},
                            {.scale = 1.4F});
}

void ShopMemberShipLayer::addBar() {
    auto* frame = ZoomInOutButtonSprite::create("ui_progressbar_shopvip_background.png", kPriority,
                                                false, true);
    frame->setHoldForTip(
        {this, &ShopMemberShipLayer::onResponseGameVIPValueProgressBarClickedBeginShowTip},
        {this, &ShopMemberShipLayer::onResponseGameGameVIPValueProgressBarClickedBeginRemoveTip});
    plank_->addChildAt(frame, plank_->getContentCenter() - Point{0, 30});
    bar_ = ProgressTimer::createBar("ui_progressbar_shopvip.png");
    bar_->setScaleX(0.95F);
    frame->addChildAt(bar_, frame->getContentCenter(), 0, kBarTag);
    // The number starts empty and is written once the bar has filled. Its tag equals kNextTag, but
    // the two are looked up on different parents.
    addLabel(bar_, "", bar_->getContentCenter(),
             {.font = kFontAmount, .z = kBarNumberZ, .tag = kBarNumberTag});
    updateCurrentVIPValueProgressBar();
}

// Replaces both labels on the plate and refills the bar from zero. With 120 of 300 reached, the
// text names the 180 still needed and the bar runs to 40 percent. At the top level the text
// changes to its own line and the bar fills whole.
void ShopMemberShipLayer::updateCurrentVIPValueProgressBar() {
    const PlayerInfo& player = playerInfo();
    const unsigned level = player.getPlayerCurrentVIPGradeValue();
    const bool top = static_cast<int>(level) >= levelCount();
    // Both labels are made anew below, so the old ones must go or the texts would lie over each
    // other.
    levelPlate_->removeAllChildren();
    const Point middle = levelPlate_->getContentCenter();
    addLabel(levelPlate_, fmt::format("VIP{}", level), middle,
             {.font = kFontAmount, .color = kLevelColor});
    const std::uint32_t value = player.getPlayerVIPCurrentRechargeValue();
    const std::uint32_t needed = player.getPlayerVIPCurrentMaxRechargeValue();
    const std::string progress =
        top ? vipText(kTopLevel)
            : formatText(vipText(kToNextLevel), needed > value ? needed - value : 0);
    // Dividing by 1.4 undoes the plate's scale, so the words are drawn at 0.714.
    addLabel(levelPlate_, progress, middle - Point{0, 48},
             {.font = kFontBody, .scale = 0.714F / 1.4F, .fitWidth = 700});
    // A needed value of 0 must not reach the division, so it counts as full. A value above the
    // needed one stops at 100.
    const float filled =
        top || needed == 0
            ? 100.0F
            : std::min(100.0F, 100.0F * static_cast<float>(value) / static_cast<float>(needed));
    // Drops a fill that is still running, along with its callback, so that two updates in quick
    // succession do not both drive the bar.
    bar_->stopAllActions();
    bar_->setPercentage(0);
    bar_->runAction(sequence(
        progressTo(kBarSeconds, filled),
        call(this, &ShopMemberShipLayer::shopVIPValueProgressTimerValueUpdateAnimationCallback)));
}

// Runs when the fill ends and reads the player afresh, so the number shows the values of that
// moment, such as 120/300.
void ShopMemberShipLayer::shopVIPValueProgressTimerValueUpdateAnimationCallback() {
    const PlayerInfo& player = playerInfo();
    const bool top = static_cast<int>(player.getPlayerCurrentVIPGradeValue()) >= levelCount();
    auto* number = bar_->getChildByTag<ExLabelBMFont>(kBarNumberTag);
    number->setString(top ? std::string("MAX")
                          : fmt::format("{}/{}", player.getPlayerVIPCurrentRechargeValue(),
                                        player.getPlayerVIPCurrentMaxRechargeValue()));
}

void ShopMemberShipLayer::addArrows() {
    for (const int tag : {kPreviousTag, kNextTag}) {
        auto* arrow =
            ZoomInOutButtonSprite::create("ui_button_previous_normal.png", kPriority, false, true);
        arrow->setTouchRectScale(2);
        arrow->setOnClick(
            {this,
             &ShopMemberShipLayer::onResponseVIPLevelPrivilegeInfoLeftRightBtnSpriteClickedEnd});
        // Both arrows use the same left-pointing picture; the next one is mirrored. The click
        // handler tells them apart by tag.
        const bool next = tag == kNextTag;
        if (next) {
            arrow->setScaleX(-1);
            arrow->setScaleFactorX(-1);
        }
        addChildAt(arrow, {winWidth() / 2 + (next ? 447.0F : -447.0F), 276}, kArrowZ, tag);
    }
}

// The dot of level i is dots_[i - 1]. The row starts at a fixed place, whatever the number of
// levels: with dots 20 wide the step is 35, so the first stands 142 left of the middle and the
// second 107.
void ShopMemberShipLayer::addDots() {
    for (int i = 1; i <= levelCount(); ++i) {
        Sprite* dot = Sprite::create(i == pageLevel() ? kDotOn : kDotOff);
        addChildAt(dot,
                   {winWidth() / 2 - 212 + (dot->getWidth() + 15) * static_cast<float>(i + 1), 42},
                   kDotZ);
        dots_.push_back(dot);
    }
}

// Swaps the page for that of pageLevel(); shownLevel_ must be set before the call. The dots are
// left to the caller.
void ShopMemberShipLayer::showSpecifiedVIPLevelPrivilegeInfo() {
    removeAndForget(page_);
    // A hero's tip hangs on this layer, not on the page, so it would outlive the page whose button
    // opened it.
    onResponseShopMemberShipLayerHeroTipInfoClickedEnd();
    Node* page = createVipPrivilegePage(
        pageLevel(),
        {.heroPressed =
             {this, &ShopMemberShipLayer::onResponseShopMemberShipLayerHeroTipInfoClickedBegin},
         .heroReleased = {
             this, &ShopMemberShipLayer::onResponseShopMemberShipLayerHeroTipInfoClickedEnd}});
    page_ = addChildAt(page, {getContentSize().width / 2, getContentSize().height / 2 - kPageDrop});
}

// Turns one page and wraps at both ends: with 10 levels, previous from 1 gives 10 and next from 10
// gives 1. Any tag but kPreviousTag counts as next.
void ShopMemberShipLayer::onResponseVIPLevelPrivilegeInfoLeftRightBtnSpriteClickedEnd(
    Node* button) {
    playSound(sounds::kButton);
    const int count = levelCount();
    int level = pageLevel();
    if (button->getTag() == kPreviousTag) {
        level = level <= 1 ? count : level - 1;
    } else {
        level = level >= count ? 1 : level + 1;
    }
    // Must come before the page is built, which reads the level from here.
    shownLevel_ = static_cast<std::uint8_t>(level);
    showSpecifiedVIPLevelPrivilegeInfo();
    for (int i = 0; i < static_cast<int>(dots_.size()); ++i) {
        dots_[i]->setPicture(i + 1 == level ? kDotOn : kDotOff);
    }
}

// The answer depends on the kind alone, not on the shown level; the caller decides whether the
// note is needed.
Node* ShopMemberShipLayer::getVIPLevelPrivilegeInfoPromptDescriptionNode(int kind) const {
    return createVipLockNote(lowestVipLevelWith(kind));
}

// Shows at most one tip, at the point where the press began. The node passed must be a
// TouchSprite, as the bar's frame is, since its start point is read through a cast.
void ShopMemberShipLayer::onResponseGameVIPValueProgressBarClickedBeginShowTip(Node* bar) {
    if (barTip_) {
        return;
    }
    ExLabelBMFont* label = ExLabelBMFont::create(
        languageText().getShopMainLayerTextContentInfo()[kBarTipText], kFontBody, 500);
    label->setScale(0.714F);
    // Measured after scaling, so the tip's plate fits the words as drawn, with 10 to spare at each
    // end.
    const Size drawn = label->getDrawnSize();
    auto* tip = NineSliceSprite::create("ui_frame_portrait_tips.png", {drawn.width + 20, 50});
    tip->addChildAt(label, tip->getContentCenter());
    Point at = plank_->convertToNodeSpace(static_cast<TouchSprite*>(bar)->getStartPoint());
    // In the board's right half the tip moves left to stay on the board: on a board 900 wide, a
    // press at 600 puts it at 350.
    if (at.x > plank_->getWidth() / 2) {
        at.x -= 250;
    }
    tip->allowLayout(engine::LayoutLicence::Overlap,
                     "the bar's tip stands over the bar while it is held");
    barTip_ = plank_->addChildAt(tip, at, kDotZ);
}

void ShopMemberShipLayer::onResponseGameGameVIPValueProgressBarClickedBeginRemoveTip() {
    removeAndForget(barTip_);
}

// The button's tag carries the hero's id, set by the page. A hero without a record is shown at
// level 1. Any earlier tip goes first, so heroTip_ never loses track of one still on screen.
void ShopMemberShipLayer::onResponseShopMemberShipLayerHeroTipInfoClickedBegin(Node* button) {
    onResponseShopMemberShipLayerHeroTipInfoClickedEnd();
    const auto heroId = static_cast<std::uint16_t>(button->getTag());
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    GameUiTip* tip = GameUiTip::createHeroTip(
        heroId, hero != nullptr ? hero->getCurrentHeroPracticeLevel() : 1, 0, 0, true, false);
    heroTip_ = addNode(this, tip, {winWidth() / 2 - 100, 190}, {.z = kPopupZ});
}

void ShopMemberShipLayer::onResponseShopMemberShipLayerHeroTipInfoClickedEnd() {
    removeAndForget(heroTip_);
}

} // namespace grumbleton
