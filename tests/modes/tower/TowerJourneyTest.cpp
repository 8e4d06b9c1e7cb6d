/*
 * Plays the tower through touches on the client against a local server, then compares the texts on
 * screen with the run the server holds. The fixture opens the tower from the lobby, plays floors
 * with fixed seeds, leaves battles through the router and logs in afresh to see whether the same
 * figures return. The settings flags and the login must come before openFromSign(), and most
 * helpers reach the tower screen through lobby_, which has to be renewed after a battle.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/SceneRouter.h"
#include "app/StoredAccount.h"
#include "base/SettingsStore.h"
#include "data/ErrorIds.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "lobby/LobbyTest.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"
#include "meta/manual/ManualFlow.h"
#include "meta/shop/ShopFlow.h"
#include "modes/tower/GameVarezoHeroSelectLayer.h"
#include "modes/tower/GameVarezoProgressInfoLayer.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
#include "modes/tower/PVCVarezoResultLayer.h"
#include "modes/tower/TowerFlow.h"
#include "modes/tower/VarezoGameScene.h"
#include "modes/tower/VarezoReliveHeroLayer.h"
#include "net/TowerMessages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "server/topics/tower/TowerRun.h"
#include "support/battle/BattleDriver.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

// Each test and each fresh login sets this key before openFromSign(): false stands for a first
// visit, true for one where the rules were already read.
constexpr const char* kFirstExplanation = "GamePVC1V1FreeModeBtnFirstClickedFlag";
const std::string kTowerStars(4, '7'); ///< 12 stars, as many as the tower needs.

/// The tower from the lobby's sign on, by touches, against the real server.
class TowerJourneyTest : public LobbyTest {
protected:
    // The flows are registered before a test body can log in; screen() and openFromSign() later
    // ask the lobby for TowerFlow and CarouselFlow by type.
    TowerJourneyTest() {
        LobbyFlows::shared().add<CarouselFlow>();
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<TowerFlow>();
        LobbyFlows::shared().add<ManualFlow>();
    }
    // The hook is static and playFloor() leaves it set, so without this a later test in the same
    // process would play with the last seed.
    ~TowerJourneyTest() override { LocalGameServer::setEnvironmentHook({}); }

    // Null while there is no lobby, no tower flow or no screen, so it can be polled while scenes
    // change.
    GameVarezoProgressInfoLayer* screen() {
        TowerFlow* tower = lobby_ ? lobby_->flow<TowerFlow>() : nullptr;
        return tower != nullptr ? tower->screen() : nullptr;
    }
    // A copy, read anew from the server's account on each call; changing it does not change the
    // account.
    server::TowerRun run() { return account().part<server::TowerRun>(); }

    /// Taps the tower's sign until it comes to the front, then once more; reads the rules of a
    /// first visit through.
    void openFromSign() {
        enter();
        Node* sign = lobby_->flow<CarouselFlow>()->carousel()->getChildByTag(
            static_cast<int>(RPGUnlockGameModeEnum::Tower));
        ASSERT_NE(sign, nullptr);
        tap(sign);
        wait(2);
        tap(sign);
        wait(1);
        // Ten pages is only an upper bound: the loop ends once the layer has gone, and a layer
        // that never closes can't hang the test.
        for (int page = 0; page < 10 && find<GamePlayExplainLayer>() != nullptr; ++page) {
            tap(findByTag(GamePlayExplainLayer::kRightButtonTag, find<GamePlayExplainLayer>()));
            wait(1);
        }
        ASSERT_TRUE(waitUntil([this] { return screen() != nullptr && screen()->isVisible(); }))
            << describe();
        wait(1);
    }

    /// Every figure on the tower screen and the top bar's purse, in order.
    std::string figures() {
        // Screen texts and purse become one string, so that two logins compare in one check:
        // "Floor 3", "4/5" and a purse of "500" give "Floor 3 4/5 | 500".
        wait(2);
        MoneyShowLayer* money = find<CommonUILayer>()->getPlayerMoneyLayer();
        return fmt::format("{} | {}", fmt::join(visibleTexts(screen()), " "),
                           fmt::join(visibleTexts(money), " "));
    }
    /// The same after the game and its settings store have gone, as on another device.
    std::string figuresOfAFreshLogin() {
        // The flags went with the settings store, so they are set again before the login;
        // otherwise this would count as a first visit. The server is left running, so figures that
        // match afterwards came from it.
        resetClient();
        SettingsStore::shared().setBoolForKey(kFirstExplanation, true);
        SettingsStore::shared().setBoolForKey(AccountKeys::kTowerVisited, true);
        logIn();
        openFromSign();
        return figures();
    }

    // Returns null on a timeout. A fatal assertion can't stand in a function that returns a value,
    // so this one only records the failure and callers assert the pointer themselves.
    VarezoGameScene* awaitBattle() {
        EXPECT_TRUE(waitUntil([this] { return find<VarezoGameScene>() != nullptr; }, 10))
            << describe();
        return find<VarezoGameScene>();
    }
    /// Plays the floor by touches until its result is settled and its buttons are up.
    void playFloor(VarezoGameScene& battle, std::uint32_t seed) {
        // The server's game and the driver get the same seed. It is captured by value because the
        // hook outlives this call, until the next playFloor() or the destructor replaces it.
        LocalGameServer::setEnvironmentHook([seed](GameEnvironment& game) { game.seed = seed; });
        // The result layer alone is not enough: while a request is still open, run() could be read
        // before the server has settled the floor.
        ASSERT_EQ(BattleDriver(*this, battle, seed).playUntil([this] {
            return find<PVCVarezoResultLayer>() != nullptr && !isWaitingForServer();
        }),
                  "");
        wait(25);
    }
    /// A battle's way out opens a new lobby through the router; the tower screen comes back.
    void leaveBattle(const char* button) {
        leaveBattleBy([this, button] { tapText(button); });
    }
    void leaveBattleAfter(std::uint32_t question) {
        leaveBattleBy([this, question] { answerPrompt(question); });
    }
    void leaveBattleBy(const std::function<void()>& touch) {
        // Swaps in a main menu factory for the router and puts the old one back on every way out,
        // including the early return of the failing assertion below. It must be in place before
        // touch(), which sets off the change of scene.
        struct MainMenuRoute {
            std::function<Scene*()> before = std::exchange(SceneRouter::shared().mainMenu,
                                                           [] { return MainMenuScene::create(); });
            ~MainMenuRoute() { SceneRouter::shared().mainMenu = before; }
        } route;
        touch();
        ASSERT_TRUE(waitUntil(
            [this] {
                // Renewed on each poll and before screen() reads it, since the battle's exit
                // builds a new lobby. Until that exists lobby_ is null, screen() is null too, and
                // the wait goes on.
                lobby_ = find<MainMenuScene>();
                return screen() != nullptr && screen()->isVisible();
            },
            20));
        wait(1);
    }
    /// As the server last told it.
    static std::uint8_t energy() {
        return playerInfo().getCurrentPlayerGameVarezoProgressInfo().progressTail1;
    }
};

TEST_F(TowerJourneyTest, ANewClimberGoesUpFromTheSignThroughALostReplyAndAServerRestart) {
    SettingsStore::shared().setBoolForKey(kFirstExplanation, false);
    SettingsStore::shared().setBoolForKey(AccountKeys::kTowerVisited, false);
    logIn([](server::Account& account) { account.storyProgress = kTowerStars; });
    openFromSign();

    // The first visit points at the first slot; three owned heroes, each touched twice.
    ASSERT_NE(find<PlayerGuideLayer>(), nullptr);
    tap(screen()->getAllGameVarezoSelfHeroSprite().front());
    wait(1);
    auto* choice = find<GameVarezoHeroSelectLayer>();
    ASSERT_NE(choice, nullptr);
    int chosen = 0;
    for (GameVarezoHeroCardSprite* card : choice->getAllVarezoHeroCardSpriteArrayList()) {
        // Cards not owned are passed over, and after three choices the rest are left alone. This
        // counts touches only; the check on run() after "Confirm" shows what the server accepted.
        if (card->getHeroCardInfo().getHeroBoughtStatus() && chosen < 3) {
            tap(card);
            tap(card);
            ++chosen;
        }
    }
    wait(2);
    tapText("Confirm");
    wait(2);
    ASSERT_EQ(run().heroes.count(), 3);
    // Read before the first "Start", so that the last check can tell one charge from two: from 5
    // it expects 4, although "Start" is tapped twice. It must be above zero, or energyBefore - 1
    // would be -1, which no std::uint8_t equals.
    const std::uint8_t energyBefore = energy();
    ASSERT_GT(energyBefore, 0);
    EXPECT_THAT(visibleTexts(screen()),
                testing::Contains(fmt::format(
                    "{}/{}", energyBefore,
                    playerInfo().getCurrentPlayerGameVarezoProgressInfo().progressTail2)));

    // The start's reply is lost: after the reconnection, a second start finds the run paid for.
    server().arrange(ClientSendStartVarezoGameInfoRequest::kType, server::Mishap::DropReply);
    tapText("Start");
    answerPrompt(ErrorId::kNotConnected);
    wait(3);
    tapText("Start");
    VarezoGameScene* battle = awaitBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(run().state, GameVarezoProgressInfo::kRunInProgress);

    // The outcome of a seed hangs on the heroes, the rules and the driver's play, so a change to
    // any of them may call for other seeds here and on floor 2.
    playFloor(*battle, 3);
    ASSERT_TRUE(find<PVCVarezoResultLayer>()->getIsVictory()) << "the seed wins floor 1";
    tapText("Next Floor");
    wait(2);
    playFloor(*battle, 4);
    ASSERT_TRUE(find<PVCVarezoResultLayer>()->getIsVictory()) << "the seed wins floor 2";

    // The server goes down between the two taps on a supply, and comes back before the retry.
    Node* heal = findByPicture("cards_supply_01.png");
    ASSERT_NE(heal, nullptr);
    tap(heal);
    stopServer();
    wait(1);
    tap(heal);
    // Either error may come up, so both are accepted and the one found is answered. The server
    // starts again only after the prompt, or the request might go through without ever failing.
    ASSERT_TRUE(waitUntil([this] {
        return findPrompt(ErrorId::kNotConnected) != nullptr ||
               findPrompt(ErrorId::kSendFailed) != nullptr;
    }));
    startServer();
    answerPrompt(findPrompt(ErrorId::kNotConnected) != nullptr ? ErrorId::kNotConnected
                                                               : ErrorId::kSendFailed);
    wait(25);
    // Two floors and one supply: the retry neither lost the choice nor counted it twice.
    EXPECT_EQ(run().passedFloors, 2);
    EXPECT_EQ(run().suppliesTaken.at(2), 1);
    EXPECT_EQ(run().heroInUse, 0);

    leaveBattle("Leave");
    EXPECT_THAT(visibleTexts(screen()), testing::Contains("Floor 3"));
    EXPECT_EQ(energy(), energyBefore - 1) << "one climb, one charge";
    // Taken first, because the fresh login throws this client away.
    const std::string shown = figures();
    EXPECT_EQ(figuresOfAFreshLogin(), shown);
}

TEST_F(TowerJourneyTest, AFallenClimbIsRevivedAndThenGivenUpByTouches) {
    SettingsStore::shared().setBoolForKey(kFirstExplanation, true);
    SettingsStore::shared().setBoolForKey(AccountKeys::kTowerVisited, true);
    logIn(); // For the heroes that every account starts with.
    std::uint16_t hero = 0;
    // Takes the first hero's ID and stops; which hero it is doesn't matter, only that the account
    // owns it.
    for (const auto& [id, owned] : account().heroes) {
        hero = id;
        break;
    }
    logIn([hero](server::Account& account) {
        account.storyProgress = kTowerStars;
        account.diamonds = 500;
        server::TowerRun& run = account.part<server::TowerRun>();
        // Assigning replaces the whole run, so the hero is added afterwards. Nine floors passed
        // put the climb on floor 10, with a single hero on one life.
        run = {.passedFloors = 9, .state = GameVarezoProgressInfo::kRunInProgress};
        run.heroes.add({hero, 1});
    });
    openFromSign();

    tapText("Continue");
    VarezoGameScene* battle = awaitBattle();
    ASSERT_NE(battle, nullptr);
    playFloor(*battle, 5);
    ASSERT_FALSE(find<PVCVarezoResultLayer>()->getIsVictory()) << "one life on floor 10";
    EXPECT_EQ(run().heroes[0].remainingLife, 0);
    leaveBattle("Quit");

    // Kept from before the revival; the check asks only that some diamonds were spent, not how
    // many.
    const int diamonds = account().diamonds;
    tapText("Revive Heroes");
    wait(1);
    ASSERT_NE(find<VarezoReliveHeroLayer>(), nullptr);
    tap(findIf<Node>(
        [](const Node& node) { return node.getTag() == VarezoReliveHeroLayer::kReviveAllTag; },
        find<VarezoReliveHeroLayer>()));
    wait(2);
    EXPECT_LT(account().diamonds, diamonds);
    EXPECT_GT(run().heroes[0].remainingLife, 1) << "back at full life";
    EXPECT_EQ(run().passedFloors, 9) << "revived where they fell";
    const std::string revived = figures();
    EXPECT_EQ(figuresOfAFreshLogin(), revived);

    // Another go at floor 10, and then the climb is given up from the tower screen.
    tapText("Start");
    battle = awaitBattle();
    ASSERT_NE(battle, nullptr);
    playFloor(*battle, 6);
    // Seed 6 may win or lose, and both are fine. The outcome is read while the result layer is
    // still there, then picks the button and the question: "Leave" and kConfirmAbandonTowerRun
    // after a win, "Quit" and kConfirmTowerRestart after a loss. Both ways must end on floor 1
    // without heroes.
    const bool won = find<PVCVarezoResultLayer>()->getIsVictory();
    leaveBattle(won ? "Leave" : "Quit");
    tapText("Restart");
    answerPrompt(won ? ErrorId::kConfirmAbandonTowerRun : ErrorId::kConfirmTowerRestart);
    wait(2);
    EXPECT_EQ(run().passedFloors, 0);
    EXPECT_TRUE(run().heroes.empty());
    EXPECT_THAT(visibleTexts(screen()), testing::Contains("Floor 1"));
    const std::string restarted = figures();
    EXPECT_EQ(figuresOfAFreshLogin(), restarted);
}

} // namespace
} // namespace grumbleton
