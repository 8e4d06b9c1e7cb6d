/*
 * Turns what a request did into achievement steps and daily task progress. Both forms of
 * `recordProgress` hand `record` an editable account and a way to push, so the asker and another
 * player take the same path. There the events are summed, the standings are read from the account,
 * and both are folded into the stored counts. Only the counters that moved are checked against the
 * steps, and the same sums and standings then go to the daily tasks.
 */
#include "server/topics/achievements/Progress.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <span>

#include "data/AchievementTable.h"
#include "data/GameTables.h"
#include "data/StoryTable.h"
#include "net/ProfileMessages.h"
#include "server/topics/achievements/AchievementState.h"
#include "server/topics/tasks/DailyTasks.h"

namespace grumbleton::server {
namespace {

using Counts = std::map<ProgressCounter, std::uint32_t>;
using Pusher = std::function<void(const TelegramBase&)>;

// Relies on the order of the enum: PlayerLevel and whatever follows it are compared, what comes
// before it is added up.
bool isStanding(ProgressCounter counter) {
    return counter >= ProgressCounter::PlayerLevel;
}

/// What the account itself tells of the standings.
Counts standingsOf(const Exchange& exchange, const Account& account) {
    std::uint32_t bestHero = 0;
    for (const auto& [id, hero] : account.heroes) {
        bestHero = std::max<std::uint32_t>(bestHero, hero.level);
    }
    return {{ProgressCounter::PlayerLevel, account.level},
            {ProgressCounter::HeroesOwned, static_cast<std::uint32_t>(account.heroes.size())},
            {ProgressCounter::HeroLevel, bestHero},
            {ProgressCounter::StoryStars, storyStarsOf(exchange, account)}};
}

/// Adds events up and keeps standings at their best. The counters that moved.
std::map<ProgressCounter, std::uint32_t> advance(Counts& counts, const Counts& events,
                                                 const Counts& standings) {
    Counts moved;
    for (const auto& [counter, amount] : events) {
        // The sum is taken in 64 bits and capped, so a full count stays full instead of wrapping:
        // 4294967290 and 10 more give 4294967295.
        std::uint32_t& count = counts[counter];
        const std::uint64_t sum = std::uint64_t{count} + amount;
        count = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
        moved[counter] = count;
    }
    for (const auto& [counter, value] : standings) {
        std::uint32_t& count = counts[counter];
        // Only a new best moves a standing: with 12 stored, a value of 12 or 9 changes nothing and
        // stays out of `moved`.
        if (value > count) {
            count = value;
            moved[counter] = count;
        }
    }
    return moved;
}

void reachSteps(Exchange& exchange, Account& account, const Pusher& push, const Counts& moved) {
    const AchievementTable& table = exchange.tables().achievements();
    for (const auto& [id, achievement] : table.all()) {
        const auto count = moved.find(achievement.getCounter());
        if (count == moved.end()) {
            continue;
        }
        for (const std::uint32_t stepID : achievement.getStepIDs()) {
            const SmallAchievement* step = table.getSingleSubAchievementInfo(stepID);
            // `reached` keeps a step from being pushed twice. A negative goal is raised to 0
            // before the cast, which would turn -1 into 4294967295 and put the step out of reach.
            if (step == nullptr || account.part<AchievementState>().reached.contains(stepID) ||
                count->second <
                    static_cast<std::uint32_t>(std::max(step->getAch_Max_process(), 0))) {
                continue;
            }
            account.part<AchievementState>().reached.insert(static_cast<std::uint16_t>(stepID));
            push(AchievementGotResponse(static_cast<std::uint16_t>(stepID)));
        }
    }
}

void record(Exchange& exchange, Account& account, const Pusher& push,
            std::span<const ProgressEvent> events) {
    Counts happened;
    Counts standings = standingsOf(exchange, account);
    for (const ProgressEvent& event : events) {
        if (event.counter == ProgressCounter::None) {
            continue;
        }
        if (isStanding(event.counter)) {
            // Such an event is a level, not an amount: 5 against an account value of 8 leaves 8.
            standings[event.counter] = std::max(standings[event.counter], event.amount);
        } else {
            happened[event.counter] += event.amount;
        }
    }
    const Counts moved = advance(account.part<AchievementState>().counts, happened, standings);
    reachSteps(exchange, account, push, moved);
    // The daily tasks get what this call added, not the lifetime totals in the account.
    advanceDailyTasks(exchange, account, push, happened, standings);
}

} // namespace

std::uint32_t storyStarsOf(const Exchange& exchange) {
    return storyStarsOf(exchange, exchange.account());
}

std::uint32_t storyStarsOf(const Exchange& exchange, const Account& account) {
    // Works on a copy, since the next line writes this account's progress into the map.
    RPGSharedMemory map = *exchange.tables().story().getRPGSharedMemory(GameType::Story);
    map.updateRPGStatusFromString(account.storyProgress);
    return map.starsTowardUnlocks();
}

void recordProgress(Exchange& exchange, std::initializer_list<ProgressEvent> events) {
    record(
        exchange, exchange.edit(),
        [&exchange](const TelegramBase& message) { exchange.push(message); },
        std::span(events.begin(), events.size()));
}

void recordProgress(Exchange& exchange, PlayerId player, const std::vector<ProgressEvent>& events) {
    record(
        exchange, exchange.edit(player),
        [&exchange, player](const TelegramBase& message) { exchange.push(player, message); },
        events);
}

} // namespace grumbleton::server
