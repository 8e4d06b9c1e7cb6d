/*
 * Checks the player's own state and the room's list of players, both reached through the data
 * manager of the FakeDataFiles fixture. The Profile tests drive setters on those two objects and
 * read the outcome back through getters, without loading a table first. One test stands outside
 * the fixture and builds its own manager over the packaged tables, because it needs a real hero
 * record and two full loads. In the room tests order matters: seat numbers or game seats are set
 * before the calls that depend on them.
 */
#include "data/PlayerInfo.h"

#include "data/Economy.h"
#include "data/FakeDataFiles.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroTable.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class Profile : public testing::Test, public FakeDataFiles {
protected:
    // Base classes are constructed before members, so data already exists when these two
    // references are bound.
    PlayerInfo& player = *data.getPlayerInfo();
    GameRoomAllPlayerInfo& room = *data.getGameRoomAllPlayerInfoObjectPtr();
};

TEST_F(Profile, TellsLivingObserversOfEachChangeOfBalance) {
    std::vector<int> seen;
    PlayerInfo::Subscription second;
    // The callback captures second by reference, so second is declared first and therefore
    // outlives this subscription. It cancels second while a change is still being delivered.
    PlayerInfo::Subscription first = player.observeBalances([&] {
        seen.push_back(player.getGold() + player.getDiamond());
        second.reset();
    });
    // Subscribed after first, so its turn would come next in the same change. The cancellation
    // must take effect at once, not only from the following change on.
    second = player.observeBalances([] { FAIL() << "cancelled during the same change"; });

    // The first call reports 5 + 0. Setting the same 5 again reports nothing, the diamonds bring
    // the sum to 7, and the final 9 goes unseen because first has been reset by then.
    player.setGold(5);
    player.setGold(5);
    player.setDiamond(2);
    first.reset();
    player.setGold(9);

    EXPECT_THAT(seen, ElementsAre(5, 7));
    // The comparison includes equality: 9 gold pays a price of 9, while 2 diamonds do not pay 3.
    // Free passes whatever the balances are.
    EXPECT_TRUE(player.canAfford(GameRewardType::Gold, 9));
    EXPECT_FALSE(player.canAfford(GameRewardType::Diamonds, 3));
    EXPECT_TRUE(player.canAfford(GameRewardType::Free, 99));
    EXPECT_EQ(player.getPlayerSpecifiedCardCanUseMaxTimes(), 3) << "VIP level 0 without a record";
}

TEST_F(Profile, ReceivesRewardedGoldAndDiamondsUpToTheLimitAndNoOtherCurrency) {
    player.setGold(10);
    // Starting 5 below the limit makes the reward of 20 overshoot by 15, so the balance has to
    // stop at the limit.
    player.setDiamond(kBalanceLimit - 5);
    player.receiveCurrency(GameRewardType::Gold, 15);
    player.receiveCurrency(GameRewardType::Diamonds, 20);
    EXPECT_EQ(player.getGold(), 25);
    EXPECT_EQ(player.getDiamond(), kBalanceLimit);
    // Neither of these types is a balance, so both calls must leave gold and diamonds alone.
    player.receiveCurrency(GameRewardType::Experience, 7);
    player.receiveCurrency(GameRewardType::Free, 7);
    EXPECT_EQ(player.getGold(), 25);
    EXPECT_EQ(player.getDiamond(), kBalanceLimit);
}

