/*
 * Runs the settlement, rank and room rules directly, with no screen, and reads the outcome back
 * from the shared player and room records or from the returned values. A fixture test seats
 * players in the shared room, builds the server's result lines by hand and passes them to the
 * function it checks. A person's line finds its seat by player id, but computer lines find theirs
 * by order, so the order of seats and lines matters there. Because the records are shared, they
 * are purged around each fixture test; the rank run check at the end needs no shared data.
 */
#include <gmock/gmock.h>

#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "modes/pvp/PvpResults.h"
#include "modes/pvp/PvpRoom.h"
#include "modes/pvp/RankLadderLayers.h"
#include "modes/pvp/SettlementRewards.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::Field;

// The local player's id. The fixture stores it in the player record, so a result line with this id
// is the one whose gold reaches playerInfo().
constexpr std::uint16_t kMe = 7;
constexpr std::uint16_t kRival = 9;

// The tests expect absolute numbers, such as one win or 150 gold, so each must start from data
// that no earlier test has touched. The purge in the destructor does the same for whatever runs
// next in the process.
class PvpResultsTest : public testing::Test {
protected:
    PvpResultsTest() {
        // Purge first, then set the id: in the other order the purge could take the id away again.
        GameConfigDataManage::purgePlistDataManager();
        playerInfo().setPlayerID(kMe);
    }
    ~PvpResultsTest() override { GameConfigDataManage::purgePlistDataManager(); }

    static GameRoomAllPlayerInfo& room() { return *gameData().getGameRoomAllPlayerInfoObjectPtr(); }

    // Seats a player through the same call that a newcomer's arrival uses. The order of these
    // calls is the order in which the room learns its seats, which may differ from the seat
    // numbers.
    static void seat(std::uint16_t player, std::uint8_t seatNumber, GameRole role) {
        room().addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
            {.playerID = player, .role = role, .seatNumber = seatNumber});
    }
};

// A rank is better when it is lower, a score when it is higher, and the two are judged apart: one
// game may improve either of them alone.
TEST_F(PvpResultsTest, TheBestStandingIsTheHighestScoreAndTheLowestRealRank) {
    // bestRank and bestScore are the bests before the game and score is the score before it;
    // change is what the game adds, and rank is the place held after it.
    struct Case {
        std::uint32_t bestRank;
        std::uint32_t bestScore;
        int score;
        std::uint32_t rank;
        std::int32_t change;
        std::uint32_t expectedRank;
        std::uint32_t expectedScore;
    };
    // The rows traced: 280 + 10 = 290 stays under 300, while 295 + 10 = 305 passes it. Adding the
    // change to the best would give 310 instead. In the fourth row a best rank of 0 means none
    // yet, so 9 replaces it although 0 is lower. In the last row 400 - 3 = 397 is above 300, yet a
    // loss raises nothing; its rank of 4 still beats 5.
    const Case cases[] = {
        {5, 300, 280, 3, 10, 3, 300}, // a gain that stays below the best changes no best score
        {5, 300, 295, 6, 10, 5, 305}, // the new score is the best, not best + change
        {5, 300, 295, 0, 10, 5, 305}, // rank 0 is no rank
        {0, 0, 0, 9, 20, 9, 20},      // the first rank counts
        {5, 300, 400, 4, -3, 4, 300}, // a loss keeps the best score
    };
    for (const Case& each : cases) {
        PlayerInfo& player = playerInfo();
        player.setCurrentStandardModePlayerScore(each.score);
        player.setPvpMultiplayerModeHistoryHighestRank(each.bestRank);
        player.setPvpMultiplayerModeHistoryHighestIntegral(each.bestScore);
        // Works from the score as it stood before the game, so it runs while the record still
        // holds that score and adds the change itself.
        keepBestStanding(player, each.rank, each.change);
        // What the board then stores must not undo it.
        player.setCurrentStandardModePlayerRankInfo(each.rank);
        EXPECT_EQ(player.getPvpMultiplayerModeHistoryHighestRank(), each.expectedRank)
            << each.rank << " " << each.change;
        EXPECT_EQ(player.getPvpMultiplayerModeHistoryHighestIntegral(), each.expectedScore)
            << each.score << " " << each.change;
    }
}

// The record has two entries, the guard's side first and the intruder's second, each counting
// wins, losses and escapes in that order. The guard's win and loss give {1, 1, 0}, and the
// intruder's escape gives {0, 0, 1}.
TEST_F(PvpResultsTest, A1V1GameCountsOnTheSideOfTheRole) {
    PlayerInfo& player = playerInfo();
    countOneVersusOneGame(player, GameRoleIntruder, OneVersusOneOutcome::Escape);
    countOneVersusOneGame(player, GameRoleGuard, OneVersusOneOutcome::Win);
    countOneVersusOneGame(player, GameRoleGuard, OneVersusOneOutcome::Loss);
    // A lord is on neither side of a duel. This win must leave both entries alone, otherwise one
    // of them would show a win more.
    countOneVersusOneGame(player, GameRoleLord, OneVersusOneOutcome::Win);
    EXPECT_THAT(player.getSpecial1V1FreeModeInfo(),
                ElementsAre(GameWinRataInfo{1, 1, 0}, GameWinRataInfo{0, 0, 1}));
}

