/*
 * Checks how the server settles a finished game, by what each player hears over a real connection
 * and by what the stored accounts hold afterwards. The fixture replaces the handler of one request
 * with a call to `settleGame` on its own `game_`, so a test describes a game there, sends
 * `PlayerTrusteeshipRequest` and has that game settled. Pushed messages are then read from the
 * peers and compared with the accounts, which the tests also edit beforehand to set a known start.
 * A game is told apart by its id: sending the same id again stands for a repeated settlement, and
 * a new id for another game.
 */
#include <gmock/gmock.h>

#include "data/DojoTable.h"
#include "data/GameTables.h"
#include "model/ShopRecords.h"
#include "net/GameRequests.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "net/RankingMessages.h"
#include "net/SettlementMessages.h"
#include "server/Exchange.h"
#include "server/topics/achievements/AchievementState.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/pvp/Settlement.h"
#include "server/topics/ranking/ComputerPlayers.h"
#include "server/topics/shop/Boosts.h"
#include "server/topics/tasks/DailyTaskState.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

using Line = SinglePlayerGamePVPModeWinOrLoseInfo;

// A game of five: a winner at the table, one who left after dying, one who escaped, and the
// computer.
class SettlementTest : public ServerTest {
protected:
    // The tests take it that the guests receive the ids 1, 2 and 3 in the order they log in, so
    // player n listens on `peers_[n - 1]`. Another login placed before these would shift every id
    // the tests name.
    SettlementTest() {
        for (int player = 1; player <= 3; ++player) {
            peers_.push_back(std::make_unique<TestPeer>(server_->port()));
            peers_.back()->logInAsGuest("device-" + std::to_string(player));
        }
        // The lambda holds `this` and reads `game_` when a request is handled, not when the
        // handler is installed. A test therefore fills in `game_` before it sends the request, and
        // must not change it while one is still being handled.
        server_->replaceHandler(
            TELE_DETAIL_TYPE::PlayerTrusteeshipRequest,
            [this](Exchange& exchange, const TelegramBase&) { settleGame(exchange, game_); });
    }
    /// The handler reads this fixture's game: the server stops before the fixture goes.
    ~SettlementTest() override { server_.reset(); }

    // Only sends and reads nothing. The reply to the second request stays in the stream of peer 0
    // until a test reads it.
    void settle() const {
        peers_[0]->send(PlayerTrusteeshipRequest(true));
        // Whatever was pushed has come once the next request is answered.
        peers_[0]->send(GetAccountInfoTeleRequest());
    }

    /// What a peer hears up to the reply to its next request.
    static std::vector<std::unique_ptr<TelegramBase>> heardBy(const TestPeer& peer) {
        // The reading stops at the first account reply in the stream. One still unread from an
        // earlier request, such as the one `settle` sends, therefore ends it before the reply to
        // this request.
        peer.send(GetAccountInfoTeleRequest());
        std::vector<std::unique_ptr<TelegramBase>> heard;
        while (auto message = peer.receive()) {
            if (message->as<GetAccountInfoTeleResponse>() != nullptr) {
                return heard;
            }
            // The messages keep the order in which they came, so a test can check which was first.
            // The closing reply itself is not among them.
            heard.push_back(std::move(message));
        }
        // Reached when `receive` yields null before the reply. Throwing fails the test, where a
        // partial list could pass for silence.
        throw std::runtime_error("the reply did not come");
    }

    // A counter that was never raised has no entry in the map and reads as 0, so a test can expect
    // 0 without preparing anything.
    std::uint32_t counted(PlayerId player, ProgressCounter counter) {
        // A copy in a local variable, because `counts` refers into it and is used after this
        // statement.
        const Account stored = server_->account(player);
        const auto& counts = stored.part<AchievementState>().counts;
        const auto count = counts.find(counter);
        return count == counts.end() ? 0 : count->second;
    }

    // Adds up the progress of all the player's tasks of the day. The sum shows that something
    // moved or stayed, not which task did: one step in each of two tasks gives 2.
    std::uint32_t taskProgress(PlayerId player) {
        std::uint32_t sum = 0;
        const Account stored = server_->account(player);
        for (const ServerSingleTaskInfo& task : stored.part<DailyTaskState>().tasks) {
            sum += task.progress;
        }
        return sum;
    }

