/*
 * Draws a game room from the record in room_ and keeps the picture in step with it. The room's
 * init builds the play-time buttons, the action buttons and the seats in that order, then the
 * chat. Taps are handed to registered callbacks and leave the seats and buttons as they are; the
 * handleReceive methods redraw them later. Several of those methods read room_ while they run, so
 * it matters whether the record changes before or after the call. The info panel pages through a
 * ring of players over a dark backdrop owned by its parent, and takes both away when it closes.
 * The chat box is a separate node that slides in and out as one piece.
 */
#include "modes/pvp/RoomLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/pvp/GameRoomPlayerSeatSprite.h"
#include "widgets/chat/GameChatLayer.h"
#include "widgets/chat/GameChatMessageSprite.h"

namespace grumbleton {
namespace {

// The info panel claims each touch it is offered, so its page buttons need a priority that is
// asked before it: -130 against -129. Lower numbers go first, which also puts the panel ahead of
// the room's own buttons at -120.
constexpr int kButtonPriority = -120;
constexpr int kTipPriority = -121;
constexpr int kPanelPriority = -129;
constexpr int kPageButtonPriority = -130;
constexpr int kChatPriority = -150;
constexpr int kChatZ = 255;
constexpr Color kTitleColor{78, 45, 9};
constexpr float kUpperRow = 550;
constexpr float kLowerRow = 268;
// Play-time codes run from 1 to 3 and index both tables below as code - 1, so code 2 is "20s" at
// -325.12 from the middle. A new code needs an entry in both tables.
constexpr std::uint8_t kPlayTimeCodes = 3;
const char* const kPlayTimeLabels[kPlayTimeCodes] = {"30s", "20s", "15s"};
constexpr float kPlayTimeX[kPlayTimeCodes] = {-435.41F, -325.12F, -210.64F};
/// A lowered play-time button shows its top 39 %: its words fit there, below its rim.
constexpr float kPlayTimeLabelHeight = 28;
constexpr float kPlayTimeLabelTop = 4;
/// The least room between a button's caption and its rim.
constexpr float kCaptionMargin = 12;

// Lifts a play-time button to its raised place. The first move aims 4 above 0.01 of the height and
// the later move by -4 takes that back, which gives a small bounce; the rotations start just
// before the lift ends and finish at 0, so the button is left upright.
Action raise(Node* button) {
    const float height = button->getHeight();
    return spawn(moveTo(0.5F, {button->getPositionX(), 4 + 0.01F * height}),
                 sequence(delay(0.33F), moveBy(0.125F, {0, -4})),
                 sequence(delay(0.485F), rotateTo(0.125F, 3), rotateTo(0.083F, -2),
                          rotateTo(0.083F, 1), rotateTo(0.083F, 0)));
}

} // namespace

// Lists the seat numbers once around the table, beginning at `first`. With 5 seats and first 3,
// the index (2 + i) % 5 + 1 gives 3, 4, 5, 1, 2. A `first` outside 1 to seatCount falls back to
// seat 1, and a count of zero or less gives an empty list, which also keeps the modulo from
// dividing by zero.
std::vector<int> seatOrderFrom(int seatCount, int first) {
    std::vector<int> order;
    if (seatCount <= 0) {
        return order;
    }
    const int start = first >= 1 && first <= seatCount ? first : 1;
    for (int i = 0; i < seatCount; ++i) {
        order.push_back((start - 1 + i) % seatCount + 1);
    }
    return order;
}

// The room screen

bool RoomLayer::init() {
    if (!CommonDisplayrLayer::init()) {
        return false;
    }
    const Size window = winSize();
    // The scale is the largest of 1.4 and the two ratios of window to picture. For a picture of
    // 1000 by 750 in a window of 1600 by 900 the ratios are 1.6 and 1.2, so 1.6 wins. Sizes below
    // 1 count as 1, so a picture without a size cannot cause a division by zero.
    Sprite* backdrop = addSprite(this, "ui_background_submenu.png", winCenter(), {.scale = 1.4F});
    // On a wide window it covers the sides too.
    backdrop->setScale(std::max({1.4F, window.width / std::max(backdrop->getWidth(), 1.0F),
                                 window.height / std::max(backdrop->getHeight(), 1.0F)}));
    const TextList& kinds = languageText().getGameRoomTypeInfo();
    ExLabelBMFont* title = addLabel(
        this, formatText(languageText().getGameRoomNameInfo(), room_->getGameRoomID()),
        {window.width / 2 + 110, 0}, {.font = kFontBody, .scale = 9.0F / 7, .color = kTitleColor});
    // The title's height is known once the label exists, so its vertical place is set afterwards.
    // The level label below copies that height to stand on the same line.
    title->setPositionY(window.height - title->getHeight() / 1.4F - 6);
    const auto level = static_cast<int>(room_->getGameCurrentRoomLevel());
    // Levels 1 to 3 pick entries 0 to 2 of the list; another level shows an empty label instead of
    // reading outside it.
    addLabel(this, level >= 1 && level <= 3 ? kinds[static_cast<std::size_t>(level - 1)] : "",
             {window.width / 2 - 76.4F, title->getPositionY()},
             {.font = kFontBody, .scale = 9.0F / 7, .color = kTitleColor});
    addSprite(this, "ui_mask_radiobox_timer.png", {}, {.scale = 1.01F, .z = 3})
        ->setPosition(window.width / 2 - 319.5F,
                      Sprite::create("ui_mask_radiobox_timer.png")->getHeight() / 2);
    addPlayTimeButtons();
    // The buttons must exist by now, because the call below fetches them by index. It reads
    // currentCode_, which therefore has to be filled from the record first.
    currentCode_ = room_->getGameStartTime();
    handleReceiveServerBroadcastHostChangeGameDefaultPlayTimeUIDisplay();
    addButtons();
    addSeats();
    auto* tip = GameBtnSpriteEffect::create("ui_button_pvc5p_questionmark.png", "", false,
                                            kTipPriority, true);
    tip->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    tip->registSubButtonClickDelegate({this, [this, tip] {
                                           playSound("selection.mp3");
                                           if (tip_) {
                                               tip_(tip);
                                           }
                                       }});
    addNode(this, tip, {64, 736}, {.z = 1});
    chat_ = GameChatLayer::create(false, kChatPriority);
    addNode(this, chat_.get(), {chat_->getWidth() / 2, window.height / 2}, {.z = kChatZ});
    return true;
}

// Worked out from the record at each call, so the answer follows a change of host as soon as room_
// knows of it.
bool RoomLayer::isLocalHost() const {
    return room_->getHomeownerSeatNumber() == room_->getCurrentPlayerSeatNumber();
}

GameChatLayer* RoomLayer::getChatLayer() const {
    return chat_;
}

// Creates the three play-time buttons anchored at their bottom edge, so a negative height sinks
// them below the screen's edge. They are stored in code order, and the rest of the class relies on
// button code - 1 belonging to that code.
void RoomLayer::addPlayTimeButtons() {
    const Size window = winSize();
    for (std::uint8_t code = 1; code <= kPlayTimeCodes; ++code) {
        const ClickableButtonLabelStyle caption{.text = kPlayTimeLabels[code - 1], .scale = 1.7F};
        auto* button = ClickableButtonSprite::create("ui_button_radiobox_timer.png", caption, "",
                                                     kButtonPriority, true, true);
        button->setAnchorPoint({0.5F, 0});
        // The words stand in the part of the button that rises out of the tray, under its top.
        ExLabelBMFont* label = button->getLabel();
        // Shrinking comes first because the position below uses the drawn height that results. A
        // label drawn 28 high has its middle 4 + 14 = 18 below the button's top.
        label->shrinkToFit({button->getWidth() - 2 * kCaptionMargin, kPlayTimeLabelHeight});
        button->setLabelPosition(button->getWidth() / 2, button->getHeight() - kPlayTimeLabelTop -
                                                             label->getDrawnSize().height / 2);
        button->setOnClick({this, [this, code] { onPlayTimeTapped(code); }});
        // Button 1 starts raised and the other two lowered: for a height of 100 that is y = 1 and
        // y = -61. The lowered value must match the one used when the buttons slide, or they would
        // jump or settle at a different height.
        const float y = (code == 1 ? 0.01F : -0.61F) * button->getHeight();
        playTimeButtons_.emplace_back(
            addNode(this, button, {window.width / 2 + kPlayTimeX[code - 1], y}, {.z = 2}));
    }
}

// Records the wish and passes it on; the buttons do not move here. They slide when currentCode_
// holds the new code and the display method below is called. A tap on the code already in force is
// ignored.
void RoomLayer::onPlayTimeTapped(std::uint8_t code) {
    if (code == currentCode_) {
        return;
    }
    clickedCode_ = code;
    if (playTime_) {
        playTime_(this);
    }
}

// Slides the buttons so that the one for currentCode_ stands up. The caller must have set
// currentCode_ beforehand, as no code is passed in. Values outside the range are clamped, so 0
// raises button 1 and 7 raises button 3. A call during a running slide, or for the button already
// up, changes nothing.
void RoomLayer::handleReceiveServerBroadcastHostChangeGameDefaultPlayTimeUIDisplay() {
    const std::uint8_t code = std::clamp<std::uint8_t>(currentCode_, 1, kPlayTimeCodes);
    if (!playTimeIdle_ || raisedCode_ == code) {
        return;
    }
    playTimeIdle_ = false;
    ClickableButtonSprite* raised = playTimeButtons_.at(code - 1);
    raised->runAction(raise(raised));
    int lowered = 0;
    for (std::uint8_t other = 1; other <= kPlayTimeCodes; ++other) {
        if (other == code) {
            continue;
        }
        ClickableButtonSprite* button = playTimeButtons_.at(other - 1);
        const float height = button->getHeight();
        // A button coming down goes 4 too far and springs back, while one already down stays put.
        // With height 100 the limit is -60.5: a raised button at 1 lies above it, so it goes to
        // -65 and returns to -61; one at -61 gets a drop of 0.
        const float drop = button->getPositionY() > -0.61F * height + 0.5F ? 4.0F : 0.0F;
        // Two of the three buttons are lowered, and the second one ends the slide for them all.
        // The 2 has to stay one less than kPlayTimeCodes, otherwise the idle flag comes back too
        // early or not at all.
        const bool last = ++lowered == 2;
        button->runAction(sequence(moveTo(0.5F, {button->getPositionX(), -drop - 0.61F * height}),
                                   call(this,
                                        [this, last] {
                                            if (last) {
                                                playTimeIdle_ = true;
                                                showPlayTimeButtons();
                                            }
                                        }),
                                   moveBy(0.1F, {0, drop})));
    }
    raisedCode_ = code;
    // No play-time button takes touches while the slide runs. The callback above gives touch back
    // through showPlayTimeButtons, about half a second later.
    for (const WeakRef<ClickableButtonSprite>& button : playTimeButtons_) {
        button->setIsCanTouch(false);
    }
    currentCode_ = code;
}

// Lets the host tap the two lowered buttons; for a guest all three stay untouchable. It asks
// isLocalHost, so after a change of host the record has to be updated before this is called.
void RoomLayer::showPlayTimeButtons() {
    for (std::uint8_t code = 1; code <= kPlayTimeCodes; ++code) {
        playTimeButtons_.at(code - 1)->setIsCanTouch(isLocalHost() && code != raisedCode_);
    }
}

void RoomLayer::addButtons() {
    const Size window = winSize();
    const auto make = [](const char* picture, const std::string& text, float scale) {
        const ClickableButtonLabelStyle caption{.text = text, .scale = scale};
        auto* button =
            ClickableButtonSprite::create(picture, caption, "", kButtonPriority, true, true);
        button->getLabel()->shrinkToFit(button->getWidth() - 2 * kCaptionMargin);
        return button;
    };
    startButton_ =
        make("ui_button_readyandcancelandstart_normal.png", languageText().getRoomStartTxt(), 2.7F);
    readyButton_ =
        make("ui_button_readyandcancelandstart_normal.png", languageText().getRoomReadyTxt(), 1.7F);
    swapButton_ = make("ui_button_roomswap_normal.png", languageText().getRoomSwapTxt(), 1.7F);
    // Start and ready share one place. Whoever shows one must hide the other and switch off its
    // touch as well, as the end of this method does and as the change of host does later.
    const Point startPlace{window.width / 2 + 13, startButton_->getHeight() + 4};
    addNode(this, startButton_.get(), startPlace, {.z = 1});
    addNode(this, readyButton_.get(), startPlace, {.z = 1});
    addNode(this, swapButton_.get(), {window.width / 2 + 282.92F, swapButton_->getHeight() + 8});
    startButton_->setOnClick({this, [this] { start_(this); }});
    readyButton_->setOnClick({this, [this] { ready_(this); }});
    swapButton_->setOnClick({this, [this] { swap_(this); }});
    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kButtonPriority, true);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate({this, [this] {
                                            playSound(sounds::kButton);
                                            quit_(this);
                                        }});
    addNode(this, back, {window.width - 50, 26});

