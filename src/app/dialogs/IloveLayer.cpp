/*
 * Builds a popup in one of two variants that share a frame, ribbon title, reward panel, body text
 * and figure, and differ in texts, sizes and controls. init() makes frame_ first, because the
 * helpers it then calls measure and fill it. A yes goes to the owner's callback and leaves the
 * popup open. Closing runs in two steps: playAnimiateWhenCloseCurrentLayer() starts the closing
 * animation once, and its callback takes the layer out of its parent.
 */
#include "app/dialogs/IloveLayer.h"

#include <algorithm>
#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

constexpr int kBlockerPriority = -128;
// One less than the blocker. By the cocos2d convention the lower number is offered a touch first,
// so the buttons must stay below the value of the blocker that covers the layer.
constexpr int kButtonPriority = kBlockerPriority - 1;
/// The least room between a button's caption and its rim, or its icon.
constexpr float kCaptionMargin = 12;

// Indexes into the same list that Look's title, body and reward point into. Together the two
// variants use 0 to 8, so the list needs at least nine entries.
enum Text { kNoLabel = 2, kRateLabel = 3, kLikeLabel = 5 };

/// What the two variants do not share.
struct Look {
    int title;
    int body;
    int reward;
    // bodyY and panelY are heights in the frame's own coordinates; the x of both comes from the
    // frame's middle.
    float bodyY;
    float panelY;
    float panelHeight;
    float raysScale;
    float heapScale;
};

constexpr Look kRating{0, 1, 4, 320, 195, 150, 0.6F, 1};
constexpr Look kLike{8, 7, 6, 380, 225, 180, 0.8F, 1.2F};

const Look& lookOf(IloveLayer::Variant variant) {
    return variant == IloveLayer::Variant::LoveMe ? kLike : kRating;
}

const std::string& text(int entry) {
    return languageText().getGameIloveLayerTxt()[entry];
}

ClickableButtonSprite* createButton(const char* picture, int label, NodeCallback clicked,
                                    const char* icon = "") {
    auto* button = ClickableButtonSprite::create(
        picture, ClickableButtonLabelStyle{.text = text(label), .scale = 1.7F, .icon = icon}, "",
        kButtonPriority, true, true);
    button->setOnClick(std::move(clicked));
    // The room is measured in the button's own units: a button 200 wide leaves 200 - 2 * 12 = 176
    // for the caption. The scale given when the button is added later enlarges both alike.
    button->getLabel()->shrinkToFit(button->getWidth() - 2 * kCaptionMargin);
    return button;
}

/// Keeps the caption between the icon and the button's right rim: where it stands when it fits,
/// else smaller and in the middle of that room.
void fitCaptionBesideIcon(ClickableButtonSprite* button) {
    const Node* icon = button->getChildByTag(ClickableButtonSprite::kIconTag);
    auto* caption = button->getLabel();
    const float left = icon->getBoundingBox().maxX() + kCaptionMargin / 2;
    const float right = button->getWidth() - kCaptionMargin;
    caption->shrinkToFit(right - left);
    const float half = caption->getDrawnSize().width / 2;
    // With a button 300 wide and an icon ending at 80, the room runs from 86 to 288. A caption
    // drawn 150 wide may have its middle between 161 and 213. One shrunk to the full 202 has both
    // limits at 187, the middle of the room. The shrinking must come first: std::clamp needs its
    // lower limit not to exceed the upper.
    const float x = std::clamp(caption->getPositionX(), left + half, right - half);
    caption->setPosition(x, caption->getPositionY());
}

} // namespace

bool IloveLayer::init() {
    // The popup's position is its middle, and so is the point that it grows from.
    setAnchorPoint(kAnchorBottomLeft);
    addTouchBlocker(this, kBlockerPriority, -1);
    // Kept in a member because the helpers below, the closing animation and getuiFrame() all work
    // on it.
    frame_ = addChildAt(NineSliceSprite::create("ui_frame_style_01b.png"), {80, 0});

    const Look& look = lookOf(variant_);
    const float middle = frame_->getWidth() / 2;
    const float top = frame_->getHeight();
    // The title stands on its ribbon, which rises over the frame's top.
    Sprite* ribbon = addSprite(frame_, "ui_profie_medal_05.png", {middle, top});
    addLabel(ribbon, text(look.title), ribbon->getContentCenter() - Point{0, 4},
             {.scale = 2.2F, .fitWidth = 320});
    addRewardPanel();
    addColorLabel(frame_, text(look.body), {middle, look.bodyY},
                  {.font = kFontBody,
                   .scale = 1.2F,
                   .color = {77, 51, 1},
                   .width = 550,
                   .alignment = TextAlignment::Center,
                   .fitHeight = 90});
    // The negative x puts the figure's position outside the frame, left of its edge and at half
    // its height.
    addSprite(frame_, "ui_promotion_figure.png", {-45, top / 2}, {.scale = 1.3F});

    if (variant_ == Variant::GiveMeAScore) {
        addRatingControls();
    } else {
        addLikeControls();
    }
    return true;
}