    // Player 0 stands for the computer. The order of the seats matters, since the tests look up
    // the lines of the result message by seat index: seat 0 is player 1, the winner, and seat 3 a
    // winning computer. Only seat 0 is marked present, so only player 1 is expected to hear the
    // full result. Tests replace single seats or the whole game.
    SettledGame game_{.id = 77,
                      .mode = GameRoomMode::FivePlayers,
                      .level = PVPModeSelectRoomType::MultiPlayer,
                      .seats = {{.player = 1, .role = GameRoleLord, .won = true, .isPresent = true},
                                {.player = 2, .role = GameRoleTraitor, .leftDead = true},
                                {.player = 3, .role = GameRoleIntruder, .escaped = true},
                                {.player = 0, .role = GameRoleGuard, .won = true},
                                {.player = 0, .role = GameRoleIntruder}}};
    std::vector<std::unique_ptr<TestPeer>> peers_;
};

TEST_F(SettlementTest, EachPersonIsSettledOnceAndHearsWhatSuitsHowTheyLeft) {
    // Gold is checked as a difference, so the amount a new guest starts with does not matter.
    const std::int32_t goldBefore = server_->account(1).gold;
    settle();
    const auto over = peers_[0]->expect<GamePVPStandardModeOverResponse>();
    heardBy(*peers_[0]);
    ASSERT_EQ(over.players.size(), 5U);
    EXPECT_EQ(over.players.at(0).result, Line::kWon);
    EXPECT_EQ(over.players.at(0).score, 12);
    EXPECT_EQ(over.players.at(0).rank, kComputerPlayers + 1U) << "behind the boards' players";
    EXPECT_EQ(over.players.at(1).result, Line::kLost);
    EXPECT_EQ(over.players.at(2).result, Line::kFled);
    EXPECT_EQ(over.players.at(3).playerID, kComputerPlayerId);
    // An ASSERT leaves the test on failure, so the `at(0)` below is not reached with an empty
    // list.
    ASSERT_FALSE(over.players.at(0).goldRewards.empty());
    const int gold = over.players.at(0).goldRewards.at(0).amount;
    // This test starts no offer and grants no boost, so the first gold line alone has to explain
    // the whole rise of the balance.
    EXPECT_EQ(server_->account(1).gold, goldBefore + gold);

    const auto dead = peers_[1]->expect<ServerPushPVPMultiPlayModeSetleAccountInfoResponse>();
    ASSERT_TRUE(dead.settlement.has_value());
    // The message for a player who left dead carries the balance after settlement, not the amount
    // gained, hence the comparison with the stored gold.
    EXPECT_EQ(dead.settlement->gold, static_cast<std::uint32_t>(server_->account(2).gold));

    // An escape is kept in a count of its own, apart from the losses, although the result message
    // shows neither player as a winner.
    EXPECT_EQ(server_->account(2).part<PvpStanding>().losses, 1);
    EXPECT_EQ(server_->account(3).part<PvpStanding>().escapes, 1);
    EXPECT_EQ(server_->account(1).part<PvpStanding>().bestRank, kComputerPlayers + 1U);

    // The same game again pays and tells nothing.
    settle();
    const auto again = peers_[0]->receive();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->as<GetAccountInfoTeleResponse>(), nullptr);
    EXPECT_EQ(server_->account(1).gold, goldBefore + gold);
    EXPECT_EQ(server_->account(1).part<PvpStanding>().gamesSettled, 1U);
}

