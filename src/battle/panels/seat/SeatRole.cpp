/*
 * Shows a seat's role marker and lets the player guess at it through a fan of bubbles. Touching
 * the marker opens the fan, dragging enlarges the bubble under the finger, and letting go chooses
 * one and closes it. The private role is what the seat has been told, the guess is what the player
 * has picked, and the marker can show either. A rocking marker invites a guess. The same
 * background also carries the 3v3 fire button, which has its own states and timing.
 */
#include "battle/panels/seat/SeatRole.h"

#include <array>

#include <fmt/format.h>

#include "battle/HeldPoses.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/seat/SeatWidgets.h"
#include "battle/panels/seat/Wreckage.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -2;
constexpr int kMarkerZ = 13;
constexpr int kFanBackgroundTag = 100058;
constexpr int kFanBackgroundZ = 100;
constexpr int kBubbleZ = 255;
constexpr float kFanSeconds = 0.1F;
constexpr float kBubbleScale = 2.2F;
constexpr float kBubbleUnderFingerScale = 2.5F;
constexpr Color kDisabledColor{125, 125, 125};
/// The fan of a seat at this height or above opens downwards.
constexpr float kTopRow = 668;

/// The places of a fan's items, the chat item last.
const std::vector<Point> kSingleFan{{-134, -60}, {75, 108}};
const std::vector<Point> kSingleFanDownwards{{-138, 31}, {65, -121}};
// The size of a list sets the number of role items, which is its size less one for the chat item:
// three here, one in the single fans. Offsets are measured from the marker.
const std::vector<Point> kFullFan{{-126, -99}, {-162, 0}, {-126, 99}, {50, 120}};
const std::vector<Point> kFullFanDownwards{{-94, -131}, {-158, -52}, {-146, 47}, {65, -121}};

using RoleWords = std::array<const char*, GameRoleNone + 1>;
// These tables are indexed by GameRole, so their words must keep the order of that enumeration,
// with the unknown role last.
constexpr RoleWords kRoleWords{"lord", "guard", "traitor", "invader", "unknow"};
constexpr RoleWords kSideWords{"warrior02", "warrior01", "devil02", "devil01", "unknow"};
constexpr RoleWords kTowerWords{"devil02", "warrior01", "devil02", "devil01", "unknow"};

const char* wordOf(GameRole role, const RoleWords& words = kRoleWords) {
    // A value beyond GameRoleNone is read as unknown instead of running past the table.
    return words[std::min(role, GameRoleNone)];
}

// Some modes name the role itself, the others name a side. The local intruder is an exception to
// the side tables: in the tower it gets "warrior02", where another seat's intruder gets "devil01".
const char* markerWord(GameRole role, GameType type, bool isLocal) {
    if (type == GameType::PVP || type == GameType::PracticeDojo) {
        return wordOf(role);
    }
    const bool isTower = type == GameType::Tower;
    if (isLocal && role == GameRoleIntruder) {
        return isTower ? "warrior02" : "devil02";
    }
    return wordOf(role, isTower ? kTowerWords : kSideWords);
}

std::string rolePicture(std::string_view word) {
    return fmt::format("gameui_icon_playerregion_role_{}.png", word);
}

} // namespace

SeatRole::SeatRole(HeroLayer& panel)
    : SeatPart(panel), background_(createUI(kSeatLayout.roleBackground)) {}

RoleButton* SeatRole::marker() const {
    return marker_;
}

Fire3v3Button* SeatRole::fire() const {
    return fire_;
}

// The marker starts as unknown. Until this has run there is no marker, which is why the methods
// that change it check for one first.
void SeatRole::drawRole() {
    marker_ =
        addNode(background_, RoleButton::create(rolePicture(wordOf(GameRoleNone)), kPriority, true),
                background_->getContentCenter(), {.scale = 1.2F, .z = kMarkerZ});
    marker_->setOnBegan({this, &SeatRole::touchRole});
    marker_->setOnDrag({this, &SeatRole::moveRole}, {this, &SeatRole::relaseRole});
    marker_->setFlipX(isMirrored());
    // In other modes the marker stays deaf to touches until invite or setCanTouch turns it on.
    marker_->setIsCanTouch(panel().getCurrentGameType() == GameType::Tower);
}

