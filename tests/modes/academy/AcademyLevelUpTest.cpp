/*
 * Follows the news of a hero's new level from the server's push to its end, in a lobby that has
 * the shop, the manual and the academy. The fixture raises the stored level and pushes the
 * message; the tests then go through the card's portrait to the hero's page and a purchase, or
 * leave by the button that appears later. Client tables and the stored account are compared after
 * the reply. Much of the order is timing: the card must turn before its portrait answers, and the
 * button must appear before it can be tapped.
 */
#include <algorithm>

#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/TalentSteps.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "lobby/LobbyTest.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/HeroTalentNode.h"
#include "meta/manual/ManualFlow.h"
#include "meta/manual/ManualScreens.h"
#include "meta/shop/ShopFlow.h"
#include "modes/academy/AcademyFlow.h"
#include "modes/academy/GameAcademyHeroLevelUpLayer.h"
#include "net/ProgressionMessages.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"
#include "widgets/upgrade/VarezoHeroCardSprite.h"

namespace grumbleton {
namespace {

using Page = GameManualSingleHeroInfoLayer;

// From content/data: hero 2 is owned from the start and sells a rage step for 400 gold at
// level 5.
constexpr std::uint16_t kHero = 2;
constexpr int kRageStepPrice = 400;

/// The news of a practice level, pushed by the server while the player is in the plain lobby.
class AcademyLevelUpTest : public LobbyTest {
protected:
    AcademyLevelUpTest() {
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<ManualFlow>();
        LobbyFlows::shared().add<AcademyFlow>();
        installManualPages();
    }
    // The factory is static and would outlive the fixture, so it is emptied for the tests that
    // follow.
    ~AcademyLevelUpTest() override { HeroPage::factory() = {}; }

    /// The server's hero rises from level 4 to 5, and it says so.
    void announceTheLevel() {
        // The stored hero is raised before the message goes out, so that a purchase made from the
        // news meets a server that agrees on level 5.
        server().editAccount(1, [](server::Account& account) { account.heroes[kHero].level = 5; });
        // The hero stood at 100 of 400 experience on level 4 and now stands at 20 of 500 on level
        // 5.
        GameSingleHeroGotExpInfo gain{.heroID = kHero,
                                      .levelledUpFlag = 1,
                                      .levelBefore = 4,
                                      .experienceBefore = 100,
                                      .maxExperienceBefore = 400,
                                      .levelAfter = 5,
                                      .experienceAfter = 20,
                                      .maxExperienceAfter = 500};
        server().push(1, ServerSendClientHeroLevelUpInfoResponse({gain}));
        wait(0.5F);
    }
    GameAcademyHeroLevelUpLayer* news() { return find<GameAcademyHeroLevelUpLayer>(); }
    Page* page() { return find<Page>(); }
    // Gives the first node whose first step unlocks the given kind, or null when the page has
    // none; touch() turns that null into a failure.
    HeroTalentNode* talentNode(GameHeroLevelUnlockEnumInfo kind) {
        const auto& nodes = page()->talentNodes();
        const auto found = std::ranges::find_if(nodes, [kind](const WeakRef<HeroTalentNode>& node) {
            return node->first().unlockKind == kind;
        });
        return found != nodes.end() ? found->get() : nullptr;
    }
    // A missing node ends only this helper, not the test that called it. The wait leaves time for
    // what the touch opens or closes.
    void touch(const Node* node) {
        ASSERT_NE(node, nullptr);
        tap(node);
        wait(0.8F);
    }
};

TEST_F(AcademyLevelUpTest, TheLobbyShowsTheNewsWhosePortraitOpensAPageThatSells) {
    // The gold is well above the price of 400, so 4600 must be left on both sides.
    logIn([](server::Account& account) {
        account.storyProgress = std::string(30, '7');
        account.gold = 5000;
        account.heroes[kHero].level = 4;
    });
    enter();
    announceTheLevel();
    ASSERT_NE(news(), nullptr) << "shown over the plain lobby";
    // The news must hang in the lobby's common layer, not in a screen of the academy, which is not
    // open here.
    EXPECT_EQ(news()->getParent(), lobby_->getCommonUILayer());
    EXPECT_EQ(gameData().heroes().getSingleHeroDetailInfo(kHero)->getCurrentHeroPracticeLevel(), 5);

    // Once the card has turned, its portrait opens the hero's page, on its talents.
    wait(2);
    VarezoHeroCardSprite* card =
        news()->getHeroUpgradeAnimationLayer()->getVarezoHeroCardSpriteBySpecifiedHeroID(kHero);
    ASSERT_NE(card, nullptr);
    touch(card->getHeroCardImageSprite());
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->heroId(), kHero);
    EXPECT_EQ(page()->shownTab(), Page::Tab::Talents);

