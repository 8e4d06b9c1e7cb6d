/*
 * Builds the profile dialog over the ranking board from an entry and details given at
 * construction. The cross and a touch outside the frame both end in the same handler, which merely
 * tells the owner through onClose_. The owner then starts the closing animation, and onGone_ is
 * handed on to it.
 */
#include "meta/ranking/GameRankingPlayerInfoLayer.h"

#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/LabelledButtons.h"
#include "widgets/profile/GamePlayerInfoCommonLayer.h"

namespace grumbleton {
namespace {

constexpr int kFramePriority = -132;
constexpr int kCrossPriority = -133;
/// Medal descriptions on the card stand at this scale, against the popup's own.
constexpr float kDescriptionScale = 1.176F;

} // namespace

GameRankingPlayerInfoLayer::GameRankingPlayerInfoLayer(RankSinglePlayerInfoFromServer entry,
                                                       RankModeSinglePlayerDetailInfo details)
    : DialogLayer(kPriority), entry_(std::move(entry)), details_(std::move(details)) {}

bool GameRankingPlayerInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    const Size window = winSize();
    Sprite* frame = addSprite(this, "ui_frame_style_01a.png", {window.width / 2, 350});
    // The frame is not meant to be seen: it gives onTouchBegan the rectangle that counts as inside
    // the dialog.
    frame->setVisible(false);
    frame_ = frame;

    auto* holder =
        GameBtnSpriteEffect::create("ui_button_close_frame.png", "", false, kFramePriority, true);
    holder->setScaleFactor(1);
    // The height follows the window: at 640 the sum is 294.4 + 288 - 35 = 547.4, less half the
    // holder's own height.
    addNode(this, holder,
            {window.width / 2 + 384 - holder->getWidth() / 2 - 6,
             294.4F + 0.45F * window.height - holder->getHeight() / 2 - 35},
            {.z = 1});
    auto* cross = ZoomInOutPlusLabelButtonSprite::create("ui_button_close_normal.png", "", false,
                                                         kCrossPriority, true);
    cross->setScaleFactor(1.1F);
    cross->registSubButtonClickDelegate(
        {this, &GameRankingPlayerInfoLayer::onResponseCloseButtonClicked});
    addNode(holder, cross, holder->getContentCenter(), {.z = 2});

    auto* card = GamePlayerInfoCommonLayer::create(
        entry_, details_,
        GamePlayerInfoCommonLayer::Options{.cardScale = 1.0F, .panelWidthFactor = 0.95F});
    card->setPopupParent(this, kDescriptionScale);
    card_ = addNode(this, card, {});
    return true;
}

void GameRankingPlayerInfoLayer::onResponseCloseButtonClicked(Node* /*sender*/) {
    // Without a registered callback the dialog stays open, since nothing here removes it.
    if (onClose_) {
        onClose_(this);
    }
}

bool GameRankingPlayerInfoLayer::onTouchBegan(const Touch& touch) {
    if (frame_) {
        // The box is in this layer's space. Its corner is converted to world space, but its size
        // has to be multiplied by the layer's scale: at 0.85 a frame 800 wide covers 680.
        const Rect box = frame_->getBoundingBox();
        const float scale = getScale();
        const Rect scaled{box.origin * scale, box.size * scale};
        if (takeOutsideTouch(touch, Rect{convertToWorldSpace(box.origin), scaled.size})) {
            onResponseCloseButtonClicked(this);
        }
    }
    return DialogLayer::onTouchBegan(touch);
}

void GameRankingPlayerInfoLayer::playAnimiateWhenCloseCurrentLayer() {
    leaveDroppedInDialog(*this, leaving_, kClosingBlockerPriority, onGone_);
}

} // namespace grumbleton
