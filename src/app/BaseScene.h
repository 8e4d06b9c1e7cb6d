#pragma once

#include <cstdint>
#include <string>

#include "app/Connection.h"
#include "app/RequestFrame.h"
#include "app/loading/ResourceLoader.h"
#include "foundation/dialogs/Popups.h"
#include "net/NoticeObservers.h"
#include "platform/GooglePlayPaymentInterface.h"

namespace grumbleton {

class LoadingLayer;
struct AchievementGotResponse;
struct GetPlayerStatusTeleResponse;
struct GotServerPlayerVIPLevelUpdateInfoResponse;
struct LevelUpdateGotResponse;
struct LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse;
struct OtherPlayerChatInputInfoGotResponse;
struct OtherPlayerChatSpecifiedInfoGotResponse;
struct SendGotDailyTaskInfoResponse;
struct ServerAsynchronousUpdateClientPlayerCurrencyInfo;
struct ServerNoticeClientDailyTaskProgressInfoResponse;
struct ServerNoticeClientReceiveNewEmailInfoResponse;
struct ServerNoticeSelfBeAttackedInfoResponse;
struct ServerPushPVPMultiPlayModeSetleAccountInfoResponse;
struct ServerSendClientBookRoomUpgradedResponse;
struct ServerSendClientHeartbeatInfoResponse;
struct ServerSendClientHeroFinishedReadBookResponse;
struct ServerSendClientLordShipLevelUpInfoResponse;

/// The base of the login scene, the main menu and the battles.
///
/// A subclass fills `loadList()` in its `init`, after calling this one. Once the scene has entered,
/// the steps are: `registeServerEvent`, the load list behind the loading screen,
/// `loadingDataResource`, and `loadingResourceFinishedCallBack`.
class BaseScene : public Scene, public RequestHost, public ExternalLoginListener {
public:
    static constexpr int kSplashTag = 1001;
    static constexpr int kPromptTag = 4131;

    ~BaseScene() override;

    /// Rebuilds the search paths and puts up the loading screen; on a cold start, the splash too.
    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// The scene's own subscriptions. Subscribing to a common notice here replaces its handler.
    NoticeObservers& notices() { return notices_; }
    /// Drops the scene's subscriptions and whatever request is awaited.
    virtual void removeAllObservers();
    /// Also for the lists of screens that open later; all of it is unloaded with the scene.
    ResourceLoader& loader() { return loader_; }
    /// Null once it has been removed.
    LoadingLayer* getLoadingLayer() const;

    // As a host, the scene itself holds the overlay, the backdrops and the prompts.

    RequestFrame& requests() override { return requests_; }
    RequestManner requestManner() const override { return RequestManner::Battle; }
    Node* popupParent() override { return this; }
    void showGameNetworkWaittingLayer() override;
    void deleteGameNetworkWaittingLayer() override;
    void createBlackBackImageOnCommonLayer(int z) override;
    void deleteBlackBackImageOnCommonLayer() override;
    /// A touch outside does not answer it.
    PromptMessageDialogLayer* showPrompt(std::string_view title,
                                         const ArrayList<std::string>& lines,
                                         PromptDialogType type) override;
    /// Always on the scene itself. The caller registers the answers; `showNotice` and
    /// `showQuestion` do that for the usual ones.
    PromptMessageDialogLayer* showPromptMessageDialogLayerOnBaseScene(std::uint32_t errorId,
                                                                      PromptDialogType type);

    void updateCurrentPlayerDetailInfoInMemory(const AccountInfo& account) override;
    /// The application is back; it left at `leftAt`, in seconds since 1970.
    virtual void updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(
        std::int64_t /*leftAt*/) {}
    virtual void showGameCGAnimationOnMainMenuScene() {}

    /// Prepares a return to the login screen; `forgetAccount` for the player's own logout.
    void handleDifferentPlatformLogoutEvent(bool forgetAccount);
    /// Pauses the music and hands the video to the host.
    void handleYouTubeVideoPlayEvent(const std::string& url, bool highDefinition);
    virtual void handleYouTubeVideoPlayResultEvent(int result);
    bool sendGetPlayerStatuseRequest();

