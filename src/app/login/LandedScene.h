#pragma once

#include "app/BaseScene.h"
#include "app/login/EmailForm.h"

namespace grumbleton {

class LandedLayer;
class TouchSprite;
struct ClientSendPlayerModifyEmailLandPasswordInfoResponse;
struct ClientSendPlayerRegisterEmailLandInfoResponse;
struct ClientSendPlayerRetrieveEmailLandPasswordInfoResponse;
struct LoginDeviceTeleResponse;

/// What the login does for an account that is new on this device: the guides of the modes that its
/// stars opened long ago are not shown here.
void skipGuidesOfOpenModes();

/// The first scene, and the one that a logout returns to. It logs the player in and leads on to the
/// main menu or, until the first story task has been won, through the comic to that task.
class LandedScene : public BaseScene {
public:
    static constexpr int kLayerTag = 2323;
    static constexpr float kExternalLoginSeconds = 60;
    /// The prompt of a host that has no external logins.
    static constexpr std::uint32_t kNoExternalLogin = 1067;

    CREATABLE(LandedScene);
    /// After a logout the splash is followed at once by the buttons.
    explicit LandedScene(bool returnedAfterLogout) : returnedAfterLogout_(returnedAfterLogout) {}

    bool init() override;

    void handleAccountLoginSucceedEvent(const std::string& accountId,
                                        const std::string& accountName,
                                        const std::string& equipmentType,
                                        const std::string& accountType) override;
    void handleGooglePlusLoginFailedEvent(int code) override;
    void handleTimeOutWhenSendMessageToServer() override;
    void showGameCGAnimationOnMainMenuScene() override;

protected:
    void registeServerEvent() override;
    void responseLoGoLayerExecuteCompleteOnBaseScene() override;
    void loadingDataResource() override;
    void loadingResourceFinishedCallBack() override {}
    void InitAllDisplayInterface() override;

private:
    void addLoginLayer();
    void showLoginButtons();

    // Logging in
    void onResponseStartGameBtnSpriteClickedEnd(Node* button);
    void handleAndroidPlatformGameLoginProcessEvent();
    void stopWaitingForAccount();
    void onExternalLoginTimeOut();
    void asyncAddGameScenePlistDataResources();
    void askToReconnect();
    void reconnect();
    void onReceivedLoginReturnEvent(const LoginDeviceTeleResponse& reply);
    void showLoginRefusal(int errorCode);
    void enterGame();
    void onComicClosed(Node* comic);

    // E-mail accounts
    void onEmailPanelConfirmed(EmailPanel panel);
    void sendEmailRequest(const TelegramBase& request);
    void showMistake(const EmailForm::Mistake& mistake);
    void onRegisterReply(const ClientSendPlayerRegisterEmailLandInfoResponse& reply);
    void onChangePasswordReply(const ClientSendPlayerModifyEmailLandPasswordInfoResponse& reply);
    void onRetrieveReply(const ClientSendPlayerRetrieveEmailLandPasswordInfoResponse& reply);
    bool acceptEmailReply(const TelegramBase& reply,
                          std::initializer_list<std::pair<int, EmailForm::Mistake>> refusals);

    WeakRef<LandedLayer> layer_;
    WeakRef<TouchSprite> startButton_;
    AccountIdentity pendingAccount_;
    bool returnedAfterLogout_;
    bool externalLoginTimedOut_ = false;
    bool retryFullLogin_ = false;
};

} // namespace grumbleton
