/*
 * Plays a guest against a test server and checks which daily tasks a day deals, how games move
 * them, what a finished one pays and what a refresh swaps. The tests put the account into a state
 * with `editAccount`, act through requests, and compare the replies, the pushes and the stored
 * account. Days pass only when a test moves `clock_`, and the first look on a new day deals new
 * tasks. So a test that needs certain tasks moves the clock first and plants them afterwards with
 * `hold`. The fixture's own game tables supply star limits and mission details for the
 * expectations.
 */
#include <set>

#include "data/GameTables.h"
#include "data/HeroTable.h"
#include "data/MissionTable.h"
#include "data/RPGSharedMemory.h"
#include "data/StandingTable.h"
#include "data/StoryTable.h"
#include "net/DojoMessages.h"
#include "net/ProgressionMessages.h"
#include "server/topics/tasks/DailyTaskState.h"
#include "server/topics/tasks/DailyTasks.h"
#include "tests/server/topics/TopicTest.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;
using Progress = ServerNoticeClientDailyTaskProgressInfoResponse;
using Tasks = SendGotDailyTaskInfoResponse;

/// Enough stars to swap tasks.
const std::string kStoryDone(28, '7');

class DailyTasksTest : public TopicTest {
protected:
    // The star limits, heroes and missions that the helpers look up come from these tables, so
    // they are loaded before a test body runs.
    DailyTasksTest() { tables_.loadAllData(); }

    Tasks tasks() { return ask<Tasks>(SendGotDailyTaskInfoRequest()); }

    /// Today's tasks become these, open and without progress.
    void hold(std::initializer_list<GameSingleMissionMarkInfo> keys) {
        // This look makes the server deal today's tasks now. Without it, the first request after
        // the edit could count as the day's first look and deal over the tasks planted here.
        tasks();
        server_->editAccount(kPlayer, [&](Account& edited) {
            edited.part<DailyTaskState>().tasks.clear();
            for (const auto key : keys) {
                // After the key come the progress, the complete status and the reward status. The
                // complete status is 1 while the task is open and 2 once it is done; the reward
                // status turns from 1 to 2 when the reward is paid.
                edited.part<DailyTaskState>().tasks.add({key.MissionType, key.MissionID, 0, 1, 1});
            }
        });
    }

    void playPractice(bool win) {
        ask<ClientSendStartPVEGameInfoResponse>(ClientSendStartPVEGameInfoRequest());
        // `ask` returns only after it has collected the pushes that follow the reply, so a caller
        // can read the progress of this game with `pushed` at once.
        ask<ClientReceivePVCPracticeDojoModeGameWinInfoResponse>(
            ClientReceivePVCPracticeDojoModeGameWinInfoRequest(
                5, GameRoleLord, {2}, win ? ReportedResult::Won : ReportedResult::Lost));
    }

    /// The shortest story progress that has at least the stars that open the mode.
    std::string progressOpening(RPGUnlockGameModeEnum mode) const {
        const std::uint16_t needed = tables_.story().getSpecifiedGameModeNeedRPGStarNumber(mode);
        std::string progress;
        // One more character is added at a time, so the result stops at the first length that
        // reaches the limit. A limit of 0 gives an empty progress.
        while (starsOf(progress) < needed) {
            progress += '7';
        }
        return progress;
    }
    std::uint16_t starsOf(const std::string& progress) const {
        // Works on a copy, so that the progress applied here does not stay in the table's own map
        // and count towards the next call.
        RPGSharedMemory map = *tables_.story().getRPGSharedMemory(GameType::Story);
        map.updateRPGStatusFromString(progress);
        return map.starsTowardUnlocks();
    }
    /// The player's story and, at least, this many heroes.
    void becomes(const std::string& progress, std::size_t heroes) {
        server_->editAccount(kPlayer, [&](Account& edited) {
            edited.storyProgress = progress;
            for (const HeroCardInfo& hero : tables_.heroes().all()) {
                // Heroes that the guest already owns count too, and none is taken away: an account
                // that holds more than `heroes` keeps them all.
                if (edited.heroes.size() >= heroes) {
                    break;
                }
                // `try_emplace` leaves a hero that is already owned as it is, with its level and
                // talents.
                edited.heroes.try_emplace(static_cast<std::uint16_t>(hero.getHeroCardID()));
            }
        });
    }
    // The key has to name a mission of the tables, since the lookup gives a null pointer for one
    // that it does not know.
    std::uint32_t entryOf(GameSingleMissionMarkInfo key) const {
        return tables_.missions()
            .getSingleGameMissionDetailInfo(key)
            ->getMissionRapidEntryLayerEnumValue();
    }

