/*
 * Slides up a panel listing the season rewards of the board a reply belongs to, and marks the band
 * that holds the player's own rank. init chooses the headings by the kind of board, then one row
 * per band goes into a scroll view and a rim is laid round it. The rows draw themselves from the
 * band they are given. The reply supplies the board's kind and the own rank, while the bands come
 * from the local tables, so nothing is requested here. Closing moves the panel down again and then
 * removes the layer.
 */
#include "meta/ranking/StandardRankDetailInfoLayer.h"

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/ShopTable.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/ranking/RankingRules.h"
#include "widgets/ActivityTip.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

constexpr int kRowPriority = -135;
constexpr int kListPriority = -134;
constexpr int kLabelZ = 10;
constexpr int kHighlightTag = 1;
constexpr int kHeaderZ = 2;
constexpr int kEventZ = 255;
constexpr float kPanelHeight = 696;
// The view and its content are both this many rows high. A twelfth band would be centred at -28,
// below the content's lower edge.
constexpr float kListRows = 11;
constexpr Point kListCorner{29, 47};
constexpr float kListRim = 12;
constexpr Color kBonusInk{255, 228, 0};
constexpr const char* kRowPicture = "ui_leaderboard_royalbattle_listofreward_frame01.png";
constexpr const char* kDiamond = "ui_icon_hardcurrencybig.png";

// Positions in the text list that rankingText reads, so they must follow that list's order.
enum Text { kRankHeader = 28, kDailyHeader = 29, kSeasonHeader = 30 };
/// The season's heading, the last, stands 144 (or 191) from the panel's right edge.
constexpr float kLastHeadingWidth = 220;
constexpr float kRankHeadingX = 87;
/// The rank's heading, the first, keeps this far inside the list's rim on its left.
constexpr float kRimMargin = 8;
// The heading is centred on its x, so it may take twice the distance to the margin: 2 * (87 - 29 -
// 8) = 100.
constexpr float kRankHeadingWidth = 2 * (kRankHeadingX - kListCorner.x - kRimMargin);

bool isEventOn() {
    return gameData().judgeCurrentWetherExistPromotionsActivity(
        FirstChargeCommodityEnum::Asynchronous3V3, 0);
}

// The record's price field holds a percentage for this event: it is passed to seasonRewardBonus as
// such.
float eventPercent() {
    return gameData()
        .shop()
        .getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(
            FirstChargeCommodityEnum::Asynchronous3V3, 0)
        .FirstChargeCommodityPrice;
}

} // namespace

// A band

StandardRankSignalDetailInfoSprite::StandardRankSignalDetailInfoSprite(
    int index, const GameStandardRankingRewardInfo& band, RankBoardKind mode)
    : TouchSprite(kRowPicture, kRowPriority, false), index_(index), band_(band), mode_(mode) {}

bool StandardRankSignalDetailInfoSprite::init() {
    if (!TouchSprite::init()) {
        return false;
    }
    // index_ counts from one, so the second, fourth and further even rows go without the picture
    // and the list looks striped.
    if (index_ % 2 == 0) {
        // The row keeps its size without its picture.
        setOpacity(0);
    }
    addRange();
    const bool isTeam = mode_ == RankBoardKind::Asynchronous3V3;
    if (mode_ == RankBoardKind::PVP) {
        addReward(getWidth() / 2 - 56, band_.getEverydayRewards(), false);
    }
    // The multiplayer board shows a daily and a season reward, the 3v3 board the season's alone.
    // The latter stands further left there, as the medal does too, and may carry the event's
    // bonus.
    addReward(getWidth() - (isTeam ? 196 : 149), band_.getCompetitionSeasonOverRewards(),
              isTeam && isEventOn());
    if (band_.getMedalID() != 0) {
        Sprite* medal = Sprite::create(band_.getMedalImageName());
        // Scaled before it is placed, because the next lines measure it: a picture 100 wide
        // measures 48, and its centre goes 24 left of the right limit.
        medal->setScale(0.48F);
        const float right = getWidth() - (isTeam ? 60 : 13);
        addNode(this, medal, {right - medal->getBoundingBox().size.width / 2, getHeight() / 2},
                {.scale = 0.48F, .z = kLabelZ});
    }
    return true;
}

void StandardRankSignalDetailInfoSprite::addRange() {
    const LabelOptions look{.font = kFontBody, .anchor = kAnchorLeft, .z = kLabelZ};
    const float middle = getHeight() / 2;
    // The first three bands are shown as a single rank, so their highest rank is not read. The
    // picture follows the band's place in the list and the number its lowest rank.
    if (index_ >= 1 && index_ <= 3) {
        addSprite(this, fmt::format("ui_leaderboard_icon_num{:02}.png", index_), {49, middle},
                  {.z = kLabelZ});
        addLabel(this, fmt::format("{}", band_.getRankingRangeMin()), {74, middle}, look);
        return;
    }
    // A highest rank of 0 means an open end: 101 and 0 give "101+", while 4 and 10 give "4-10".
    const std::string range =
        band_.getRankingRangeMax() == 0
            ? fmt::format("{}+", band_.getRankingRangeMin())
            : fmt::format("{}-{}", band_.getRankingRangeMin(), band_.getRankingRangeMax());
    addLabel(this, range, {34, middle}, look);
}