void SeatRole::refreshFrame() {
    if (background_) {
        background_->setPicture(framed(kSeatLayout.roleBackground.picture));
    }
}

void SeatRole::showMarker(std::string_view word) {
    if (marker_) {
        marker_->setPicture(rolePicture(word));
    }
    stopPrivateRoleAnimation();
}

// The role is stored in every case, but drawn only for a lord, a revealed role or the local
// player. For other seats the marker keeps its picture, so the role is not given away.
void SeatRole::updateRole(GameRole role, bool revealed) {
    setPrivateRole(role);
    if (isLord()) {
        setGuessRole(GameRoleLord);
    }
    if (isLord() || revealed || isLocal()) {
        showMarker(markerWord(role, panel().getCurrentGameType(), isLocal()));
    }
}

// For a lord this records the guess and leaves the picture alone. No guessing takes place here, so
// touches are switched off and an open fan is closed.
void SeatRole::updateRole1V1(GameRole role) {
    setPrivateRole(role);
    if (isLord()) {
        setGuessRole(GameRoleLord);
    } else if (role == GameRoleGuard || role == GameRoleIntruder) {
        showMarker(role == GameRoleGuard ? "warrior02" : "devil02");
    }
    setCanTouch(false);
    stopPrivateRoleAnimation();
}

void SeatRole::setCanTouch(bool canTouch) {
    if (marker_) {
        marker_->setIsCanTouch(canTouch);
    }
    // A fan left open on a marker without touches could no longer be closed by letting go.
    if (!canTouch) {
        closeFan();
    }
}

// In a free duel the marker can be touched but does not rock. In networked games and the practice
// dojo it also rocks on seats that are neither the local player's nor the lord's; in other modes
// nothing changes.
void SeatRole::invite() {
    if (isFreeDuel()) {
        setCanTouch(true);
    } else if (isNetworked() || panel().getCurrentGameType() == GameType::PracticeDojo) {
        setCanTouch(true);
        if (!isLocal() && !isLord()) {
            playPrivateRoleIconAnimation();
        }
    }
}

void SeatRole::playPrivateRoleIconAnimation() {
    if (!marker_) {
        return;
    }
    // Six markers rock together for three seconds in every four: in held poses, so that a table at
    // rest is drawn again on every other frame.
    const auto turn = [](float seconds, float degrees) {
        return inHeldPoses(seconds, easeInOut(rotateTo(seconds, degrees), 2));
    };
    // One swing takes 1.05 seconds and ends upright, so the three repeats join without a jump.
    const Action swing = sequence(turn(0.15F, 30), turn(0.25F, -20), turn(0.25F, 20),
                                  turn(0.25F, -10), turn(0.15F, 0));
    stopPrivateRoleAnimation();
    marker_->runAction(repeatForever(sequence(repeat(swing, 3), delay(1))));
}

void SeatRole::stopPrivateRoleAnimation() {
    if (marker_) {
        // The rocking can be cut off in mid swing, so the marker has to be set upright by hand.
        marker_->stopAllActions();
        marker_->setRotation(0);
    }
}

void SeatRole::touchRole() {
    // Offline, the local player's marker and the lord's have no fan to offer, and a touch switches
    // them off.
    if (isNetworked() || (!isLocal() && !isLord())) {
        showRolePopup();
    } else {
        setCanTouch(false);
    }
}

