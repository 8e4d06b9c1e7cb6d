/*
 * Plays the tower mode by touches on its screens and compares the outcome with the run that the
 * server stores. A test usually puts a prepared run into the account, opens the tower from a new
 * lobby, and goes on to choose heroes, revive them or fight a floor. Battles are played by a
 * driver with fixed seeds, so their outcome can be relied on. Lost and refused replies are
 * arranged on the server just before the touch that sends the request. Two smaller fixtures repeat
 * the hero choice in another language and in a wider window.
 */
#include <gmock/gmock.h>

#include "app/SceneRouter.h"
#include "app/StoredAccount.h"
#include "base/SettingsStore.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "engine/scene/ScrollView.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "lobby/LobbyTest.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/ManualFlow.h"
#include "meta/shop/PlayerBuyEnergyConfirmLayer.h"
#include "meta/shop/ShopFlow.h"
#include "modes/tower/GameVarezoHeroSelectLayer.h"
#include "modes/tower/GameVarezoProgressInfoLayer.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
#include "modes/tower/PVCVarezoResultLayer.h"
#include "modes/tower/TowerFlow.h"
#include "modes/tower/VarezoGameScene.h"
#include "modes/tower/VarezoReliveHeroLayer.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "server/topics/tower/TowerRun.h"
#include "support/battle/BattleDriver.h"

namespace grumbleton {
namespace {

// Enough story progress for the tower. The test of the sign builds its own, shorter strings.
const std::string kEveryStar(30, '7');

/// The lobby with the tower's flow, against the real server.
class TowerFlowTest : public LobbyTest {
protected:
    // The options are passed on so that derived fixtures can change the language or the window
    // while the flows stay the same.
    explicit TowerFlowTest(const HarnessOptions& options = {}) : LobbyTest(options) {
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<TowerFlow>();
        LobbyFlows::shared().add<ManualFlow>();
        SettingsStore::shared().setBoolForKey("GamePVC1V1FreeModeBtnFirstClickedFlag", true);
        // Marks the tower as visited, which keeps the guide away: it would hold off the touches of
        // the other tests. The test of a first visit sets it back to false.
        SettingsStore::shared().setBoolForKey(AccountKeys::kTowerVisited, true);
    }