TEST_F(Profile, RemembersLordshipGainsAndBestResults) {
    // The gain is the difference between the last two numbers set, here 150 - 120.
    player.setPlayerLordShipNumber(120);
    player.setPlayerLordShipNumber(150);
    EXPECT_EQ(player.getPlayerLordIncreaseShipNumber(), 30u);
    // Going back to 120 first makes the last step 100 - 120. The gain is unsigned, so a reader has
    // to expect a huge number after a loss.
    player.setPlayerLordShipNumber(120);
    player.setPlayerLordShipNumber(100);
    EXPECT_EQ(player.getPlayerLordIncreaseShipNumber(), 0u - 20u) << "a loss wraps around";

    player.setCurrentStandardModePlayerRankInfo(3);
    EXPECT_EQ(player.getPvpMultiplayerModeHistoryHighestRank(), 0u) << "0 is the best rank";

    // Without this explicit 5 the history would stay at 0, which no rank can beat. Then 3 improves
    // on 5, and 7 is worse than 3 and changes nothing.
    player.setPvpMultiplayerModeHistoryHighestRank(5);
    player.setCurrentStandardModePlayerRankInfo(3);
    player.setCurrentStandardModePlayerRankInfo(7);
    EXPECT_EQ(player.getPvpMultiplayerModeHistoryHighestRank(), 3u);

    // The best score is unsigned. If -10 were converted before the comparison, it would become a
    // huge number and replace 1200.
    for (const int score : {1200, 800, -10}) {
        player.setCurrentStandardModePlayerScore(score);
        EXPECT_EQ(player.getPvpMultiplayerModeHistoryHighestIntegral(), 1200u);
    }
}

// A login reply can carry the score as any 16-bit number; the lobby shows it.
TEST_F(Profile, AStandingScoreBelowZeroIsTakenAsNone) {
    // Naming std::pair once fixes the element type, and the bare braces after it convert to that
    // type. Negative scores are held as 0; 0 and above pass unchanged.
    for (const auto& [given, held] : {std::pair{-256, 0}, {-1, 0}, {0, 0}, {1200, 1200}}) {
        player.setCurrentStandardModePlayerScore(given);
        EXPECT_EQ(player.getCurrentStandardModePlayerScore(), held) << given;
    }
}

TEST_F(Profile, HoldsFourDifferentSpecialCards) {
    // The second 2 is a duplicate and takes no slot, so 4 still fits as the fourth card. The 5
    // finds the list full and is dropped.
    for (const std::uint16_t card : std::vector<std::uint16_t>{1, 2, 2, 3, 4, 5}) {
        player.setCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList(card);
    }
    // Removing 2 frees one slot, and 6 goes to the end. The refused 5 is not remembered, or it
    // would show up here.
    player.deleteCurrentPlayerAlreadyConfigurationSpecifiedCardID(2);
    player.setCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList(6);
    EXPECT_THAT(player.getCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList(),
                ElementsAre(1, 3, 4, 6));
}

