/*
 * Builds the result screen of a training match and books the distance gained. The constructor
 * keeps the player's distance from before the match, and init then adds backdrop, figures, reward
 * board and buttons, most of them invisible or at scale zero until their timed actions bring them
 * in. The actions share one clock that starts with the screen, so their delays depend on each
 * other. The new distance is stored while the board is built, not when the animations end. The two
 * buttons come last, once the treasure panel calls back or, without a panel, after a fixed delay.
 */
#include "modes/training/PVCResultLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/training/TrainingRoad.h"
#include "modes/training/TrainingTexts.h"
#include "modes/training/TrainingWidgets.h"
#include "modes/training/TreasurePanelSprite.h"

namespace grumbleton {
namespace {

constexpr float kCountDelay = 0.5F;
// Matches the end of getWinLoseAnimation: 0.48 + 0.2 + 0.06 = 0.74 seconds. Change the two
// together, or the treasure panel starts before the win or lose label has settled.
constexpr float kPanelDelay = 0.74F;
constexpr float kButtonsApart = 74;
constexpr float kButtonGap = 16;
constexpr float kStarX = 85;

// Adds a sprite that stays invisible until an action fades it to 255, so each caller has to run
// one. Returns null when addSprite does.
Sprite* hiddenSprite(Node* parent, std::string_view picture, Point at, float scale, int z = 0) {
    Sprite* sprite = addSprite(parent, picture, at, {.scale = scale, .z = z});
    if (sprite != nullptr) {
        sprite->setOpacity(0);
    }
    return sprite;
}

} // namespace

Action getBGImageAnimation() {
    return fadeTo(0.16F, 255);
}

// Ends at 0.16 + 0.24 + 0.08 = 0.48 seconds, the delay with which the text, win or lose and star
// animations begin. A longer title animation needs those delays raised too.
Action getTitleBGAnimation() {
    return sequence(delay(0.16F), spawn(scaleTo(0.24F, 1.2F), fadeTo(0.24F, 255)),
                    scaleTo(0.08F, 1));
}

Action getShowTextAnimation() {
    return sequence(delay(0.48F), fadeTo(0.08F, 255));
}

Action getWinLoseAnimation() {
    return sequence(delay(0.48F), spawn(scaleTo(0.2F, 0.8F), fadeTo(0.2F, 255)), scaleTo(0.06F, 1));
}

// Moves relative to where the star stands: a quick 95 outwards, then a slow drift of 5 more while
// it grows. From its start 85 left of the board's middle it comes to rest 185 left of it; the
// right star mirrors this.
Action getLeftBrokenStarAnimation() {
    return sequence(delay(0.48F), moveBy(0.08F, {-95, 0}),
                    spawn(moveBy(1, {-5, 0}), scaleTo(1, 1.1F)));
}

Action getRightBrokenStarAnimation() {
    return sequence(delay(0.48F), moveBy(0.08F, {95, 0}),
                    spawn(moveBy(1, {5, 0}), scaleTo(1, 1.1F)));
}

// The zero-length first step jumps the plate from scale 0 to 4, so it drops in from large to
// normal size within 0.32 seconds.
Action getBottomButtonAnimation() {
    return sequence(scaleTo(0, 4), scaleTo(0.16F, 0.9F), scaleTo(0.08F, 1.1F), scaleTo(0.08F, 1));
}

// A negative gain counts as zero. The distance is read here because addRewardBoard overwrites the
// stored one, while later sums still need the value from before the match.
PVCResultLayer::PVCResultLayer(int gained, bool won, GameRole role, int heroId, ModeType mode)
    : DialogLayer(kPriority),
      gained_(std::max(0, gained)),
      won_(won),
      role_(role),
      heroId_(heroId),
      mode_(mode),
      before_(playerInfo().getPlayerDistance()) {}

bool PVCResultLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    addChild(ColorLayer::create(Rgba{0, 0, 0, 150}));
    addBackground();
    addFigures();
    addRewardBoard();
    addButtons();
    return true;
}

