#pragma once

#include <string>

#include "foundation/Engine.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class GamePlayExplainLayer;
class GamePlayerNickNameLayer;
class MainMenuScene;
class NoticeObservers;
struct RegistRoleInfoTeleResponse;

/// The dialogs that the main menu runs for all its flows: a mode's explanation, the nickname, the
/// announcement, and the two ways of being logged out.
class LobbyDialogs : public Trackable {
public:
    explicit LobbyDialogs(MainMenuScene& lobby) : lobby_(lobby) {}

    void observe(NoticeObservers& notices);

    void showExplanationAsTip(PVPModeSelectRoomType mode);
    void explainOnFirstVisit(PVPModeSelectRoomType mode, Callback<> then);
    /// Calls `then` once the server has accepted a name.
    void showPlayerRegisterLayer(Callback<> then);
    void showAnnouncement();
    void askToLogOut();

    /// Whether the account has logged in elsewhere since this main menu entered.
    bool isForcedOffline() const { return forcedOffline_; }
    /// Shows the prompt of a notice that came while the lobby was loading.
    void showPendingForcedOffline();

private:
    void onPlayerRegisterClicked();
    void closePlayerRegisterLayer();
    void onReceivedPlayerRegisterReturnEvent(const RegistRoleInfoTeleResponse& reply);
    void logOut(bool forgetAccount);
    void onReceivedServerNoticePlayerForcedOfflineEvent();
    void showPlayerForcedOfflineErrorPrpmptOnMainMenuScene();

    MainMenuScene& lobby_;
    WeakRef<GamePlayExplainLayer> tip_;
    WeakRef<GamePlayExplainLayer> firstVisit_;
    WeakRef<GamePlayerNickNameLayer> nicknameDialog_;
    std::string sentNickname_;
    Callback<> afterNickname_;
    bool forcedOffline_ = false;
    bool forcedOfflinePending_ = false;
};

} // namespace grumbleton
