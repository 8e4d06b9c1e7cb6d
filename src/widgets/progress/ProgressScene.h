#pragma once

#include <deque>

#include "app/BaseScene.h"
#include "widgets/progress/GameTaskAchievementCompleteAnimationLayer.h"

namespace grumbleton {

/// What the lobby and the battles share: the server's news of the player's progress is recorded
/// as it arrives, and then shown through two queues, each one at a time. One holds the completion
/// banners, the other the celebrations of a new level, VIP grade or lordship. A notice with the
/// error flag changes and shows nothing, and whatever still waits goes with the scene.
class ProgressScene : public BaseScene {
public:
    /// On the celebration that is showing.
    static constexpr int kCelebrationTag = 1010;
    /// Above everything of the scene's, prompts included.
    static constexpr int kCelebrationZ = 65535;

    /// Queues a completion banner; does nothing while the scene is not ready for news.
    void announce(const CurrentServerAccomplishTelegramInfo& news);

protected:
    /// Where the scenes differ. Everything is shown on `popupParent`.
    struct NewsManner {
        int followingBannerZ; ///< For a banner that had to wait.
        float vipHeroDelay;   ///< From a VIP celebration that did not wait to its heroes.
        /// For a new player level that waited behind another celebration; the others, and every
        /// one that did not wait, show at kCelebrationZ.
        int followingLevelZ = kCelebrationZ;
        int vipHeroZ = kCelebrationZ; ///< For the heroes that a VIP grade unlocks.
    };

    explicit ProgressScene(NewsManner manner) : manner_(manner) {}

    /// Until then there are no banners.
    virtual bool isReadyForNews() const = 0;
    /// While true, the place of the news is away (a full screen has taken it): a banner or a
    /// celebration that has not begun waits in its queue, and begins once it is false again.
    virtual bool isNewsHeld() const { return false; }
    /// A banner has been queued, or a celebration begins: redraw what shows the profile.
    virtual void onProgressChanged() {}

    void registeServerEvent() override;

    void onReceivedPlayerLevelUpdateInfoEvent(const LevelUpdateGotResponse& message) override;
    void onReceivedServerSendClientLordShipLevelUpInfoEvent(
        const ServerSendClientLordShipLevelUpInfoResponse& message) override;
    void onReceivedServerPlayerVIPLevelUpdateInfoReturnEvent(
        const GotServerPlayerVIPLevelUpdateInfoResponse& message) override;

    void onReceivedAchievementFinishedEvent(const AchievementGotResponse& message) override;
    void onReceivedGotUpdateMissionProgressEvent(
        const ServerNoticeClientDailyTaskProgressInfoResponse& message) override;
    void onReceivedServerNoticeClientReceiveNewEmailInfoEvent(
        const ServerNoticeClientReceiveNewEmailInfoResponse& message) override;
    void onResponseServerNoticeClientHeroPracticeCompleteInfoEvent(
        const ServerSendClientHeroFinishedReadBookResponse& message) override;
    void onResponseServerNoticeSelfBeAttackedInfoResponse(
        const ServerNoticeSelfBeAttackedInfoResponse& message) override;
    void onReceivedGotCurrentServerNoticeTaskOrAchievementAccomplishTelegramEvent(
        Node* banner) override;

private:
    /// The popup is made on arrival, from the profile as that notice left it, and starts to play
    /// when it is added.
    struct Celebration {
        Ref<Node> popup;
        ArrayList<std::uint16_t> heroes; ///< Those that it has unlocked.
        int followingZ = kCelebrationZ;  ///< Once it has waited behind another.
    };

    void showFirstBanner(int z);
    void celebrate(Celebration celebration);
    /// `followed`: it waited behind another celebration.
    void showFirstCelebration(float heroDelay, bool followed);
    NodeCallback celebrationEnd();
    void onReceivedGotCurrentServerNoticeLevelOrVIPUpdateTelegramEvent(Node* popup);
    void showHeroUnlockLayer(std::uint16_t heroId, int z);

    NewsManner manner_;
    // The first entry of each is on screen.
    std::deque<CurrentServerAccomplishTelegramInfo> banners_;
    std::deque<Celebration> celebrations_;
};

} // namespace grumbleton
