/*
 * Sends ranking, medal and profile requests to a test server and checks both the replies and the
 * account that the server stores. The boards are filled with computer players that live in the
 * database, so several tests restart the server on the same file and compare what comes back. A
 * restart is followed by a new login before the next request. Scores, medals and names are put in
 * place by editing accounts directly, and time passes only when a test moves the clock.
 */
#include <set>

#include "base/Text.h"
#include "net/AccountMessages.h"
#include "net/MailMessages.h"
#include "net/RankingMessages.h"
#include "server/store/AccountStore.h"
#include "server/topics/mail/MailState.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/ranking/Boards.h"
#include "server/topics/ranking/ComputerPlayers.h"
#include "server/topics/ranking/RankingState.h"
#include "tests/server/topics/TopicTest.h"

namespace grumbleton::server {
namespace {

using Board = GetRankInfoTaleResponse;
using Details = ClientNoticeServerSendRankSignalPlayerInfoResponse;
using MedalShown = ClientNoticeServerMedalIsSetInfoResponse;

constexpr RankBoardKind kKinds[] = {RankBoardKind::Lordship, RankBoardKind::PVP,
                                    RankBoardKind::Asynchronous3V3};

class RankingTest : public TopicTest {
protected:
    RankingTest() {
        server_->editAccount(kPlayer, [](Account& account) { account.nickname = "Ragna"; });
    }
    Board board(RankBoardKind kind) {
        return ask<Board>(ClientNoticeServerSendRankInfoRequest(kind));
    }
    // The rank and the medals shown here must agree with the boards and with the medal requests,
    // so tests read both sides.
    AccountInfo profile() {
        return ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest()).account;
    }
};

TEST_F(RankingTest, EveryBoardIsFullBestFirstAndARestartKeepsItsPlayers) {
    for (const RankBoardKind kind : kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Board reply = board(kind);
        ASSERT_FALSE(reply.failed());
        EXPECT_EQ(reply.board.rankBoardKind, kind);
        ASSERT_EQ(reply.board.rankRows.size(), kBoardRows);
        // Equal neighbours pass, because players with the same value share a position. The loop
        // starts at 1 since each row is compared with the one before it.
        for (int row = 1; row < reply.board.rankRows.count(); ++row) {
            EXPECT_LE(reply.board.rankRows.at(row - 1).rankPosition,
                      reply.board.rankRows.at(row).rankPosition);
            EXPECT_NE(reply.board.rankRows.at(row).rankNickName, "");
        }
        EXPECT_EQ(reply.board.rankRows.at(0).rankPosition, 1);
    }
    const Board before = board(RankBoardKind::Lordship);
    restart();
    logInAgain();
    const Board after = board(RankBoardKind::Lordship);
    ASSERT_EQ(after.board.rankRows.size(), before.board.rankRows.size());
    // Comparing ids row by row catches computer players made anew as well as ties that come back
    // in another order.
    for (int row = 0; row < after.board.rankRows.count(); ++row) {
        EXPECT_EQ(after.board.rankRows.at(row).rankPlayerID,
                  before.board.rankRows.at(row).rankPlayerID);
    }
}

TEST_F(RankingTest, ADamagedRecordAmongTheBestIsLeftOutAndTheBoardStaysFull) {
    const Board before = board(RankBoardKind::Lordship);
    const PlayerId best = before.board.rankRows.at(0).rankPlayerID;
    const std::vector<const char*> applied(AccountStore::schemaVersion(), "");
    // Overwrites the stored document behind the running server. By points alone this row would
    // still come first, so the board has to drop it for its content and fill the gap with a
    // further row.
    Database(database(), applied)
        .run(R"(UPDATE accounts SET document = '{"lordshipPoints": 99999999, "level": 4000}'
                WHERE id = ?)",
             {best});
    const Board after = board(RankBoardKind::Lordship);
    ASSERT_FALSE(after.failed());
    ASSERT_EQ(after.board.rankRows.size(), before.board.rankRows.size());
    // The rows below move up by one: the former second is now first.
    EXPECT_EQ(after.board.rankRows.at(0).rankPlayerID, before.board.rankRows.at(1).rankPlayerID);
    for (const auto& row : after.board.rankRows) {
        EXPECT_NE(row.rankPlayerID, best);
    }
}

