/*
 * Puts the tutorial's pointers on the table's layer and takes them off again. Arrows, long
 * presses, frames and distance pictures are remembered in marks_, which clear() empties; the
 * finger is instead found by its tag, so clear() leaves it alone. showGesture turns a dialogue's
 * number into marks by way of the kSeatMarks table and findSpot. The finger's two loops are built
 * from small functions that look up the finger and the ring by tag inside the node that holds
 * them, so the order of the steps in a loop matters.
 */
#include "battle/table/show/GuideMarks.h"

#include <fmt/format.h>

#include "battle/panels/HeroBuffNode.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/HandInput.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/EffectPieces.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

// Tags of children of the finger's holder, not of the layer, where the holder itself carries
// kGuideFinger.
constexpr int kRingTag = 100033;
constexpr int kFingerTag = 100034;
// Frames lie under the finger, which addFinger puts at 1001; arrows and long presses lie over
// both.
constexpr int kFrameZ = 999;
constexpr int kFingerZ = 1000;
constexpr int kMarkZ = 1199;
constexpr Point kFingerOffset{20, -40};

/// The gestures that are more than marks on a seat.
constexpr int kOwnRoleGesture = 100005;
constexpr int kNeighbourRoleGesture = 100006;
constexpr int kCornerGesture = 100019;
// The numbers in this range also pick the picture: 100023 shows tutorial_distance_02.png.
constexpr int kFirstDistanceGesture = 100022;
constexpr int kLastDistanceGesture = 100024;
constexpr int kHandCardGesture = 100025;

// In kSeatMarks this stands for the local player's panel. showGesture tests for it before asking
// heroBySeat.
constexpr int kLocal = kNoSeat;
enum class Spot { Portrait, Health, Role, Weapon, Armour, Skill, Delayed, RageIcon, RageBar };
enum class Mark { Arrow, Press, FlippedPress };

// The offset is added to the spot's position on the table. Scale and rotation are read for arrows
// alone; a long press ignores them.
struct SeatMark {
    int gesture;
    Mark mark;
    int seat;
    Spot spot;
    Point offset = {};
    float scale = 1;
    float rotation = 0;
};

// Each row that carries the gesture is drawn, so a number may stand twice: 100018 points at the
// health of seat 2 and of the local player together.
constexpr SeatMark kSeatMarks[] = {
    {100001, Mark::Press, kLocal, Spot::Portrait, {-24, 50}},
    {100002, Mark::FlippedPress, 2, Spot::Portrait, {31, 50}},
    {100003, Mark::Arrow, kLocal, Spot::Health, {-75, 50}, 1.5F, -205},
    {100004, Mark::Arrow, kLocal, Spot::Health, {-47, 60}, 2, -208},
    {kOwnRoleGesture, Mark::Arrow, kLocal, Spot::Role, {-90, 62}, 2, -208},
    {100007, Mark::Press, kLocal, Spot::Armour},
    {100008, Mark::Press, kLocal, Spot::Weapon},
    {100009, Mark::FlippedPress, 1, Spot::Weapon},
    {100010, Mark::FlippedPress, 1, Spot::Armour},
    {100011, Mark::Arrow, 1, Spot::Health, {-14, -62}, 1.5F, 40},
    {100012, Mark::FlippedPress, kLocal, Spot::Skill}, // Its button stands at the left edge.
    {100013, Mark::Arrow, 1, Spot::Delayed, {-63, -58}, 1.5F, 71.5F},
    {100014, Mark::Press, kLocal, Spot::RageIcon},
    {100015, Mark::Arrow, 1, Spot::RageIcon, {-75, -40}, 1.5F, 90},
    {100016, Mark::Arrow, 1, Spot::Portrait, {-120, -100}, 1.5F, 71.5F},
    {100016, Mark::Arrow, kLocal, Spot::RageBar, {-66, 40}, 1.5F, -215},
    {100017, Mark::Arrow, kLocal, Spot::RageBar, {-66, 40}, 1.5F, -215},
    {100018, Mark::Arrow, 2, Spot::Health, {-14, -62}, 1.5F, 40},
    {100018, Mark::Arrow, kLocal, Spot::Health, {-75, 50}, 1.5F, -205},
    {100020, Mark::FlippedPress, 1, Spot::Portrait, {31, 50}},
    {100021, Mark::FlippedPress, 2, Spot::Armour},
};

