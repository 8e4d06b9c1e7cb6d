#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "data/ProgressCounter.h"
#include "server/Exchange.h"
#include "server/topics/tasks/DailyTaskState.h"

namespace grumbleton::server {

class Topics;

/// A fresh day gets fresh tasks, one of each daily type that has a task the player can do.
inline constexpr std::uint8_t kDailyTaskTypes[] = {1, 2, 3};
inline constexpr std::uint8_t kRefreshesPerDay = 3;
/// A player with no more story stars than this may not swap a task.
inline constexpr std::uint32_t kStarsBeforeRefresh = 35;

/// Deals today's tasks if the ones held are from another day.
void dealDailyTasks(Exchange& exchange);
/// The same for an account that the exchange edits, the asker's or another player's.
void dealDailyTasks(const Exchange& exchange, Account& account);
/// Today's tasks as the account holds them, or as the first request of a new day will deal them.
DailyTaskState todaysTasks(const Exchange& exchange, const Account& account);

/// Moves today's open tasks on by `events` (summed) and `standings` (values reached), and pushes
/// each one that moved to the account's player with `push`. Called by recordProgress.
void advanceDailyTasks(const Exchange& exchange, Account& account,
                       const std::function<void(const TelegramBase&)>& push,
                       const std::map<ProgressCounter, std::uint32_t>& events,
                       const std::map<ProgressCounter, std::uint32_t>& standings);

void addTasksTopic(Topics& topics);

} // namespace grumbleton::server
