#pragma once

#include <cstdint>

#include "model/SettlementRecords.h"
#include "modes/dojo/PracticeSettlement.h"
#include "modes/dojo/PracticeTableScene.h"

namespace grumbleton {

class PVCPracticeDojoResultLayer;
struct ClientReceivePVCPracticeDojoModeGameWinInfoRequest;
struct ClientReceivePVCPracticeDojoModeGameWinInfoResponse;
struct LocalServerNoticeClientAITrainingGameOverResponse;

/// A game against computer players, hosted on the device and then reported to the server, whose
/// settlement opens the result board. A game that is left unfinished is reported as abandoned.
class PVCPracticeDojoGameScene : public PracticeTableScene {
public:
    CREATABLE(PVCPracticeDojoGameScene);

    /// `roomMode` is one of the two practice modes, and GameRoleNone asks for a random role. There
    /// is no time limit, and the table gets every special card that the player holds.
    PVCPracticeDojoGameScene(GameRoomMode roomMode, GameRole role);
    ~PVCPracticeDojoGameScene() override;
    bool init() override;

    int getPVCPracticeDojoModePlayerNumber() const { return practicePlayerNumber(roomMode_); }
    /// The role asked for, and once the roles are dealt the local seat's.
    GameRole getPVCPracticeDojoModeCurrentGamePlayerGameRole() const { return getLocalRole(); }

    /// Leaves, after a question if the game is still on.
    void menuGameBtnCallBack();
    /// Starts over in the same role, at no cost in energy.
    void againGameBtnCallBack(Node* button);

    void onQuitRequested(Node* /*button*/) override { menuGameBtnCallBack(); }
    void onReplayRequested(Node* button) override { againGameBtnCallBack(button); }

private:
    void registeServerEvent() override;

    void onReceivedLocalServerNoticeClientAITrainingGameOverResponse(
        const LocalServerNoticeClientAITrainingGameOverResponse& message);
    void onLoggedInAgain() override;
    ClientReceivePVCPracticeDojoModeGameWinInfoRequest report() const;
    void sendClientReceivePVCPracticeDojoModeGameWinInfoRequest();
    void onReceiveGotClientReceivePVCPracticeDojoModeGameWinInfoResponse(
        const ClientReceivePVCPracticeDojoModeGameWinInfoResponse& settlement);
    void onResponseHeroLevelUpProtraitClickedEnd(Node* card);

    bool isGameOver() const { return result_ != ReportedResult::Abandoned; }
    void leave() { leaveFor(GameDisplayerLayerEnum::PracticeChooser); }

    GameRoomMode roomMode_;
    ReportedResult result_ = ReportedResult::Abandoned;
    std::uint16_t heroId_ = 1;
    ArrayList<AIPlayerSettlementInfo> computerSeats_;
    PracticeBaseline baseline_;
    bool endedOffline_ = false; ///< Until the first login after the game.
    WeakRef<PVCPracticeDojoResultLayer> board_;
};

} // namespace grumbleton