TEST_F(RankingTest, APlayerWhoTookAComputerPlayersNameFirstLeavesTheBoardsWhole) {
    // The first and the last of the names that the server gives its own players.
    for (const char* taken : {"barleywick", "Pewterbrew"}) {
        SCOPED_TRACE(taken);
        // The connection and the server go before the files, so that nothing holds the database
        // open while it is deleted.
        peer_.reset();
        server_.reset();
        // SQLite keeps a write-ahead log and its index beside the database. The log can hold
        // committed pages that are not in the main file yet, so all three have to go for a fresh
        // start.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(database().string() + suffix); // without the computer's players
        }
        restart();
        logInAgain();
        // The name must be taken before a board is opened. This player has played no game, so the
        // login has not made the computer players yet and they meet the name already in use.
        ASSERT_FALSE(ask<RegistRoleInfoTeleResponse>(RegistRoleInfoTeleRequest(taken)).failed());
        const Board reply = board(RankBoardKind::Lordship);
        ASSERT_FALSE(reply.failed());
        std::set<std::string> names;
        for (const auto& row : reply.board.rankRows) {
            EXPECT_NE(row.rankNickName, "");
            // Names are compared without regard to case: "Barleywick" beside a player called
            // "barleywick" would fail the insert.
            EXPECT_TRUE(names.insert(toLowerAscii(row.rankNickName)).second) << row.rankNickName;
        }
        // The player has no lordship points and stands behind everyone, so this position also
        // shows that the taken name cost no computer player its place.
        EXPECT_EQ(board(RankBoardKind::Lordship).board.ownRankPosition, kComputerPlayers + 1u);
    }
}

TEST_F(RankingTest, TheOwnRankCountsOnlyHigherValuesAndTheProfileSaysTheSame) {
    const Board first = board(RankBoardKind::PVP);
    EXPECT_EQ(first.board.ownRankPosition, 0u) << "no game played yet";
    const auto& third = first.board.rankRows.at(2);
    // Both game counts go to 1 because a player without games has rank 0, as checked above. The
    // score is then set level with the third row.
    server_->editAccount(kPlayer, [&](Account& account) {
        account.part<PvpStanding>().gamesSettled = 1;
        account.part<PvpStanding>().tableGames = 1;
        account.part<PvpStanding>().score = static_cast<std::int32_t>(third.rankPVPScore);
    });
    const Board tied = board(RankBoardKind::PVP);
    // Equal scores do not push the player down. With two higher scores the position is 3, the same
    // as that of the tied row, not 4.
    EXPECT_EQ(tied.board.ownRankPosition, third.rankPosition);
    EXPECT_EQ(tied.board.ownPVPScore, third.rankPVPScore);
    EXPECT_EQ(profile().standardRank, tied.board.ownRankPosition);

    const Board lordship = board(RankBoardKind::Lordship);
    EXPECT_EQ(lordship.board.ownLordshipValue, 0u);
    EXPECT_EQ(lordship.board.ownRankPosition, kComputerPlayers + 1u) << "everyone else is ahead";
}

// A file in which people have played but nobody has opened a board yet: the login of one who has
// played makes the boards' players and tells the rank among them. A file that holds them keeps them
// as they are.
TEST_F(RankingTest, TheLoginsRankCountsTheBoardsPlayersWhoAreMadeOnceAndKept) {
    server_->editAccount(kPlayer, [](Account& account) {
        account.part<PvpStanding>().gamesSettled = 1;
        account.part<PvpStanding>().tableGames = 1;
        account.part<PvpStanding>().score = 1500;
    });
    restart();
    logInAgain();
    // Read before any board is opened in this test. If the login ranked the player only among
    // people, nobody would be ahead and the rank would be 1.
    const std::uint32_t told = profile().standardRank;
    EXPECT_GT(told, 1U);
    EXPECT_EQ(board(RankBoardKind::PVP).board.ownRankPosition, told);

    const PlayerId best = board(RankBoardKind::Lordship).board.rankRows.at(0).rankPlayerID;
    // The new name serves as a marker: making the computer players again at the next start would
    // replace it or add a second set.
    server_->editAccount(best, [](Account& account) { account.nickname = "Oakheart"; });
    restart();
    logInAgain();
    EXPECT_EQ(profile().standardRank, told);
    const Board after = board(RankBoardKind::Lordship);
    EXPECT_EQ(after.board.rankRows.at(0).rankPlayerID, best);
    EXPECT_EQ(after.board.rankRows.at(0).rankNickName, "Oakheart");
    EXPECT_EQ(after.board.ownRankPosition, kComputerPlayers + 1U) << "nobody was added";
}

