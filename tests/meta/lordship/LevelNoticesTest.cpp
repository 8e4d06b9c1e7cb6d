#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "foundation/dialogs/Popups.h"
#include "lobby/LobbyFlow.h"
#include "lobby/MainMenuScene.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "support/OnlineTest.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"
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

// The first rise shows above everything; a new level that waited for its turn comes at the height
// of the popups, under a prompt, and so do the heroes that a VIP grade unlocks.
TEST_F(LevelNoticesTest, ALevelThatWaitedAndTheHeroesOfAGradeShowAtTheHeightOfPopups) {
    enter();
    const int vipHero = gameData().standing().getVIPUnlockHeroIDArrayList()[0];
    gameData().heroes().getSingleHeroDetailInfo(vipHero)->setHeroBoughtStatus(false);
    server().push(1, LevelUpdateGotResponse(5, 0, 900));
    server().push(1, LevelUpdateGotResponse(6, 0, 900));
    server().push(1, GotServerPlayerVIPLevelUpdateInfoResponse(
                         gameData().standing().getSpecifiedHeroUnlockNeedPlayerVIPLevel(vipHero),
                         1000, 2000));
    std::vector<std::pair<bool, int>> shown; // whether a level's, and its height
    const Node* last = nullptr;
    for (float waited = 0; waited < 12 && shown.size() < 3; waited += 0.1F) {
        const Node* now = celebration();
        if (now != nullptr && now != last) {
            shown.emplace_back(dynamic_cast<const GamePlayerLevelUpAnimationLayer*>(now) != nullptr,
                               now->getZOrder());
        }
        last = now;
        wait(0.1F);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<bool, int>>{{true, ProgressScene::kCelebrationZ},
                                                        {true, kPopupZ},
                                                        {false, ProgressScene::kCelebrationZ}}));
    const auto* hero = find<GameHeroOrModeAnimationLayer>();
    ASSERT_NE(hero, nullptr) << "at once, for a grade that waited";
    EXPECT_EQ(hero->getZOrder(), kPopupZ);
}

} // namespace
} // namespace grumbleton