    GameTables tables_{GameTables::packagedLoader()};
};

// A day deals one task of each daily type among those that the player can do: a task whose screen
// the story's stars, or the heroes that its room asks for, have not opened yet is not dealt, and a
// type with no such task deals none. Seen over many days, by the screens that the tasks lead to.
TEST_F(DailyTasksTest, EachDayDealsOnlyTasksWhoseScreenThePlayerHasOpened) {
    // Screens by the number that `entryOf` reads from the mission table.
    constexpr std::uint32_t kStory = 5, kLobby = 6, kPractice = 7, kRooms = 9, kDuels = 10,
                            kTower = 12, kAcademy = 16, kTeams = 17;
    const std::string academyOpen = progressOpening(RPGUnlockGameModeEnum::Academy);
    // The middle case needs a progress that opens the academy but not 3v3. If the data ever put
    // both at the same stars, the case would prove nothing, so the test stops here.
    ASSERT_LT(starsOf(academyOpen), tables_.story().getSpecifiedGameModeNeedRPGStarNumber(
                                        RPGUnlockGameModeEnum::Asynchronous3V3));
    struct Case {
        const char* who;
        std::string progress;
        std::size_t heroes;
        std::set<std::uint8_t> types;
        std::set<std::uint32_t> entries;
    };
    // `types` is what every single day must deal, while `entries` is what all the days of a case
    // together must lead to.
    const Case cases[] = {
        {"a new player", "", 0, {1}, {kStory, kLobby}},
        {"the academy open, 3v3 not",
         academyOpen,
         5,
         {1, 2, 3},
         {kStory, kLobby, kPractice, kRooms, kDuels, kTower, kAcademy}},
        {"the story done",
         kStoryDone,
         10,
         {1, 2, 3},
         {kStory, kLobby, kPractice, kRooms, kDuels, kTower, kAcademy, kTeams}},
    };
    for (const Case& player : cases) {
        SCOPED_TRACE(player.who);
        becomes(player.progress, player.heroes);
        std::set<std::uint32_t> entries;
        // The screens are compared as whole sets after the loop: a locked screen fails the test,
        // and so does an open one that never turns up. One day deals at most one task of a type,
        // so it takes many days to see them all.
        for (int day = 0; day < 40; ++day) {
            clock_.advance(24h);
            std::set<std::uint8_t> types;
            for (const ServerSingleTaskInfo& task : tasks().tasks) {
                // `insert` reports false for a type that is already in the set, which is how a
                // second task of one type on the same day shows.
                EXPECT_TRUE(types.insert(task.missionType).second) << "one of each type";
                entries.insert(entryOf(task.key()));
            }
            EXPECT_EQ(types, player.types);
        }
        EXPECT_EQ(entries, player.entries);
    }
}

// A swap too offers only a task that the player can do: with the academy open and 3v3 not, the
// tower's and the academy's tasks take each other's place.
TEST_F(DailyTasksTest, ASwapOffersOnlyATaskThatThePlayerCanDo) {
    std::string progress = progressOpening(RPGUnlockGameModeEnum::Academy);
    // A refresh needs more than `kStarsBeforeRefresh` stars, which may be above what the academy
    // needs, so the progress grows until it passes that as well.
    while (starsOf(progress) <= kStarsBeforeRefresh) {
        progress += '7';
    }
    // The added stars must not have opened 3v3, or the check for its screen below would be wrong.
    ASSERT_LT(starsOf(progress), tables_.story().getSpecifiedGameModeNeedRPGStarNumber(
                                     RPGUnlockGameModeEnum::Asynchronous3V3));
    becomes(progress, 3);
    hold({{2, 1}});
    GameSingleMissionMarkInfo held{2, 1};
    // Uses up all the day's refreshes, so that each swap is another chance for a locked task to
    // show itself.
    for (int swap = 0; swap < kRefreshesPerDay; ++swap) {
        const auto reply =
            ask<ClientUpdateSpecifiedTaskInfoResponse>(ClientUpdateSpecifiedTaskInfoRequest(held));
        ASSERT_FALSE(reply.failed());
        EXPECT_NE(entryOf(reply.newTask.key()), 17U) << "3v3 is still locked";
        EXPECT_NE(reply.newTask.key(), held);
        // The next request has to name the new task, because the one swapped out is no longer held
        // and would be refused.
        held = reply.newTask.key();
    }
}

