/*
 * Runs the room screen: it opens the room over the lobby, sends what the player taps as requests,
 * and applies the server's replies and notices to the shared room record and the room layer. A tap
 * changes nothing in the record by itself; the change is made when the reply is accepted. Some
 * replies do not say what they are about, so the seat concerned is remembered in seatUnderAction_
 * between request and reply. Entering and leaving both pass through a curtain, whose callback does
 * the actual switch between lobby and room.
 */
#include "modes/pvp/RoomFlow.h"

#include "app/Connection.h"
#include "app/loading/ResourceLoader.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/Sheets.h"
#include "foundation/dialogs/NetTransLayer.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/MainMenuScene.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "modes/pvp/GameRoomPlayerSeatSprite.h"
#include "modes/pvp/PvpRoom.h"
#include "modes/pvp/RoomLayer.h"
#include "net/RoomMessages.h"
#include "widgets/chat/GameChatLayer.h"

namespace grumbleton {
namespace {

/// Above the top bar's furniture and below its backdrops, overlay and prompts.
constexpr int kRoomZ = 254;
/// Just after the room's own controls: the top bar's furniture under it gets no touch.
constexpr int kRoomTouchFloor = -99;
constexpr std::uint8_t kFromTheLobby = 0;

// Returns the shared record itself and not a copy. The room layer is created with a pointer to the
// same object, so what is written here is what the layer can read.
GameRoomAllPlayerInfo& record() {
    return *gameData().getGameRoomAllPlayerInfoObjectPtr();
}

bool isOwnSeatHost() {
    return record().getHomeownerSeatNumber() == record().getCurrentPlayerSeatNumber();
}

} // namespace

// The handlers are registered once for the life of the flow and not per room, so they can be
// called while no room is open. That is why they test room_ before they use it.
RoomFlow::RoomFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    notices().on(this, &RoomFlow::onReceivedChangeRoomPropertyEvent);
    notices().on(this, &RoomFlow::onReceivedKickPlayerEvent);
    notices().on(this, &RoomFlow::onReceivedReadyInRoomRoomEvent);
    notices().on(this, &RoomFlow::onReceivedChangeSeatPropertyEvent);
    notices().on(this, &RoomFlow::onReceivedRoomPropertyChangedGotEvent);
    notices().on(this, &RoomFlow::onReceivedchangeSeatStatusGotEvent);
    notices().on(this, &RoomFlow::onReceivedReadyInRoomGotEvent);
    notices().on(this, &RoomFlow::onReceivedSelectedPlayerAsRoomerGotEvent);
    notices().on(this, &RoomFlow::onReceivedKickedPlayerGotEvent);
    notices().on(this, &RoomFlow::onReceivedOtherPlayerRandomChatInfoGotEvent);
    notices().on(kNoticeDisconnected, [this] { onConnectionLost(); });
}

RoomFlow::~RoomFlow() = default;

bool RoomFlow::isOpen() const {
    return static_cast<bool>(room_);
}

RoomLayer* RoomFlow::getRoomLayer() const {
    return room_;
}

// Opening and leaving

void RoomFlow::asyncAddGameRoomLayerImageResources() {
    lobby().showGameNetworkWaittingLayer();
    LoadList list = LoadList::ofPictureList("RoomLayerLoadImageResourceNameList");
    // The names are copied before the list is moved into the loader. They are needed again on
    // leaving, to unload the same sheets.
    sheets_ = list.images;
    lobby().loader().start(std::move(list), {this, &RoomFlow::showGameRoomLayer});
}

