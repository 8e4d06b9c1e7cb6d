// The training road from the lobby: the menu's sign, the chooser, a whole training game against the
// computer, the account that walks the road, and back, against the real server.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/panels/HeroLayer.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "modes/training/AITrianResultAccount.h"
#include "modes/training/AITrianRoadLayer.h"
#include "modes/training/TrainingGameScene.h"
#include "net/LocalMessages.h"
#include "net/TrainingMessages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "server/Mishap.h"
#include "server/topics/training/TrainingAccount.h"
#include "support/JourneyTest.h"
#include "support/battle/BattleDriver.h"
#include "widgets/GameUiTip.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

// Lies 20 m before the chest, which is just the smallest gain below: 400 + 20 = 420.
constexpr int kStartingDistance = 400;
/// The first chest, at 420 m, which any training game reaches from 400 m.
constexpr int kFirstChestGold = 300;
constexpr int kFirstChestDiamonds = 5;
// One point of energy takes this long to come back, so an empty store of ten needs 6000 seconds.
constexpr int kSecondsPerPoint = 600;
constexpr int kFullEnergy = 10;

// One game offered by the chooser: its button, the room and number of heroes it must lead to, and
// the metres for a win and a loss. Each gain has to reach the chest at 420 m without reaching
// another that pays, as the test expects exactly one payment.
struct Kind {
    const char* button;
    int room;
    std::size_t seats;
    int wonMetres;
    int lostMetres;
};

class TrainingJourneyTest : public JourneyTest {
protected:
    // The hook is static, so it is cleared even after tests that never set it.
    ~TrainingJourneyTest() override { LocalGameServer::setEnvironmentHook({}); }

    // The default progress has enough stars to open the practice; "7" has three and leaves it
    // locked.
    void enterAt(int distance, const char* progress = "777") {
        enterMainMenu([&](server::Account& account) {
            account.storyProgress = progress;
            // try_emplace adds a hero only where it is missing and leaves an existing one as it
            // is.
            account.heroes.try_emplace(1);
            account.heroes.try_emplace(8);
            account.part<server::TrainingAccount>().distance = distance;
        });
        wait(2);
    }

    MenuButton* sign() { return find<MainMenuLayer>()->getButton(LobbyEntry::AITraining); }

    // Waits for the progress button as well, since the layer alone does not mean that it is ready.
    // The same class also shows the result after a game. As the function returns a value, it
    // cannot use ASSERT: a timeout is noted and null may come back.
    AITrianResultAccount* awaitChooser() {
        EXPECT_TRUE(waitUntil(
            [this] {
                auto* chooser = find<AITrianResultAccount>();
                return chooser != nullptr && chooser->getProgressButton() != nullptr;
            },
            30))
            << describe();
        wait(1);
        return find<AITrianResultAccount>();
    }

    // The account stores no count of points, only the time at which energy is full again. Without
    // an entry it is full.
    int energyOnServer() {
        const server::Account stored = account();
        const auto& times = stored.energyFullAt;
        const auto full = times.find(GameEnergyModeType::Practice);
        const std::int64_t wait =
            full == times.end() ? 0 : full->second - clock().calendarSeconds();
        // The seconds left are rounded up to whole missing points: 590 left gives (590 + 599) /
        // 600 = 1 missing, so 9 remain. A time already past gives 0 missing and thus 10, and the
        // max keeps a time long past from giving more.
        return kFullEnergy -
               static_cast<int>(std::max<std::int64_t>(wait + kSecondsPerPoint - 1, 0) /
                                kSecondsPerPoint);
    }

    /// What the lobby shows of the player's money, and the distance that the profile holds.
    std::string standing() {
        // Gives the money shown time to settle, because the texts are later compared as they
        // stand.
        wait(3);
        MoneyShowLayer* money = find<CommonUILayer>()->getPlayerMoneyLayer();
        return fmt::format("{} distance {}", fmt::join(visibleTexts(money), " "),
                           playerInfo().getPlayerDistance());
    }
};

class TrainingGameKindTest : public TrainingJourneyTest,
                             public testing::WithParamInterface<Kind> {};

