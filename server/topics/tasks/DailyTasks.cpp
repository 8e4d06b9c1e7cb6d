// Daily tasks: the list, the reward, and the swap of a task for another.

#include "server/topics/tasks/DailyTasks.h"

#include <algorithm>
#include <utility>

#include "data/Economy.h"
#include "data/GameTables.h"
#include "data/MissionTable.h"
#include "data/ModeTable.h"
#include "data/StandingTable.h"
#include "data/StoryTable.h"
#include "net/ProgressionMessages.h"
#include "server/Profile.h"
#include "server/Rewards.h"
#include "server/store/Document.h"
#include "server/topics/Topics.h"
#include "server/topics/achievements/Achievements.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/tasks/DailyTaskState.h"

namespace grumbleton::server {

// The key names are the stored form of a task: type and id together find its mission, and the
// other three hold how far the player has got.
void describe(Document& field, ServerSingleTaskInfo& task) {
    field("type", task.missionType);
    field("id", task.missionID);
    field("progress", task.progress);
    field("complete", task.completeStatus);
    field("submitted", task.submittedFlag);
}

// The day is kept beside the tasks because it alone decides whether they are still today's.
void describe(Document& field, DailyTaskState& state) {
    field("day", state.day);
    field("tasks", state.tasks);
    field("refreshesLeft", state.refreshesLeft);
}

namespace {

// Dividing the clock's seconds by this gives the day number: 86399 is still day 0, and 86400 is
// day 1.
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// What opens the screen that a task's button leads to: the story's stars of a mode, and for the
/// games against people the heroes that their one open room asks for. A task of any other screen,
/// the story or the lobby, can be done from the start.
struct TaskLock {
    // Compared with the mission's own value in canDo. A value with no row here means no lock.
    std::uint32_t entry; ///< The task's quick-entry value.
    RPGUnlockGameModeEnum stars;
    // Null when the stars alone decide.
    int (*heroes)(const LevelClockInfo& locks);
};

constexpr TaskLock kTaskLocks[] = {
    {7, RPGUnlockGameModeEnum::PracticeFivePlayers, nullptr},
    {9, RPGUnlockGameModeEnum::MultiPlayer,
     [](const LevelClockInfo& locks) { return int{locks.getPVP5PeopleUnlockLevel()}; }},
    {10, RPGUnlockGameModeEnum::OneVersusOne,
     [](const LevelClockInfo& locks) {
         // Either room is enough to do the task, so the lower of the two hero counts is the one
         // that matters.
         return int{
             std::min(locks.getPVP1V1FreeModeUnlockLevel(), locks.getPVP1V1RankModeUnlockLevel())};
     }},
    {11, RPGUnlockGameModeEnum::MultiPlayer,
     [](const LevelClockInfo& locks) { return int{locks.getPVP5PeopleUnlockLevel()}; }},
    {12, RPGUnlockGameModeEnum::Tower, nullptr},
    {16, RPGUnlockGameModeEnum::Academy, nullptr},
    {17, RPGUnlockGameModeEnum::Asynchronous3V3, nullptr},
};

/// Whether a player of these story stars and heroes can do the task: its screen is open to them.
bool canDo(const GameTables& tables, std::uint32_t stars, std::size_t heroes,
           const GameMissionInfo& mission) {
    const auto lock = std::ranges::find(kTaskLocks, mission.getMissionRapidEntryLayerEnumValue(),
                                        &TaskLock::entry);
    if (lock == std::end(kTaskLocks)) {
        return true;
    }
    // Having exactly the required number of stars is enough.
    if (stars < tables.story().getSpecifiedGameModeNeedRPGStarNumber(lock->stars)) {
        return false;
    }
    // The count is unsigned and the limit is an int, so cmp_greater_equal compares their true
    // values; a plain comparison would turn a negative limit into a huge one.
    return lock->heroes == nullptr ||
           std::cmp_greater_equal(heroes, lock->heroes(*tables.modes().getLevelClockInfo()));
}

/// The tasks of a type that the player can do, in the table's order.
std::vector<const GameMissionInfo*> missionsOfType(const Exchange& exchange, const Account& account,
                                                   std::uint8_t type) {
    // Worked out once, since the stars are the same for every mission in the loop.
    const std::uint32_t stars = storyStarsOf(exchange, account);
    std::vector<const GameMissionInfo*> missions;
    for (const GameMissionInfo& mission : exchange.tables().missions().all()) {
        if (mission.getMissionType() == type &&
            canDo(exchange.tables(), stars, account.heroes.size(), mission)) {
            missions.push_back(&mission);
        }
    }
    // May be empty. Callers must check that before they take an index modulo its size.
    return missions;
}

// Used both for the daily deal and for a swap, so a swapped-in task starts from zero as well.
ServerSingleTaskInfo freshTask(const GameMissionInfo& mission) {
    return {mission.getMissionType(), mission.getMissionID(), 0, GameMissionInfo::kOpen,
            GameMissionInfo::kNotSubmitted};
}

// The result points into the list of the state, so writing through it changes the account. Null
// when the player does not hold the task.
ServerSingleTaskInfo* findTask(DailyTaskState& state, GameSingleMissionMarkInfo key) {
    for (ServerSingleTaskInfo& task : state.tasks) {
        if (task.key() == key) {
            return &task;
        }
    }
    return nullptr;
}

// Callers test for null, since a stored task may name a mission that the tables do not have.
const GameMissionInfo* missionOf(const Exchange& exchange, GameSingleMissionMarkInfo key) {
    return exchange.tables().missions().getSingleGameMissionDetailInfo(key);
}

/// Which of a type's tasks a player gets on a day: it changes from day to day and from player to
/// player, and needs nothing stored.
std::size_t dealtIndex(PlayerId player, std::int64_t day, std::size_t choices) {
    // Choices must not be 0. For player 1 on day 20000 the seed is 53088715260503, which with 3
    // choices gives index 2; a day later it gives index 0. Changing either factor would change
    // what todaysTasks shows and deals for the same day.
    const auto seed = static_cast<std::uint64_t>(day) * 2654435761U + player * 40503U;
    return static_cast<std::size_t>(seed % choices);
}

void sendTasks(Exchange& exchange, const SendGotDailyTaskInfoRequest& /*request*/) {
    // Dealt before the state is read, so the first request of a day is not answered with
    // yesterday's list.
    dealDailyTasks(exchange);
    const DailyTaskState& state = exchange.account().part<DailyTaskState>();
    exchange.reply(SendGotDailyTaskInfoResponse(state.tasks, state.refreshesLeft));
}

void payTask(Exchange& exchange, Rewards& rewards, const GameMissionInfo& mission) {
    // The bonus follows the player's VIP grade at the time of the claim, not at the time the task
    // was completed.
    const float bonus =
        exchange.tables()
            .standing()
            .getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(
                vipStandingOf(exchange.tables(), exchange.account().vipValue).grade)
            .getDailyTaskRewardAdditionPercentage();
    for (const RewardStruct& reward : mission.getSignleMissionRewardinfoList()) {
        // A negative value in the table pays nothing instead of wrapping to a huge unsigned
        // amount.
        const auto amount = static_cast<std::uint32_t>(std::max(reward.value, 0));
        switch (reward.kind) {
        case RewardStruct::Kind::Gold: {
            const std::int32_t before = exchange.account().gold;
            // balanceAfterTaskReward gives a whole balance, while Rewards takes an amount to add,
            // so the difference is passed on. If a balance of 100 becomes 160, then 60 is added.
            rewards.addGold(static_cast<std::uint32_t>(
                balanceAfterTaskReward(before, static_cast<std::int32_t>(amount), bonus) - before));
            break;
        }
        case RewardStruct::Kind::Diamonds: {
            const std::int32_t before = exchange.account().diamonds;
            rewards.addDiamonds(static_cast<std::uint32_t>(
                balanceAfterTaskReward(before, static_cast<std::int32_t>(amount), bonus) - before));
            break;
        }
        default: // Without the bonus.
            payTableReward(exchange, rewards, reward);
            break;
        }
    }
}

void claimTask(Exchange& exchange, const SendTaskCompleteInfoRepuest& request) {
    // A new day replaces the list first, so a reward left unclaimed yesterday is gone: its task is
    // either not held or open again, and the claim is refused.
    dealDailyTasks(exchange);
    ServerSingleTaskInfo* task = findTask(exchange.edit().part<DailyTaskState>(), request.mission);
    const GameMissionInfo* mission = missionOf(exchange, request.mission);
    // The null tests must come before the two that read the task.
    if (task == nullptr || mission == nullptr ||
        task->completeStatus != GameMissionInfo::kComplete ||
        task->submittedFlag == GameMissionInfo::kSubmitted) {
        exchange.refuse();
        return;
    }
    // From here a repeated claim for this task fails the test above, so the reward is paid once.
    task->submittedFlag = GameMissionInfo::kSubmitted;
    Rewards rewards(exchange);
    payTask(exchange, rewards, *mission);
    exchange.reply(GotTaskCompleteInfoResponse());
    rewards.announce();
    // Finishing a task is itself counted, and recordProgress calls advanceDailyTasks, so this
    // claim can move another of today's tasks.
    recordProgress(exchange, {{ProgressCounter::TasksDone}});
}

/// The next task of the same type that the player does not hold, after the one replaced.
const GameMissionInfo* replacementFor(const Exchange& exchange, const ServerSingleTaskInfo& old) {
    // Holds only what the player can do now, so the old task may itself be missing from it.
    const auto missions = missionsOfType(exchange, exchange.account(), old.missionType);
    const auto at = std::ranges::find_if(
        missions, [&old](const GameMissionInfo* mission) { return mission->key() == old.key(); });
    // When the old task is missing the search starts from 0, which makes index 1 the first one
    // tried and index 0 the last.
    const std::size_t start = at == missions.end() ? 0 : at - missions.begin();
    // Goes once round the list. With 4 missions and the old one at index 2, it tries 3, 0, 1 and
    // then 2. An empty list never enters the loop, so there is no division by zero.
    for (std::size_t step = 1; step <= missions.size(); ++step) {
        const GameMissionInfo* candidate = missions[(start + step) % missions.size()];
        // Every task held today counts, whether open, complete or claimed. The old one is still in
        // the list, so it cannot replace itself.
        const bool held = std::ranges::any_of(exchange.account().part<DailyTaskState>().tasks,
                                              [candidate](const ServerSingleTaskInfo& task) {
                                                  return task.key() == candidate->key();
                                              });
        if (!held) {
            return candidate;
        }
    }
    // The player already holds every task of the type that is open to them; refreshTask then
    // refuses.
    return nullptr;
}

void refreshTask(Exchange& exchange, const ClientUpdateSpecifiedTaskInfoRequest& request) {
    dealDailyTasks(exchange);
    const ServerSingleTaskInfo* old =
        findTask(exchange.edit().part<DailyTaskState>(), request.mission);
    const GameMissionInfo* replacement = old == nullptr ? nullptr : replacementFor(exchange, *old);
    // A replacement exists only when the old task was found, so testing it first lets the next
    // test read through the old pointer. Only an open task can be swapped, and the stars must
    // exceed the limit: 35 is refused, 36 is enough.
    if (replacement == nullptr || old->completeStatus != GameMissionInfo::kOpen ||
        exchange.account().part<DailyTaskState>().refreshesLeft == 0 ||
        storyStarsOf(exchange) <= kStarsBeforeRefresh) {
        exchange.refuse();
        return;
    }
    // The new task takes the old one's place in the list, so the order of the tasks stays. The old
    // pointer refers to that same place and no longer shows the replaced task after this.
    DailyTaskState& state = exchange.edit().part<DailyTaskState>();
    *findTask(state, request.mission) = freshTask(*replacement);
    // Cannot wrap below 0, since a count of 0 was refused above.
    --state.refreshesLeft;
    // Comes before recordProgress, whose pushes may already name the new task.
    exchange.reply(ClientUpdateSpecifiedTaskInfoResponse(freshTask(*replacement)));
    // The new task may be done already, by a standing that it counts.
    recordProgress(exchange);
}

} // namespace

void dealDailyTasks(Exchange& exchange) {
    // Tested on the read-only account first, so that edit is asked for only when there is
    // something to deal.
    if (exchange.account().part<DailyTaskState>().day != exchange.now() / kSecondsPerDay) {
        dealDailyTasks(exchange, exchange.edit());
    }
}

void dealDailyTasks(const Exchange& exchange, Account& account) {
    // Any difference counts, not just a later day, so a clock that is set back also deals afresh.
    if (account.part<DailyTaskState>().day != exchange.now() / kSecondsPerDay) {
        account.part<DailyTaskState>() = todaysTasks(exchange, account);
    }
}

// Changes nothing in the account and returns a copy, which lets the profile show tasks that have
// not been dealt yet.
DailyTaskState todaysTasks(const Exchange& exchange, const Account& account) {
    const std::int64_t today = exchange.now() / kSecondsPerDay;
    if (account.part<DailyTaskState>().day == today) {
        return account.part<DailyTaskState>();
    }
    DailyTaskState dealt{.day = today, .refreshesLeft = kRefreshesPerDay};
    // A type with nothing the player can do is skipped, so a new player may get fewer than three
    // tasks. The test for empty also keeps dealtIndex from dividing by zero.
    for (const std::uint8_t type : kDailyTaskTypes) {
        const auto missions = missionsOfType(exchange, account, type);
        if (!missions.empty()) {
            dealt.tasks.add(
                freshTask(*missions[dealtIndex(account.playerID, today, missions.size())]));
        }
    }
    return dealt;
}

void advanceDailyTasks(const Exchange& exchange, Account& account,
                       const std::function<void(const TelegramBase&)>& push,
                       const std::map<ProgressCounter, std::uint32_t>& events,
                       const std::map<ProgressCounter, std::uint32_t>& standings) {
    // Without this, the first event of a new day would count toward yesterday's tasks and then be
    // lost.
    dealDailyTasks(exchange, account);
    for (ServerSingleTaskInfo& task : account.part<DailyTaskState>().tasks) {
        const GameMissionInfo* mission = missionOf(exchange, task.key());
        if (mission == nullptr || task.completeStatus != GameMissionInfo::kOpen) {
            continue;
        }
        // Progress is stored in one byte, so a larger target is cut to 255; a mission asking for
        // 300 is complete at 255.
        const std::uint32_t target = std::min<std::uint32_t>(mission->getMissionMaxProgress(), 255);
        std::uint32_t progress = task.progress;
        // Events add up, while a standing only raises the progress to its value: from 3, an event
        // of 2 gives 5, but a standing of 2 leaves 3. A counter found in both maps is taken as an
        // event.
        if (const auto event = events.find(mission->getCounter()); event != events.end()) {
            progress += event->second;
        } else if (const auto standing = standings.find(mission->getCounter());
                   standing != standings.end()) {
            progress = std::max(progress, standing->second);
        }
        // Surplus is dropped: 4 plus 3 toward a target of 5 is kept as 5, which also makes the
        // cast to a byte below lossless.
        progress = std::min(progress, target);
        if (progress == task.progress) {
            continue;
        }
        task.progress = static_cast<std::uint8_t>(progress);
        if (progress >= target) {
            task.completeStatus = GameMissionInfo::kComplete;
        }
        push(ServerNoticeClientDailyTaskProgressInfoResponse(task.key(), task.progress,
                                                             task.completeStatus));
    }
}

void addTasksTopic(Topics& topics) {
    topics.keeps<DailyTaskState>("dailyTasks");
    topics.handles(sendTasks);
    topics.handles(claimTask);
    topics.handles(refreshTask);
    // So that the lobby counts the rewards waiting from the start, before the task dialog asks.
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        // The exchange is read-only here, so the tasks are computed without being stored. The same
        // ones are dealt later that day as long as the player's choice of missions stays the same.
        profile.missions = todaysTasks(exchange, exchange.account()).tasks;
    });
}

} // namespace grumbleton::server
