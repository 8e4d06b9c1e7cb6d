/*
 * Shows the charge offers open to the player in a dialog. visibleOffers() matches the server's
 * offers with the local tables and the player's story stars, and onInitDialog() then lays out
 * either a scrolling column of tiles or a line saying there are none. Closing and choosing are
 * both handed to the owner through onClose_ and onClick_; a tile's click first passes a check
 * against viewSize_, which addTiles() sets.
 */
#include "meta/shop/offers/GameFirstChargeInfoLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/ShopTable.h"
#include "foundation/Build.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/shop/offers/GameFirstChargeSingleInfoSprite.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

enum Text { kTitle = 74, kNoOffers = 76 };
/// The flat middle of the title's ribbon, between its folded ends.
constexpr float kTitleWidth = 330;
// Sizes the panel and also places the words shown when there is no offer.
constexpr Size kFrameSize{816, 600};
constexpr int kFrontZ = 15;
constexpr int kClosePriority = -12;
// The space between two tiles, added to a tile's height to get the step from one to the next.
constexpr float kTilePitch = 4;
constexpr const char* kFigure = "ui_promotion_figure.png";
constexpr float kFigureLeft = 20; ///< The figure's middle, from the board's left edge.
constexpr float kFigureScale = 1.4F;
constexpr float kGap = 40; ///< Round the words when there is no offer.

const std::string& text(Text index) {
    return languageText().getGameManualLayerContentTextInfo()[index];
}

} // namespace

// Keeps the server's order and returns the local records, not the server's. With 40 stars, offers
// locked at 30 or 40 are kept and one locked at 50 is left out.
std::vector<GameFirstChargeLocalDetailInfo> visibleOffers(
    const ArrayList<GameServerFirstChargeDetailInfo>& offers) {
    const std::uint16_t stars =
        playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
            GameType::Story);
    std::vector<GameFirstChargeLocalDetailInfo> visible;
    for (const GameServerFirstChargeDetailInfo& offer : offers) {
        // The server's entry gives only the key here, type and ID together; the look and the star
        // lock come from the local table.
        const GameFirstChargeLocalDetailInfo look =
            gameData().shop().getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(
                offer.commodityType, offer.commodityID);
        // An empty record is one that the tables do not have.
        if (!look.FirstChargeMainBackgroundImage.empty() &&
            stars >= look.FirstChargeLockStarNumber) {
            visible.push_back(look);
        }
    }
    return visible;
}

bool GameFirstChargeInfoLayer::onInitDialog() {
    addChild(PictureListKeeper::create("GameFirstChargeInfoLayerLoadImageResourceNameList"));
    frame_ = addPanel(this, "ui_background_manual_rule.png", kFrameSize,
                      {winWidth() / 2 + 66, winHeight() / 2});
    // A tap outside the panel closes the dialog just as its close button does.
    setOutsideTap(frame_, {this, [this] { onClose_(this); }});
    addDecorations();
    const std::vector<GameFirstChargeLocalDetailInfo> visible = visibleOffers(offers_);
    if (visible.empty()) {
        // Beside the landlord's figure, which stands over the board's left edge.
        const float left = kFigureLeft + pictureSize(kFigure).width * kFigureScale / 2 + kGap;
        const float right = kFrameSize.width - kGap;
        addLabel(frame_, text(kNoOffers), {(left + right) / 2, kFrameSize.height / 2},
                 {.scale = 2.2F,
                  .width = right - left,
                  .alignment = TextAlignment::Center,
                  .z = kFrontZ});
    } else {
        addTiles(visible);
    }
    return true;
}