TEST_F(PvpResultsTest, ASettlementSkipsPlayersWhoAreNotInTheRoom) {
    seat(kMe, 1, GameRoleGuard);
    seat(kRival, 2, GameRoleIntruder);
    playerInfo().setGold(100);
    // Result 2 is a win and 1 a loss. Gold of different kinds adds up: 30 + 20 on top of the 100
    // already owned makes the 150 expected below.
    SinglePlayerGamePVPModeWinOrLoseInfo mine{.playerID = kMe,
                                              .result = 2,
                                              .goldRewards = {{1, 30}, {5, 20}},
                                              .diamondRewards = {{21, 2}}};
    // Nobody with this id has a seat. The line stands between two valid ones to show that skipping
    // it does not end the settlement, and its 999 gold must not turn up anywhere.
    SinglePlayerGamePVPModeWinOrLoseInfo stranger{
        .playerID = 444, .result = 2, .goldRewards = {{1, 999}}};
    SinglePlayerGamePVPModeWinOrLoseInfo rival{
        .playerID = kRival, .result = 1, .goldRewards = {{1, 10}}};
    const auto settled = settleNetworkedGame({mine, stranger, rival}, {}, {}, false, gameData());

    // The settled players come back in the order of the result lines, with the skipped one leaving
    // no gap.
    EXPECT_THAT(settled, ElementsAre(Field(&SettledPlayer::playerID, kMe),
                                     Field(&SettledPlayer::playerID, kRival)));
    EXPECT_TRUE(settled.at(0).local && settled.at(0).won);
    EXPECT_EQ(settled.at(1).role, GameRoleIntruder);
    EXPECT_EQ(playerInfo().getGold(), 150);
    // The rival's gold goes to the rival's room record alone; the local player's gold above does
    // not include these 10.
    EXPECT_EQ(room().getSingleGameRoomPlayerInfoByPlayerID(kRival).rewardGold, 10);
    EXPECT_EQ(room().getSingleGameRoomPlayerInfoByPlayerID(kMe).rewardDiamonds, 2);
    // The settlement counts the game for the local player only: one win on the guard's side, and
    // nothing for the rival's loss as an intruder.
    EXPECT_THAT(playerInfo().getSpecial1V1FreeModeInfo(),
                ElementsAre(GameWinRataInfo{1, 0, 0}, GameWinRataInfo{}));
}