    const bool host = isLocalHost();
    startButton_->setVisible(host);
    startButton_->setIsCanTouch(host);
    readyButton_->setVisible(!host);
    readyButton_->setIsCanTouch(!host);
}

// Creates one seat per entry of the status list, then fills in the players already present.
// Positions come last, when all seats exist.
void RoomLayer::addSeats() {
    const ArrayList<std::uint8_t>& statuses = room_->getSeatStatusArray();
    const bool host = isLocalHost();
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        auto* seat = GameRoomPlayerSeatSprite::create(host);
        // The tag is the seat number, counted from 1, and is what the lookup by seat number
        // compares. Entry 0 of the status list is seat 1.
        seat->setTag(static_cast<int>(i + 1));
        seat->setCloseRoomSeatBtnSpriteVisible(host);
        seat->setOpenRoomSeatBtnSpriteVisible(false);
        seat->registerCloseRoomSeatBtnClickedResponseEvent(
            {this, [this](Node* s) { closeSeat_(s); }});
        seat->registerOpenRoomSeatBtnClickedResponseEvent(
            {this, [this](Node* s) { openSeat_(s); }});
        seat->registerPlayerProtraitBtnClickedResponseEvent(
            {this, [this](Node* s) { portrait_(s); }});
        addChild(seat);
        // The buttons were set up above as for an open seat, so a closed one is switched over
        // through the same method that serves a closing during play.
        if (statuses.at(i) == GameRoomInfo::kSeatClosed) {
            seat->handleCloseRoomSeatBtnClickedUIDisplayWhenReceiveServerSucceed();
        }
        seats_.emplace_back(seat);
    }
    for (const GameRoomPlayerInfo& player : room_->getGameRoomAllPlayerInfo()) {
        if (GameRoomPlayerSeatSprite* seat =
                getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(player.seatNumber)) {
            const bool own = player.seatNumber == room_->getCurrentPlayerSeatNumber();
            seat->handlePlayerJoinTheCurrentRoom(player, true, own);
            if (own) {
                seat->setMarkSelfLightGreenBandageSpriteVisible(true);
                // The hop goes up 13 and down 13, so the seat ends where it stood. The short delay
                // lets the seats receive their places at the end of this method before the
                // relative moves begin.
                seat->runAction(
                    sequence(delay(0.042F), moveBy(0.125F, {0, 13}), moveBy(0.083F, {0, -13})));
                playSound("SFX_General_Pull.mp3");
            }
        }
    }
    adjustmentAllSeatCoordinateAccordingToGameMode();
}

