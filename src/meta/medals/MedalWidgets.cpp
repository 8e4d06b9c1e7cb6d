/*
 * Turns raw touches on medals and grid slots into callbacks for their owner, and builds the popup
 * that describes one medal. For a medal, onTouchBegan sets isPressed_ and starts the long-press
 * timer, onTouchMoved sets hasMoved_, and these two flags then decide between click, long press
 * and drop until onTouchEnded clears them. The popup is built at scale 0 where it was asked for
 * and grows into the window's centre. It ignores touches until that animation has ended, then one
 * touch shrinks and removes it.
 */
#include "meta/medals/MedalWidgets.h"

#include <cmath>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/MedalTable.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

// Compared with the step between two touch events on each axis, not with the distance from the
// start. A step of (1, 0.5) still counts as resting, while (1.5, 0) makes the touch a drag.
constexpr float kStepForDrag = 1;
constexpr float kFarthestClick = 1000;
constexpr int kBackdropTag = 50;
constexpr int kGlowTag = 11;
constexpr int kRibbonTag = 10;
constexpr Color kTitleInk{253, 228, 135};

// Indexes into the ranking layer's text list, from which the popup borrows its words, so they must
// follow that list's order.
enum Text { kNoOwner = 17, kOwnersMedal = 14, kWonOn = 15 };

// An id that the medal table does not hold gives an empty name instead of a null dereference.
std::string medalPicture(std::uint8_t id) {
    const GameMedalInfo* medal = gameData().medals().getSingleGameMedalInfo(id);
    return medal != nullptr ? medal->getMedalImageName() : std::string();
}

} // namespace

// A medal

MedalTouchSprite* MedalTouchSprite::createWithSpriteFrameName(std::string_view name, int priority,
                                                              bool swallow) {
    return create(name, priority, swallow);
}

void MedalTouchSprite::registTouchEventListener(NodeCallback began, NodeCallback moved,
                                                NodeCallback dragEnded, NodeCallback longPress) {
    began_ = std::move(began);
    moved_ = std::move(moved);
    dragEnded_ = std::move(dragEnded);
    longPress_ = std::move(longPress);
}

bool MedalTouchSprite::onTouchBegan(const Touch& touch) {
    if (!isHitBy(touch)) {
        return false;
    }
    // Both positions start equal, so the first step in onTouchMoved is measured from where the
    // finger came down.
    touchAt_ = previousTouchAt_ = touch.getLocation();
    // A medal that cannot be touched still claims the touch by returning true, but isPressed_
    // stays unset, so the end of the touch reports nothing.
    if (canTouch_) {
        isPressed_ = true;
        hasMoved_ = false;
        scheduleOnce(&MedalTouchSprite::checkMedalLongPress, kLongPressSeconds);
        startPoint_ = touch.getLocation();
        if (began_) {
            began_(this);
        }
    }
    return true;
}

void MedalTouchSprite::onTouchMoved(const Touch& touch) {
    previousTouchAt_ = touchAt_;
    touchAt_ = touch.getLocation();
    const Point step = touchAt_ - previousTouchAt_;
    if (std::abs(step.x) > kStepForDrag || std::abs(step.y) > kStepForDrag) {
        // Set even when dragging is off. Sliding over such a medal therefore ends as neither a
        // click nor a drop.
        hasMoved_ = true;
        if (canDrag_ && moved_) {
            moved_(this);
        }
    }
}

// Cancelled touches come here too, so a drag that is interrupted is reported as a drop like any
// other. The flags are cleared only after the callbacks, which are chosen by them.
void MedalTouchSprite::onTouchEnded(const Touch& touch) {
    endPoint_ = touch.getLocation();
    touchAt_ = endPoint_;
    if (isPressed_ && canTouch_) {
        unschedule(&MedalTouchSprite::checkMedalLongPress);
        if (!hasMoved_) {
            if (click_) {
                click_(this);
            }
        } else if (canDrag_ && dragEnded_) {
            dragEnded_(this);
        }
    }
    isPressed_ = false;
    hasMoved_ = false;
}