// Computer players all share one id, so a line's id cannot say which seat it means. The nth
// computer line belongs to the nth computer seat, counted in seat order from the first person.
TEST_F(PvpResultsTest, ComputerSeatsKeepTheirOwnResultsAndGold) {
    // The room learnt its computer seats out of order; the game lists its seats in seat order,
    // from its first person on.
    seat(kComputerPlayerId, 5, GameRoleIntruder);
    seat(kMe, 1, GameRoleLord);
    seat(kComputerPlayerId, 2, GameRoleGuard);
    seat(kRival, 3, GameRoleIntruder);
    seat(kComputerPlayerId, 4, GameRoleTraitor);
    // A result line whose gold is a single amount of kind 1, so that each seat's gold names the
    // line it came from.
    const auto line = [](std::uint16_t player, std::uint8_t result, std::uint16_t gold) {
        return SinglePlayerGamePVPModeWinOrLoseInfo{
            .playerID = player, .result = result, .goldRewards = {{1, gold}}};
    };
    // The computer seats in order are 2, 4 and 5, so they take 11, 0 and 33 gold. Pairing by the
    // order of joining, which was 5, 2, 4, would put the 11 on seat 5.
    const auto settled =
        settleNetworkedGame({line(kMe, 2, 40), line(kComputerPlayerId, 2, 11), line(kRival, 1, 0),
                             line(kComputerPlayerId, 1, 0), line(kComputerPlayerId, 2, 33)},
                            {}, {}, true, gameData());

    EXPECT_THAT(
        settled,
        ElementsAre(Field(&SettledPlayer::seatNumber, 1), Field(&SettledPlayer::seatNumber, 2),
                    Field(&SettledPlayer::seatNumber, 3), Field(&SettledPlayer::seatNumber, 4),
                    Field(&SettledPlayer::seatNumber, 5)));
    // The roles confirm the pairing, because the shared id would look right for any computer seat.
    EXPECT_EQ(settled.at(1).role, GameRoleGuard);
    EXPECT_EQ(settled.at(3).role, GameRoleTraitor);
    struct Expected {
        int seat;
        std::uint8_t result;
        std::uint16_t gold;
    };
    for (const Expected& each : {Expected{1, 2, 40}, Expected{2, 2, 11}, Expected{3, 1, 0},
                                 Expected{4, 1, 0}, Expected{5, 2, 33}}) {
        // Looked up by seat, since a lookup by id could not tell the three computer seats apart.
        const GameRoomPlayerInfo record = room().getSingleGameRoomPlayerInfoBySeatNumber(each.seat);
        EXPECT_EQ(record.gameResult, each.result) << "seat " << each.seat;
        EXPECT_EQ(record.rewardGold, each.gold) << "seat " << each.seat;
    }

    // A computer entry more than the room has computer seats is skipped.
    room().setGameRoomAllPlayerInfo({});
    seat(kMe, 1, GameRoleGuard);
    seat(kComputerPlayerId, 2, GameRoleIntruder);
    // Seat 2 is the only computer seat and takes the first line; the second finds none left. The
    // local player has no line here and is not in the result either.
    EXPECT_EQ(settleNetworkedGame({line(kComputerPlayerId, 1, 0), line(kComputerPlayerId, 2, 9)},
                                  {}, {}, false, gameData())
                  .size(),
              1U);
    // Still the first line's result: the extra line, with result 2, has not overwritten it.
    EXPECT_EQ(room().getSingleGameRoomPlayerInfoBySeatNumber(2).gameResult, 1);

    // A computer in the room's first seat: the game's seats start at its first person and go
    // round, so the first computer entry is seat 3 and the second seat 1.
    room().setGameRoomAllPlayerInfo({});
    seat(kComputerPlayerId, 1, GameRoleIntruder);
    seat(kMe, 2, GameRoleLord);
    seat(kComputerPlayerId, 3, GameRoleGuard);
    seat(kRival, 4, GameRoleIntruder);
    const auto roundTheRoom =
        settleNetworkedGame({line(kMe, 2, 40), line(kComputerPlayerId, 2, 11), line(kRival, 1, 0),
                             line(kComputerPlayerId, 1, 0)},
                            {}, {}, true, gameData());
    // The settled list keeps the game's order and not the room's, so seat 1 comes last.
    EXPECT_THAT(
        roundTheRoom,
        ElementsAre(Field(&SettledPlayer::seatNumber, 2), Field(&SettledPlayer::seatNumber, 3),
                    Field(&SettledPlayer::seatNumber, 4), Field(&SettledPlayer::seatNumber, 1)));
    EXPECT_EQ(roundTheRoom.at(1).role, GameRoleGuard);
    EXPECT_EQ(roundTheRoom.at(3).role, GameRoleIntruder);
    for (const Expected& each :
         {Expected{1, 1, 0}, Expected{2, 2, 40}, Expected{3, 2, 11}, Expected{4, 1, 0}}) {
        const GameRoomPlayerInfo record = room().getSingleGameRoomPlayerInfoBySeatNumber(each.seat);
        EXPECT_EQ(record.gameResult, each.result) << "seat " << each.seat;
        EXPECT_EQ(record.rewardGold, each.gold) << "seat " << each.seat;
    }
}

// The score on screen starts at the stored score less the change and moves a point per step: 117 +
// 3 = 120, so one step shows 119 and three steps end on 117. A gain counts up the same way, from
// 120 to 125.
TEST_F(PvpResultsTest, TheScoreCountEndsOnTheStoredScore) {
    // From 120, a change of -3 stores 117.
    EXPECT_EQ(countedScore(117, -3, 1), 119);
    EXPECT_EQ(countedScore(117, -3, 3), 117);
    EXPECT_EQ(countedScore(125, 5, 5), 125);
}