TEST_F(RankingTest, AnyoneOnABoardCanBeLookedAtButNobodyElse) {
    // Copies the row, since the reply it comes from is gone at the end of the statement.
    const RankSinglePlayerInfoFromServer best = board(RankBoardKind::Lordship).board.rankRows.at(0);
    // The row comes from the lordship board but is asked for under the PVP kind: the details carry
    // the lordship values either way.
    const Details details = ask<Details>(
        ClientNoticeServerSendRankSignalPlayerInfoRequest(best.rankPlayerID, RankBoardKind::PVP));
    ASSERT_FALSE(details.failed());
    EXPECT_EQ(details.details.lordshipPoints, best.rankLordshipValue);
    EXPECT_EQ(details.details.lordshipLevel, best.rankLordshipLevel);
    EXPECT_EQ(details.details.heroCount, best.rankLordshipExtra);

    // Two bad kinds with a player who is on the board, then two unknown ids with a good kind, so
    // each case fails for one reason. The sum is an int and needs the cast back to fit the braces.
    const struct {
        std::uint16_t player;
        RankBoardKind kind;
    } refused[] = {{best.rankPlayerID, RankBoardKind::None},
                   {best.rankPlayerID, static_cast<RankBoardKind>(4)},
                   {0xffff, RankBoardKind::Lordship},
                   {static_cast<std::uint16_t>(server_->account(kPlayer).playerID + 999),
                    RankBoardKind::Lordship}};
    for (const auto& [player, kind] : refused) {
        EXPECT_TRUE(
            ask<Details>(ClientNoticeServerSendRankSignalPlayerInfoRequest(player, kind)).failed());
    }
    EXPECT_TRUE(board(RankBoardKind::None).failed());
}

TEST_F(RankingTest, AMedalTakesItsSlotFromTheOneThatHeldIt) {
    server_->editAccount(kPlayer, [](Account& account) {
        account.part<RankingAccount>().medals = {{.id = 1, .slot = 0, .wonOn = "2026/12/01"},
                                                 {.id = 2, .slot = 3, .wonOn = "2026/12/02"}};
    });
    EXPECT_FALSE(ask<MedalShown>(ClientNoticeServerMedalIsSetInfoRequest(1, 3)).failed());
    const auto medals = account().part<RankingAccount>().medals;
    // Medal 1 moves from slot 0 to 3, and medal 2, which held 3, drops to 0. Slot 0 itself cannot
    // be asked for, as the refusals below show.
    EXPECT_EQ(medals.at(0).slot, 3);
    EXPECT_EQ(medals.at(1).slot, 0);
    const AccountInfo shown = profile();
    ASSERT_EQ(shown.medals.count(), 2);
    EXPECT_EQ(shown.medals.at(0).displayPosition, 3);
    EXPECT_EQ(shown.medals.at(0).gotDateText, "2026/12/01");

    // Slot 0, a slot past the range, and a medal that the account does not hold.
    for (const auto& [medal, slot] : {std::pair{1, 0}, {1, 7}, {9, 1}}) {
        EXPECT_TRUE(
            ask<MedalShown>(ClientNoticeServerMedalIsSetInfoRequest(
                                static_cast<std::uint8_t>(medal), static_cast<std::uint8_t>(slot)))
                .failed());
    }
    EXPECT_EQ(account().part<RankingAccount>().medals.at(0).slot, 3) << "refusals change nothing";
}

TEST_F(RankingTest, TheDailyRewardComesOnceADayAndTheSeasonsOnceASeason) {
    server_->editAccount(kPlayer, [&](Account& account) {
        account.part<PvpStanding>().gamesSettled = 1;
        account.part<PvpStanding>().tableGames = 1;
        account.part<PvpStanding>().score = 1'000'000; // first place
    });
    board(RankBoardKind::Lordship);
    board(RankBoardKind::PVP);
    // Opening two boards on the same day brings a single mail.
    ASSERT_EQ(account().part<MailState>().mails.size(), 1u);
    EXPECT_EQ(account().part<MailState>().mails.at(0).attachments.at(0).amount, 50u);

    clock_.advance(std::chrono::hours(24));
    board(RankBoardKind::PVP);
    EXPECT_EQ(account().part<MailState>().mails.size(), 2u);

    // Only one daily mail comes for the 28 days, since no board was opened in between. With the
    // season's mail the count goes from 2 to 4, and the second request adds nothing.
    clock_.advance(std::chrono::hours(24 * 28));
    board(RankBoardKind::PVP);
    board(RankBoardKind::PVP);
    const auto mails = account().part<MailState>().mails;
    ASSERT_EQ(mails.size(), 4u) << "the day's and the season's, once";
    EXPECT_EQ(mails.at(3).attachments.at(0).amount, 1000u);
    // The medal arrives with the end of the season; the daily rewards bring none that would add to
    // the count.
    const auto medals = account().part<RankingAccount>().medals;
    ASSERT_EQ(medals.size(), 1u);
    EXPECT_EQ(medals.at(0).id, 1);
}

} // namespace
} // namespace grumbleton::server
