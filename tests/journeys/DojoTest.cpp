/*
 * Plays the practice mode through the client's own screens and checks what is left in three
 * places: the picture on screen, the client's player data and the account that the server stores.
 * The usual path is a login with an edited account, the chooser, the setup dialog, a battle and
 * its result board, which leads back to the chooser. The fixture's helpers are the steps of that
 * path and need its order, as they look up what the step before has opened. Battles are played out
 * by a seeded driver where the play matters, or ended by a posted notice where the settlement
 * does. The later tests disturb single requests and check that energy is charged and gold is paid
 * once.
 */
#include <fmt/ranges.h>

#include "base/SettingsStore.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/QuickMenu.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/AchievementTable.h"
#include "data/DojoTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/MissionTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/MainMenuScene.h"
#include "lobby/choosers/PVCPeopleNumberModeSelectLayer.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "meta/achievements/AchievementFlow.h"
#include "meta/achievements/AchievementLayer.h"
#include "meta/shop/boosts/ShopFunctionBufferItemSprite.h"
#include "meta/shop/cards/SpecialCardConfigLayer.h"
#include "meta/shop/cards/SpecialCardDialogs.h"
#include "meta/shop/currency/ShopCurrencyConvertItemSprite.h"
#include "meta/shop/dialog/ShopMainLayer.h"
#include "meta/shop/dialog/ShopMainMenuLayer.h"
#include "modes/dojo/PVCPracticeDojoGameScene.h"
#include "modes/dojo/PVCPracticeDojoModeSelectlayer.h"
#include "modes/dojo/PVCPracticeDojoResultLayer.h"
#include "net/DojoMessages.h"
#include "net/LocalMessages.h"
#include "net/NoticeObservers.h"
#include "net/ProgressionMessages.h"
#include "net/ShopMessages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "server/topics/tasks/DailyTaskState.h"
#include "support/JourneyTest.h"
#include "support/battle/BattleDriver.h"
#include "widgets/CardSprite.h"
#include "widgets/ConfirmBuylayer.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/MoneyShowLayer.h"
#include "widgets/celebrations/LevelUpAnimations.h"

#include "NewcomerWatch.h"

namespace grumbleton {
namespace {

using server::Mishap;
using SetupDialog = PVCPracticeDojoModeSelectlayer;
using Chooser = PVCPeopleNumberModeSelectLayer;

// The two requests that tests disturb by type: the one that starts a game and takes the energy,
// and the one that reports its result and brings the pay.
constexpr auto kStart = ClientSendStartPVEGameInfoRequest::kType;
constexpr auto kReport = ClientReceivePVCPracticeDojoModeGameWinInfoRequest::kType;
constexpr const char* kFivePlayers = "ui_button_AI5player_normal.png";
constexpr const char* kEightPlayers = "ui_button_AI8player_normal.png";
constexpr const char* kFirstVisitDone = "ForcedGuidPlayerClickGameMultiPlayerModeBtnFlag";
constexpr int kStartingGold = 1000;
// Also the tag by which the item's sprite is found in the shop.
constexpr int kWeekInTheHouse = 40001; // 120 diamonds
// The pay for winning a five-player game as the boss, the game that reachTable sets up: the
// account goes from 1000 to 1120.
constexpr int kBossGold = 120;
// Energy comes back at one point in this many seconds, so an account that is full in ten times as
// long has none left.
constexpr int kSecondsPerPoint = 600;
/// A first game in which most of what puzzled new players comes up.
constexpr std::uint32_t kNewcomersSeed = 9;

// Adds to the general journey the steps of the practice mode, and reads the energy and standing
// that the tests compare before and after.
class DojoJourneyTest : public JourneyTest {
protected:
    using JourneyTest::JourneyTest;
    // The hook is set through a static function and outlives the test, so without this reset the
    // last seed would carry over into the games of later tests.
    ~DojoJourneyTest() override { LocalGameServer::setEnvironmentHook({}); }

    // The caller's edit runs last and can replace what is set here, as the penniless player's does
    // with the story progress. A hero that the account has already keeps its level, since
    // try_emplace leaves an existing entry alone.
    void enterWithFiveHeroes(const AccountEdit& prepare = {}) {
        enterMainMenu([&](server::Account& account) {
            account.storyProgress = "777";
            account.heroes.try_emplace(1);
            account.heroes.try_emplace(8);
            if (prepare) {
                prepare(account);
            }
        });
        wait(2);
    }

    // Throws when the node does not come, so callers may use the result without a null check. An
    // ASSERT would not do here, as it can return from void functions only. The message carries the
    // screen's description, to show what was there instead.
    template <class T>
    T* await(float seconds = 30) {
        if (!waitUntil([this] { return find<T>() != nullptr; }, seconds)) {
            throw std::runtime_error(std::string("no ") + typeid(T).name() + " in\n" + describe());
        }
        return find<T>();
    }

    // Does nothing where no explanation is open, so it can be called on later visits too. The
    // limit of ten pages keeps a layer that will not close from hanging the test.
    void readExplanation() {
        for (int page = 0; page < 10 && find<GamePlayExplainLayer>() != nullptr; ++page) {
            tap(findByTag(GamePlayExplainLayer::kRightButtonTag, find<GamePlayExplainLayer>()));
            wait(1);
        }
    }