TEST_P(TrainingGameKindTest, AGameFromTheMenuWalksTheRoadPaysItsChestOnceAndComesBack) {
    static constexpr std::uint32_t kSeed = 3;
    enterAt(kStartingDistance);
    const server::Account before = account();
    ASSERT_NE(sign(), nullptr);
    ASSERT_FALSE(sign()->getIsBtnLock());
    tap(sign());
    AITrianResultAccount* chooser = awaitChooser();
    ASSERT_NE(chooser, nullptr);

    // The client's shared generator, the local rules and the driver all get the same seed, which
    // makes the game repeatable. This has to happen before the button starts it.
    Random48::shared().seed(kSeed);
    LocalGameServer::setEnvironmentHook([](GameEnvironment& game) { game.seed = kSeed; });
    tap(findByPicture(GetParam().button, chooser));
    ASSERT_TRUE(waitUntil([this] { return find<TrainingGameScene>() != nullptr; }, 30))
        << describe();
    auto* battle = find<TrainingGameScene>();
    EXPECT_EQ(battle->getRoomType(), GetParam().room);
    EXPECT_EQ(energyOnServer(), kFullEnergy - 1) << "the start costs a point";
    ASSERT_EQ(BattleDriver(*this, *battle, kSeed).playToEnd(), "");
    EXPECT_EQ(findAll<HeroLayer>().size(), GetParam().seats);

    ASSERT_TRUE(waitUntil([battle] { return battle->getAccount() != nullptr; }, 30)) << describe();
    AITrianResultAccount* shown = battle->getAccount();
    // The test does not assume who wins; the picture shown decides which gain to expect. With five
    // players a win ends at 500 m and a loss at 430 m.
    const bool won = findByPicture("ui_label_Scoreboard_youwin.png", shown) != nullptr;
    const int gained = won ? GetParam().wonMetres : GetParam().lostMetres;
    EXPECT_EQ(account().part<server::TrainingAccount>().distance, kStartingDistance + gained);
    // Set while a started game awaits its report, so false here means that the server has taken
    // the result.
    EXPECT_FALSE(account().part<server::TrainingAccount>().isUnsettled);
    EXPECT_EQ(account().gold, before.gold + kFirstChestGold) << "the chest at 420 m, once";
    EXPECT_EQ(account().diamonds, before.diamonds + kFirstChestDiamonds);
    EXPECT_NE(findByText(fmt::format("{} m", gained), shown), nullptr) << describe(shown);
    EXPECT_EQ(playerInfo().getPlayerDistance(), kStartingDistance + gained);

    // The marker walks past the chest and stands where the server says.
    wait(8);
    // The marker writes "460m" without a space, while the gain above is written "60 m" with one.
    EXPECT_NE(findByText(fmt::format("{}m", kStartingDistance + gained), shown->getRoad()), nullptr)
        << describe(shown->getRoad());
    for (const char* share :
         {"ui_button_Scoreboard_Twitter.png", "ui_button_Scoreboard_facebook.png"}) {
        auto* button = dynamic_cast<ZoomInOutButtonSprite*>(findByPicture(share, shown));
        ASSERT_NE(button, nullptr) << share;
        EXPECT_FALSE(button->getIsCanTouch()) << share << " opens nothing";
        EXPECT_TRUE(button->getIsShowGray()) << share;
    }

    tap(findByPicture("ui_button_Scoreboard_return.png", shown));
    ASSERT_TRUE(waitUntil([this] { return find<MainMenuScene>() != nullptr; }, 30));
    ASSERT_NE(awaitChooser(), nullptr) << "return goes back to the chooser";
    // Coming back must not pay the chest a second time.
    EXPECT_EQ(account().gold, before.gold + kFirstChestGold);

    // Read before the restart and again after a new login, both times with the chooser open. Money
    // or metres that the client had counted differently from the server would show up as a
    // difference.
    const std::string shownStanding = standing();
    launch();
    LoginSteps steps(*this);
    steps.reachButtons();
    steps.playAsGuest();
    ASSERT_TRUE(waitUntil([this] { return find<CommonUILayer>() != nullptr; }, 30));
    tap(sign());
    ASSERT_NE(awaitChooser(), nullptr);
    EXPECT_EQ(standing(), shownStanding) << "a fresh login agrees with the screen";
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrainingGameKindTest,
                         testing::Values(Kind{"ui_button_AI5player_normal.png",
                                              AITrianResultAccount::kFivePlayersRoom, 5, 100, 30},
                                         Kind{"ui_button_AI1V1_normal.png",
                                              AITrianResultAccount::kOneVersusOneRoom, 2, 60, 20}));

