#pragma once

#include <string>
#include <vector>

#include "lobby/LobbyFlow.h"
#include "model/RoomRecords.h"

namespace grumbleton {

class RoomLayer;
struct ChangeRoomPropertyResponse;
struct ChangeSeatStatusResponse;
struct KickPlayerResponse;
struct KickedPlayerGotResponse;
struct OtherPlayerChatInputInfoGotResponse;
struct ReadyInRoomGotResponse;
struct ReadyInRoomResponse;
struct RoomPropertyChangedGotResponse;
struct RoomSeatStatusChangeGotResponse;
struct SetedPlayerAsRoomerGotResponse;

/// A room with a host on the main menu: loading and opening its screen, the host's and the
/// guests' requests, the server's notices about the room, the players' info panel, the chat and
/// leaving. The join and the start are PvpFlow's, which hands a room over here and tells it of
/// players who come and go.
class RoomFlow : public LobbyFlow {
public:
    explicit RoomFlow(MainMenuScene& lobby);
    ~RoomFlow() override;

    /// Loads the room's pictures and then opens the screen for the room record.
    void asyncAddGameRoomLayerImageResources();
    bool isOpen() const;
    RoomLayer* getRoomLayer() const;

    /// The record has changed already.
    void onPlayerJoined(const GameRoomPlayerInfo& player);
    void onPlayerLeft(int seat);

    /// Leaves with the exit request; `thenMultiplayer` reopens the multiplayer entry.
    void onSendPlayerExitFromRoomEvent(bool thenMultiplayer = false);

private:
    void showGameRoomLayer();
    void fadeInRoomAfterAddRoomLayer(Node* curtain);
    void exitRoomLayerPlayeAnimitionCallBack(Node* curtain);
    void startButtonPerRecord();
    void setLobbyAside();
    void bringLobbyBack();

    bool sendRoomRequest(const TelegramBase& request);
    bool acceptRoomReply(const TelegramBase& reply);
    void onResponseOkBtnClickedInNetworkNotConnectedDialogWithRoomLayer();
    void onConnectionLost();

    void onPlayTimeChosen();
    void onKickTapped(Node* card);
    void onStartTapped();
    void onReadyTapped();
    void onCloseSeatTapped(Node* seat);
    void onOpenSeatTapped(Node* seat);
    void onPortraitTapped(Node* seat);
    void onSendPlayerSendRandomChatInfoEvent(const std::string& line);

    void onReceivedChangeRoomPropertyEvent(const ChangeRoomPropertyResponse& reply);
    void onReceivedKickPlayerEvent(const KickPlayerResponse& reply);
    void onReceivedReadyInRoomRoomEvent(const ReadyInRoomResponse& reply);
    void onReceivedChangeSeatPropertyEvent(const ChangeSeatStatusResponse& reply);
    void onReceivedRoomPropertyChangedGotEvent(const RoomPropertyChangedGotResponse& notice);
    void onReceivedchangeSeatStatusGotEvent(const RoomSeatStatusChangeGotResponse& notice);
    void onReceivedReadyInRoomGotEvent(const ReadyInRoomGotResponse& notice);
    void onReceivedSelectedPlayerAsRoomerGotEvent(const SetedPlayerAsRoomerGotResponse& notice);
    void onReceivedKickedPlayerGotEvent(const KickedPlayerGotResponse& notice);
    void onReceivedOtherPlayerRandomChatInfoGotEvent(
        const OtherPlayerChatInputInfoGotResponse& notice);

    struct AsideNode {
        Ref<Node> node;
        int z = 0;
        int tag = 0;
    };

    WeakRef<RoomLayer> room_;
    /// The lobby's popups and prompts, off the scene while the room is in front.
    std::vector<AsideNode> lobbyAside_;
    std::vector<std::string> sheets_; ///< Loaded for the room, and unloaded by the same names.
    int seatUnderAction_ = 0;
    bool reopenMultiplayer_ = false;
};

} // namespace grumbleton
