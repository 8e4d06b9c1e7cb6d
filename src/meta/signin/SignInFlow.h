#pragma once

#include <cstdint>
#include <optional>

#include "lobby/LobbyFlow.h"
#include "model/ProgressionRecords.h"

namespace grumbleton {

class GameRegisterDetailInfoLayer;
struct ClientSendGotGameRegisterInfoResponse;
struct ClientSendGotGameRegisterRewardInfoResponse;

/// The daily sign-in: the lobby's sign-in button, with its mark while today's reward waits, the
/// dialog (GameRegisterDetailInfoLayer.h), and its opening of itself on the first lobby of a day,
/// after which the offers may follow.
class SignInFlow : public LobbyFlow {
public:
    static constexpr int kMarkTag = 1301;

    explicit SignInFlow(MainMenuScene& lobby);

    /// Null while closed.
    GameRegisterDetailInfoLayer* getDialog() const { return dialog_; }

    void onMenuBuilt() override { updateMark(); }
    void onMenuUpdated() override { updateMark(); }
    void onLobbyShown() override;
    void onLoggedInAgain() override { catchUpWithTheProfile(); }
    void onAccountRefreshed() override { catchUpWithTheProfile(); }

private:
    void onResponseGameRegisterBtnClickedEnd();
    bool onSendGotGameRegisterInfoRequestEvent();
    void onReceiveGameRegisterInfoEvent(const ClientSendGotGameRegisterInfoResponse& reply);
    void showGameRegisterDetailInfoLayer(const GameServerPlayerRegisterInfo& state);
    void onResponseGameRegisterRewardReceiveBtnClickedEnd();
    bool onSendGotGameRegisterRewardInfoRequestEvent();
    void onReceiveGameRegisterRewardInfoEvent(
        const ClientSendGotGameRegisterRewardInfoResponse& reply);
    void callFuncRigsterGetHeroAnimation();
    void handleGameEnforcementGuideEvent();
    void openWithTheOffersToFollow();
    void showTakenToday(bool reachedHero);
    void catchUpWithTheProfile();
    void updateMark();

    WeakRef<GameRegisterDetailInfoLayer> dialog_;
    /// A calendar that came while another screen was in front of the lobby.
    std::optional<GameServerPlayerRegisterInfo> heldCalendar_;
    Callback<> pendingClose_;
    std::uint16_t grantedHero_ = 0;
    bool calendarAwaited_ = false;
    bool rewardAwaited_ = false;
    bool shownBefore_ = false;
};

} // namespace grumbleton