    /// Turns the carousel to the multiplayer sign and presses it.
    void openChooser() {
        auto* carousel = find<ModeCarousel>();
        const auto sign = [&](RPGUnlockGameModeEnum mode) {
            return findByTag<TouchSprite>(static_cast<int>(mode), carousel);
        };
        // Taken once, before the first turn: the Tower's sign moves away as the carousel turns,
        // while the place beside the middle, where the next sign arrives, stays the same.
        const Point nextSign = centerOf(sign(RPGUnlockGameModeEnum::Tower));
        for (int taps = 0; taps < 4 && carousel->getBtnType() != RPGUnlockGameModeEnum::MultiPlayer;
             ++taps) {
            tap(nextSign);
            wait(2);
        }
        // The sign is looked up anew, because the turns have moved it since the carousel was
        // found.
        tap(sign(RPGUnlockGameModeEnum::MultiPlayer));
        wait(1);
        readExplanation();
    }

    // Needs the chooser open or on its way. The button is named by its picture and not by its
    // text, so the step works in any language.
    SetupDialog* choose(const char* button) {
        await<Chooser>();
        wait(3);
        tap(findByPicture(button));
        await<SetupDialog>();
        wait(1);
        return find<SetupDialog>();
    }

    void tapStart() { tap(findByPicture("ui_button_rpg_startgame.png")); }

    // Seeds both sources of chance, the client's shared generator and the game's own environment,
    // and does so before the tap, since the tap is what leads to the game being made. Tests that
    // call tapStart directly leave the seed open, as they do not depend on how the game goes.
    PVCPracticeDojoGameScene* start(std::uint32_t seed) {
        Random48::shared().seed(seed);
        LocalGameServer::setEnvironmentHook([seed](GameEnvironment& game) { game.seed = seed; });
        tapStart();
        return await<PVCPracticeDojoGameScene>();
    }

    /// From the login to the first turn of a five-player game as the boss.
    PVCPracticeDojoGameScene* reachTable(const AccountEdit& prepare = {}) {
        enterWithFiveHeroes(prepare);
        openChooser();
        choose(kFivePlayers);
        tapText("Boss");
        PVCPracticeDojoGameScene* battle = start(1);
        // The scene comes up before its game layer does, hence the null check ahead of the state.
        const auto isInPlay = [battle] {
            return battle->getGameLayer() != nullptr && battle->getGameLayer()->state().inPlay;
        };
        // The driver answers with an empty text when nothing went wrong. EXPECT is used because
        // ASSERT cannot return from a function that has a result.
        EXPECT_EQ(BattleDriver(*this, *battle, 1).playUntil(isInPlay), "");
        wait(5);
        return battle;
    }

    /// Ends the game in place of the rules.
    void winAtOnce(GameScene* battle) {
        // The rules are stopped first, so that the game does not go on beside the end posted here.
        // What follows, from the report to the server to the board, then runs as after a game that
        // was played out.
        battle->getGameServer()->stopGame();
        NotificationQueue::sharedNotificationQueue().post(
            std::make_shared<LocalServerNoticeClientAITrainingGameOverResponse>(
                true, 0, ArrayList<AIPlayerSettlementInfo>{}));
        wait(0.3F);
    }

    void askToQuit() {
        // The button to open the menu is there only while the menu is closed. When the question
        // was answered with no and the menu still stands open, the step goes straight to the quit
        // button.
        if (Node* open = findByPicture("ui_button_systemmenu_open.png")) {
            tap(open);
            wait(1);
        }
        tap(findByTag(QuickMenu::kQuitTag, find<QuickMenu>()));
    }

    /// Presses whatever the board and the celebrations offer until the lobby is back.
    void leaveBoard() {
        // Held weakly because the presses below end in the board's destruction, and the emptied
        // reference is what ends the loop.
        const WeakRef<Node> board = await<PVCPracticeDojoResultLayer>();
        for (int second = 0; second < 60 && board; ++second) {
            // Celebrations may cover the board and offer no button that can be pressed. The tap
            // then goes to the middle of the screen's edge, which dismisses them without hitting
            // anything else.
            auto* button = findIf<ClickableButtonSprite>(
                [](const ClickableButtonSprite& each) { return each.getIsCanTouch(); });
            tap(button != nullptr ? centerOf(button) : Point{winCenter().x, winHeight() - 10});
            wait(1);
        }
        await<Chooser>();
    }

    // Works the points out from the time at which the energy will be full, rounding the missing
    // ones up. With 1200 seconds to go, 1799 / 600 gives 2 missing and 8 left; with 1 second to
    // go, 600 / 600 gives 1 missing and 9 left. A time in the past, or no entry, means 10. The
    // first entry is read whatever its mode, so a test that spends another mode's energy cannot
    // rely on this.
    int energyOnServer() {
        const server::Account stored = account();
        const auto& times = stored.energyFullAt;
        const std::int64_t wait =
            times.empty() ? 0 : times.begin()->second - clock().calendarSeconds();
        return 10 - static_cast<int>(std::max<std::int64_t>(wait + kSecondsPerPoint - 1, 0) /
                                     kSecondsPerPoint);
    }

    /// The counters on screen, and the lordship and experience of the profile.
    std::string standing() {
        // Gives counters that are still moving the time to arrive at their final figures.
        wait(3);
        MoneyShowLayer* money = find<CommonUILayer>()->getPlayerMoneyLayer();
        std::string text =
            fmt::format("{} lordship {} experience {}", fmt::join(visibleTexts(money), " "),
                        playerInfo().getPlayerLordShipNumber(), playerInfo().getCurrentExp());
        // The server's account only supplies the ids; level and experience are the client's own
        // figures, which are the ones under test.
        for (const auto& [id, owned] : account().heroes) {
            const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(id);
            text += fmt::format(" hero {}: {} {}", id, hero->getCurrentHeroPracticeLevel(),
                                hero->getCurrentHeroPracticeExperience());
        }
        return text;
    }