// Before anybody has opened a board, the first game already ranks its players among everyone whom
// the boards show, the computer's players with them.
TEST_F(SettlementTest, TheRankToldAndKeptIsThePlaceOnTheBoardFromTheFirstGameOn) {
    server_->editAccount(1, [](Account& account) {
        account.nickname = "Ragna";
        account.part<PvpStanding>().score = 1500; // amid the computer's players
    });
    // Sent without `settle`, which would leave an additional account reply in the stream. This way
    // `heardBy` reads up to the reply to its own request, and the board asked for below is not
    // preceded by leftovers.
    peers_[0]->send(PlayerTrusteeshipRequest(true));
    const auto over = peers_[0]->expect<GamePVPStandardModeOverResponse>();
    heardBy(*peers_[0]);
    const std::uint32_t rank = over.players.at(0).rank;
    // Ranked among the people alone, player 1 would stand first with this score. A rank above 1
    // shows that the computer's players were counted.
    EXPECT_GT(rank, 1U);
    EXPECT_EQ(server_->account(1).part<PvpStanding>().bestRank, rank);

    const auto board = peers_[0]->ask<GetRankInfoTaleResponse>(
        ClientNoticeServerSendRankInfoRequest(RankBoardKind::PVP));
    ASSERT_FALSE(board.failed());
    EXPECT_EQ(board.board.ownRankPosition, rank);
    // Counting the rows catches a board that lacks the player, which the loop alone would let
    // pass, as well as one that lists the player twice.
    int rows = 0;
    for (const RankSinglePlayerInfoFromServer& row : board.board.rankRows) {
        if (row.rankPlayerID == 1) {
            EXPECT_EQ(row.rankPosition, rank);
            ++rows;
        }
    }
    EXPECT_EQ(rows, 1);
}

TEST_F(SettlementTest, BothPeopleAtAHostedTableCountTheGameOnceTowardsAchievementsAndTasks) {
    game_ = {.id = 78,
             .mode = GameRoomMode::FivePlayers,
             .level = PVPModeSelectRoomType::MultiPlayer,
             .seats = {{.player = 1, .role = GameRoleLord, .won = true, .isPresent = true},
                       {.player = 2, .role = GameRoleIntruder, .isPresent = true},
                       {.player = 0, .role = GameRoleGuard, .won = true},
                       {.player = 0, .role = GameRoleTraitor},
                       {.player = 0, .role = GameRoleIntruder}}};
    using enum ProgressCounter;
    // Today's tasks: games played, and games won.
    for (const PlayerId player : {1, 2}) {
        // Gives both players the same known tasks with no progress, dated today by the fixture's
        // clock. The day is the whole number of days in the calendar seconds: 200,000 seconds
        // divided by 86,400 give day 2.
        server_->editAccount(player, [this](Account& account) {
            account.part<DailyTaskState>() = {.day = clock_.calendarSeconds() / (24 * 3600),
                                              .tasks = {{1, 6, 0, 1, 1}, {1, 7, 0, 1, 1}},
                                              .refreshesLeft = 3};
        });
    }
    // One request from player 1 settles the game for everybody in it, so player 2 must hear and
    // count it without having asked.
    peers_[0]->send(PlayerTrusteeshipRequest(true));
    for (const PlayerId player : {1, 2}) {
        const auto heard = heardBy(*peers_[player - 1]);
        ASSERT_FALSE(heard.empty());
        EXPECT_NE(heard.front()->as<GamePVPStandardModeOverResponse>(), nullptr)
            << "the game's end comes before what it counted towards";
        const auto tasksMoved = std::ranges::count_if(heard, [](const auto& message) {
            return message->template as<ServerNoticeClientDailyTaskProgressInfoResponse>() !=
                   nullptr;
        });
        // Compares two yes-or-no answers: a player is told of task progress exactly when some is
        // stored. No message and a sum of 0 agree as well, which is why the sum over both players
        // is checked to be above 0 further down.
        EXPECT_EQ(static_cast<std::uint32_t>(tasksMoved) > 0, taskProgress(player) > 0) << player;
        EXPECT_EQ(counted(player, GamesPlayed), 1U) << player;
        EXPECT_EQ(counted(player, MultiplayerGames), 1U) << player;
    }
    // Playing counted for both people above, while winning may count only for player 1.
    EXPECT_EQ(counted(1, GamesWon), 1U);
    EXPECT_EQ(counted(1, MultiplayerWins), 1U);
    EXPECT_EQ(counted(2, GamesWon), 0U);
    EXPECT_EQ(counted(2, DuelWins), 0U);
    EXPECT_GT(taskProgress(1) + taskProgress(2), 0U) << "a game played moves some daily task";

    // The settlement sent again counts nothing and pushes nothing.
    const std::uint32_t tasksBefore[] = {taskProgress(1), taskProgress(2)};
    // Asked for by the other person this time, with `game_` unchanged under id 78.
    peers_[1]->send(PlayerTrusteeshipRequest(true));
    for (const PlayerId player : {1, 2}) {
        EXPECT_TRUE(heardBy(*peers_[player - 1]).empty()) << player;
        EXPECT_EQ(counted(player, GamesPlayed), 1U) << player;
        EXPECT_EQ(taskProgress(player), tasksBefore[player - 1]) << player;
    }
}

