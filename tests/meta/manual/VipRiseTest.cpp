/*
 * Checks that a rise in VIP grade reaches a manual that is already open. The test opens the manual
 * through the lobby, selects hero 2 and has the server push grade 3, then waits until hero 35
 * counts as bought. After that the gallery must show hero 35 without a lock, and hero 2 must still
 * be selected.
 */
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "lobby/MainMenuScene.h"
#include "meta/manual/GameManualLayer.h"
#include "meta/manual/HeroGallery.h"
#include "meta/manual/ManualFlow.h"
#include "meta/shop/ShopFlow.h"
#include "net/ProgressionMessages.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

// From content/data: VIP grade 3, at 800, unlocks hero 35; hero 2 is owned from the start.
constexpr std::uint16_t kVipHero = 35;
constexpr std::uint16_t kSelectedHero = 2;

class VipRiseTest : public OnlineTest {
protected:
    VipRiseTest() {
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<ManualFlow>();
    }
    ~VipRiseTest() override { LobbyFlows::shared().clear(); }

    GameManualLayer* manual() { return find<GameManualLayer>(); }
};

TEST_F(VipRiseTest, TheOpenManualShowsTheNewHeroAndKeepsTheSelectedOne) {
    logIn();
    WeakRef<MainMenuScene> lobby = runScene(MainMenuScene::create());
    ASSERT_TRUE(waitUntil([&] { return lobby->getLoadingLayer() == nullptr; }));
    wait(1.6F);
    lobby->open(LobbyEntry::Manual);
    ASSERT_TRUE(waitUntil([this] { return manual() != nullptr; }));
    wait(1.5F);
    HeroCardImageLayer* gallery = manual()->getHeroCardImageContentLayer();
    ASSERT_NE(gallery, nullptr);
    // Called here to select hero 2 before the news comes, which the next line confirms.
    manual()->updateCurrentHeroCardSpriteWhenVIPLevelUpUnlockHeroBuyAbility(kSelectedHero);
    ASSERT_EQ(manual()->getCurrentHeroCardSprite()->getHeroCardID(), kSelectedHero);
    ASSERT_FALSE(gameData().heroes().getSingleHeroDetailInfo(kVipHero)->getHeroBoughtStatus());

    server().push(1, GotServerPlayerVIPLevelUpdateInfoResponse(3, 800, 2000));
    ASSERT_TRUE(waitUntil([] {
        return gameData().heroes().getSingleHeroDetailInfo(kVipHero)->getHeroBoughtStatus();
    }));
    // The wait above ends when the record has changed; this one gives the gallery time to follow.
    wait(0.5F);
    ManualSceneHeroCardSprite* selected = manual()->getCurrentHeroCardSprite();
    ASSERT_NE(selected, nullptr) << "a tile of the new gallery";
    EXPECT_EQ(selected->getHeroCardID(), kSelectedHero);
    // Compared by pointer, since the number alone would also match a tile that the gallery no
    // longer lists. The layer itself was fetched before the push, so it must stay while its tiles
    // change.
    EXPECT_EQ(selected, gallery->getManualSceneHeroCardSpriteByHeroCardID(kSelectedHero));
    EXPECT_FALSE(gallery->getManualSceneHeroCardSpriteByHeroCardID(kVipHero)->showsLock());
}

} // namespace
} // namespace grumbleton