// Null means that the panel has no such part at the moment, and showGesture then passes over the
// row.
const Node* findSpot(const HeroLayer& panel, Spot spot) {
    switch (spot) {
    case Spot::Portrait:
        return panel.getHeroImageInstance();
    case Spot::Health:
        return panel.getHealthPointInstance();
    case Spot::Role:
        return panel.getRoleInstance();
    case Spot::Weapon:
        return panel.getEquipment(CardSubTypeWeapon);
    case Spot::Armour:
        return panel.getEquipment(CardSubTypeArmour);
    case Spot::Skill:
        return panel.getAbilityButtonInstance();
    case Spot::Delayed:
        return panel.getHeroBuffNode();
    case Spot::RageIcon:
        return panel.getRageIconButtonInstance();
    case Spot::RageBar:
        return panel.getRageBarInstance();
    }
    return nullptr;
}

Action blinkForever() {
    return repeatForever(sequence(fadeOut(0.9F), fadeIn(0.9F)));
}

void naviPress(Node* holder) {
    holder->getChildByTag(kFingerTag)->runAction(scaleTo(0.1F, 0.7F));
}

// The ring goes under the finger, which has z 2. It must be there before naviRelease, which uses
// it unchecked, and playGuideAnimationOver must remove it before the loop adds the next.
void creatNaviAnim(Node* holder) {
    addSprite(holder, "finger_click0001.png", holder->getContentCenter(),
              {.z = 1, .tag = kRingTag});
}

void naviRelease(Node* holder) {
    holder->getChildByTag(kFingerTag)->runAction(scaleTo(0.1F, 1));
    holder->getChildByTag(kRingTag)->runAction(battleFrames("naviAnim.xml", "touch"));
}

void playGuideAnimationOver(Node* holder) {
    holder->removeChildByTag(kRingTag);
}

} // namespace

// The holder is an empty node for tapping or the card outline for dragging. Removing by tag first
// keeps a single finger on the table, whichever loop put it there.
Node* GuideMarks::addFinger(Node* holder, Point point) {
    layer().removeChildByTag(table_tag::kGuideFinger);
    // The drag loop fades the holder; without this the finger and the ring would stay visible
    // while the outline vanished.
    holder->setCascadeOpacityEnabled(true);
    addSprite(holder, "tutorial_finger.png", holder->getContentCenter() + kFingerOffset,
              {.z = 2, .tag = kFingerTag});
    // Over the popups, whose cards it points at.
    return layer().addChildAt(holder, point, kFingerZ + 1, table_tag::kGuideFinger);
}

// One round lasts 0.7 seconds. The check for leaving stands after each of the two delays, so the
// finger goes within about half a second of the moment its step is done.
void GuideMarks::playTouchNaviAnim(Point point) {
    const Action leaveIfDone = call(this, &GuideMarks::removeFingerIfDone);
    addFinger(Node::create(), point)
        ->runAction(repeatForever(sequence(call(&naviPress), delay(0.2F), call(&creatNaviAnim),
                                           leaveIfDone, call(&naviRelease), delay(0.5F),
                                           call(&playGuideAnimationOver), leaveIfDone)));
}

// Applies to the beer step alone, once its choice popup is gone. In other steps the finger goes on
// tapping until something else removes or replaces it.
void GuideMarks::removeFingerIfDone() {
    if (state().guide.step == GuideStep::UseSpecialBeer && state().choicePopup == nullptr) {
        layer().removeChildByTag(table_tag::kGuideFinger);
    }
}

