/*
 * Takes the player from the lobby into a networked battle. The constructor offers the 1v1 sign and
 * subscribes to the server's notices; a click there or in the multiplayer chooser then leads to a
 * quick join, whose reply fills the shared room record. Join and leave notices keep that record
 * current, and a start message builds the battle scene from it. The last join asked for stays in
 * mode_ and type_, so a retry can repeat it and the reply can be checked against it. The weak
 * references waiting_ and matching_ tell which search panel is open, and each panel is closed
 * together with the black backdrop.
 */
#include "modes/pvp/PvpFlow.h"

#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "base/Log.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/MainMenuScene.h"
#include "lobby/carousel/ModeBanner.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "modes/pvp/GamePVP1V1ModeSelectLayer.h"
#include "modes/pvp/MatchingPanels.h"
#include "modes/pvp/PVPGameScene.h"
#include "modes/pvp/PvpRoom.h"
#include "modes/pvp/RoomFlow.h"
#include "net/RoomMessages.h"

namespace grumbleton {
namespace {

constexpr auto kCarouselButton = RPGUnlockGameModeEnum::OneVersusOne;
constexpr int kName = 20; // Of the lobby's labels.

ModeSummary summary() {
    return {.name = languageText().getMainMenuLayerLabelInfo()[kName],
            .figure = {"ui_icon_mainmenu_win_rate.png",
                       winRateText(playerInfo().getSpecial1V1FreeModeInfo())}};
}

GameRoomAllPlayerInfo& room() {
    return *gameData().getGameRoomAllPlayerInfoObjectPtr();
}

// Counted afresh from the room record, so a panel must be told after a player has been seated or
// removed, not before.
int seatedPlayers() {
    return static_cast<int>(room().getGameRoomAllPlayerInfo().size());
}

} // namespace

PvpFlow::PvpFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    // The class made here is the one onSendQuickJoinRomeEvent casts the shown panel to; another
    // class would leave waiting_ empty and the cancel button unconnected.
    CommonDisplayrLayer::setWaitingPopupFactory(
        [](PVPModeSelectRoomType type) { return Game1V1ModePlayerWaittingLayer::create(type); });
    lobby.offerSign(LobbyEntry::OneVersusOne, {.stars = kCarouselButton, .summary = summary});
    lobby.offer(LobbyEntry::OneVersusOne, {this, &PvpFlow::onResponsePVP1V1BtnClicked});
    lobby.offerReturnView(
        GameDisplayerLayerEnum::OneVersusOneChooser,
        {.open = {this, &PvpFlow::onResponsePVP1V1BtnClicked}, .carousel = kCarouselButton});
    notices().on(this, &PvpFlow::onReceivedQuickJoinRomeEvent);
    notices().on(this, &PvpFlow::onReceivedJoinedRoomGotEvent);
    notices().on(this, &PvpFlow::onReceivedPlayerExitedGotEvent);
    notices().on(this, &PvpFlow::onReceivedPlayerLeaveResponseEvent);
    notices().on(this, &PvpFlow::onReceivedStartGameFromRoomEvent);
    notices().on(this, &PvpFlow::onReceivedStartedGameFromRoomGotEvent);
    notices().on(kNoticeDisconnected, [this] { onConnectionLost(); });
}

void PvpFlow::onMenuBuilt() {
    // The multiplayer flow may be absent; the 1v1 sign works without it.
    if (auto* multiplayer = lobby().flow<MultiplayerFlow>()) {
        multiplayer->setQuickJoin({this, [this](GameRoomMode mode, PVPModeSelectRoomType type) {
                                       onSendQuickJoinRomeEvent(mode, type);
                                   }});
    }
}

// The 1v1 chooser

void PvpFlow::onResponsePVP1V1BtnClicked() {
    playSound("SFX_MainMenu_Arena.mp3");
    showGamePVP1V1ModeSelectLayer();
}

void PvpFlow::showGamePVP1V1ModeSelectLayer() {
    lobby().setModeButtonType(kCarouselButton);
    chooser_ = GamePVP1V1ModeSelectLayer::create();
    chooser_->registerCurrentLayerClickedResponseDelegate(
        {this, &PvpFlow::onResponsePVP1V1ModeSelectLayerCloseButtonClicked},
        {this, &PvpFlow::onResponsePVP1V1ModeSelectLayerSelectedCurrentMode},
        {this,
         [this] { lobby().showGamePlayExplainLayer(PVPModeSelectRoomType::OneVersusOneFree); }});
    lobby().showPopup(chooser_);
}