// Places the seats by room mode, filling the upper row from left to right and then the lower one.
// In a room for five, seat 4 is the first of the lower row, at 150 left of the middle. Custom
// rooms use the layout for seven. The loop stops at the shorter list, so seats without a listed
// place, and all seats in another mode, stay where they are.
void RoomLayer::adjustmentAllSeatCoordinateAccordingToGameMode() {
    const float cx = winWidth() / 2;
    std::vector<Point> places;
    switch (room_->getGameCurrentRoomMode()) {
    case GameRoomMode::FivePlayers:
        places = {{cx - 282, kUpperRow},
                  {cx, kUpperRow},
                  {cx + 282, kUpperRow},
                  {cx - 150, kLowerRow},
                  {cx + 150, kLowerRow}};
        break;
    case GameRoomMode::SevenPlayers:
    case GameRoomMode::Custom:
        places = {{cx - 362, kUpperRow},   {cx - 120.5F, kUpperRow}, {cx + 120.5F, kUpperRow},
                  {cx + 362, kUpperRow},   {cx - 241.5F, kLowerRow}, {cx, kLowerRow},
                  {cx + 241.5F, kLowerRow}};
        break;
    case GameRoomMode::EightPlayers:
        places = {{cx - 362, kUpperRow},    {cx - 120.5F, kUpperRow}, {cx + 120.5F, kUpperRow},
                  {cx + 362, kUpperRow},    {cx - 362, kLowerRow},    {cx - 120.5F, kLowerRow},
                  {cx + 120.5F, kLowerRow}, {cx + 362, kLowerRow}};
        break;
    default:
        break;
    }
    for (std::size_t i = 0; i < seats_.size() && i < places.size(); ++i) {
        seats_[i]->setPosition(places[i]);
    }
}