// Needs frame_ in place, since all positions are taken from its size.
void GameFirstChargeInfoLayer::addDecorations() {
    const float width = frame_->getWidth();
    const float height = frame_->getHeight();
    // The figure is a child of the dialog, not of the board, so the board's left edge is worked
    // out from the window. The 66 here must match the panel's offset in onInitDialog(), or the
    // figure drifts off the edge.
    addSprite(this, kFigure,
              {winWidth() / 2 + 66 - width / 2 + kFigureLeft, frame_->getPositionY()},
              {.scale = kFigureScale, .z = kFrontZ});
    // Two on each side, one over the other, so that the light is doubled.
    for (const bool right : {false, true}) {
        for (int twice = 0; twice < 2; ++twice) {
            Sprite* burst = addSprite(frame_, "ui_Scoreboard_rpg_starburst_win.png",
                                      {width / 2 + (right ? 359.0F : -386.0F), height - 55},
                                      {.anchor = kAnchorBottomLeft});
            // The right-hand burst is the left one mirrored, so its rotation changes sign too.
            burst->setScale(right ? -0.95F : 0.95F, 0.95F);
            burst->setRotation(right ? -20 : 20);
        }
    }
    Sprite* medal =
        addSprite(frame_, "ui_profie_medal_05.png", {width / 2 - 16, height - 20}, {.z = 1});
    medal->setScaleY(1.2F);
    addLabel(frame_, text(kTitle), medal->getPosition() + Point{0, 10},
             {.font = kFontTitle, .scale = 1.5F, .fitWidth = kTitleWidth, .z = kFrontZ})
        ->allowLayout(engine::LayoutLicence::RunOut,
                      "the title stands on its ribbon, which rises over the board's top");

    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              kClosePriority, true);
    close->setBtnBandageNumberSpriteVisible(false);
    // Half the button's own size keeps its edges 6 from the board's right side and 4 from its top,
    // whatever the picture's size.
    close->registSubButtonClickDelegate({this, [this] { onClose_(this); }});
    frame_->addChildAt(
        close, {width - close->getWidth() / 2 - 6, height - close->getHeight() / 2 - 4}, kFrontZ);
}

// Stacks the tiles from the bottom up, so the first offer is the lowest. Expects at least one
// offer, and tiles of one size, because the last tile made sets the size of the content and the
// view.
void GameFirstChargeInfoLayer::addTiles(
    const std::vector<GameFirstChargeLocalDetailInfo>& visible) {
    auto* content = Layer::create();
    const auto count = static_cast<int>(visible.size());
    Size tileSize;
    for (int i = 0; i < count; ++i) {
        GameFirstChargeSingleInfoSprite* tile = GameFirstChargeSingleInfoSprite::create(visible[i]);
        // A tile that cannot be made is skipped but its place stays empty, since positions and
        // content height go by count.
        if (tile == nullptr) {
            continue;
        }
        tileSize = tile->getContentSize();
        tile->registerGameChargeBtnEvent(
            {this, &GameFirstChargeInfoLayer::onResponseGameFirstChargeSingleInfoSpriteClickedEnd});
        // Up to three tiles are pushed up so that the last one stands at step 2.38: one tile gets
        // 2.38, two get 1.38 and 2.38, three start at 0.38. From four on, they start at step 0 and
        // the list scrolls.
        const float k =
            count > 3 ? static_cast<float>(i) : static_cast<float>(i + 3 - count) + 0.38F;
        content->addChildAt(tile,
                            {10 + tileSize.width / 2, 70 + (tileSize.height + kTilePitch) * k});
        tiles_.push_back(tile);
    }
    content->setContentSize(
        {tileSize.width, (tileSize.height + kTilePitch) * static_cast<float>(count)});
    // Three and a half tiles high, so that a longer list shows a cut tile as a sign that there is
    // more.
    viewSize_ = {tileSize.width + 20, tileSize.height * 3.5F};
    auto* view = VerticalScrollView::createWithBar(content, viewSize_,
                                                   GameFirstChargeSingleInfoSprite::kPriority);
    view->setScrollBarScale(1);
    view->setScrollBarScaleBGX(0.4F);
    view->setScrollBarPositon(view->gettScrollBarPositon() + Point{3, 0});
    view->setScrollBarBGPositon(view->getScrollBarBGPositon() + Point{3, 0});
    // The offer that the view's foot cuts fades into the planks while more lie below.
    view->setFadingFoot("ui_promotion_list_fade.png");
    frame_->addChildAt(view, {52, 72});
}

// Passes a click on only if the press began within a band as high as the view, about the window's
// middle. Tiles scrolled out of the view still exist, and a press on one there must not choose its
// offer. With a window 640 high and a view of 525, the band runs from 57.5 to 582.5, ends
// included.
void GameFirstChargeInfoLayer::onResponseGameFirstChargeSingleInfoSpriteClickedEnd(Node* tile) {
    const float y = static_cast<TouchSprite*>(tile)->getStartPoint().y;
    const float middle = winHeight() / 2;
    if (y >= middle - viewSize_.height / 2 && y <= middle + viewSize_.height / 2) {
        onClick_(tile);
    }
}

} // namespace grumbleton
