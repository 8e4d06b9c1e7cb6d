/*
 * Draws a room seat and a member's info card, both driven from outside by player records and
 * registered callbacks. On the seat, init builds the parts once, and the handlers for joining,
 * leaving, closing, opening, becoming host and readiness then change them through showLook, which
 * picks the tag, words and picture. The handlers also keep hasPlayer_ and closed_, and these two
 * flags decide what a tap on the portrait means. The info card works the other way: each update
 * throws away its children and builds them again for the given player, while the registered
 * callbacks stay.
 */
#include "modes/pvp/GameRoomPlayerSeatSprite.h"

#include <cmath>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/Nickname.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "widgets/profile/GamePlayerInfoCommonLayer.h"

namespace grumbleton {
namespace {

constexpr int kSeatPriority = -100;
constexpr int kKickPriority = -168;
/// Above the panel's own touches, so that its tabs and the medals on display answer.
constexpr GamePlayerInfoCommonLayer::Options kCardOptions{.startPage = 1,
                                                          .cardScale = 1,
                                                          .panelWidthFactor = 0.95F,
                                                          .priority = -158,
                                                          .keepWindowSize = false};
/// The least room between a button's caption and its rim.
constexpr float kCaptionMargin = 12;
// Marks the halo among the seat's children; its presence also stands for the level background,
// which hangs under lordship_ with kLevelBackTag.
constexpr int kHaloTag = 10;
constexpr int kLevelBackTag = 2;
constexpr Color kBrown{64, 21, 6};
constexpr Color kGold{224, 195, 12};
constexpr Color kReadyRed{217, 4, 4};
constexpr Color kOwnName{8, 51, 4};
constexpr Color kOtherName{95, 79, 63};
// These six are positions in the list from getGameRoomTypeInfo, so they must move together with
// the order of that text list.
constexpr std::size_t kHostText = 3;
constexpr std::size_t kReadyText = 4;
constexpr std::size_t kWaitingText = 5;
constexpr std::size_t kClosedText = 6;
constexpr std::size_t kOpenText = 7;
constexpr std::size_t kKickText = 8;
constexpr const char* kWaitingPortrait = "ui_icon_portrait_waiting.png";
constexpr float kPortraitSize = 100;
constexpr float kStatusScale = 27.0F / 14;
/// The room left and right of a state's words on its tag.
constexpr float kStatusMargin = 20;
/// How far the line of the words may reach over the tag, above and below: the letters are
/// shorter than their line.
constexpr float kStatusOverhang = 4;

// Both moves are relative and cancel out (+13, then -13), so the seat ends where it began after
// 0.25 seconds, provided the action runs to its end.
Action hop() {
    return sequence(delay(0.042F), moveBy(0.125F, {0, 13}), moveBy(0.083F, {0, -13}));
}

} // namespace

GameRoomPlayerSeatSprite::GameRoomPlayerSeatSprite(bool localIsHost)
    : Sprite("ui_frame_room_slot_open.png"), localIsHost_(localIsHost) {}

bool GameRoomPlayerSeatSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    const Size size = getContentSize();
    const Point middle{size.width / 2, size.height / 2};
    band_ = addSprite(this, "ui_frame_room_slot_me.png", middle + Point{-1.5F, 92});
    band_->setVisible(false);
    nickname_ = addNode(this, LabelTTF::create("", "Arial", 18), middle + Point{-1.5F, 92},
                        {.scale = 1.2F, .z = 1});
    nickname_->setColor(kOtherName);

    // Makes a corner button that starts both hidden and deaf to touches; the two are switched
    // separately, so the visibility setters must always change them as a pair. The touch area is
    // scaled by 2.
    const auto makeButton = [](const char* picture, NodeCallback click) {
        auto* button = ZoomInOutButtonSprite::create(picture, kSeatPriority, true, true);
        button->setOnClick(std::move(click));
        button->setTouchRectScale(2);
        button->setVisible(false);
        button->setIsCanTouch(false);
        return button;
    };
    const Point corner = middle + Point{78, 112};
    // Shares its corner with openButton_, so the close and open handlers hide one as they show the
    // other. The lambda reads close_ at the moment of the tap, which lets the callback be
    // registered after init.
    closeButton_ =
        addNode(this, makeButton("ui_button_kick_normal.png", {this, [this] { close_(this); }}),
                corner, {.z = 3});
    openButton_ =
        addNode(this, makeButton("ui_button_addplayer_normal.png", {this, [this] { open_(this); }}),
                corner, {.z = 3});