    // Its purchases go to the server, and the balances follow the reply.
    touch(talentNode(HERO_LEVEL_UNLOCK_RAGE_VALUE));
    touch(findByPicture("ui_button_buytalent_normal.png", page()->infoBox()));
    // The purchase is complete only with the reply; comparing sooner could read the balances from
    // before it.
    ASSERT_TRUE(waitUntil([this] { return !isWaitingForServer(); }));
    wait(1);
    const server::Account stored = account();
    EXPECT_EQ(stored.gold, 5000 - kRageStepPrice);
    // The talents are stored packed into one value, so they are unpacked to count the rage steps;
    // the client's copy is compared still packed.
    EXPECT_EQ(HeroTalents::unpack(stored.heroes.at(kHero).talents).rageSteps, 1);
    EXPECT_EQ(playerInfo().getGold(), stored.gold);
    EXPECT_EQ(gameData().heroes().getSingleHeroDetailInfo(kHero)->getCurrentHeroBasePropertyInfo(),
              stored.heroes.at(kHero).talents);

    // The page closes back onto the news, whose button ends it.
    touch(findByPicture("ui_button_return_normal.png", page()));
    EXPECT_EQ(page(), nullptr);
    ASSERT_NE(news(), nullptr);
    ASSERT_TRUE(
        waitUntil([this] { return findByPicture("ui_button_mail_g.png", news()) != nullptr; }, 5));
    wait(1);
    tap(findByPicture("ui_button_mail_g.png", news()));
    EXPECT_TRUE(waitUntil([this] { return news() == nullptr; }, 10));
}

// Once the player has gone on and the card has shrunk away, the dimmed news takes no more taps.
TEST_F(AcademyLevelUpTest, TheNewsLeavesSoonAfterItsCardHasGone) {
    logIn([](server::Account& account) {
        account.storyProgress = std::string(30, '7');
        account.heroes[kHero].level = 4;
    });
    enter();
    announceTheLevel();
    ASSERT_NE(news(), nullptr);
    ASSERT_TRUE(
        waitUntil([this] { return findByPicture("ui_button_mail_g.png", news()) != nullptr; }, 10));
    wait(1);
    // The card is looked up before the tap, because afterwards the news may be gone and could not
    // be asked for it.
    VarezoHeroCardSprite* card =
        news()->getHeroUpgradeAnimationLayer()->getVarezoHeroCardSpriteBySpecifiedHeroID(kHero);
    ASSERT_NE(card, nullptr);
    tap(findByPicture("ui_button_mail_g.png", news()));
    // The order of the two conditions matters: once the news has left, the card is no longer read.
    ASSERT_TRUE(waitUntil([&] { return news() == nullptr || card->getScale() == 0; }, 10));
    // The time allowed between the card's disappearance and the end of the news.
    wait(0.6F);
    EXPECT_EQ(news(), nullptr);
}

TEST_F(AcademyLevelUpTest, TheTutorialPointsAtNoPortraitThatTheNewsLacks) {
    logIn([](server::Account& account) {
        account.storyProgress = std::string(30, '7');
        account.heroes[kHero].level = 4;
    });
    enter();
    // The flag is up while the news arrives, which is when a guide could appear. It is lowered
    // before the checks, since a failing ASSERT would return and leave it set.
    gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(true);
    announceTheLevel();
    wait(0.5F);
    gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(false);
    ASSERT_NE(news(), nullptr);
    EXPECT_EQ(find<PlayerGuideLayer>(), nullptr) << "King Leo is not in this news";
    EXPECT_TRUE(gameData().getMarkCurrentGameWhetherResponseClickEventFlag())
        << "the lobby answers touches again";
}

} // namespace
} // namespace grumbleton
