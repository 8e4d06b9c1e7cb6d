/*
 * Checks that a guest login finds its account again on the next start, and that a scene is told
 * when the application went into the background. Both tests launch the client themselves.
 */
#include "app/BaseScene.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "support/JourneyTest.h"

namespace grumbleton {
namespace {

using StartUpTest = JourneyTest;

TEST_F(StartUpTest, AFirstStartLeadsToAGuestLoginAndTheSecondFindsTheSameAccount) {
    // The first round meets an account without a nickname and gives it one on the server. The
    // second sees that name only if the login came back to account 1.
    for (const char* nickname : {"", "Ragna"}) {
        launch();
        LoginSteps steps(*this);
        steps.reachButtons();
        steps.playAsGuest();
        ASSERT_TRUE(gameData().getMarkWhetherLoginSucceedFromServerFlag()) << describe();
        EXPECT_EQ(playerInfo().getNickName(), nickname);
        server().editAccount(1, [](server::Account& account) { account.nickname = "Ragna"; });
    }
}

TEST_F(StartUpTest, ASceneLearnsWhenTheApplicationWentIntoTheBackground) {
    struct WatchfulScene : BaseScene {
        void updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(std::int64_t time) override {
            leftAt = time;
        }
        std::int64_t leftAt = 0;
    };
    launch();
    const WatchfulScene* watcher = runScene(make<WatchfulScene>());
    // Taken before leaving: after 90 seconds away the scene has to be given this moment, not the
    // time of return.
    const std::int64_t now = clock().calendarSeconds();

    Director::shared().enterBackground();
    EXPECT_EQ(application().attribution().getState(), AttributionService::State::Paused);
    wait(90);
    Director::shared().enterForeground();
    EXPECT_EQ(watcher->leftAt, now);
    EXPECT_EQ(application().attribution().getState(), AttributionService::State::Running);
}

} // namespace
} // namespace grumbleton
