#pragma once

#include <cstdint>

#include "lobby/LobbyFlow.h"

namespace grumbleton {

class PlayerInfoPanel;
struct ClientSendGotGamePlayerInfoResponse;
struct SetPlayerPortaintResponse;

/// The player's own profile: fetches the statistics, opens the panel and changes the portrait.
class ProfileFlow : public LobbyFlow {
public:
    explicit ProfileFlow(MainMenuScene& lobby);

    /// Null while it is closed.
    PlayerInfoPanel* getPanel() const;

private:
    void onMainMenuPortraitClicked();
    void onReceivedSendGotGamePlayerInfoInfoEvent(const ClientSendGotGamePlayerInfoResponse& reply);
    void showPlayerCareerInfoAndPortraitSelectLayer();
    void onResponsePlayerInfoPanelLayerCloseBtnClickedEndEvent();

    void onPortraitTipClickBeginOnScene(Node* tile);
    void onPlayerSelectedPortraitClicked(Node* tile);
    void sendChangePlayerPortraitRequest();
    void onReceivedChangePlayerPortraitReturnEvent(const SetPlayerPortaintResponse& reply);
    void handleCurrentSetPlayerPortraitFailureCurrentDisPlayerLayer();
    void updatePlayerInfolayerWhenPlayerSetPortaintDataAbnormal();

    WeakRef<PlayerInfoPanel> panel_;
    std::uint16_t chosenPortrait_ = 0;
};

} // namespace grumbleton