TEST_F(SettlementTest, TheHeroEachWinnerPlayedGainsTheGamesExperienceOnceAndAsTold) {
    // Static, so that the lambda below can use it without capturing it.
    static constexpr std::uint16_t kHero = 7;
    static constexpr std::uint16_t kHeroNotOwned = 9;
    for (const PlayerId player : {1, 2, 3}) {
        server_->editAccount(player, [](Account& account) {
            // A known start of level 2 with 5 experience lets the gain be computed. Erasing the
            // other hero covers an account that was given it at the start, and does nothing if it
            // is absent.
            account.heroes[kHero] = OwnedHero{.level = 2, .experience = 5};
            account.heroes.erase(kHeroNotOwned);
        });
    }
    game_.seats.at(0).hero = kHero;
    // Replacing the whole seat puts the fields not named here back to their defaults. Player 2 now
    // wins although dead before the end, and so is expected to earn experience but to hear of it
    // in the other message.
    game_.seats.at(1) = {
        .player = 2, .role = GameRoleGuard, .hero = kHero, .won = true, .leftDead = true};
    game_.seats.at(2).hero = kHero; // Escaped: earns nothing.
    game_.seats.at(3).hero = kHero; // The computer's.
    settle();

    const auto over = peers_[0]->expect<GamePVPStandardModeOverResponse>();
    heardBy(*peers_[0]);
    ASSERT_FALSE(over.players.at(0).otherRewards.empty());
    const std::uint32_t earned = over.players.at(0).otherRewards.at(0).amount;
    // The hero of player 2 gains from this game too, yet the message to player 1 lists one result:
    // each winner is told of their own hero.
    ASSERT_EQ(over.heroResults.size(), 1U);
    const GameSingleHeroGotExpInfo& gain = over.heroResults.at(0);
    EXPECT_EQ(gain.heroID, kHero);
    const OwnedHero stored = server_->account(1).heroes.at(kHero);
    EXPECT_EQ(stored.level, gain.levelAfter);
    EXPECT_EQ(stored.experience, gain.experienceAfter);
    // Without a new level the gain is simply added: 50 earned would give 55. Once a level is
    // gained the remaining experience depends on what that level took, so the test then relies on
    // the two comparisons with the message above.
    EXPECT_TRUE(stored.level > 2 || stored.experience == 5 + earned);

    const auto dead = peers_[1]->expect<ServerPushPVPMultiPlayModeSetleAccountInfoResponse>();
    ASSERT_TRUE(dead.settlement.has_value());
    ASSERT_EQ(dead.settlement->heroResults.size(), 1U);
    EXPECT_EQ(server_->account(2).heroes.at(kHero).experience,
              dead.settlement->heroResults.at(0).experienceAfter);
    // Player 3 escaped, so the hero still has the 5 it started with.
    EXPECT_EQ(server_->account(3).heroes.at(kHero).experience, 5U);

    // Sent again, the game trains nobody, and a hero not owned is never trained.
    game_.seats.at(0).hero = kHeroNotOwned;
    settle();
    heardBy(*peers_[0]);
    EXPECT_EQ(server_->account(1).heroes.at(kHero).level, stored.level);
    EXPECT_EQ(server_->account(1).heroes.at(kHero).experience, stored.experience);
    EXPECT_EQ(server_->account(1).heroes.count(kHeroNotOwned), 0U);
}

