/*
 * Lays out the boosts and memberships on sale in two rows of tiles and hangs a board with the
 * player's running boosts beside them. A pressed tile shrinks, and its release is handed to the
 * owner's callback. The board's icons carry their boost kind as tag, which serves to find them
 * again in `icons_` and to choose the tip shown while one is held. Times are read from the profile
 * at each refresh, so the profile must be updated before `showTimeLeft` is called.
 */
#include "meta/shop/boosts/GameFunctionBufferLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/menu/Boosts.h"
#include "meta/shop/ShopBoard.h"
#include "meta/shop/boosts/ShopFunctionBufferItemSprite.h"
#include "widgets/GamePlayerBufferSprite.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

using Kind = GameBufferMarkEnumType;

// The order here is the order of the icons on the board, from left to right.
constexpr Kind kBoardKinds[] = {Kind::DoubleExperienceTime, Kind::DoubleGoldTime};
constexpr int kTileZ = 2;
constexpr float kUpperRowY = 370;
constexpr float kLowerRowY = 140;
constexpr float kRowStart = -350;
constexpr float kIconScale = 1.5F;
constexpr Size kBoardView{495, 150};
constexpr Point kBoardViewAt{76, 42};
// Positions of the two titles in a text list that the tips share with the settlement screen.
enum TipTitle { kGoldTitle = 2, kExperienceTitle = 4 };

/// Memberships are sold here too, as the boost that makes a member of the house.
bool isOnSale(const ShopPurchaseItemInfo& item) {
    // A range test: it relies on the boost types being numbered without strangers between the
    // first experience boost and the membership.
    const std::uint32_t type = item.getShopPurchaseItemType();
    return type >= ShopItemType::kExperienceBoost && type <= ShopItemType::kMembership;
}

/// Experience above, gold below, and each membership at the end of the shorter row.
bool inUpperRow(const ShopPurchaseItemInfo& item, float upper, float lower) {
    // The widths are those of the tiles placed so far. With 400 above and 200 below a membership
    // goes below; with equal rows it goes above.
    if (item.getShopPurchaseItemType() == ShopItemType::kMembership) {
        return upper <= lower;
    }
    return item.getShopPurchaseItemType() <= ShopItemType::kLongExperienceBoost;
}

// Any kind other than experience gets the gold picture.
const char* picture(Kind kind, bool running) {
    if (kind == Kind::DoubleExperienceTime) {
        return running ? "ui_icon_goods028.png" : "ui_icon_goods028_none.png";
    }
    return running ? "ui_icon_goods026.png" : "ui_icon_goods026_none.png";
}

// Fetches the entry anew at each call, so callers see the profile's present state.
AccordingTimeCountGameBufferInfo entryOf(Kind kind) {
    return playerInfo().getSingleAccordingTimeCountGameBufferInfoIntoArray(kind);
}

GameUiTip* createTip(Kind kind) {
    const GameManualLanguageTextInfo& texts = languageText();
    const TextList& titles = texts.getGamePVPModeSettlementLayerProgressBarTipInfo();
    const AccordingTimeCountGameBufferInfo entry = entryOf(kind);
    const std::string left = boostDurationText(entry.hoursLeft, entry.minutesLeft);
    std::string title;
    std::string text;
    if (kind == Kind::DoubleExperienceTime) {
        title = titles[kExperienceTitle];
        text = formatText(texts.getManyPeopleGameGetExpDeathDate(), left);
    } else if (kind == Kind::DoubleGoldTime) {
        title = titles[kGoldTitle];
        text = formatText(texts.getManyPeopleGameGetGoldDeathDate(), left);
    } else {
        text = texts.getManyPeopleGameGetGoldRemianTimes();
    }
    return GameUiTip::createCustomizeTip(title, "", {{"", text}});
}

} // namespace

bool GameFunctionBufferLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    float upper = 0;
    float lower = 0;
    for (const auto& [id, item] : items_) {
        // Null entries and goods of other tabs take up no room in the rows.
        if (item == nullptr || !isOnSale(*item)) {
            continue;
        }
        ShopFunctionBufferItemSprite* tile = ShopFunctionBufferItemSprite::create(*item);
        // The tag is the item's key in `items_`, so a clicked tile can be traced back to its item.
        tile->setTag(static_cast<int>(id));
        tile->setOnBegan(
            {this, &GameFunctionBufferLayer::
                       onResponseCurrencyConvertSpriteClickedBeginOnGameFunctionBufferLayer});
        tile->setOnClick(
            {this, &GameFunctionBufferLayer::
                       onResponseCurrencyConvertSpriteClickedEndOnGameFunctionBufferLayer});
        // The row must be chosen before this tile's width is added, as a membership's place
        // depends on both sums.
        const bool above = inUpperRow(*item, upper, lower);
        // A reference, so that the addition below lengthens the chosen row. On a window 1024 wide
        // the first tile stands at 512 - 350 = 162; if it is 200 wide, the next in that row stands
        // at 362.
        float& filled = above ? upper : lower;
        addChildAt(tile, {winWidth() / 2 + kRowStart + filled, above ? kUpperRowY : kLowerRowY},
                   kTileZ);
        filled += tile->getWidth();
        tiles_.push_back(tile);
    }
    createAllAlreadyObtainFunctionBufferSprite();
    return true;
}

