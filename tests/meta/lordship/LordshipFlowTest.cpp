#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "foundation/scroll/ExtScrollView.h"
#include "lobby/LobbyFlow.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "meta/lordship/LordshipFlow.h"
#include "meta/lordship/LordshipLevelDetailInfoLayer.h"
#include "meta/lordship/LordshipRules.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

TEST(LordshipRulesTest, ALevelListsItsBonusesInOrderOrAPlaceholder) {
    LordshipLevelRewardInfo level;
    EXPECT_EQ(lordshipBonusesOf(level), (ArrayList<LordshipBonus>{{0, 0}}));
    level.setLordshipRewardExpAdditionValue(3);
    level.setLordshipRewardDiamondValue(5);
    EXPECT_EQ(lordshipBonusesOf(level), (ArrayList<LordshipBonus>{{1, 5}, {3, 3}}));

    // The chain scrolls so that the tile is in the middle, but never past either end.
    EXPECT_FLOAT_EQ(lordshipScrollTarget(300, 1024, 3000), 0);
    EXPECT_FLOAT_EQ(lordshipScrollTarget(1500, 1024, 3000), 512 - 1500);
    EXPECT_FLOAT_EQ(lordshipScrollTarget(2900, 1024, 3000), 1024 - 3000);
}

class LordshipFlowTest : public OnlineTest {
protected:
    LordshipFlowTest() {
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<LordshipFlow>();
    }
    ~LordshipFlowTest() override { LobbyFlows::shared().clear(); }

    void enter(std::uint32_t points) {
        logIn([points](server::Account& account) { account.lordshipPoints = points; });
        lobby_ = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(1.6F);
    }
    /// The lordship button of the top bar.
    void tapLordshipButton() {
        tap(findByPicture("ui_buttonbg_mainmenu_lordship.png",
                          lobby_->getCommonUILayer()->getPlayerPortraitLayer()));
    }
    LordshipLevelDetailInfoLayer* page() const { return lobby_->flow<LordshipFlow>()->getPage(); }

    WeakRef<MainMenuScene> lobby_;
};

TEST_F(LordshipFlowTest, ThePageShowsTheReachedLevelsAndItsReturnButtonClosesIt) {
    enter(150); // the third level's points
    SettingsStore::shared().setBoolForKey(LordshipLevelDetailInfoLayer::kSeenKey, false);
    tapLordshipButton();
    ASSERT_NE(page(), nullptr);
    wait(1.5F);
    EXPECT_TRUE(SettingsStore::shared().getBoolForKey(LordshipLevelDetailInfoLayer::kSeenKey));
    const int level = playerInfo().getPlayerLordShipLevel();
    ASSERT_EQ(level, 3);
    EXPECT_NE(findByPicture("ui_lordship_level_top_get.png", page()->getTile(0)), nullptr);
    EXPECT_NE(page()->getTile(level), nullptr);
    EXPECT_EQ(static_cast<Sprite*>(page()->getTile(level))->getPictureName().find("_get"),
              std::string::npos)
        << "the next level is not reached";
    EXPECT_EQ(page()->getTotalsBar()->getOpacity(), 255);

    tap(page()->getReturnButton());
    wait(1.5F);
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(find<LordshipLevelDetailInfoLayer>(), nullptr);
    EXPECT_EQ(find<ColorLayer>(lobby_->getCommonUILayer()), nullptr) << "the backdrop goes too";
}

TEST_F(LordshipFlowTest, HoldingABonusShowsItsTip) {
    enter(0);
    tapLordshipButton();
    wait(1.5F);
    Node* icon = nullptr;
    for (Node* child : page()->getTile(0)->getChildren()) {
        for (Node* grandchild : child->getChildren()) {
            if (dynamic_cast<ScrollviewUpsideResponseSprite*>(grandchild) != nullptr) {
                icon = grandchild;
            }
        }
    }
    ASSERT_NE(icon, nullptr);
    press(centerOf(icon));
    EXPECT_EQ(page()->getBonusTip() != nullptr, icon->getTag() != 0);
    release();
    EXPECT_EQ(page()->getBonusTip(), nullptr);
}

// The shine behind the levels moves over the whole window, in poses held two frames each: the
// lobby below the page, and the black over it, are kept as pictures that the page is drawn over,
// every frame as the scene drawn whole. They are drawn again only where the lobby's own glows
// change, and the shine at most every other frame.
TEST_F(LordshipFlowTest, ThePageShinesOnEveryOtherFrameOverAPictureOfTheLobbyBelow) {
    constexpr engine::Size kPixels{512, 384};
    enter(150);
    tapLordshipButton();
    ASSERT_NE(page(), nullptr);
    wait(3);
    const double window = winWidth() * winHeight();
    int shone = 0;
    expectEightFramesAsDrawnWhole(kPixels, 1, [&](const engine::AreaTally& drawn) {
        if (areaDrawn(drawn) > window) {
            ++shone;
            EXPECT_GT(drawn.laid, window / 2);
        }
        // The black, in plain colour.
        EXPECT_LT(areaDrawnWith(drawn, nullptr), window / 2);
    });
    EXPECT_GE(shone, 2);
    EXPECT_LE(shone, 4);
}

} // namespace
} // namespace grumbleton