TEST_F(TrainingJourneyTest, AgainStartsAnotherGameThatTheServerChargesFor) {
    enterAt(kStartingDistance);
    tap(sign());
    Random48::shared().seed(1);
    LocalGameServer::setEnvironmentHook([](GameEnvironment& game) { game.seed = 1; });
    tap(findByPicture("ui_button_AI1V1_normal.png", awaitChooser()));
    ASSERT_TRUE(waitUntil([this] { return find<TrainingGameScene>() != nullptr; }, 30));
    // Held weakly, because the next game replaces this scene and may destroy it.
    const WeakRef<TrainingGameScene> first = find<TrainingGameScene>();
    ASSERT_EQ(BattleDriver(*this, *first, 1).playToEnd(), "");
    ASSERT_TRUE(waitUntil([&first] { return first && first->getAccount() != nullptr; }, 30));
    const int walked = account().part<server::TrainingAccount>().distance;

    tap(findByPicture("ui_button_Scoreboard_again.png", first->getAccount()));
    ASSERT_TRUE(waitUntil(
        [this, &first] {
            auto* next = find<TrainingGameScene>();
            // Once the first scene is gone its reference gives null, so any training scene found
            // then counts as the new one.
            return next != nullptr && next != first.get();
        },
        30))
        << describe();
    // Energy also comes back with time: of the 1200 seconds owed, more than 600 must still be left
    // for two points to be missing.
    EXPECT_EQ(energyOnServer(), kFullEnergy - 2);
    // The second game is charged and open, but it adds no metres until its result is reported.
    EXPECT_TRUE(account().part<server::TrainingAccount>().isUnsettled);
    EXPECT_EQ(account().part<server::TrainingAccount>().distance, walked);
}

TEST_F(TrainingJourneyTest, AStartTappedAgainAfterItsConnectionDroppedIsChargedOnce) {
    enterAt(kStartingDistance);
    tap(sign());
    // Arranged before the tap, so that the first start request is the one that meets the dropped
    // connection.
    server().arrange(ClientSendStartAITrainingGameInfoRequest::kType,
                     server::Mishap::DropConnection);
    tap(findByPicture("ui_button_AI5player_normal.png", awaitChooser()));
    wait(0.5F);
    answerPrompt(ErrorId::kNotConnected);
    wait(3);
    // The second try picks the other game on purpose: the room stored on the server then tells
    // which of the two starts holds, and a single point may be missing.
    tap(findByPicture("ui_button_AI1V1_normal.png", awaitChooser()));
    ASSERT_TRUE(waitUntil([this] { return find<TrainingGameScene>() != nullptr; }, 30))
        << describe();
    EXPECT_EQ(energyOnServer(), kFullEnergy - 1);
    EXPECT_EQ(account().part<server::TrainingAccount>().roomType,
              AITrianResultAccount::kOneVersusOneRoom);
}

TEST_F(TrainingJourneyTest, TheSignStaysLockedUntilThePracticeOpens) {
    enterAt(0, "7");
    ASSERT_NE(sign(), nullptr);
    EXPECT_TRUE(sign()->getIsBtnLock());
    press(centerOf(sign()));
    ASSERT_NE(find<GameUiTip>(), nullptr);
    // Read from the game's own data, so the test still holds if the number of stars changes. The 3
    // in the expected text comes from the single "7" in the progress.
    const int needed = gameData().story().getSpecifiedGameModeNeedRPGStarNumber(
        RPGUnlockGameModeEnum::PracticeFivePlayers);
    EXPECT_THAT(
        visibleTexts(find<GameUiTip>()),
        testing::IsSupersetOf({fmt::format("(3/{})", needed),
                               languageText().getMainLayerAItrainingButtonLockTipTxt()[0] + "\n"}));
    release();
    // Letting go over a locked sign must not open the chooser, even after a while.
    wait(2);
    EXPECT_EQ(find<AITrianResultAccount>(), nullptr);
}