// Finds a seat by its tag and gives nullptr when no living seat carries that number. Callers must
// test the result, since seat numbers also come from outside this class.
GameRoomPlayerSeatSprite* RoomLayer::getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(
    int seat) const {
    for (const WeakRef<GameRoomPlayerSeatSprite>& each : seats_) {
        if (each && each->getTag() == seat) {
            return each;
        }
    }
    return nullptr;
}

void RoomLayer::handleReceiveServerCertainPlayerJoinRoomUIDisplay(
    const GameRoomPlayerInfo& player) {
    if (auto* seat = getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(player.seatNumber)) {
        // The second argument is false here for somebody who arrives while the screen is open;
        // addSeats passes true for players who were there when it was built.
        seat->handlePlayerJoinTheCurrentRoom(
            player, false, player.seatNumber == room_->getCurrentPlayerSeatNumber());
    }
}

void RoomLayer::handleReceiveServerBroadcastHostKickPlayerUIDisplay(int seat) {
    handleReceiveServerCertainPlayerAutomaticallyExitRoomUIDisplay(seat);
}

// Clears the seat's picture and leaves room_ untouched, so the player's entry in the record has to
// be removed elsewhere.
void RoomLayer::handleReceiveServerCertainPlayerAutomaticallyExitRoomUIDisplay(int seat) {
    if (auto* sprite = getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(seat)) {
        sprite->handlePlayerLeaveTheCurrentRoom();
    }
}

