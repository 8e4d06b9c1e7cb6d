/*
 * Keeps one wait per player and pushes a notice once the started fight passes its end. Each wait
 * arms a timer; when it fires, look checks the account and either drops the wait or arms again.
 * Timers are never cancelled, so a stale one is recognised by its fight number.
 */
#include "server/topics/threev3/FightWatch.h"

#include <algorithm>
#include <chrono>

#include "net/Asynchronous3V3Messages.h"
#include "server/Exchange.h"
#include "server/topics/threev3/ThreeV3Account.h"

namespace grumbleton::server {

void FightWatch::watch(PlayerId player, std::uint32_t fight, std::int64_t endsAt,
                       std::int64_t now) {
    waits_[player] = {fight, endsAt};
    arm(player, now);
}

void FightWatch::arm(PlayerId player, std::int64_t now) {
    const Wait& wait = waits_.at(player);
    // An end already past gives a delay of 0, not a negative one.
    const auto untilTheEnd = std::chrono::seconds(std::max<std::int64_t>(0, wait.endsAt - now));
    // Looked at again now and then, so that a clock that is set is followed too.
    const auto delay =
        std::min<std::chrono::milliseconds>(untilTheEnd, thread_.world().settings.fightLook);
    thread_.after(delay, [this, player, fight = wait.fight] { look(player, fight); });
}

void FightWatch::look(PlayerId player, std::uint32_t fight) {
    const auto found = waits_.find(player);
    if (found == waits_.end() || found->second.fight != fight) {
        return;
    }
    bool isOver = false;
    bool isRunning = false;
    std::int64_t now = 0;
    thread_.act([&](Exchange& exchange) {
        now = exchange.now();
        const PreparedFight& started = exchange.edit(player).part<ThreeV3Account>().fight;
        isRunning = started.stage == PreparedFight::Stage::Started && started.number == fight;
        isOver = isRunning && now >= found->second.endsAt;
        if (isOver) {
            exchange.push(player, ServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse());
        }
    });
    // Also drops the wait when the fight was settled or another has taken its place.
    if (isOver || !isRunning) {
        waits_.erase(player);
    } else {
        arm(player, now);
    }
}

} // namespace grumbleton::server