void PvpFlow::onResponsePVP1V1ModeSelectLayerCloseButtonClicked() {
    // The weak reference reads empty once the panel is gone. It is also dropped as soon as the
    // closing animation starts, so a second close click does nothing.
    if (chooser_) {
        chooser_->playAnimiateWhenCloseCurrentLayer();
        chooser_.reset();
    }
}

void PvpFlow::onResponsePVP1V1ModeSelectLayerSelectedCurrentMode() {
    // Read before the chooser closes, because closing empties chooser_.
    const PVPModeSelectRoomType type = chooser_->getCurrentModeType();
    onResponsePVP1V1ModeSelectLayerCloseButtonClicked();
    // Stored now because the join goes out only after the explanation and the nickname question,
    // through quickJoin, which takes no arguments.
    mode_ = GameRoomMode::OneVersusOne;
    type_ = type;
    // Both kinds of 1v1 share the pages of the free game.
    lobby().explainOnFirstVisit(PVPModeSelectRoomType::OneVersusOneFree,
                                {this, [this] {
                                     lobby().requireNickname({this, &PvpFlow::quickJoin});
                                 }});
}

// Repeats the last join from mode_ and type_, so it can serve as a plain callback: after the
// nickname, as the request's retry and from the lost-connection dialog.
void PvpFlow::quickJoin() {
    onSendQuickJoinRomeEvent(mode_, type_);
}

// The quick join

bool PvpFlow::onSendQuickJoinRomeEvent(GameRoomMode mode, PVPModeSelectRoomType type) {
    // Must be set before sending: the retry reads both back, and the reply is compared with mode_.
    mode_ = mode;
    type_ = type;
    const bool oneVersusOne = mode == GameRoomMode::OneVersusOne;
    // A 1v1 join does without the request's overlay because its own waiting panel opens below. An
    // auto-matched join keeps the overlay and gets its panel only with the reply.
    if (!lobby().requests().send(
            QuickJoinRoomRequest{mode, type},
            {.retry = {this, &PvpFlow::quickJoin}, .showsOverlay = !oneVersusOne})) {
        // Nothing has been opened yet, so a join that did not go out needs no cleaning up.
        return false;
    }
    if (oneVersusOne) {
        lobby().createBlackBackImageOnCommonLayer(MainMenuScene::kBackdropZ);
        waiting_ = dynamic_cast<Game1V1ModePlayerWaittingLayer*>(
            lobby().getCommonUILayer()->showGame1V1ModePlayerWaittingLayer(type));
        if (waiting_) {
            waiting_->registerCancelButtonClickedDelegate(
                {this, &PvpFlow::responseCancelButtonClickedOnMainMenuScene});
            secondaryLayerAppearAnimation(waiting_);
        }
    }
    return true;
}

bool PvpFlow::isWaitingFor1V1() const {
    return static_cast<bool>(waiting_);
}

void PvpFlow::onPromptDismissed() {
    // A refused or lost join leaves nothing to wait for.
    if (isWaitingFor1V1() && !lobby().requests().isWaiting()) {
        // Cancelling also sends the exit, which refuseRoom relies on when a 1v1 join was answered
        // with a room that does not fit.
        responseCancelButtonClickedOnMainMenuScene();
    }
}

// Without the connection the server has left the player's room, so no game can start in it.

void PvpFlow::onRequestTimedOut() {
    endSearch();
}

// The order of the conditions matters: endSearch runs only while disconnected, and it closes the
// panels even if a pending request then keeps the dialog from showing. With no search open there
// is no dialog either.
void PvpFlow::onConnectionLost() {
    // The notice may be of a connection that has been made anew since. A reply that is awaited
    // asks its own question when its time is up.
    if (!isConnected() && endSearch() && !lobby().requests().isWaiting()) {
        lobby().requests().showGameNetworkNotConnectedDialog({this, &PvpFlow::quickJoin});
    }
}

