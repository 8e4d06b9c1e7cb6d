#pragma once

#include "foundation/Engine.h"
#include "model/ModeEnums.h"
#include "model/RoomRecords.h"

namespace grumbleton {

class ClickableButtonSprite;
class ExLabelBMFont;
class TouchSprite;
class ZoomInOutButtonSprite;

/// One seat of the room screen: open, closed, or taken by the host, a ready or a waiting player.
/// Its tag is its seat number. It only shows and calls back.
class GameRoomPlayerSeatSprite : public Sprite {
public:
    CREATABLE(GameRoomPlayerSeatSprite);
    /// `localIsHost` decides whether the host's buttons may show.
    explicit GameRoomPlayerSeatSprite(bool localIsHost);
    bool init() override;

    /// Each is passed the seat.
    void registerPlayerProtraitBtnClickedResponseEvent(NodeCallback tapped) {
        portraitTapped_ = std::move(tapped);
    }
    void registerCloseRoomSeatBtnClickedResponseEvent(NodeCallback close) {
        close_ = std::move(close);
    }
    void registerOpenRoomSeatBtnClickedResponseEvent(NodeCallback open) { open_ = std::move(open); }

    void setCloseRoomSeatBtnSpriteVisible(bool visible);
    void setOpenRoomSeatBtnSpriteVisible(bool visible);
    void setMarkSelfLightGreenBandageSpriteVisible(bool visible);
    void setLocalIsHost(bool host) { localIsHost_ = host; }

    void handlePlayerJoinTheCurrentRoom(const GameRoomPlayerInfo& player, bool initial, bool own);
    void handlePlayerLeaveTheCurrentRoom();
    void handleCloseRoomSeatBtnClickedUIDisplayWhenReceiveServerSucceed();
    void handleOpenRoomSeatBtnClickedUIDisplayWhenReceiveServerSucceed();
    void handleCurrentSeatPlayerSelectedHostEvent();
    void responseSpecifiedPlayerReadyOrUnReadyBtnClickedEvent(std::uint8_t state);
    void playerNewChatArmature();

    bool getMarkCurrentSeartWhetherHasPlayerFlag() const { return hasPlayer_; }
    bool isClosed() const { return closed_; }

private:
    enum class Look { Open, Closed, Waiting, Ready, Host };

    void showLook(Look look);
    void fitPortrait();
    void addHalo();
    /// The largest scale at which the state's tilted words fit on its tag.
    float statusRoom() const;
    void removeHalo();
    void setNickname(const std::string& name, bool own);
    void onResponsePlayerProtraitBtnClicked();

    bool localIsHost_;
    bool hasPlayer_ = false;
    bool closed_ = false;
    bool justMadeHost_ = false;
    WeakRef<TouchSprite> portrait_;
    WeakRef<Sprite> band_;
    WeakRef<Label> nickname_;
    WeakRef<Sprite> lordship_;
    WeakRef<Sprite> statusIcon_;
    WeakRef<ExLabelBMFont> statusLabel_;
    WeakRef<ZoomInOutButtonSprite> closeButton_;
    WeakRef<ZoomInOutButtonSprite> openButton_;
    WeakRef<Sprite> chatMark_;
    NodeCallback portraitTapped_;
    NodeCallback close_;
    NodeCallback open_;
};

/// The info card of one room member in the room's info panel: the shared profile, with a kick
/// button that only the host can use on someone else.
class GameRoomPlayerInforSprite : public Sprite {
public:
    CREATABLE(GameRoomPlayerInforSprite);
    GameRoomPlayerInforSprite(GameRoomMode mode, GameRoomPlayerInfo player);
    bool init() override;

    void updateCurrentDisplayPlayerInfoSprite(GameRoomMode mode, const GameRoomPlayerInfo& player);
    void registerCloseButtonClickedDelegate(NodeCallback close) { close_ = std::move(close); }
    void registerKickPlayerButtonClickedDelegate(NodeCallback kick) { kick_ = std::move(kick); }
    std::uint8_t getCurrentViewedPlayerSeatNumber() const { return seat_; }

private:
    GameRoomMode mode_;
    GameRoomPlayerInfo player_;
    std::uint8_t seat_ = 0;
    NodeCallback close_;
    NodeCallback kick_;
    WeakRef<ClickableButtonSprite> kickButton_;
};

} // namespace grumbleton
