// The order that the store keeps for the boards and the 3v3 search: in a file written before it
// kept one, and as accounts are made and saved.

#include <gmock/gmock.h>

#include <regex>

#include "base/Files.h"
#include "data/GameTables.h"
#include "server/Profile.h"
#include "server/store/AccountDocument.h"
#include "server/store/AccountStore.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/ranking/RankingState.h"
#include "server/topics/threev3/ThreeV3Account.h"

namespace grumbleton::server {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

// Dee's shield runs at this moment and is over at kShieldEnds, so the same search can be asked
// with her closed and with her open.
constexpr std::int64_t kNow = 1000;
constexpr std::int64_t kShieldEnds = 5000;

// The few fields of an account that decide its place on the boards and in the 3v3 search. Ids
// follow from the row order, so moving a row changes the ids that the tests expect.
struct Sketch {
    const char* nickname;
    std::uint32_t lordship;
    std::uint32_t pvpGames;
    std::int32_t pvpScore;
    std::uint16_t credit;
    // Counts heroes from id 2 and slots from 1: a size of 3 gives heroes 2, 3 and 4 in slots 1, 2
    // and 3.
    std::size_t teamSize;
    std::int64_t shieldEndsAt = 0;
    bool isComputerMade = false;
};

/// Player ids 1 to 6 in this order; the fifth one's record does not read.
constexpr Sketch kPlayers[] = {
    {"Ann", 300, 2, 50, 100, 3},
    {"", 900, 1, 999, 120, 3}, // no nickname: on no board, but a team to fight
    {"Cid", 300, 0, 0, 0, 0},
    {"Dee", 500, 1, 70, 120, 3, kShieldEnds},
    {"Eve", 800, 1, 80, 110, 3},
    {"Fay", 100, 0, 0, 80, 0, 0, true},
};
// Counted from 1 like the ids, so this is Eve. In the older file her 800 lordship is unreadable
// and she is on no board; when her account is created properly she leads that board.
constexpr PlayerId kDamaged = 5;

class BoardsStoreTest : public testing::Test {
protected:
    // Starts from a new player's account, so that whatever a sketch does not name holds its normal
    // value.
    Account accountOf(const Sketch& sketch) const {
        Account account = newAccount(tables_);
        account.nickname = sketch.nickname;
        account.lordshipPoints = sketch.lordship;
        account.part<PvpStanding>().gamesSettled = sketch.pvpGames;
        // The pvp board goes by the table games, so both counts are set alike and a sketch's games
        // all count as played at the table.
        account.part<PvpStanding>().tableGames = sketch.pvpGames;
        account.part<PvpStanding>().score = sketch.pvpScore;
        ThreeV3Account& team = account.part<ThreeV3Account>();
        team.credit = sketch.credit;
        team.shieldEndsAt = sketch.shieldEndsAt;
        for (std::size_t hero = 0; hero < sketch.teamSize; ++hero) {
            team.team.push_back({.heroID = static_cast<std::uint16_t>(hero + 2),
                                 .slot = static_cast<std::uint8_t>(hero + 1)});
        }
        account.part<RankingAccount>().isComputerMade = sketch.isComputerMade;
        return account;
    }

    /// A file as the store wrote it before it kept the boards' order.
    void writeOlderFile() const {
        // The table and its nicknames' index: the steps before the boards' columns.
        constexpr std::size_t kOlderSteps = 2;
        // Opening with just the first steps leaves a file without the boards' columns. The store
        // that opens it afterwards has to run the remaining steps and fill them from the
        // documents.
        Database older(file(), AccountStore::migrations().first(kOlderSteps));
        std::int64_t player = 0;
        for (const Sketch& sketch : kPlayers) {
            // The counter is raised before it is compared, so it equals the id of the row about to
            // be written. The fifth document is cut off before its closing brace and cannot be
            // parsed.
            const std::string document = ++player == kDamaged
                                             ? std::string("{\"lordshipPoints\": 8")
                                             : writeAccountDocument(accountOf(sketch));
            // The columns named here exist after the older steps; naming a board's column would
            // make the insert fail. The player without a nickname still gets a login name.
            older.run(
                "INSERT INTO accounts (login_name, password_hash, nickname, document) "
                "VALUES (?, '', ?, ?)",
                {std::string_view(sketch.nickname).empty() ? "nameless" : sketch.nickname,
                 sketch.nickname, document});
        }
    }

