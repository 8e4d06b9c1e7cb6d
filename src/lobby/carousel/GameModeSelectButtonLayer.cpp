/*
 * Shows the game modes as signs on a turning arc and opens the one at the front. `init` builds the
 * signs, places them and starts the first turn; afterwards touches drive the arc. A drag moves it
 * directly, its release lets it coast, and the end of the coast starts an approach that brings the
 * nearest sign to the front and locks it there. `turn_` holds the arc's offset and pace for all of
 * these, and `moveIndex_` the sign at the front or on its way there. At most one of the two frame
 * callbacks may be scheduled at a time.
 */
#include "lobby/carousel/GameModeSelectButtonLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/scroll/MaskViewLayer.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/carousel/GameModeSelectButtonTouchLayer.h"
#include "lobby/carousel/ModeBanner.h"

namespace grumbleton {
namespace {

using Mode = RPGUnlockGameModeEnum;

// One sign's fixed data. A row's place in the table is the sign's index throughout this class.
struct ModeRow {
    Mode mode;
    LobbyEntry entry;
    const char* frame;
    const char* icon;
};

// The order is the order along the arc: the first row is brought to the front when the menu opens,
// and each later row stands one spacing further up.
constexpr std::array<ModeRow, CarouselArc::kButtonCount> kModes{{
    {Mode::Story, LobbyEntry::Story, "ui_button_mainmenu_rpg.png", "mainmenu_ui_icon_rpg"},
    {Mode::Tower, LobbyEntry::Tower, "ui_button_mainmenu_devilstower.png",
     "mainmenu_ui_icon_devilstower"},
    {Mode::Asynchronous3V3, LobbyEntry::Asynchronous3V3, "ui_button_mainmenu_3v3_1.png",
     "mainmenu_ui_icon_3v3"},
    {Mode::MultiPlayer, LobbyEntry::Multiplayer, "ui_button_mainmenu_5player_a.png",
     "mainmenu_ui_icon_5player"},
    {Mode::OneVersusOne, LobbyEntry::OneVersusOne, "ui_button_mainmenu_1v1_a.png",
     "mainmenu_ui_icon_1v1"},
}};

constexpr int kButtonPriority = GameModeSelectButtonTouchLayer::kPriority + 1;
constexpr int kSignZ = 1;
constexpr int kTouchLayerZ = 5;
constexpr int kMarkZ = 255;
/// A button this far above or below the front has left it.
constexpr float kFrontReach = 100;

constexpr const char* kResting = "normal";
constexpr const char* kAtFront = "Selected";
constexpr const char* kPressed = "click";
constexpr const char* kLocked = "lock_ck";

// `at` throws for an index outside the table, so the count that `indexOf` returns for an unknown
// mode must be tested before it gets here.
const ModeRow& rowAt(int index) {
    return kModes.at(static_cast<std::size_t>(index));
}

/// The button count for a mode without a button.
int indexOf(Mode mode) {
    return static_cast<int>(std::ranges::find(kModes, mode, &ModeRow::mode) - kModes.begin());
}

} // namespace

// A sign that is not open shows its locked movement whatever is asked for, so callers need not
// check.
void GameModeSelectButtonLayer::Sign::play(const char* movement) const {
    icon->play(isOpen ? movement : kLocked);
}

GameModeSelectButtonLayer::GameModeSelectButtonLayer(LobbyOpeners openerOf, LobbySigns signOf)
    : openerOf_(std::move(openerOf)), signOf_(std::move(signOf)), arc_(winWidth()) {}

bool GameModeSelectButtonLayer::init() {
    mask_ = addSprite(this, "ui_mainmenu_bgmask.png",
                      {CarouselArc::stageLeft(winWidth()) + 374, winHeight() / 2},
                      {.scale = 5, .z = kSignZ});
    mask_->setOpacity(0);
    // The shade lies under every sign, and stays while they turn: kept as a part of its own, it is
    // laid with the picture of what lies below the signs instead of drawn again under them. In the
    // bands' part it would darken their light before that light is added to the fire's, which then
    // would not saturate as it does when each is laid in turn.
    mask_->setDrawnApart(true);
    addRainbows();
    for (int index = 0; index < CarouselArc::kButtonCount; ++index) {
        addSign(index);
    }
    // The mark hangs on a sign's icon, so the signs must exist by now.
    fightMark_ = addSprite(signOf(Mode::Asynchronous3V3).icon, "ui_icon_push_exclamationmark.png",
                           {-52, 90}, {.z = kMarkZ});
    fightMark_->setVisible(playerInfo().getMarkCurrentWhetherExistNewFightRecordFlag() != 0);

    // Offset 0 lies outside the drag range of -175 to -30 and leaves the first sign about 31
    // degrees short of the front. The approach started next turns the arc to about -47, so the
    // menu opens with a visible turn.
    BtnMoev(0);
    MoevHeroToIndex(0);
    addChildAt(GameModeSelectButtonTouchLayer::create(), winCenter(), kTouchLayerZ)
        ->registEventListener({this, &GameModeSelectButtonLayer::TouchBegan},
                              {this, &GameModeSelectButtonLayer::TouchMoved},
                              {this, &GameModeSelectButtonLayer::TouchEnded});
    return true;
}

void GameModeSelectButtonLayer::addRainbows() {
    Layer* lights = addChild(Layer::create());
    // The bands glow in steps over half the window, under the signs and above the tavern.
    lights->setDrawnApart(true);
    // The bands share the arc's pivot, so they curve along with the path of the signs.
    for (const auto& [rotation, scale] : {std::pair{-8.0F, 0.92F}, {0, 1}, {-8, 1.08F}}) {
        Armature* band = addNode(lights, Armature::create("mainmenu_ui_animation_rainbow"),
                                 arc_.pivot(), {.scale = scale});
        band->setRotation(rotation);
        rainbows_.emplace_back(band);
    }
}

void GameModeSelectButtonLayer::addSign(int index) {
    const ModeRow& row = rowAt(index);
    LobbySign offered = signOf_(row.entry);
    // A mode that no flow opens counts as not offered, whatever its lock says; only an offered
    // mode can be short of stars.
    const ModeAccess access = !openerOf_(row.entry) ? ModeAccess::NotOffered
                              : isUnlocked(offered) ? ModeAccess::Open
                                                    : ModeAccess::NeedsStars;

    // The button's own picture only gives it a size; the icon is its face.
    auto* button = ZoomInOutLabelAddSwichButtonFrameSprite::create(row.frame, "", false,
                                                                   kButtonPriority, true);
    button->setScaleFactor(1);
    button->setTouchRectScale(0.8F);
    button->setIsClickBtnScale(true);
    button->setOpacity(0);
    addChild(button, kSignZ, static_cast<int>(row.mode));

    Armature* icon =
        button->addChildAt(Armature::create(row.icon), button->getContentCenter(), 0, kIconTag);
    ModeBanner* banner =
        ModeBanner::create(offered.stars, std::move(offered.summary), index + 1, access);
    // The banner sits in a mask behind the icon and starts tucked away; it slides out when its
    // sign locks at the front.
    button->addChildAt(MaskViewLayer::create({1068, 364}, banner, false), {133, -16}, -1);
    banner->tuckAway();

    // Signs must be added in table order, because `signAt(index)` and `rowAt(index)` have to mean
    // the same mode.
    signs_.push_back({button, icon, banner, access == ModeAccess::Open});
    signs_.back().play(kResting);
    // A locked sign can still be turned to the front, but it gets no click delegate, so pressing
    // it opens nothing.
    if (access == ModeAccess::Open) {
        button->registSubButtonClickDelegate({this, [this, index] { press(index); }});
        button->registerClickButtonEvent({icon, [icon] { icon->play(kPressed); }},
                                         {icon, [icon] { icon->play(kResting); }});
    }
}

const GameModeSelectButtonLayer::Sign& GameModeSelectButtonLayer::signOf(Mode mode) const {
    return signAt(indexOf(mode));
}

// A mode without a button counts as unlocked. That test must come first, as the index would be
// past the table in the second half.
bool GameModeSelectButtonLayer::judgeGameModeUnlock(Mode mode) const {
    return indexOf(mode) == CarouselArc::kButtonCount ||
           isUnlocked(signOf_(rowAt(indexOf(mode)).entry));
}

void GameModeSelectButtonLayer::press(int index) {
    // Only the sign that `moveIndex_` names can be pressed, and not at the end of a touch that
    // travelled as far as a drag.
    if (index != moveIndex_ || travelled_) {
        return;
    }
    const ModeRow& row = rowAt(index);
    if (const std::string sound = signOf_(row.entry).sound; !sound.empty()) {
        playSound(sound);
    }
    // The opener is called without a test: only open signs have this delegate, and a sign is open
    // only if its opener was there when it was built.
    openerOf_(row.entry)(signAt(index).button);
}

void GameModeSelectButtonLayer::moveBtnForType(Mode mode) {
    if (const int index = indexOf(mode); index < CarouselArc::kButtonCount) {
        MoevHeroToIndex(index);
    }
}

RPGUnlockGameModeEnum GameModeSelectButtonLayer::getBtnType() const {
    return rowAt(moveIndex_).mode;
}

void GameModeSelectButtonLayer::playButtonBegainArmatureAnimation(Node* button) {
    for (const Sign& sign : signs_) {
        if (sign.button.get() == button) {
            sign.play(kAtFront);
        }
    }
}

void GameModeSelectButtonLayer::showRainbowAnimate() {
    for (const WeakRef<Armature>& band : rainbows_) {
        band->playWithNames({"birth", "normal"});
    }
}

void GameModeSelectButtonLayer::updateMultipModeScoreAndRank() {
    signOf(Mode::MultiPlayer).banner->refresh();
}

void GameModeSelectButtonLayer::update3V3GetCreditLabel() {
    signOf(Mode::Asynchronous3V3).banner->refresh();
}

void GameModeSelectButtonLayer::updateVarezoCurrentFloors() {
    signOf(Mode::Tower).banner->refresh();
}

// Touches.

void GameModeSelectButtonLayer::TouchBegan() {
    // While the finger is down only the front sign may take a press; a tap on another one is read
    // as a request to turn. `lockAnimation` gives a sign its touch back when it reaches the front.
    for (int index = 0; index < CarouselArc::kButtonCount; ++index) {
        if (index != moveIndex_) {
            signAt(index).button->setIsCanTouch(false);
        }
    }
    dragged_ = false;
    travelled_ = false;
}

void GameModeSelectButtonLayer::TouchMoved(const Touch& touch) {
    constexpr float kLeastMove = 0.1F;
    const Point move = touch.getDelta();
    // A move this small neither stops a running turn nor counts as a drag, and it leaves the last
    // push and its frame as they were.
    if (std::abs(move.x) <= kLeastMove && std::abs(move.y) <= kLeastMove) {
        return;
    }
    stopTurning();
    dragged_ = true;
    // Once set it stays set for the rest of the touch, so dragging out and back to the start is
    // still no tap.
    travelled_ = travelled_ || touch.getLocation().distanceTo(touch.getStartLocation()) >=
                                   TouchSprite::kClickDistance;
    // Moves to the right and upwards add up, since the signs run that way along the arc. A move of
    // 6 right and 4 up makes a push of 10, which turns the arc by one degree.
    lastPush_ = move.x + move.y;
    lastMoveFrame_ = Director::shared().getFrameCount();
    BtnMoev(CarouselArc::dragged(turn_.offset, lastPush_));
}

void GameModeSelectButtonLayer::TouchEnded(const Touch& touch) {
    // A finger seldom lifts exactly where it landed: a touch that stayed within a press's reach is
    // a tap, even if the arc followed it a little.
    const bool dragged = std::exchange(dragged_, false);
    if (!travelled_ && turnTowardsTap(touch)) {
        return;
    }
    if (dragged) {
        // A last push of 20 gives a velocity of 6: the first frame turns the arc by 0.6 and leaves
        // 5.4. A push of 9 would give 2.7, which counts as zero. The coast is scheduled even then,
        // because its end is what brings the nearest sign to the front.
        turn_.pace = CarouselArc::releaseVelocity(
            lastPush_, Director::shared().getFrameCount() - lastMoveFrame_);
        schedule(&GameModeSelectButtonLayer::MoevHeroTo);
    }
}

bool GameModeSelectButtonLayer::turnTowardsTap(const Touch& touch) {
    const auto isTapped = [&](const Sign& sign) {
        return sign.button->containsTouchLocation(touch);
    };
    // A tap on the front sign is left to its button, and a tap beside all the signs turns nothing.
    if (isTapped(signAt(moveIndex_)) || !std::ranges::any_of(signs_, isTapped)) {
        return false;
    }
    signAt(moveIndex_).play(kResting);
    // Goes one sign on, whichever was tapped; the screen half gives the direction, as higher
    // indices stand further up. With sign 0 at the front, a tap on sign 2 in the upper half brings
    // sign 1. A step past either end is clamped.
    MoevHeroToIndex(moveIndex_ + (touch.getLocation().y > winHeight() / 2 ? 1 : -1));
    return true;
}

// Turning.

void GameModeSelectButtonLayer::BtnMoev(float offset) {
    // Each turn passes through here, so the stored offset and the signs' places stay in step.
    turn_.offset = offset;
    for (int index = 0; index < CarouselArc::kButtonCount; ++index) {
        const CarouselArc::Pose pose = arc_.getXY(index, offset);
        const Sign& sign = signAt(index);
        sign.button->setPosition(pose.position);
        sign.button->setScale(pose.scale);
        sign.icon->setOpacity(pose.opacity);
        // With the front at a height of 350, a sign below 250 or above 450 has left it and loses
        // its banner.
        if (std::abs(pose.position.y - arc_.front().y) > kFrontReach) {
            nolockAnimation(index);
        }
    }
}

// Either running turn must stop first, or two callbacks would move the arc in the same frame.
// `moveIndex_` changes at once, so `getBtnType` names the target before it arrives. The pace
// starts at 3 degrees a frame and shrinks by a tenth each frame until it is no more than 1.
void GameModeSelectButtonLayer::MoevHeroToIndex(int index) {
    stopTurning();
    moveIndex_ = std::clamp(index, 0, CarouselArc::kButtonCount - 1);
    turn_.pace = CarouselArc::kFirstApproachStep;
    schedule(&GameModeSelectButtonLayer::MoevHeroToUp);
}

void GameModeSelectButtonLayer::MoevHeroToUp() {
    turn_ = arc_.approach(moveIndex_, turn_);
    BtnMoev(turn_.offset);
    if (turn_.isOver) {
        lockAnimation();
    }
}

// The coast ends when its velocity falls to 0.2 or the arc hits a limit of its range. It can end
// between two signs, so an approach to the nearest one follows.
void GameModeSelectButtonLayer::MoevHeroTo() {
    turn_ = CarouselArc::coast(turn_);
    BtnMoev(turn_.offset);
    if (turn_.isOver) {
        MoevHeroToIndex(arc_.nearestToFront(turn_.offset));
    }
}

void GameModeSelectButtonLayer::stopTurning() {
    unschedule(&GameModeSelectButtonLayer::MoevHeroTo);
    unschedule(&GameModeSelectButtonLayer::MoevHeroToUp);
}

bool GameModeSelectButtonLayer::isTurning() const {
    return isScheduled(&GameModeSelectButtonLayer::MoevHeroTo) ||
           isScheduled(&GameModeSelectButtonLayer::MoevHeroToUp);
}

// Ends the approach: without `stopTurning` the callback would come back each frame and replay the
// sound. The banner slides out for a locked sign too.
void GameModeSelectButtonLayer::lockAnimation() {
    stopTurning();
    playSound(sounds::kCloseWindow);
    const Sign& front = signAt(moveIndex_);
    front.button->setIsCanTouch(true);
    front.play(kAtFront);
    front.banner->slideOut();
}

// Called on each move of the arc for each sign away from the front, so the test keeps it from
// restarting the icon of a sign whose banner is not out.
void GameModeSelectButtonLayer::nolockAnimation(int index) {
    const Sign& leaving = signAt(index);
    if (leaving.banner->isOut()) {
        leaving.play(kResting);
        leaving.banner->fadeAway();
    }
}

} // namespace grumbleton
