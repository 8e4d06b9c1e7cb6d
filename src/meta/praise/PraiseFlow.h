#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

class IloveLayer;
struct ClientSendPraiseInfoResponse;

/// The lobby's praise button: offered once the story has gone far enough and until the player has
/// praised the game from the lobby. It opens the popup that asks for it and tells the server.
class PraiseFlow : public LobbyFlow {
public:
    static constexpr int kPopupTag = 1015;

    explicit PraiseFlow(MainMenuScene& lobby);

    /// Whether the lobby offers the button now.
    static bool isPraiseDue();

    /// Null while closed.
    IloveLayer* getPopup() const { return popup_; }

private:
    void onResponsePlayerGamePraiseBtnClickedEnd();
    void onResponsePlayerGamePraiseLayerConfirmBtnClickedEnd();
    bool onSendClientSendBuyGamePraiseInfoRequest();
    void onReceiveClientSendBuyGamePraiseInfoResponseEvent(
        const ClientSendPraiseInfoResponse& reply);

    WeakRef<IloveLayer> popup_;
    bool awaited_ = false;
};

} // namespace grumbleton