    addSprite(this, "ui_frame_room_portrait_.png", middle + Point{0, 24});
    portrait_ = addNode(this, TouchSprite::create(kWaitingPortrait, kSeatPriority, true),
                        middle + Point{-1, 24}, {.z = 1});
    portrait_->setOnClick({this, &GameRoomPlayerSeatSprite::onResponsePlayerProtraitBtnClicked});
    lordship_ = addSprite(this, "ui_lordship_numericalbg.png", middle + Point{-1, -55}, {.z = 1});
    lordship_->setVisible(false);
    statusIcon_ = addSprite(this, "ui_icon_room_open.png", middle + Point{26, -107}, {.z = 2});
    statusLabel_ = addLabel(statusIcon_, "", statusIcon_->getContentCenter(),
                            {.font = kFontBody, .scale = 27.0F / 14, .color = kBrown});
    statusLabel_->setRotation(-5.5F);
    chatMark_ =
        addSprite(this, "ui_icon_room_newchat.png", {size.width - 20, size.height - 20}, {.z = 4});
    chatMark_->setVisible(false);
    // Has to come after the tag, its label and the portrait are created, because showLook writes
    // to all three.
    showLook(Look::Open);
    return true;
}

// A picture 200 wide gets scale 0.5 and one 50 wide gets 2. The lower bound of 1 keeps a width of
// zero from dividing by zero. Call it again after each change of picture, since the scale belongs
// to the old one.
void GameRoomPlayerSeatSprite::fitPortrait() {
    // Within its frame, whatever the size of the player's picture.
    portrait_->setScale(kPortraitSize / std::max(portrait_->getWidth(), 1.0F));
}

void GameRoomPlayerSeatSprite::setCloseRoomSeatBtnSpriteVisible(bool visible) {
    closeButton_->setVisible(visible);
    closeButton_->setIsCanTouch(visible);
}

void GameRoomPlayerSeatSprite::setOpenRoomSeatBtnSpriteVisible(bool visible) {
    openButton_->setVisible(visible);
    openButton_->setIsCanTouch(visible);
}

void GameRoomPlayerSeatSprite::setMarkSelfLightGreenBandageSpriteVisible(bool visible) {
    band_->setVisible(visible);
}

// Sets the tag, words and colour of a state, then sizes the words. Open and Closed also replace
// the portrait; the three taken states leave the player's picture alone. Ready and Host add the
// halo, but no state takes it away here, so a handler that leaves them calls removeHalo itself.
void GameRoomPlayerSeatSprite::showLook(Look look) {
    const TextList& texts = languageText().getGameRoomTypeInfo();
    // Font and position go back to the common values first, because Host changes both and the next
    // state would otherwise inherit them.
    statusLabel_->setFntFile(kFontBody);
    statusLabel_->setPosition(statusIcon_->getContentCenter());
    switch (look) {
    case Look::Open:
        statusIcon_->setPicture("ui_icon_room_open.png");
        statusLabel_->setString(texts[kOpenText]);
        statusLabel_->setColor(kBrown);
        portrait_->setPicture(kWaitingPortrait);
        break;
    case Look::Closed:
        statusIcon_->setPicture("ui_icon_room_close.png");
        statusLabel_->setString(texts[kClosedText]);
        statusLabel_->setColor(kBrown);
        portrait_->setPicture("ui_icon_portrait_close.png");
        break;
    case Look::Waiting:
        statusIcon_->setPicture("ui_icon_room_waiting.png");
        statusLabel_->setString(texts[kWaitingText]);
        statusLabel_->setColor(kBrown);
        break;
    case Look::Ready:
        statusIcon_->setPicture("ui_icon_room_ready.png");
        statusLabel_->setString(texts[kReadyText]);
        statusLabel_->setColor(kReadyRed);
        addHalo();
        break;
    case Look::Host:
        statusIcon_->setPicture("ui_icon_room_host.png");
        statusLabel_->setFntFile(kFontTitle);
        statusLabel_->setString(texts[kHostText]);
        statusLabel_->setColor(kGold);
        statusLabel_->setPosition(statusIcon_->getContentCenter() + Point{0, 5});
        addHalo();
        break;
    }
    // Comes after the switch because statusRoom measures the label with its final font, text and
    // position. The words take their preferred scale, 2 for Host and about 1.93 otherwise, unless
    // the tag has room for less.
    statusLabel_->setScale(std::min(look == Look::Host ? 2.0F : kStatusScale, statusRoom()));
    if (look == Look::Open || look == Look::Closed) {
        fitPortrait();
    }
}

