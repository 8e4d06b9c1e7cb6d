#pragma once

#include <string>

#include "lobby/LobbyFlow.h"

namespace grumbleton {

class GameRedeemCodeInputLayer;
struct ClientSendGotGameRedeemCodeRewardInfoResponse;

/// The settings' gift code button: opens the gift code dialog and sends its codes. Whatever a code
/// brings comes by mail.
class RedeemCodeFlow : public LobbyFlow {
public:
    static constexpr int kDialogTag = 1013;

    explicit RedeemCodeFlow(MainMenuScene& lobby);

    /// Null while closed.
    GameRedeemCodeInputLayer* getDialog() const { return dialog_; }

    void onRequestTimedOut() override { awaited_ = false; }

private:
    void onResponseInputGameRedeemCodeBtnSpriteClickedEnd();
    void onPlayeGameRedeemCodeInputConfirmClickedEnd();
    /// Whether there was a connection.
    bool sendGotGameRedeemCodeRewardInfoRequest(const std::string& code);
    void onReceivedGameRedeemCodeRewardInfoReturnEvent(
        const ClientSendGotGameRedeemCodeRewardInfoResponse& reply);
    void closeGameRedeemCodeInputLayer();

    WeakRef<GameRedeemCodeInputLayer> dialog_;
    bool awaited_ = false;
};

} // namespace grumbleton