// While the multiplayer games' offer runs, each winner's gold comes twice: once on the game's gold
// line and once on a line of the offer's own, both in the balance; before it, once.
TEST_F(SettlementTest, WhileTheMultiplayerOfferRunsAWinnersGoldIsPaidTwiceOnALineOfItsOwn) {
    std::uint64_t gameID = 90;
    // The pass without the offer has to come first, because nothing in this test ends the offer
    // once it runs.
    for (const bool doubles : {false, true}) {
        if (doubles) {
            runOffer(FirstChargeCommodityEnum::MultiPlayer);
        }
        // The passes settle games 91 and 92. With one id for both, the second would count as
        // already settled and pay nothing.
        game_.id = ++gameID;
        game_.seats.at(1) = {.player = 2, .role = GameRoleTraitor, .isPresent = true};
        const std::int32_t before = server_->account(1).gold;
        peers_[0]->send(PlayerTrusteeshipRequest(true));
        const auto heard = heardBy(*peers_[0]); // with what the new day brings
        // Searches instead of taking the first message, since others may come before the game's
        // end.
        const auto end = std::ranges::find_if(heard, [](const auto& message) {
            return message->template as<GamePVPStandardModeOverResponse>() != nullptr;
        });
        ASSERT_NE(end, heard.end());
        // The search matched this type, so the cast does not yield null here. `over` refers to a
        // message owned by `heard`, which has to stay alive as long as it is used.
        const auto& over = *(*end)->template as<GamePVPStandardModeOverResponse>();
        const auto& gold = over.players.at(0).goldRewards;
        ASSERT_FALSE(gold.empty());
        const int base = gold.at(0).amount;
        EXPECT_EQ(gold.at(0).kind, 1);
        ASSERT_EQ(gold.size(), doubles ? 2U : 1U);
        if (doubles) {
            EXPECT_EQ(gold.at(1).kind, 3) << "the offer's own line";
            EXPECT_EQ(gold.at(1).amount, base);
        }
        // With a base of 100 the balance rises by 100 before the offer and by 200 during it, so
        // the second line must really be paid and not just shown.
        EXPECT_EQ(server_->account(1).gold, before + base * (doubles ? 2 : 1));
        EXPECT_TRUE(over.players.at(1).goldRewards.empty()) << "the loser gains nothing";
    }
}

// A free duel between people pays its winner as the reward table's smallest game pays the same
// role, the duels' offer doubling that gold once on a line of its own, and counts towards no table
// board.
TEST_F(SettlementTest, AFreeDuelPaysItsWinnerOnceAndLeavesTheTableBoardAlone) {
    // The expected gold is read from the packaged tables, so a change to the reward data does not
    // break this test.
    GameTables tables(GameTables::packagedLoader());
    tables.loadAllData();
    const BattleReward paid = tables.dojo().reward(5, GameRoleGuard);
    // With a reward of 0, single and double pay would look alike and the checks below would prove
    // nothing.
    ASSERT_GT(paid.gold, 0U);
    for (const PlayerId player : {1, 2}) {
        server_->editAccount(player, [player](Account& account) {
            account.nickname = player == 1 ? "Ragna" : "Tobin";
        });
    }
    std::uint64_t gameID = 200;
    for (const bool doubles : {false, true}) {
        SCOPED_TRACE(doubles ? "while the duels' offer runs" : "before it");
        if (doubles) {
            runOffer(FirstChargeCommodityEnum::OneVersusOne);
        }
        game_ = {.id = ++gameID,
                 .mode = GameRoomMode::OneVersusOne,
                 .level = PVPModeSelectRoomType::OneVersusOneFree,
                 .seats = {{.player = 1, .role = GameRoleGuard, .won = true, .isPresent = true},
                           {.player = 2, .role = GameRoleIntruder, .isPresent = true}}};
        // Read anew in each pass, because the pass before has already raised the winner's balance.
        const std::int32_t winnerBefore = server_->account(1).gold;
        const std::int32_t loserBefore = server_->account(2).gold;
        peers_[0]->send(PlayerTrusteeshipRequest(true));
        const auto heard = heardBy(*peers_[0]);
        const auto end = std::ranges::find_if(heard, [](const auto& message) {
            return message
                       ->template as<ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse>() !=
                   nullptr;
        });
        ASSERT_NE(end, heard.end());
        const auto& over =
            *(*end)->template as<ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse>();
        ASSERT_EQ(over.players.size(), 2U);
        const auto& gold = over.players.at(0).goldRewards;
        ASSERT_EQ(gold.size(), doubles ? 2U : 1U);
        EXPECT_EQ(gold.at(0).kind, 1);
        EXPECT_EQ(gold.at(0).amount, paid.gold);
        if (doubles) {
            EXPECT_EQ(gold.at(1).kind, 3) << "the offer's own line";
            EXPECT_EQ(gold.at(1).amount, paid.gold);
        }
        EXPECT_EQ(server_->account(1).gold,
                  winnerBefore + static_cast<std::int32_t>(paid.gold * (doubles ? 2 : 1)));
        EXPECT_TRUE(over.players.at(1).goldRewards.empty()) << "the loser gains nothing";
        EXPECT_EQ(server_->account(2).gold, loserBefore);

        // The same settlement again pays nothing more.
        peers_[0]->send(PlayerTrusteeshipRequest(true));
        // Waits for the reply, so that the repeated settlement has been handled before the balance
        // is read.
        heardBy(*peers_[0]);
        EXPECT_EQ(server_->account(1).gold,
                  winnerBefore + static_cast<std::int32_t>(paid.gold * (doubles ? 2 : 1)));
    }
    // A duel that found nobody but the computer pays nothing, as a table of the computer alone.
    game_.id = ++gameID;
    // The seats are otherwise those of the last duel, with player 1 still the winner and the
    // duels' offer still running. Only the missing second person keeps the gold away.
    game_.seats.at(1).player = 0;
    const std::int32_t goldBefore = server_->account(1).gold;
    peers_[0]->send(PlayerTrusteeshipRequest(true));
    heardBy(*peers_[0]);
    EXPECT_EQ(server_->account(1).gold, goldBefore);

    // Nothing has been read from player 2's connection so far. This clears the messages of both
    // duels before the board is asked for.
    heardBy(*peers_[1]);
    for (const PlayerId player : {1, 2}) {
        const PvpStanding standing = server_->account(player).part<PvpStanding>();
        // Player 1 was in games 201, 202 and 203, player 2 only in the first two, the last having
        // been against the computer. The repeated settlements add nothing to either count.
        EXPECT_EQ(standing.gamesSettled, player == 1 ? 3U : 2U) << player;
        EXPECT_EQ(standing.tableGames, 0U) << player;
        EXPECT_EQ(standing.bestRank, 0U) << player;
        const auto board = peers_[player - 1]->ask<GetRankInfoTaleResponse>(
            ClientNoticeServerSendRankInfoRequest(RankBoardKind::PVP));
        ASSERT_FALSE(board.failed());
        // Position 0 means no place on the board, and the loop below checks that no row shows the
        // player either.
        EXPECT_EQ(board.board.ownRankPosition, 0U) << player;
        for (const RankSinglePlayerInfoFromServer& row : board.board.rankRows) {
            EXPECT_NE(row.rankPlayerID, player);
        }
    }
}

