/*
 * Shows the lordship levels as a row of tiles that scrolls sideways, with a title above and a bar
 * of summed bonuses below. init() builds the title out of sight, the row shifted aside and the bar
 * and return button transparent; playOpening() then brings them to rest, so it has to run after
 * all of them exist. Tips for the bonuses and the info button last from press to release. Closing
 * runs once, moves the parts away again and ends by telling the owner and removing the page.
 */
#include "meta/lordship/LordshipLevelDetailInfoLayer.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/lordship/LordshipRules.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

// Neighbouring tiles share this much width, so from one tile to the next is the tile width less
// 42.
constexpr float kTileOverlap = 42;
constexpr Color kUnreachedTint{115, 115, 115};
constexpr Color kUnreachedInk{127, 127, 127};
constexpr Color kUnreachedPoints{255, 0, 0};
constexpr int kTipZ = 255;
constexpr const char* kEdgeShade = "ui_lordship_edge_shade.png";
constexpr float kEdgeShadeWidth = 140;
constexpr int kTileTag = 1000;
constexpr float kTitleStartRise = 250;

// Positions in the list that labels() returns. None of the tips is at 0, which onBonusPressed()
// uses for "no tip".
enum Text { kTitle = 70, kTotals = 71, kGoldTip = 83, kExperienceTip = 84, kDiamondTip = 85 };
enum EnergyText { kLordshipExplained = 8 };

const TextList& labels() {
    return languageText().getMainMenuLayerLabelInfo();
}

std::uint8_t playerLevel() {
    return static_cast<std::uint8_t>(playerInfo().getPlayerLordShipLevel());
}

std::string bonusText(std::uint8_t kind, std::uint16_t value) {
    return bonusLookOf(kind).percent ? "+ " + percentText(value, 0) : fmt::format("+ {}", value);
}

} // namespace

// A bonus icon

ScrollviewUpsideResponseSprite* ScrollviewUpsideResponseSprite::createWithSpriteFrame(
    SpriteFrame* frame, int priority, bool swallow) {
    auto* sprite = create(priority, swallow);
    if (sprite != nullptr && frame != nullptr) {
        sprite->setDisplayFrame(frame);
    }
    return sprite;
}

void ScrollviewUpsideResponseSprite::onTouchEnded(const Touch& touch) {
    // Stored before the base class handles the release, so that whatever it sets off already finds
    // the distance of this touch.
    movedDistance_ = touch.getLocation().distanceTo(getStartPoint());
    GraySprite::onTouchEnded(touch);
}

// The page

bool LordshipLevelDetailInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    // The shine moves over the whole window on every frame; what lies below the page is kept as
    // one picture that the page is drawn over: an empty tree apart divides them.
    addChild(Node::create())->setDrawnApart(true);
    addArmature(this, "lordship_bg", winSize().center());
    addTitle();
    Node* content = addTiles();
    auto* scroll = ExtScrollView::create(winSize(), content, kPriority);
    scroll->setDirection(ScrollDirection::Horizontal);
    scroll_ = addNode(this, scroll, {}, {.z = 1});
    // The row starts one window width away from offset zero, which gives playOpening() a distance
    // to slide it in over.
    scroll->setContentOffset({winWidth(), 0});
    addEdgeShades();
    addTotals();
    addButtons();
    playOpening();
    return true;
}

/// The row of levels is wider than the window: a shade at either edge says that it goes on.
void LordshipLevelDetailInfoLayer::addEdgeShades() {
    for (const bool right : {false, true}) {
        Sprite* shade = Sprite::create(kEdgeShade);
        // Stretches the picture to 140 wide and the full window height, whatever its own size.
        // Placed by its centre, it then touches the window's edge; the right one is mirrored.
        shade->setScale(kEdgeShadeWidth / shade->getWidth(), winHeight() / shade->getHeight());
        shade->setFlipX(right);
        const float x = right ? winWidth() - kEdgeShadeWidth / 2 : kEdgeShadeWidth / 2;
        addNode(this, shade, {x, winHeight() / 2}, {.z = 2});
    }
}

