/*
 * Plays a practice battle up to its result, opens the hero's page from the portrait there, and
 * buys a skin through the battle's shop, once refused and once granted. The steps depend on each
 * other: reaching the result stores the scene and the hero's ID, opening the page needs both the
 * result layer and that ID, and choosing or buying needs the page. Purchases are judged by
 * comparing the client's balances and skin data with the server's account.
 */
#include <algorithm>

#include "base/SettingsStore.h"
#include "battle/table/GameLayer.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/HeroCardSkinSprite.h"
#include "meta/manual/ManualScreens.h"
#include "modes/dojo/PVCPracticeDojoGameScene.h"
#include "modes/dojo/PVCPracticeDojoResultLayer.h"
#include "modes/shop/BattleShop.h"
#include "net/LocalMessages.h"
#include "net/NotificationQueue.h"
#include "net/ShopMessages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "server/topics/dojo/PracticeGame.h"
#include "support/OnlineTest.h"
#include "support/battle/BattleDriver.h"
#include "support/battle/DojoShopBattle.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"
#include "widgets/upgrade/VarezoHeroCardSprite.h"

namespace grumbleton {
namespace {

using server::Account;
using Page = GameManualSingleHeroInfoLayer;

/// A won practice game whose result shows the hero's experience; its portrait opens the hero's
/// page, which sells through the battle's shop.
class BattleHeroPageTest : public OnlineTest {
protected:
    // The manual's pages have to be installed before the portrait is touched, since the hero's
    // page is one of them.
    BattleHeroPageTest() { installManualPages(); }
    // These three hooks are static and outlive the fixture, so they are emptied here; otherwise a
    // later test in the same process would run with this battle's shop and pages.
    ~BattleHeroPageTest() override {
        GameScene::setShopFactory({});
        LocalGameServer::setEnvironmentHook({});
        HeroPage::factory() = {};
    }

    /// Every hero of the player's at level 30, where every skin is for sale.
    void reachTheResult() {
        // Enough gold and diamonds for a purchase in either currency, as the test takes whichever
        // unowned skin comes first.
        logIn([](Account& account) {
            account.gold = 20'000;
            account.diamonds = 1'000;
            for (auto& [id, hero] : account.heroes) {
                hero.level = 30;
            }
            // The game was paid for when it started.
            account.part<server::PracticeGame>().isUnsettled = true;
        });
        scene_ = runScene(createDojoShopBattle());
        // The table may not exist yet, and a hero ID of 0 means that no hero has been assigned, so
        // both are awaited before the ID is stored.
        const auto isInPlay = [this] {
            const GameLayer* table = scene_->getGameLayer();
            return table != nullptr && table->getMyHeroId() != 0;
        };
        // The driver reports trouble as text, so an empty string means that the condition was
        // reached.
        ASSERT_EQ(BattleDriver(*this, *scene_, 1).playUntil(isInPlay), "");
        heroId_ = scene_->getGameLayer()->getMyHeroId();
        // The rules say the game is won.
        NotificationQueue::sharedNotificationQueue().post(
            std::make_shared<LocalServerNoticeClientAITrainingGameOverResponse>(
                true, 0, ArrayList<AIPlayerSettlementInfo>{}));
        // The notice is handled through the queue and not on the spot, so the result layer has to
        // be awaited; the pause after it lets the layer settle before it is touched.
        ASSERT_TRUE(waitUntil([this] { return find<PVCPracticeDojoResultLayer>() != nullptr; }));
        wait(3);
    }
    void openThePage() {
        HeroUpgradeAnimationLayer* upgrade =
            find<PVCPracticeDojoResultLayer>()->getHeroUpgradeLayer();
        ASSERT_NE(upgrade, nullptr);
        VarezoHeroCardSprite* card = upgrade->getVarezoHeroCardSpriteBySpecifiedHeroID(heroId_);
        ASSERT_NE(card, nullptr);
        touch(card->getHeroCardImageSprite());
        ASSERT_NE(page(), nullptr);
        // Makes sure the page belongs to the hero just played before its skins are opened.
        ASSERT_EQ(page()->heroId(), heroId_);
        touch(page()->getHeroSkinBtnSprite());
    }
    /// A skin of the hero's that the player lacks, chosen on the page.
    const HeroSkinInfo* chooseASkinForSale() {
        // Returns the first skin not yet bought, after touching its tile so that the page has it
        // selected for pressBuy. Null means that the player owns them all.
        for (const WeakRef<HeroCardSkinSprite>& tile : page()->skinTiles()) {
            const HeroSkinInfo* skin = tile->getHeroCardSkinInfo();
            if (!skin->getHeroSkinBoughtStatus()) {
                touch(tile->picture());
                return skin;
            }
        }
        return nullptr;
    }
    void pressBuy(const HeroSkinInfo& skin) {
        // The buy button's picture depends on the currency of the skin, and the search is confined
        // to the info box of the page.
        const bool diamonds = skin.getHeroSkinGameCurrencyType() == GameRewardType::Diamonds;
        touch(findByPicture(
            diamonds ? "ui_button_buyskin_normal.png" : "ui_button_buytalent_normal.png",
            page()->infoBox()));
        wait(1);
    }
    Page* page() { return find<Page>(); }
    // Fails on null before tapping, then waits for whatever the tap sets off, so callers can look
    // at the result at once.
    void touch(const Node* node) {
        ASSERT_NE(node, nullptr);
        tap(node);
        wait(0.8F);
    }
    void expectTheBalancesOfTheServer() {
        const Account stored = account();
        EXPECT_EQ(playerInfo().getGold(), stored.gold);
        EXPECT_EQ(playerInfo().getDiamond(), stored.diamonds);
    }

