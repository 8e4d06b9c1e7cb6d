/*
 * Drives the lobby's clocks with two timers scheduled on the scene: the minute tick takes one
 * minute off the boosts, and the second tick is handed on to the flows. Stopping stores the
 * calendar time in the game data, and a later catch-up turns the gap since then into minutes for
 * the boosts and seconds for the flows. The timers must be started before a catch-up, which
 * otherwise returns without using the time.
 */
#include "lobby/shell/LobbyCountdowns.h"

#include "base/Clock.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"

namespace grumbleton {
namespace {

constexpr const char* kMinuteTimer = "boost countdown";
constexpr const char* kSecondTimer = "second countdown";
constexpr int kSecondsPerMinute = 60;

} // namespace

void LobbyCountdowns::start() {
    lobby_.schedule(kMinuteTimer,
                    {this, &LobbyCountdowns::handleRegularlyRefreshCurrentComputeTimeBuffer},
                    kSecondsPerMinute);
    lobby_.schedule(kSecondTimer, {this, &LobbyCountdowns::handleRegularlyRefreshCurrentEnergy}, 1);
}

void LobbyCountdowns::stop() {
    lobby_.unschedule(kMinuteTimer);
    lobby_.unschedule(kSecondTimer);
    gameData().setSystemTimeWhenSceneReplaceFront(Clock::current().calendarSeconds());
}

void LobbyCountdowns::catchUp(std::int64_t leftAt) {
    if (leftAt == 0 || !lobby_.isScheduled(kMinuteTimer)) {
        return;
    }
    // Clears the stored time, so that one absence is not subtracted again later.
    gameData().setSystemTimeWhenSceneReplaceFront(0);
    // A calendar that was set back must not count as time away.
    if (const std::int64_t seconds = Clock::current().calendarSeconds() - leftAt; seconds > 0) {
        // Rounds up to whole minutes: 61 seconds away give (61 + 59) / 60 = 2, and a single second
        // gives 1.
        countBoostsDown((seconds + kSecondsPerMinute - 1) / kSecondsPerMinute);
        lobby_.tellFlows(&LobbyFlow::onTimeAway, seconds);
    }
}

void LobbyCountdowns::handleRegularlyRefreshCurrentEnergy() {
    lobby_.tellFlows(&LobbyFlow::onSecondPassed);
}

void LobbyCountdowns::countBoostsDown(std::int64_t minutes) {
    // Before a successful login no boost is changed and the flows hear nothing of it; catchUp
    // still tells them of the seconds away.
    if (!gameData().getMarkWhetherLoginSucceedFromServerFlag()) {
        return;
    }
    const auto boosts = playerInfo().getAccordingTimeCountGameBufferInfoArray();
    for (const AccordingTimeCountGameBufferInfo& boost : boosts) {
        playerInfo().updateSpecifiedGameBufferCountdownTime(boost.kind, minutes);
    }
    lobby_.getCommonUILayer()->getPlayerPortraitLayer()->updateBoostTimes();
    lobby_.tellFlows(&LobbyFlow::onBoostsCountedDown);
}

} // namespace grumbleton