// Works out the upright box around the tilted label at scale 1 and divides the tag's room by it.
// Take words of 100 by 20 tilted by 5.5 degrees: across is about 101.5 and up about 29.5. On a tag
// of 160 by 50 the limits are 140 / 101.5 = 1.38 and 54 / 29.5 = 1.83, so 1.38 is returned.
float GameRoomPlayerSeatSprite::statusRoom() const {
    // The tilted words, as large as the tag holds them: a tilted box is wider and taller.
    const float tilt = std::abs(statusLabel_->getRotation()) * kPi / 180;
    const float width = std::max(statusLabel_->getWidth(), 1.0F);
    const float height = std::max(statusLabel_->getHeight(), 1.0F);
    const float across = width * std::cos(tilt) + height * std::sin(tilt);
    const float up = width * std::sin(tilt) + height * std::cos(tilt);
    // A label moved off the centre loses that distance on one side, and as it grows evenly about
    // its middle the loss counts twice. Host's shift of 5 therefore costs 10 of the height.
    const float raised = std::abs(statusLabel_->getPositionY() - statusIcon_->getHeight() / 2);
    return std::min((statusIcon_->getWidth() - kStatusMargin) / across,
                    (statusIcon_->getHeight() + kStatusOverhang - 2 * raised) / up);
}

// Adds the halo and the level background as a pair, and does nothing if the halo is already there,
// so repeated Ready or Host looks do not stack pictures.
void GameRoomPlayerSeatSprite::addHalo() {
    if (getChildByTag(kHaloTag) == nullptr) {
        addSprite(this, "ui_ready_halo.png", getContentCenter(), {.z = 1, .tag = kHaloTag});
        addSprite(lordship_, "ui_ready_levebg.png", lordship_->getContentCenter(),
                  {.z = -1, .tag = kLevelBackTag});
    }
}

// Does nothing without a halo, so it can be called for a seat that was never ready.
void GameRoomPlayerSeatSprite::removeHalo() {
    if (Node* halo = getChildByTag(kHaloTag)) {
        halo->removeFromParent();
        lordship_->removeChildByTag(kLevelBackTag);
    }
}

void GameRoomPlayerSeatSprite::setNickname(const std::string& name, bool own) {
    // The width limit follows the band's picture: a band 220 wide leaves 220 * 0.7 - 52 = 102 for
    // the name. An empty name clears the label.
    nickname_->setString(getSpecifyLengthNickName(name, band_->getWidth() * 0.7F - 52));
    nickname_->setColor(own ? kOwnName : kOtherName);
}

// Fills the seat from the player's record. With `initial` set the player simply appears; otherwise
// there is a sound, a hop and a portrait that fades in.
void GameRoomPlayerSeatSprite::handlePlayerJoinTheCurrentRoom(const GameRoomPlayerInfo& player,
                                                              bool initial, bool own) {
    // A leave animation may still be running, and its last step puts the waiting picture back
    // after about a third of a second. Without this stop it would replace the new player's
    // portrait.
    portrait_->stopAllActions();
    stopAllActions();
    if (!initial) {
        playSound("SFX_General_Pull.mp3");
        runAction(hop());
        portrait_->setOpacity(0);
        portrait_->runAction(spawn(sequence(scaleTo(0.083F, 0.94F), scaleTo(0.083F, 1)),
                                   sequence(fadeTo(0.083F, 76), fadeTo(0.083F, 255))));
    }
    // A taken seat cannot be closed from its corner, so the host loses that button until the seat
    // is free again.
    if (localIsHost_) {
        setCloseRoomSeatBtnSpriteVisible(false);
    }
    setNickname(player.nickName, own);
    // For a portrait id missing from the table the present picture and its scale stay as they are.
    if (const PortraitInfo* face =
            gameData().portraits().getSinglePortraitInfoObject(player.portraitID)) {
        portrait_->setPicture(face->getImagePath());
        fitPortrait();
    }
    // Emblem and points are made anew on each join; without clearing, a second join would draw
    // them over the first.
    lordship_->removeAllChildren();
    // Level 0 has a fixed picture of its own; the standing table is asked only for levels from 1
    // up.
    const std::string emblem = player.lordshipLevel == 0
                                   ? std::string("ui_icon_lordship_00.png")
                                   : gameData().standing().lordshipImageName(player.lordshipLevel);
    const Size bar = lordship_->getContentSize();
    Sprite* badge =
        addSprite(lordship_, emblem, {bar.width / 4, bar.height / 2 + 4}, {.scale = 0.85F});
    // Anchored at its left edge, the number starts where the scaled emblem ends. With a bar 200
    // wide and an emblem 60 wide, that is 50 + 60 * 0.85 / 2 = 75.5.
    addLabel(lordship_, formatText("%u", player.lordshipPoints),
             {badge->getPositionX() + badge->getWidth() * 0.85F / 2, badge->getPositionY()},
             {.font = kFontAmount, .scale = 0.8F, .anchor = {0, 0.5F}});
    lordship_->setVisible(true);
    closed_ = false;
    // Ownership is tested before readiness, so an owner is shown as Host whatever the ready state
    // says.
    if (player.ownerMark == GameRoomPlayerInfo::kOwner) {
        showLook(Look::Host);
    } else if (player.readyState == GameRoomPlayerInfo::kReady) {
        showLook(Look::Ready);
    } else {
        showLook(Look::Waiting);
    }
    hasPlayer_ = true;
}

