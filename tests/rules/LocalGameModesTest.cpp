// The hosts that the battle scenes build, on the real data files.

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/SearchPaths.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/TowerTable.h"
#include "net/GameSetupMessages.h"
#include "net/NotificationQueue.h"
#include "rules/game/LocalGame.h"
#include "rules/hosts/DataSnapshots.h"
#include "rules/hosts/LocalGameServer.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

using namespace std::chrono_literals;

// The hosts under test read process-wide state, so the constructor sets up the search paths, data,
// clock and environment hook before a test body builds its host.
class LocalGameModes : public testing::Test {
protected:
    LocalGameModes() {
        SearchPaths::shared().setSearchPaths({"android/en/plistFile", "android/common/plistFile"});
        gameData().loadAllData();
        Clock::install(&clock_);
        // With a fixed seed and the computer answering for the human, a game reaches its first
        // turn without any answer from the test.
        LocalGameServer::setEnvironmentHook([](GameEnvironment& environment) {
            environment.seed = 1;
            environment.computerPlaysHumans = true;
        });
    }

    // A test's hosts are locals of its body and are gone by now. The clock is uninstalled here
    // because clock_, a member, is destroyed only after this body ends. Messages that the games
    // queued are dropped with the loaded data, so the next test starts from a fresh load.
    ~LocalGameModes() override {
        LocalGameServer::setEnvironmentHook({});
        Clock::install(nullptr);
        NotificationQueue::sharedNotificationQueue().discardPending();
        GameConfigDataManage::purgePlistDataManager();
    }

    // Moves the clock in steps of 100 ms until the turn count leaves zero. A game that finishes
    // earlier fails the test instead of looping forever. A failed ASSERT returns from this helper
    // only, so the caller's own checks still run.
    void runToFirstTurn(LocalGameServer& host) {
        ASSERT_TRUE(host.startGame());
        const LocalGame& game = *host.getGame();
        while (game.getGameStatData().getTurnCount() == 0) {
            ASSERT_FALSE(game.getIsGameFinished());
            clock_.advance(100ms);
        }
    }

    ManualClock clock_;
};

TEST_F(LocalGameModes, APracticeGameUsesThePlayersHeroAsItWasAtTheStart) {
    // Hero 2 is left as the sole hero bought, which makes the hero expected below certain.
    for (HeroCardInfo* each : gameData().heroes().getAllHeroDetailInfo()) {
        each->setHeroBoughtStatus(each->getHeroCardID() == 2);
    }
    HeroCardInfo& hero = *gameData().heroes().getSingleHeroDetailInfo(2);
    hero.setCurrentHeroPracticeLevel(9);
    LocalGameServer host(GameServerType::EightRage, -1, 8, GameRoleTraitor);
    // The level is 9 when the host is built and 10 before the game starts. Finding 9 in the game
    // shows that the host took its copy at construction.
    hero.setCurrentHeroPracticeLevel(10);
    runToFirstTurn(host);

    const GamePlayer& human = *host.getGame()->getPlayerNotAI();
    EXPECT_EQ(human.getRole(), GameRoleTraitor);
    EXPECT_EQ(human.getHeroID(), 2);
    EXPECT_EQ(human.getHeroLevel(), 9);
    EXPECT_EQ(human.getMaxHP(), static_cast<int>(hero.getHeroMaxHp()));
    EXPECT_GT(NotificationQueue::sharedNotificationQueue().pendingCount(), 0U);
}

TEST_F(LocalGameModes, ATowerFloorStrengthensItsBoss) {
    const PagodaInitData& tower = *gameData().tower().getCurrentGamePagodaDetailDataInfo();
    const PVCPagodaBossInfo& boss = *tower.getBossInfoForId(1012);
    const int top = static_cast<int>(tower.getTowerInfo().size()) - 1;
    // The same boss stands on each floor, so the list has one entry per floor and the floor index
    // picks out just the floor's strengthening.
    const IdList bosses(tower.getTowerInfo().size(), static_cast<HeroId>(boss.getHeroCardID()));
    GamePagodoSelfHeroInfo climber;
    climber.setGamePagodoSelfHeroID(1);
    climber.setGamePagodoSelfHeroBloodValue(2);

    LocalGameServer host(bosses, {climber}, top);
    runToFirstTurn(host);
    const GamePlayer& seat = *host.getGame()->getBoss();
    // This is a lower bound: the boss has at least its own hit points plus the last floor's
    // addition.
    EXPECT_GE(seat.getMaxHP(),
              static_cast<int>(boss.getHeroMaxHp()) + tower.getTowerInfo().back().additionalHp);
    EXPECT_EQ(seat.getHeroLevel(), tower.getTowerInfo().back().BossLevel);
    EXPECT_NE(seat.findSkillByID(static_cast<SkillId>(boss.getHeroSkillIDList().front())), nullptr);

    // Floors are counted from 0, so with 10 floors top is 9 and top + 1 is 10, one past the end.
    // No game comes of it and the start reports false.
    EXPECT_FALSE(LocalGameServer(bosses, {climber}, top + 1).startGame());
}

TEST_F(LocalGameModes, AHostWithoutAGameDoesNotStart) {
    LocalGameServer host(static_cast<GameServerType>(5), -1, 5, GameRoleNone);
    EXPECT_FALSE(host.startGame());
    // An answer is still accepted when there is no game to receive it; just the start reports
    // failure.
    EXPECT_TRUE(host.playerClickedCancel());
    EXPECT_FALSE(LocalGameServer(LocalGameServer::Team{}, LocalGameServer::Team{}).startGame());
}

TEST_F(LocalGameModes, TheCopiedTablesAgreeWithTheDataOnEnhancedCards) {
    const auto copy = snapshotRuleTables(gameData());
    for (const HeroId hero : {1, 17, 1001}) {
        // ANYCARD itself is included in the range. Each kind is compared at 30 levels for three
        // heroes, 90 comparisons, and the first disagreement ends the test.
        for (std::uint8_t kind = 0; kind <= ANYCARD; ++kind) {
            for (std::uint8_t level = 1; level <= 30; ++level) {
                const auto status =
                    gameData().heroLevels().getGeneralCardEnhanceStatusNeumByGeneralCardIDAndHeroID(
                        kind, hero, level);
                ASSERT_EQ(copy->isCardEnhanceable(static_cast<CARDDETAILTYPE>(kind), hero, level),
                          status == GeneralCardEnhanceStatusNeum::Enhanced);
            }
        }
    }
}

} // namespace
} // namespace grumbleton