void RoomFlow::showGameRoomLayer() {
    lobby().deleteGameNetworkWaittingLayer();
    // This has to be read before the old layer is removed, since isOpen goes by room_ itself.
    const bool swapping = isOpen();
    removeAndForget(room_);
    room_ = RoomLayer::create(&record());
    room_->registerHostChangeGamePlayTimeBtnClickedDelegate({this, &RoomFlow::onPlayTimeChosen});
    room_->registerHostCloseGameRoomSpecifiedSeatBtnClickedDelegate(
        {this, &RoomFlow::onCloseSeatTapped});
    room_->registerHostOpenGameRoomSpecifiedSeatBtnClickedDelegate(
        {this, &RoomFlow::onOpenSeatTapped});
    room_->registerSwapRoomBtnClickedDelegate(
        {this, [this] {
             playSound(sounds::kButton);
             // Mode and level are read from the record at the press, so the player is sent to
             // another room of the same sort as the present one.
             const auto mode = record().getGameCurrentRoomMode();
             const auto type = record().getGameCurrentRoomLevel();
             sendRoomRequest(QuickJoinRoomRequest{mode, type});
         }});
    room_->registerHostClickGameRoomStartOrCancelBtnDelegate({this, &RoomFlow::onStartTapped});
    room_->registerHostClickGameRoomReadyOrWaittingBtnDelegate({this, &RoomFlow::onReadyTapped});
    room_->registerHostClickKickPlayerBtnDelegate({this, &RoomFlow::onKickTapped});
    room_->registerGameRoomQuitBtnDelegate({this, [this] {
                                                playSound(sounds::kCloseWindow);
                                                onSendPlayerExitFromRoomEvent();
                                            }});
    room_->registerPlayerProtraitSpriteClickedDelegate({this, &RoomFlow::onPortraitTapped});
    room_->registerTipInfoBtnClickedDelegate(
        {this, [this] { lobby().showGamePlayExplainLayer(PVPModeSelectRoomType::MultiPlayer); }});
    room_->getChatLayer()->registEvent({this, &RoomFlow::onSendPlayerSendRandomChatInfoEvent});
    // Without this blocker, touches that the room's controls leave alone would reach the top bar's
    // furniture beneath.
    addTouchBlocker(room_, kRoomTouchFloor, -1);
    startButtonPerRecord();
    // When one room replaces another, the lobby is already hidden and its popups are set aside, so
    // the new room goes in directly without a curtain. Doing it all again is not needed.
    if (swapping) {
        lobby().popupParent()->addChild(room_, kRoomZ);
        return;
    }
    // The layer is added at once but stays hidden until the curtain's callback shows it, so the
    // lobby is not seen being covered.
    room_->setVisible(false);
    lobby().popupParent()->addChild(room_, kRoomZ);
    lobby().mainMenuLayerBackSpriteAddAnimate(false);
    dropCurtain(lobby().getCommonUILayer(), {this, &RoomFlow::fadeInRoomAfterAddRoomLayer});
}

void RoomFlow::fadeInRoomAfterAddRoomLayer(Node* curtain) {
    curtain->removeFromParent();
    lobby().hideMainMenuLayer();
    lobby().lockScreenAnimitionCompleteAfterCallBack();
    // The room may have been removed while the curtain was moving. The lobby's popups are put
    // aside just when there is a room to take their place.
    if (room_) {
        room_->setVisible(true);
        setLobbyAside();
    }
    lobby().setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::Room);
}

// The room takes the lobby's place. What the lobby had open in front of the top bar as the room
// came in (a popup, a prompt, a tutorial step, a banner or celebration of progress, their
// backdrops) belongs to the lobby: it waits off the scene, paused, as the lobby does under the
// room, and comes back as it was when the player leaves the room; news that comes meanwhile waits
// too. The waiting overlay stays with the request that it stands for.
void RoomFlow::setLobbyAside() {
    lobby().setLobbyCovered(true);
    Node* topBar = lobby().popupParent();
    for (Node* child : topBar->getChildren()) {
        // Popups count from kPopupZ upwards. Backdrops lie lower, so colour layers count from
        // kBackdropZ, while other nodes at that height belong to the top bar and stay.
        const bool inFront =
            child->getZOrder() >= kPopupZ || (child->getZOrder() >= MainMenuScene::kBackdropZ &&
                                              dynamic_cast<ColorLayer*>(child) != nullptr);
        if (child == room_.get() || !inFront || dynamic_cast<NetTransLayer*>(child) != nullptr) {
            continue;
        }
        // The order and the tag are noted before the node leaves its parent, because
        // bringLobbyBack needs both to put it back in the same place.
        lobbyAside_.push_back({child, child->getZOrder(), child->getTag()});
        child->removeFromParent(false);
    }
}