// A double gold that runs for a time pays a winner the game's gold once more on the boost's own
// line; a double experience and the lordship add to the experience of the game's bonus summary,
// which the hero gains whole. The loser's boosts pay nothing, nor do those of a rank duel's winner
// or of a table that found nobody but the computer; and a game settled again pays them no more.
TEST_F(SettlementTest, AWinnersBoostsAndLordshipArePaidOnceOnTheLinesOfTheirBoard) {
    static constexpr std::uint16_t kHero = 7;
    for (const PlayerId player : {1, 2}) {
        // The loser gets the same boosts and lordship as the winner. Without them, the check that
        // the loser's boosts pay nothing would say nothing.
        server_->editAccount(player, [this](Account& account) {
            account.lordshipPoints = 800; // level 6: 6 % more gold, 4 % more experience
            account.heroes[kHero] = OwnedHero{.level = 1, .experience = 0};
            for (const auto kind : {GameBufferMarkEnumType::DoubleGoldTime,
                                    GameBufferMarkEnumType::DoubleExperienceTime}) {
                grantBoost(account, kind, 24 * 3600, clock_.calendarSeconds());
            }
        });
    }
    struct Case {
        const char* game;
        GameRoomMode mode;
        PVPModeSelectRoomType level;
        PlayerId opponent;
        std::vector<RewardAmountInfo> gold; ///< The winner's lines; none when nothing is paid.
        GameRewardAssembleInfo experience;
    };
    // The gold is given as pairs of line kind and amount: the boost has a line of its own, of kind
    // 10 on a table's board and 6 on a duel's. Two lines of 120 raise the balance by 240. In the
    // experience, the 2 is the lordship's 4 % of 50 and the second 50 comes from the boost, 102 in
    // all. An empty gold list marks a case that must pay nothing.
    const Case cases[] = {
        {"a table of five",
         GameRoomMode::FivePlayers,
         PVPModeSelectRoomType::MultiPlayer,
         2,
         {{1, 120}, {10, 120}},
         {50, 2, 50}},
        {"a free duel",
         GameRoomMode::OneVersusOne,
         PVPModeSelectRoomType::OneVersusOneFree,
         2,
         {{1, 120}, {6, 120}},
         {50, 2, 50}},
        {"a rank duel",
         GameRoomMode::OneVersusOne,
         PVPModeSelectRoomType::OneVersusOneRank,
         2,
         {},
         {}},
        {"the computer alone",
         GameRoomMode::FivePlayers,
         PVPModeSelectRoomType::MultiPlayer,
         0,
         {},
         {}},
    };
    std::uint64_t gameID = 300;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.game);
        game_ = {
            .id = ++gameID,
            .mode = test.mode,
            .level = test.level,
            .seats = {
                {.player = 1, .role = GameRoleLord, .hero = kHero, .won = true, .isPresent = true},
                {.player = test.opponent,
                 .role = GameRoleIntruder,
                 .hero = kHero,
                 .isPresent = true}}};
        // The two seats above and these three computers make up the table of five; a duel keeps
        // its two seats.
        if (test.mode == GameRoomMode::FivePlayers) {
            for (int computer = 0; computer < 3; ++computer) {
                game_.seats.push_back({.role = GameRoleGuard});
            }
        }
        const Account winner = server_->account(1);
        const Account loser = server_->account(2);
        // Both rounds use the same id and are held to the same balance, the one before the first
        // round plus a single payment. A second payment would show in the second round.
        for (int sent = 0; sent < 2; ++sent) {
            peers_[0]->send(PlayerTrusteeshipRequest(true));
            const auto heard = heardBy(*peers_[0]);
            // The message is examined only the first time and only in the cases that pay. The rank
            // duel and the game against the computer are judged by the balances alone.
            if (sent == 0 && !test.gold.empty()) {
                const auto end = std::ranges::find_if(heard, [](const auto& message) {
                    return message->template as<GamePVPStandardModeOverResponse>() != nullptr ||
                           message->template as<
                               ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse>() !=
                               nullptr;
                });
                ASSERT_NE(end, heard.end());
                // The end is one of two message types, so one of these two pointers is null and
                // the lines below read from the other.
                const auto* room = (*end)->template as<GamePVPStandardModeOverResponse>();
                const auto* duel =
                    (*end)->template as<ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse>();
                const auto& line = room != nullptr ? room->players.at(0) : duel->players.at(0);
                std::vector<std::pair<int, int>> gold;
                for (const RewardAmountInfo& entry : line.goldRewards) {
                    gold.emplace_back(entry.kind, entry.amount);
                }
                // The lists of pairs are equal only if kinds, amounts and order all agree, so a
                // missing, additional or misplaced line fails.
                std::vector<std::pair<int, int>> expected;
                for (const RewardAmountInfo& entry : test.gold) {
                    expected.emplace_back(entry.kind, entry.amount);
                }
                EXPECT_EQ(gold, expected);
                EXPECT_EQ(room != nullptr ? room->experience : duel->experience, test.experience);
                const auto& gains = room != nullptr ? room->heroResults : duel->heroResults;
                ASSERT_EQ(gains.size(), 1U);
                // Holds because the hero enters each case with 0 experience and is expected to
                // stay on its level. What it has afterwards is then the whole bonus.
                EXPECT_EQ(gains.at(0).experienceAfter,
                          static_cast<std::uint32_t>(test.experience.total()));
            }
            std::int32_t paid = 0;
            for (const RewardAmountInfo& entry : test.gold) {
                paid += entry.amount;
            }
            EXPECT_EQ(server_->account(1).gold, winner.gold + paid) << "sent " << sent + 1;
            EXPECT_EQ(server_->account(2).gold, loser.gold) << "the loser's boosts pay nothing";
        }
        heardBy(*peers_[1]);
        // Puts the hero back to the start for the next case. Otherwise the free duel would begin
        // with the 102 of the table game, and the comparison with that case's own total would
        // fail.
        server_->editAccount(1, [](Account& account) {
            account.heroes[kHero] = OwnedHero{.level = 1, .experience = 0};
        });
    }
}

} // namespace
} // namespace grumbleton::server