TEST_F(Profile, CountsTimedBoostsDownUntilTheyGo) {
    constexpr auto kGold = GameBufferMarkEnumType::DoubleGoldTime;
    constexpr auto kExperience = GameBufferMarkEnumType::DoubleExperienceTime;
    // Held as a reference to the live list. The later checks read through it, so a getter that
    // returned a copy would leave them looking at old entries.
    const auto& boosts = player.getAccordingTimeCountGameBufferInfoArray();
    player.setSingleAccordingTimeCountGameBufferInfoIntoArray({kGold, 9, 9});
    // Replaces the entry of the same type instead of adding a second one, so the 9 and 9 are gone.
    player.setSingleAccordingTimeCountGameBufferInfoIntoArray({kGold, 2, 0});
    player.setSingleAccordingTimeCountGameBufferInfoIntoArray({kExperience, 0, 1});

    // Takes 30 off 2:00, which leaves 1:30 with a carry at 60. The experience entry comes out
    // first although gold was set first, so the list does not follow the order of the calls.
    player.updateSpecifiedGameBufferCountdownTime(kGold, 30);
    EXPECT_THAT(boosts, ElementsAre(FieldsAre(kExperience, 0, 1), FieldsAre(kGold, 1, 30)));
    // An entry standing at 0 and 1 goes even though the update carries 0.
    player.updateSpecifiedGameBufferCountdownTime(kExperience, 0);
    EXPECT_THAT(boosts, ElementsAre(FieldsAre(kGold, 1, 30)));
    // Far more than the 1:30 left: the entry is removed and does not run below zero.
    player.updateSpecifiedGameBufferCountdownTime(kGold, 100'000);
    EXPECT_TRUE(boosts.empty());
}

TEST_F(Profile, FollowsATowerRun) {
    player.getCurrentPlayerGameVarezoProgressInfo().floorBossInfo[2] = {
        2, 1002, {{1, false, 1}, {30, false, 2}}};
    // The highest floor only rises, so it stays at 4 when the current floor drops back to 1.
    player.updateCurrentGameVarezoGamePlayerFloorInfo(4);
    player.updateCurrentGameVarezoGamePlayerFloorInfo(1);
    EXPECT_EQ(player.getVarezoHistoryHighestFloors(), 4);
    EXPECT_EQ(player.getPlayerCurrentVarezoFloor(), 1);

    // Marks supply 1 on floor 2 as true, which also moves it behind the entry that is still false.
    player.updateSpecifiedFloorGameVarezoSupplyInfo(2, 1);
    // Floor 3 has no record, and the update must not create one. The size check below would catch
    // an insert by lookup.
    player.updateSpecifiedFloorGameVarezoSupplyInfo(3, 1);
    EXPECT_THAT(player.getSingleFloorGameVarezoSupplyInfo(2),
                ElementsAre(FieldsAre(30, false, 2), FieldsAre(1, true, 1)));
    EXPECT_EQ(player.getCurrentPlayerGameVarezoProgressInfo().floorBossInfo.size(), 1u);

    // Each pair is a hero ID and its remaining life. The hero list comes back in ID order, not in
    // the order given.
    player.updateCurrentGameVarezoAllHeroInfo({{7, 4}, {3, 5}});
    player.updateCurrentGameVarezoGamePlayerSingleHeroBloodValue(7, 1);
    EXPECT_THAT(player.getPlayerVarezoGameHeroList(), ElementsAre(3, 7));
    EXPECT_EQ(player.getSingleGameVarezoHeroDetailInfo(7).remainingLife, 1);
    player.updateGameVarezoHeroInfoWhenVarezoHeroRestructuring();
    EXPECT_TRUE(player.getPlayerVarezoGameHeroList().empty());
}

TEST(ProfileWithTheRealTables, RevivesTowerHeroesAndSurvivesALanguageChange) {
    SettingsStore store;
    GameConfigDataManage data(GameTables::packagedLoader(), store);
    data.loadAllData();
    PlayerInfo& player = *data.getPlayerInfo();
    player.updateCurrentGameVarezoAllHeroInfo({{1, 0}});

    // Clearing the flag makes the second load read the tables again. The player reference taken
    // before it must stay valid, and the hero at 0 life must get its full life from the records as
    // they are after that load.
    data.setCurrentAllMarkLocalPlistFileReadFlagStatus(false);
    data.loadAllData();
    player.updateGameVarezoHeroInfoWhenVarezoHeroRelive();

    EXPECT_EQ(player.getSingleGameVarezoHeroDetailInfo(1).remainingLife,
              data.heroes().getSingleHeroDetailInfo(1)->getHeroMaxHp());
}

TEST_F(Profile, RoomTogglesOnlyTheSeatsItHas) {
    room.setGameRoomID(205);
    // The room name is built from the ID, so the name set here has no effect.
    room.setGameRoomName("ignored");
    EXPECT_EQ(room.getGameRoomName(), "ROOM 205");

    // In this array 1 stands for a closed seat and 2 for an open one, and seats count from 1.
    room.setSeatStatusArray({2, 1, 2});
    EXPECT_EQ(room.getAreadyCloseSeatCountNumber(), 1);
    // Only seat 2 exists among these, and it flips from 1 to 2. Seats 0 and 4 lie just outside the
    // three seats and must change nothing; reading such a seat gives 0.
    for (const int seat : {0, 2, 4}) {
        room.updateSpecifiedSeatStatusBySeatNumber(seat, GameRoomAllPlayerInfo::kToggle);
    }
    EXPECT_THAT(room.getSeatStatusArray(), ElementsAre(2, 2, 2));
    EXPECT_EQ(room.getSingleGameRoomSeatOpenOrCloseInfoBySeatNumber(0), 0);
}

TEST_F(Profile, RoomStartsWhenNobodyIsWaiting) {
    GameRoomPlayerInfo guest;
    guest.playerID = 8;
    guest.seatNumber = 2;
    guest.readyState = GameRoomPlayerInfo::kWaiting;
    room.addSpecifiedPlayerInfoWithNewPlayerJoinRoom(guest);
    player.setPlayerID(5);
    // Both seat numbers are 1 when the player is added, which is what gives the record its owner
    // mark.
    room.setHomeownerSeatNumber(1);
    room.setCurrentPlayerSeatNumber(1);
    room.addCurrentPlayerInfoWithGameRoomAllPlayerInfo(player);
    EXPECT_EQ(room.getSingleGameRoomPlayerInfoByPlayerID(5).ownerMark, GameRoomPlayerInfo::kOwner);
    EXPECT_FALSE(room.getCurrentGameRoomWhetherCanStartGame());

    room.updateSpecifiedPlayerReadyStatusBySeatNumber(2, GameRoomAllPlayerInfo::kToggle);
    EXPECT_TRUE(room.getCurrentGameRoomWhetherCanStartGame());
    // The guest joined first and yet comes last, so the list does not keep the order of joining.
    EXPECT_EQ(room.getGameRoomAllPlayerInfo().back().playerID, 8);

    // A person is found by ID alone here, as no game seats have been bound.
    room.setSpecifiedPlayerUsingHeroID(5, 0, 12, 3);
    room.deleteSpecifiedPlayerInfoFromGameRoomAllPlayerInfo(2);
    EXPECT_EQ(room.getSingleGameRoomPlayerInfoBySeatNumber(1).heroID, 12);
    // Looking up a player who has left gives a record with ID 0 instead of failing.
    EXPECT_EQ(room.getSingleGameRoomPlayerInfoByPlayerID(8).playerID, 0);
    // The owner alone cannot start a game, even though nobody is waiting any more.
    EXPECT_FALSE(room.getCurrentGameRoomWhetherCanStartGame());
}

// All computer players share one ID, so a role or hero for one of them can be placed only by its
// seat in the game.
TEST_F(Profile, RoomTellsItsComputerSeatsApartByTheGamesSeatOrder) {
    // Room seats 1 and 4 are computers, 2 and 3 people; the game starts at its first person.
    for (const auto& [id, seat] :
         {std::pair{kComputerPlayerId, 1}, {7, 2}, {8, 3}, {kComputerPlayerId, 4}}) {
        GameRoomPlayerInfo record;
        record.playerID = id;
        record.seatNumber = static_cast<std::uint8_t>(seat);
        room.addSpecifiedPlayerInfoWithNewPlayerJoinRoom(record);
    }
    // Ties game seats 0 to 3 to room seats 2, 3, 4 and 1, wrapping round after the last seat. The
    // calls below pass game seats, so this has to come before them.
    room.bindGameSeats({7, 8, kComputerPlayerId, kComputerPlayerId});
    room.setSpecifiedPlayerRole(kComputerPlayerId, 2, GameRoleIntruder);
    room.setSpecifiedPlayerRole(kComputerPlayerId, 3, GameRoleLord);
    // Heroes arrive for game seat 3 before seat 2, the reverse of the roles. Matching computers by
    // order of arrival would mix up the two records.
    room.setSpecifiedPlayerUsingHeroID(kComputerPlayerId, 3, 21, 1);
    room.setSpecifiedPlayerUsingHeroID(kComputerPlayerId, 2, 22, 2);
    room.setSpecifiedPlayerRole(8, 1, GameRoleGuard);

    const GameRoomPlayerInfo fourth = room.getSingleGameRoomPlayerInfoBySeatNumber(4);
    const GameRoomPlayerInfo first = room.getSingleGameRoomPlayerInfoBySeatNumber(1);
    EXPECT_EQ(fourth.role, GameRoleIntruder);
    EXPECT_EQ(fourth.heroID, 22);
    EXPECT_EQ(first.role, GameRoleLord);
    EXPECT_EQ(first.heroID, 21);
    EXPECT_EQ(room.getSingleGameRoomPlayerInfoBySeatNumber(3).role, GameRoleGuard);
}

} // namespace
} // namespace grumbleton