void PVCResultLayer::addBackground() {
    const float w = winWidth();
    const float h = winHeight();
    hiddenSprite(this, "ui_background_Scoreboard.png", winCenter(), 2)
        ->runAction(getBGImageAnimation());
    const char* light =
        won_ ? "ui_Scoreboard_rpg_floodlight_yellow.png" : "ui_Scoreboard_rpg_floodlight_red.png";
    for (const bool right : {false, true}) {
        Sprite* beam = hiddenSprite(this, light, {}, 1, 1);
        beam->setScaleY(35);
        // A negative horizontal scale mirrors the same picture for the right edge.
        beam->setScaleX(right ? -1 : 1);
        beam->setPosition(right ? w - beam->getWidth() / 2 : beam->getWidth() / 2, h / 2);
        beam->runAction(getBGImageAnimation());
    }
    if (won_) {
        // What lies below the turning halo, still once the board is in, is kept as one picture
        // that the halo and what lies above it are drawn over: an empty tree apart divides them.
        addChild(Node::create(), 1)->setDrawnApart(true);
        Sprite* halo =
            hiddenSprite(this, "ui_label_quest_questcompletionbg.png", {w / 2, h / 2 + 200}, 2, 1);
        halo->runAction(getShowTextAnimation());
        // Runs beside the fade as an action of its own, since an endless action would never let a
        // sequence go on.
        halo->runAction(repeatForever(rotateBy(6, 360)));
    }
}

void PVCResultLayer::addFigures() {
    const float w = winWidth();
    const float h = winHeight();
    hiddenSprite(this, getRoleSpriteFrameNameAsRole(role_), {w / 2 + 290, h / 2 + 245}, 0.2F, 3)
        ->runAction(getTitleBGAnimation());
    if (const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId_)) {
        // An unknown hero id or a missing picture just leaves the portrait out.
        if (Sprite* picture = hiddenSprite(this, hero->getHeroCardTachieImageName(),
                                           {w / 2 - 285, h / 2 + 245}, 0.2F, 3)) {
            picture->runAction(getTitleBGAnimation());
        }
    }
    hiddenSprite(this, won_ ? "ui_label_Scoreboard_youwin.png" : "ui_label_Scoreboard_youlose.png",
                 {w / 2, h / 2 + 250}, 3, 4)
        ->runAction(getWinLoseAnimation());
}

void PVCResultLayer::addRewardBoard() {
    const float w = winWidth();
    const float h = winHeight();
    Sprite* board =
        addSprite(this, "ui_background_Scoreboard_Reward.png", {w / 2, h / 2 + 120}, {.z = 2});
    board->runAction(getTitleBGAnimation());
    const float bw = board->getWidth();
    const float bh = board->getHeight();
    for (const bool right : {false, true}) {
        const char* picture = won_    ? "ui_Scoreboard_rpg_starburst_win.png"
                              : right ? "ui_Scoreboard_rpg_starburst_lose_R.png"
                                      : "ui_Scoreboard_rpg_starburst_lose_L.png";
        Sprite* star =
            addSprite(board, picture, {bw / 2 + (right ? kStarX : -kStarX), bh / 2 + 35});
        // Both winning stars use one picture, so the right one is flipped; the losing stars have a
        // picture for each side.
        star->setFlipX(won_ && right);
        star->runAction(right ? getRightBrokenStarAnimation() : getLeftBrokenStarAnimation());
        if (!won_ && right) {
            Sprite* debris = addSprite(star, "ui_Scoreboard_rpg_starburst_lose_Rdebris.png",
                                       {62, 48}, {.anchor = kAnchorCenter});
            // Swings to 15 degrees, back through 0 to -15 and back to 0. The turns add up to zero,
            // so the debris does not creep round as the loop repeats. As a child of the star it
            // travels with it.
            debris->runAction(repeatForever(sequence(rotateBy(0.2F, 15), rotateBy(0.2F, -15),
                                                     rotateBy(0.2F, -15), rotateBy(0.2F, 15))));
        }
    }
    addSprite(board, "ui_background_Scoreboard_Reward_add.png", {bw / 2, bh / 2 + 33}, {.z = 1});
    auto* counter = CounterDownLabel::create(
        "0/", won_ ? "ui_Scoreboard_ai_numberwin.png" : "ui_Scoreboard_ai_numberlose.png", 60, 67,
        '/');
    counter->setAnchorPoint(kAnchorCenter);
    counter_ = addNode(board, counter, {bw / 2, bh / 2 + 28}, {.z = 2});
    // The counter shows zero until this delay is over and is then set to the gain.
    counter->runAfter(kCountDelay, {this, [this] { counter_->setValue(gained_, true); }});
    addSprite(board, "ui_txt_scoreboard_ai_advance.png",
              {bw / 2, bh / 2 + 28 + 13 + counter->getHeight() / 2}, {.z = 2});

    ExLabelBMFont* next = addLabel(this,
                                   labelledText(languageText().getAITrianResultAccountNextAward(),
                                                distanceText(getNextAwardDistance())),
                                   {w / 2, h / 2 + 50}, {.font = kFontBody, .scale = 1.5F, .z = 3});
    next->setOpacity(0);
    next->runAction(getShowTextAnimation());

    const int before = before_;
    // The first callback brings in the buttons, so they wait for the panel to report back.
    auto* panel =
        TreasurePanelSprite::create(gained_, before, NodeCallback{this, [this] { showButtons(); }},
                                    NodeCallback{}, NodeCallback{});
    if (panel != nullptr) {
        panel->setIsEventTreasureBoardShowEndEvent(false);
        panel_ = addNode(this, panel, {w / 2, h / 2 - 60}, {.z = 3});
        panel->runAfter(kPanelDelay, {panel, [panel] { panel->showWithAnimationFirst(); }});
    } else {
        // With no panel nothing would call showButtons, and both plates would stay at scale 0 with
        // no way to press them.
        runAfter(kPanelDelay, {this, [this] { showButtons(); }});
    }
    // Capped at the road's end: with a road of 1000, 950 before and 100 gained, 1000 is stored.
    // Building this board a second time in the same layer stores the same value, as the sum starts
    // from before_.
    playerInfo().setPlayerDistance(std::min(before + gained_, totalDistance(trainingAwards())));
}