TEST_F(DailyTasksTest, EachDayDealsOneTaskOfEachDailyTypeAndThreeRefreshes) {
    becomes(kStoryDone, 10);
    const Tasks today = tasks();
    ASSERT_EQ(today.tasks.count(), 3);
    // The order counts as well: the task at each place has the type at the same place in
    // `kDailyTaskTypes`.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(today.tasks.at(i).missionType, kDailyTaskTypes[i]);
        EXPECT_NE(tables_.missions().getSingleGameMissionDetailInfo(today.tasks.at(i).key()),
                  nullptr);
    }
    EXPECT_EQ(today.refreshesLeft, kRefreshesPerDay);
    // An hour later it is still the same day, so another look must show the same tasks and not
    // deal again.
    clock_.advance(1h);
    EXPECT_EQ(tasks().tasks, today.tasks);

    // With the count set to 0, the full count on the next day can only come from the new day's
    // refill.
    server_->editAccount(kPlayer,
                         [](Account& edited) { edited.part<DailyTaskState>().refreshesLeft = 0; });
    clock_.advance(24h);
    EXPECT_EQ(tasks().refreshesLeft, kRefreshesPerDay);
}

TEST_F(DailyTasksTest, GamesMoveTheirTasksOnAndATaskDoneIsPaidOnce) {
    // Two practice games, one win, and a win of a practice game.
    hold({{1, 3}, {1, 4}, {3, 1}});
    playPractice(false);
    // The lost game counts as a game played, which moves {1, 3} to 1 of 2, but not as the win that
    // {1, 4} asks for.
    EXPECT_EQ(pushed<Progress>().size(), 1U) << "only the practice game";
    playPractice(true);
    // `pushed` returns everything heard since the start of the test: one push from the lost game
    // at index 0, then two from the won one.
    const auto moves = pushed<Progress>();
    ASSERT_EQ(moves.size(), 3U);
    EXPECT_EQ(moves.at(1).mission, (GameSingleMissionMarkInfo{1, 3}));
    EXPECT_EQ(moves.at(1).progress, 2);
    EXPECT_EQ(moves.at(1).completeStatus, 2);
    EXPECT_EQ(moves.at(2).mission, (GameSingleMissionMarkInfo{1, 4}));
    EXPECT_EQ(moves.at(2).completeStatus, 2);
    // Neither game moved {3, 1}, so it is still as `hold` planted it.
    EXPECT_EQ(tasks().tasks.at(2), (ServerSingleTaskInfo{3, 1, 0, 1, 1}));

    const std::int32_t gold = account().gold;
    EXPECT_FALSE(ask<GotTaskCompleteInfoResponse>(SendTaskCompleteInfoRepuest({1, 3})).failed());
    EXPECT_EQ(account().gold, gold + 150);
    // Taking the reward changes only the last number, from 1 to 2; the task itself stays in the
    // list.
    EXPECT_EQ(tasks().tasks.at(0), (ServerSingleTaskInfo{1, 3, 2, 2, 2}));

    // In turn: a task already paid, one that is still open, and one that is not held.
    for (const GameSingleMissionMarkInfo refused :
         {GameSingleMissionMarkInfo{1, 3}, {3, 1}, {1, 9}}) {
        const auto reply = ask<GotTaskCompleteInfoResponse>(SendTaskCompleteInfoRepuest(refused));
        EXPECT_EQ(reply.getErrorCode(), 1) << refused.MissionID;
    }
    EXPECT_EQ(account().gold, gold + 150);
}

TEST_F(DailyTasksTest, TheVipBonusRaisesGoldAndDiamonds) {
    hold({{1, 3}});
    server_->editAccount(kPlayer, [](Account& edited) {
        // Meant to lie in the highest VIP level, since the bonus below is read from the last entry
        // of the privilege map.
        edited.vipValue = 1'000'000;
        edited.part<DailyTaskState>().tasks.at(0).completeStatus = 2;
        edited.gold = 500;
    });
    const float bonus = tables_.standing()
                            .getGamePlayerVIPLevelPrivilegeDescriptionInfo()
                            .rbegin()
                            ->second.getDailyTaskRewardAdditionPercentage();
    ask<GotTaskCompleteInfoResponse>(SendTaskCompleteInfoRepuest({1, 3}));
    // The fraction is cut off after the sum. A bonus of 0.2, for example, would give 500 + 150 *
    // 1.2 = 680.
    EXPECT_EQ(account().gold, static_cast<std::int32_t>(500 + 150 * (1 + bonus)));
    // With a bonus of 0 the check above would pass even if the server ignored the VIP level.
    EXPECT_GT(bonus, 0);
}