// Shows a seat as open or closed. A toggle is worked out as the opposite of what the record says
// at that moment, so with kToggle this must run before room_ is changed; afterwards it would show
// the old state again. With a plain status the order does not matter, and a value other than open
// or toggle counts as closed.
void RoomLayer::handleReceiveServerHostChangeSeatStatusUIDisplay(int seat, std::uint8_t status) {
    auto* sprite = getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(seat);
    if (sprite == nullptr) {
        return;
    }
    bool open = status == GameRoomInfo::kSeatOpen;
    if (status == GameRoomAllPlayerInfo::kToggle) {
        open = room_->getSingleGameRoomSeatOpenOrCloseInfoBySeatNumber(seat) !=
               GameRoomInfo::kSeatOpen;
    }
    if (open) {
        sprite->handleOpenRoomSeatBtnClickedUIDisplayWhenReceiveServerSucceed();
    } else {
        sprite->handleCloseRoomSeatBtnClickedUIDisplayWhenReceiveServerSucceed();
    }
}

// Shows a player's ready state without writing it to the record. As with the seat status, a toggle
// is the opposite of the recorded state and has to be handled before the record changes. For the
// local player's own seat the action buttons change along with it.
void RoomLayer::handleReceiveServerCertainPlayerReadyStatusChangeUIDisplay(int seat,
                                                                           std::uint8_t state) {
    auto* sprite = getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(seat);
    if (sprite == nullptr) {
        return;
    }
    if (state == GameRoomAllPlayerInfo::kToggle) {
        state = room_->getSingleGameRoomPlayerInfoBySeatNumber(seat).readyState ==
                        GameRoomPlayerInfo::kReady
                    ? GameRoomPlayerInfo::kWaiting
                    : GameRoomPlayerInfo::kReady;
    }
    sprite->responseSpecifiedPlayerReadyOrUnReadyBtnClickedEvent(state);
    if (seat == room_->getCurrentPlayerSeatNumber()) {
        setOwnReadyLook(state == GameRoomPlayerInfo::kReady);
    }
}

// While the local player is ready, the ready button offers to cancel and the swap button is grey
// and dead, so seats cannot be swapped from here until ready is withdrawn.
void RoomLayer::setOwnReadyLook(bool ready) {
    readyButton_->replaceClickedLabelContent(
        ready ? languageText().getRoomCancelTxt() : languageText().getRoomReadyTxt(), kWhite, 1.7F,
        1);
    readyButton_->updateButtonSpriteBackGroundImage(
        ready ? "ui_button_readyandcancelandstart_off.png"
              : "ui_button_readyandcancelandstart_normal.png");
    swapButton_->setIsShowGray(ready);
    swapButton_->setIsCanTouch(!ready);
}