    // What the client worked out for itself during play must equal what the server sends to a
    // client that starts from nothing. Call it where the money display is up, since standing reads
    // it without a null check.
    void expectAFreshLoginToAgree() {
        const std::string shown = standing();
        launch();
        LoginSteps steps(*this);
        steps.reachButtons();
        steps.playAsGuest();
        await<CommonUILayer>();
        EXPECT_EQ(standing(), shown);
    }
};

TEST_F(DojoJourneyTest, AWinMovesTheDailyTasksAndTheAchievementsOn) {
    // Two practice games for 150 gold, and a practice win for 10 diamonds.
    constexpr GameSingleMissionMarkInfo kTwoGames{1, 3};
    constexpr GameSingleMissionMarkInfo kOneWin{1, 4};
    GameScene* battle = reachTable([this](server::Account& account) {
        // The day is counted from the test's clock, in whole days of 86400 seconds, so that the
        // tasks belong to the day on which the game is played.
        account.part<server::DailyTaskState>() = {
            .day = clock().calendarSeconds() / (24 * 60 * 60),
            .tasks = {{1, 3, 0, 1, 1}, {1, 4, 0, 1, 1}, {3, 1, 0, 1, 1}},
            .refreshesLeft = 3};
    });
    winAtOnce(battle);
    leaveBoard();
    // leaveBoard ends on the open chooser; a touch outside closes it and frees the menu beneath.
    tap({40, 200});
    wait(1);

    const auto mission = [](GameSingleMissionMarkInfo key) {
        return gameData().missions().getSingleGameMissionDetailInfo(key);
    };
    // One win counts for both tasks: it is half of the two games and the whole of the single win.
    EXPECT_EQ(mission(kTwoGames)->getMissionCurrentProgress(), 1);
    EXPECT_EQ(mission(kOneWin)->getTaskCompleteStatus(), GameMissionInfo::kComplete);
    // Index 1 is the second task stored above, the practice win, so the server has completed the
    // same task as the client.
    EXPECT_EQ(account().part<server::DailyTaskState>().tasks.at(1).completeStatus, 2);

    tap(find<MainMenuLayer>()->getButton(LobbyEntry::Achievements));
    wait(2);
    auto* dialog = find<AchievementLayer>();
    ASSERT_NE(dialog, nullptr);
    // Three practice wins reach the first step of the practice achievement.
    const SmallAchievement* step = gameData().achievements().getSingleSubAchievementInfo(4);
    EXPECT_EQ(step->getAch_current_process(), 1);
    EXPECT_NE(findByText("1/3", dialog->getAchievementItemSpriteBySubAchievementID(4)), nullptr);
}

// A way to set up a game and what to expect of it. The player number is the key into the reward
// table, while the seats are counted as hero panels on screen; for the eight-player button they
// differ, 8 against 7.
struct Table {
    const char* button;
    const char* role;
    int playerNumber;
    std::size_t seats;
};

class WholeDojoGameTest : public DojoJourneyTest, public testing::WithParamInterface<Table> {};

TEST_P(WholeDojoGameTest, LeavesOnScreenWhatAFreshLoginReturns) {
    enterWithFiveHeroes();
    SettingsStore::shared().setBoolForKey(kFirstVisitDone, true);
    openChooser();
    // Plays seed after seed until one game is won. A lost game pays nothing, so the gold stands at
    // 1000 until then, and that lets each round compare with the starting gold instead of a
    // running sum.
    for (std::uint32_t seed = 1; account().gold == kStartingGold; ++seed) {
        ASSERT_LT(seed, 30U) << "no game was won";
        choose(GetParam().button);
        tapText(GetParam().role);
        const int energy = energyOnServer();
        PVCPracticeDojoGameScene* battle = start(seed);
        // The energy goes when the game starts, whatever its outcome.
        EXPECT_EQ(energyOnServer(), energy - 1);
        ASSERT_EQ(BattleDriver(*this, *battle, seed).playToEnd(), "") << seed;
        EXPECT_EQ(findAll<HeroLayer>().size(), GetParam().seats);

        await<PVCPracticeDojoResultLayer>();
        const bool won = findByPicture("ui_label_Scoreboard_youwin.png") != nullptr;
        // Read while the battle is still up, since leaveBoard takes the scene away. With "Random"
        // as the choice, the role is known only from the battle, and the reward depends on it.
        const GameRole role = battle->getPVCPracticeDojoModeCurrentGamePlayerGameRole();
        EXPECT_NE(role, GameRoleNone);
        const BattleReward reward = gameData().dojo().reward(GetParam().playerNumber, role);
        EXPECT_EQ(account().gold, kStartingGold + (won ? static_cast<int>(reward.gold) : 0));
        leaveBoard();
    }
    // Opens the setup dialog once more, as its energy text is compared with the server's figure,
    // and the money display is then read over it.
    choose(GetParam().button);
    EXPECT_NE(findByText(fmt::format("{}/10", energyOnServer())), nullptr);
    expectAFreshLoginToAgree();
}

INSTANTIATE_TEST_SUITE_P(Dojo, WholeDojoGameTest,
                         testing::Values(Table{kFivePlayers, "Drunk", 5, 5},
                                         Table{kEightPlayers, "Random", 8, 7}));

/// The languages whose words, fonts and lengths differ most from the English.
class DojoGameInTest : public DojoJourneyTest, public testing::WithParamInterface<const char*> {
protected:
    // GetParam is static and its value is set before the fixture is built, so the base can already
    // be given the language.
    DojoGameInTest() : DojoJourneyTest(inLanguage(GetParam())) {}

