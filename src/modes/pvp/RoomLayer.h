#pragma once

#include <vector>

#include "base/DoubleLinkList.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/ModeEnums.h"
#include "model/RoomRecords.h"

namespace grumbleton {

class ClickableButtonSprite;
class GameChatLayer;
class GameChatMessageSprite;
class TouchSprite;
class GameRoomAllPlayerInfo;
class GameRoomPlayerInforSprite;
class GameRoomPlayerSeatSprite;
class ZoomInOutButtonSprite;

/// The players of a room, in seat order from the one tapped, for the info panel.
using RoomPlayerRing = DoubleLinkList<GameRoomPlayerInfo>;

/// The seats of a room in the order that the info panel pages through them, from `first`: one per
/// seat that the room has, wrapping round.
std::vector<int> seatOrderFrom(int seatCount, int first);

/// Pages through the players of a room, one info card at a time.
class RoomPlayerInfoPanel : public DialogLayer {
public:
    CREATABLE(RoomPlayerInfoPanel);
    RoomPlayerInfoPanel(GameRoomMode mode, RoomPlayerRing players);

    /// Passed the info card.
    void registerKickDelegate(NodeCallback kick) { kick_ = std::move(kick); }
    const GameRoomPlayerInfo& getViewedPlayer() const { return current_->value; }

    bool onTouchBegan(const Touch& touch) override;

private:
    bool onInitDialog() override;
    void page(bool left);
    void playAnimiateWhenCloseCurrentLayer() override;

    GameRoomMode mode_;
    RoomPlayerRing players_;
    RoomPlayerRing::NodeInfo* current_;
    bool sliding_ = false;
    NodeCallback kick_;
    WeakRef<GameRoomPlayerInforSprite> card_;
    std::vector<WeakRef<ZoomInOutButtonSprite>> pageButtons_;
};

/// A chat box that slides out from the left edge and back, by its toggle.
class RoomMessageNode : public Node {
public:
    CREATABLE(RoomMessageNode);
    bool init() override;

    void addChatMessage(std::string text);
    void registTouchSendChatSrtBtnEventListener(NodeCallback onSend);
    bool isOut() const { return out_; }
    void onClickCallChatSrtBtn();

private:
    WeakRef<GameChatMessageSprite> box_;
    WeakRef<TouchSprite> toggle_;
    bool out_ = false;
    bool sliding_ = false;
};

/// The screen of a room with a host: its title, the seats, the host's play-time buttons, start
/// and swap, the others' ready button, the way back, the rules and the chat. It shows and reports;
/// the room's flow keeps the record and tells it what changed.
class RoomLayer : public CommonDisplayrLayer {
public:
    CREATABLE(RoomLayer);
    explicit RoomLayer(GameRoomAllPlayerInfo* room) : room_(room) {}
    bool init() override;

    void registerPlayerProtraitSpriteClickedDelegate(NodeCallback tapped) {
        portrait_ = std::move(tapped);
    }
    void registerHostChangeGamePlayTimeBtnClickedDelegate(NodeCallback changed) {
        playTime_ = std::move(changed);
    }
    void registerHostCloseGameRoomSpecifiedSeatBtnClickedDelegate(NodeCallback close) {
        closeSeat_ = std::move(close);
    }
    void registerHostOpenGameRoomSpecifiedSeatBtnClickedDelegate(NodeCallback open) {
        openSeat_ = std::move(open);
    }
    void registerSwapRoomBtnClickedDelegate(NodeCallback swap) { swap_ = std::move(swap); }
    void registerHostClickKickPlayerBtnDelegate(NodeCallback kick) { kick_ = std::move(kick); }
    void registerGameRoomQuitBtnDelegate(NodeCallback quit) { quit_ = std::move(quit); }
    void registerHostClickGameRoomStartOrCancelBtnDelegate(NodeCallback start) {
        start_ = std::move(start);
    }
    void registerHostClickGameRoomReadyOrWaittingBtnDelegate(NodeCallback ready) {
        ready_ = std::move(ready);
    }
    void registerTipInfoBtnClickedDelegate(NodeCallback tip) { tip_ = std::move(tip); }

    GameRoomPlayerSeatSprite* getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(int seat) const;
    GameChatLayer* getChatLayer() const;
    std::uint8_t getCurrentClickedGameDefaultPlayTimeBtnType() const { return clickedCode_; }
    void setCurrentClickedGameDefaultPlayTimeBtnType(std::uint8_t code) { currentCode_ = code; }

    void handleReceiveServerCertainPlayerJoinRoomUIDisplay(const GameRoomPlayerInfo& player);
    void handleReceiveServerBroadcastHostKickPlayerUIDisplay(int seat);
    void handleReceiveServerCertainPlayerAutomaticallyExitRoomUIDisplay(int seat);
    void handleReceiveServerHostChangeSeatStatusUIDisplay(int seat, std::uint8_t status);
    void handleReceiveServerCertainPlayerReadyStatusChangeUIDisplay(int seat, std::uint8_t state);
    void handleReceiveServerCertainPlayerSelectedHostUIDisplay(int seat);
    void handleReceiveServerBroadcastHostChangeGameDefaultPlayTimeUIDisplay();
    void
    handleReceiveServerBroadcastHostChangeGameDefaultPlayTimeAllPlayerReadyAndHostStartBtnUIDisplay();
    void setAllPlayerUnReadyStatus();
    void setCurrentGameRoomStartButtonWhetherGrayAndCanTouch(bool canStart);
    void playerNewChatArmature(std::uint16_t playerID);
    void showRoomPlayerInfoPanelLayer(int seat, GameRoomMode mode, RoomPlayerRing players);
    /// Relabels the start button: 1 start, 255 the other of the two, anything else cancel.
    void handleReceiveServerHostChangeStartOrCancelBtnStatusUIDisplay(std::uint8_t state);
    std::uint8_t getMarkStartOrCancelClickedBtnStatusFlag() const { return startOrCancel_; }

    bool isLocalHost() const;

private:
    void addPlayTimeButtons();
    void addButtons();
    void addSeats();
    void adjustmentAllSeatCoordinateAccordingToGameMode();
    void onPlayTimeTapped(std::uint8_t code);
    void showPlayTimeButtons();
    void setOwnReadyLook(bool ready);

    GameRoomAllPlayerInfo* room_;
    std::uint8_t currentCode_ = 1;
    std::uint8_t clickedCode_ = 1;
    std::uint8_t raisedCode_ = 0;
    bool playTimeIdle_ = true;
    std::uint8_t startOrCancel_ = 1;
    std::vector<WeakRef<GameRoomPlayerSeatSprite>> seats_;
    std::vector<WeakRef<ClickableButtonSprite>> playTimeButtons_;
    WeakRef<ClickableButtonSprite> startButton_;
    WeakRef<ClickableButtonSprite> readyButton_;
    WeakRef<ClickableButtonSprite> swapButton_;
    WeakRef<GameChatLayer> chat_;
    WeakRef<RoomPlayerInfoPanel> panel_;
    NodeCallback portrait_, playTime_, closeSeat_, openSeat_, swap_, kick_, quit_, start_, ready_,
        tip_;
};

} // namespace grumbleton