    WeakRef<GameScene> scene_;
    // Stays 0 until reachTheResult has stored the hero played.
    std::uint16_t heroId_ = 0;
};

TEST_F(BattleHeroPageTest, ASkinIsRefusedOnceThenBoughtAndPutInUse) {
    reachTheResult();
    openThePage();
    const HeroSkinInfo* skin = chooseASkinForSale();
    ASSERT_NE(skin, nullptr);
    const auto skinId = static_cast<std::uint16_t>(skin->getHeroSkinID());

    // In a battle a refusal only says so: its OK does not reload the account.
    server().arrange(BuyProductRequest::kType, server::Mishap::Refuse);
    pressBuy(*skin);
    // Counted while the prompt is still open, after the refused purchase was handled. A reload on
    // OK would send further requests and raise the number.
    const std::uint64_t handled = server().newestTraffic().requestsHandled;
    answerPrompt(ErrorId::kDataOutOfStep);
    wait(1);
    EXPECT_EQ(server().newestTraffic().requestsHandled, handled);
    EXPECT_FALSE(skin->getHeroSkinBoughtStatus());
    expectTheBalancesOfTheServer();

    // Taken after the refusal, so the difference below holds the price of one purchase only.
    const Account before = account();
    pressBuy(*skin);
    EXPECT_TRUE(skin->getHeroSkinBoughtStatus());
    EXPECT_EQ(gameData().heroes().getSingleHeroDetailInfo(heroId_)->getHeroDefaultSkinID(), skinId);
    const Account stored = account();
    EXPECT_EQ(stored.heroes.at(heroId_).skinID, skinId) << "in use without being chosen";
    const bool diamonds = skin->getHeroSkinGameCurrencyType() == GameRewardType::Diamonds;
    // Compares the balance in the skin's own currency: at a price of 200 diamonds, 1,000 would
    // become 800.
    EXPECT_EQ(diamonds ? before.diamonds - stored.diamonds : before.gold - stored.gold,
              static_cast<int>(skin->getHeroSkinCoinPrice()));
    expectTheBalancesOfTheServer();
}

} // namespace
} // namespace grumbleton