void MedalTouchSprite::checkMedalLongPress() {
    // Movement does not stop the timer, so it can fire in the middle of a drag; hasMoved_ is what
    // keeps that from counting as a long press.
    if (isPressed_ && !hasMoved_ && longPressEnabled_ && longPress_) {
        longPress_(this);
    }
}

// A slot

void ClickMedalButtonSprite::onTouchEnded(const Touch& touch) {
    if (pressed_ && canTouch_) {
        cancelLongPress();
        movedDistance_ = touch.getLocation().distanceTo(getStartPoint());
        // Only the straight distance from start to end counts, not whether the finger is still on
        // the slot. From (100, 100) to (400, 500) is 500 and clicks; exactly 1000 does not.
        if (movedDistance_ < kFarthestClick && click_) {
            click_(this);
        }
    }
    pressed_ = false;
}

// The description

PlayerMedalClickShowDescriptionLayer::PlayerMedalClickShowDescriptionLayer(
    ServerSingleMedalInfo medal, Point origin, std::string ownerName)
    : TouchSprite(kPriority, true),
      medal_(std::move(medal)),
      origin_(origin),
      ownerName_(std::move(ownerName)) {}

bool PlayerMedalClickShowDescriptionLayer::init() {
    if (!TouchSprite::init()) {
        return false;
    }
    playSound(sounds::kUnlock);
    const Size window = winSize();
    setContentSize(window);
    auto* backdrop = ColorLayer::create({0, 0, 0, 128});
    addChild(backdrop, 0, kBackdropTag);
    auto* content = Node::create();
    content->setContentSize(window);
    content->setAnchorPoint(kAnchorCenter);
    // The content is as large as the window and anchored at its centre, so once it has moved to
    // the window's centre at full scale, its coordinates match those of the popup.
    content_ = addNode(this, content, convertToNodeSpace(origin_), {.z = 1});
    content->setScale(0);
    addFrame(content);
    // Moving and growing run together for 0.4 seconds. The call after them is the only place in
    // this class's own opening that lets touches through.
    content->runAction(sequence(spawn(moveTo(0.4F, window.center()), easeBackOut(scaleTo(0.4F, 1))),
                                call(this, [this] {
                                    isTouchable_ = true;
                                    startBackEffect();
                                })));
    return true;
}