void StandardRankSignalDetailInfoSprite::addReward(float x, int amount, bool withBonus) {
    const float middle = getHeight() / 2;
    // A bonus needs room on the right, so the icon moves 20 left. The amount is placed from the
    // icon and moves with it.
    const float shift = withBonus ? 20 : 0;
    Sprite* icon = addSprite(this, kDiamond, {x - shift, middle}, {.scale = 0.7F, .z = kLabelZ});
    ExLabelBMFont* label =
        addLabel(this, fmt::format("{}", amount), {icon->getPositionX() + 33, middle},
                 {.font = kFontBody, .anchor = kAnchorLeft, .z = kLabelZ});
    if (withBonus) {
        // Placed from the measured end of the amount, so the gap stays 4 however many digits the
        // amount has.
        addLabel(this, fmt::format("+{}", seasonRewardBonus(eventPercent(), amount)),
                 {label->getBoundingBox().maxX() + 4, middle},
                 {.font = kFontBody, .color = kBonusInk, .anchor = kAnchorLeft, .z = kLabelZ});
    }
}

// The list

StandardRankDetailInfoLayer::StandardRankDetailInfoLayer(RankAllInfoFromServer reply)
    : DialogLayer(kPriority), reply_(std::move(reply)) {}

bool StandardRankDetailInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    // Half-transparent black (128 of 255) behind the panel, to set it off from the board.
    addNode(this, ColorLayer::create({0, 0, 0, 128}), {});
    const Size own = pictureSize("ui_leaderboard_royalbattle_listofreward_bg.png");
    const Size size{own.width, kPanelHeight};
    // The panel is placed by its centre: at -696 its upper edge is at -348, so it starts wholly
    // below the window.
    panel_ = addPanel(this, "ui_leaderboard_royalbattle_listofreward_bg.png", size,
                      {winWidth() / 2 + 33, -size.height}, {.z = 1});
    if (reply_.rankBoardKind == RankBoardKind::PVP) {
        createPVPMultiModeRankRewardListLayer();
    } else if (reply_.rankBoardKind == RankBoardKind::Asynchronous3V3) {
        createAsynchrous3v3ModeRankRewardListLayer();
    } else {
        // The remaining kind of board has no reward bands, so this builds an empty list without
        // headings or rim.
        updateStanderdRankLayer();
    }
    // The speed factor shortens the move: 0.5 seconds at 2.5 times the speed take 0.2.
    panel_->runAction(speed(moveTo(0.5F, {winWidth() / 2 + 33, winHeight() / 2}), 2.5F));
    playSound(sounds::kPull);
    return true;
}

void StandardRankDetailInfoLayer::createPVPMultiModeRankRewardListLayer() {
    const float y = panel_->getHeight() - 33;
    // Each heading may take the room its column leaves: the last has the most, up to the rim.
    LabelOptions look{.scale = 1.6F, .fitWidth = kRankHeadingWidth, .z = kHeaderZ};
    addLabel(panel_, rankingText(kRankHeader), {kRankHeadingX, y}, look);
    // The same options serve the three headings; just the width each may fill changes between the
    // calls.
    look.fitWidth = 130;
    addLabel(panel_, rankingText(kDailyHeader), {231, y}, look);
    look.fitWidth = kLastHeadingWidth;
    addLabel(panel_, rankingText(kSeasonHeader), {panel_->getWidth() - 144, y}, look);
    updateStanderdRankLayer();
    frameTheList();
}

void StandardRankDetailInfoLayer::createAsynchrous3v3ModeRankRewardListLayer() {
    const float y = panel_->getHeight() - 33;
    LabelOptions look{.scale = 1.6F, .fitWidth = kRankHeadingWidth, .z = kHeaderZ};
    addLabel(panel_, rankingText(kRankHeader), {kRankHeadingX, y}, look);
    look.fitWidth = kLastHeadingWidth;
    addLabel(panel_, rankingText(kSeasonHeader), {panel_->getWidth() - 191, y}, look);
    // The rows ask the same question for their bonus, so banner and bonus appear together.
    if (isEventOn()) {
        addEventBanner();
    }
    updateStanderdRankLayer();
    frameTheList();
}

/// The rim goes round the list of bands: a fixed size of it would cross the rows.
void StandardRankDetailInfoLayer::frameTheList() {
    // This must stay the size of the scroll view in updateStanderdRankLayer. For a row of 400 by
    // 50 the list is 410 by 550 and the rim 422 by 562, which leaves 6 on each side.
    const Size row = pictureSize(kRowPicture);
    const Size list{row.width + 10, kListRows * row.height};
    addPanel(panel_, "ui_frame_style_01f.png", Size{list.width + kListRim, list.height + kListRim},
             kListCorner + list.center(), {.z = kHeaderZ});
}