void RoomFlow::bringLobbyBack() {
    lobby().setLobbyCovered(false);
    Node* topBar = lobby().popupParent();
    // The list is emptied as it is taken, so a second call finds nothing and cannot add a node
    // twice.
    for (const AsideNode& aside : std::exchange(lobbyAside_, {})) {
        topBar->addChild(aside.node, aside.z, aside.tag);
    }
}

// Leaving does not wait for an answer: the request is sent if there is a connection, and the
// curtain drops either way. The wish to return to the multiplayer screen is stored, because the
// curtain's callback gets nothing but the curtain.
void RoomFlow::onSendPlayerExitFromRoomEvent(bool thenMultiplayer) {
    if (isConnected()) {
        sendQuietly(PlayerExitFromRoomRequest{});
    }
    reopenMultiplayer_ = thenMultiplayer;
    dropCurtain(lobby().getCommonUILayer(), {this, &RoomFlow::exitRoomLayerPlayeAnimitionCallBack});
}

// The end of leaving, whether the player quit or was removed. It bears being called a second time:
// by then room_ is empty, the list of sheets is taken and the flag is down, so neither the lobby
// nor the sheets are handled twice.
void RoomFlow::exitRoomLayerPlayeAnimitionCallBack(Node* curtain) {
    curtain->removeFromParent();
    if (room_) {
        // The room goes first, and then the nodes that waited come back in front of the top bar,
        // before the menu is shown again.
        removeAndForget(room_);
        bringLobbyBack();
        lobby().showMainMenuLayer();
        lobby().setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::Lobby);
    }
    audio().pauseAllEffects();
    // The names that were loaded, so that the pictures are freed.
    for (const std::string& sheet : std::exchange(sheets_, {})) {
        unloadSheet(sheet);
    }
    // The flag is lowered as it is read, so it applies to this one departure and not to the next.
    if (std::exchange(reopenMultiplayer_, false)) {
        lobby().open(LobbyEntry::Multiplayer);
    }
}

void RoomFlow::onResponseOkBtnClickedInNetworkNotConnectedDialogWithRoomLayer() {
    onSendPlayerExitFromRoomEvent(true);
}

// The server has left the player's room with the connection, so nobody can join or start it: the
// OK leads out, as after a request that could not be sent. A notice may be of a connection made
// anew since, and a reply that is awaited asks its own question when its time is up.
void RoomFlow::onConnectionLost() {
    if (room_ && !isConnected() && !lobby().requests().isWaiting()) {
        lobby().showNotice(
            ErrorId::kSendFailed,
            {this, &RoomFlow::onResponseOkBtnClickedInNetworkNotConnectedDialogWithRoomLayer});
    }
}

// Whether the game can start is worked out by the record, so callers have to update the record
// before they call this.
void RoomFlow::startButtonPerRecord() {
    if (room_) {
        room_->setCurrentGameRoomStartButtonWhetherGrayAndCanTouch(
            record().getCurrentGameRoomWhetherCanStartGame());
    }
}

// This method does not write the record itself. The player has to be in it already when the start
// button is worked out, and that button matters to the host alone.
void RoomFlow::onPlayerJoined(const GameRoomPlayerInfo& player) {
    if (room_) {
        room_->handleReceiveServerCertainPlayerJoinRoomUIDisplay(player);
        if (isOwnSeatHost()) {
            startButtonPerRecord();
        }
    }
}

void RoomFlow::onPlayerLeft(int seat) {
    if (room_) {
        room_->handleReceiveServerCertainPlayerAutomaticallyExitRoomUIDisplay(seat);
        if (isOwnSeatHost()) {
            startButtonPerRecord();
        }
    }
}

