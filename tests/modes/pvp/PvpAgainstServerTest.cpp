/*
 * Plays five-player and one-versus-one games from the lobby's buttons against the real server,
 * with computer players in the other seats. The first fixture opens the five-player mode and
 * follows the road as far as the table. The second starts its own server with a racing clock,
 * plays on to the result board and compares three things: what the client shows, what the server
 * has stored, and what a fresh login brings back. The account has to be read before the game,
 * because gold and hero progress are judged against that copy.
 */
#include "lobby/LobbyTest.h"

#include <chrono>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>

#include "base/SettingsStore.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "modes/pvp/GamePVPCustomModeSettlementLayer.h"
#include "modes/pvp/GamePVPModeSettlementLayers.h"
#include "modes/pvp/MatchingPanels.h"
#include "modes/pvp/PVPGameScene.h"
#include "modes/pvp/PvpFlow.h"
#include "support/RacingClock.h"

namespace grumbleton {
namespace {

/// The road into a five-player game, all the way to the table, against the real server, which
/// fills the room with computer players.
class PvpAgainstServerTest : public LobbyTest {
protected:
    // A test with its own settings needs its server running before logIn(), so that the account is
    // made on that server. Without settings the fixture starts none here.
    explicit PvpAgainstServerTest(std::optional<server::ServerSettings> settings = std::nullopt) {
        if (settings) {
            startServer(*settings);
        }
        LobbyFlows::shared().add<CarouselFlow>();
        LobbyFlows::shared().add<MultiplayerFlow>();
        LobbyFlows::shared().add<PvpFlow>();
        logIn([](server::Account& account) {
            account.storyProgress = "777";
            account.nickname = "Ragna";
        });
        SettingsStore::shared().setBoolForKey("GamePVP5PeopleModeBtnFirstClickedFlag", true);
        LevelClockInfo& locks = *gameData().modes().getLevelClockInfo();
        // Unlock level 1 and the set flag open the five-player mode for the account.
        locks.setPVP5PeopleUnlockLevel(1);
        locks.setPVP5PeopSelectedModeClockLevelFlag(true);
        SceneRouter::shared().mainMenu = [] { return MainMenuScene::create(); };
    }

    PVPGameScene* battle() const { return dynamic_cast<PVPGameScene*>(scene()); }

    /// The server waits on the time of day: frames go by while it passes.
    bool waitReally(const std::function<bool()>& done, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            // The condition is tested before the deadline, so one that comes true during the last
            // pass still counts. Each pass plays 0.1 seconds of frames but sleeps 20 milliseconds
            // of real time, so the client's time can run up to five times as fast as the server's.
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            wait(0.1F);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
};

TEST_F(PvpAgainstServerTest, AFivePlayerGameFillsWithTheComputerAndStarts) {
    enter();
    lobby_->open(LobbyEntry::Multiplayer);
    wait(0.6F);
    tap(findByPicture("ui_button_expert_normal.png"));
    ASSERT_TRUE(waitUntil([this] { return find<GamePVPCustomModeMatchingLayer>() != nullptr; }, 5));
    using std::chrono_literals::operator""s;
    // These limits are real time: up to 20 seconds for the room to fill and the battle to open,
    // then up to 40 for the table.
    ASSERT_TRUE(waitReally([this] { return battle() != nullptr; }, 20s)) << describe();
    ASSERT_TRUE(waitReally([this] { return battle()->getGameLayer() != nullptr; }, 40s))
        << describe();
    EXPECT_EQ(battle()->getModeType(), ModeType::FiveSeats);
}

/// The same road, on a server whose games wait on no turn in real time and whose room fills at
/// once, played to the end: the human seat answers as the table lets it, or the server's silence.
class PvpWholeGameTest : public PvpAgainstServerTest {
protected:
    // The settings pass through the base constructor, which starts the server with them before it
    // logs in.
    PvpWholeGameTest()
        : PvpAgainstServerTest(server::ServerSettings{
              .matchWait = std::chrono::milliseconds(50), .gameClock = &racing_, .gameSeed = 17}) {}

    // Asks for the boards' base class, so that the test does not depend on which board derived
    // from it comes up.
    GamePVPModeSettlementLayerBase* standardBoard() const {
        return find<GamePVPModeSettlementLayerBase>();
    }
    GamePVPCustomModeSettlementLayer* soloBoard() const {
        return find<GamePVPCustomModeSettlementLayer>();
    }