void StandardRankDetailInfoLayer::addEventBanner() {
    const Point at{winWidth() / 2 - 279, 41};
    // The first callback puts up the tip and keeps it in activityTip_; the second takes that same
    // tip away.
    addActivitySeal(this, {.at = at, .z = kEventZ, .priority = kRowPriority, .sparkleScale = 0.72F},
                    {this,
                     [this] {
                         replaceActivityTip(this, activityTip_,
                                            FirstChargeCommodityEnum::Asynchronous3V3, {35, 0});
                     }},
                    {this, [this] { removeAndForget(activityTip_); }});
    Sprite* banner = Sprite::create("ui_bg_rpg_starlist_txtbg.png");
    banner_ = addNode(this, banner, {winWidth() / 2, 10 + banner->getBoundingBox().size.height / 2},
                      {.z = 2});
    // Without the cascade the text would stay fully visible while the banner fades in here and out
    // on closing.
    banner->setCascadeOpacityEnabled(true);
    addColorLabel(banner, gameString("UiString_bKCmAf78K6"),
                  {35 + banner->getWidth() / 2, banner->getHeight() / 2},
                  {.scale = 1.5F, .fitWidth = banner->getWidth() - 120});
    banner->setOpacity(0);
    banner->runAction(fadeTo(0.3F, 255));
}

void StandardRankDetailInfoLayer::updateStanderdRankLayer() {
    const StandingTable& standing = gameData().standing();
    const int count = rewardBandCount(standing, reply_.rankBoardKind);
    const Size row = pictureSize(kRowPicture);
    auto* content = Layer::create();
    list_ = content;
    for (int i = 0; i < count; ++i) {
        const GameStandardRankingRewardInfo* band = rewardBand(standing, reply_.rankBoardKind, i);
        if (band == nullptr) {
            // The band's place stays empty: later rows are positioned by i and do not move up.
            continue;
        }
        auto* sprite =
            StandardRankSignalDetailInfoSprite::create(i + 1, *band, reply_.rankBoardKind);
        // Rows go down from the top: at a row height of 50 the first is centred at 550 - 28 = 522
        // and the second at 472. Tags start at one, as getRow expects.
        addNode(content, sprite,
                {row.width / 2, kListRows * row.height - 28 - row.height * static_cast<float>(i)},
                {.tag = i + 1});
        // A rank of 0 stands for no rank and marks nothing as long as the bands start at 1.
        if (bandHoldsRank(*band, i, count, static_cast<int>(reply_.ownRankPosition))) {
            // The mark lies over the row's own picture at z 1 and under the labels at z 10.
            // isHighlighted finds it by its tag.
            addSprite(sprite, "ui_leaderboard_royalbattle_listofreward_frame02.png",
                      sprite->getContentCenter(), {.z = 1, .tag = kHighlightTag});
        }
    }
    content->setContentSize({row.width, kListRows * row.height});
    auto* scroll = VerticalScrollView::createWithBar(
        content, {row.width + 10, kListRows * row.height}, kListPriority);
    addNode(panel_, scroll, kListCorner, {.z = kHeaderZ});
    scroll->narrowScrollBar(0.35F, 0.4F, 3);
}

Node* StandardRankDetailInfoLayer::getRow(int index) const {
    // Null before the list is built and for an index without a row; the index counts from one.
    return list_ ? list_->getChildByTag(index) : nullptr;
}

bool StandardRankDetailInfoLayer::isHighlighted(int index) const {
    const Node* row = getRow(index);
    return row != nullptr && row->getChildByTag(kHighlightTag) != nullptr;
}

bool StandardRankDetailInfoLayer::onTouchBegan(const Touch& touch) {
    if (panel_) {
        // Read at the time of the touch, so the test follows the panel while it is still sliding.
        const Point at = panel_->getPosition();
        const Size size = panel_->getContentSize();
        const Rect inside{at.x - size.width / 2 - 46, at.y - size.height / 2, size.width,
                          size.height};
        if (takeOutsideTouch(touch, inside)) {
            playCloseCurrentLayerAnimate();
        }
    }
    return DialogLayer::onTouchBegan(touch);
}

void StandardRankDetailInfoLayer::playCloseCurrentLayerAnimate() {
    // Further touches during the 0.6 seconds of the move must not start a second move or a second
    // removal.
    if (std::exchange(leaving_, true)) {
        return;
    }
    playSound(sounds::kPush);
    // The banner exists only if the event was on when the panel opened.
    if (banner_) {
        banner_->runAction(fadeTo(0.3F, 0));
    }
    // The panel returns to the place it started from. The removal comes last in the sequence,
    // since it would otherwise cut the move short.
    panel_->runAction(
        sequence(easeBackIn(moveTo(0.6F, {winWidth() / 2 + 33, -panel_->getHeight()})),
                 call(this, [this] { removeFromParent(); })));
}

} // namespace grumbleton