// Marks the new host's seat and, when that is the local player, turns the guest's screen into the
// host's. The record must name the new host already: showPlayTimeButtons asks it and would
// otherwise leave the play-time buttons untouchable.
void RoomLayer::handleReceiveServerCertainPlayerSelectedHostUIDisplay(int seat) {
    auto* sprite = getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(seat);
    if (sprite == nullptr) {
        return;
    }
    sprite->handleCurrentSeatPlayerSelectedHostEvent();
    if (seat != room_->getCurrentPlayerSeatNumber()) {
        return;
    }
    readyButton_->setVisible(false);
    readyButton_->setIsCanTouch(false);
    startButton_->setVisible(true);
    startButton_->setIsCanTouch(true);
    startButton_->replaceClickedLabelContent(languageText().getRoomStartTxt(), kWhite, 1.7F, 1);
    showPlayTimeButtons();
    for (const WeakRef<GameRoomPlayerSeatSprite>& each : seats_) {
        each->setLocalIsHost(true);
        // A closed seat gets the open button and an empty open one gets the close button. For an
        // occupied seat neither button is changed here.
        if (each->isClosed()) {
            each->setOpenRoomSeatBtnSpriteVisible(true);
        } else if (!each->getMarkCurrentSeartWhetherHasPlayerFlag()) {
            each->setCloseRoomSeatBtnSpriteVisible(true);
            each->setOpenRoomSeatBtnSpriteVisible(false);
        }
    }
}

// Takes back all ready states after a change of play time. On the host's side the start button
// goes grey and swapping becomes possible again; a guest's own record returns to waiting.
void RoomLayer::
    handleReceiveServerBroadcastHostChangeGameDefaultPlayTimeAllPlayerReadyAndHostStartBtnUIDisplay() {
    if (isLocalHost()) {
        setCurrentGameRoomStartButtonWhetherGrayAndCanTouch(false);
    } else {
        room_->updateSpecifiedPlayerReadyStatusBySeatNumber(room_->getCurrentPlayerSeatNumber(),
                                                            GameRoomPlayerInfo::kWaiting);
    }
    setAllPlayerUnReadyStatus();
}

void RoomLayer::setAllPlayerUnReadyStatus() {
    // Loops over a list constructed for this purpose, because the body updates the players in
    // room_ and should not walk the list it is writing to. The host is skipped and keeps their
    // recorded state.
    for (const GameRoomPlayerInfo& player :
         ArrayList<GameRoomPlayerInfo>(room_->getGameRoomAllPlayerInfo())) {
        if (player.seatNumber != room_->getHomeownerSeatNumber()) {
            handleReceiveServerCertainPlayerReadyStatusChangeUIDisplay(
                player.seatNumber, GameRoomPlayerInfo::kWaiting);
            room_->updateSpecifiedPlayerReadyStatusBySeatNumber(player.seatNumber,
                                                                GameRoomPlayerInfo::kWaiting);
        }
    }
}

// Start and swap exclude each other: when the game can start, start is lit and swap is grey, and
// the other way round when it cannot. A guest's start button stays untouchable even if canStart is
// true.
void RoomLayer::setCurrentGameRoomStartButtonWhetherGrayAndCanTouch(bool canStart) {
    startButton_->setIsShowGray(!canStart);
    startButton_->setIsCanTouch(canStart && isLocalHost());
    swapButton_->setIsShowGray(canStart);
    swapButton_->setIsCanTouch(!canStart);
}

void RoomLayer::playerNewChatArmature(std::uint16_t playerID) {
    const GameRoomPlayerInfo player = room_->getSingleGameRoomPlayerInfoByPlayerID(playerID);
    if (auto* seat = getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(player.seatNumber)) {
        seat->playerNewChatArmature();
    }
}

// Opens the info panel for a ring of players. An empty ring is turned away here because the panel
// reads its first player without a test, and a second call while a panel is up does nothing. The
// backdrop lies two layers below the panel and is removed by the panel when it closes.
void RoomLayer::showRoomPlayerInfoPanelLayer(int /*seat*/, GameRoomMode mode,
                                             RoomPlayerRing players) {
    if (players.getHead() == nullptr || panel_) {
        return;
    }
    createBlackBackImageOnCommonLayer(kPopupZ - 2);
    panel_ = RoomPlayerInfoPanel::create(mode, std::move(players));
    panel_->registerKickDelegate({this, [this](Node* card) { kick_(card); }});
    addNode(this, panel_.get(), {0, 728}, {.z = kPopupZ});
    const float w = winWidth();
    panel_->runAction(getSpecifiedLayerAppearAnimation({w / 2, 90}, {w / 2 - 332, 614},
                                                       {w / 2 + 371, 611}, 1, 1, 1, 0.5F));
}