void GameFunctionBufferLayer::createAllAlreadyObtainFunctionBufferSprite() {
    Sprite* plank = addSprite(this, "ui_background_ messageboard_01.png", {});
    hangShopBoard(plank);
    addSprite(plank, "ui_background_ messageboard_02.png", plank->getContentCenter());
    plank_ = plank;

    // This sprite is made just to measure the picture; the content is as wide as two such icons at
    // 1.5 times their size.
    const Size iconSize = Sprite::create("ui_icon_goods025_none.png")->getContentSize();
    content_ = Layer::create();
    content_->setContentSize({2 * iconSize.width * kIconScale, kBoardView.height});
    for (int i = 0; i < 2; ++i) {
        const Kind kind = kBoardKinds[i];
        GamePlayerBufferSprite* icon =
            GamePlayerBufferSprite::create(true, entryOf(kind), kIconPriority);
        // A kind without an icon is skipped and its place stays empty; `showTimeLeft` then returns
        // false for it.
        if (icon == nullptr) {
            continue;
        }
        icon->setScale(kIconScale);
        icon->setHoldForTip(
            {this, &GameFunctionBufferLayer::onResponseGameFunctionBufferSpriteClickedBeginEvent},
            {this, &GameFunctionBufferLayer::onResponseGameFunctionBufferSpriteClickedEndEvent});
        // The scaled width is worked out by hand. At 120 the centres lie at 60 - 10 = 50 and 180 -
        // 10 = 170.
        const float width = icon->getWidth() * kIconScale;
        content_->addChildAt(icon, {width / 2 + static_cast<float>(i) * width - 10, 40}, 0,
                             static_cast<int>(kind));
        // The icon needs its tag and its place in `icons_` before `showTimeLeft`, which looks it
        // up there and would otherwise leave it without picture and time.
        icons_.push_back(icon);
        showTimeLeft(kind);
    }
    auto* view = ExtScrollView::create(kBoardView, content_, kIconPriority);
    view->setDirection(ScrollDirection::Horizontal);
    // Scrolling by touch is off, as both icons are meant to stay where they are.
    view->setTouchEnabled(false);
    // It never scrolls; the first icon stands a little beyond its left edge.
    view->setClippingToBounds(false);
    plank->addChildAt(view, kBoardViewAt);
}

GamePlayerBufferSprite*
GameFunctionBufferLayer::getGameBufferSpriteByGameBufferMarkEnumTypeOnGameFunctionBufferLayer(
    GameBufferMarkEnumType kind) const {
    // Compares tags, which hold the kind as an integer since the board was built.
    const auto found = std::ranges::find(icons_, static_cast<int>(kind), &Node::getTag);
    return found != icons_.end() ? *found : nullptr;
}

bool GameFunctionBufferLayer::showTimeLeft(GameBufferMarkEnumType kind) {
    GamePlayerBufferSprite* icon =
        getGameBufferSpriteByGameBufferMarkEnumTypeOnGameFunctionBufferLayer(kind);
    if (icon == nullptr) {
        return false;
    }
    // A boost runs if the entry has a kind and any time at all: 1 hour 0 minutes runs, 0 hours 0
    // minutes doesn't.
    const AccordingTimeCountGameBufferInfo entry = entryOf(kind);
    const bool running =
        entry.kind != Kind::None && (entry.hoursLeft != 0 || entry.minutesLeft != 0);
    icon->setPicture(picture(kind, running));
    // The time is written only while the boost runs; afterwards the old text stays in the label,
    // which is hidden below.
    if (running) {
        icon->updateAccordingTimeCountGameBufferResidualTime({entry.hoursLeft, entry.minutesLeft});
    }
    // An icon may have no time label, so it is tested before use.
    if (Label* label = icon->getRealResidualTimeLabel()) {
        label->setVisible(running);
    }
    return running;
}

void GameFunctionBufferLayer::onResponseCurrencyConvertSpriteClickedBeginOnGameFunctionBufferLayer(
    Node* tile) {
    // Goes through all tiles, not just the pressed one, so that a tile left small by a press that
    // never became a click grows back.
    for (ShopFunctionBufferItemSprite* each : tiles_) {
        each->setScale(each == tile ? 0.95F : 1.0F);
    }
}

void GameFunctionBufferLayer::onResponseCurrencyConvertSpriteClickedEndOnGameFunctionBufferLayer(
    Node* tile) {
    playSound(sounds::kButton);
    // Back to full size before the owner's callback runs, which may open something over the tab.
    tile->setScale(1);
    onTile_(tile);
}

void GameFunctionBufferLayer::onResponseGameFunctionBufferSpriteClickedBeginEvent(Node* icon) {
    // Takes down a tip that is still up, so that two never stand on the screen together.
    onResponseGameFunctionBufferSpriteClickedEndEvent();
    // The tag given to the icon in `createAllAlreadyObtainFunctionBufferSprite` turns back into
    // its kind here.
    GameUiTip* tip = createTip(static_cast<Kind>(icon->getTag()));
    tip->allowLayout(engine::LayoutLicence::Overlap,
                     "a boost's tip stands over the board while its icon is held");
    tip_ = addChild(tip, kPopupZ);
}

// Serves the release of an icon and the start of a new hold alike, so it is also called when no
// tip is up.
void GameFunctionBufferLayer::onResponseGameFunctionBufferSpriteClickedEndEvent() {
    removeAndForget(tip_);
}

} // namespace grumbleton