bool PvpFlow::endSearch() {
    // Noted before closing, since closing empties both references and the result would then be
    // false every time.
    const bool searching = isWaitingFor1V1() || matching_;
    closeWaitingPanel();
    if (matching_) {
        lobby().deleteBlackBackImageOnCommonLayer();
        matching_->removeThisLayerWhenClickCancelButtonCallBack();
        matching_.reset();
    }
    return searching;
}

void PvpFlow::responseCancelButtonClickedOnMainMenuScene() {
    // The exit goes out whether or not the join has been answered yet.
    sendQuietly(PlayerExitFromRoomRequest{});
    closeWaitingPanel();
}

void PvpFlow::closeWaitingPanel() {
    if (waiting_) {
        // Emptied first, so whatever asks isWaitingFor1V1 during the removal already gets false.
        // The check around it makes a second call harmless and keeps it from removing a backdrop
        // that belongs to another popup.
        waiting_.reset();
        lobby().deleteBlackBackImageOnCommonLayer();
        lobby().getCommonUILayer()->removeCurrentGame1V1ModePlayerWaittingLayer();
    }
}

void PvpFlow::onReceivedQuickJoinRomeEvent(const QuickJoinRoomResponse& reply) {
    // A reply that is not accepted leaves the room record untouched; an open 1v1 panel stays until
    // onPromptDismissed closes it.
    if (!lobby().requests().accept(reply, ErrorId::kRequestRefused)) {
        return;
    }
    // Has to come before importRoom, or a room that does not fit would overwrite the record of the
    // one that is open.
    if (!fitsMode(reply.room, mode_)) {
        logWarning(
            "The room of a join, of mode {} with {} seats and {} players, is none of mode {}",
            static_cast<int>(reply.room.roomMode), reply.room.seatStatuses.size(),
            reply.room.players.size(), static_cast<int>(mode_));
        refuseRoom();
        return;
    }
    importRoom(reply.room, room());
    switch (room().getGameCurrentRoomMode()) {
    case GameRoomMode::OneVersusOne:
        break; // the waiting panel stays until the game starts
    case GameRoomMode::FivePlayers:
    case GameRoomMode::SevenPlayers:
        showGamePVPCustomModeMatchingLayer();
        break;
    default:
        // Any mode not listed above belongs to RoomFlow, which starts by loading the room screen's
        // images.
        if (auto* rooms = lobby().flow<RoomFlow>()) {
            rooms->asyncAddGameRoomLayerImageResources();
        } else {
            // No room screen is part of the game: leave the room again.
            sendQuietly(PlayerExitFromRoomRequest{});
            lobby().showNotice(ErrorId::kRequestRefused);
        }
        break;
    }
}

// The server has put the player into a room that cannot be shown: the player leaves it, and is
// told as of a refused join. The room that is open stays as it was until the OK, which leads out of
// it; a 1v1 panel closes with the OK, and its closing leaves the room.
void PvpFlow::refuseRoom() {
    auto* rooms = lobby().flow<RoomFlow>();
    if (rooms != nullptr && rooms->isOpen()) {
        lobby().showNotice(ErrorId::kRequestRefused,
                           {this, [rooms] { rooms->onSendPlayerExitFromRoomEvent(true); }});
        return;
    }
    if (!isWaitingFor1V1()) {
        // Sent here only without a 1v1 panel, so that the exit does not go out twice.
        sendQuietly(PlayerExitFromRoomRequest{});
    }
    lobby().showNotice(ErrorId::kRequestRefused);
}

// Waiting for an auto-matched game

void PvpFlow::showGamePVPCustomModeMatchingLayer() {
    // A repeated reply replaces the panel instead of stacking a second one on it.
    removeAndForget(matching_);
    lobby().setModeButtonType(RPGUnlockGameModeEnum::MultiPlayer);
    // The panel starts with the players already in the imported record: a reply with three of them
    // opens it at 3. Later joins and departures pass the new total, not a difference.
    matching_ =
        GamePVPCustomModeMatchingLayer::create(room().getGameCurrentRoomMode(), seatedPlayers());
    matching_->registerCancelButtonClickedDelegate(
        {this, &PvpFlow::onResponseGamePVPCustomModeMatchingLayerCancelButtonClicked});
    lobby().showPopup(matching_);
}

