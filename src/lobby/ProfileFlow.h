/*
 * Declares the lobby flow behind the profile panel, with each server exchange split into a sending
 * method and a reply handler. What has to last between the two halves is kept in the three members
 * at the end.
 */
#pragma once

#include <cstdint>

#include <optional>

#include "lobby/LobbyFlow.h"
#include "widgets/profile/ProfileParts.h"

namespace grumbleton {

class PlayerInfoPanel;
struct ClientSendGotGamePlayerInfoResponse;
struct SetPlayerPortaintResponse;
struct ClientNoticeServerMedalIsSetInfoResponse;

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
    // Also runs on a timeout or a failed send, so it cannot count on a panel being open.
    void handleCurrentSetPlayerPortraitFailureCurrentDisPlayerLayer();
    void updatePlayerInfolayerWhenPlayerSetPortaintDataAbnormal();

    void onResponseMedalIsSetWithMainMenuScene(Node* grid);
    void onReceivedClientNoticeServerMedalIsSetInfoResponse(
        const ClientNoticeServerMedalIsSetInfoResponse& reply);
    void handleCurrentMedalSetFailureCurrentDisPlayerLayer();
    void onResponseGamePlayerMedalCickedOnMainMenuScene(Node* medal);

    // Weak, because the panel can go away on its own; test it before use in whatever runs after a
    // wait.
    WeakRef<PlayerInfoPanel> panel_;
    // Set by a tap, then read when the request is sent and again when its reply is applied.
    std::uint16_t chosenPortrait_ = 0;
    /// The medal being placed, until the server answers.
    std::optional<MedalDisplay::Placement> placing_;
};

} // namespace grumbleton