void LordshipLevelDetailInfoLayer::addTitle() {
    auto* title = Node::create();
    title_ = addNode(this, title, {winWidth() / 2, winHeight() + kTitleStartRise}, {.z = 3});
    const float chain = pictureSize("ui_rpg_starlist_chain.png").height;
    addSprite(title, "ui_rpg_starlist_chain.png", {-180, -chain / 2});
    addSprite(title, "ui_rpg_starlist_chain.png", {180, -chain / 2});
    Sprite* plate = addSprite(title, "ui_lordship_title.png", {0, -90}, {.z = 1});
    const Size size = plate->getContentSize();
    addParticles(plate, "particle_ui_lordship_01.plist",
                 {size.width / 2 - 5, size.height / 2 - 30});
    addLabel(plate, labels()[kTitle], {size.width / 2, size.height * 2 / 3},
             {.scale = 2, .fitWidth = size.width - 60});
    const std::string emblemName = gameData().standing().lordshipImageName(playerLevel());
    const Size emblem = pictureSize(emblemName);
    Sprite* badge =
        addSprite(plate, emblemName, {size.width / 2 - 35, emblem.height - 12}, {.z = 1});
    addLabel(plate, formatText("%d", playerInfo().getPlayerLordShipNumber()),
             {badge->getPositionX() + emblem.width * 1.5F - 14, badge->getPositionY() - 2},
             {.font = kFontAmount, .z = 1});
}

Node* LordshipLevelDetailInfoLayer::addTiles() {
    auto* content = Layer::create();
    content_ = content;
    const auto& levels = gameData().standing().getGameLordshipLevelRewardDetailInfo();
    int index = 0;
    for (const auto& [number, level] : levels) {
        // Tiles are numbered from 0 in table order, apart from the level number. The player's own
        // level counts as reached.
        addTile(content, index++, level, playerLevel() >= number);
    }
    const float tileWidth = pictureSize("ui_lordship_level_top.png").width;
    const float count = static_cast<float>(levels.size());
    // Each tile but the last adds its width less the overlap. Five tiles 300 wide give 258 * 4 +
    // 300 = 1332. The max() keeps the width at one tile when there are no levels.
    content->setContentSize(
        {(tileWidth - kTileOverlap) * std::max(count - 1, 0.0F) + tileWidth, winHeight()});
    return content;
}

void LordshipLevelDetailInfoLayer::addTile(Node* content, int index,
                                           const LordshipLevelRewardInfo& level, bool reached) {
    const bool even = index % 2 == 0;
    const std::string picture =
        std::string(even ? "ui_lordship_level_top" : "ui_lordship_level_bottom") +
        (reached ? "_get.png" : ".png");
    auto* tile = Sprite::create(picture);
    const Size size = tile->getContentSize();
    // The first tile's left edge lies at 0. With tiles 300 wide, the one at index 2 is centred at
    // 150 + 2 * 258 = 666. Even tiles hang 48 higher than odd ones, which makes the row zigzag,
    // and the tag lets getTile() find a tile by its index.
    addNode(content, tile,
            {size.width / 2 + static_cast<float>(index) * (size.width - kTileOverlap),
             winHeight() / 2 + 116 + (even ? 48.0F : 0.0F)},
            {.z = 2, .tag = kTileTag + index});
    if (reached) {
        addParticles(tile, even ? "particle_ui_lordship_02.plist" : "particle_ui_lordship_03.plist",
                     {size.width / 2, size.height / 2 + 7});
    }
    addSprite(tile, level.getLordshipImageName(), {size.width / 2, size.height / 2 + 35},
              {.scale = 0.9F, .z = 1});
    addLabel(tile, formatText("%d", level.getLordshipValue()), size.center(),
             {.font = kFontAmount, .color = reached ? kWhite : kUnreachedPoints, .z = 1});

    const ArrayList<LordshipBonus> bonuses = lordshipBonusesOf(level);
    const float linkHeight = pictureSize("ui_lordship_reward_chain_01.png").height;
    const float chainY = size.height / 2 - 73;
    // One link for each bonus, hung downwards from chainY; the negative z puts the chain behind
    // the tile.
    for (int link = 0; link < bonuses.count(); ++link) {
        addSprite(tile, "ui_lordship_reward_chain_01.png",
                  {size.width / 2, chainY - static_cast<float>(link) * linkHeight}, {.z = -1});
    }
    const float endHeight = pictureSize("ui_lordship_reward_chain_02.png").height;
    // The end piece's top meets the bottom of the last link. With two links 60 high and an end 20
    // high, the last link is centred at chainY - 60 and ends at chainY - 90, and the end piece is
    // centred at chainY - 120 + 30 - 10 = chainY - 100. Without bonuses it sits where the first
    // link would begin.
    addSprite(tile, "ui_lordship_reward_chain_02.png",
              {size.width / 2, chainY - static_cast<float>(bonuses.count()) * linkHeight +
                                   linkHeight / 2 - endHeight / 2},
              {.z = -1});
    for (int i = 0; i < bonuses.count(); ++i) {
        createSingleRewardInfoSprite(tile, i, bonuses.at(i).kind, bonuses.at(i).value, chainY,
                                     reached);
    }
}