// A tube's fill is a ratio from 0 to 1. Gold of kind 9 counts as a boost and is kept apart from
// general gold, except in a duel.
TEST_F(PvpResultsTest, TheTubesAndTheGridFollowTheRewards) {
    const auto rewardsOf = [](ArrayList<RewardAmountInfo> gold,
                              ArrayList<RewardAmountInfo> diamonds, bool oneVersusOne) {
        SinglePlayerGamePVPModeWinOrLoseInfo mine{
            .playerID = kMe, .goldRewards = std::move(gold), .diamondRewards = std::move(diamonds)};
        return sortLocalRewards({mine}, kMe, oneVersusOne);
    };
    const SettlementRewards plain = rewardsOf({{1, 100}}, {{61, 10}}, false);
    EXPECT_FLOAT_EQ(plain.goldRatio, 0.5F) << "no boost: half the tube";
    EXPECT_FLOAT_EQ(plain.diamondRatio, 0.5F);
    // The general gold is the same 100 as before, but beside 300 of boost it now fills only the
    // least share. Four diamonds are at that floor too, where ten filled half.
    const SettlementRewards boosted = rewardsOf({{1, 100}, {9, 300}}, {{61, 4}}, false);
    EXPECT_EQ(boosted.additionalGold, 300U);
    EXPECT_FLOAT_EQ(boosted.goldRatio, 0.3F) << "never below 0.3";
    EXPECT_FLOAT_EQ(boosted.diamondRatio, 0.3F);
    EXPECT_EQ(rewardsOf({{9, 300}}, {}, true).generalGold, 300U) << "9 is no boost in 1v1";
    // With no line for the player, found is false, which tells this case from a line that pays
    // nothing.
    EXPECT_FALSE(sortLocalRewards({}, kMe, false).found);

    // The counts stand on either side of a change of layout. Ten rewards fill two rows of five and
    // 21 fill three rows of seven; one more in either case would need another row, so the rows get
    // longer instead.
    EXPECT_EQ(rewardGrid(10).perRow, 5);
    EXPECT_EQ(rewardGrid(11).perRow, 7);
    EXPECT_FLOAT_EQ(rewardGrid(21).scale, 0.68F);
    EXPECT_EQ(rewardGrid(22).perRow, 10);
}

// Seats are numbered from 1 up to the number of seat statuses, here five, and a seat holds one
// player.
TEST_F(PvpResultsTest, ARoomKeepsOnlySeatsThatItHas) {
    GameRoomInfo joined{.roomID = 3,
                        .roomMode = GameRoomMode::FivePlayers,
                        .playTime = 2,
                        .ownSeat = 1,
                        .seatStatuses = {2, 2, 2, 2, 2}};
    // Only the first entry can be kept: seat 6 is past the last, seat 1 is already taken, and 0 is
    // no seat number.
    joined.players = {{.playerID = kMe, .seatNumber = 1},
                      {.playerID = 11, .seatNumber = 6},
                      {.playerID = 12, .seatNumber = 1},
                      {.playerID = 13, .seatNumber = 0}};
    importRoom(joined, room());
    EXPECT_EQ(room().getGameRoomAllPlayerInfo().size(), 1U);

    // The first newcomer finds seat 3 free, the second finds it taken and is refused without
    // replacing the first.
    EXPECT_TRUE(seatJoinedPlayer(room(), {.playerID = kRival, .seatNumber = 3}));
    EXPECT_FALSE(seatJoinedPlayer(room(), {.playerID = 14, .seatNumber = 3}));
    EXPECT_FALSE(unseatPlayer(room(), 9, true));
    EXPECT_FALSE(unseatPlayer(room(), 4, true)) << "nobody sat there";
    // The number of players is that of the taken seats, 1 and 3, not of the five that the room
    // has.
    const RoomBattle battle = roomBattle(room(), PVPModeSelectRoomType::MultiPlayer);
    EXPECT_EQ(battle.turnSeconds, 20);
    EXPECT_EQ(battle.mode, ModeType::FiveSeats);
    EXPECT_EQ(battle.players, 2);
    EXPECT_TRUE(unseatPlayer(room(), 3, false));

    // The play time set at the import is left as it is, so the change from 20 to 30 seconds a turn
    // comes with the mode.
    room().setGameCurrentRoomMode(GameRoomMode::OneVersusOne);
    const RoomBattle duel = roomBattle(room(), PVPModeSelectRoomType::OneVersusOneFree);
    EXPECT_EQ(duel.turnSeconds, 30);
    EXPECT_EQ(duel.mode, ModeType::OneVersusOneFree);
    EXPECT_EQ(duel.players, 2);
}

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

// A run has three separate ends, and any one of them is enough. Losses are the results equal to 1;
// victories and streak are read from their own fields and not counted from the results.
TEST(RankRun, EndsAfterThreeLossesOrMoreThanEightWinsOrStreak) {
    struct Case {
        ArrayList<std::uint8_t> results;
        std::uint8_t victories;
        std::uint8_t streak;
        bool over;
    };
    // Each limit is tried on both sides: two losses go on and three end the run, while 8 victories
    // or a streak of 8 go on and 9 of either ends it. The rows with no results show that the other
    // two limits need none.
    const Case cases[] = {
        {{1, 1, 2}, 1, 1, false}, {{1, 1, 1}, 0, 0, true}, {{}, 8, 8, false},
        {{}, 9, 0, true},         {{}, 0, 9, true},
    };
    for (const Case& each : cases) {
        ServerPVP1V1RankModeCurrentLatestInfo run;
        run.results = each.results;
        run.victories = each.victories;
        run.streak = each.streak;
        EXPECT_EQ(isRankRunOver(run), each.over) << int(each.victories) << " " << int(each.streak);
    }
}

} // namespace
} // namespace grumbleton