void SeatRole::showRolePopup() {
    // Starts from an empty list, so that the index of each item matches its place in the fan.
    closeFan();
    const bool onTop = panel().getPositionY() >= kTopRow;
    const bool isGuessable = !isLord() && !isFreeDuel();
    const bool downwards = isFreeDuel() ? !isLocal() : onTop;
    // Only another seat whose role can be guessed gets three role items. The local player, a lord
    // and a free duel get one.
    const std::vector<Point>& places = isGuessable && !isLocal()
                                           ? (downwards ? kFullFanDownwards : kFullFan)
                                           : (downwards ? kSingleFanDownwards : kSingleFan);
    // A dead seat's role items are still drawn, but dimmed and not selectable. The chat item
    // depends on the network alone.
    const bool enabled = isGuessable && panel().getisAlive() && (isNetworked() || !isLocal());

    const int roleItems = static_cast<int>(places.size()) - 1;
    for (int item = 0; item < roleItems; ++item) {
        addFanItem(rolePicture(wordOf(offeredRole(item))), places[item], enabled, false);
    }
    addFanItem("emoji_icon.png", places.back(), isNetworked(), true);
    addFanBackground(onTop);
    // Lifts the panel above those at order 0 while the fan is open; closeFan puts it back.
    panel().setZOrder(1);
    if (auto* seats = dynamic_cast<AllHeroLayer*>(panel().getParent())) {
        seats->fanOpened();
    }
}

/// The items go round guard, traitor, intruder and unknown, starting after the present guess.
GameRole SeatRole::candidate(int item) const {
    // With unknown as the guess, which is 4, items 0 to 2 give 1, 2 and 3: guard, traitor,
    // intruder. With guard, which is 1, they give 2, 3 and 4. Three items thus cover all but the
    // present guess.
    return static_cast<GameRole>((item + getGuessRole()) % 4 + 1);
}

GameRole SeatRole::offeredRole(int item) const {
    if (isLord()) {
        return GameRoleNone;
    }
    if (isLocal()) {
        const bool isHidden = getGuessRole() == GameRoleNone && !ownRoleUntouched_;
        return isHidden ? getPrivateRole() : GameRoleNone;
    }
    return isFreeDuel() ? GameRoleNone : candidate(item);
}

void SeatRole::addFanItem(std::string_view picture, Point offset, bool enabled, bool isChat) {
    Sprite* bubble = addSprite(background_, kSeatLayout.roleBackground.picture,
                               marker_->getPosition(), {.z = kBubbleZ});
    // Bubbles fly out from the marker for 0.1 seconds, and relaseRole ignores them while they
    // move.
    bubble->runAction(spawn(moveBy(kFanSeconds, offset), scaleTo(kFanSeconds, kBubbleScale)));
    Sprite* icon = addSprite(bubble, picture, bubble->getContentCenter(),
                             {.z = 21, .tag = static_cast<int>(fan_.size())});
    icon->setFlipX(isMirrored());
    icon->setColor(enabled ? kWhite : kDisabledColor);
    // Appended in drawing order, since relaseRole turns the position in this list into the item
    // number for guess.
    fan_.push_back({bubble, icon, enabled, isChat});
}

void SeatRole::addFanBackground(bool opensDownwards) {
    // The shade is not in the list of items, so it gets a tag by which closeFan can find it.
    Sprite* shade =
        addSprite(background_, "gameui_bg_roleselected_popup.png", marker_->getPosition(),
                  {.scale = 0.1F, .z = kFanBackgroundZ, .tag = kFanBackgroundTag});
    shade->setFlipY(opensDownwards);
    shade->setRotation(opensDownwards ? 40 : -50);
    shade->runAction(scaleTo(kFanSeconds, 2));
}

void SeatRole::moveRole(Point finger) {
    for (const FanItem& item : fan_) {
        if (item.enabled) {
            const bool isUnderFinger = item.bubble->containsWorldPoint(finger);
            item.bubble->setScale(isUnderFinger ? kBubbleUnderFingerScale : kBubbleScale);
        }
    }
}

void SeatRole::relaseRole(Point finger) {
    // The bubbles start out under the finger, so a quick tap must not choose one.
    const auto chosen = std::ranges::find_if(fan_, [finger](const FanItem& item) {
        return item.enabled && item.bubble->getNumberOfRunningActions() == 0 &&
               item.bubble->containsWorldPoint(finger);
    });
    if (chosen != fan_.end() && chosen->isChat) {
        // The callback receives just the icon, so the seat number replaces the item index in its
        // tag. This has to happen before closeFan removes the bubble.
        chosen->icon->setTag(panel().getSeat());
        panel().callbacks().GameFastChatBtnEvent(chosen->icon);
    } else if (chosen != fan_.end()) {
        guess(static_cast<int>(chosen - fan_.begin()));
    }
    closeFan();

    stopPrivateRoleAnimation();
    // Letting go without a choice leaves the role unknown, so a living seat goes back to inviting
    // a guess.
    if (getGuessRole() == GameRoleNone && !isLord() && !isLocal() && !isFreeDuel() &&
        panel().getisAlive()) {
        playPrivateRoleIconAnimation();
    }
}