void LordshipLevelDetailInfoLayer::createSingleRewardInfoSprite(Node* tile, int index,
                                                                std::uint8_t kind,
                                                                std::uint16_t value, float chainY,
                                                                bool reached) {
    auto* bonus = Sprite::create("ui_lordship_reward_01.png");
    const Size size = bonus->getContentSize();
    const float chainHeight = pictureSize("ui_lordship_reward_chain_01.png").height;
    // The plates are stacked edge to edge: for a plate 100 high the term is 50 at index 0 and 150
    // at index 1. The 75 lifts the whole stack, so the first plate's top is 75 above the lower end
    // of the first link.
    addNode(tile, bonus,
            {tile->getWidth() / 2,
             chainY - chainHeight / 2 - size.height / 2 * static_cast<float>(2 * index + 1) + 75},
            {.z = 1});
    // Touches are not swallowed, so the row can still be dragged by a finger that lands on an
    // icon.
    auto* icon = ScrollviewUpsideResponseSprite::createWithSpriteFrame(
        spriteFrame(bonusLookOf(kind).icon), ScrollviewUpsideResponseSprite::kPriority, false);
    // onBonusReleased() takes the tip down, so the release has to be reported even after the
    // finger has moved away from where it started.
    icon->setClickNearStartOnly(false);
    icon->setOnBegan({this, &LordshipLevelDetailInfoLayer::onBonusPressed});
    icon->setOnClick({this, &LordshipLevelDetailInfoLayer::onBonusReleased});
    // The kind travels as the tag; onBonusPressed() reads it back to choose the text.
    addNode(bonus, icon, {size.width / 2, size.height / 2 + 8.5F}, {.scale = 1.2F, .tag = kind});
    ExLabelBMFont* label =
        addLabel(bonus, bonusText(kind, value), {size.width / 2, size.height / 2 - 38},
                 {.font = kFontAmount, .scale = 0.85F, .fitWidth = size.width - 8});
    if (!reached) {
        bonus->setColor(kUnreachedTint);
        icon->setColor(kUnreachedTint);
        label->setColor(kUnreachedInk);
    }
}