void GuideMarks::playDragNaviAnim(CardSprite* card, Point target) {
    if (card == nullptr) {
        return;
    }
    handInput().cardTouched(card);
    Node* const frame = addFinger(Sprite::create("tutorial_framecard.png"), card->getPosition());
    // isGuidingDrag() reads this: the drag counts as shown for as long as the outline has a
    // parent.
    dragFrame_ = frame;
    // The hand may be laid out again while the finger is up.
    const Action toCard = call(card, [card, frame] { frame->setPosition(card->getPosition()); });
    frame->setScale(1.21F);
    // A round lasts 3.5 seconds. The outline follows the card up to the last toCard, and moveTo
    // then starts from there. The fade-out and the pause after it hide the jump back to the card,
    // and the ring is removed while nothing can be seen.
    frame->runAction(repeatForever(
        sequence(toCard, fadeIn(0.2F), toCard, call(&naviPress), delay(0.2F), toCard,
                 call(&creatNaviAnim), moveTo(2, target), delay(0.2F), call(&naviRelease),
                 delay(0.3F), fadeOut(0.2F), delay(0.4F), call(&playGuideAnimationOver))));
}

void GuideMarks::naviGuideArrow(Point point, float scale, float rotation, bool flipped) {
    Sprite* const arrow = addSprite(&layer(), "tutorial_distance2.png", point, {.z = kMarkZ});
    arrow->setScale(flipped ? -scale : scale, scale);
    arrow->setRotation(rotation);
    // As a child of the arrow the light shares its mirroring, scale and rotation. It blinks while
    // the arrow beneath stays steady.
    addSprite(arrow, "tutorial_distance2_light.png", arrow->getContentCenter())
        ->runAction(blinkForever());
    marks_.emplace_back(arrow);
}

void GuideMarks::naviGuideLongPress(Point point, bool flipped) {
    Node* const mark =
        addArmature(&layer(), "ui_game_tutorial_longpress", point, kMarkZ, "longpress_1");
    mark->setScaleX(flipped ? -1 : 1);
    marks_.emplace_back(mark);
}

void GuideMarks::playNaviFrash(std::string_view frame, Point point, Size size, Point anchor) {
    // These tasks frame taller things, some of them on a popup.
    const int task = state().taskId;
    // Extra height for the frame, of which half also lifts its centre so that it grows upwards.
    // Task 23 with an area 100 by 140 gives a frame 120 by 196, moved up by 10 + 18 = 28.
    const float extra = task == 23 ? 36 : task == 22 || task == 24 ? 24 : 0;
    const int z = task == 21 || task == 22 || task == 24 ? kFingerZ : kFrameZ;
    // A frame anchored at its bottom right corner has its own margin and shift, and takes no extra
    // height.
    const bool cornered = anchor == kAnchorBottomRight;
    const Size margin = cornered ? Size{30, 36} : Size{20, 20 + extra};
    Sprite* const sprite =
        addSprite(&layer(), frame, point + Point{10, cornered ? -7 : 10 + extra / 2},
                  {.anchor = anchor, .z = z});
    // Stretches the picture to the area plus margin: a picture 60 wide round an area 100 wide is
    // scaled by 120 / 60 = 2. The lower bound of 1 prevents a division by zero.
    sprite->setScale((size.width + margin.width) / std::max(sprite->getWidth(), 1.0F),
                     (size.height + margin.height) / std::max(sprite->getHeight(), 1.0F));
    sprite->runAction(blinkForever());
    marks_.emplace_back(sprite);
}

// Suits a node whose normal scale is 1, since each round ends there. The node is not added to
// marks_, so clear() does not stop the throbbing.
void GuideMarks::playNaviFrash(Node* node) {
    node->runAction(repeatForever(sequence(delay(0.3F), scaleTo(0.2F, 1.02F), delay(0.1F),
                                           scaleTo(0.1F, 1.035F), delay(0.1F), scaleTo(0.9F, 1))));
}

void GuideMarks::CourseShowCard(CARDDETAILTYPE kind, bool longPress) {
    CardSprite* const card = zones().getFirstCardByDetail(kind);
    if (card == nullptr) {
        return;
    }
    if (longPress) {
        zones().cardZoomOut(kind);
        markLongPressOn(kind);
    }
    handInput().cardTouched(card);
    card->setZOrder(kFrameZ);
    // The card was lifted out of the hand's drawing order, so clear() must have the hand updated.
    cardRaised_ = true;
    // A child, because the card is still moving to its place in the fan.
    Sprite* const frame = addSprite(card, "tutorial_card.png", card->getContentCenter(),
                                    {.scale = 2.64F, .z = kFrameZ});
    frame->runAction(blinkForever());
    marks_.emplace_back(frame);
}