// Requests

bool RoomFlow::sendRoomRequest(const TelegramBase& request) {
    // The result says whether the request went out, not whether the server agreed; that comes
    // later as a reply.
    if (lobby().requests().send(request)) {
        return true;
    }
    // Without the request the room cannot go on: the OK leaves it.
    lobby().showNotice(
        ErrorId::kSendFailed,
        {this, &RoomFlow::onResponseOkBtnClickedInNetworkNotConnectedDialogWithRoomLayer});
    return false;
}

bool RoomFlow::acceptRoomReply(const TelegramBase& reply) {
    // accept stands first on purpose: the reply is handed to the pending requests even if the room
    // has closed meanwhile. Callers may use room_ after a true result.
    return lobby().requests().accept(reply, ErrorId::kRequestRefused) && room_;
}

void RoomFlow::onPlayTimeChosen() {
    playSound(sounds::kButton);
    sendRoomRequest(
        ChangeRoomPropertyRequest{room_->getCurrentClickedGameDefaultPlayTimeBtnType()});
}

void RoomFlow::onKickTapped(Node* card) {
    // The callback gives a plain node. If it is not a player's card, the cast gives null and the
    // tap is ignored.
    const auto* info = dynamic_cast<GameRoomPlayerInforSprite*>(card);
    if (info == nullptr) {
        return;
    }
    playSound(sounds::kSelection);
    // The seat is kept here because onReceivedKickPlayerEvent takes it from this member and not
    // from the reply.
    seatUnderAction_ = info->getCurrentViewedPlayerSeatNumber();
    sendRoomRequest(KickPlayerRequest{static_cast<std::uint8_t>(seatUnderAction_)});
}

void RoomFlow::onStartTapped() {
    playSound(sounds::kButton);
    sendRoomRequest(StartGaneFromRoomRequest{});
}

void RoomFlow::onReadyTapped() {
    playSound(sounds::kButton);
    sendRoomRequest(ReadyInRoomRequest{});
}

void RoomFlow::onCloseSeatTapped(Node* seat) {
    playSound(sounds::kSelection);
    const int number = seat->getTag();
    const GameRoomAllPlayerInfo& room = record();
    // Two seats have to stay open. With 5 seats and 3 closed, 5 == 3 + 2 holds, so closing another
    // is refused. A seat that is already closed skips the rule, since the request would open it.
    const bool wouldLeaveTooFew =
        room.getSingleGameRoomSeatOpenOrCloseInfoBySeatNumber(number) == GameRoomInfo::kSeatOpen &&
        static_cast<int>(room.getSeatStatusArray().size()) ==
            room.getAreadyCloseSeatCountNumber() + 2;
    if (wouldLeaveTooFew) {
        lobby().showNotice(ErrorId::kTooFewOpenSeats);
        return;
    }
    seatUnderAction_ = number;
    sendRoomRequest(ChangeSeatStatusRepuest{static_cast<std::uint8_t>(number)});
}

void RoomFlow::onOpenSeatTapped(Node* seat) {
    // Opening sends the same request as closing, because the reply toggles the seat. The limit on
    // open seats does not hold it up, as it concerns seats that are open now.
    onCloseSeatTapped(seat);
}

void RoomFlow::onPortraitTapped(Node* seat) {
    playSound(sounds::kSelection);
    seatUnderAction_ = seat->getTag();
    const GameRoomAllPlayerInfo& room = record();
    RoomPlayerRing players;
    // The order follows the seats the room has, whatever its mode.
    for (const int number :
         seatOrderFrom(static_cast<int>(room.getSeatStatusArray().size()), seatUnderAction_)) {
        // Seats without a sprite or without a player are left out, so the panel goes through the
        // players present and meets no empty seat.
        const GameRoomPlayerSeatSprite* sprite =
            room_->getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(number);
        if (sprite != nullptr && sprite->getMarkCurrentSeartWhetherHasPlayerFlag()) {
            players.insert(room.getSingleGameRoomPlayerInfoBySeatNumber(number));
        }
    }
    room_->showRoomPlayerInfoPanelLayer(seatUnderAction_, room.getGameCurrentRoomMode(), players);
}