    void logInWithRun(const server::TowerRun& run) {
        logIn([&run](server::Account& account) {
            account.storyProgress = kEveryStar;
            // Replaces the whole run. An empty one, as in logInWithRun({}), is a run whose heroes
            // are still to be chosen.
            account.part<server::TowerRun>() = run;
        });
    }
    GameVarezoProgressInfoLayer* openTower() {
        // Enters a new lobby each time, so a second call in a test also shows what survives a
        // change of lobby.
        enter();
        lobby_->flow<TowerFlow>()->open();
        // EXPECT, because GoogleTest's ASSERT cannot be used in a function that returns a value.
        // Callers may get null after a failure.
        EXPECT_TRUE(waitUntil([this] { return screen() && screen()->isVisible(); }));
        wait(1);
        return screen();
    }
    GameVarezoProgressInfoLayer* screen() { return lobby_->flow<TowerFlow>()->screen(); }
    /// Taps the first free hero slot; the choice it opens, if any.
    GameVarezoHeroSelectLayer* openHeroChoice() {
        // The add button is on free slots only, so this needs a run with room for a hero.
        tap(findByPicture("u_button_devilstower_heroadd.png"));
        wait(1);
        return find<GameVarezoHeroSelectLayer>();
    }
    // Fetched from the server at each call. A copy kept from before a touch does not change with
    // it.
    const server::TowerRun run() { return account().part<server::TowerRun>(); }
    /// Every hero who fought has fallen on floor 4.
    static server::TowerRun fallenRun(const std::vector<std::uint16_t>& heroes) {
        // Three floors passed means that the fourth is being fought. A life of 0 marks a hero as
        // fallen.
        server::TowerRun fallen{.passedFloors = 3, .state = GameVarezoProgressInfo::kRunInProgress};
        for (const std::uint16_t hero : heroes) {
            fallen.heroes.add({hero, 0});
        }
        return fallen;
    }
    /// A new run of every hero the new account owns, each with 3 life.
    server::TowerRun readyRun() {
        // The login comes first because the heroes are read from the account. Callers hand the
        // result to logInWithRun(), which logs in a second time with the run in place.
        logIn();
        server::TowerRun ready{.state = GameVarezoProgressInfo::kNewRun};
        for (const std::uint16_t hero : ownedHeroes()) {
            ready.heroes.add({hero, 3});
        }
        return ready;
    }
    /// The tower's start button, as far as the battle; null when it does not come.
    VarezoGameScene* startFloor() {
        openTower();
        tapText("Start");
        EXPECT_TRUE(waitUntil([this] { return find<VarezoGameScene>() != nullptr; }, 5));
        return find<VarezoGameScene>();
    }
    /// Plays the floor by touches until its result is in, settled by the server.
    std::string playToResult(VarezoGameScene& battle, std::uint32_t seed) {
        // Returns the driver's description of what went wrong, or an empty string when the result
        // was reached. The result layer alone is not enough: the report must have been answered
        // too.
        return BattleDriver(*this, battle, seed).playUntil([this] {
            return find<PVCVarezoResultLayer>() != nullptr && !isWaitingForServer();
        });
    }
    /// The first floor on a seed that wins it, until its settlement is shown.
    VarezoGameScene* fightFirstFloor() {
        // The game and the driver get the same seed, 3. The hook is taken out as soon as the floor
        // is over, because it would otherwise reach the games of later tests.
        LocalGameServer::setEnvironmentHook([](GameEnvironment& game) { game.seed = 3; });
        VarezoGameScene* battle = startFloor();
        // A battle that did not open becomes a fault text of its own, so that one check covers
        // both failures and null is returned for either.
        const std::string fault = battle != nullptr ? playToResult(*battle, 3) : "no battle";
        LocalGameServer::setEnvironmentHook({});
        EXPECT_EQ(fault, "");
        wait(20); // The door falls and opens, and the rewards count up.
        return fault.empty() ? battle : nullptr;
    }
    std::vector<std::uint16_t> ownedHeroes() {
        std::vector<std::uint16_t> owned;
        for (const auto& [id, hero] : account().heroes) {
            owned.push_back(id);
        }
        return owned;
    }
};

TEST_F(TowerFlowTest, TheSignOpensTheTowerOnlyWithTheStoryStarsItNeeds) {
    LobbyFlows::shared().add<CarouselFlow>();
    // The number of stars is in the game's tables, which are there only after a login.
    logIn(); // The tables.
    const int needed =
        gameData().story().getSpecifiedGameModeNeedRPGStarNumber(RPGUnlockGameModeEnum::Tower);
    ASSERT_GT(needed, 1);
    // One star short and exactly enough, so a limit that is off by one in either direction fails.
    for (const int stars : {needed - 1, needed}) {
        logIn([stars](server::Account& account) {
            // Each '1' counts as one star: if 12 were needed, the strings would have 11 and 12
            // characters.
            account.storyProgress = std::string(static_cast<std::size_t>(stars), '1');
        });
        enter();
        auto& carousel = *lobby_->flow<CarouselFlow>()->carousel();
        carousel.moveBtnForType(RPGUnlockGameModeEnum::Tower);
        ASSERT_TRUE(waitUntil([&carousel] { return !carousel.isTurning(); }));
        wait(1);
        tap(carousel.getChildByTag(static_cast<int>(RPGUnlockGameModeEnum::Tower)));
        wait(2);
        // Opened must equal allowed. With one star short, an open screen is the failure.
        EXPECT_EQ(screen() != nullptr && screen()->isVisible(), stars == needed)
            << stars << " of " << needed << " stars";
    }
}

// After a won floor the lobby comes back with the floor it knew before; the tower's screen fetches
// the new one, and the sign under it reads that one from then on.
TEST_F(TowerFlowTest, TheLobbysTowerSignReadsTheFloorThatTheTowerFetched) {
    LobbyFlows::shared().add<CarouselFlow>();
    server::TowerRun climbing = readyRun();
    climbing.state = GameVarezoProgressInfo::kRunInProgress;
    // Three floors passed, so the sign has to read "Floor 4".
    climbing.passedFloors = 3;
    logInWithRun(climbing);
    enter();
    auto& carousel = *lobby_->flow<CarouselFlow>()->carousel();
    carousel.moveBtnForType(RPGUnlockGameModeEnum::Tower);
    ASSERT_TRUE(waitUntil([&carousel] { return !carousel.isTurning(); }));
    wait(1);
    Node* sign = carousel.getChildByTag(static_cast<int>(RPGUnlockGameModeEnum::Tower));
    // Compares whole texts, so "Floor 4" is not found in a longer one such as "Floor 40".
    const auto readsFloor = [&](int floor) {
        const std::vector<std::string> shown = visibleTexts(sign);
        return std::ranges::find(shown, "Floor " + std::to_string(floor)) != shown.end();
    };
    ASSERT_TRUE(readsFloor(4)) << describe(sign);

    // Changes the server's copy only. The client still knows floor 4 until the tower's screen
    // asks.
    server().editAccount(account().playerID, [](server::Account& stored) {
        ++stored.part<server::TowerRun>().passedFloors;
    });
    // Not openTower(), which would enter a new lobby and build a new sign.
    lobby_->flow<TowerFlow>()->open(); // from the same lobby
    ASSERT_TRUE(waitUntil([this] { return screen() && screen()->isVisible(); }));
    wait(1);
    EXPECT_TRUE(readsFloor(5)) << describe(sign);
    // The old number must be gone, not just joined by the new one.
    EXPECT_FALSE(readsFloor(4)) << describe(sign);
}

TEST_F(TowerFlowTest, ANewRunsHeroesAreChosenByTouchesAndTakenByTheServer) {
    // An empty run has no heroes yet, so the screen asks for three.
    logInWithRun({});
    openTower();
    EXPECT_THAT(visibleTexts(screen()), testing::Contains("Heroes to choose: 3"));

    auto* choice = openHeroChoice();
    ASSERT_NE(choice, nullptr);
    std::vector<std::uint16_t> chosen;
    for (GameVarezoHeroCardSprite* card : choice->getAllVarezoHeroCardSpriteArrayList()) {
        // Takes the first three owned heroes and passes over those still to be bought.
        if (card->getHeroCardInfo().getHeroBoughtStatus() && chosen.size() < 3) {
            // The first touch selects a card and the second one confirms it, which is why each is
            // touched twice.
            tap(card);
            tap(card);
            chosen.push_back(static_cast<std::uint16_t>(card->getHeroCardInfo().getHeroCardID()));
        }
    }
    ASSERT_EQ(chosen.size(), 3U);
    wait(2);
    EXPECT_EQ(find<GameVarezoHeroSelectLayer>(), nullptr) << "it closes when the slots are full";

    tapText("Confirm");
    wait(2);
    ASSERT_EQ(run().heroes.count(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        // The slots fill in the order of the touches, and the server has to keep that order.
        EXPECT_EQ(run().heroes[slot].heroID, chosen[static_cast<std::size_t>(slot)]);
        EXPECT_GT(run().heroes[slot].remainingLife, 0);
    }
    EXPECT_THAT(visibleTexts(screen()), testing::IsSupersetOf({"Start", "3/3"}));
}

TEST_F(TowerFlowTest, AFirstVisitPointsAtTheFirstHeroSlotOnce) {
    // Undoes the fixture's setting, so that the guide appears.
    SettingsStore::shared().setBoolForKey(AccountKeys::kTowerVisited, false);
    logInWithRun({});
    openTower();
    ASSERT_NE(find<PlayerGuideLayer>(), nullptr);
    tap(findByPicture("u_button_devilstower_heroadd.png")); // The third slot's, held off.
    wait(1);
    EXPECT_EQ(find<GameVarezoHeroSelectLayer>(), nullptr);
    // While the guide is up, only the slot it points at takes touches. This one closes the guide
    // and opens the choice in one step.
    Node* first = screen()->getAllGameVarezoSelfHeroSprite().front();
    tap(first);
    wait(1);
    EXPECT_EQ(find<PlayerGuideLayer>(), nullptr);
    EXPECT_NE(find<GameVarezoHeroSelectLayer>(), nullptr);
    // Stored at that touch, and so the new lobby opened next shows no guide.
    EXPECT_TRUE(SettingsStore::shared().getBoolForKey(AccountKeys::kTowerVisited));

    openTower(); // A new lobby.
    EXPECT_EQ(find<PlayerGuideLayer>(), nullptr) << "only once";
}

TEST_F(TowerFlowTest, TheManualButtonNodsAtAHeroToBuyAndOpensThatHerosPage) {
    logInWithRun({});
    openTower();
    auto* choice = openHeroChoice();
    ASSERT_NE(choice, nullptr);
    GameVarezoHeroCardSprite* owned = nullptr;
    GameVarezoHeroCardSprite* forSale = nullptr;
    for (GameVarezoHeroCardSprite* card : choice->getAllVarezoHeroCardSpriteArrayList()) {
        // A reference to one of the two pointers, so that the assignment below fills whichever
        // kind the card belongs to.
        GameVarezoHeroCardSprite*& kind =
            card->getHeroCardInfo().getHeroBoughtStatus() ? owned : forSale;
        if (kind == nullptr) { // The first of each, which are in view.
            kind = card;
        }
    }
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(forSale, nullptr);
    Node* manual = choice->manualButton();
    ASSERT_NE(manual, nullptr);

    const auto nods = [&] {
        // Samples the button over 20 steps of 0.02 s, 0.4 s in all, and keeps the widest angle. A
        // single look could catch a nodding button just as it passes 0.
        float widest = 0;
        for (int step = 0; step < 20; ++step) {
            wait(0.02F);
            widest = std::max(widest, std::abs(manual->getRotation()));
        }
        return widest;
    };
    tap(forSale);
    wait(0.5F);
    EXPECT_GT(nods(), 1) << "a hero still to be bought";
    tap(owned);
    // Exactly 0 straight after the touch: the button must be set upright again, not only stop
    // where it was.
    EXPECT_EQ(nods(), 0) << "a hero already owned";

    // The hero for sale is selected again, because the manual opens the page of the selected hero
    // and the nod has to be running before it can be stopped.
    tap(forSale);
    tapText("Hero Manual");
    wait(1);
    auto* page = find<GameManualSingleHeroInfoLayer>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->heroId(), forSale->getHeroCardInfo().getHeroCardID());
    EXPECT_EQ(nods(), 0) << "pressing it stops the nod";
}

/// Russian asks for the second touch in the longest words.
class TowerFlowInRussianTest : public TowerFlowTest {
protected:
    TowerFlowInRussianTest() : TowerFlowTest(HarnessOptions{.language = "ru"}) {}
};

TEST_F(TowerFlowInRussianTest, TheSecondTouchsPromptStaysOnItsLineClearOfTheManualsButton) {
    logInWithRun({});
    openTower();
    auto* choice = openHeroChoice();
    ASSERT_NE(choice, nullptr);
    for (GameVarezoHeroCardSprite* card : choice->getAllVarezoHeroCardSpriteArrayList()) {
        if (card->getHeroCardInfo().getHeroBoughtStatus()) {
            // One touch only: the prompt for the second touch is shown between the two.
            tap(card);
            break;
        }
    }
    wait(1);
    const std::string& words = languageText().getAgainClickedSelectThisHeroInfo();
    Node* prompt = findByText(words);
    ASSERT_NE(prompt, nullptr);
    const Rect shown = prompt->getWorldBoundingBox();
    // The prompt has to begin to the right of the manual button, however long the words are.
    EXPECT_GE(shown.minX(), choice->manualButton()->getWorldBoundingBox().maxX());
    const auto* line = dynamic_cast<ExLabelBMFont*>(prompt);
    ASSERT_NE(line, nullptr);
    // A text broken over two lines would pass the check of its left edge, so the lines are counted
    // as well.
    EXPECT_EQ(line->getLineCount(), 1) << words;
}

/// A window of 21:9, where the gallery has room for more columns than at 4:3.
class TowerFlowWideTest : public TowerFlowTest {
protected:
    // 2520 / 1080 is about 2.33, which is 21:9.
    TowerFlowWideTest() : TowerFlowTest(HarnessOptions{.width = 2520, .height = 1080}) {}
};

TEST_F(TowerFlowWideTest, TheHeroGalleryEndsBeforeTheSlotColumnAndScrollsItsLastCardClear) {
    logInWithRun({});
    openTower();
    auto* choice = openHeroChoice();
    ASSERT_NE(choice, nullptr);
    auto* view = find<engine::ScrollView>(choice);
    ASSERT_NE(view, nullptr);
    // Measured once, since scrolling moves the cards within the view and not the view itself.
    const float viewEnd = view->getWorldBoundingBox().maxX();
    for (const GameVarezoSelfHeroSprite* slot : screen()->getAllGameVarezoSelfHeroSprite()) {
        EXPECT_LT(viewEnd, slot->getWorldBoundingBox().minX()) << "the slots stand clear";
    }
    // The smallest offset is the far end of the scroll range, where the last card must be inside
    // the view.
    view->setContentOffset(view->minContainerOffset());
    wait(0.5F);
    const Node* last = choice->getAllVarezoHeroCardSpriteArrayList().back();
    EXPECT_LE(last->getWorldBoundingBox().maxX(), viewEnd) << "the last column can be seen whole";
}

TEST_F(TowerFlowTest, AHeroListWhoseReplyIsLostIsTakenWhenItIsConfirmedAgain) {
    logInWithRun({});
    openTower();
    // Every owned hero is chosen. The account's heroes fill the slots exactly, as the "3/3" at the
    // end shows.
    for (GameVarezoHeroCardSprite* card : openHeroChoice()->getAllVarezoHeroCardSpriteArrayList()) {
        if (card->getHeroCardInfo().getHeroBoughtStatus()) {
            tap(card);
            tap(card);
        }
    }
    wait(2);
    // Arranged after the choice, so that the reply lost is the one to the confirmation. The server
    // still carries out the request.
    server().arrange(ClientSendServerPlayerSelectedHeroListInfoRequest::kType,
                     server::Mishap::DropReply);
    tapText("Confirm");
    answerPrompt(ErrorId::kNotConnected);
    wait(3);
    EXPECT_FALSE(run().heroes.empty()) << "the server took them";
    wait(5); // The confirm button rests for 5 s after a press.
    tapText("Confirm");
    wait(2);
    // The server already holds these heroes from the first try, and must accept the same list
    // again for the screen to move on.
    EXPECT_THAT(visibleTexts(screen()), testing::IsSupersetOf({"Start", "3/3"}));
}

TEST_F(TowerFlowTest, ARefusedRestartKeepsTheHeroesSoThatARevivalStillNamesThem) {
    logIn();
    const std::vector<std::uint16_t> heroes = ownedHeroes();
    logInWithRun(fallenRun(heroes));
    openTower();
    // The restart asks the server for a new progress record. Its refusal must leave the old run as
    // it was on both sides.
    server().arrange(ClientGotServerGameVarezoPlayerProgressInfoRequest::kType,
                     server::Mishap::Refuse);
    tapText("Restart");
    answerPrompt(ErrorId::kConfirmTowerRestart);
    answerPrompt(ErrorId::kGeneralFailure); // Under the title of kRequestRefused.
    // The client may not drop its heroes before the server has agreed, since the revival below is
    // sent with this list.
    EXPECT_EQ(playerInfo().getPlayerVarezoGameHeroList().size(), heroes.size());

    const int diamonds = account().diamonds;
    tapText("Revive Heroes");
    wait(1);
    ASSERT_NE(find<VarezoReliveHeroLayer>(), nullptr);
    // The button is found by its tag within the dialog, so it does not depend on its text.
    tap(findIf<Node>(
        [](const Node& node) { return node.getTag() == VarezoReliveHeroLayer::kReviveAllTag; },
        find<VarezoReliveHeroLayer>()));
    wait(2);
    EXPECT_EQ(account().diamonds, diamonds - 15) << "floor 4's price";
    // The heroes are still the same number and have life again, so the run goes on where it stood.
    ASSERT_EQ(run().heroes.count(), static_cast<int>(heroes.size())) << "revived, not dismissed";
    EXPECT_GT(run().heroes[0].remainingLife, 0);
    EXPECT_EQ(playerInfo().getDiamond(), account().diamonds);
    EXPECT_THAT(visibleTexts(screen()), testing::Contains("Start")) << "the screen was rebuilt";
}

TEST_F(TowerFlowTest, OnlyALackOfEnergyOffersToBuySome) {
    logIn();
    server::TowerRun ready{.state = GameVarezoProgressInfo::kNewRun};
    // One hero is enough to start a floor, so the start button appears.
    ready.heroes.add({ownedHeroes().front(), 3});
    logInWithRun(ready);
    openTower();

    // A refusal with energy left: the player gets the general message, and neither the offer nor a
    // battle may follow.
    server().arrange(ClientSendStartVarezoGameInfoRequest::kType, server::Mishap::Refuse);
    tapText("Start");
    answerPrompt(ErrorId::kGeneralFailure);
    EXPECT_EQ(find<PlayerBuyEnergyConfirmLayer>(), nullptr) << "a plain refusal";
    EXPECT_EQ(find<VarezoGameScene>(), nullptr);

    server().editAccount(1, [](server::Account& player) {
        // Energy is stored as the time at which it will be full. The latest possible time leaves
        // none for now.
        player.energyFullAt[GameEnergyModeType::Tower] = std::numeric_limits<std::int32_t>::max();
    });
    tapText("Start");
    wait(2);
    EXPECT_NE(find<PlayerBuyEnergyConfirmLayer>(), nullptr) << "no energy left";
    EXPECT_EQ(find<VarezoGameScene>(), nullptr);
}

TEST_F(TowerFlowTest, AFloorIsFoughtByTouchesAndTheServerPaysItOnce) {
    logInWithRun(readyRun());
    // Taken before the floor, so that its gold can be compared with what the settlement says it
    // paid.
    const server::Account before = account();
    VarezoGameScene* battle = fightFirstFloor();
    ASSERT_NE(battle, nullptr);

    const server::TowerRun after = run();
    EXPECT_EQ(after.state, GameVarezoProgressInfo::kRunInProgress);
    EXPECT_EQ(after.heroInUse, 0) << "the floor was reported";
    EXPECT_NE(after.lastSettlement.heroID, 0);
    ASSERT_NE(find<PVCVarezoResultLayer>(), nullptr);
    // The checks up to the assertion hold for a win and a loss alike, so a seed that stops winning
    // is told apart from a floor paid wrongly.
    const bool won = find<PVCVarezoResultLayer>()->getIsVictory();
    EXPECT_EQ(after.passedFloors, won ? 1 : 0);
    EXPECT_EQ(account().gold, before.gold + (won ? after.lastSettlement.gold.total() : 0));
    EXPECT_EQ(playerInfo().getGold(), account().gold);
    ASSERT_TRUE(won) << "the seed wins the first floor";

    // The next floor is a new game in the same scene, with the heroes as the server left them.
    tapText("Next Floor");
    wait(2);
    ASSERT_EQ(find<PVCVarezoResultLayer>(), nullptr);
    // The same scene is used again, so the battle pointer stays valid for the second floor.
    ASSERT_EQ(playToResult(*battle, 4), "");
    wait(2);
    ASSERT_TRUE(find<PVCVarezoResultLayer>()->getIsVictory()) << "the seed wins floor 2";
    // A hero still in use means that the server has not had the report yet. It goes out only with
    // the choice of a supply.
    EXPECT_NE(run().heroInUse, 0)
        << "floor 2 offers supplies: nothing is reported before one is taken";
    Node* heal = findByPicture("cards_supply_01.png");
    ASSERT_NE(heal, nullptr);
    // The first touch shows what the supply does and the second one takes it.
    tap(heal);
    EXPECT_THAT(visibleTexts(), testing::Contains("Restores 1 HP to the hero who fought"));
    tap(heal);
    wait(3);
    EXPECT_EQ(run().heroInUse, 0);
    EXPECT_EQ(run().passedFloors, 2);
    // Stored under the number of the floor: on floor 2, supply 1 was taken.
    EXPECT_EQ(run().suppliesTaken.at(2), 1);
    EXPECT_EQ(playerInfo().getCurrentPlayerGameVarezoProgressInfo().passedFloorCount,
              run().passedFloors);
}

TEST_F(TowerFlowTest, LeavingAWonFloorReturnsToTheTowerScreenAtTheNextFloor) {
    // A battle's way out opens the main menu through the router.
    struct MainMenuRoute {
        // Installs the route and keeps the one that was there. The destructor puts it back even
        // when an ASSERT ends the test early.
        std::function<Scene*()> before =
            std::exchange(SceneRouter::shared().mainMenu, [] { return MainMenuScene::create(); });
        ~MainMenuRoute() { SceneRouter::shared().mainMenu = before; }
    } route;
    logInWithRun(readyRun());
    VarezoGameScene* battle = fightFirstFloor();
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(run().passedFloors, 1) << "the seed wins the first floor";

    tapText("Leave");
    EXPECT_TRUE(waitUntil(
        [this] {
            // The lobby, its flow and the tower's screen appear one after another, so each is
            // checked before the next is used.
            auto* lobby = find<MainMenuScene>();
            TowerFlow* tower = lobby != nullptr ? lobby->flow<TowerFlow>() : nullptr;
            return tower != nullptr && tower->screen() != nullptr && tower->screen()->isVisible();
        },
        20));
    wait(1);
    EXPECT_EQ(find<VarezoGameScene>(), nullptr);
    EXPECT_THAT(visibleTexts(), testing::Contains("Floor 2"));
    // One floor passed, and so the screen reads "Floor 2".
    EXPECT_EQ(playerInfo().getCurrentPlayerGameVarezoProgressInfo().passedFloorCount, 1);
}

TEST_F(TowerFlowTest, ABattleLeftWithAHeroInTheFightReportsTheFloorAsLeft) {
    logInWithRun(readyRun());
    auto* battle = startFloor();
    ASSERT_NE(battle, nullptr);
    // Played only until the server knows which hero is fighting. Before that there would be no
    // floor to report as left.
    ASSERT_EQ(BattleDriver(*this, *battle, 3).playUntil([this] { return run().heroInUse != 0; }),
              "");
    // Remembered now, because heroInUse goes back to 0 with the report.
    const std::uint16_t fighter = run().heroInUse;

    runScene(MainMenuScene::create()); // As a killed game would, the scene goes mid-floor.
    wait(2);
    EXPECT_EQ(run().heroInUse, 0);
    // The report names the hero who was fighting, gives the result as left, and does not count the
    // floor as passed.
    EXPECT_EQ(run().lastSettlement.heroID, fighter);
    EXPECT_EQ(run().lastSettlement.result, ClientSendServerRemoteVarezoGameOverInfoRequest::kLeft);
    EXPECT_EQ(run().passedFloors, 0);
}

} // namespace
} // namespace grumbleton