// Switches the caption between start and cancel and remembers which one is showing. State 1 means
// start, a toggle swaps the two, and another value counts as cancel. Touch and greyness are not
// affected.
void RoomLayer::handleReceiveServerHostChangeStartOrCancelBtnStatusUIDisplay(std::uint8_t state) {
    constexpr std::uint8_t kStart = 1;
    constexpr std::uint8_t kCancel = 2;
    if (state == GameRoomAllPlayerInfo::kToggle) {
        state = startOrCancel_ == kStart ? kCancel : kStart;
    }
    startOrCancel_ = state == kStart ? kStart : kCancel;
    startButton_->replaceClickedLabelContent(startOrCancel_ == kStart
                                                 ? languageText().getRoomStartTxt()
                                                 : languageText().getRoomCancelTxt(),
                                             kWhite, 1.7F, 1);
}

// The slide-out chat box

bool RoomMessageNode::init() {
    if (!Node::init()) {
        return false;
    }
    constexpr int kTogglePriority = -120;
    constexpr int kTabPriority = -150;
    constexpr int kFrontZ = 129;
    box_ = GameChatMessageSprite::create("ui_background_chatbox_a.png");
    const Size box = box_->getContentSize();
    // The box, the button and the tab are children of this node, so moving the node carries all
    // three. The box sits a third of its width left of the node's origin.
    addNode(this, box_.get(), {-0.33F * box.width, winSize().height / 2 - box.height / 14});
    box_->setScaleY(1.15F);
    toggle_ = TouchSprite::create("ui_button_chatbox_on_normal.png", kTogglePriority, true);
    toggle_->setTag(2702);
    toggle_->setIsCanTouch(false);
    toggle_->setOnClick({this, &RoomMessageNode::onClickCallChatSrtBtn});
    const Point at = box_->getPosition();
    addNode(this, toggle_.get(),
            {at.x + box.width / 2 - 1.2F * toggle_->getWidth(), at.y - 0.4F * toggle_->getHeight()},
            {.z = kFrontZ});
    const ClickableButtonLabelStyle caption{
        .text = languageText().text("RoomChatTabTxt"), .font = kFontBody, .scale = 15.0F / 14};
    auto* tab = ClickableButtonSprite::create("ui_textbox_tab_pressed.png", caption, "",
                                              kTabPriority, true, true);
    addNode(this, tab,
            {at.x - 1.4F * tab->getWidth(), at.y + box.height / 2 + 1.29F * tab->getHeight()},
            {.z = kFrontZ});
    return true;
}

// Slides the whole box out by 282, or back by the same amount. The moves are relative, so a tap
// during a slide is ignored; a second move on top would leave the box in the wrong place. out_
// changes when the slide has finished, and the pressed picture shows until then.
void RoomMessageNode::onClickCallChatSrtBtn() {
    if (sliding_) {
        return;
    }
    sliding_ = true;
    const bool goingOut = !out_;
    playSound(goingOut ? "SFX_General_Pull.mp3" : "SFX_General_Push.mp3");
    toggle_->setPicture(goingOut ? "ui_button_chatbox_on_pressed.png"
                                 : "ui_button_chatbox_off_pressed.png");
    runAction(sequence(moveBy(0.5F, {goingOut ? 282.0F : -282.0F, 0}), call(this, [this, goingOut] {
                           toggle_->setPicture(goingOut ? "ui_button_chatbox_off_normal.png"
                                                        : "ui_button_chatbox_on_normal.png");
                           out_ = goingOut;
                           sliding_ = false;
                       })));
}

void RoomMessageNode::addChatMessage(std::string text) {
    box_->addChatMessage(std::move(text));
}

void RoomMessageNode::registTouchSendChatSrtBtnEventListener(NodeCallback onSend) {
    box_->registTouchSendChatSrtBtnEventListener(std::move(onSend));
}

// The info panel