void LordshipLevelDetailInfoLayer::addTotals() {
    const LordshipTotals totals = lordshipTotalsUpTo(
        gameData().standing().getGameLordshipLevelRewardDetailInfo(), playerLevel());
    Sprite* bar = Sprite::create("ui_lordship_total.png");
    const Size size = bar->getContentSize();
    totals_ = addNode(this, bar, {winWidth() / 2, size.height / 2 + 21}, {.z = 4});
    // Lets the bar's fades carry its children along. The icons need the same setting below, or
    // their arrows would not fade with them.
    bar->setCascadeOpacityEnabled(true);
    addLabel(bar, labels()[kTotals], {size.width / 2, size.height / 2 - 31},
             {.scale = 1.45F, .fitWidth = size.width - 40});
    // The kind numbers pair with the totals as 1 diamonds, 2 gold, 3 experience, the same order
    // that the tips use.
    const struct {
        std::uint8_t kind;
        float x;
        std::uint16_t total;
    } icons[] = {{1, size.width / 2 - 70, totals.diamonds},
                 {2, size.width / 2 + 8, totals.gold},
                 {3, size.width / 2 + 75, totals.experience}};
    for (const auto& [kind, x, total] : icons) {
        Sprite* icon =
            addSprite(bar, bonusLookOf(kind).icon, {x, size.height / 2 + 30}, {.scale = 1.3F});
        icon->setCascadeOpacityEnabled(true);
        const float arrowHeight = pictureSize("ui_lordship_numerical_growth.png").height;
        Sprite* arrow = addSprite(icon, "ui_lordship_numerical_growth.png",
                                  {icon->getWidth() - 10, arrowHeight / 2 + 1}, {.scale = 0.8F});
        if (total != 0) {
            // Under the icon's corner, on the bar, which holds it whole.
            const Point corner{icon->getWidth() - 15, arrowHeight / 2 - 12};
            // The label is a child of the bar, so the corner is turned from the icon's space into
            // the bar's: its offset from the icon's centre, times the icon's scale, added to the
            // icon's position. For an 80 by 80 icon and an arrow 40 high, the corner (65, 8) is
            // (25, -32) from the centre, which at scale 1.3 becomes (32.5, -41.6).
            addLabel(
                bar,
                bonusLookOf(kind).percent ? "+" + percentText(total, 0) : fmt::format("+{}", total),
                icon->getPosition() + (corner - icon->getContentCenter()) * icon->getScale(),
                {.font = kFontAmount, .scale = 0.65F * icon->getScale(), .z = 1});
        } else {
            // A bonus that no reached level has given yet is greyed and gets no number.
            icon->setColor(kUnreachedTint);
            arrow->setColor(kUnreachedTint);
        }
    }
    bar->setOpacity(0);
}

void LordshipLevelDetailInfoLayer::addButtons() {
    auto* back =
        GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false, kPriority, true,
                                    ZoomInOutPlusLabelButtonSprite::kExclamationBadge);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate(
        {this, &LordshipLevelDetailInfoLayer::onResponseReturnBtnSpriteClicked});
    return_ = addNode(this, back, {winWidth() - 80, 55}, {.z = 5});
    back->setOpacity(0);

    auto* info =
        GameBtnSpriteEffect::create("ui_button_pvc5p_questionmark.png", "", false, kPriority, true,
                                    ZoomInOutPlusLabelButtonSprite::kExclamationBadge);
    info->setHoldForTip({this, &LordshipLevelDetailInfoLayer::onInfoPressed},
                        {this, &LordshipLevelDetailInfoLayer::onInfoReleased});
    addNode(this, info, {50, back->getHeight()}, {.z = 5});
}

void LordshipLevelDetailInfoLayer::playOpening() {
    playSound(sounds::kCloseWindow);
    // The moves add up to the starting rise: 250 - 220 - 40 + 10 - 10 + 10 = 0, so the title comes
    // to rest at the window's top edge. Changing one of them, or kTitleStartRise, means adjusting
    // the others.
    title_->runAction(sequence(delay(0.1F), moveBy(0, {0, -220}), scaleTo(0, 1, 0.9F),
                               spawn(moveBy(0.15F, {0, -40}), scaleTo(0.15F, 1)),
                               moveBy(0.08F, {0, 10}), moveBy(0.08F, {0, -10}),
                               moveBy(0.08F, {0, 10})));
    // Takes level 1 as the first tile and the numbers as running on without gaps. Level 0 opens at
    // the first tile as well.
    const int index = std::max(static_cast<int>(playerLevel()) - 1, 0);
    float target = 0;
    // With no such tile the target stays 0, the start of the row.
    if (const Node* tile = getTile(index)) {
        target = lordshipScrollTarget(tile->getPositionX(), winWidth(), content_->getWidth());
    }
    // The added 1 stands for the window width by which the row starts aside, so the speed stays at
    // one window per 0.3 seconds. For a window 960 wide, a target of 0 takes 0.3 seconds and one
    // of -1920 takes 0.9.
    scroll_->setContentOffsetInDuration({target, 0}, (std::abs(target) / winWidth() + 1) * 0.3F);
    return_->runAction(fadeTo(0.2F, 255));
    totals_->runAction(fadeTo(0.2F, 255));
}