    /// A role's medallion on the chooser, found by its role: its plate may break a long name.
    const ZoomInOutPlusLabelButtonSprite* medallionOf(GameRole role) const {
        for (const auto* medallion :
             findAll<ZoomInOutPlusLabelButtonSprite>(find<PVCPracticeDojoModeSelectlayer>())) {
            if (medallion->getTag() == role) {
                return medallion;
            }
        }
        return nullptr;
    }
};

TEST_P(DojoGameInTest, APracticeGamePlaysToItsEnd) {
    enterWithFiveHeroes();
    SettingsStore::shared().setBoolForKey(kFirstVisitDone, true);
    openChooser();
    choose(kFivePlayers);
    // The other tests tap this role by its English name, "Drunk", which is not on screen in these
    // languages.
    const auto* drunk = medallionOf(GameRoleIntruder);
    ASSERT_NE(drunk, nullptr);
    tap(drunk);
    PVCPracticeDojoGameScene* battle = start(1);
    ASSERT_EQ(BattleDriver(*this, *battle, 1).playToEnd(), "");
    EXPECT_EQ(findAll<HeroLayer>().size(), 5U);
    leaveBoard();
}

INSTANTIATE_TEST_SUITE_P(Languages, DojoGameInTest, testing::Values("ch", "de"));

TEST_F(DojoJourneyTest, ANewcomersFirstPracticeGameShowsNothingThatPuzzledNewPlayers) {
    enterWithFiveHeroes();
    openChooser();
    choose(kFivePlayers);
    tapText("Random");
    // Held weakly because the scene can go while the driver plays on; table then yields null
    // instead of reading a dead scene.
    const WeakRef<PVCPracticeDojoGameScene> battle = start(kNewcomersSeed);
    const auto table = [&] { return battle ? battle->getGameLayer() : nullptr; };
    NewcomerWatch watch(*this);
    // Looks at every frame of the game, and goes with the scene.
    Node* const watcher = battle->addChild(Node::create());
    watcher->schedule("newcomer watch", {watcher, [&] { watch.look(table()); }});
    bool cardRead = false;
    // Stops the driver for two reasons: an ask that nothing in the hand could answer, or the
    // player's own free turn while no card has been read yet. It is false once the game is over,
    // which the loop below uses to tell the end.
    const auto stopsToLook = [&] {
        GameLayer* shown = table();
        if (shown == nullptr || !shown->state().inPlay) {
            return false;
        }
        // The player's turn alone is not enough: it must be the play phase, open for an answer,
        // with no temporary interface lying over the hand.
        const bool ownPlay = shown->state().currentSeat == shown->state().localSeat &&
                             shown->state().currentPhase == GamePhasePlay &&
                             shown->answer().canPlay && shown->getTempInterface() == nullptr;
        return NewcomerWatch::isUnanswerableAsk(*shown) || (!cardRead && ownPlay);
    };
    BattleDriver driver(*this, *battle, kNewcomersSeed);
    for (int stops = 0; stops < 500; ++stops) {
        ASSERT_EQ(driver.playUntil(stopsToLook), "");
        // The driver also comes back without complaint when the game has ended, so the condition
        // is asked again. If it does not hold, no stop was reached and the game is over.
        if (!stopsToLook()) {
            break;
        }
        if (NewcomerWatch::isUnanswerableAsk(*table())) {
            watch.noteSeen("an ask nothing could answer");
            // The driver is idle during this wait, so the ask has to go away by itself within
            // three seconds.
            EXPECT_TRUE(waitUntil([&] { return !NewcomerWatch::isUnanswerableAsk(*table()); }, 3))
                << "an ask that nothing could answer waits for the clock";
        } else {
            // A successful reading turns the second reason to stop off for the rest of the game.
            // Without one, the flag stays false and the player's next turn is tried.
            cardRead = watch.readAnEnhanceableCard(*table()) || cardRead;
            // Plays on when the hand holds nothing to enhance this turn.
            ASSERT_EQ(driver.playUntil([&] { return !stopsToLook(); }), "");
        }
    }
    auto* board = await<PVCPracticeDojoResultLayer>();
    wait(4);
    watch.readBoard(board);
    // The scheduled call refers to locals of this test, so it is ended here while the scene, and
    // with it the watcher, still exists.
    watcher->unschedule("newcomer watch");
    leaveBoard();

    EXPECT_THAT(watch.faults(), testing::IsEmpty());
    // The moments that came up in this game; the others are watched for all the same.
    for (const char* moment :
         {"an enhanceable card held", "a discard", "event lines with others",
          "an ask nothing could answer", "the Bad Bartender knocked out", "a Laxative judged"}) {
        // Without this check, a game in which none of these moments came up would pass with
        // nothing watched. If a change to the rules alters the course of the game, another seed
        // that brings them all up is needed.
        EXPECT_GT(watch.seen().count(moment), 0U) << moment;
    }
}

TEST_F(DojoJourneyTest, TheChooserAloneClosesOnAnOutsideTouchAndTheFirstChoiceSeatsFive) {
    enterWithFiveHeroes();
    auto* lobby = find<MainMenuScene>();
    lobby->open(LobbyEntry::Practice);
    wait(1);
    readExplanation();
    wait(1);
    ASSERT_NE(find<Chooser>(), nullptr);
    tap({40, 200});
    wait(1);
    EXPECT_EQ(find<Chooser>(), nullptr);

    // The eight-player button is pressed both times, yet the first choice seats five and only the
    // second seats seven. This relies on the first-visit flag being unset, so it must not be set
    // in this test.
    for (const char* title : {"5-Player Practice", "7-Player Practice"}) {
        lobby->open(LobbyEntry::Practice);
        choose(kEightPlayers);
        EXPECT_EQ(find<Chooser>(), nullptr);
        EXPECT_NE(findByText(title), nullptr);
        tap({40, 200});
        wait(1);
        EXPECT_EQ(find<SetupDialog>(), nullptr);
    }
    // Both dialogs are closed by now, so a layer that still has some opacity would be a backdrop
    // that outlived its dialog and keeps the lobby dark.
    EXPECT_EQ(findIf<ColorLayer>([](const Node& layer) { return layer.getOpacity() > 0; },
                                 lobby->popupParent()),
              nullptr)
        << "a backdrop is left";
}

TEST_F(DojoJourneyTest, WithoutEnergyThePlayerBuysSomeAndStarts) {
    enterWithFiveHeroes([this](server::Account& account) {
        // Full in 6000 seconds at 600 a point means ten points missing, so the dialog shows 0/10.
        account.energyFullAt[GameEnergyModeType::Practice] =
            clock().calendarSeconds() + 10 * kSecondsPerPoint;
    });
    openChooser();
    choose(kFivePlayers);
    EXPECT_NE(findByText("0/10"), nullptr);
    tapStart();
    wait(1);
    tapText("Refill");
    ASSERT_TRUE(waitUntil([this] { return findByText("10/10") != nullptr; })) << describe();
    wait(1);
    start(1);
    // The refill brings 10 and the start takes 1.
    EXPECT_EQ(energyOnServer(), 9);
    EXPECT_EQ(playerInfo().getGold(), account().gold);
}

TEST_F(DojoJourneyTest, APennilessPlayerShopsHisWayToPlayingASpecialCard) {
    static constexpr CardId kHiddenBash = 30;
    const auto touch = [this](const Node* node) {
        tap(node);
        wait(1);
    };
    const auto buy = [&](int count) {
        touch(findByTag<ClickableButtonSprite>(count, find<SpecialCardDialog>()));
    };
    enterWithFiveHeroes([this](server::Account& account) {
        account.storyProgress = "7777";
        account.gold = 0;
        account.specialCardUses = 0;
        account.energyFullAt[GameEnergyModeType::Practice] =
            clock().calendarSeconds() + 10 * kSecondsPerPoint;
    });
    openChooser();
    choose(kFivePlayers);
    tapText("Boss");
    // In the first round the refill cannot be paid, so the dialog leads to the shop, where
    // diamonds are turned into gold. The second round asks for the same refill again and can pay
    // for it.
    for (const bool hasGold : {false, true}) {
        tapStart();
        wait(1);
        touch(findByText("Refill"));
        if (!hasGold) {
            touch(findByText("Get Gold"));
            touch(findAll<ShopCurrencyConvertItemSprite>().at(0)->getBuyBtnSprite());
            touch(findByPicture("ui_button_close_normal.png"));
        }
    }

    touch(findByPicture("ui_button_rpg_cardall.png"));
    readExplanation();
    touch(findByTag(SpecialCardConfigLayer::kBuyButtonTag, find<SpecialCardConfigLayer>()));
    buy(1);
    for (const int uses : {int{kFreeRefill}, 10}) {
        touch(findByPicture("ui_cheatcard_usebuy_button.png"));
        buy(uses);
    }
    touch(findByPicture("ui_button_return_normal.png"));
    EXPECT_NE(findByText("13", find<SetupDialog>()), nullptr);

    PVCPracticeDojoGameScene* battle = start(1);
    const auto isOn = [this] { return findByPicture("ui_button_cheat_open.png") != nullptr; };
    ASSERT_EQ(BattleDriver(*this, *battle, 1).playUntil(isOn), "");
    touch(findByPicture("ui_button_cheat_open.png"));
    touch(findByTag<CardSprite>(kHiddenBash));
    // Looks at the cards in the hand on the table, not at the picker, where the card has the same
    // id.
    const auto isInHand = [battle] {
        return std::ranges::count(battle->getGameLayer()->zones().hand(), kHiddenBash,
                                  &CardSprite::getCardId) > 0;
    };
    ASSERT_TRUE(isInHand());

    const server::Account stored = account();
    // Gold: 300 from the exchange less 200 for the refill leaves 100. Diamonds: 300 less 30, 5 and
    // 25 leaves 240. Of the 13 uses one is gone already, though the card has yet to be played:
    // taking it into the hand is what costs the use.
    EXPECT_EQ(std::tuple(stored.gold, stored.diamonds, stored.specialCardUses),
              std::tuple(300 - 200, 300 - 30 - 5 - 25, 12));
    EXPECT_EQ(std::tuple(playerInfo().getGold(), playerInfo().getDiamond(),
                         playerInfo().getPlayerSpecifiedCardCanUseTimes()),
              std::tuple(stored.gold, stored.diamonds, stored.specialCardUses));

    // Played on the next seat, it leaves the hand in the game as on the table.
    GameLayer& table = *battle->getGameLayer();
    BattleDriver driver(*this, *battle, 1);
    wait(2);
    driver.player().playCard(table, *findIf<CardSprite>([](const CardSprite& card) {
                                 return card.getCardId() == kHiddenBash;
                             }));
    wait(0.5F);
    driver.player().tapSeat(*table.heroBySeat(table.state().localSeat + 1));
    wait(0.5F);
    // The button is pressed only where the choice of a seat has left something to confirm.
    if (table.buttons().confirmButton()->getIsCanTouch()) {
        touch(table.buttons().confirmButton());
    }
    wait(2);
    EXPECT_FALSE(isInHand());
    // This driver was made after the card was taken, so its count starts at zero. Playing on to
    // its first comparison makes sure that the table was checked against the game after the card
    // had left.
    EXPECT_EQ(driver.playUntil([&driver] { return driver.comparisons() > 0; }), "");
}

TEST_F(DojoJourneyTest, AStartThatTimesOutIsNotSentAgain) {
    enterWithFiveHeroes();
    openChooser();
    choose(kFivePlayers);
    // The server handles the start and takes the energy, but the client hears nothing of it.
    server().arrange(kStart, Mishap::DropReply);
    tapStart();
    answerPrompt(ErrorId::kNotConnected);
    // Long enough for a second start to go out and be charged; 8 in place of 9 would show it.
    wait(15);
    EXPECT_EQ(energyOnServer(), 9);
    EXPECT_NE(findByText("9/10"), nullptr) << describe();
}

TEST_F(DojoJourneyTest, TheEnergyAskedForAfterALoginDoesNotReopenAClosedDialog) {
    enterWithFiveHeroes();
    openChooser();
    choose(kFivePlayers);
    server().arrange(kStart, Mishap::LoseRequest);
    // Arranged before the start is tapped, because the energy is asked for after the login that
    // the prompt leads to, and that reply has to be held back.
    server().arrange(ClientJoinPVCPracticeDojoModeGameInfoRequest::kType, Mishap::DelayReply);
    tapStart();
    answerPrompt(ErrorId::kNotConnected);
    wait(3);
    tap({40, 200});
    wait(1);
    // Makes sure that the dialog is closed before the late reply is let through; otherwise the
    // last check would prove nothing.
    ASSERT_EQ(find<SetupDialog>(), nullptr);
    server().releaseDelayedReplies();
    wait(1);
    EXPECT_EQ(find<SetupDialog>(), nullptr);
}

TEST_F(DojoJourneyTest, AStartWithoutAConnectionGoesOutOnceAfterTheLogin) {
    enterWithFiveHeroes();
    openChooser();
    choose(kFivePlayers);
    server().closeConnections();
    wait(1);
    tapStart();
    answerPrompt(ErrorId::kNotConnected);
    // The battle opens without a second tap: the start that could not be sent was kept and went
    // out after the login.
    await<PVCPracticeDojoGameScene>();
    EXPECT_EQ(energyOnServer(), 9);
}

TEST_F(DojoJourneyTest, AStartTappedAgainAfterItsConnectionDroppedIsChargedOnce) {
    enterWithFiveHeroes();
    openChooser();
    choose(kFivePlayers);
    // The server has charged for this start when the connection goes, unlike in the test above,
    // where the request had not reached it.
    server().arrange(kStart, Mishap::DropConnection);
    tapStart();
    answerPrompt(ErrorId::kNotConnected);
    wait(3);
    ASSERT_NE(findByText("9/10"), nullptr) << "the energy is asked for after the login";
    tapStart();
    await<PVCPracticeDojoGameScene>();
    // Still 9 after the second tap: the start that was paid for is taken up and not charged again.
    EXPECT_EQ(energyOnServer(), 9);
}

TEST_F(DojoJourneyTest, QuittingAsksFirstAndReportsTheGameWithoutPay) {
    reachTable();
    askToQuit();
    answerPrompt(ErrorId::kConfirmQuitPractice, false);
    askToQuit();
    // Shows that a report goes out, and that the lobby minds no answer to it.
    server().arrange(kReport, Mishap::DropConnection);
    answerPrompt(ErrorId::kConfirmQuitPractice);
    await<Chooser>();
    // The arranged drop strikes when the report arrives, so a lost connection proves that the
    // report was sent.
    EXPECT_FALSE(isConnected());
    EXPECT_EQ(account().gold, kStartingGold);
    EXPECT_EQ(energyOnServer(), 9);
}

TEST_F(DojoJourneyTest, TheEndOfTheGameTakesTheQuitQuestionAway) {
    GameScene* battle = reachTable();
    askToQuit();
    ASSERT_TRUE(waitForPrompt(ErrorId::kConfirmQuitPractice));
    winAtOnce(battle);
    EXPECT_EQ(findPrompt(ErrorId::kConfirmQuitPractice), nullptr);
    leaveBoard();
    // A quit question left open does not turn the win into a game given up: the full 120 is paid.
    EXPECT_EQ(playerInfo().getGold(), kStartingGold + kBossGold);
}

TEST_F(DojoJourneyTest, TheBoardOpensOverATableWithoutItsPrompt) {
    GameScene* battle = reachTable();
    GameLayer& table = *battle->getGameLayer();
    // The prompt is put up by hand, since the game may be ended at a moment when the table shows
    // none.
    table.texts().tipMsg("TM_YOU_ASK_TO_OTH", {{"number1", "1"}, {"card1", "Beer"}});
    ASSERT_NE(find<TipMessage>(), nullptr);
    winAtOnce(battle);
    await<PVCPracticeDojoResultLayer>();
    EXPECT_EQ(find<TipMessage>(), nullptr);
    EXPECT_EQ(find<ProgressTimer>(table.localPanel().getProgressLayer()), nullptr);
}

// The server does not learn which roles were explained, so without the device's memory a role
// would be explained again after every login.
TEST_F(DojoJourneyTest, ARoleIsExplainedOnceToThePlayerNotOnceALogin) {
    const auto explained = [] {
        return playerInfo().getPlayerGameMultiPlayerModeBossRoleInfoArrayList();
    };
    GameScene* battle = reachTable();
    // "Boss" on the setup dialog is GameRoleLord in the code; having played it is what puts it in
    // the list.
    EXPECT_EQ(explained(), ArrayList{GameRoleLord});
    winAtOnce(battle);
    leaveBoard();

    launch();
    LoginSteps steps(*this);
    steps.reachButtons();
    steps.playAsGuest();
    await<CommonUILayer>();
    EXPECT_EQ(explained(), ArrayList{GameRoleLord});
}

// No mishap stands for a connection that is closed before the report is made, so that the report
// cannot even be sent at first.
class TroubledReportTest : public DojoJourneyTest,
                           public testing::WithParamInterface<std::optional<Mishap>> {};

TEST_P(TroubledReportTest, IsSentAgainAndPaysOnce) {
    GameScene* battle = reachTable();
    if (GetParam()) {
        // Arranged before the win, because ending the game is what sends the report.
        server().arrange(kReport, *GetParam());
    } else {
        server().closeConnections();
        wait(1);
    }
    winAtOnce(battle);
    answerPrompt(ErrorId::kResultNotReported);
    await<PVCPracticeDojoResultLayer>();
    // Waits its full time in vain: the second report must go through without another question.
    EXPECT_FALSE(waitForPrompt(ErrorId::kResultNotReported));

    leaveBoard();
    // Exactly one pay in every case: 1120 also where the server had handled the first report and
    // just its reply was lost, so that the second one is a repeat.
    EXPECT_EQ(account().gold, kStartingGold + kBossGold);
    EXPECT_EQ(energyOnServer(), 9);
    expectAFreshLoginToAgree();
}

INSTANTIATE_TEST_SUITE_P(Dojo, TroubledReportTest,
                         testing::Values(std::nullopt, Mishap::LoseRequest, Mishap::Refuse,
                                         Mishap::DropReply, Mishap::DropConnection));

TEST_F(DojoJourneyTest, TheSettlementKeepsAPurchaseWhoseReplyWasLostInTheGame) {
    GameScene* battle = reachTable();
    const int diamondsBefore = playerInfo().getDiamond();
    server().arrange(BuyProductRequest::kType, Mishap::DropConnection);
    sendQuietly(BuyProductRequest(PlayerBoughtType::SpecialCardUses, 10));
    wait(1);
    // Shows that the server has taken the diamonds while the client still knows nothing of it;
    // from here the two disagree until the settlement.
    ASSERT_LT(account().diamonds, diamondsBefore);

    winAtOnce(battle);
    // The purchase cost the connection, so the first report fails without a mishap of its own.
    answerPrompt(ErrorId::kResultNotReported);
    await<PVCPracticeDojoResultLayer>();
    // The settlement must bring the client the server's balance. Adding the pay to the client's
    // old figures would give the spent diamonds back on screen.
    EXPECT_EQ(playerInfo().getDiamond(), account().diamonds);
    EXPECT_EQ(playerInfo().getGold(), kStartingGold + kBossGold);
}

TEST_F(DojoJourneyTest, GivingUpTheReportLeadsToTheLobbyWithoutPay) {
    GameScene* battle = reachTable();
    // The report is lost before the server handles it; had it been handled, the gold would be paid
    // whatever the player answers.
    server().arrange(kReport, Mishap::LoseRequest);
    winAtOnce(battle);
    answerPrompt(ErrorId::kResultNotReported, false);
    await<Chooser>();
    EXPECT_EQ(account().gold, kStartingGold);
    EXPECT_EQ(playerInfo().getGold(), kStartingGold);
}

TEST_F(DojoJourneyTest, AForcedLogOutEndsTheGameWithoutPayOrASecondCharge) {
    reachTable();
    logInElsewhere();
    answerPrompt(ErrorId::kForcedOffline);
    ASSERT_TRUE(waitUntil([this] { return findByText("Play as guest") != nullptr; }, 30));
    wait(1);
    LoginSteps(*this).playAsGuest();
    await<CommonUILayer>();
    wait(2);
    openChooser();
    choose(kFivePlayers);
    // One point went for the game that was broken off, and the new login has taken no other.
    EXPECT_NE(findByText("9/10"), nullptr);
    EXPECT_EQ(playerInfo().getGold(), kStartingGold);
}

/// Each new popup of a kind that comes into view while the test waits.
template <class Popup>
class Sightings {
public:
    explicit Sightings(Harness& stage) : stage_(stage) {}