RoomPlayerInfoPanel::RoomPlayerInfoPanel(GameRoomMode mode, RoomPlayerRing players)
    : DialogLayer(kPanelPriority),
      mode_(mode),
      players_(std::move(players)),
      current_(players_.getHead()) {}

bool RoomPlayerInfoPanel::onInitDialog() {
    card_ = addNode(this, GameRoomPlayerInforSprite::create(mode_, current_->value), {0, 50});
    card_->registerKickPlayerButtonClickedDelegate({this, [this](Node* card) { kick_(card); }});
    card_->registerCloseButtonClickedDelegate(
        {this, [this] { playAnimiateWhenCloseCurrentLayer(); }});
    // Paging makes sense from two players on, so a single player gets no arrows. The right arrow
    // is the left picture mirrored by a horizontal scale of -1.
    if (players_.count() >= 2) {
        const float half = winSize().height / 2;
        for (const bool left : {true, false}) {
            auto* button = ZoomInOutButtonSprite::create("ui_button_left_normal.png",
                                                         kPageButtonPriority, true, true);
            button->setOnClick({this, [this, left] { page(left); }});
            if (!left) {
                button->setScaleX(-1);
            }
            pageButtons_.emplace_back(addNode(
                this, button, {winWidth() / 2 + (left ? -432.0F : 438.0F), half}, {.z = 20}));
        }
    }
    return true;
}

// Shows the neighbouring player: the left arrow follows `next`, the right one `previous`. The same
// card is reused with new contents, and further paging is ignored until its slide has ended.
void RoomPlayerInfoPanel::page(bool left) {
    if (sliding_) {
        return;
    }
    sliding_ = true;
    current_ = left ? current_->next : current_->previous;
    const float shift = left ? -150.0F : 150.0F;
    card_->setPositionX(card_->getPositionX() + shift);
    card_->updateCurrentDisplayPlayerInfoSprite(mode_, current_->value);
    card_->registerCloseButtonClickedDelegate(
        {this, [this] { playAnimiateWhenCloseCurrentLayer(); }});
    // The moves add up to zero with the jump above. For the left arrow the card jumps by -150,
    // slides 160 to stand at +10, then goes back 10 to its place; the right arrow mirrors this.
    // Changing one number alone would make the card drift with each page.
    card_->runAction(sequence(spawn(moveBy(0.2F, {-shift * 160 / 150, 0}), scaleTo(0.2F, 0.95F, 1)),
                              spawn(moveBy(0.15F, {shift * 10 / 150, 0}), scaleTo(0.15F, 1)),
                              call(this, [this] { sliding_ = false; })));
    playSound(sounds::kSelection);
}

// Closes the panel on a touch outside the centred frame and claims the touch in each case, so it
// does not reach the room behind. With a frame of 700 by 500 in a window of 1280 by 720, the
// inside spans 290 to 990 across and 110 to 610 up. A touch during a page slide is swallowed
// without closing.
bool RoomPlayerInfoPanel::onTouchBegan(const Touch& touch) {
    if (sliding_) {
        return true;
    }
    const Size frame = Sprite::create("ui_frame_style_01a.png")->getContentSize();
    const Rect inside{winWidth() / 2 - frame.width / 2, winSize().height / 2 - frame.height / 2,
                      frame.width, frame.height};
    if (getDelayFlag() && !inside.contains(touch.getLocation())) {
        // Clearing the flag before the closing starts keeps a further outside touch from starting
        // it a second time.
        setDelayFlagFalse();
        playAnimiateWhenCloseCurrentLayer();
    }
    return true;
}

// Blocks touches at once, plays the disappearing animation and then removes the backdrop and the
// panel.
void RoomPlayerInfoPanel::playAnimiateWhenCloseCurrentLayer() {
    playSound(sounds::kCloseWindow);
    addTouchBlocker(this, kClosingBlockerPriority);
    runAction(sequence(CommonDisplayrLayer::getSpecifiedLayerDisappearAnimation(), delay(0.05F),
                       call(this, [this] {
                           // The parent has to be asked before removeFromParent, which cuts the
                           // link to it. Removal comes last because the panel may be destroyed by
                           // it and must not be used afterwards.
                           if (auto* room = dynamic_cast<CommonDisplayrLayer*>(getParent())) {
                               room->deleteBlackBackImageOnCommonLayer();
                           }
                           removeFromParent();
                       })));
}

} // namespace grumbleton