void RoomFlow::onSendPlayerSendRandomChatInfoEvent(const std::string& line) {
    // Nothing is sent or added to the chat without a connection; the player gets the dialog
    // instead.
    if (!isConnected()) {
        lobby().requests().showGameNetworkNotConnectedDialog();
        return;
    }
    // No overlay and no time-out: the line comes back like everybody else's.
    sendQuietly(PlayerChatInputInfoRequest{kFromTheLobby, line});
}

// Replies

void RoomFlow::onReceivedChangeRoomPropertyEvent(const ChangeRoomPropertyResponse& reply) {
    if (!acceptRoomReply(reply)) {
        return;
    }
    // The reply handler takes the new time from the button that the host chose, not from the
    // reply, and then writes it to the record.
    const std::uint8_t code = room_->getCurrentClickedGameDefaultPlayTimeBtnType();
    record().setGameStartTime(code);
    room_->setCurrentClickedGameDefaultPlayTimeBtnType(code);
    room_->handleReceiveServerBroadcastHostChangeGameDefaultPlayTimeUIDisplay();
    room_
        ->handleReceiveServerBroadcastHostChangeGameDefaultPlayTimeAllPlayerReadyAndHostStartBtnUIDisplay();
}

void RoomFlow::onReceivedKickPlayerEvent(const KickPlayerResponse& reply) {
    // The order matters: the record is changed after the reply was accepted and not before. If the
    // seat is already empty, unseatPlayer gives false and the screen is left alone. The false
    // passed in keeps the seat's open or closed state as it is.
    if (!acceptRoomReply(reply) || !unseatPlayer(record(), seatUnderAction_, false)) {
        return;
    }
    room_->handleReceiveServerBroadcastHostKickPlayerUIDisplay(seatUnderAction_);
    startButtonPerRecord();
}

void RoomFlow::onReceivedReadyInRoomRoomEvent(const ReadyInRoomResponse& reply) {
    if (!acceptRoomReply(reply)) {
        return;
    }
    const int own = record().getCurrentPlayerSeatNumber();
    // The handler does not read a ready state from the reply, so it asks for a toggle. Screen and
    // record are toggled once each; one of them missing or doubled would leave them in
    // disagreement.
    room_->handleReceiveServerCertainPlayerReadyStatusChangeUIDisplay(
        own, GameRoomAllPlayerInfo::kToggle);
    record().updateSpecifiedPlayerReadyStatusBySeatNumber(own, GameRoomAllPlayerInfo::kToggle);
}

void RoomFlow::onReceivedChangeSeatPropertyEvent(const ChangeSeatStatusResponse& reply) {
    // seatUnderAction_ is checked against the record as it is now, because the seat was noted when
    // the request was sent.
    if (!acceptRoomReply(reply) || !isRoomSeat(record(), seatUnderAction_)) {
        return;
    }
    room_->handleReceiveServerHostChangeSeatStatusUIDisplay(seatUnderAction_,
                                                            GameRoomAllPlayerInfo::kToggle);
    record().updateSpecifiedSeatStatusBySeatNumber(seatUnderAction_,
                                                   GameRoomAllPlayerInfo::kToggle);
}

// Notices

void RoomFlow::onReceivedRoomPropertyChangedGotEvent(const RoomPropertyChangedGotResponse& notice) {
    if (!room_) {
        return;
    }
    room_->setCurrentClickedGameDefaultPlayTimeBtnType(notice.playTime);
    room_->handleReceiveServerBroadcastHostChangeGameDefaultPlayTimeUIDisplay();
    room_
        ->handleReceiveServerBroadcastHostChangeGameDefaultPlayTimeAllPlayerReadyAndHostStartBtnUIDisplay();
    record().setGameStartTime(notice.playTime);
}