// The mark belongs to the layer and takes the card's position once; it does not follow a card that
// moves later.
void GuideMarks::markLongPressOn(CARDDETAILTYPE kind) {
    if (const CardSprite* const card = zones().getFirstCardByDetail(kind)) {
        naviGuideLongPress(card->getPosition(), false);
    }
}

// The branches and the table work together: kOwnRoleGesture both zooms the role and gets its arrow
// from a row. A number known to neither draws nothing.
void GuideMarks::showGesture(int gesture, CARDDETAILTYPE kind) {
    if (gesture == kOwnRoleGesture || gesture == kNeighbourRoleGesture) {
        opening().playerRoleZoomOut({gesture == kOwnRoleGesture ? state().localSeat : 1});
    } else if (gesture == kCornerGesture) {
        naviGuideArrow({150, winHeight() - 155}, 2, -40, false);
    } else if (gesture >= kFirstDistanceGesture && gesture <= kLastDistanceGesture) {
        // Measured from the middle of the window's top edge. The last picture stands to the right,
        // the other two share a place on the left.
        const Point offset = gesture == kLastDistanceGesture ? Point{305, -210} : Point{-235, -200};
        marks_.emplace_back(addSprite(
            &layer(), fmt::format("tutorial_distance_0{}.png", gesture - kFirstDistanceGesture + 1),
            Point{winWidth() / 2, winHeight()} + offset, {.scale = 1.5F, .z = kMarkZ}));
    } else if (gesture == kHandCardGesture) {
        markLongPressOn(kind);
    }

    for (const SeatMark& row : kSeatMarks) {
        const HeroLayer* const panel = row.seat == kLocal ? &localPanel() : heroBySeat(row.seat);
        const Node* const spot =
            row.gesture == gesture && panel != nullptr ? findSpot(*panel, row.spot) : nullptr;
        if (spot == nullptr) {
            continue;
        }
        // The offset counts in the layer's coordinates: gesture 100003 puts its arrow 75 left of
        // and 50 above the local health.
        const Point point = invertPosition(spot) + row.offset;
        if (row.mark == Mark::Arrow) {
            naviGuideArrow(point, row.scale, row.rotation, false);
        } else {
            naviGuideLongPress(point, row.mark == Mark::FlippedPress);
        }
    }
}

void GuideMarks::clear() {
    for (WeakRef<Node>& mark : marks_) {
        removeAndForget(mark);
    }
    marks_.clear();
    // Reading the flag also resets it, so a second clear() leaves the hand alone.
    if (std::exchange(cardRaised_, false)) {
        zones().updateHandCard(0.1F);
    }
}

Sprite* RoleNaviPic(int number) {
    constexpr std::pair<const char*, const char*> kPages[] = {
        {"tutorial_rolerelation_01.png", "tutorial_rolerelation_01txt_a.png"},
        {"tutorial_rolerelation_02.png", "tutorial_rolerelation_02txt_a.png"},
        {"tutorial_rolerelation_03.png", "tutorial_rolerelation_03txt_a.png"},
        {"tutorial_rolerelation_04.png", "tutorial_rolerelation_04txt_a.png"},
        {"tutorial_rolerelation_01.png", "tutorial_rolerelation_01txt_b.png"}};
    // Guards the index below, which is number - 1. Page 5 shows the picture of page 1 with another
    // caption.
    if (number < 1 || number > std::ssize(kPages)) {
        return nullptr;
    }
    const auto& [picture, caption] = kPages[number - 1];
    Sprite* const page = Sprite::create(picture);
    page->setPosition(winCenter());
    addSprite(page, caption, {page->getWidth() / 2 - 5, 72}, {.anchor = kAnchorTop});
    return page;
}

} // namespace grumbleton
