/*
 * Draws one stop of the training road and runs its hold-to-show tips and unlock effect. init picks
 * pictures and handlers by whether the player has reached the stop: an unreached one answers on
 * its bottom button with the distance left, while its tip button is shrunk to nothing.
 * showUnLockAni plays the opening and, after a pause, calls showTextTip, which silences the bottom
 * button and brings in the tip button with its dialogue. Both tips use the same frame tag, so each
 * show method calls hideFrame before building its own.
 */
#include "modes/training/TreasureSprite.h"

#include <array>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"
#include "foundation/effects/AnimatePacker.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/training/TrainingRoad.h"

namespace grumbleton {
namespace {

// Equal to TreasurePanelSprite::kButtonPriority but held separately, so a change to one does not
// reach the other.
constexpr int kButtonPriority = -130;
constexpr float kBoardCentreX = 400;
// Text wraps at 500 inside a frame 540 wide, leaving 20 on either side; the distance box does the
// same with 300 in 340.
constexpr float kDialogueWidth = 500;
constexpr float kDistanceWidth = 300;
constexpr const char* kFrame = "ui_mode_ai_frame.png";

struct Gift {
    int distance;
    const char* picture;
};
// Keyed by a stop's exact distance, so a stop moved in the data needs its row changed here too, or
// its chest opens without a picture.
constexpr std::array kGifts{
    Gift{420, "ui_Scoreboard_ai_treasurebox_reward01.png"},
    Gift{1050, "ui_Scoreboard_ai_treasurebox_reward02.png"},
    Gift{2310, "ui_Scoreboard_ai_treasurebox_reward03.png"},
    Gift{4830, "ui_Scoreboard_ai_treasurebox_reward04.png"},
    Gift{9030, "ui_Scoreboard_ai_treasurebox_reward05.png"},
    Gift{15330, "ui_Scoreboard_ai_treasurebox_reward06.png"},
    Gift{23730, "ui_Scoreboard_ai_treasurebox_reward07.png"},
    Gift{34230, "ui_Scoreboard_ai_treasurebox_reward08.png"},
    Gift{46830, "ui_Scoreboard_ai_treasurebox_reward09.png"},
    Gift{61530, "ui_Scoreboard_ai_treasurebox_reward10.png"},
};

ZoomInOutButtonSprite* tipButton(std::string_view picture) {
    auto* button = ZoomInOutButtonSprite::create(picture, kButtonPriority, true, false);
    button->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    // With the anchor at the bottom middle, positions given to these buttons place the middle of
    // their lower edge.
    button->setAnchorPoint({0.5F, 0});
    return button;
}

} // namespace

TreasureSprite::TreasureSprite(int nodeDistance, TreasureSpriteType type, AITrainAwardItem item,
                               int playerDistance)
    : TouchSprite(0, false),
      nodeDistance_(nodeDistance),
      type_(type),
      item_(std::move(item)),
      playerDistance_(playerDistance) {}

bool TreasureSprite::init() {
    if (!TouchSprite::init()) {
        return false;
    }
    const bool chest = type_ == TreasureSpriteType::Chest;
    ZoomInOutButtonSprite* tip =
        tipButton(chest ? "ui_button_ai_treasurebox.png" : "ui_button_ai_scroll.png");
    // Must precede the placing below, which reads this size. A tip button 80 high makes the stop
    // 160 high, and the tip's lower edge sits at 80 / 4 - 5 = 15.
    setContentSize({tip->getWidth(), 2 * tip->getHeight()});
    const float width = getWidth();

    const char* bottomPicture = !chest        ? "ui_Scoreboard_ai_scroll.png"
                                : isReached() ? "ui_Scoreboard_ai_treasurebox0048.png"
                                              : "ui_Scoreboard_ai_treasurebox0001.png";
    ZoomInOutButtonSprite* bottom = tipButton(bottomPicture);
    bottom_ = addNode(this, bottom, chest ? Point{width / 2 + 5, -10} : Point{width / 2, -2},
                      {.tag = kBottomTag});
    if (!isReached()) {
        bottom->setHoldForTip({this, [this] { showDistanceBox(); }},
                              {this, [this] { hideFrame(); }});
    }

    tip_ = addNode(this, tip, {width / 2 + 5, tip->getHeight() / 4 - 5}, {.z = 1, .tag = kTipTag});
    Sprite* glow =
        addSprite(tip, "ui_button_ai_glow.png", tip->getContentCenter(), {.tag = kGlowTag});
    glow->setVisible(false);
    tip->setHoldForTip({this, [this] { showDialogue(); }}, {this, [this] { hideFrame(); }});
    // The button is hidden by scale, with its handlers already in place, so showTextTip only has
    // to bring it to full size.
    if (!isReached()) {
        tip->setScale(0);
    }
    return true;
}

// Cancels the stop's own place on the board, so frames open around the board's centre whichever
// stop is held: a stop at x 250 gets 150, one at 600 gets -200.
float TreasureSprite::boardX() const {
    return kBoardCentreX - getPositionX();
}

void TreasureSprite::showDialogue() {
    tip_->getChildByTag(kGlowTag)->setVisible(true);
    hideFrame();
    // The labels are made before the frame because its height is the sum of theirs plus 40.
    std::vector<ExLabelBMFont*> labels;
    float height = 0;
    for (const std::string& text : spokenTexts(item_.getAwardContext())) {
        ExLabelBMFont* label =
            ExLabelBMFont::create(text, kFontBody, kDialogueWidth, TextAlignment::Left);
        label->setLineBreakWithoutSpace(true);
        label->setAnchorPoint({0, 0.5F});
        labels.push_back(label);
        height += label->getHeight();
    }
    NineSliceSprite* frame =
        addPanel(this, kFrame, {540, height + 40}, {boardX(), getHeight() - 15},
                 {.anchor = Point{0.5F, 0}, .z = 255, .tag = kFrameTag});
    float below = 0;
    // Stacks upward from a margin of 20, first text lowest. Heights of 30 and 50 give a frame 120
    // high with label centres at 35 and 75.
    for (ExLabelBMFont* label : labels) {
        addNode(frame, label, {20, below + label->getHeight() / 2 + 20});
        below += label->getHeight();
    }
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(item_.getHeroId());
    // An unknown hero, or a picture that can't be created, leaves the words standing without a
    // portrait.
    if (hero != nullptr) {
        Sprite* picture = Sprite::create(hero->getHeroCardTachieImageName());
        if (picture != nullptr) {
            picture->setFlipX(true);
            picture->setAnchorPoint({0.5F, 0});
            // The frame is anchored at its bottom middle, hence half its width to reach the left
            // edge. The portrait starts 10 inside that edge and stands half above the frame's top.
            const float left = frame->getPositionX() - frame->getWidth() / 2;
            const float top = frame->getPositionY() + frame->getHeight();
            addNode(this, picture,
                    {left + picture->getWidth() / 2 + 10, top - picture->getHeight() / 2},
                    {.z = 255, .tag = kHeroTag});
        }
    }
}

void TreasureSprite::showDistanceBox() {
    hideFrame();
    const GameManualLanguageTextInfo& texts = languageText();
    const bool chest = type_ == TreasureSpriteType::Chest;
    ColorLabelBMFont* text = ColorLabelBMFont::create(
        chest ? texts.getAITreasureNodeShowText() : texts.getAINormalNodeShowText(), kFontBody,
        kWhite, kDistanceWidth);
    text->setLineBreakWithoutSpace(true);
    text->setAnchorPoint({0, 0});
    // Positive here, since init sets this handler only on unreached stops: a stop at 420 with the
    // player at 300 shows 120.
    ColorLabelBMFont* distance = ColorLabelBMFont::create(
        formatText(texts.getAITreasureNodeDistanceShowText(), nodeDistance_ - playerDistance_),
        kFontBody, kRed, kDistanceWidth);
    distance->setAnchorPoint({0, 0});
    NineSliceSprite* frame =
        addPanel(this, kFrame, {340, distance->getHeight() + 70}, {boardX(), getHeight() - 15},
                 {.anchor = Point{0.5F, 0}, .z = 255, .tag = kFrameTag});
    // For a distance label of height h the frame is h + 70 high, so this text starts at h + 23 and
    // the label below spans 14 to h + 14, a gap of 9.
    addNode(frame, text, {20, frame->getHeight() - 47});
    addNode(frame, distance, {20, frame->getHeight() - 56 - distance->getHeight()});
}

void TreasureSprite::hideFrame() {
    if (Node* glow = tip_ ? tip_->getChildByTag(kGlowTag) : nullptr) {
        glow->setVisible(false);
    }
    removeChildByTag(kFrameTag);
    // The portrait is a child of the stop, not of the frame, so removing the frame does not take
    // it along.
    removeChildByTag(kHeroTag);
}

// Leaves playerDistance_ alone, so isReached() keeps the answer it had at construction even after
// the stop has opened.
void TreasureSprite::showUnLockAni() {
    const float width = getWidth();
    if (type_ == TreasureSpriteType::Chest) {
        animatePacker().loadAnimations("ui_ai_treasurebox.xml");
        bottom_->runAction(animatePacker().getAnimate("ai_treasurebox_open"));
        const std::string gift = getGiftFileName();
        if (!gift.empty()) {
            Sprite* picture = addSprite(this, gift, {width / 2, 100}, {.z = 2});
            picture->setOpacity(0);
            const Point at = picture->getPosition();
            // The gift waits unseen for 0.08 seconds, appears at once, dims to 100 over its
            // two-second flight, then vanishes.
            picture->runAction(sequence(
                delay(0.08F), fadeTo(0, 255),
                spawn(fadeTo(2, 100),
                      bezierTo(2, at + Point{0, 100}, at + Point{30, 100}, at + Point{30, 50})),
                fadeTo(0, 0)));
        }
    } else {
        Sprite* bomb =
            addSprite(this, "ui_ai_bomb0001.png", {width / 2 + 8, getHeight() / 4 - 8}, {.z = 3});
        animatePacker().loadAnimations("ui_ai_bomb.xml");
        bomb->runAction(sequence(animatePacker().getAnimate("ui_ai_bomb"), removeSelf()));
    }
    // Both kinds wait 0.2 seconds, and the tip takes another 0.2 to grow, so it is full size about
    // 0.4 seconds after the call.
    runAfter(0.2F, {this, [this] { showTextTip(true); }});
}

void TreasureSprite::showTextTip(bool animated) {
    // Empty handlers end the distance box, which would be out of date once the stop is passed.
    bottom_->setHoldForTip({}, {});
    if (animated) {
        tip_->runAction(scaleTo(0.2F, 1));
    } else {
        tip_->setScale(1);
    }
}

// Only an exact match counts: 1050 finds the second picture, 1051 gives an empty string, which
// showUnLockAni takes as no gift.
std::string TreasureSprite::giftFileName(int nodeDistance) {
    for (const Gift& gift : kGifts) {
        if (gift.distance == nodeDistance) {
            return gift.picture;
        }
    }
    return {};
}

std::string TreasureSprite::getGiftFileName() const {
    return giftFileName(nodeDistance_);
}

} // namespace grumbleton