void RoomFlow::onReceivedchangeSeatStatusGotEvent(const RoomSeatStatusChangeGotResponse& notice) {
    // The seat number comes from the server, so it is tested before the layer or the record uses
    // it. Unlike the host's own reply, the notice names the seat and its new status, so nothing is
    // toggled.
    if (!room_ || !isRoomSeat(record(), notice.seat)) {
        return;
    }
    room_->handleReceiveServerHostChangeSeatStatusUIDisplay(notice.seat, notice.seatStatus);
    record().updateSpecifiedSeatStatusBySeatNumber(notice.seat, notice.seatStatus);
}

void RoomFlow::onReceivedReadyInRoomGotEvent(const ReadyInRoomGotResponse& notice) {
    if (!room_ || !isRoomSeat(record(), notice.seat)) {
        return;
    }
    room_->handleReceiveServerCertainPlayerReadyStatusChangeUIDisplay(notice.seat,
                                                                      notice.readyState);
    record().updateSpecifiedPlayerReadyStatusBySeatNumber(notice.seat, notice.readyState);
    // The host's start button depends on the record, so it is worked out again after the new ready
    // state was written.
    if (isOwnSeatHost()) {
        startButtonPerRecord();
    }
}

void RoomFlow::onReceivedSelectedPlayerAsRoomerGotEvent(
    const SetedPlayerAsRoomerGotResponse& notice) {
    if (!room_ || !isRoomSeat(record(), notice.seat)) {
        return;
    }
    record().setHomeownerSeatNumber(notice.seat);
    // The new host is marked ready along with the change. Both writes come before the start button
    // is worked out below, since that reads the record.
    record().updateSpecifiedPlayerReadyStatusBySeatNumber(notice.seat, GameRoomPlayerInfo::kReady);
    room_->handleReceiveServerCertainPlayerSelectedHostUIDisplay(notice.seat);
    if (notice.seat == record().getCurrentPlayerSeatNumber()) {
        startButtonPerRecord();
    }
}

void RoomFlow::onReceivedKickedPlayerGotEvent(const KickedPlayerGotResponse& notice) {
    if (!room_ || !isRoomSeat(record(), notice.seat)) {
        return;
    }
    // The player has been removed, so the record is left as it is and the whole room closes. No
    // exit request is sent, unlike when the player leaves by choice.
    if (notice.seat == record().getCurrentPlayerSeatNumber()) {
        lobby().holdNotice(isOwnSeatHost() ? ErrorId::kRemovedAsHost : ErrorId::kRemovedFromRoom);
        // This clears an earlier wish for the multiplayer screen, so a removed player comes back
        // to the lobby itself.
        reopenMultiplayer_ = false;
        dropCurtain(lobby().getCommonUILayer(),
                    {this, &RoomFlow::exitRoomLayerPlayeAnimitionCallBack});
        return;
    }
    // Somebody else was removed: the seat is cleared on screen when the record really had a player
    // there.
    if (unseatPlayer(record(), notice.seat, false)) {
        room_->handleReceiveServerBroadcastHostKickPlayerUIDisplay(notice.seat);
    }
}

void RoomFlow::onReceivedOtherPlayerRandomChatInfoGotEvent(
    const OtherPlayerChatInputInfoGotResponse& notice) {
    // A chat line is no reply: a request that is still awaited keeps its time-out.
    if (!room_) {
        return;
    }
    // The notice carries the speaker's ID and the text but the chat also needs a name, which is
    // looked up in the room record.
    const GameRoomPlayerInfo speaker =
        record().getSingleGameRoomPlayerInfoByPlayerID(notice.playerID);
    room_->getChatLayer()->addNewChat(-1, speaker.nickName, notice.message, notice.playerID);
    room_->playerNewChatArmature(notice.playerID);
}

} // namespace grumbleton