void GameRoomPlayerSeatSprite::handlePlayerLeaveTheCurrentRoom() {
    playSound("SFX_General_Push.mp3");
    runAction(
        sequence(delay(0.083F), rotateTo(0.042F, -3), rotateTo(0.042F, 2), rotateTo(0.042F, 0)));
    // The portrait shrinks and fades, stays unseen for 0.125 seconds, and only then gets its scale
    // and full opacity back in the closing call. That call is needed: without it the portrait
    // would stay transparent.
    portrait_->runAction(sequence(delay(0.083F), spawn(scaleTo(0.125F, 0.88F), fadeOut(0.125F)),
                                  delay(0.125F),
                                  call(portrait_.get(), [this, portrait = portrait_.get()] {
                                      portrait->setPicture(kWaitingPortrait);
                                      fitPortrait();
                                      portrait->setOpacity(255);
                                  })));
    removeHalo();
    // Only the host gets the close button back; for everyone else the corner stays empty.
    if (localIsHost_) {
        setCloseRoomSeatBtnSpriteVisible(true);
    }
    setNickname("", false);
    lordship_->removeAllChildren();
    lordship_->setVisible(false);
    showLook(Look::Open);
    portrait_->setPicture(kWaitingPortrait);
    hasPlayer_ = false;
}

// Meant to run once the closing has been accepted: it swaps the host's corner button, empties the
// name and level bar, and sets closed_, so that the next tap on the portrait asks to open.
void GameRoomPlayerSeatSprite::handleCloseRoomSeatBtnClickedUIDisplayWhenReceiveServerSucceed() {
    if (localIsHost_) {
        setCloseRoomSeatBtnSpriteVisible(false);
        setOpenRoomSeatBtnSpriteVisible(true);
    }
    setNickname("", false);
    showLook(Look::Closed);
    lordship_->removeAllChildren();
    lordship_->setVisible(false);
    closed_ = true;
}

// Mirror of the close handler. It has no level bar to clear, since closing already emptied and hid
// it.
void GameRoomPlayerSeatSprite::handleOpenRoomSeatBtnClickedUIDisplayWhenReceiveServerSucceed() {
    if (localIsHost_) {
        setOpenRoomSeatBtnSpriteVisible(false);
        setCloseRoomSeatBtnSpriteVisible(true);
    }
    setNickname("", false);
    showLook(Look::Open);
    closed_ = false;
}

void GameRoomPlayerSeatSprite::handleCurrentSeatPlayerSelectedHostEvent() {
    // Makes the next readiness event for this seat be ignored, so that it cannot replace the Host
    // look with Ready or Waiting.
    justMadeHost_ = true;
    showLook(Look::Host);
}

void GameRoomPlayerSeatSprite::responseSpecifiedPlayerReadyOrUnReadyBtnClickedEvent(
    std::uint8_t state) {
    // Reads and clears the flag in one step, so exactly one event is swallowed, without sound or
    // animation; the one after it is handled normally.
    if (std::exchange(justMadeHost_, false)) {
        return;
    }
    playSound("SFX_General_ChatBubble.mp3");
    if (state == GameRoomPlayerInfo::kReady) {
        showLook(Look::Ready);
        // The moves add up to zero (22 - 34 + 12) and the last scale is 1, so the seat returns to
        // its place and size after 0.25 seconds.
        runAction(spawn(
            sequence(moveBy(0.083F, {0, 22}), moveBy(0.125F, {0, -34}), moveBy(0.042F, {0, 12})),
            sequence(scaleTo(0.083F, 1.2F), scaleTo(0.125F, 0.96F), scaleTo(0.042F, 1))));
        portrait_->runAction(sequence(delay(0.125F), scaleTo(0.042F, 1.1F), scaleTo(0.083F, 0.96F),
                                      scaleTo(0.042F, 1)));
    } else {
        showLook(Look::Waiting);
        runAction(sequence(scaleTo(0.083F, 0.9F), scaleTo(0.083F, 1)));
        removeHalo();
    }
}