void IloveLayer::addRewardPanel() {
    const Look& look = lookOf(variant_);
    // Pieces are added from back to front: rays, starbursts, heap, single diamond, amount.
    // Siblings of equal z are drawn in the order of adding, so moving a line changes what covers
    // what.
    Node* panel = addPanel(frame_, "ui_mail_iconbg.png", {490, look.panelHeight},
                           {frame_->getWidth() / 2, look.panelY});
    const Point centre = panel->getContentCenter();
    addSprite(panel, "ui_profie_medal_04.png", centre, {.scale = look.raysScale});
    // The two starbursts stand 130 left and right of the centre, and the right one is mirrored so
    // that the pair is symmetric.
    for (const int side : {-1, 1}) {
        addSprite(panel, "ui_Scoreboard_rpg_starburst_win.png", centre + Point{side * 130, 0})
            ->setFlipX(side > 0);
    }
    addSprite(panel, "ui_icon_shop_currency_07.png", centre, {.scale = look.heapScale})
        ->setFlipX(true);
    addSprite(panel, "ui_icon_hardcurrencybig.png", centre + Point{-40, -50}, {.scale = 1.5F});
    // 3 points higher than the heap's foot, which keeps the figure on the panel.
    addLabel(panel, text(look.reward), centre + Point{40, -52},
             {.font = kFontAmount, .scale = 1.7F});
}

void IloveLayer::addRatingControls() {
    // The frame is already a child by now, so the veil needs z = -1 to lie behind it. The offset
    // by half a window is there because the layer's origin is the popup's middle and not the
    // window's corner.
    addNode(this, ColorLayer::create(Rgba{kBlack, 200}), -winCenter(), {.scale = 3, .z = -1});
    const float middle = frame_->getWidth() / 2;
    // Five stars, 80 apart, from middle - 160 to middle + 160. They are plain pictures without a
    // handler, so the player picks no number here.
    for (int star = -2; star <= 2; ++star) {
        addSprite(frame_, "ui_icon_achievement_on.png", Point{middle, 395} + Point{star * 80, 0},
                  {.scale = 1.3F});
    }
    addNode(frame_,
            createButton("ui_cheatcard_usebuy_button.png", kRateLabel,
                         {this, &IloveLayer::yesButtonClick}),
            {middle + 135, 60}, {.scale = 1.3F, .z = 1});
    addNode(frame_,
            createButton("ui_button_shop_PopUpBox_buy_exit.png", kNoLabel,
                         {this, &IloveLayer::playAnimiateWhenCloseCurrentLayer}),
            {middle - 135, 60}, {.scale = 1.3F, .z = 1});

    // Starts small, overshoots to 1.05 and settles at 1, in 0.18 seconds altogether. The scale
    // must be set before the action runs, as scaleTo starts from the current one.
    frame_->setScale(0.85F);
    frame_->runAction(sequence(easeSineOut(scaleTo(0.09F, 1.05F)), scaleTo(0.09F, 1)));
}

void IloveLayer::addLikeControls() {
    auto* like = createButton("ui_cheatcard_usebuy_button.png", kLikeLabel,
                              {this, &IloveLayer::yesButtonClick}, "ui_icon_facebook_like.png");
    like->setImageScale(1);
    like->setLabelPositionOffset(-10, 0);
    // Comes after the image scale and the label offset, since it measures the icon's box and the
    // caption's position as they stand at that moment.
    fitCaptionBesideIcon(like);
    addNode(frame_, like, {frame_->getWidth() / 2, 75}, {.scale = 1.5F, .z = 1});

    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              kButtonPriority, true);
    close->registSubButtonClickDelegate({this, &IloveLayer::playAnimiateWhenCloseCurrentLayer});
    // Placed by its own size near the top right corner: for a frame 700 wide and a button 80 wide,
    // x is 700 - 64 + 12 = 648.
    frame_->addChildAt(close, {frame_->getWidth() - close->getWidth() * 0.8F + 12,
                               frame_->getHeight() - close->getHeight() * 0.8F + 12});
}

void IloveLayer::playAnimiateWhenCloseCurrentLayer() {
    // exchange() returns the old flag, so only the first call starts the animation; another tap
    // while the frame shrinks does nothing. The flag is not reset here, so a popup that has begun
    // to close cannot be reopened.
    if (!std::exchange(closing_, true)) {
        closePopup(frame_, {this, &IloveLayer::removeThisLayerWhenClickCloseButtonCallBack});
    }
}

void IloveLayer::removeThisLayerWhenClickCloseButtonCallBack() {
    // The cast gives null for any other parent, and then there is no backdrop to delete. This must
    // precede removeFromParent(), which cuts the link to the parent and may destroy this layer.
    if (auto* topBar = dynamic_cast<CommonDisplayrLayer*>(getParent())) {
        topBar->deleteBlackBackImageOnCommonLayer();
    }
    removeFromParent();
}

} // namespace grumbleton