    // Both the older database and the store open this path, which is how the one finds what the
    // other wrote.
    std::filesystem::path file() const { return folder_.path() / "accounts"; }

    // GoogleTest builds a new fixture for each test, so each one has its own folder and its ids
    // begin at 1.
    TemporaryFolder folder_;
    const GameTables tables_{GameTables::packagedLoader()};
};

TEST_F(BoardsStoreTest, AnOlderFileIsOrderedWhenItIsFirstOpened) {
    writeOlderFile();
    AccountStore store(file());

    // Arguments after the board are a player to leave out (0 for nobody), how many to skip and how
    // many to return. Dee has 500, Ann and Cid 300 each with the lower id first, and Fay 100.
    EXPECT_THAT(store.boardPlayers(Board::Lordship, 0, 0, 10), ElementsAre(4, 1, 3, 6));
    // Without player 1 the order is 4, 3, 6, and skipping one leaves 3, 6.
    EXPECT_THAT(store.boardPlayers(Board::Lordship, 1, 1, 10), ElementsAre(3, 6));
    EXPECT_THAT(store.boardPlayers(Board::Lordship, 0, 1, 2), ElementsAre(1, 3));
    EXPECT_THAT(store.boardPlayers(Board::Pvp, 0, 0, 10), ElementsAre(4, 1));
    // By credit: Dee 120, Ann 100, Fay 80. Fay is listed though she has no team, while Cid, with
    // neither team nor credit, is not.
    EXPECT_THAT(store.boardPlayers(Board::Teams, 0, 0, 10), ElementsAre(4, 1, 6));
    // The count is of strictly higher scores: above 300 there is just Dee, above 299 also Ann and
    // Cid. Leaving out player 4 brings the first count to 0.
    EXPECT_EQ(store.countAbove(Board::Lordship, 300, 0), 1u);
    EXPECT_EQ(store.countAbove(Board::Lordship, 299, 0), 3u) << "the equals are above";
    EXPECT_EQ(store.countAbove(Board::Lordship, 300, 4), 0u);
    EXPECT_EQ(store.countAbove(Board::Teams, 0, 0), 3u);
    // The ladder's scores come by id, not by score, and include the player without a nickname. Cid
    // and Fay have settled no game and are missing.
    EXPECT_THAT(store.pvpScores(), ElementsAre(Pair(1, 50), Pair(2, 999), Pair(4, 70)));

    const std::vector<PlayerId> none;
    // With true the search takes the closest credit at or above the given one, with false the
    // closest strictly below. So 100 finds Ann upward and nobody downward, because Fay at 80 has
    // no team to fight.
    EXPECT_THAT(store.nearestTeam(110, true, kNow, none), Optional(Pair(2, 120)))
        << "the shielded one of the same credit is left out";
    EXPECT_THAT(store.nearestTeam(110, false, kNow, none), Optional(Pair(1, 100)));
    EXPECT_THAT(store.nearestTeam(100, true, kNow, none), Optional(Pair(1, 100)));
    EXPECT_EQ(store.nearestTeam(100, false, kNow, none), std::nullopt);
    // Players in this list are passed over. Without player 2, Dee is the sole team at 110 or more,
    // and her shield hides her until the moment it ends, which already counts as over.
    const std::vector<PlayerId> passed{2};
    EXPECT_EQ(store.nearestTeam(110, true, kNow, passed), std::nullopt);
    EXPECT_THAT(store.nearestTeam(110, true, kShieldEnds, passed), Optional(Pair(4, 120)));
    EXPECT_THAT(store.nearestTeam(110, true, kShieldEnds, none), Optional(Pair(2, 120)))
        << "lower ids first among equals";
}

// No migration fills anything in here: the rows get their places from create and save alone.
TEST_F(BoardsStoreTest, EveryNewAndSavedRecordTakesItsPlace) {
    AccountStore store(file());
    for (const Sketch& sketch : kPlayers) {
        store.create(sketch.nickname, "", accountOf(sketch));
    }
    EXPECT_THAT(store.boardPlayers(Board::Lordship, 0, 0, 10), ElementsAre(5, 4, 1, 3, 6));

    Account cid = store.load(3);
    cid.lordshipPoints = 1000;
    cid.part<ThreeV3Account>().credit = 115;
    // Cid was sketched without heroes, so credit alone would not let the team search find him; he
    // borrows Ann's three.
    cid.part<ThreeV3Account>().team = accountOf(kPlayers[0]).part<ThreeV3Account>().team;
    Account dee = store.load(4);
    dee.part<PvpStanding>().score = 10;
    const Account* const both[] = {&cid, &dee};
    // Both changed accounts go into one call, and each must land in its own row.
    store.save(both);
    EXPECT_THAT(store.boardPlayers(Board::Lordship, 0, 0, 10), ElementsAre(3, 5, 4, 1, 6));
    // Dee's score fell from 70 to 10, which moves her from between Eve (80) and Ann (50) to the
    // end.
    EXPECT_THAT(store.boardPlayers(Board::Pvp, 0, 0, 10), ElementsAre(5, 1, 4));
    // From 112 upward Cid's new 115 is closer than the 120 of players 2 and 4; Eve's 110 lies
    // below the start.
    EXPECT_THAT(store.nearestTeam(112, true, kNow, std::vector<PlayerId>{}),
                Optional(Pair(3, 115)));
}

// Before the documents counted the table games apart, the table board's column held every game
// settled, duels with them. Such a file leaves those who have only duelled off the board and the
// ladder, and their accounts read the same count.
TEST_F(BoardsStoreTest, AFileThatCountedDuelsOnTheTableBoardLeavesOnlyTheDuellistsOff) {
    // The wins in duelWins add up to the duels settled, and the rest were table games: Gus 3 - (1
    // + 0) = 2, Hal 2 - (1 + 1) = 0, Ivo 5 - 0 = 5.
    struct Player {
        const char* nickname;
        std::uint32_t gamesSettled;
        std::vector<std::uint16_t> duelWins;
        std::int32_t score;
    };
    const Player players[] = {{"Gus", 3, {1, 0}, 40}, {"Hal", 2, {1, 1}, 0}, {"Ivo", 5, {}, 30}};
    {
        // Stops one step short of the current schema, so that opening the store runs the last step
        // on these rows. The enclosing block closes this database first.
        Database older(file(), AccountStore::migrations().first(AccountStore::schemaVersion() - 1));
        for (const Player& player : players) {
            Account account = newAccount(tables_);
            account.nickname = player.nickname;
            PvpStanding& standing = account.part<PvpStanding>();
            standing.gamesSettled = player.gamesSettled;
            standing.duelWins = player.duelWins;
            standing.score = player.score;
            // Takes the field out together with the comma after it, so that the fields around it
            // still form valid JSON.
            const std::string text = std::regex_replace(writeAccountDocument(account),
                                                        std::regex(R"("tableGames":\d+,?)"), "");
            // If the writer's format changed and the pattern no longer matched, the documents
            // would carry the new count and the test would prove nothing.
            ASSERT_EQ(text.find("tableGames"), std::string::npos);
            // The pvp_games column gets the full count with duels in it: 3, 2 and 5.
            older.run(
                "INSERT INTO accounts (login_name, password_hash, nickname, document, "
                "lordship, pvp_games, pvp_score) VALUES (?, '', ?, ?, 0, ?, ?)",
                {player.nickname, player.nickname, text, std::int64_t{player.gamesSettled},
                 std::int64_t{player.score}});
        }
    }
    AccountStore store(file());
    // Hal's table games come to 0, so he leaves both the board and the ladder, while Gus stays
    // with 2.
    EXPECT_THAT(store.boardPlayers(Board::Pvp, 0, 0, 10), ElementsAre(1, 3));
    EXPECT_THAT(store.pvpScores(), ElementsAre(Pair(1, 40), Pair(3, 30)));
    // The documents still lack the field, so load has to work the count out from the games settled
    // and the duel wins.
    EXPECT_EQ(store.load(1).part<PvpStanding>().tableGames, 2U);
    EXPECT_EQ(store.load(2).part<PvpStanding>().tableGames, 0U);
    EXPECT_EQ(store.load(3).part<PvpStanding>().tableGames, 5U);
}

} // namespace
} // namespace grumbleton::server