Node* LordshipLevelDetailInfoLayer::getTile(int index) const {
    return content_ ? content_->getChildByTag(kTileTag + index) : nullptr;
}

Node* LordshipLevelDetailInfoLayer::getReturnButton() const {
    return return_;
}

// Tips

void LordshipLevelDetailInfoLayer::onBonusPressed(Node* icon) {
    // Clears the tip of an earlier press first, so that at most one bonus tip is up, even when
    // this icon has none to show.
    removeAndForget(bonusTip_);
    const int text = icon->getTag() == 1   ? kDiamondTip
                     : icon->getTag() == 2 ? kGoldTip
                     : icon->getTag() == 3 ? kExperienceTip
                                           : 0;
    if (text == 0) {
        return;
    }
    NineSliceSprite* box = addPanel(this, "ui_frame_portrait_tips.png", {399.5F, 52},
                                    {winWidth() / 2, winHeight() * 0.78F}, {.z = kTipZ});
    addLabel(
        box, labels()[static_cast<std::size_t>(text)], box->getContentCenter(),
        {.font = kFontBody, .scale = 1.0714F, .width = 360, .alignment = TextAlignment::Center});
    bonusTip_ = box;
}

void LordshipLevelDetailInfoLayer::onBonusReleased(Node* /*icon*/) {
    removeAndForget(bonusTip_);
}

void LordshipLevelDetailInfoLayer::onInfoPressed(Node* /*button*/) {
    removeAndForget(infoTip_);
    GameUiTip* tip = GameUiTip::createCustomizeTip(
        labels()[kTitle], "",
        {ShowTipInfo("", languageText().getGameEnergyPurchaseLayerTextInfo()[kLordshipExplained])});
    infoTip_ = addNode(this, tip, {}, {.z = kTipZ});
}

void LordshipLevelDetailInfoLayer::onInfoReleased(Node* /*button*/) {
    removeAndForget(infoTip_);
}

// Closing

void LordshipLevelDetailInfoLayer::onResponseReturnBtnSpriteClicked(Node* /*button*/) {
    playSound(sounds::kButton);
    playAnimiateWhenCloseCurrentLayer();
}

void LordshipLevelDetailInfoLayer::playAnimiateWhenCloseCurrentLayer() {
    // A repeated call returns here; otherwise the title would be animated twice and onGone_ could
    // be called twice.
    if (std::exchange(leaving_, true)) {
        return;
    }
    playSound(sounds::kCloseWindow);
    // Keeps touches off the page's controls while it animates away.
    addTouchBlocker(this, kClosingBlockerPriority);
    // This sequence takes 0.15 + 0.15 + 0.2 = 0.5 seconds, longer than the scroll (0.15) and the
    // fades (0.35) started below, so those are finished when the page is removed. Lengthening them
    // calls for a longer delay here.
    title_->runAction(sequence(easeExponentialIn(moveBy(0.15F, {0, -40})),
                               easeExponentialIn(moveBy(0.15F, {0, 748})), delay(0.2F),
                               call(this, [this] {
                                   // The owner is told first, because removal can destroy the page
                                   // and onGone_ with it; nothing may touch the page after that.
                                   if (onGone_) {
                                       onGone_();
                                   }
                                   removeFromParent();
                               })));
    // Stops a drag from working against the movement started on the next line.
    scroll_->setTouchEnabled(false);
    // Relative to wherever the player has scrolled: from -600 in a window 960 wide, the row moves
    // to 360.
    scroll_->setContentOffsetInDuration(scroll_->getContentOffset() + Point{winWidth(), 0}, 0.15F);
    return_->runAction(fadeTo(0.35F, 0));
    totals_->runAction(fadeTo(0.35F, 0));
}

} // namespace grumbleton