TEST_F(TrainingJourneyTest, WithoutEnergyThePlayerBuysSomeAndStarts) {
    enterMainMenu([this](server::Account& account) {
        account.storyProgress = "777";
        // Full only in 10 × 600 = 6000 seconds, which means no energy now. The few seconds until
        // the check do not matter: 5990 left still round up to ten missing points.
        account.energyFullAt[GameEnergyModeType::Practice] =
            clock().calendarSeconds() + kFullEnergy * kSecondsPerPoint;
    });
    wait(2);
    tap(sign());
    AITrianResultAccount* chooser = awaitChooser();
    ASSERT_NE(chooser, nullptr);
    tap(findByPicture("ui_button_AI5player_normal.png", chooser));
    wait(1);
    EXPECT_EQ(find<TrainingGameScene>(), nullptr);
    EXPECT_EQ(energyOnServer(), 0);
    // A start refused for want of energy leaves no open game on the server.
    EXPECT_FALSE(account().part<server::TrainingAccount>().isUnsettled);
    EXPECT_EQ(find<AITrianResultAccount>(), nullptr) << "the offer comes in its place";
    tapText("Refill");
    ASSERT_TRUE(waitUntil([this] { return find<TrainingGameScene>() != nullptr; }, 30))
        << "the refill starts the game chosen\n"
        << describe();
    // The refill brings all ten points and the start takes one, so 9 are left.
    EXPECT_EQ(energyOnServer(), kFullEnergy - 1);
    EXPECT_EQ(playerInfo().getGold(), account().gold) << "the refill is paid on both sides";
}

// A mishap strikes the report of the result; an empty value means that the connections are closed
// before the report is sent.
class TroubledTrainingReportTest
    : public TrainingJourneyTest,
      public testing::WithParamInterface<std::optional<server::Mishap>> {};

/// Whatever becomes of the report or its answer, the result is sent again, the chest is paid once,
/// and the screen shows the server's money.
TEST_P(TroubledTrainingReportTest, IsSentAgainAndPaysOnce) {
    enterAt(kStartingDistance);
    const server::Account before = account();
    tap(sign());
    tap(findByPicture("ui_button_AI1V1_normal.png", awaitChooser()));
    ASSERT_TRUE(waitUntil([this] { return find<TrainingGameScene>() != nullptr; }, 30));
    auto* battle = find<TrainingGameScene>();
    const auto isInPlay = [battle] {
        // There is no layer until the table is up, so it is checked before its state is read.
        return battle->getGameLayer() != nullptr && battle->getGameLayer()->state().inPlay;
    };
    ASSERT_EQ(BattleDriver(*this, *battle, 1).playUntil(isInPlay), "");
    constexpr auto kReport = ClientSendAITrainingGameOverInfoRequest::kType;
    if (GetParam()) {
        server().arrange(kReport, *GetParam());
    } else {
        server().closeConnections();
        wait(1);
    }
    // Stopped first, so that the local game cannot reach an end of its own beside the one posted
    // next.
    battle->getGameServer()->stopGame();
    NotificationQueue::sharedNotificationQueue().post(
        std::make_shared<LocalServerNoticeClientAITrainingGameOverResponse>(
            true, 0, ArrayList<AIPlayerSettlementInfo>{}));
    wait(0.5F);
    // The answer sends the report again, which the server then has to recognise if it had already
    // counted the first.
    answerPrompt(ErrorId::kResultNotReported);
    ASSERT_TRUE(waitUntil([battle] { return battle->getAccount() != nullptr; }, 30)) << describe();
    wait(1);
    EXPECT_EQ(account().gold, before.gold + kFirstChestGold);
    // A win of 60 m counted once gives 460 m; 520 m would mean that both reports were counted.
    EXPECT_EQ(account().part<server::TrainingAccount>().distance, kStartingDistance + 60);
    // Compared with the account and not with a fixed sum, since an answer that got lost must not
    // leave the client with money of its own reckoning.
    EXPECT_EQ(playerInfo().getGold(), account().gold);
    EXPECT_EQ(playerInfo().getDiamond(), account().diamonds);
}

INSTANTIATE_TEST_SUITE_P(Mishaps, TroubledTrainingReportTest,
                         testing::Values(std::nullopt, server::Mishap::LoseRequest,
                                         server::Mishap::DropReply,
                                         server::Mishap::DropConnection));

} // namespace
} // namespace grumbleton