void PvpFlow::onResponseGamePVPCustomModeMatchingLayerCancelButtonClicked() {
    // A second click finds no panel, so the exit is sent once. The closing steps are those of
    // endSearch, but here the player gives up a room that still exists and the server has to be
    // told.
    if (!matching_) {
        return;
    }
    lobby().deleteBlackBackImageOnCommonLayer();
    matching_->removeThisLayerWhenClickCancelButtonCallBack();
    matching_.reset();
    sendQuietly(PlayerExitFromRoomRequest{});
}

void PvpFlow::onReceivedJoinedRoomGotEvent(const JoinedRoomGotResponse& notice) {
    // On false neither the panel nor the room screen is told, so both stay in step with the
    // record.
    if (!seatJoinedPlayer(room(), notice.player)) {
        return;
    }
    if (matching_) {
        matching_->playersJoinInRoom(seatedPlayers());
    }
    if (auto* rooms = lobby().flow<RoomFlow>()) {
        rooms->onPlayerJoined(notice.player);
    }
}

void PvpFlow::onReceivedPlayerExitedGotEvent(const PlayerExitedGotResponse& notice) {
    onPlayerGone(notice.seat, true);
}

// Handled as a departure, whatever the message's type name suggests; only its seat is read.
void PvpFlow::onReceivedPlayerLeaveResponseEvent(const PlayerLevelUpResponse& notice) {
    onPlayerGone(notice.seat, false);
}

// Both kinds of departure end here. An exit passes true to open the seat again, a leave passes
// false; the screens hear of it only if unseatPlayer reports a change.
void PvpFlow::onPlayerGone(int seat, bool opensSeat) {
    if (!unseatPlayer(room(), seat, opensSeat)) {
        return;
    }
    if (matching_) {
        // The record has already lost the player: with three seated before, the panel gets 2.
        matching_->playerExitFromRoom(seatedPlayers());
    }
    if (auto* rooms = lobby().flow<RoomFlow>()) {
        rooms->onPlayerLeft(seat);
    }
}

// The start

void PvpFlow::onReceivedStartGameFromRoomEvent(const StartGaneFromRoomResponse& reply) {
    playSound(sounds::kGameStart);
    // Closed before the result is looked at, so a failed start leaves no 1v1 panel behind its
    // notice.
    closeWaitingPanel();
    lobby().requests().finish();
    if (reply.failed()) {
        lobby().showNotice(mode_ == GameRoomMode::OneVersusOne ? ErrorId::kGeneralFailure
                                                               : ErrorId::kRequestRefused);
        return;
    }
    startBattle();
}

// Unlike the reply above, this notice finishes no request. On failure it also closes the matching
// panel, and leads out of the room screen if that is open.
void PvpFlow::onReceivedStartedGameFromRoomGotEvent(const StartedGameFromRoomGotResponse& notice) {
    playSound(sounds::kGameStart);
    if (notice.failed()) {
        if (matching_) {
            lobby().deleteBlackBackImageOnCommonLayer();
            matching_->removeThisLayerWhenClickCancelButtonCallBack();
            matching_.reset();
        }
        auto* rooms = lobby().flow<RoomFlow>();
        if (rooms != nullptr && rooms->isOpen()) {
            // The room has ended for this player: OK leads out of it, to the multiplayer entry.
            lobby().showNotice(ErrorId::kSendFailed,
                               {this, [rooms] { rooms->onSendPlayerExitFromRoomEvent(true); }});
        } else {
            lobby().showNotice(ErrorId::kSendFailed);
        }
        return;
    }
    startBattle();
}

void PvpFlow::startBattle() {
    // The room record supplies the turn time, mode and number of players, so it must be complete
    // by now; type_ comes from the last join.
    const RoomBattle battle = roomBattle(room(), type_);
    // Only the ranked 1v1 passes a view of its own; every other type, the free 1v1 included,
    // passes Room.
    lobby().prepareToLeave(type_ == PVPModeSelectRoomType::OneVersusOneRank
                               ? GameDisplayerLayerEnum::OneVersusOneRank
                               : GameDisplayerLayerEnum::Room);
    goToScene(PVPGameScene::create(battle.turnSeconds, battle.mode, GameType::PVP, battle.players));
}

} // namespace grumbleton
