#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "lobby/LobbyFlow.h"
#include "lobby/MainMenuScene.h"
#include "net/ProgressionMessages.h"
#include "support/OnlineTest.h"
#include "widgets/celebrations/LevelUpAnimations.h"
#include "widgets/progress/ProgressScene.h"

namespace grumbleton {
namespace {

/// The rises that the server pushes, with the lobby as it shows them one at a time.
class LevelNoticesTest : public OnlineTest {
protected:
    LevelNoticesTest() { LobbyFlows::shared().clear(); }

    void enter() {
        logIn();
        lobby_ = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(1.6F);
    }
    static ServerSendClientLordShipLevelUpInfoResponse lordship(std::uint8_t level, bool flagged) {
        ServerSendClientLordShipLevelUpInfoResponse push({level, 300, 500});
        if (flagged) {
            push.setError(1);
        }
        return push;
    }
    Node* celebration() const {
        CommonUILayer* topBar = lobby_->getCommonUILayer();
        return topBar == nullptr ? nullptr : topBar->getChildByTag(ProgressScene::kCelebrationTag);
    }
    /// Counts the celebrations that come and go within the time.
    int celebrationsWithin(float seconds) {
        int seen = 0;
        const Node* last = nullptr;
        for (float waited = 0; waited < seconds; waited += 0.1F) {
            const Node* now = celebration();
            if (now != nullptr && now != last) {
                ++seen;
            }
            last = now;
            wait(0.1F);
        }
        return seen;
    }

    WeakRef<MainMenuScene> lobby_;
};

TEST_F(LevelNoticesTest, AFlaggedPushIsDroppedAsItArrives) {
    enter();
    const int levelBefore = playerInfo().getPlayerLordShipLevel();
    server().push(1, lordship(4, true));
    EXPECT_EQ(celebrationsWithin(1), 0);
    EXPECT_EQ(playerInfo().getPlayerLordShipLevel(), levelBefore);

    server().push(1, lordship(4, false));
    EXPECT_EQ(celebrationsWithin(1), 1);
    EXPECT_EQ(playerInfo().getPlayerLordShipLevel(), 4);
}

TEST_F(LevelNoticesTest, ARiseBeforeTheTopBarShowsOnceItIsThereAndTheNextOnesFollow) {
    logIn();
    lobby_ = runScene(MainMenuScene::create());
    // While the lobby still loads there is no top bar to show anything on.
    server().push(1, lordship(3, false));
    ASSERT_TRUE(waitUntil([this] { return playerInfo().getPlayerLordShipLevel() == 3; }));
    ASSERT_TRUE(waitUntil([this] { return celebration() != nullptr; }, 20));
    EXPECT_NE(dynamic_cast<LordshipLevelUpAnimationLayer*>(celebration()), nullptr);

    server().push(1, lordship(4, false));
    EXPECT_EQ(celebrationsWithin(8), 2) << "the first, then the one that waited behind it";
    EXPECT_EQ(playerInfo().getPlayerLordShipLevel(), 4);
}

} // namespace
} // namespace grumbleton