    /// From the lobby's entry, by its button, to the board that `isBoard` looks for.
    void playToBoard(LobbyEntry entry, const char* button, const std::function<bool()>& isBoard) {
        enter();
        lobby_->open(entry);
        wait(0.6F);
        tap(findByPicture(button));
        using std::chrono_literals::operator""s;
        ASSERT_TRUE(waitReally([this] { return battle() != nullptr; }, 20s)) << describe();
        ASSERT_TRUE(waitReally(isBoard, 60s)) << describe();
        // The score is stored as the board counts, so reading the player's data sooner could still
        // give the old value.
        wait(8); // The counts run to their ends.
    }

    /// Every hero the player owns stands on the device as the server stored it; a game that paid
    /// gold moved the hero played on.
    void expectHeroesAsStored(const server::Account& before) {
        const server::Account stored = account();
        bool trained = false;
        for (const auto& [id, hero] : stored.heroes) {
            const HeroCardInfo* shown = gameData().heroes().getSingleHeroDetailInfo(id);
            ASSERT_NE(shown, nullptr) << id;
            EXPECT_EQ(shown->getCurrentHeroPracticeLevel(), hero.level) << id;
            EXPECT_EQ(shown->getCurrentHeroPracticeExperience(), hero.experience) << id;
            const server::OwnedHero& was = before.heroes.at(id);
            // A change of either value is enough: the same level with more experience counts as
            // trained, and so does a new level.
            trained = trained || was.level != hero.level || was.experience != hero.experience;
        }
        // A game that paid nothing, such as one with the computer alone, need not have trained
        // anybody.
        if (stored.gold > before.gold) {
            EXPECT_TRUE(trained) << "a won game trains the hero that won it";
        }
    }

    // Static because the base constructor hands its address to the server before this class's own
    // members are constructed. It also outlives each test's fixture.
    static inline RacingClock racing_;
};

TEST_F(PvpWholeGameTest, AFivePlayerGameEndsOnABoardThatAFreshLoginAgreesWith) {
    const server::Account before = account();
    // The game may end on either board, so both are accepted, and the gold check below depends on
    // which one came up.
    playToBoard(LobbyEntry::Multiplayer, "ui_button_expert_normal.png",
                [this] { return standardBoard() != nullptr || soloBoard() != nullptr; });
    if (HasFatalFailure()) {
        return;
    }
    // Kept in locals because the later login fills the player's data anew. Comparing the two shows
    // that the client's own sums match what the server sends.
    const int shownGold = playerInfo().getGold();
    const int shownScore = playerInfo().getCurrentStandardModePlayerScore();

    const server::Account stored = account();
    EXPECT_EQ(shownGold, stored.gold);
    if (soloBoard() != nullptr) {
        EXPECT_EQ(stored.gold, before.gold) << "a game with only the computer pays nothing";
    }
    expectHeroesAsStored(before);
    resetClient();
    // No account setup is passed this time, so the stored account is read back as the game left
    // it.
    logIn();
    EXPECT_EQ(playerInfo().getGold(), shownGold);
    EXPECT_EQ(playerInfo().getCurrentStandardModePlayerScore(), shownScore);
    expectHeroesAsStored(before);
}

TEST_F(PvpWholeGameTest, A1V1FreeGameWithTheComputerIsSettledAsTheServerStoresIt) {
    const server::Account before = account();
    SettingsStore::shared().setBoolForKey("GamePVP1V1FreeModeBtnFirstClickedFlag", true);
    LevelClockInfo& locks = *gameData().modes().getLevelClockInfo();
    // The base fixture opens the five-player mode alone, so the duel is unlocked here before the
    // lobby is entered.
    locks.setPVP1V1FreeModeUnlockLevel(1);
    locks.setPVP1V1FreeModeUnlockLevelFlag(true);
    playToBoard(LobbyEntry::OneVersusOne, "ui_button_1v1_normal.png",
                [this] { return find<GamePVP1V1FreeModeSettlementLayer>() != nullptr; });
    if (HasFatalFailure()) {
        return;
    }
    const int shownGold = playerInfo().getGold();
    const ArrayList<GameWinRataInfo> shownRecord = playerInfo().getSpecial1V1FreeModeInfo();
    // Adds up wins, losses and escapes over the sides. One win as guard gives 1; the same game
    // also booked for the other role, or also as an escape, would give 2.
    const std::uint32_t games =
        std::accumulate(shownRecord.begin(), shownRecord.end(), 0U,
                        [](std::uint32_t sum, const GameWinRataInfo& side) {
                            return sum + side.wins + side.losses + side.escapes;
                        });
    EXPECT_EQ(games, 1U) << "the game counts once, on the side of the role";
    expectHeroesAsStored(before);

    resetClient();
    logIn();
    EXPECT_EQ(playerInfo().getGold(), shownGold);
    EXPECT_EQ(playerInfo().getSpecial1V1FreeModeInfo(), shownRecord);
    expectHeroesAsStored(before);
}

} // namespace
} // namespace grumbleton