void PlayerMedalClickShowDescriptionLayer::addFrame(Node* content) {
    const Size window = winSize();
    const Size own = pictureSize("ui_background_Scoreboard_Reward.png");
    NineSliceSprite* back =
        addPanel(content, "ui_background_Scoreboard_Reward.png", {own.width + 122, own.height + 10},
                 {window.width / 2, window.height - 135}, {.z = 9});
    back->setScale(0.8F, 0.6F);
    // Measured after the scaling, so the side ornaments follow the panel's visible width. A panel
    // 400 wide shows 320, which puts them about 107 to either side of the centre.
    const float third = back->getBoundingBox().size.width / 3;
    Sprite* left = addSprite(content, "ui_profie_medal_01.png",
                             {window.width / 2 - third, window.height - 135}, {.z = 8});
    left->setFlipX(true);
    addSprite(content, "ui_profie_medal_01.png", {window.width / 2 + third, window.height - 135},
              {.z = 8});

    const TextList& texts = languageText().getGameRankingLayerAllTextInfo();
    const std::string owner = ownerName_.empty() ? texts[kNoOwner] : ownerName_;
    auto* title = LabelTTF::create(owner + texts[kOwnersMedal], "Arial", 24);
    // Light, since the band behind it is dark.
    title->setColor(kTitleInk);
    addNode(content, title, {window.width / 2, window.height - 128}, {.z = 9});

    auto* banner = Node::create();
    addNode(content, banner, {window.width / 2, window.height / 2 + 30}, {.scale = 0.8F, .z = 8});
    const float wing = pictureSize("ui_bg_Scoreboard_1v1rankwin_02.png").width;
    // The two wings overlap by 44 in the middle. With a wing 200 wide, the left one spans -178 to
    // 22 and the mirrored one -22 to 178.
    addSprite(banner, "ui_bg_Scoreboard_1v1rankwin_02.png", {22 - wing / 2, 0});
    Sprite* right = addSprite(banner, "ui_bg_Scoreboard_1v1rankwin_02.png", {wing / 2 - 22, 0});
    right->setFlipX(true);

    glow_ = addSprite(content, "ui_profie_medal_04.png", {window.width / 2, window.height / 2 + 30},
                      {.z = 9, .tag = kGlowTag});
    // The glow and the ribbon stay invisible until startBackEffect fades them in after the
    // opening.
    glow_->setOpacity(0);
    const float ribbonHeight = pictureSize("ui_profie_medal_03.png").height;
    ribbon_ = addSprite(content, "ui_profie_medal_03.png",
                        {window.width / 2, window.height - ribbonHeight * 0.3F + 40},
                        {.scale = 1.3F, .anchor = Point{0.5F, 1}, .tag = kRibbonTag});
    ribbon_->setOpacity(0);

    addSprite(content, medalPicture(medal_.medalID), {window.width / 2, window.height / 2 + 17},
              {.scale = 3, .z = 10});
    // The plate is centred on its two lines, the description and the date under it.
    const float descriptionY = window.height * 0.18F - 8;
    const float dateY = window.height * 0.1F + 16;
    // In a window 640 high the description stands at 107.2, the date at 80 and the plate at 93.6.
    addSprite(content, "ui_profie_medal_02.png", {window.width / 2, (descriptionY + dateY) / 2},
              {.z = 9});
    // Null for an unknown medal. The popup then has an empty description but still shows its date.
    const GameMedalInfo* record = gameData().medals().getSingleGameMedalInfo(medal_.medalID);
    // The words keep a margin of a tenth of the plate on either side.
    const float wordsWidth = pictureSize("ui_profie_medal_02.png").width * 0.8F;
    const LabelOptions ink{
        .font = kFontBody, .scale = 1.4286F, .color = kBlack, .fitWidth = wordsWidth, .z = 10};
    addLabel(content, record != nullptr ? record->getMedalDescription() : std::string(),
             {window.width / 2, descriptionY}, ink);
    addLabel(content, formatText(texts[kWonOn], medal_.gotDateText), {window.width / 2, dateY},
             ink);
}

void PlayerMedalClickShowDescriptionLayer::startBackEffect() {
    const Size window = winSize();
    addParticles(content_, "particle_profie_medal_01.plist", {window.width / 2, window.height - 80},
                 1);
    glow_->runAction(fadeTo(0.6F, 255));
    ribbon_->runAction(fadeTo(0.6F, 255));
    // Turns 45 degrees every 1.5 seconds, a full turn in 12, for as long as the popup lives.
    glow_->runAction(repeatForever(rotateBy(1.5F, -45)));
}

void PlayerMedalClickShowDescriptionLayer::onTouchEnded(const Touch& /*touch*/) {
    if (!isTouchable_) {
        return;
    }
    playSound(sounds::kPush);
    // The dimming goes at once; as a child of the popup it would otherwise shrink along with it.
    removeChildByTag(kBackdropTag);
    removeDiscriptionLayer(this);
}

void PlayerMedalClickShowDescriptionLayer::removeDiscriptionLayer(Node* popup) {
    auto* description = static_cast<PlayerMedalClickShowDescriptionLayer*>(popup);
    // Cleared before the animation, so a second touch during the quarter second of shrinking does
    // not start the closing again.
    description->isTouchable_ = false;
    popup->runAction(sequence(scaleTo(0.25F, 0), removeSelf()));
}

} // namespace grumbleton