void GameRoomPlayerSeatSprite::playerNewChatArmature() {
    // Drops the pending hide of an earlier message, which would otherwise cut the new mark short.
    // Each message thus shows the mark for its full 1.75 seconds.
    chatMark_->stopAllActions();
    chatMark_->setVisible(true);
    chatMark_->setScale(0.2F);
    chatMark_->runAction(sequence(scaleTo(0.15F, 1.2F), scaleTo(0.1F, 1), delay(1.5F), hide()));
}

// On a taken seat any user's tap is passed on, if a callback is registered. On an empty one only
// the host's tap counts, and only when both callbacks exist. closed_ is not changed here, so the
// seat looks the same until the matching handler runs.
void GameRoomPlayerSeatSprite::onResponsePlayerProtraitBtnClicked() {
    if (hasPlayer_) {
        if (portraitTapped_) {
            portraitTapped_(this);
        }
    } else if (localIsHost_ && open_ && close_) {
        // The host's tap on an empty seat closes or opens it, as its buttons do.
        (closed_ ? open_ : close_)(this);
    }
}

// The info card

GameRoomPlayerInforSprite::GameRoomPlayerInforSprite(GameRoomMode mode, GameRoomPlayerInfo player)
    : mode_(mode), player_(std::move(player)) {}

// Passes the card's own fields, so the first build and later updates share one path, and the
// assignments there copy the fields onto themselves.
bool GameRoomPlayerInforSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    updateCurrentDisplayPlayerInfoSprite(mode_, player_);
    return true;
}

void GameRoomPlayerInforSprite::updateCurrentDisplayPlayerInfoSprite(
    GameRoomMode mode, const GameRoomPlayerInfo& player) {
    mode_ = mode;
    player_ = player;
    seat_ = player.seatNumber;
    // Everything below is built again, so an update never leaves parts of the previous player
    // behind. kickButton_ is pointed at the new button further down.
    removeAllChildren();
    const Size window = winSize();
    // Offsets are taken from the middle of the window, so the layout stays centred on wider
    // screens: the card starts at x = 0 in a window 1024 wide and at 128 in one 1280 wide.
    auto* card = addNode(
        this, GamePlayerInfoCommonLayer::create(player, player.asynchronous3V3Record, kCardOptions),
        {window.width / 2 - 512, 0});
    card->centreDescriptionsOn(this);
    Sprite* back =
        addSprite(this, "ui_background_profile_room.png", {window.width / 2 - 228, 66}, {.z = 15});
    const ClickableButtonLabelStyle caption{.text = languageText().getGameRoomTypeInfo()[kKickText],
                                            .scale = 2.5F};
    kickButton_ = addNode(back,
                          ClickableButtonSprite::create("ui_button_room_kick_normal.png", caption,
                                                        "", kKickPriority, true, true),
                          {0.505F * back->getWidth() - 1, 0.68F * back->getHeight() - 3});
    // Keeps the margin free on both sides: a button 200 wide leaves 176 for the caption.
    kickButton_->getLabel()->shrinkToFit(kickButton_->getWidth() - 2 * kCaptionMargin);
    const GameRoomAllPlayerInfo& room = *gameData().getGameRoomAllPlayerInfoObjectPtr();
    // True only if the local player holds the host's seat and looks at another one. With the host
    // in seat 2, the user in seat 2 may kick seat 4 but not seat 2, and a user in seat 3 may kick
    // nobody. It is worked out at build time, so a change of host shows only after another update.
    const bool mayKick = room.getHomeownerSeatNumber() == room.getCurrentPlayerSeatNumber() &&
                         seat_ != room.getCurrentPlayerSeatNumber();
    kickButton_->setIsCanTouch(mayKick);
    // The button stays in view when kicking is not allowed, but grey and without touch.
    kickButton_->setIsShowGray(!mayKick);
    // The kick callback goes first and is given the card, from which it can read the viewed seat
    // number; closing follows even if no kick callback was registered.
    kickButton_->setOnClick({this, [this] {
                                 if (kick_) {
                                     kick_(this);
                                 }
                                 if (close_) {
                                     close_(this);
                                 }
                             }});
    auto* close = ZoomInOutButtonSprite::create("ui_button_close_normal.png", -132, true, true);
    close->setScaleFactor(1.1F);
    close->setOnClick({this, [this] {
                           if (close_) {
                               close_(this);
                           }
                       }});
    addNode(this, close,
            {window.width / 2 + 404 - close->getWidth(),
             window.height / 2 + 340 - 1.9F * close->getHeight()},
            {.z = 20});
}

} // namespace grumbleton