    /// The day and its recovery period as the number YYYYMMDDPP. Period 0 stands for the one that
    /// `time` lies in.
    static int getGameSpecifiedCardUseTimesGotTimeID(std::int64_t time, std::uint8_t period);

protected:
    BaseScene() = default;

    LoadList& loadList() { return loadList_; }

    /// Observes the common notices below. An override calls it first.
    virtual void registeServerEvent();
    virtual void responseLoGoLayerExecuteCompleteOnBaseScene() { loadingImageResource(); }
    virtual void loadingImageResource();
    /// Reads every data file that has not been read.
    virtual void loadingDataResource();
    virtual void loadingResourceFinishedCallBack() { InitAllDisplayInterface(); }
    virtual void InitAllDisplayInterface() {}

    // The common notices. Those with a body keep the profile up to date, so an override that shows
    // the news calls them too.

    virtual void onReceivedPlayerLevelUpdateInfoEvent(const LevelUpdateGotResponse& message);
    virtual void onReceivedServerSendClientLordShipLevelUpInfoEvent(
        const ServerSendClientLordShipLevelUpInfoResponse& message);
    /// Only the lobby and the battles subscribe to this one.
    virtual void onReceivedServerPlayerVIPLevelUpdateInfoReturnEvent(
        const GotServerPlayerVIPLevelUpdateInfoResponse& message);
    virtual void onReceivedAchievementFinishedEvent(const AchievementGotResponse& message);
    virtual void onReceivedGotDailyMissionEvent(const SendGotDailyTaskInfoResponse& message);
    virtual void onReceivedGotUpdateMissionProgressEvent(
        const ServerNoticeClientDailyTaskProgressInfoResponse& message);
    virtual void onResponseServerNoticeSelfBeAttackedInfoResponse(
        const ServerNoticeSelfBeAttackedInfoResponse& message);
    virtual void onResponseServerAsynchronousUpdateClientPlayerCurrencyInfoResponse(
        const ServerAsynchronousUpdateClientPlayerCurrencyInfo& message);
    virtual void onReceivedServerPushPVPMultiPlayModeSetleAccountInfoResponse(
        const ServerPushPVPMultiPlayModeSetleAccountInfoResponse& message);
    /// A completion banner has finished: removes it.
    virtual void onReceivedGotCurrentServerNoticeTaskOrAchievementAccomplishTelegramEvent(
        Node* banner);

    virtual void onReceivedDisconnectedInfoEvent() {}
    virtual void onReceivedServerSendClientHeartbeatInfoResponseEvent(
        const ServerSendClientHeartbeatInfoResponse&) {}
    virtual void onReceivedServerNoticeClientReceiveNewEmailInfoEvent(
        const ServerNoticeClientReceiveNewEmailInfoResponse&) {}
    virtual void onReceivedOtherPlayerSpecifiedChatInfoGotEvent(
        const OtherPlayerChatSpecifiedInfoGotResponse&) {}
    virtual void onReceivedOtherPlayerRandomChatInfoGotEvent(
        const OtherPlayerChatInputInfoGotResponse&) {}
    virtual void onResponseServerNoticeClientHeroPracticeCompleteInfoEvent(
        const ServerSendClientHeroFinishedReadBookResponse&) {}
    virtual void onResponseServerNoticeClientHeroSlotUnlockInfoEvent(
        const ServerSendClientBookRoomUpgradedResponse&) {}
    virtual void onReceivedLocalRPGProgressDataSynchronousNetworkRPGProgressDataResponseReturnEvent(
        const LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse&) {}

private:
    void asynchronousLoadingResouce();
    void asynchronousLoadingResouceOnBaseScene();
    void onResourcesLoaded();
    void onReceivedPlayerStatusReturnEvent(const GetPlayerStatusTeleResponse&) {}

    NoticeObservers notices_;
    RequestFrame requests_{*this, *this};
    LoadList loadList_;
    ResourceLoader loader_{*this};
    BackdropStack backdrops_;
};

} // namespace grumbleton