void PVCResultLayer::addButtons() {
    const float w = winWidth();
    // 74 each side of the middle, or as far as keeps the two buttons and their captions apart.
    float widest = 0;
    for (const char* picture : {"ui_button_Scoreboard_again.png", "ui_button_Scoreboard_return.png",
                                "ui_txt_again_ch.png", "ui_txt_return_ch.png"}) {
        if (const SpriteFrame* frame = spriteFrame(picture)) {
            widest = std::max(widest, frame->getOriginalSize().width);
        }
    }
    // With a widest picture of 120 the half distance would be 68, so 74 holds; with 160 it is 88,
    // which puts the centres 176 apart and leaves the gap of 16.
    const float apart = std::max(kButtonsApart, (widest + kButtonGap) / 2);
    again_ = addButtonPlate("ui_button_Scoreboard_again.png", "ui_txt_again_ch.png", w / 2 - apart,
                            kAgainTag, true);
    return_ = addButtonPlate("ui_button_Scoreboard_return.png", "ui_txt_return_ch.png",
                             w / 2 + apart, kReturnTag, false);
}

// The plate starts at scale 0, which hides the button and caption it carries, and showButtons
// later finds it by its tag. The returned node is the button itself, not the plate.
Node* PVCResultLayer::addButtonPlate(const char* button, const char* caption, float x, int tag,
                                     bool again) {
    Sprite* plate = addSprite(this, "ui_button_Scoreboard_bg.png", {x, winHeight() / 2 - 255},
                              {.scale = 0, .z = 5, .tag = tag});
    auto* press = ZoomInOutButtonSprite::create(button, kButtonPriority, true, false);
    press->setOnClick({this, [this, again](Node* pressed) {
                           playSound(sounds::kButton);
                           // Looked up at the moment of the press, so the callbacks may be
                           // registered after init. With none set, a press only plays the sound.
                           const NodeCallback& callback = again ? onAgain_ : onReturn_;
                           if (callback) {
                               callback(pressed);
                           }
                       }});
    addNode(plate, press, plate->getContentCenter(), {.z = 1});
    addSprite(plate, caption, plate->getContentCenter() - Point{0, 50}, {.z = 2});
    return press;
}

void PVCResultLayer::registTouchEventListener(NodeCallback again, NodeCallback back) {
    onAgain_ = std::move(again);
    onReturn_ = std::move(back);
}

// Counts from before_ plus the gain rather than from the stored distance, which already includes
// the gain once the board is built.
int PVCResultLayer::getNextAwardDistance() const {
    return distanceToNextStop(trainingAwards(), before_ + gained_);
}

void PVCResultLayer::showButtons() {
    for (const int tag : {kAgainTag, kReturnTag}) {
        if (Node* plate = getChildByTag(tag)) {
            plate->runAction(getBottomButtonAnimation());
        }
    }
}

} // namespace grumbleton