void SeatRole::guess(int item) {
    if (isLocal()) {
        ownRoleUntouched_ = false;
        setGuessRole(getGuessRole() == GameRoleNone ? getPrivateRole() : GameRoleNone);
    } else {
        // The guess has not changed since the fan was drawn, so the same item number gives the
        // role that was pictured there.
        setGuessRole(candidate(item));
    }
    showMarker(wordOf(getGuessRole()));
}

void SeatRole::closeFan() {
    // Without this check every call would report a closed fan. With it, fanClosed follows only a
    // fan that was opened.
    if (fan_.empty()) {
        return;
    }
    for (FanItem& item : fan_) {
        removeAndForget(item.bubble);
    }
    fan_.clear();
    background_->removeChildByTag(kFanBackgroundTag);
    panel().setZOrder(0);
    if (auto* seats = dynamic_cast<AllHeroLayer*>(panel().getParent())) {
        seats->fanClosed();
    }
}

// In a networked game the marker stays and shows the true role. Otherwise the whole background,
// marker included, explodes after the wait.
void SeatRole::breakApart(const Wreckage& wreckage, float wait) {
    closeFan();
    if (isNetworked()) {
        showMarker(wordOf(getPrivateRole()));
    } else {
        setCanTouch(false);
        wreckage.explode(background_, wait);
    }
}

void SeatRole::draw3v3FireBtn() {
    // Repeated calls keep the one button, which begins in the state that del3v3Fire sets.
    if (!background_ || fire_) {
        return;
    }
    fire_ = addNode(background_, Fire3v3Button::create("ui_3v3_fire_unlock.png", kPriority, true),
                    background_->getContentCenter() + Point{0, 1}, {.z = kMarkerZ});
    fire_->setHoldForTip(forward(&SeatCallbacks::fire3v3ButtonBegan),
                         forward(&SeatCallbacks::fire3v3ButtonEnded));
    fire_->setmySeat(panel().getSeat());
    del3v3Fire();
}

// Stops all motion and undoes what it may have left half done in scale, rotation and opacity. The
// button must exist; callers check.
void SeatRole::resetFire(std::string_view picture, bool shown) {
    fire_->stopAllActions();
    fire_->setPicture(picture);
    fire_->setScale(1);
    fire_->setRotation(0);
    fire_->setOpacity(255);
    fire_->setIsCanTouch(shown);
    fire_->setisshow(shown);
}

void SeatRole::show3v3Fire() {
    if (fire_) {
        resetFire("ui_3v3_fire_lock.png", true);
        fire_->runAction(repeatForever(rotateBy(6, 360)));
    }
}

void SeatRole::del3v3Fire() {
    if (fire_) {
        resetFire("ui_3v3_fire_unlock.png", false);
        // The button fades out and back in, and takes touches again only after 1.7 seconds. If
        // show3v3Fire comes earlier, resetFire stops this sequence.
        fire_->runAction(sequence(fadeOut(0.3F), delay(1.1F), fadeIn(0.3F),
                                  call(this, [this] { fire_->setIsCanTouch(true); })));
        // Runs beside the fade rather than after it, so the rocking starts at once and goes on
        // without end.
        fire_->runAction(repeatForever(sequence(rotateBy(0.5F, 30), rotateBy(0.5F, -30))));
    }
}

void SeatRole::set3v3FireBig(bool big) {
    if (fire_) {
        // Scaling runs alongside the turning or rocking, and resetFire brings the size back to 1.
        fire_->runAction(scaleTo(0.3F, big ? 1.5F : 1));
    }
}

} // namespace grumbleton