    // Looks ten times a second and counts a popup when it is not the one seen at the last look.
    // The last one is kept between calls, so a popup that stays up across two calls counts once.
    // One that comes and goes between two looks is missed.
    void watch(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1F) {
            Popup* popup = stage_.find<Popup>();
            if (popup != nullptr && popup != last_.get()) {
                ++count_;
            }
            // Null is stored too, so after a gap the next popup counts as new.
            last_ = popup;
            stage_.wait(0.1F);
        }
    }
    int count() const { return count_; }

private:
    Harness& stage_;
    WeakRef<Popup> last_;
    int count_ = 0;
};

// Follows one gain through its chain: a game's experience raises a hero, the hero's level adds
// lordship, and the lordship reaches a new level whose celebration must come once. The second half
// buys a boost with diamonds and expects the VIP grade to follow.
TEST_F(DojoJourneyTest,
       AWinRaisesTheLordshipCelebratedOnceInTheBattleAndAVipGradeFollowsInTheLobby) {
    // One experience point short of the heroes' second level, whose lordship reaches level 2.
    std::uint32_t levelTwo = 0;
    enterWithFiveHeroes([&](server::Account& account) {
        const auto& lordship = gameData().standing().getGameLordshipLevelRewardDetailInfo();
        levelTwo = lordship.at(2).getLordshipValue();
        const std::uint32_t forHeroLevel =
            gameData().modes().getHeroLevelUpGotLordShipArrayList()[0];
        ASSERT_GT(forHeroLevel, 0U);
        // Leaves the account short by exactly what one hero's new level gives, so a single hero
        // that levels up reaches the threshold.
        account.lordshipPoints = levelTwo - forHeroLevel;
        for (auto& [id, hero] : account.heroes) {
            hero = {.level = 1,
                    .experience = gameData().modes().getGameHeroExpInfoArrayList()[0] - 1};
        }
    });
    ASSERT_EQ(playerInfo().getPlayerLordShipLevel(), 1);
    SettingsStore::shared().setBoolForKey(kFirstVisitDone, true);
    std::vector<std::string> heard;
    NoticeObservers notices;
    // Both notices are written to one list, so that their order can be checked and not just their
    // arrival.
    notices.on<ClientReceivePVCPracticeDojoModeGameWinInfoResponse>(
        [&](const auto&) { heard.emplace_back("settlement"); });
    notices.on<ServerSendClientLordShipLevelUpInfoResponse>([&](const auto& news) {
        heard.push_back(fmt::format("lordship {}", news.lordship.level));
    });

    openChooser();
    // Made outside the loop, so the count runs over all the games played and over the lobby
    // afterwards.
    Sightings<LordshipLevelUpAnimationLayer> celebrations(*this);
    for (std::uint32_t seed = 1; account().lordshipPoints < levelTwo; ++seed) {
        ASSERT_LT(seed, 30U) << "no game was won";
        choose(kFivePlayers);
        tapText("Drunk");
        PVCPracticeDojoGameScene* battle = start(seed);
        ASSERT_EQ(BattleDriver(*this, *battle, seed).playToEnd(), "") << seed;
        await<PVCPracticeDojoResultLayer>();
        // Watches before leaveBoard, whose taps would dismiss the celebration uncounted.
        celebrations.watch(6);
        leaveBoard();
    }
    EXPECT_EQ(celebrations.count(), 1) << "in the battle, over its result";
    // Lost games are settled too; the news follows the reply of the won one.
    ASSERT_GE(heard.size(), 2U);
    EXPECT_THAT(std::vector(heard.end() - 2, heard.end()),
                testing::ElementsAre("settlement", "lordship 2"));
    EXPECT_EQ(std::ranges::count(heard, "lordship 2"), 1);
    celebrations.watch(5);
    EXPECT_EQ(celebrations.count(), 1) << "and not again in the lobby";

    const server::Account stored = account();
    EXPECT_EQ(playerInfo().getPlayerLordShipLevel(), 2);
    EXPECT_EQ(playerInfo().getPlayerLordShipNumber(), static_cast<int>(stored.lordshipPoints));
    // The upper end of level 2 is the value at which level 3 begins, hence the entry at 3.
    EXPECT_EQ(
        playerInfo().getPlayerCurrentLevelLordShipMaxNumber(),
        static_cast<int>(
            gameData().standing().getGameLordshipLevelRewardDetailInfo().at(3).getLordshipValue()));
    expectAFreshLoginToAgree();
    EXPECT_EQ(playerInfo().getPlayerLordShipLevel(), 2);

    // Back in the lobby, a week in the house paid in diamonds counts towards the first VIP grade.
    ASSERT_EQ(playerInfo().getPlayerCurrentVIPGradeValue(), 0);
    tap(find<MainMenuLayer>()->getButton(LobbyEntry::Shop));
    wait(2);
    auto* shop = find<ShopMainLayer>();
    ASSERT_NE(shop, nullptr);
    tap(shop->getMenu()->tile(ShopMainMenuLayer::Tile::Boosts));
    wait(1.2F);
    tap(findByTag<ShopFunctionBufferItemSprite>(kWeekInTheHouse, shop));
    wait(1.2F);
    // The purchase may ask for confirmation or go straight through; both are accepted.
    if (auto* confirmation = find<ConfirmBuylayer>(shop)) {
        tap(findByTag(ConfirmBuylayer::kBuyButtonTag, confirmation));
    }
    Sightings<GamePlayerVIPGradeUpdateAnimationLayer> vip(*this);
    vip.watch(8);
    EXPECT_EQ(vip.count(), 1);
    EXPECT_EQ(playerInfo().getPlayerCurrentVIPGradeValue(), 1);
    // The progress towards the grade must match the server's as well, since the grade alone would
    // hide a wrong amount.
    EXPECT_EQ(playerInfo().getPlayerVIPCurrentRechargeValue(),
              static_cast<int>(account().vipValue));
    expectAFreshLoginToAgree();
    EXPECT_EQ(playerInfo().getPlayerCurrentVIPGradeValue(), 1);
    EXPECT_EQ(playerInfo().getPlayerLordShipLevel(), 2);
}

} // namespace
} // namespace grumbleton