TEST_F(DailyTasksTest, ARefreshSwapsAnOpenTaskThreeTimesADayOnceTheStoryIsFarEnough) {
    hold({{1, 3}, {2, 1}, {3, 1}});
    const auto refresh = [this](GameSingleMissionMarkInfo key) {
        return ask<ClientUpdateSpecifiedTaskInfoResponse>(
            ClientUpdateSpecifiedTaskInfoRequest(key));
    };
    EXPECT_EQ(refresh({1, 3}).getErrorCode(), 1) << "too few stars";

    server_->editAccount(kPlayer, [](Account& edited) { edited.storyProgress = kStoryDone; });
    GameSingleMissionMarkInfo held{1, 3};
    for (int swap = 0; swap < kRefreshesPerDay; ++swap) {
        const auto reply = refresh(held);
        ASSERT_FALSE(reply.failed());
        EXPECT_EQ(reply.newTask.missionType, 1);
        EXPECT_NE(reply.newTask.key(), held);
        // The new task takes the place of the old one, so the order of the list stays the same.
        EXPECT_EQ(tasks().tasks.at(0), reply.newTask);
        held = reply.newTask.key();
    }
    EXPECT_EQ(tasks().refreshesLeft, 0);
    EXPECT_EQ(refresh(held).getErrorCode(), 1) << "none left";

    // The new day brings the refreshes back. Without them the refusals below would only repeat
    // that none is left.
    clock_.advance(24h);
    hold({{1, 3}, {1, 4}});
    server_->editAccount(kPlayer, [](Account& edited) {
        edited.part<DailyTaskState>().tasks.at(0).completeStatus = 2;
    });
    EXPECT_EQ(refresh({1, 3}).getErrorCode(), 1) << "done already";
    EXPECT_EQ(refresh({2, 2}).getErrorCode(), 1) << "not held";
    // That this one succeeds shows that a refresh was still there, so the two refusals before it
    // had their own reasons and used none up.
    EXPECT_FALSE(refresh({1, 4}).failed());
}

// The lobby counts the rewards waiting from the login on, so the login and the profile carry
// today's tasks: those held, or on a new day those that its first look will deal.
TEST_F(DailyTasksTest, TheLoginAndTheProfileCarryTodaysTasks) {
    becomes(kStoryDone, 10);
    hold({{1, 3}, {1, 4}});
    server_->editAccount(kPlayer, [](Account& edited) {
        edited.part<DailyTaskState>().tasks.at(0).completeStatus = 2;
        edited.part<DailyTaskState>().tasks.at(0).progress = 2;
    });
    // Replacing the peer closes the old connection and opens a new one, so the tasks come from a
    // fresh login to the same account.
    peer_.emplace(server_->port());
    EXPECT_THAT(peer_->logInAsGuest().account.missions,
                testing::ElementsAre(ServerSingleTaskInfo{1, 3, 2, 2, 1},
                                     ServerSingleTaskInfo{1, 4, 0, 1, 1}));

    clock_.advance(24h);
    // The profile is asked for before `tasks()`, because that request would deal the day's tasks
    // itself. The profile must name the same three that the look then deals.
    const ArrayList<ServerSingleTaskInfo> dealt = peer_->profile().missions;
    EXPECT_EQ(dealt.count(), 3) << "a new day's";
    EXPECT_EQ(tasks().tasks, dealt);
    peer_.emplace(server_->port());
    EXPECT_EQ(peer_->logInAsGuest().account.missions, dealt);
}

TEST_F(DailyTasksTest, TasksAreKeptOverARestart) {
    hold({{1, 3}});
    playPractice(false);
    // The old connection is dropped before the server goes, and the new login asks the restarted
    // server for its port.
    peer_.reset();
    restart();
    logInAgain();
    // The progress of 1 comes from the lost game and must have been stored.
    EXPECT_EQ(tasks().tasks.at(0), (ServerSingleTaskInfo{1, 3, 1, 1, 1}));
}

} // namespace
} // namespace grumbleton::server
